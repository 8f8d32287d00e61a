#pragma once
#include <functional>
#include <string>

#include "toolkit/Application.h"

namespace gv::qtk {

// The application services over the running QApplication.
class TQtApplication final : public tk::TApplication {
 public:
  TQtApplication() = default;
  ~TQtApplication() override;

  void ProcessMessages() override;
  // One override level at most: Default removes it altogether.
  void SetCursor(tk::TCursor cursor) override;
  tk::TCursor Cursor() const override { return cursor_; }
  void MessageBox(const std::u16string& text, const std::u16string& title) override;
  std::u16string Title() const override { return title_; }
  void SetTitle(const std::u16string& title) override { title_ = title; }

  // Test hooks: the first is called instead of showing a box, the second
  // inside ProcessMessages after the pending events ran. Tests set them
  // through TScopedHook (ScopedHook.h).
  std::function<void(const std::u16string& text, const std::u16string& title)> MessageBoxHook;
  std::function<void()> ProcessMessagesHook;

 private:
  tk::TCursor cursor_ = tk::TCursor::Default;
  std::u16string title_;
};

}  // namespace gv::qtk
