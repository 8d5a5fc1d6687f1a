# Run by `cmake --install` (and so by cpack): writes the desktop entry with Path= the data folder
# under the prefix being installed to. TILVARA_DESKTOP_TEMPLATE, TILVARA_DESKTOP_DIR and
# TILVARA_DATA_DIR (relative to the prefix) are set just before.
get_filename_component(tilvara_prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(TILVARA_DATA_PATH "${tilvara_prefix}/${TILVARA_DATA_DIR}")
set(tilvara_entry "$ENV{DESTDIR}${tilvara_prefix}/${TILVARA_DESKTOP_DIR}/tilvara.desktop")
message(STATUS "Installing: ${tilvara_entry}")
configure_file("${TILVARA_DESKTOP_TEMPLATE}" "${tilvara_entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${tilvara_entry}")
