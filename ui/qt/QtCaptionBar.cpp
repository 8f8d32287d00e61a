#include "ui/qt/QtCaptionBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace gv::qtk {
namespace {

enum class TGlyph { Minimize, RollUp, RollDown };

// A flat caption button that draws its own glyph, sharp at any scale.
class TCaptionButton final : public QToolButton {
 public:
  TCaptionButton(QWidget* parent, TGlyph glyph) : QToolButton(parent), glyph_(glyph) {
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
  }
  void SetGlyph(TGlyph glyph) {
    glyph_ = glyph;
    update();
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QToolButton::paintEvent(e);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText), 1.5);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    const QPointF c = QRectF(rect()).center();
    switch (glyph_) {
      case TGlyph::Minimize:
        p.drawLine(QPointF(c.x() - 4, c.y() + 3), QPointF(c.x() + 4, c.y() + 3));
        break;
      case TGlyph::RollUp:
        p.drawPolyline(
            QPolygonF({QPointF(c.x() - 4, c.y() + 2), QPointF(c.x(), c.y() - 2), QPointF(c.x() + 4, c.y() + 2)}));
        break;
      case TGlyph::RollDown:
        p.drawPolyline(
            QPolygonF({QPointF(c.x() - 4, c.y() - 2), QPointF(c.x(), c.y() + 2), QPointF(c.x() + 4, c.y() - 2)}));
        break;
    }
  }

 private:
  TGlyph glyph_;
};

constexpr int kButtonWidth = 22;

}  // namespace

TQtCaptionBar::TQtCaptionBar(QWidget* window)
    : QWidget(window),
      systemButton_(new QToolButton(this)),
      caption_(new QLabel(this)),
      minimizeButton_(new TCaptionButton(this, TGlyph::Minimize)),
      rollUpButton_(new TCaptionButton(this, TGlyph::RollUp)) {
  setObjectName("gvCaptionBar");
  setAttribute(Qt::WA_StyledBackground, true);
  systemButton_->setObjectName("gvSystemButton");
  systemButton_->setAutoRaise(true);
  systemButton_->setFocusPolicy(Qt::NoFocus);
  systemButton_->setIconSize(QSize(16, 16));
  caption_->setObjectName("gvCaption");
  caption_->setTextFormat(Qt::PlainText);
  caption_->setAttribute(Qt::WA_TransparentForMouseEvents, true);
  minimizeButton_->setObjectName("gvMinimizeButton");
  minimizeButton_->setToolTip(QStringLiteral("Minimize"));
  rollUpButton_->setObjectName("gvRollUpButton");
  rollUpButton_->setToolTip(QStringLiteral("Roll up"));
  QObject::connect(systemButton_, &QToolButton::clicked, this, [this] {
    if (OnSystemMenu) OnSystemMenu();
  });
  QObject::connect(minimizeButton_, &QToolButton::clicked, this, [this] {
    if (OnMinimize) OnMinimize();
  });
  QObject::connect(rollUpButton_, &QToolButton::clicked, this, [this] {
    if (OnRollUp) OnRollUp();
  });
}

void TQtCaptionBar::SetCaption(const QString& caption) { caption_->setText(caption); }

QString TQtCaptionBar::Caption() const { return caption_->text(); }

void TQtCaptionBar::SetIcon(const QIcon& icon) { systemButton_->setIcon(icon); }

void TQtCaptionBar::SetRolledUp(bool rolledUp) {
  static_cast<TCaptionButton*>(rollUpButton_)->SetGlyph(rolledUp ? TGlyph::RollDown : TGlyph::RollUp);
  rollUpButton_->setToolTip(rolledUp ? QStringLiteral("Roll down") : QStringLiteral("Roll up"));
}

void TQtCaptionBar::resizeEvent(QResizeEvent*) {
  const int h = height();
  systemButton_->setGeometry(1, 0, kButtonWidth, h);
  rollUpButton_->setGeometry(width() - kButtonWidth - 1, 0, kButtonWidth, h);
  minimizeButton_->setGeometry(width() - 2 * kButtonWidth - 1, 0, kButtonWidth, h);
  caption_->setGeometry(kButtonWidth + 5, 0, std::max(0, width() - 3 * kButtonWidth - 8), h);
}

// The window system moves the window where it can; elsewhere (or when it
// declines) the bar follows the pointer itself.
void TQtCaptionBar::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton) {
    if (OnSystemMenu) OnSystemMenu();
    return;
  }
  if (e->button() != Qt::LeftButton) return;
  QWidget* w = window();
  if (w->windowHandle() && w->windowHandle()->startSystemMove()) return;
  dragging_ = true;
  dragOffset_ = e->globalPosition().toPoint() - w->pos();
}

void TQtCaptionBar::mouseMoveEvent(QMouseEvent* e) {
  if (dragging_ && (e->buttons() & Qt::LeftButton)) window()->move(e->globalPosition().toPoint() - dragOffset_);
}

void TQtCaptionBar::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) dragging_ = false;
}

}  // namespace gv::qtk
