#pragma once
#include <QIcon>
#include <QString>
#include <QWidget>
#include <functional>

#include "ui/qt/QtControl.h"

namespace gv::qtk {

// A picture from the resources, scaled proportionally into its bounds and
// centred, drawn at the screen's pixel density. A ".svg" path falls back to
// the ".png" renderings beside it when SVG cannot be drawn here.
class TQtPicture final : public TQtControl<tk::TControl, QWidget> {
 public:
  TQtPicture(QWidget* parent, const QString& resourcePath);

  void SetPicture(const QString& resourcePath);
  bool HasPicture() const;

  std::function<void()> OnClick;
  std::function<void(int x, int y)> OnMouseMove;
};

}  // namespace gv::qtk
