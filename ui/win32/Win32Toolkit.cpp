#include "ui/win32/Win32Toolkit.h"

#include <ole2.h>
#include <uxtheme.h>

#include "ui/win32/Win32Controls.h"
#include "ui/win32/Win32ListView.h"
#include "ui/win32/Win32RichText.h"
#include "ui/win32/Win32Window.h"

namespace gv::w32 {

TWin32Toolkit::TWin32Toolkit() : oleStarted_(SUCCEEDED(OleInitialize(nullptr))) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES | ICC_PROGRESS_CLASS};
  InitCommonControlsEx(&controls);
}

TWin32Toolkit::~TWin32Toolkit() {
  if (oleStarted_) OleUninitialize();
}

tk::TPoint TWin32Toolkit::PointerPos() const {
  POINT p{};
  GetCursorPos(&p);
  return {p.x, p.y};
}

void TWin32Toolkit::SetAppThemesEnabled(bool enabled) {
  SetThemeAppProperties(enabled ? STAP_ALLOW_NONCLIENT | STAP_ALLOW_CONTROLS : 0);
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM) -> BOOL {
        SendMessageW(window, WM_THEMECHANGED, 0, 0);
        EnumChildWindows(
            window,
            [](HWND child, LPARAM) -> BOOL {
              SendMessageW(child, WM_THEMECHANGED, 0, 0);
              return TRUE;
            },
            0);
        return TRUE;
      },
      0);
}

std::unique_ptr<tk::TWindow> TWin32Toolkit::CreateMainWindow() {
  auto window = std::make_unique<TWin32Window>();
  TWin32Window* raw = window.get();
  application_.PreTranslate = [raw](const MSG& message) { return raw->PreTranslate(message); };
  return window;
}

std::unique_ptr<tk::TPanel> TWin32Toolkit::CreatePanel(tk::TContainer& parent, tk::TPanelStyle style) {
  return std::make_unique<TWin32Panel>(ContainerHandleOf(parent), style);
}

std::unique_ptr<tk::TGroupBox> TWin32Toolkit::CreateGroupBox(tk::TContainer& parent) {
  return std::make_unique<TWin32GroupBox>(ContainerHandleOf(parent));
}

std::unique_ptr<tk::TButton> TWin32Toolkit::CreateButton(tk::TContainer& parent) {
  return std::make_unique<TWin32Button>(ContainerHandleOf(parent));
}

std::unique_ptr<tk::TCheckBox> TWin32Toolkit::CreateCheckBox(tk::TContainer& parent) {
  return std::make_unique<TWin32CheckBox>(ContainerHandleOf(parent));
}

std::unique_ptr<tk::TRadioButton> TWin32Toolkit::CreateRadioButton(tk::TContainer& parent) {
  return std::make_unique<TWin32RadioButton>(ContainerHandleOf(parent));
}

std::unique_ptr<tk::TEdit> TWin32Toolkit::CreateEdit(tk::TContainer& parent) {
  return std::make_unique<TWin32Edit>(ContainerHandleOf(parent));
}

std::unique_ptr<tk::TLabel> TWin32Toolkit::CreateLabel(tk::TContainer& parent, const tk::TLabelStyle& style) {
  return std::make_unique<TWin32Label>(ContainerHandleOf(parent), style);
}

std::unique_ptr<tk::TPicture> TWin32Toolkit::CreatePicture(tk::TContainer& parent, const char* pictureName) {
  return std::make_unique<TWin32Picture>(ContainerHandleOf(parent), pictureName);
}

std::unique_ptr<tk::TListView> TWin32Toolkit::CreateListView(tk::TContainer& parent) {
  return std::make_unique<TWin32ListView>(ContainerHandleOf(parent));
}

std::unique_ptr<tk::TScrollBar> TWin32Toolkit::CreateScrollBar(tk::TContainer& parent, tk::TControl& scrolled) {
  if (auto* list = dynamic_cast<TWin32ListView*>(&scrolled)) list->VerticalBarHidden = true;
  return std::make_unique<TWin32ScrollBar>(ContainerHandleOf(parent), HandleOf(scrolled));
}

std::unique_ptr<tk::TMemo> TWin32Toolkit::CreateMemo(tk::TContainer& parent) {
  return std::make_unique<TWin32Memo>(ContainerHandleOf(parent));
}

std::unique_ptr<tk::TRichEdit> TWin32Toolkit::CreateRichEdit(tk::TContainer& parent) {
  return std::make_unique<TWin32RichEdit>(ContainerHandleOf(parent));
}

std::unique_ptr<tk::TProgressBar> TWin32Toolkit::CreateProgressBar(tk::TContainer& parent) {
  return std::make_unique<TWin32ProgressBar>(ContainerHandleOf(parent));
}

std::unique_ptr<tk::TPopupMenu> TWin32Toolkit::CreatePopupMenu(tk::TControl& owner) {
  return std::make_unique<TWin32PopupMenu>(HandleOf(owner));
}

std::unique_ptr<tk::TTimer> TWin32Toolkit::CreateTimer(int intervalMs) {
  return std::make_unique<TWin32Timer>(intervalMs);
}

std::unique_ptr<tk::TDragSource> TWin32Toolkit::CreateDragSource() { return std::make_unique<TWin32DragSource>(); }

}  // namespace gv::w32
