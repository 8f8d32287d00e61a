#pragma once
#include <string>

namespace gv::tk {

enum class TCursor { Default, Hourglass, Hand };

// Application-wide services the window's long work relies on.
class TApplication {
 public:
  virtual ~TApplication() = default;
  // Lets pending window messages run (timer ticks, clicks, drops, paints).
  virtual void ProcessMessages() = 0;
  virtual void SetCursor(TCursor cursor) = 0;  // the screen-wide cursor
  virtual TCursor Cursor() const = 0;
  // Modal message box: the text, an OK button, no icon, the given title.
  virtual void MessageBox(const std::u16string& text, const std::u16string& title) = 0;
  virtual std::u16string Title() const = 0;
  virtual void SetTitle(const std::u16string& title) = 0;
};

}  // namespace gv::tk
