# Installs the viewer as a desktop program and describes its Debian package.
# Included from the top-level CMakeLists.txt after app/.
#   cmake --install build [--prefix /usr]      cd build && cpack -G DEB
include(GNUInstallDirs)
if(NOT TARGET glossary-viewer)  # a build without the window has nothing to install
  return()
endif()

set(gv_packaging_dir ${CMAKE_CURRENT_LIST_DIR})
set(GV_RELEASE_DATE 2026-12-16)

# The edition names every installed file (cmake/EditionIdentity.cmake), so
# that two editions install side by side.
if(GV_LANG2 STREQUAL "")
  set(GV_LANGS "${GV_LANG1}")
  set(GV_LANG_KEYWORDS "${GV_LANG1};")
else()
  set(GV_LANGS "${GV_LANG1}–${GV_LANG2}")
  set(GV_LANG_KEYWORDS "${GV_LANG1};${GV_LANG2};")
endif()
foreach(name SHORT_TITLE DESCRIPTION WEB_ADDRESS)
  set(value "${GV_${name}}")
  string(REPLACE "&" "&amp;" value "${value}")
  string(REPLACE "<" "&lt;" value "${value}")
  string(REPLACE ">" "&gt;" value "${value}")
  set(GV_XML_${name} "${value}")
endforeach()
set(gv_desktop ${CMAKE_CURRENT_BINARY_DIR}/${GV_APP_ID}.desktop)
set(gv_metainfo ${CMAKE_CURRENT_BINARY_DIR}/${GV_APP_ID}.metainfo.xml)
configure_file(${gv_packaging_dir}/viewer.desktop.in ${gv_desktop} @ONLY)
configure_file(${gv_packaging_dir}/viewer.metainfo.xml.in ${gv_metainfo} @ONLY)

install(TARGETS glossary-viewer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${gv_desktop} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${gv_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48 64 128 256)
  install(FILES ${gv_packaging_dir}/icons/glossary-viewer-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${GV_PROGRAM_NAME}.png)
endforeach()
install(FILES ${gv_packaging_dir}/icons/glossary-viewer.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${GV_PROGRAM_NAME}.svg)

# Debian package. The Qt platform, image and icon plugins are loaded at run
# time, so no library scan would find them: every run-time package is named
# here, and scripts/check-package-deps.sh checks the list against what the
# installed program has loaded.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${GV_PROGRAM_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Glossary Viewer team")
set(CPACK_PACKAGE_CONTACT "The Glossary Viewer team <glossary-viewer@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${GV_TITLE}")
set(CPACK_PACKAGE_DESCRIPTION "${GV_DESCRIPTION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${GV_WEB_ADDRESS}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# libqt6svg6: the SVG image and icon plugins the window's pictures are drawn
# with. libxcursor1: Qt's X11 plugin loads it itself (no Qt package depends on
# it) for the desktop's cursor theme. libfontconfig1: asked directly whether
# the system has the window font. Recommended: Qt's Wayland platform
# plugin and Tahoma, the window font.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), libqt6svg6 (>= 6.4), qt6-qpa-plugins, libxcursor1, libfontconfig1, libicu72, libstdc++6 (>= 12), libgcc-s1, libc6 (>= 2.34)")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-wine")
include(CPack)
