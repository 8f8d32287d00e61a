#pragma once
#include <string>

namespace gv::tk {

// The system clipboard, plain text only.
class TClipboard {
 public:
  virtual ~TClipboard() = default;
  // Replaces whatever the clipboard held.
  virtual void SetText(const std::u16string& text) = 0;
};

}  // namespace gv::tk
