#pragma once
#include <QIcon>
#include <QLabel>
#include <QToolButton>
#include <QWidget>
#include <functional>

namespace gv::qtk {

// The window's own caption bar: system-menu button (the window icon), the
// caption, and minimise and roll-up buttons. Dragging it moves the window.
class TQtCaptionBar final : public QWidget {
 public:
  static constexpr int BarHeight = 22;

  explicit TQtCaptionBar(QWidget* window);

  void SetCaption(const QString& caption);
  QString Caption() const;
  void SetIcon(const QIcon& icon);
  // Shows the roll-up button's glyph for the rolled-up state.
  void SetRolledUp(bool rolledUp);

  QToolButton* SystemButton() const { return systemButton_; }
  QToolButton* MinimizeButton() const { return minimizeButton_; }
  QToolButton* RollUpButton() const { return rollUpButton_; }

  std::function<void()> OnSystemMenu;
  std::function<void()> OnMinimize;
  std::function<void()> OnRollUp;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  QToolButton* systemButton_;
  QLabel* caption_;
  QToolButton* minimizeButton_;
  QToolButton* rollUpButton_;
  bool dragging_ = false;
  QPoint dragOffset_;
};

}  // namespace gv::qtk
