# Read by cpack for each generator: the installer is named as Windows users expect a setup
# program to be, the zip after the folder it unpacks into.
if(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_PACKAGE_FILE_NAME "Tueftelmond-${CPACK_PACKAGE_VERSION}-setup")
endif()
