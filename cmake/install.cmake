# Installing Tilvara and packaging it for Debian.
#
#   <prefix>/bin/tilvara                      launcher: starts the program in its data folder
#   <prefix>/libexec/tilvara/tilvara          the program
#   <prefix>/share/tilvara/                   the data folder: the files beside the program
#   <prefix>/share/applications/tilvara.desktop   (Path= the data folder, written at install time)
#   <prefix>/share/icons/hicolor/NxN/apps/tilvara.png
#   <prefix>/share/metainfo/tilvara.metainfo.xml
#   <prefix>/share/man/man1/tilvara.1.gz
#   <prefix>/share/doc/tilvara/           copyright, changelog.gz (NEWS), changelog.Debian.gz
#   <prefix>/share/tilvara/screenshots/tilvara-start.png   the AppStream screenshot
#
# `cmake --install <build> --prefix <prefix>` installs; `cpack` in the build makes a Debian package
# that installs into /usr.
if(NOT TARGET tilvara)
  return()
endif()
include(GNUInstallDirs)

set(TILVARA_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/tilvara)
set(TILVARA_INSTALL_PROGRAMDIR ${CMAKE_INSTALL_LIBEXECDIR}/tilvara)
set(TILVARA_RELEASE_DATE "2026-12-26" CACHE STRING "The release date named in the AppStream metadata, the man page and the Debian changelog")
set(TILVARA_MAINTAINER "Tilvara maintainers <maintainers@tilvara.invalid>"
    CACHE STRING "The Debian package's maintainer: a distributor sets its own")
set(TILVARA_DEBIAN_RELEASE 1)
set(TILVARA_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/tilvara)
# AppStream names a screenshot only by a web address. The install ships the start screen in
# share/tilvara/screenshots/; a distributor that serves it on the web sets its address here, and
# the metadata then lists it.
set(TILVARA_SCREENSHOT_URL "" CACHE STRING "The web address of share/tilvara/screenshots/tilvara-start.png")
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

install(FILES ${CMAKE_SOURCE_DIR}/docs/tilvara-start.png DESTINATION ${TILVARA_INSTALL_DATADIR}/screenshots)

# The man page and the changelogs, gzipped by the build (part of ALL) as Debian's policy wants.
execute_process(COMMAND date -u -R -d "${TILVARA_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE TILVARA_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(${packaging_source}/tilvara.1.in ${packaging_build}/tilvara.1 @ONLY)
configure_file(${packaging_source}/changelog.Debian.in ${packaging_build}/changelog.Debian @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/NEWS ${packaging_build}/changelog COPYONLY)
set(gzipped "")
foreach(doc tilvara.1 changelog.Debian changelog)
  add_custom_command(
    OUTPUT ${packaging_build}/${doc}.gz
    COMMAND gzip -9 -n -c ${packaging_build}/${doc} > ${packaging_build}/${doc}.gz
    DEPENDS ${packaging_build}/${doc}
    VERBATIM)
  list(APPEND gzipped ${packaging_build}/${doc}.gz)
endforeach()
add_custom_target(tilvara_docs ALL DEPENDS ${gzipped})
install(FILES ${packaging_build}/tilvara.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packaging_source}/copyright ${packaging_build}/changelog.gz ${packaging_build}/changelog.Debian.gz
        DESTINATION ${TILVARA_INSTALL_DOCDIR})

# The desktop entry and the AppStream metadata name folders under the prefix, known only once the
# prefix is: written while installing.
install(CODE "set(TILVARA_PACKAGING_DIR \"${packaging_source}\")
set(TILVARA_DESKTOP_DIR \"${CMAKE_INSTALL_DATADIR}/applications\")
set(TILVARA_METAINFO_DIR \"${CMAKE_INSTALL_DATADIR}/metainfo\")
set(TILVARA_DATA_DIR \"${TILVARA_INSTALL_DATADIR}\")
set(TILVARA_SCREENSHOT_URL \"${TILVARA_SCREENSHOT_URL}\")
set(PROJECT_VERSION \"${PROJECT_VERSION}\")
set(TILVARA_RELEASE_DATE \"${TILVARA_RELEASE_DATE}\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/install_prefixed_files.cmake)

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tilvara)
set(CPACK_PACKAGE_VENDOR "Tilvara")
set(CPACK_PACKAGE_CONTACT "${TILVARA_MAINTAINER}")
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
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TILVARA_DEBIAN_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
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
