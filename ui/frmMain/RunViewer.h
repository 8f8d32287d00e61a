#pragma once
#include <QApplication>
#include <functional>

namespace gv {

// The viewer's start: application, skin and font, title, the one window,
// the message loop. beforeShow runs just before the window is shown (the
// start-up benchmark hooks in there); returns the loop's exit code.
int RunViewer(int argc, char** argv, const std::function<void(QApplication&)>& beforeShow = {});

}  // namespace gv
