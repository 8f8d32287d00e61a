# The generator's settings reader: what both glossary-gen and the
# configure-time edition-identity (identity/) are built from, with the
# Windows installer's licence text.
set(GV_SETTINGS_READER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/EditionFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EditionIdentity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LicenceText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Utf8.cpp
)
