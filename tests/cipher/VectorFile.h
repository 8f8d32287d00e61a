#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gv::test {

using TVectorRecord = std::map<std::string, std::string>;

// Reads a known-answer file from the vectors directory: one record per line
// of whitespace-separated key=value fields; blank lines and lines starting
// with '#' are skipped. Returns no records if the file cannot be read.
std::vector<TVectorRecord> LoadVectors(const std::string& fileName);

std::vector<std::uint8_t> FromHex(std::string_view hex);
std::string ToHex(const std::uint8_t* data, std::size_t size);
std::string ToHex(const std::vector<std::uint8_t>& bytes);

}  // namespace gv::test
