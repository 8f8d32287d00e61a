#pragma once
#include <QPoint>
#include <QTextEdit>
#include <functional>
#include <string>

#include "toolkit/Control.h"
#include "toolkit/ProgressBar.h"
#include "ui/qt/QtControl.h"

namespace gv::qtk {

// A read-only box of plain text whose ranges carry their own colour, style
// and size. Positions are 0-based; a line break is one position. SetText
// takes CR LF, CR or LF as a line break; Text and SelectedText give CR LF.
// Lines wrap at the box's width.
class TQtRichEdit final : public TQtControl<tk::TControl, QTextEdit> {
 public:
  // Without a parent the box stays hidden: a scratch copy for searching.
  explicit TQtRichEdit(QWidget* parent = nullptr);
  ~TQtRichEdit() override;

  void SetBounds(const tk::TRect& r) override;
  // The text box itself, for what wants the scroll area.
  QTextEdit* View() const { return Widget(); }

  std::u16string Text() const;
  void SetText(const std::u16string& text);
  int TextLength() const;
  // Lines as laid out, wrapped lines counted, an empty last line not.
  int LineCount() const;
  // The laid-out lines' lengths added up, line breaks not counted.
  int LineLengthsSum() const;
  // Pixel height of "Jj" in the box's font.
  int TextHeightJj() const;

  int SelStart() const;
  // Puts the caret there; nothing is selected.
  void SetSelStart(int position);
  int SelLength() const;
  // Selects from SelStart on; the selection is scrolled into view.
  void SetSelLength(int length);
  std::u16string SelectedText() const;
  void SelectAll();
  // Gives the selected characters the colour and these flags (replacing
  // their bold, italic, underline and strike-out); a point size of 0 keeps
  // their size.
  // The format of the character at a position, for checking marks.
  struct TCharFormat {
    tk::TColor Color;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    int PointSize = 0;
  };
  TCharFormat FormatAt(int position) const;
  void SetSelectionFormat(tk::TColor color, bool bold, bool italic, bool underline, bool strikeOut,
                          int pointSizeOr0ToKeep);
  // The first match starting at or after start that ends before
  // endExclusive, or -1.
  int FindText(const std::u16string& text, int start, int endExclusive, bool wholeWord, bool matchCase) const;

  void ScrollToTop();
  void SetVerticalScrollBarVisible(bool visible);
  bool VerticalScrollBarVisible() const;
  QPoint MapToGlobal(int x, int y) const;

  std::function<void()> OnEnter;
  std::function<void(tk::TMouseButton button, int x, int y)> OnMouseDown;

 private:
  void UpdateWrapWidth();
};

}  // namespace gv::qtk
