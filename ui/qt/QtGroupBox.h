#pragma once
#include <QGroupBox>

#include "toolkit/GroupBox.h"
#include "ui/qt/QtControl.h"

namespace gv::qtk {

// A captioned group; children are placed at absolute positions inside it.
class TQtGroupBox final : public TQtControl<tk::TGroupBox, QGroupBox>, public IQtContainer {
 public:
  explicit TQtGroupBox(QWidget* parent);

  // Screen readers get the caption without the padding it may carry.
  void SetCaption(const std::u16string& caption) override;
  QWidget* ChildHost() const override { return Widget(); }
};

}  // namespace gv::qtk
