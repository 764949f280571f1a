# Unity builds of the two libraries: CMake compiles their sources in batches of
# eight, one compiler run per batch. Each run of the compiler first costs about
# ten seconds of template instantiation and code generation for the Qt headers
# every source includes; a batch pays it once. Measured on seven playback
# sources of the client: 99 s of CPU compiled one by one, 22 s as one batch.
#
# A batch is one translation unit, so file-local names of its sources meet:
# two definitions of one name fail to compile (a new source that collides
# shows as a redefinition error naming both). The sources listed below stay
# out of the batches (each still compiles alone) until the cause is gone.
option(HALVERN_UNITY_BUILD "Compile the libraries' sources in batches" ON)
set(HALVERN_UNITY_BATCH 8 CACHE STRING "Sources per unity batch")

# Sources kept out of the batches, each compiled alone. Every source is in a
# batch today: a file-local helper that another source of its folder also
# needs belongs in a shared header (DevList's pop-ups, say), and one that is
# the file's own takes a name of its file, so that batches stay free to
# regroup as sources come and go.
set(HALVERN_UNITY_SKIP_UI_NAMES)
set(HALVERN_UNITY_SKIP_SVC_NAMES)

# halvern_unity_build(<target> <source folder> <sources to keep apart>...)
function(halvern_unity_build target folder)
    if(NOT HALVERN_UNITY_BUILD)
        return()
    endif()
    set_target_properties(${target} PROPERTIES
        UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${HALVERN_UNITY_BATCH})
    set(apart)
    foreach(src ${ARGN})
        if(NOT EXISTS "${folder}/${src}")
            message(FATAL_ERROR "cmake/unity_build.cmake names ${src}, which is not in ${folder}")
        endif()
        list(APPEND apart "${folder}/${src}")
    endforeach()
    # A file-scope using-directive would reach the sources after it in a batch
    # and could change which overload they call without a compile error, so a
    # source that has one always compiles alone.
    get_target_property(sources ${target} SOURCES)
    foreach(src ${sources})
        if(NOT src MATCHES "\\.cpp$")
            continue()
        endif()
        if(NOT IS_ABSOLUTE "${src}")
            set(src "${CMAKE_CURRENT_SOURCE_DIR}/${src}")
        endif()
        file(STRINGS "${src}" usings REGEX "^using namespace ")
        if(usings)
            list(APPEND apart "${src}")
        endif()
    endforeach()
    set_source_files_properties(${apart} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
