#pragma once
#include <ostream>
#include <string>

#include "tools/glossary-gen/EditionFile.h"

namespace gv::gen {

// The Windows installer's licence page: the about panel's memo in interface
// A (AboutMemoText), every line break as CR LF, which the page's edit
// control needs.
std::u16string LicenceTextOf(const TEditionFile& edition);

// The bytes of a text file the installer builder reads as Unicode whatever
// the build machine's code page: a byte-order mark, then UTF-16LE.
std::string Utf16LeFileBytes(const std::u16string& text);

// `licence EDITION_DIR FILE`: writes EDITION_DIR/edition.conf's licence text
// to FILE as Utf16LeFileBytes; a fault goes to err as file:line: message (or
// the file that could not be written). Returns the exit status.
int LicenceCommand(const std::string& editionDir, const std::string& outPath, std::ostream& err);

}  // namespace gv::gen
