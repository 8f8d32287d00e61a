# gv_read_edition_identity(<dir>)
# Sets in the caller's scope what the install rules name and describe the
# program by, as the generator reads it from <dir>/edition.conf:
#   GV_PROGRAM_NAME     program file, Debian package, icon and window class name
#   GV_APP_ID           desktop-entry and AppStream id (reverse-DNS)
#   GV_SHORT_TITLE      menu name (AppShortTitle)
#   GV_TITLE            window title (AppTitleA)
#   GV_DESCRIPTION      about text (AppDescriptionA)
#   GV_WEB_ADDRESS      MakerWebAddress
#   GV_LANG1, GV_LANG2  the languages' names (GV_LANG2 empty in one-language editions)
#   GV_GLOSSARY_SOURCE  the glossary source the settings name ([Build] GlossarySource,
#                       by default glossary.tsv beside them)
#   GV_EDITION_IDENTITY_TOOL  the native tool itself, for build steps that read the
#                       settings too (`--licence`: the Windows installer's licence)
# The settings file has one reader, the generator's: its settings part is
# built here as a small program of its own (tools/glossary-gen/identity),
# natively with the build machine's compiler even when the rest is
# cross-compiled, and prints the names as set() lines (`glossary-gen identity`
# prints the same). A fault in the settings stops the configuration with
# file:line: message.

set(GV_HOST_CXX "c++" CACHE STRING "The build machine's C++ compiler, for the configure-time tools of a cross build")

# Builds edition-identity in <build>/edition-identity (incrementally, once
# configured) and puts its path in <out>.
function(_gv_build_identity_tool out)
  set(src ${PROJECT_SOURCE_DIR}/tools/glossary-gen/identity)
  set(bin ${CMAKE_BINARY_DIR}/edition-identity)
  if(CMAKE_CROSSCOMPILING)
    set(cxx "${GV_HOST_CXX}")
  else()
    set(cxx "${CMAKE_CXX_COMPILER}")
  endif()
  # A cross build's toolchain must not reach the native tool through the
  # environment.
  set(native_env ${CMAKE_COMMAND} -E env --unset=CMAKE_TOOLCHAIN_FILE --unset=CXXFLAGS --unset=LDFLAGS)
  if(NOT EXISTS ${bin}/CMakeCache.txt)
    execute_process(
      COMMAND ${native_env} ${CMAKE_COMMAND} -S ${src} -B ${bin} -G "${CMAKE_GENERATOR}" -DCMAKE_BUILD_TYPE=Release
              -DCMAKE_CXX_COMPILER=${cxx} -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}
      RESULT_VARIABLE failed
      OUTPUT_VARIABLE log
      ERROR_VARIABLE log)
    if(failed)
      file(REMOVE_RECURSE ${bin})
      message(FATAL_ERROR "Configuring edition-identity (the settings reader) failed:\n${log}")
    endif()
  endif()
  execute_process(
    COMMAND ${native_env} ${CMAKE_COMMAND} --build ${bin}
    RESULT_VARIABLE failed
    OUTPUT_VARIABLE log
    ERROR_VARIABLE log)
  if(failed)
    message(FATAL_ERROR "Building edition-identity (the settings reader) failed:\n${log}")
  endif()
  # Configure again when the reader changes, so that its names stay current:
  # its sources and every header of the tree they include, as the compiler
  # itself finds them.
  include(${PROJECT_SOURCE_DIR}/tools/glossary-gen/SettingsReader.cmake)
  set(sources ${PROJECT_SOURCE_DIR}/tools/glossary-gen/IdentityMain.cpp ${GV_SETTINGS_READER_SOURCES})
  execute_process(
    COMMAND ${native_env} ${cxx} -std=c++20 -I${PROJECT_SOURCE_DIR} -MM ${sources}
    RESULT_VARIABLE failed
    OUTPUT_VARIABLE rules
    ERROR_VARIABLE log)
  if(failed)
    message(FATAL_ERROR "Listing the headers of edition-identity (the settings reader) failed:\n${log}")
  endif()
  # "File.o: a.cpp b.h \" lines: every word but the targets.
  string(REGEX REPLACE "[^ \t\n]+\\.o:" "" rules "${rules}")
  string(REGEX REPLACE "[ \t\n\\]+" ";" rules "${rules}")
  set(inputs "")
  foreach(path IN LISTS rules)
    if(path)
      get_filename_component(path "${path}" ABSOLUTE BASE_DIR "${PROJECT_SOURCE_DIR}")
      list(APPEND inputs "${path}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES inputs)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${inputs})
  set(${out} ${bin}/edition-identity PARENT_SCOPE)
endfunction()

function(gv_read_edition_identity dir)
  set(conf "${dir}/edition.conf")
  if(NOT EXISTS "${conf}")
    message(FATAL_ERROR "GV_EDITION_DIR=${dir} must hold edition.conf")
  endif()
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${conf}")
  _gv_build_identity_tool(tool)
  set(names ${CMAKE_BINARY_DIR}/edition-identity.cmake)
  execute_process(
    COMMAND ${tool} ${dir}
    RESULT_VARIABLE failed
    OUTPUT_FILE ${names}
    ERROR_VARIABLE why)
  if(failed)
    file(REMOVE ${names})
    message(FATAL_ERROR "${why}")
  endif()
  include(${names})
  if(NOT EXISTS "${GV_GLOSSARY_SOURCE}")
    message(FATAL_ERROR "${conf}: the glossary source ${GV_GLOSSARY_SOURCE} does not exist")
  endif()
  foreach(name PROGRAM_NAME APP_ID SHORT_TITLE TITLE DESCRIPTION WEB_ADDRESS LANG1 LANG2 GLOSSARY_SOURCE)
    set(GV_${name} "${GV_${name}}" PARENT_SCOPE)
  endforeach()
  set(GV_EDITION_IDENTITY_TOOL ${tool} PARENT_SCOPE)
endfunction()
