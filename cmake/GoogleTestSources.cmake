# GoogleTest built from its sources with the build's own compiler, for the builds that cannot
# use the system's GoogleTest (the MinGW-w64 and the Emscripten one): Debian's googletest
# package puts them in /usr/src/googletest.
macro(tueftelmond_googletest_from_sources)
    find_path(TUEFTELMOND_GOOGLETEST_SOURCES
        NAMES googletest/src/gtest-all.cc
        PATHS /usr/src /usr/local/src
        PATH_SUFFIXES googletest
        DOC "GoogleTest's sources (the folder holding googletest/src/gtest-all.cc)"
        NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT TUEFTELMOND_GOOGLETEST_SOURCES)
        message(FATAL_ERROR "GoogleTest's sources were not found; install Debian's googletest "
                            "package (scripts/install-deps does) or name their folder with "
                            "-DTUEFTELMOND_GOOGLETEST_SOURCES=...")
    endif()
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${TUEFTELMOND_GOOGLETEST_SOURCES} ${CMAKE_CURRENT_BINARY_DIR}/googletest
                     EXCLUDE_FROM_ALL)
endmacro()
