#pragma once
#include <functional>
#include <string>

#include "toolkit/Control.h"

namespace gv::tk {

// Read-only text whose character ranges carry their own colour, style and
// size. Positions are 0-based and a line break is one position. SetText
// takes CR LF, CR or LF as a line break and starts in the control's own
// font; Text and SelectedText give CR LF. Lines wrap at the box's width.
// Without the focus the selection is kept but not drawn, so marks show in
// their own colours. The box has no scroll bar of its own (bind a TScrollBar).
class TRichEdit : public TControl {
 public:
  virtual std::u16string Text() const = 0;
  virtual void SetText(const std::u16string& text) = 0;
  // Lines as laid out, wrapped lines counted, an empty last line not.
  virtual int LineCount() const = 0;
  // Height of a line of text ("Jj") in the box's font.
  virtual int TextHeightJj() const = 0;

  virtual int SelStart() const = 0;
  // Puts the caret there; nothing is selected.
  virtual void SetSelStart(int position) = 0;
  virtual int SelLength() const = 0;
  // Selects from SelStart on; the selection is scrolled into view.
  virtual void SetSelLength(int length) = 0;
  virtual std::u16string SelectedText() const = 0;
  virtual void SelectAll() = 0;
  // Gives the selected characters the colour and these flags (replacing
  // their bold, italic, underline and strike-out); a point size of 0 keeps
  // their size.
  virtual void SetSelectionFormat(TColor color, bool bold, bool italic, bool underline, bool strikeOut,
                                  int pointSizeOr0ToKeep) = 0;
  virtual void ScrollToTop() = 0;

  std::function<void()> OnEnter;  // the box took the focus
  std::function<void(TMouseButton button, int x, int y)> OnMouseDown;
};

}  // namespace gv::tk
