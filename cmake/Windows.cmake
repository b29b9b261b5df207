# The Windows build: the same number logic and program on the Win32 backend, one static
# executable that needs nothing but Windows' own DLLs.
add_link_options(-static -static-libgcc -static-libstdc++ $<$<CONFIG:Release>:-s>)

if(BUILD_TESTING)
    add_subdirectory(tests/windows)
endif()
