#pragma once
#include <functional>
#include <string>

namespace gv::qtk {

// Hands a web address to the desktop.
class TQtShell final {
 public:
  // Whether the desktop took it; never shows an error.
  static bool Open(const std::u16string& url);
  // Test hook: called instead of the desktop; set it through TScopedHook.
  static inline std::function<bool(const std::u16string& url)> OpenHook;
};

}  // namespace gv::qtk
