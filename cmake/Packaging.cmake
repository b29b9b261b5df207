# A Debian package: cmake --build <build> --target package (or `make package`).
set(TUEFTELMOND_MAINTAINER "Tüftelmond-Team <kontakt@tueftelmond.example>" CACHE STRING
    "Maintainer field of the Debian package: a name and an e-mail address")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tueftelmond)
set(CPACK_PACKAGE_VENDOR "Tüftelmond-Team")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "kleines Zahlenrätsel für den Desktop")
set(CPACK_PACKAGE_DESCRIPTION
    "Das Fenster fragt „Was mache ich?“: Man gibt zwei ganze Zahlen ein, sieht zwei\n Zahlen herauskommen und errät aus ein paar Versuchen die Regel.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TUEFTELMOND_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TUEFTELMOND_HOMEPAGE})
# The libraries it links are found by dpkg-shlibdeps; Qt loads its X11 platform plugin at run
# time, and the window's "Arial" needs the metric-compatible Liberation fonts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
