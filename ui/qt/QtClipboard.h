#pragma once
#include <string>

namespace gv::qtk {

// The system clipboard, plain text only.
class TQtClipboard final {
 public:
  // Replaces whatever the clipboard held.
  static void SetText(const std::u16string& text);
  static std::u16string Text();
};

}  // namespace gv::qtk
