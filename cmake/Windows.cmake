# The Windows build: the same number logic and program on the Win32 backend, one static
# executable that needs nothing but Windows' own DLLs.
enable_language(RC)
add_link_options(-static -static-libgcc -static-libstdc++ $<$<CONFIG:Release>:-s>)
# Small: optimised for size, and each function and datum in a section of its own, so that the
# linker leaves out what nothing calls.
add_compile_options($<$<CONFIG:Release>:-Os> -ffunction-sections -fdata-sections)
add_link_options(-Wl,--gc-sections)

set(TUEFTELMOND_BACKEND win32)
add_subdirectory(platform)
add_subdirectory(app)

# WIN32: a GUI program (-mwindows), with no console window of its own.
add_executable(Didoderuvod WIN32 Didoderuvod.cpp app/Didoderuvod.rc)
target_link_libraries(Didoderuvod PRIVATE app tueftelmond_warnings)
# Windows 7 at least: older systems refuse to start it with a message of their own. What
# came later (the functions for a density) is looked up while running.
target_link_options(Didoderuvod PRIVATE
    -Wl,--major-subsystem-version,6,--minor-subsystem-version,1
    -Wl,--major-os-version,6,--minor-os-version,1
    # libstdc++'s verbose terminate handler prints the type of an uncaught exception to a
    # console this program does not have, and brings the C++ demangler and printf's floating
    # point (some 70 KB). The loop catches every exception; should one still escape, the
    # program ends as std::abort ends it.
    -Wl,--defsym,_ZN9__gnu_cxx27__verbose_terminate_handlerEv=abort)

add_subdirectory(bench/windows)

if(BUILD_TESTING)
    add_subdirectory(tests/windows)
endif()

# The packages for Windows users, made with every build: a zip to unpack anywhere, and an
# installer for the current user.
find_program(MAKENSIS makensis REQUIRED)
find_program(ZIP zip REQUIRED)
set(package_dir ${PROJECT_BINARY_DIR}/package)
set(package_name Tueftelmond-${PROJECT_VERSION}-windows-x64)
add_custom_target(windows_package ALL
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${package_dir}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${package_dir}/${package_name}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:Didoderuvod> ${package_dir}/${package_name}/
    # Windows' editors expect carriage returns in text files.
    COMMAND sed "s/$/\\r/" ${PROJECT_SOURCE_DIR}/LICENSE > ${package_dir}/${package_name}/LIZENZ.txt
    COMMAND sed "s/$/\\r/" ${PROJECT_SOURCE_DIR}/data/windows/LIESMICH.txt > ${package_dir}/${package_name}/LIESMICH.txt
    COMMAND ${CMAKE_COMMAND} -E chdir ${package_dir} ${ZIP} -q -r -X ${package_name}.zip ${package_name}
    COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8
            -DEXE=${package_dir}/${package_name}/Didoderuvod.exe
            -DLICENSE=${package_dir}/${package_name}/LIZENZ.txt
            -DREADME=${package_dir}/${package_name}/LIESMICH.txt
            -DICON=${PROJECT_SOURCE_DIR}/app/icons/MAINICON.ico
            -DVERSION=${PROJECT_VERSION}
            -DOUTFILE=${package_dir}/Tueftelmond-${PROJECT_VERSION}-setup.exe
            ${PROJECT_SOURCE_DIR}/data/windows/Tueftelmond.nsi
    DEPENDS Didoderuvod
    VERBATIM)
