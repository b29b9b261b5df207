# The Windows build: the same number logic and program on the Win32 backend, one static
# executable that needs nothing but Windows' own DLLs.
enable_language(RC)
add_link_options(-static -static-libgcc -static-libstdc++ $<$<CONFIG:Release>:-s>)

set(TUEFTELMOND_BACKEND win32)
add_subdirectory(platform)
add_subdirectory(app)

# WIN32: a GUI program (-mwindows), with no console window of its own.
add_executable(Didoderuvod WIN32 Didoderuvod.cpp app/Didoderuvod.rc)
target_link_libraries(Didoderuvod PRIVATE app tueftelmond_warnings)

if(BUILD_TESTING)
    add_subdirectory(tests/windows)
endif()
