#pragma once
#include <string>

namespace gv::tk {

// Hands a web address to the desktop.
class TShell {
 public:
  virtual ~TShell() = default;
  // Whether the desktop took it; never shows an error.
  virtual bool Open(const std::u16string& url) = 0;
};

}  // namespace gv::tk
