# The Windows resources: the pictures and the icon rendered from their SVGs
# at build time (rsvg-convert, then ImageMagick to BMP and ICO), the manifest
# and the version. gv_win32_resources(TARGET) compiles them into a program.
find_program(GV_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(GV_IMAGEMAGICK convert REQUIRED)
set(GV_RES_DIR ${CMAKE_BINARY_DIR}/win32-resources)
set(gv_svg_dir ${PROJECT_SOURCE_DIR}/ui/resources)
set(gv_rendered)
# Pictures at twice their size: they stay sharp on screens up to 192 DPI.
foreach(picture Image1 Image2 imgInfo)
  set(bmp ${GV_RES_DIR}/${picture}.bmp)
  add_custom_command(OUTPUT ${bmp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GV_RES_DIR}
    COMMAND ${GV_RSVG_CONVERT} --zoom 2 -o ${GV_RES_DIR}/${picture}.png ${gv_svg_dir}/${picture}.svg
    COMMAND ${GV_IMAGEMAGICK} ${GV_RES_DIR}/${picture}.png -type TrueColorAlpha -define bmp:format=bmp4 BMP:${bmp}
    DEPENDS ${gv_svg_dir}/${picture}.svg
    COMMENT "Rendering ${picture}" VERBATIM)
  list(APPEND gv_rendered ${bmp})
endforeach()
set(gv_icon_sizes 16 24 32 48 64 256)
set(gv_icon_pngs)
foreach(size ${gv_icon_sizes})
  list(APPEND gv_icon_pngs ${GV_RES_DIR}/AppIcon-${size}.png)
endforeach()
set(gv_icon_commands)
foreach(size ${gv_icon_sizes})
  list(APPEND gv_icon_commands COMMAND ${GV_RSVG_CONVERT} -w ${size} -h ${size} -o ${GV_RES_DIR}/AppIcon-${size}.png
    ${gv_svg_dir}/AppIcon.svg)
endforeach()
add_custom_command(OUTPUT ${GV_RES_DIR}/AppIcon.ico
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GV_RES_DIR}
  ${gv_icon_commands}
  COMMAND ${GV_IMAGEMAGICK} ${gv_icon_pngs} ${GV_RES_DIR}/AppIcon.ico
  DEPENDS ${gv_svg_dir}/AppIcon.svg
  COMMENT "Rendering the program icon" VERBATIM)
list(APPEND gv_rendered ${GV_RES_DIR}/AppIcon.ico)
configure_file(${CMAKE_CURRENT_LIST_DIR}/glossary-viewer.manifest.in ${GV_RES_DIR}/glossary-viewer.manifest @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/resources.rc.in ${GV_RES_DIR}/resources.rc @ONLY)
add_custom_target(gv_win32_rendered DEPENDS ${gv_rendered})

function(gv_win32_resources target)
  target_sources(${target} PRIVATE ${GV_RES_DIR}/resources.rc)
  set_source_files_properties(${GV_RES_DIR}/resources.rc PROPERTIES OBJECT_DEPENDS "${gv_rendered}")
  add_dependencies(${target} gv_win32_rendered)
endfunction()
