#include "ui/qt/QtWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QVariant>
#include <QWindow>

#include "toolkit/TextRules.h"
#include "ui/qt/QtCaptionBar.h"
#include "ui/qt/QtResources.h"
#include "ui/qt/QtText.h"

namespace gv::qtk {
namespace {

// The client area. A click counts when it lands on the surface itself or on
// a disabled control: a disabled control takes no clicks, so they belong to
// the window beneath it. (Qt gives a disabled button the click all the
// same, so those are taken from the native window's events, before any
// control sees them.)
class TClientSurface final : public QWidget {
 public:
  using QWidget::QWidget;
  std::function<void()> OnClick;

  // A left press or release at p; true when it was the surface's.
  bool Take(QEvent::Type type, Qt::MouseButton button, const QPoint& p) {
    if (button != Qt::LeftButton) return false;
    if (type == QEvent::MouseButtonPress) {
      pressed_ = OnSurface(p);
      return pressed_;
    }
    if (type != QEvent::MouseButtonRelease || !pressed_) return false;
    pressed_ = false;
    if (!OnSurface(p)) return false;
    if (OnClick) OnClick();
    return true;
  }
  bool OverDisabledControl(const QPoint& p) const {
    const QWidget* child = rect().contains(p) ? childAt(p) : nullptr;
    return child && !child->isEnabled();
  }

 protected:
  void mousePressEvent(QMouseEvent* e) override { Take(e->type(), e->button(), e->position().toPoint()); }
  void mouseReleaseEvent(QMouseEvent* e) override { Take(e->type(), e->button(), e->position().toPoint()); }

 private:
  bool OnSurface(const QPoint& p) const { return rect().contains(p) && (!childAt(p) || OverDisabledControl(p)); }
  bool pressed_ = false;
};

// Watches the native window's mouse events for clicks on disabled controls.
class TDisabledClickFilter final : public QObject {
 public:
  TDisabledClickFilter(QWidget* window, TClientSurface* client) : QObject(window), window_(window), client_(client) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonRelease) return false;
    auto* mouse = static_cast<QMouseEvent*>(e);
    const QPoint p = client_->mapFrom(window_, mouse->position().toPoint());
    if (!client_->isVisible() || !client_->OverDisabledControl(p)) return false;
    client_->Take(e->type(), mouse->button(), p);
    return true;
  }

 private:
  QWidget* window_;
  TClientSurface* client_;
};

class TWindowWidget final : public QWidget {
 public:
  TWindowWidget() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {}
  std::function<void()> OnActivate;
  TClientSurface* Client = nullptr;

  // Held, the window paints nothing: its requests to paint are kept back
  // until it is released, and what changed meanwhile is painted in one go.
  void SetRedraw(bool redraw) {
    if (redraw != held_) return;
    held_ = !redraw;
    if (held_ || !requestHeld_) return;
    requestHeld_ = false;
    QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
  }
  bool Held() const { return held_; }

 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::UpdateRequest && held_) {
      requestHeld_ = true;
      return true;
    }
    const bool handled = QWidget::event(e);
    if (e->type() == QEvent::WindowActivate && OnActivate) OnActivate();
    if (e->type() == QEvent::Show && !filter_ && windowHandle()) {
      filter_ = new TDisabledClickFilter(this, Client);
      windowHandle()->installEventFilter(filter_);
    }
    return handled;
  }

 private:
  QPointer<TDisabledClickFilter> filter_;
  bool held_ = false;
  bool requestHeld_ = false;
};

}  // namespace

TQtWindow::TQtWindow() {
  auto* window = new TWindowWidget;
  window_ = window;
  window->setObjectName("gvWindow");
  window->setAttribute(Qt::WA_StyledBackground, true);
  captionBar_ = new TQtCaptionBar(window);
  auto* client = new TClientSurface(window);
  window->Client = client;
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
      const tk::TRect moved =
          tk::Anchored({w->x(), w->y(), w->width(), w->height()}, w->property("gvAnchorRight").toBool(),
                       w->property("gvAnchorBottom").toBool(), dw, dh);
      if (moved.Left != w->x() || moved.Top != w->y()) w->move(moved.Left, moved.Top);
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

// Changed on the native window itself: setting the widget's flag would
// re-create it (new window id, hidden, shown again inactive, keys lost).
// The widget is told the same flag without telling the window system, so
// a native window created later starts with it.
void TQtWindow::SetStayOnTop(bool onTop) {
  if (!window_ || onTop == StayOnTop()) return;
  QWidget* w = window_.data();
  Qt::WindowFlags flags = w->windowFlags();
  flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
  w->overrideWindowFlags(flags);
  if (QWindow* native = w->windowHandle()) native->setFlag(Qt::WindowStaysOnTopHint, onTop);
}

bool TQtWindow::StayOnTop() const {
  if (!window_) return false;
  if (const QWindow* native = window_->windowHandle()) return native->flags().testFlag(Qt::WindowStaysOnTopHint);
  return window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void TQtWindow::SetRedraw(bool redraw) {
  if (window_) static_cast<TWindowWidget*>(window_.data())->SetRedraw(redraw);
}

bool TQtWindow::Redraw() const { return !window_ || !static_cast<const TWindowWidget*>(window_.data())->Held(); }

void TQtWindow::SetTabOrder(const std::vector<tk::TControl*>& chain) {
  for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
    const auto* from = dynamic_cast<const IQtWidget*>(chain[i]);
    const auto* to = dynamic_cast<const IQtWidget*>(chain[i + 1]);
    if (from && to) QWidget::setTabOrder(from->NativeWidget(), to->NativeWidget());
  }
}

void TQtWindow::OpenSystemMenu() {
  if (!window_) return;
  QWidget* button = captionBar_->SystemButton();
  const QPoint at = button->mapToGlobal(QPoint(0, button->height()));
  systemMenu_->Popup({at.x(), at.y()});
}

}  // namespace gv::qtk
