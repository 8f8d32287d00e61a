#pragma once
#include <string>

namespace gv::tk {

struct TRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

enum class TMouseButton { Left, Right, Middle };

// What every control offers: place, size, visibility, enabled state and
// caption, all settable at run time. Positions are relative to the parent.
class TControl {
 public:
  virtual ~TControl() = default;

  virtual TRect Bounds() const = 0;
  virtual void SetBounds(const TRect& r) = 0;
  virtual bool Visible() const = 0;  // the control's own flag, not its parents'
  virtual void SetVisible(bool visible) = 0;
  virtual bool Enabled() const = 0;  // the control's own flag
  virtual void SetEnabled(bool enabled) = 0;
  virtual std::u16string Caption() const = 0;
  virtual void SetCaption(const std::u16string& caption) = 0;
  virtual void BringToFront() = 0;

  int Left() const { return Bounds().Left; }
  int Top() const { return Bounds().Top; }
  int Width() const { return Bounds().Width; }
  int Height() const { return Bounds().Height; }
  void SetLeft(int v) {
    TRect r = Bounds();
    r.Left = v;
    SetBounds(r);
  }
  void SetTop(int v) {
    TRect r = Bounds();
    r.Top = v;
    SetBounds(r);
  }
  void SetWidth(int v) {
    TRect r = Bounds();
    r.Width = v;
    SetBounds(r);
  }
  void SetHeight(int v) {
    TRect r = Bounds();
    r.Height = v;
    SetBounds(r);
  }
};

}  // namespace gv::tk
