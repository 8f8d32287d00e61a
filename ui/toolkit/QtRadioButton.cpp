#include "ui/toolkit/QtRadioButton.h"

namespace gv::qtk {
namespace {

// Exclusive among the radio buttons of the same parent only: Qt's own
// auto-exclusive groups reach into nested children as well. A click on the
// checked button leaves it checked, and WasChecked tells the click handler
// that it found it so.
class TRadioWidget final : public QRadioButton {
 public:
  explicit TRadioWidget(QWidget* parent) : QRadioButton(parent) {
    setAutoExclusive(false);
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
      if (on) UncheckSiblings();
    });
  }
  bool WasChecked = false;

 protected:
  void nextCheckState() override {
    WasChecked = isChecked();
    if (!WasChecked) setChecked(true);
  }

 private:
  void UncheckSiblings() {
    if (!parent()) return;
    for (QObject* child : parent()->children()) {
      auto* sibling = dynamic_cast<TRadioWidget*>(child);
      if (sibling && sibling != this && sibling->isChecked()) sibling->setChecked(false);
    }
  }
};

}  // namespace

TQtRadioButton::TQtRadioButton(QWidget* parent) : TQtControl(new TRadioWidget(parent)) {
  auto* radio = static_cast<TRadioWidget*>(Widget());
  QObject::connect(radio, &QRadioButton::clicked, radio, [this, radio] {
    if (!radio->WasChecked && radio->isChecked() && OnClick) OnClick();
  });
}

bool TQtRadioButton::Checked() const { return Widget()->isChecked(); }

void TQtRadioButton::SetChecked(bool checked) { Widget()->setChecked(checked); }

void TQtRadioButton::Click() { Widget()->click(); }

}  // namespace gv::qtk
