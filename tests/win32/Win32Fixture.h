#pragma once
// A shown window of the Win32 toolkit with the helpers the tests drive it by.
#include <gtest/gtest.h>

#include <memory>

#include <richedit.h>

#include "ui/win32/Win32Base.h"
#include "ui/win32/Win32Toolkit.h"
#include "ui/win32/Win32Services.h"
#include "ui/win32/Win32Window.h"

namespace gv::w32 {

class Win32Fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    windowPtr_ = toolkit.CreateMainWindow();
    window = static_cast<TWin32Window*>(windowPtr_.get());
    window->SetCaption(u"Toolkit test");
    window->SetClientSize(400, 300);
    window->CenterOnScreen();
    window->Show();
    Pump();
  }
  void TearDown() override {
    windowPtr_.reset();
    Pump();
  }
  void Pump() { toolkit.Application().ProcessMessages(); }
  // A key pressed and released through the system's input queue.
  void Key(WORD key, bool withControl = false) {
    std::vector<INPUT> inputs;
    const auto add = [&](WORD k, bool up) {
      INPUT in{};
      in.type = INPUT_KEYBOARD;
      in.ki.wVk = k;
      in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
      inputs.push_back(in);
    };
    if (withControl) add(VK_CONTROL, false);
    add(key, false);
    add(key, true);
    if (withControl) add(VK_CONTROL, true);
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    for (int i = 0; i < 20; ++i) {
      Pump();
      Sleep(5);
    }
  }
  static void PutOnClipboard(const std::u16string& text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, GlobalText(text));
    CloseClipboard();
  }
  static std::u16string ClipboardText() {
    std::u16string text;
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
      text = reinterpret_cast<const char16_t*>(GlobalLock(data));
      GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
  }

  TWin32Toolkit toolkit;
  TWin32Window* window = nullptr;

 private:
  std::unique_ptr<tk::TWindow> windowPtr_;
};

}  // namespace gv::w32
