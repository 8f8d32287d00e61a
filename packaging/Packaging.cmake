# Installs the viewer as a desktop program and describes its Debian package.
# Included from the top-level CMakeLists.txt after app/.
#   cmake --install build [--prefix /usr]      cd build && cpack -G DEB
include(GNUInstallDirs)
if(NOT TARGET glossary-viewer)  # a build without the window has nothing to install
  return()
endif()

set(gv_packaging_dir ${CMAKE_CURRENT_LIST_DIR})
set(gv_app_id org.example.GlossaryViewer)

install(TARGETS glossary-viewer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${gv_packaging_dir}/${gv_app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${gv_packaging_dir}/${gv_app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48 64 128 256)
  install(FILES ${gv_packaging_dir}/icons/glossary-viewer-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME glossary-viewer.png)
endforeach()
install(FILES ${gv_packaging_dir}/icons/glossary-viewer.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Debian package. The Qt platform plugins are loaded at run time, so no
# library scan would find them: every run-time package is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME glossary-viewer)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Glossary Viewer team")
set(CPACK_PACKAGE_CONTACT "The Glossary Viewer team <glossary-viewer@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "English-Dutch security-systems glossary")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop glossary of 2200 English and Dutch term pairs of security-systems terminology: browse by first letter, jump to a term while typing, search the whole glossary and copy or drag terms out.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://glossary-viewer.example.org/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), qt6-qpa-plugins, libicu72, libstdc++6 (>= 12), libgcc-s1, libc6 (>= 2.34)")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine")  # Tahoma, the window font
include(CPack)
