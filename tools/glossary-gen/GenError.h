#pragma once
#include <stdexcept>
#include <string>

namespace gv::gen {

// A fault in the generator's input, reported as "file:line: message".
class EGenError : public std::runtime_error {
 public:
  EGenError(const std::string& file, int line, const std::string& message)
      : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + message) {}
};

}  // namespace gv::gen
