# Run by `cmake --install` (and so by cpack): writes the files that depend on where the install
# goes: the desktop entry (Path= the data folder) and the AppStream metadata. The variables
# TILVARA_PACKAGING_DIR, TILVARA_DESKTOP_DIR, TILVARA_METAINFO_DIR, TILVARA_DATA_DIR (relative to
# the prefix), TILVARA_SCREENSHOT_URL, PROJECT_VERSION and TILVARA_RELEASE_DATE are set just before.
get_filename_component(tilvara_prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(TILVARA_DATA_PATH "${tilvara_prefix}/${TILVARA_DATA_DIR}")
# AppStream accepts only a web address for a screenshot, and the project publishes none: the entry
# is written when the build is given the address where the shipped picture is served.
set(TILVARA_SCREENSHOTS "")
if(TILVARA_SCREENSHOT_URL)
  set(TILVARA_SCREENSHOTS "  <screenshots>
    <screenshot type=\"default\">
      <caption>The planting-zone map and the Planting Zones dialog at the start</caption>
      <image type=\"source\" width=\"640\" height=\"480\">${TILVARA_SCREENSHOT_URL}</image>
    </screenshot>
  </screenshots>
")
endif()
foreach(pair "tilvara.desktop.in=${TILVARA_DESKTOP_DIR}/tilvara.desktop"
             "tilvara.metainfo.xml.in=${TILVARA_METAINFO_DIR}/tilvara.metainfo.xml")
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 template)
  list(GET pair 1 target)
  set(tilvara_file "$ENV{DESTDIR}${tilvara_prefix}/${target}")
  message(STATUS "Installing: ${tilvara_file}")
  configure_file("${TILVARA_PACKAGING_DIR}/${template}" "${tilvara_file}" @ONLY)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${tilvara_file}")
endforeach()
