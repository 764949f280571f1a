# Checks that the skins' style sheets are what scripts/gen_qss.py makes of its
# template and palettes, so that a rule added to a .qss by hand (and lost on
# the next run of the generator) shows up at once.
#
#   cmake -DPYTHON=<python3> -DCOMMITTED=<folder> -DOUT=<scratch folder>
#         -P check_qss.cmake
#
# The generator writes both skins into OUT (emptied first); each must equal
# COMMITTED/style_<skin>.qss byte for byte. A difference ends the script with
# an error after printing it as a unified diff.

foreach(var PYTHON COMMITTED OUT)
    if(NOT ${var})
        message(FATAL_ERROR "check_qss: ${var} is not set")
    endif()
endforeach()
get_filename_component(generator "${CMAKE_CURRENT_LIST_DIR}/gen_qss.py" ABSOLUTE)

file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
execute_process(COMMAND "${PYTHON}" "${generator}" "${OUT}"
                RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "check_qss: gen_qss.py failed (${rc}):\n${out}${err}")
endif()

find_program(DIFF diff)
set(differing "")
foreach(skin white black)
    set(generated "${OUT}/style_${skin}.qss")
    set(committed "${COMMITTED}/style_${skin}.qss")
    if(NOT EXISTS "${committed}")
        list(APPEND differing "style_${skin}.qss (not committed)")
        continue()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${committed}" "${generated}"
                    RESULT_VARIABLE same)
    if(same EQUAL 0)
        continue()
    endif()
    list(APPEND differing "style_${skin}.qss")
    if(DIFF)
        # "-" lines are only in the committed file, "+" lines only in the
        # generator's output.
        execute_process(COMMAND "${DIFF}" -u "${committed}" "${generated}"
                        OUTPUT_VARIABLE delta)
        message("${delta}")
    else()
        message("style_${skin}.qss: ${committed} and ${generated} differ")
    endif()
endforeach()

if(differing)
    string(REPLACE ";" ", " differing "${differing}")
    message(FATAL_ERROR "check_qss: the generator does not reproduce ${differing}: "
                        "bring the rules into scripts/gen_qss.py and run it")
endif()
