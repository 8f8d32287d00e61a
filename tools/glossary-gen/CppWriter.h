#pragma once
#include <string>

#include "tools/glossary-gen/EditionFile.h"
#include "tools/glossary-gen/TableBuilder.h"

namespace gv::gen {

// C++ source of one edition: its table, and a function `functionName`
// (namespace gv) that returns the whole edition.
std::string WriteEditionSource(const TEditionFile& edition, const TBuiltTable& table, const std::string& functionName);

// Writes to a temporary file beside path, then renames it over path, so a
// failed run never leaves half a file. Throws EGenError.
void WriteFileAtomically(const std::string& path, const std::string& content);

}  // namespace gv::gen
