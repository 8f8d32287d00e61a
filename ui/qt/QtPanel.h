#pragma once
#include <QFrame>
#include <functional>

#include "ui/qt/QtControl.h"
#include "ui/qt/QtMouseSurface.h"

namespace gv::qtk {

// Captioned: a caption strip of CaptionStripHeight pixels across the top;
// its children belong in Client(), below the strip.
enum class TPanelStyle { None, Framed, Raised, Captioned };

class TQtPanel final : public TQtControl<tk::TControl, QFrame> {
 public:
  static constexpr int CaptionStripHeight = 21;

  TQtPanel(QWidget* parent, TPanelStyle style);

  // The parent of the panel's child controls (the panel itself except for
  // the captioned style).
  QWidget* Client() const;
  TPanelStyle Style() const { return style_; }

  void SetBounds(const tk::TRect& r) override;
  void SetCaption(const std::u16string& caption) override;

  std::function<void()> OnClick;
  std::function<void(int x, int y)> OnMouseMove;

 private:
  TPanelStyle style_;
  QPointer<QWidget> client_;
};

}  // namespace gv::qtk
