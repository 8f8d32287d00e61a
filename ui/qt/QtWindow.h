#pragma once
#include <QIcon>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "ui/qt/QtCaptionBar.h"
#include "ui/qt/QtPopupMenu.h"

namespace gv::qtk {

// The program's one window: frameless, fixed in size, with our own caption
// bar above the client area and a thin border around both. Controls go in
// Client() at absolute positions. Outer sizes are those of the window
// rolled down.
class TQtWindow final {
 public:
  static constexpr int BorderWidth = 1;

  TQtWindow();
  TQtWindow(const TQtWindow&) = delete;
  TQtWindow& operator=(const TQtWindow&) = delete;
  ~TQtWindow();

  QWidget* Widget() const { return window_.data(); }
  QWidget* Client() const { return client_.data(); }
  TQtCaptionBar* CaptionBar() const { return captionBar_.data(); }
  TQtPopupMenu* SystemMenu() const { return systemMenu_.get(); }

  std::u16string Caption() const;
  void SetCaption(const std::u16string& caption);
  void SetIcon(const QIcon& icon);

  // Controls anchored right or bottom (SetAnchors) move with the edge.
  void SetClientSize(int width, int height);
  int ClientWidth() const { return clientWidth_; }
  int ClientHeight() const { return clientHeight_; }
  int OuterWidth() const { return clientWidth_ + 2 * BorderWidth; }
  int OuterHeight() const { return clientHeight_ + CaptionHeight() + 2 * BorderWidth; }
  int CaptionHeight() const;

  void Show();
  void CenterOnScreen();
  void Close();
  void Minimize();
  bool RolledUp() const { return rolledUp_; }
  void SetRolledUp(bool rolledUp);
  void ToggleRollUp() { SetRolledUp(!rolledUp_); }
  // Keeps the window as it is: same native window, place, activation and
  // focus.
  void SetStayOnTop(bool onTop);
  bool StayOnTop() const;
  // Opens the system menu below its button.
  void OpenSystemMenu();

  std::function<void()> OnActivate;  // every activation
  std::function<void()> OnClick;     // on the client surface or a disabled control
  std::function<void()> OnDestroy;   // once, before the window goes

 private:
  void ApplySize();
  void FireDestroy();

  QPointer<QWidget> window_;
  QPointer<TQtCaptionBar> captionBar_;
  QPointer<QWidget> client_;
  std::unique_ptr<TQtPopupMenu> systemMenu_;
  int clientWidth_ = 0;
  int clientHeight_ = 0;
  bool rolledUp_ = false;
  bool destroyFired_ = false;
};

}  // namespace gv::qtk
