#pragma once
#include <cstddef>
#include <string>

namespace gv::gen {

// The whole content of a regular file. Anything else (a directory, a pipe, a
// device) and any read error is refused: the build must never go on with half
// an input. A file larger than maxBytes is refused before it is read.
// Throws EGenError naming the file.
std::string ReadRegularFile(const std::string& path, std::size_t maxBytes = std::string::npos);

// Drops a UTF-8 byte-order mark at the start of a text.
std::string WithoutByteOrderMark(std::string text);

}  // namespace gv::gen
