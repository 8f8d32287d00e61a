#pragma once
#include <cstdint>
#include <string>

namespace gv::tk {

// Positions and sizes, everywhere in the toolkit, are in units of 1/96 inch
// (a pixel at 100 %): each toolkit draws them at its screen's scale. Screen
// positions (TToolkit::PointerPos, TPopupMenu::Popup) are the screen's own.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

struct TPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const TPoint&) const = default;
};

struct TColor {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
  bool operator==(const TColor&) const = default;
};

enum class TMouseButton { Left, Right, Middle };

// What every control offers: place, size, visibility, enabled state and
// caption, all settable at run time. Positions are relative to the parent.
// A control's OnClick, where it has one, runs when the left button is
// pressed and released over it (a press alone, or a release after the
// pointer left it, is no click).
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
  // Keeps the control at its distance from the window's right or bottom edge
  // when the window's client size changes (TWindow::SetClientSize). Only the
  // client area's own controls move; a control inside a panel stays where it
  // is in its panel.
  virtual void SetAnchors(bool right, bool bottom) = 0;
  // What a screen reader announces for a control without a caption of its own.
  virtual void SetAccessibleName(const std::u16string& name) = 0;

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

// What controls are created in: the window's client area, a panel, a group
// box. Each toolkit knows its own containers; to the window they are opaque.
class TContainer {
 public:
  virtual ~TContainer() = default;
};

}  // namespace gv::tk
