#pragma once
#include <QPlainTextEdit>
#include <string>

#include "ui/qt/QtControl.h"

namespace gv::qtk {

// Read-only plain text on white with a vertical scroll bar. Line breaks go
// in as CR LF, CR or LF and come out as CR LF.
class TQtMemo final : public TQtControl<tk::TControl, QPlainTextEdit> {
 public:
  explicit TQtMemo(QWidget* parent);

  std::u16string Text() const;
  void SetText(const std::u16string& text);
  // Adds to the end of the text, without starting a new line.
  void AppendText(const std::u16string& text);
};

}  // namespace gv::qtk
