# The Windows installer (NSIS, per user) and the portable zip, both holding
# the program without its debugging information, as the Debian package does:
#   cmake --build build-win32 --target windows-setup windows-zip
# The edition names both: <program>-setup.exe and
# <program>-<version>-portable.zip in the build folder.
set(gv_pkg ${CMAKE_BINARY_DIR}/windows-package)
set(gv_pkg_exe ${gv_pkg}/${GV_PROGRAM_NAME}.exe)
set(gv_licence ${gv_pkg}/licence.txt)
set(gv_setup ${CMAKE_BINARY_DIR}/${GV_PROGRAM_NAME}-setup.exe)
set(gv_zip ${CMAKE_BINARY_DIR}/${GV_PROGRAM_NAME}-${PROJECT_VERSION}-portable.zip)
# The Debian package's vendor.
set(gv_publisher "The Glossary Viewer team")
# A file name cannot hold these; the menu entry's name is the menu name otherwise.
string(REGEX REPLACE "[\\/:*?\"<>|]" "-" gv_shortcut_name "${GV_SHORT_TITLE}")

add_custom_command(OUTPUT ${gv_pkg_exe}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${gv_pkg}
  COMMAND ${CMAKE_STRIP} -o ${gv_pkg_exe} $<TARGET_FILE:glossary-viewer>
  DEPENDS glossary-viewer
  COMMENT "Stripping the program for its packages" VERBATIM)
# The licence page shows the about panel's memo, read from the settings by
# their one reader.
add_custom_command(OUTPUT ${gv_licence}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${gv_pkg}
  COMMAND ${GV_EDITION_IDENTITY_TOOL} --licence ${GV_EDITION_PATH} ${gv_licence}
  DEPENDS ${GV_EDITION_PATH}/edition.conf ${GV_EDITION_IDENTITY_TOOL}
  COMMENT "Writing the installer's licence text" VERBATIM)

# Names inside NSIS strings: $ and " escaped.
set(gv_names PROGRAM_NAME SHORT_TITLE SHORTCUT_NAME WEB_ADDRESS PUBLISHER VERSION PROGRAM_FILE ICON_FILE
  LICENCE_FILE SETUP_FILE)
set(gv_value_PROGRAM_NAME "${GV_PROGRAM_NAME}")
set(gv_value_SHORT_TITLE "${GV_SHORT_TITLE}")
set(gv_value_SHORTCUT_NAME "${gv_shortcut_name}")
set(gv_value_WEB_ADDRESS "${GV_WEB_ADDRESS}")
set(gv_value_PUBLISHER "${gv_publisher}")
set(gv_value_VERSION "${PROJECT_VERSION}")
set(gv_value_PROGRAM_FILE "${gv_pkg_exe}")
set(gv_value_ICON_FILE "${GV_RES_DIR}/AppIcon.ico")
set(gv_value_LICENCE_FILE "${gv_licence}")
set(gv_value_SETUP_FILE "${gv_setup}")
foreach(name ${gv_names})
  string(REPLACE "$" "$$" value "${gv_value_${name}}")
  string(REPLACE "\"" "$\\\"" value "${value}")
  set(gv_nsis_${name} "${value}")
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/edition.nsh.in ${gv_pkg}/edition.nsh @ONLY)

# The same names for the installer's test, single-quoted for the shell.
set(gv_value_TITLE "${GV_TITLE}")
set(gv_value_PORTABLE_ZIP "${gv_zip}")
foreach(name PROGRAM_NAME TITLE SHORT_TITLE SHORTCUT_NAME VERSION PUBLISHER SETUP_FILE PORTABLE_ZIP)
  string(REPLACE "'" "'\\''" value "${gv_value_${name}}")
  set(gv_sh_${name} "'${value}'")
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/package.env.in ${gv_pkg}/package.env @ONLY)

find_program(GV_MAKENSIS makensis)
set(gv_makensis_options -V2 -INPUTCHARSET UTF8)
if(GV_WERROR)
  list(APPEND gv_makensis_options -WX)
endif()
if(GV_MAKENSIS)
  add_custom_command(OUTPUT ${gv_setup}
    COMMAND ${GV_MAKENSIS} ${gv_makensis_options} -DGV_EDITION_NSH=${gv_pkg}/edition.nsh
            ${CMAKE_CURRENT_LIST_DIR}/installer.nsi
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/installer.nsi ${gv_pkg}/edition.nsh ${gv_pkg_exe} ${gv_licence}
            ${GV_RES_DIR}/AppIcon.ico
    COMMENT "Making the installer ${GV_PROGRAM_NAME}-setup.exe" VERBATIM)
  add_custom_target(windows-setup DEPENDS ${gv_setup})
else()
  message(STATUS "makensis not found: the target windows-setup will stop (install the Debian package nsis)")
  add_custom_target(windows-setup
    COMMAND ${CMAKE_COMMAND} -E echo "windows-setup: makensis is missing: install the Debian package nsis"
    COMMAND ${CMAKE_COMMAND} -E false VERBATIM)
endif()
add_dependencies(windows-setup gv_win32_rendered)

add_custom_command(OUTPUT ${gv_zip}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${gv_zip}
  COMMAND ${CMAKE_COMMAND} -E chdir ${gv_pkg} ${CMAKE_COMMAND} -E tar cf ${gv_zip} --format=zip ${GV_PROGRAM_NAME}.exe
  DEPENDS ${gv_pkg_exe}
  COMMENT "Making the portable zip ${GV_PROGRAM_NAME}-${PROJECT_VERSION}-portable.zip" VERBATIM)
add_custom_target(windows-zip DEPENDS ${gv_zip})
