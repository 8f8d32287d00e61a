#pragma once
#include <string>

#include "toolkit/Clipboard.h"

namespace gv::qtk {

// The system clipboard, plain text only.
class TQtClipboard final : public tk::TClipboard {
 public:
  void SetText(const std::u16string& text) override;
  std::u16string Text() const;
};

}  // namespace gv::qtk
