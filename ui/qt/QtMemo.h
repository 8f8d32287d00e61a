#pragma once
#include <QPlainTextEdit>
#include <string>

#include "toolkit/Memo.h"
#include "ui/qt/QtControl.h"

namespace gv::qtk {

// Read-only plain text on white with a vertical scroll bar. Line breaks go
// in as CR LF, CR or LF and come out as CR LF.
class TQtMemo final : public TQtControl<tk::TMemo, QPlainTextEdit> {
 public:
  explicit TQtMemo(QWidget* parent);

  std::u16string Text() const override;
  void SetText(const std::u16string& text) override;
  // Adds to the end of the text, without starting a new line.
  void AppendText(const std::u16string& text);
};

}  // namespace gv::qtk
