# gv_add_edition(<target> SETTINGS <file> SOURCE <file> FUNCTION <name>)
# Runs glossary-gen at build time and makes a static library holding the
# edition's compiled-in table and settings.
function(gv_add_edition target)
  cmake_parse_arguments(ARG "" "SETTINGS;SOURCE;FUNCTION" "" ${ARGN})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${ARG_FUNCTION}.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND glossary-gen build --settings ${ARG_SETTINGS} --source ${ARG_SOURCE} --output ${out} --name ${ARG_FUNCTION}
    DEPENDS glossary-gen ${ARG_SETTINGS} ${ARG_SOURCE}
    COMMENT "Generating the ${ARG_FUNCTION} glossary table"
    VERBATIM)
  if(NOT TARGET ${target})
    add_library(${target} STATIC)
    target_link_libraries(${target} PUBLIC gv_glossary)
  endif()
  target_sources(${target} PRIVATE ${out})
endfunction()
