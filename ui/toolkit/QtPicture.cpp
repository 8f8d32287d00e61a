#include "ui/toolkit/QtPicture.h"

#include <QPainter>

#include "ui/toolkit/QtMouseSurface.h"
#include "ui/toolkit/QtResources.h"

namespace gv::qtk {
namespace {

class TPictureWidget final : public TMouseSurface<QWidget> {
 public:
  using TMouseSurface<QWidget>::TMouseSurface;
  QIcon Picture;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (Picture.isNull()) return;
    const QSize available = size();
    const QSize natural = Picture.actualSize(QSize(4096, 4096));
    const QSize target = natural.isEmpty() ? available : natural.scaled(available, Qt::KeepAspectRatio);
    const QRect place(QPoint((available.width() - target.width()) / 2, (available.height() - target.height()) / 2),
                      target);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(place, Picture.pixmap(target, devicePixelRatioF()));
  }
};

}  // namespace

TQtPicture::TQtPicture(QWidget* parent, const QString& resourcePath) : TQtControl(new TPictureWidget(parent)) {
  auto* picture = static_cast<TPictureWidget*>(Widget());
  picture->OnClick = [this] {
    if (OnClick) OnClick();
  };
  picture->SetMouseMoveHandler([this](int x, int y) {
    if (OnMouseMove) OnMouseMove(x, y);
  });
  SetPicture(resourcePath);
}

void TQtPicture::SetPicture(const QString& resourcePath) {
  auto* picture = static_cast<TPictureWidget*>(Widget());
  picture->Picture = LoadPicture(resourcePath);
  picture->update();
}

bool TQtPicture::HasPicture() const { return !static_cast<TPictureWidget*>(Widget())->Picture.isNull(); }

}  // namespace gv::qtk
