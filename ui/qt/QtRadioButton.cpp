#include "ui/qt/QtRadioButton.h"

#include <QButtonGroup>

namespace gv::qtk {
namespace {

constexpr char kGroupName[] = "gvRadioGroup";

// Exclusive among the radio buttons of the same parent only: each parent
// holds one button group (Qt's own auto-exclusive groups would reach into
// nested children as well). Auto-exclusive is still set, so that screen
// readers meet radio buttons and the arrow keys move within the group. A
// click on the checked button leaves it checked, and WasChecked tells the
// click handler that it found it so.
class TRadioWidget final : public QRadioButton {
 public:
  explicit TRadioWidget(QWidget* parent) : QRadioButton(parent) {
    setAutoExclusive(true);
    if (parent) GroupOf(parent)->addButton(this);
  }
  bool WasChecked = false;

  // Code may uncheck the checked button, which an exclusive group refuses.
  void Uncheck() {
    QButtonGroup* g = group();
    const bool exclusive = g && g->exclusive();
    if (exclusive) g->setExclusive(false);
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
    if (exclusive) g->setExclusive(true);
  }

 protected:
  // Also called by the group on the button it unchecks. A click on the
  // checked button changes nothing: the exclusive group refuses to uncheck it.
  void nextCheckState() override {
    WasChecked = isChecked();
    QRadioButton::nextCheckState();
  }

 private:
  static QButtonGroup* GroupOf(QWidget* parent) {
    auto* g = parent->findChild<QButtonGroup*>(kGroupName, Qt::FindDirectChildrenOnly);
    if (!g) {
      g = new QButtonGroup(parent);
      g->setObjectName(kGroupName);
      g->setExclusive(true);
    }
    return g;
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

void TQtRadioButton::SetChecked(bool checked) {
  if (checked) {
    Widget()->setChecked(true);
  } else {
    static_cast<TRadioWidget*>(Widget())->Uncheck();
  }
}

void TQtRadioButton::Click() { Widget()->click(); }

}  // namespace gv::qtk
