#include "ui/qt/QtLabel.h"

#include <QGraphicsDropShadowEffect>

#include "ui/qt/QtMouseSurface.h"

namespace gv::qtk {
namespace {

using TLabelWidget = TMouseSurface<QLabel>;

TLabelWidget* MakeLabel(QWidget* parent) {
  auto* label = new TLabelWidget(parent);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

TQtLabel::TQtLabel(QWidget* parent) : TQtControl(MakeLabel(parent)) {
  auto* label = static_cast<TLabelWidget*>(Widget());
  label->OnClick = [this] {
    if (OnClick) OnClick();
  };
  label->SetMouseMoveHandler([this](int x, int y) {
    if (OnMouseMove) OnMouseMove(x, y);
  });
  Fit();
}

void TQtLabel::SetCaption(const std::u16string& caption) {
  TQtControl::SetCaption(caption);
  Fit();
}

void TQtLabel::SetBounds(const tk::TRect& r) {
  TQtControl::SetBounds(r);
  Fit();
}

void TQtLabel::SetAlignRight(bool alignRight) {
  alignRight_ = alignRight;
  Widget()->setAlignment((alignRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
  Fit();
}

void TQtLabel::SetWordWrap(bool wrap) {
  Widget()->setWordWrap(wrap);
  Fit();
}

void TQtLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  Fit();
}

void TQtLabel::SetShadow(int pixels) {
  shadow_ = std::max(0, pixels);
  if (shadow_ == 0) {
    Widget()->setGraphicsEffect(nullptr);
  } else {
    auto* effect = new QGraphicsDropShadowEffect(Widget());
    effect->setBlurRadius(0);
    effect->setOffset(shadow_, shadow_);
    effect->setColor(QColor(0, 0, 0, 70));
    Widget()->setGraphicsEffect(effect);
  }
  Fit();
}

void TQtLabel::SetPointSize(int points) {
  QFont f = Widget()->font();
  f.setPointSize(points);
  Widget()->setFont(f);
  Fit();
}

void TQtLabel::SetBold(bool bold) {
  QFont f = Widget()->font();
  f.setBold(bold);
  Widget()->setFont(f);
  Fit();
}

// Sized once, at the end, with everything in place.
void TQtLabel::SetStyle(const tk::TLabelStyle& style) {
  autoSize_ = false;
  SetAlignRight(style.AlignRight);
  SetWordWrap(style.WordWrap);
  if (style.PointSize > 0) SetPointSize(style.PointSize);
  SetShadow(style.Shadow);
  SetAutoSize(style.AutoSize);
}

// Sizes the label to its text: the shadow is part of it, a wrapped label
// keeps its width, a right-aligned one its right edge.
void TQtLabel::Fit() {
  QLabel* label = Widget();
  if (!label || !autoSize_) return;
  const QRect g = label->geometry();
  QSize size;
  if (label->wordWrap()) {
    size = QSize(g.width(), label->heightForWidth(std::max(1, g.width() - shadow_)) + shadow_);
  } else {
    const QSize text = QFontMetrics(label->font()).size(0, label->text());
    size = QSize(text.width() + shadow_ + 1, text.height() + shadow_);
  }
  const int left = alignRight_ ? g.x() + g.width() - size.width() : g.x();
  label->setGeometry(left, g.y(), size.width(), size.height());
}

}  // namespace gv::qtk
