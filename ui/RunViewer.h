#pragma once
#include <functional>

namespace gv {

// The viewer's start on the toolkit the program was built with: the
// application, its look, its title, the one window, the message loop.
// desktopId names the program to the desktop, so that it matches the window
// to the edition's menu entry and icon. beforeShow runs just before the
// window is shown (the start-up benchmark hooks in there). Returns the
// loop's exit code.
int RunViewer(int argc, char** argv, const char* desktopId, const std::function<void()>& beforeShow = {});

}  // namespace gv
