#pragma once
#include <QFrame>
#include <functional>

#include "toolkit/Panel.h"
#include "ui/qt/QtControl.h"
#include "ui/qt/QtMouseSurface.h"

namespace gv::qtk {

// Captioned: a caption strip of CaptionStripHeight pixels across the top;
// its children belong in Client(), below the strip.
class TQtPanel final : public TQtControl<tk::TPanel, QFrame>, public IQtContainer {
 public:
  static constexpr int CaptionStripHeight = 21;

  TQtPanel(QWidget* parent, tk::TPanelStyle style);

  // The parent of the panel's child controls (the panel itself except for
  // the captioned style).
  QWidget* Client() const;
  QWidget* ChildHost() const override { return Client(); }
  tk::TPanelStyle Style() const { return style_; }

  void SetBounds(const tk::TRect& r) override;
  void SetCaption(const std::u16string& caption) override;

 private:
  tk::TPanelStyle style_;
  QPointer<QWidget> client_;
};

}  // namespace gv::qtk
