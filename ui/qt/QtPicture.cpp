#include "ui/qt/QtPicture.h"

#include <QPainter>

#include "ui/qt/QtMouseSurface.h"
#include "ui/qt/QtResources.h"

namespace gv::qtk {
namespace {

// The picture is drawn once for each size and pixel density it is shown at;
// every later paint reuses that drawing.
class TPictureWidget final : public TMouseSurface<QWidget> {
 public:
  using TMouseSurface<QWidget>::TMouseSurface;

  void SetPicture(const QString& resourcePath) {
    picture_ = LoadPicture(resourcePath);
    natural_ = picture_.isNull() ? QSize() : NaturalPictureSize(resourcePath);
    drawn_ = QPixmap();
    update();
  }
  bool HasPicture() const { return !picture_.isNull(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (picture_.isNull()) return;
    const QSize available = size();
    const QSize target = natural_.isEmpty() ? available : natural_.scaled(available, Qt::KeepAspectRatio);
    if (target.isEmpty()) return;
    const qreal ratio = devicePixelRatioF();
    if (drawn_.isNull() || drawnSize_ != target || drawnRatio_ != ratio) {
      drawn_ = picture_.pixmap(target, ratio);
      drawnSize_ = target;
      drawnRatio_ = ratio;
    }
    const QRect place(QPoint((available.width() - target.width()) / 2, (available.height() - target.height()) / 2),
                      target);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(place, drawn_);
  }

 private:
  QIcon picture_;
  QSize natural_;
  QPixmap drawn_;
  QSize drawnSize_;
  qreal drawnRatio_ = 0;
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
  static_cast<TPictureWidget*>(Widget())->SetPicture(resourcePath);
}

bool TQtPicture::HasPicture() const { return static_cast<TPictureWidget*>(Widget())->HasPicture(); }

}  // namespace gv::qtk
