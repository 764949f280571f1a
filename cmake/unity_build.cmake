# Unity builds of the two libraries: CMake compiles their sources in batches,
# one compiler run per batch. Each run of the compiler first pays a fixed
# cost, whatever the batch holds: loading the precompiled Qt header (over
# 200 MB for the client) and generating code for the Qt inline functions its
# sources use, about 15 CPU seconds; a source's own code costs one or two.
# Measured on two batches of eight client sources: 13 and 18 CPU seconds
# compiled apart, 20 as one batch. So the batches are large.
#
# A batch is one translation unit, so file-local names of its sources meet:
# two definitions of one name fail to compile (a new source that collides
# shows as a redefinition error naming both).
option(HALVERN_UNITY_BUILD "Compile the libraries' sources in batches" ON)
# Not a cache entry: every build dir batches as CI does, so a name that two
# sources of one batch define fails here first, not on CI alone.
set(HALVERN_UNITY_BATCH 24)

# Sources kept out of the batches, each compiled alone. Every source is in a
# batch today: a file-local helper that another source of its folder also
# needs belongs in a shared header (DevList's pop-ups, say), and one that is
# the file's own takes a name of its file, so that batches stay free to
# regroup as sources come and go.
set(HALVERN_UNITY_SKIP_UI_NAMES)
set(HALVERN_UNITY_SKIP_SVC_NAMES)

# halvern_unity_build(<target> <source folder> <sources to keep apart>...)
#
# A file-scope using-directive reaches every source after it in a batch, so
# a source's batch mates are the sources with the same using-directives (the
# library's family sources all say "using namespace svc;"): for them the
# directive changes nothing, and no source meets one it did not ask for.
function(halvern_unity_build target folder)
    if(NOT HALVERN_UNITY_BUILD)
        return()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    set(apart)
    foreach(src ${ARGN})
        if(NOT EXISTS "${folder}/${src}")
            message(FATAL_ERROR "cmake/unity_build.cmake names ${src}, which is not in ${folder}")
        endif()
        list(APPEND apart "${folder}/${src}")
    endforeach()
    get_target_property(sources ${target} SOURCES)
    set(keys)
    foreach(src ${sources})
        if(NOT src MATCHES "\\.cpp$")
            continue()
        endif()
        if(NOT IS_ABSOLUTE "${src}")
            set(src "${CMAKE_CURRENT_SOURCE_DIR}/${src}")
        endif()
        if(src IN_LIST apart)
            continue()
        endif()
        file(STRINGS "${src}" usings REGEX "^using namespace ")
        list(SORT usings)
        string(JOIN " " key ${usings})
        string(MAKE_C_IDENTIFIER "${key}" key)
        if(NOT key)
            set(key "plain")
        endif()
        if(NOT key IN_LIST keys)
            list(APPEND keys ${key})
            set(count_${key} 0)
        endif()
        math(EXPR batch "${count_${key}} / ${HALVERN_UNITY_BATCH}")
        math(EXPR count_${key} "${count_${key}} + 1")
        set_source_files_properties("${src}" PROPERTIES UNITY_GROUP "${key}_${batch}")
    endforeach()
endfunction()
