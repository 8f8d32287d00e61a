#pragma once
#include <QIcon>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/Window.h"
#include "ui/qt/QtCaptionBar.h"
#include "ui/qt/QtControl.h"
#include "ui/qt/QtPopupMenu.h"

namespace gv::qtk {

// The program's one window (see tk::TWindow): frameless, with our own
// caption bar above the client area and a thin border around both. Controls
// go in Client() at absolute positions.
//
// Offered beyond what the window uses, and pinned by the toolkit's tests:
// OnDestroy, raised once before the window goes.
class TQtWindow final : public tk::TWindow, public IQtContainer {
 public:
  static constexpr int BorderWidth = 1;

  TQtWindow();
  TQtWindow(const TQtWindow&) = delete;
  TQtWindow& operator=(const TQtWindow&) = delete;
  ~TQtWindow() override;

  QWidget* Widget() const { return window_.data(); }
  QWidget* Client() const { return client_.data(); }
  TQtCaptionBar* CaptionBar() const { return captionBar_.data(); }
  QWidget* ChildHost() const override { return Client(); }
  TQtPopupMenu& SystemMenu() override { return *systemMenu_; }

  std::u16string Caption() const override;
  void SetCaption(const std::u16string& caption) override;
  void SetIcon(const QIcon& icon);

  void SetClientSize(int width, int height) override;
  int ClientWidth() const override { return clientWidth_; }
  int ClientHeight() const override { return clientHeight_; }
  int OuterWidth() const override { return clientWidth_ + 2 * BorderWidth; }
  int OuterHeight() const override { return clientHeight_ + CaptionHeight() + 2 * BorderWidth; }
  int CaptionHeight() const override;

  void Show() override;
  void CenterOnScreen() override;
  void Close() override;
  void Minimize();
  bool RolledUp() const { return rolledUp_; }
  void SetRolledUp(bool rolledUp);
  void ToggleRollUp() { SetRolledUp(!rolledUp_); }
  // Keeps the window as it is: same native window, place, activation and
  // focus.
  void SetStayOnTop(bool onTop) override;
  bool StayOnTop() const override;
  void SetRedraw(bool redraw) override;
  bool Redraw() const;
  // Opens the system menu below its button.
  void OpenSystemMenu();
  void SetTabOrder(const std::vector<tk::TControl*>& chain) override;

  std::function<void()> OnDestroy;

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
