#pragma once
#include <QMouseEvent>
#include <functional>

namespace gv::qtk {

// Click and pointer-move reporting for a widget class: a click is a left
// press and release over the widget itself.
template <class TBase>
class TMouseSurface : public TBase {
 public:
  using TBase::TBase;

  std::function<void()> OnClick;
  std::function<void(int x, int y)> OnMouseMove;

  void SetMouseMoveHandler(std::function<void(int x, int y)> handler) {
    OnMouseMove = std::move(handler);
    this->setMouseTracking(true);  // also keeps moves from reaching the parent
  }

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    pressed_ = e->button() == Qt::LeftButton;
    e->accept();
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    const bool click = pressed_ && e->button() == Qt::LeftButton && this->rect().contains(e->position().toPoint());
    pressed_ = false;
    e->accept();
    if (click && OnClick) OnClick();
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    e->accept();
    const QPoint p = e->position().toPoint();
    if (OnMouseMove) OnMouseMove(p.x(), p.y());
  }

 private:
  bool pressed_ = false;
};

}  // namespace gv::qtk
