#pragma once
#include <functional>
#include <string>

#include "toolkit/Shell.h"

namespace gv::qtk {

// Hands a web address to the desktop.
class TQtShell final : public tk::TShell {
 public:
  bool Open(const std::u16string& url) override;
  // Test hook: called instead of the desktop; set it through TScopedHook.
  static inline std::function<bool(const std::u16string& url)> OpenHook;
};

}  // namespace gv::qtk
