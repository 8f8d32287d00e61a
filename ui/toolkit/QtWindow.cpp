#include "ui/toolkit/QtWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QVariant>

#include "ui/toolkit/QtCaptionBar.h"
#include "ui/toolkit/QtResources.h"
#include "ui/toolkit/QtText.h"

namespace gv::qtk {
namespace {

class TWindowWidget final : public QWidget {
 public:
  TWindowWidget() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {}
  std::function<void()> OnActivate;

 protected:
  bool event(QEvent* e) override {
    const bool handled = QWidget::event(e);
    if (e->type() == QEvent::WindowActivate && OnActivate) OnActivate();
    return handled;
  }
};

// The client area; a click counts when it lands on the surface itself.
class TClientSurface final : public QWidget {
 public:
  using QWidget::QWidget;
  std::function<void()> OnClick;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    pressed_ = e->button() == Qt::LeftButton && !childAt(e->position().toPoint());
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    const QPoint p = e->position().toPoint();
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(p) && !childAt(p);
    pressed_ = false;
    if (click && OnClick) OnClick();
  }

 private:
  bool pressed_ = false;
};

}  // namespace

TQtWindow::TQtWindow() {
  auto* window = new TWindowWidget;
  window_ = window;
  window->setObjectName("gvWindow");
  window->setAttribute(Qt::WA_StyledBackground, true);
  captionBar_ = new TQtCaptionBar(window);
  auto* client = new TClientSurface(window);
  client->setObjectName("gvClient");
  client->setAttribute(Qt::WA_StyledBackground, true);
  client_ = client;
  systemMenu_ = std::make_unique<TQtPopupMenu>(window);

  window->OnActivate = [this] {
    if (OnActivate) OnActivate();
  };
  client->OnClick = [this] {
    if (OnClick) OnClick();
  };
  captionBar_->OnSystemMenu = [this] { OpenSystemMenu(); };
  captionBar_->OnMinimize = [this] { Minimize(); };
  captionBar_->OnRollUp = [this] { ToggleRollUp(); };
  QObject::connect(window, &QObject::destroyed, [this] { FireDestroy(); });
  SetIcon(WindowIcon());
  ApplySize();
}

TQtWindow::~TQtWindow() {
  FireDestroy();
  systemMenu_.reset();
  delete window_.data();
}

void TQtWindow::FireDestroy() {
  if (destroyFired_) return;
  destroyFired_ = true;
  if (OnDestroy) OnDestroy();
}

std::u16string TQtWindow::Caption() const { return window_ ? FromQ(window_->windowTitle()) : std::u16string(); }

void TQtWindow::SetCaption(const std::u16string& caption) {
  if (!window_) return;
  window_->setWindowTitle(ToQ(caption));
  captionBar_->SetCaption(ToQ(caption));
}

void TQtWindow::SetIcon(const QIcon& icon) {
  if (!window_) return;
  window_->setWindowIcon(icon);
  captionBar_->SetIcon(icon);
}

int TQtWindow::CaptionHeight() const { return TQtCaptionBar::BarHeight; }

void TQtWindow::SetClientSize(int width, int height) {
  width = std::max(0, width);
  height = std::max(0, height);
  const int dw = width - clientWidth_;
  const int dh = height - clientHeight_;
  clientWidth_ = width;
  clientHeight_ = height;
  if (client_ && (dw != 0 || dh != 0)) {
    for (QObject* child : client_->children()) {
      auto* w = qobject_cast<QWidget*>(child);
      if (!w) continue;
      const int x = w->property("gvAnchorRight").toBool() ? w->x() + dw : w->x();
      const int y = w->property("gvAnchorBottom").toBool() ? w->y() + dh : w->y();
      if (x != w->x() || y != w->y()) w->move(x, y);
    }
  }
  ApplySize();
}

void TQtWindow::ApplySize() {
  if (!window_) return;
  captionBar_->setGeometry(BorderWidth, BorderWidth, clientWidth_, CaptionHeight());
  client_->setGeometry(BorderWidth, BorderWidth + CaptionHeight(), clientWidth_, clientHeight_);
  client_->setVisible(!rolledUp_);
  const int height = rolledUp_ ? CaptionHeight() + 2 * BorderWidth : OuterHeight();
  window_->setFixedSize(OuterWidth(), height);
}

void TQtWindow::Show() {
  if (!window_) return;
  window_->show();
  // Ask for activation too: without a window manager nobody else gives it.
  window_->raise();
  window_->activateWindow();
}

void TQtWindow::CenterOnScreen() {
  if (!window_) return;
  QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  window_->move(area.x() + (area.width() - OuterWidth()) / 2, area.y() + (area.height() - OuterHeight()) / 2);
}

void TQtWindow::Close() {
  if (window_) window_->close();
}

void TQtWindow::Minimize() {
  if (window_) window_->showMinimized();
}

void TQtWindow::SetRolledUp(bool rolledUp) {
  if (rolledUp == rolledUp_) return;
  rolledUp_ = rolledUp;
  captionBar_->SetRolledUp(rolledUp);
  ApplySize();
}

void TQtWindow::SetStayOnTop(bool onTop) {
  if (!window_ || onTop == StayOnTop()) return;
  QWidget* w = window_.data();
  const QPoint place = w->pos();
  const bool shown = w->isVisible();
  const bool noActivate = w->testAttribute(Qt::WA_ShowWithoutActivating);
  w->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);  // hides a shown window
  w->move(place);
  if (shown && !w->isVisible()) {
    w->setAttribute(Qt::WA_ShowWithoutActivating, true);
    w->show();
    w->setAttribute(Qt::WA_ShowWithoutActivating, noActivate);
  }
}

bool TQtWindow::StayOnTop() const {
  return window_ && window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void TQtWindow::OpenSystemMenu() {
  if (!window_) return;
  QWidget* button = captionBar_->SystemButton();
  const QPoint at = button->mapToGlobal(QPoint(0, button->height()));
  systemMenu_->Popup(at.x(), at.y());
}

}  // namespace gv::qtk
