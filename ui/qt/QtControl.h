#pragma once
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <type_traits>

#include "toolkit/Control.h"
#include "ui/qt/QtText.h"

namespace gv::qtk {

// What the Qt toolkit needs of its own controls behind the abstract ones:
// the widget itself, and the one that takes the mouse (a scroll area's
// viewport).
class IQtWidget {
 public:
  virtual ~IQtWidget() = default;
  virtual QWidget* NativeWidget() const = 0;
  virtual QWidget* MouseWidget() const { return NativeWidget(); }
};

// A container of the Qt toolkit: the widget its controls are children of.
class IQtContainer {
 public:
  virtual ~IQtContainer() = default;
  virtual QWidget* ChildHost() const = 0;
};

// Shared implementation of tk::TControl over one Qt widget. The widget
// belongs to its Qt parent; the wrapper deletes it when the wrapper goes
// first, and the QPointer keeps it from deleting a widget a parent already
// deleted.
template <class TInterface, class TWidget>
class TQtControl : public TInterface, public IQtWidget {
 public:
  TQtControl(const TQtControl&) = delete;
  TQtControl& operator=(const TQtControl&) = delete;
  ~TQtControl() override { DestroyWidget(); }

  TWidget* Widget() const { return widget_.data(); }
  QWidget* NativeWidget() const override { return widget_.data(); }

  tk::TRect Bounds() const override {
    if (!widget_) return {};
    const QRect g = widget_->geometry();
    return {g.x(), g.y(), g.width(), g.height()};
  }
  void SetBounds(const tk::TRect& r) override {
    if (widget_) widget_->setGeometry(r.Left, r.Top, std::max(0, r.Width), std::max(0, r.Height));
  }
  bool Visible() const override { return widget_ && !widget_->isHidden(); }
  void SetVisible(bool visible) override {
    if (widget_) widget_->setVisible(visible);
  }
  // The own flag: a disabled parent does not set it on its children.
  bool Enabled() const override { return widget_ && !widget_->testAttribute(Qt::WA_ForceDisabled); }
  void SetEnabled(bool enabled) override {
    if (widget_) widget_->setEnabled(enabled);
  }
  std::u16string Caption() const override {
    if (!widget_) return {};
    if constexpr (std::is_base_of_v<QAbstractButton, TWidget> || std::is_base_of_v<QLabel, TWidget> ||
                  std::is_base_of_v<QLineEdit, TWidget>) {
      return FromQ(widget_->text());
    } else if constexpr (std::is_base_of_v<QGroupBox, TWidget>) {
      return FromQ(widget_->title());
    } else {
      return FromQ(widget_->windowTitle());
    }
  }
  void SetCaption(const std::u16string& caption) override {
    if (!widget_) return;
    if constexpr (std::is_base_of_v<QAbstractButton, TWidget> || std::is_base_of_v<QLabel, TWidget> ||
                  std::is_base_of_v<QLineEdit, TWidget>) {
      widget_->setText(ToQ(caption));
    } else if constexpr (std::is_base_of_v<QGroupBox, TWidget>) {
      widget_->setTitle(ToQ(caption));
    } else {
      widget_->setWindowTitle(ToQ(caption));
    }
  }
  void BringToFront() override {
    if (widget_) widget_->raise();
  }

  // Read by TQtWindow::SetClientSize.
  void SetAnchors(bool right, bool bottom) override {
    if (!widget_) return;
    widget_->setProperty("gvAnchorRight", right);
    widget_->setProperty("gvAnchorBottom", bottom);
  }
  void SetAccessibleName(const std::u16string& name) override {
    if (widget_) widget_->setAccessibleName(ToQ(name));
  }

 protected:
  // Visible from the start, as every toolkit's control: a child made inside
  // a window already shown is otherwise hidden until shown.
  explicit TQtControl(TWidget* widget) : widget_(widget) {
    if (widget && widget->parentWidget() && widget->parentWidget()->isVisible()) widget->show();
  }

  // Derived wrappers whose members the widget's handlers reach call this
  // first in their destructor.
  void DestroyWidget() {
    if (widget_) {
      TWidget* w = widget_.data();
      widget_.clear();
      delete w;
    }
  }

 private:
  QPointer<TWidget> widget_;
};

}  // namespace gv::qtk
