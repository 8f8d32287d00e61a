#pragma once
#include <QLabel>
#include <functional>

#include "toolkit/Label.h"
#include "ui/qt/QtControl.h"

namespace gv::qtk {

// A label that sizes itself to its text by default. Right-aligned, it keeps
// its right edge when it resizes; word-wrapped, it keeps its width.
class TQtLabel final : public TQtControl<tk::TLabel, QLabel> {
 public:
  explicit TQtLabel(QWidget* parent);

  void SetCaption(const std::u16string& caption) override;
  void SetBounds(const tk::TRect& r) override;

  void SetAlignRight(bool alignRight);
  bool AlignRight() const { return alignRight_; }
  void SetWordWrap(bool wrap);
  void SetAutoSize(bool autoSize);
  bool AutoSize() const { return autoSize_; }
  // A shadow this many pixels down and right of the text; 0 removes it.
  void SetShadow(int pixels);
  int Shadow() const { return shadow_; }
  void SetPointSize(int points);
  void SetBold(bool bold);
  // All of the style at once, as the toolkit creates labels.
  void SetStyle(const tk::TLabelStyle& style);

 private:
  void Fit();

  bool alignRight_ = false;
  bool autoSize_ = true;
  int shadow_ = 0;
};

}  // namespace gv::qtk
