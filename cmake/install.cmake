# Installing Tilvara and packaging it for Debian.
#
#   <prefix>/bin/tilvara                      launcher: starts the program in its data folder
#   <prefix>/libexec/tilvara/tilvara          the program
#   <prefix>/share/tilvara/                   the data folder: the files beside the program
#   <prefix>/share/applications/tilvara.desktop   (Path= the data folder, written at install time)
#   <prefix>/share/icons/hicolor/NxN/apps/tilvara.png
#   <prefix>/share/metainfo/tilvara.metainfo.xml
#   <prefix>/share/man/man1/tilvara.1
#
# `cmake --install <build> --prefix <prefix>` installs; `cpack` in the build makes a Debian package
# that installs into /usr.
if(NOT TARGET tilvara)
  return()
endif()
include(GNUInstallDirs)

set(TILVARA_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/tilvara)
set(TILVARA_INSTALL_PROGRAMDIR ${CMAKE_INSTALL_LIBEXECDIR}/tilvara)
set(TILVARA_RELEASE_DATE "2026-12-22" CACHE STRING "The release date named in the AppStream metadata")
set(packaging_source ${CMAKE_SOURCE_DIR}/packaging)
set(packaging_build ${CMAKE_BINARY_DIR}/packaging)

install(TARGETS tilvara RUNTIME DESTINATION ${TILVARA_INSTALL_PROGRAMDIR})
# The accessibility module sits beside the program, which loads it only for a screen reader.
if(TARGET tlv_accessibility_bridge)
  add_dependencies(tilvara tlv_accessibility_bridge)
  install(TARGETS tlv_accessibility_bridge LIBRARY DESTINATION ${TILVARA_INSTALL_PROGRAMDIR})
endif()

# The launcher finds the program and the data folder relative to itself, so it needs no prefix.
file(RELATIVE_PATH TILVARA_LAUNCHER_TO_DATA ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/tilvara)
file(RELATIVE_PATH TILVARA_LAUNCHER_TO_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_LIBEXECDIR}/tilvara/tilvara)
configure_file(${packaging_source}/tilvara.sh.in ${packaging_build}/tilvara @ONLY)
install(PROGRAMS ${packaging_build}/tilvara DESTINATION ${CMAKE_INSTALL_BINDIR})

# The files beside the program; about.bmp is drawn by the build.
get_property(about_bmp GLOBAL PROPERTY TILVARA_ARTWORK_ABOUT)
install(FILES ${TILVARA_DATA_FILES} ${about_bmp} DESTINATION ${TILVARA_INSTALL_DATADIR})

get_property(icon_theme GLOBAL PROPERTY TILVARA_ICON_THEME_DIR)
get_property(icon_sizes GLOBAL PROPERTY TILVARA_ICON_SIZES)
foreach(size ${icon_sizes})
  install(FILES ${icon_theme}/${size}x${size}/apps/tilvara.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

configure_file(${packaging_source}/tilvara.metainfo.xml.in ${packaging_build}/tilvara.metainfo.xml @ONLY)
install(FILES ${packaging_build}/tilvara.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${packaging_source}/tilvara.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The desktop entry names the data folder, known only once the prefix is: written while installing.
install(CODE "set(TILVARA_DESKTOP_TEMPLATE \"${packaging_source}/tilvara.desktop.in\")
set(TILVARA_DESKTOP_DIR \"${CMAKE_INSTALL_DATADIR}/applications\")
set(TILVARA_DATA_DIR \"${TILVARA_INSTALL_DATADIR}\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/install_desktop_entry.cmake)

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tilvara)
set(CPACK_PACKAGE_VENDOR "Tilvara")
set(CPACK_PACKAGE_CONTACT "Tilvara maintainers <maintainers@tilvara.invalid>"
    CACHE STRING "The Debian package's maintainer")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "vegetable garden reference for home gardeners")
# The summary is the package's one-line synopsis; this is the text below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Pick a planting zone on a map of the United States, and for each of 54
vegetables see when to plant it there, how deep, how far apart and in which
soil pH; which pests and diseases attack it, with a picture of the pest; and
which plants are good or bad companions for it, and why. Longer write-ups of
plants, pests and diseases open in a text window with find, replace, font
choice, saving and printing.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps names the libraries the program links; the fonts its faces map to are added here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-liberation2")
# libcups is loaded when a printer is first looked for: without it only "PDF file" prints.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libcups2")
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/node_modules/")
if(TILVARA_SANITIZE)
  message(STATUS "Tilvara: this build has the sanitizers on; its package depends on their run-time libraries")
endif()
include(CPack)
