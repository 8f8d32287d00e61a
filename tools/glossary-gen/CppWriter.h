#pragma once
#include <string>
#include <string_view>

#include "tools/glossary-gen/EditionFile.h"
#include "tools/glossary-gen/TableBuilder.h"

namespace gv::gen {

// A name the writer may use as a function name: letters, digits and "_",
// not starting with a digit, not a keyword.
bool IsCppIdentifier(std::string_view name);

// C++ source of one edition: its table, and a function `functionName`
// (namespace gv) that returns the whole edition. Throws
// std::invalid_argument when functionName is no C++ identifier.
std::string WriteEditionSource(const TEditionFile& edition, const TBuiltTable& table, const std::string& functionName);

// Writes to a temporary file beside path, then renames it over path, so a
// failed run never leaves half a file. Throws EGenError.
void WriteFileAtomically(const std::string& path, const std::string& content);

}  // namespace gv::gen
