#pragma once
#include <QIcon>
#include <QString>
#include <QWidget>
#include <functional>

#include "toolkit/Picture.h"
#include "ui/qt/QtControl.h"

namespace gv::qtk {

// A picture from the resources, scaled proportionally into its bounds and
// centred, drawn at the screen's pixel density. A ".svg" path falls back to
// the ".png" renderings beside it when SVG cannot be drawn here.
class TQtPicture final : public TQtControl<tk::TPicture, QWidget> {
 public:
  TQtPicture(QWidget* parent, const QString& resourcePath);

  void SetPicture(const QString& resourcePath);
  bool HasPicture() const;
};

}  // namespace gv::qtk
