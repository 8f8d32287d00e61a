#include "VectorFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace gv::test {

std::vector<TVectorRecord> LoadVectors(const std::string& fileName) {
  std::vector<TVectorRecord> records;
  std::ifstream in(std::string(GV_CIPHER_VECTOR_DIR) + "/" + fileName);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    TVectorRecord record;
    std::string field;
    while (fields >> field) {
      const auto eq = field.find('=');
      if (eq == std::string::npos) throw std::runtime_error("bad field '" + field + "' in " + fileName);
      record[field.substr(0, eq)] = field.substr(eq + 1);
    }
    if (!record.empty()) records.push_back(std::move(record));
  }
  return records;
}

std::vector<std::uint8_t> FromHex(std::string_view hex) {
  if (hex.size() % 2 != 0) throw std::runtime_error("odd hex length");
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2)
    bytes.push_back(static_cast<std::uint8_t>(std::stoul(std::string(hex.substr(i, 2)), nullptr, 16)));
  return bytes;
}

std::string ToHex(const std::uint8_t* data, std::size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string s;
  for (std::size_t i = 0; i < size; ++i) {
    s += kDigits[data[i] >> 4];
    s += kDigits[data[i] & 15];
  }
  return s;
}

std::string ToHex(const std::vector<std::uint8_t>& bytes) { return ToHex(bytes.data(), bytes.size()); }

}  // namespace gv::test
