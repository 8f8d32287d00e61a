// The window, the keyboard's Return and Tab, timers, clipboard and cursor.
#include "tests/win32/Win32Fixture.h"
#include "ui/win32/Win32Controls.h"

namespace gv::w32 {
namespace {

using ToolkitWindow = Win32Fixture;

TEST_F(ToolkitWindow, CaptionBarMovesTheWindowButItsButtonsAreButtons) {
  RECT frame;
  GetWindowRect(window->Handle(), &frame);
  const auto hit = [&](int x, int y) {
    return SendMessageW(window->Handle(), WM_NCHITTEST, 0, MAKELPARAM(frame.left + x, frame.top + y));
  };
  EXPECT_EQ(hit(window->OuterWidth() / 2, 5), HTCAPTION);
  for (auto button : {TWin32Window::TCaptionButton::SystemMenu, TWin32Window::TCaptionButton::RollUp,
                      TWin32Window::TCaptionButton::Minimise}) {
    const RECT r = window->ButtonRect(button);
    EXPECT_EQ(window->ButtonAt((r.left + r.right) / 2, (r.top + r.bottom) / 2), button);
    EXPECT_EQ(hit((r.left + r.right) / 2, (r.top + r.bottom) / 2), HTCLIENT);
  }
  EXPECT_EQ(hit(50, window->CaptionHeight() + 20), HTCLIENT);
}

TEST_F(ToolkitWindow, SizesAndRollUp) {
  RECT r;
  GetWindowRect(window->Handle(), &r);
  EXPECT_EQ(r.right - r.left, window->OuterWidth());
  EXPECT_EQ(r.bottom - r.top, window->OuterHeight());
  EXPECT_EQ(window->OuterHeight(), 300 + window->CaptionHeight() + 2 * TWin32Window::kBorder);

  const RECT roll = window->ButtonRect(TWin32Window::TCaptionButton::RollUp);
  const LPARAM at = MAKELPARAM(roll.left + 2, roll.top + 2);
  SendMessageW(window->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(window->Handle(), WM_LBUTTONUP, 0, at);
  GetWindowRect(window->Handle(), &r);
  EXPECT_TRUE(window->RolledUp());
  EXPECT_EQ(r.bottom - r.top, window->CaptionHeight() + 2 * TWin32Window::kBorder);
  SendMessageW(window->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(window->Handle(), WM_LBUTTONUP, 0, at);
  GetWindowRect(window->Handle(), &r);
  EXPECT_EQ(r.bottom - r.top, window->OuterHeight());
}

TEST_F(ToolkitWindow, StayOnTopNeitherMovesNorSizes) {
  RECT before, after;
  GetWindowRect(window->Handle(), &before);
  window->SetStayOnTop(true);
  EXPECT_TRUE(GetWindowLongW(window->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_TRUE(window->StayOnTop());
  GetWindowRect(window->Handle(), &after);
  EXPECT_TRUE(EqualRect(&before, &after));
  window->SetStayOnTop(false);
  EXPECT_FALSE(window->StayOnTop());
}

TEST_F(ToolkitWindow, AnchoredControlsFollowTheEdges) {
  auto right = toolkit.CreateButton(*window);
  auto bottom = toolkit.CreateButton(*window);
  auto still = toolkit.CreateButton(*window);
  right->SetBounds({300, 10, 50, 20});
  bottom->SetBounds({10, 250, 50, 20});
  still->SetBounds({100, 100, 50, 20});
  right->SetAnchors(true, false);
  bottom->SetAnchors(false, true);
  window->SetClientSize(450, 280);
  EXPECT_EQ(right->Left(), 350);
  EXPECT_EQ(right->Top(), 10);
  EXPECT_EQ(bottom->Top(), 230);
  EXPECT_EQ(bottom->Left(), 10);
  EXPECT_EQ(still->Left(), 100);
  EXPECT_EQ(still->Top(), 100);
}

class ReturnKey : public Win32Fixture {
 protected:
  void SetUp() override {
    Win32Fixture::SetUp();
    edit = toolkit.CreateEdit(*window);
    edit->SetBounds({10, 10, 200, 22});
    check = toolkit.CreateCheckBox(*window);
    check->SetBounds({10, 40, 200, 20});
    search = toolkit.CreateButton(*window);
    search->SetBounds({220, 10, 80, 24});
    search->SetDefault(true);
    search->OnClick = [this] { ++presses; };
    window->SetTabOrder({edit.get(), check.get(), search.get()});
    SetForegroundWindow(window->Handle());
    Pump();
  }
  std::unique_ptr<tk::TEdit> edit;
  std::unique_ptr<tk::TCheckBox> check;
  std::unique_ptr<tk::TButton> search;
  int presses = 0;
};

TEST_F(ReturnKey, PressesTheDefaultButtonFromAnyControl) {
  ASSERT_TRUE(edit->SetFocus());
  Key(VK_RETURN);
  EXPECT_EQ(presses, 1);
  SetFocus(HandleOf(*check));
  Key(VK_RETURN);
  EXPECT_EQ(presses, 2);
}

TEST_F(ReturnKey, NotWhileTheButtonIsDisabledNorByAHeldKey) {
  ASSERT_TRUE(edit->SetFocus());
  search->SetEnabled(false);
  Key(VK_RETURN);
  EXPECT_EQ(presses, 0);
  search->SetEnabled(true);
  // A repeat of a held key carries bit 30 ("was down").
  PostMessageW(HandleOf(*edit), WM_KEYDOWN, VK_RETURN, 1 | (1 << 30));
  Pump();
  EXPECT_EQ(presses, 0);
}

TEST_F(ReturnKey, TabFollowsTheChainAndSkipsDisabledControls) {
  ASSERT_TRUE(edit->SetFocus());
  Key(VK_TAB);
  EXPECT_EQ(GetFocus(), HandleOf(*check));
  check->SetEnabled(false);
  ASSERT_TRUE(edit->SetFocus());
  Key(VK_TAB);
  EXPECT_EQ(GetFocus(), HandleOf(*search));
  Key(VK_TAB);
  EXPECT_EQ(GetFocus(), HandleOf(*edit));
}

TEST_F(ToolkitWindow, TimerTicksThroughTheMessageLoop) {
  auto timer = toolkit.CreateTimer(20);
  int ticks = 0;
  timer->OnTimer = [&] {
    ++ticks;
    timer->SetEnabled(false);
  };
  EXPECT_FALSE(timer->Enabled());
  timer->SetEnabled(true);
  for (int i = 0; i < 200 && ticks == 0; ++i) {
    Sleep(5);
    Pump();
  }
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(timer->Enabled());
}

// A tick that is due when the timer stops, or restarts, never arrives: its
// WM_TIMER may already be in the queue when the timer is killed.
TEST_F(ToolkitWindow, StoppedTimerNeverTicksAgain) {
  const struct {
    const char* What;
    void (*Change)(tk::TTimer&);
  } cases[] = {
      {"stopped", [](tk::TTimer& t) { t.SetEnabled(false); }},
      {"stopped and started again",
       [](tk::TTimer& t) {
         t.SetEnabled(false);
         t.SetInterval(60000);
         t.SetEnabled(true);
       }},
      {"given a longer interval", [](tk::TTimer& t) { t.SetInterval(60000); }},
  };
  for (const auto& c : cases) {
    auto timer = toolkit.CreateTimer(1);
    int ticks = 0;
    timer->OnTimer = [&] { ++ticks; };
    timer->SetEnabled(true);
    Sleep(30);
    MSG due;
    PeekMessageW(&due, nullptr, WM_TIMER, WM_TIMER, PM_NOREMOVE);  // the tick is made and queued
    c.Change(*timer);
    for (int i = 0; i < 20; ++i) {
      Pump();
      Sleep(5);
    }
    EXPECT_EQ(ticks, 0) << c.What;
  }
}

// Two timers started and stopped in turn never take each other's ticks.
TEST_F(ToolkitWindow, EachTimerTicksItsOwnHandler) {
  auto fast = toolkit.CreateTimer(10);
  auto slow = toolkit.CreateTimer(60000);
  int fastTicks = 0, slowTicks = 0;
  fast->OnTimer = [&] {
    ++fastTicks;
    fast->SetEnabled(false);
  };
  slow->OnTimer = [&] { ++slowTicks; };
  for (int round = 0; round < 5; ++round) {
    slow->SetEnabled(false);
    fast->SetEnabled(true);
    slow->SetEnabled(true);
    for (int i = 0; i < 200 && fast->Enabled(); ++i) {
      Sleep(5);
      Pump();
    }
  }
  EXPECT_EQ(fastTicks, 5);
  EXPECT_EQ(slowTicks, 0);
}

TEST_F(ToolkitWindow, ClipboardHoldsUnicodeText) {
  const std::u16string text = u"brandmeldcentrale \u00E9\u00EB \u20AC\r\nline";
  toolkit.Clipboard().SetText(text);
  EXPECT_EQ(ClipboardText(), text);
}

TEST_F(ToolkitWindow, HourglassIsTheCursorOverEveryControl) {
  auto edit = toolkit.CreateEdit(*window);
  toolkit.Application().SetCursor(tk::TCursor::Hourglass);
  EXPECT_EQ(toolkit.Application().Cursor(), tk::TCursor::Hourglass);
  SendMessageW(HandleOf(*edit), WM_SETCURSOR, reinterpret_cast<WPARAM>(HandleOf(*edit)),
               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_WAIT));
  toolkit.Application().SetCursor(tk::TCursor::Default);
  EXPECT_EQ(ForcedCursor(), nullptr);
}

}  // namespace
}  // namespace gv::w32

namespace gv::w32 {
namespace {

// Closed, the window hides and ends the loop; its edit box keeps its drop
// target until the box itself goes, while its window still exists.
TEST(Lifetime, CloseHidesAndEndsTheLoopAndTheControlsLetGoInOrder) {
  TWin32Toolkit toolkit;
  auto window = toolkit.CreateMainWindow();
  auto& own = static_cast<TWin32Window&>(*window);
  window->SetClientSize(200, 100);
  window->Show();
  auto edit = toolkit.CreateEdit(*window);
  auto& box = dynamic_cast<TWin32Edit&>(*edit);
  ASSERT_TRUE(box.TakesDrops());
  window->Close();
  MSG message;
  bool quit = false;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) quit = true;
    DispatchMessageW(&message);
  }
  EXPECT_TRUE(quit);
  EXPECT_TRUE(IsWindow(own.Handle()));
  EXPECT_FALSE(IsWindowVisible(own.Handle()));
  EXPECT_TRUE(box.TakesDrops());
  const HWND boxHandle = box.Handle();
  edit.reset();
  EXPECT_FALSE(IsWindow(boxHandle));
}

// Destroyed from outside before the controls go (the session ending, say):
// each control lets go of its window as the window goes, and no wrapper
// calls on a destroyed handle afterwards.
TEST(Lifetime, AWindowDestroyedFirstLeavesItsControlsNoHandle) {
  TWin32Toolkit toolkit;
  auto window = toolkit.CreateMainWindow();
  auto& own = static_cast<TWin32Window&>(*window);
  auto panel = toolkit.CreatePanel(*window, tk::TPanelStyle::Framed);
  auto edit = toolkit.CreateEdit(*panel);
  auto list = toolkit.CreateListView(*window);
  auto bar = toolkit.CreateScrollBar(*window, *list);
  auto& box = dynamic_cast<TWin32Edit&>(*edit);
  ASSERT_TRUE(box.TakesDrops());
  DestroyWindow(own.Handle());
  EXPECT_FALSE(box.TakesDrops()) << "revoked while the box still existed";
  EXPECT_EQ(box.Handle(), nullptr);
  EXPECT_EQ(HandleOf(*list), nullptr);
  EXPECT_EQ(own.Handle(), nullptr);
  bar.reset();
  list.reset();
  edit.reset();
  panel.reset();
  window.reset();
}

}  // namespace
}  // namespace gv::w32

namespace gv::w32 {
namespace {

bool systemMenuSeen = false;

// Alt+Space opens the window's system menu (move, minimise, close), as on
// every Windows window; the menu's own loop runs until it closes, so a timer
// looks for it from inside that loop and closes it.
TEST_F(ToolkitWindow, AltSpaceOpensTheSystemMenu) {
  systemMenuSeen = false;
  SetForegroundWindow(window->Handle());
  auto edit = toolkit.CreateEdit(*window);
  edit->SetBounds({10, 10, 100, 22});
  ASSERT_TRUE(edit->SetFocus());
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR, DWORD) {
    HWND menu = FindWindowW(L"#32768", nullptr);
    if (menu && IsWindowVisible(menu)) {
      systemMenuSeen = true;
      EndMenu();
    }
  });
  std::vector<INPUT> keys;
  for (const auto& [key, up] :
       {std::pair<WORD, bool>{VK_MENU, false}, {VK_SPACE, false}, {VK_SPACE, true}, {VK_MENU, true}}) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = key;
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    keys.push_back(in);
  }
  SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
  for (int i = 0; i < 200 && !systemMenuSeen; ++i) {
    Pump();
    Sleep(10);
  }
  KillTimer(nullptr, timer);
  EXPECT_TRUE(systemMenuSeen);
  HMENU system = GetSystemMenu(window->Handle(), FALSE);
  for (UINT command : {SC_MOVE, SC_MINIMIZE, SC_CLOSE})
    EXPECT_NE(GetMenuState(system, command, MF_BYCOMMAND), static_cast<UINT>(-1)) << command;
}

// In a high-contrast theme the caption bar takes the theme's colours.
TEST(HighContrastTheme, CaptionBarTakesTheSystemColours) {
  const TBarColors skin = CaptionBarColors(false), contrast = CaptionBarColors(true);
  EXPECT_NE(skin.Top, GetSysColor(COLOR_ACTIVECAPTION)) << "the skin has its own";
  EXPECT_EQ(contrast.Top, GetSysColor(COLOR_ACTIVECAPTION));
  EXPECT_EQ(contrast.Bottom, GetSysColor(COLOR_ACTIVECAPTION));
  EXPECT_EQ(contrast.Text, GetSysColor(COLOR_CAPTIONTEXT));
  EXPECT_EQ(contrast.Frame, GetSysColor(COLOR_WINDOWFRAME));
}

}  // namespace
}  // namespace gv::w32
