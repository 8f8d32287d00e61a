#pragma once
#include <QPoint>
#include <QTextEdit>
#include <string>

#include "toolkit/RichEdit.h"
#include "ui/qt/QtControl.h"

namespace gv::qtk {

// The rich edit (see tk::TRichEdit) on a read-only QTextEdit.
//
// Offered beyond what the window uses, and pinned by the toolkit's tests:
// TextLength, LineLengthsSum, FormatAt, FindText (whole-word and match-case
// search), the box's own vertical bar and MapToGlobal.
class TQtRichEdit final : public TQtControl<tk::TRichEdit, QTextEdit> {
 public:
  // Without a parent the box stays hidden: a scratch copy for searching.
  explicit TQtRichEdit(QWidget* parent = nullptr);
  ~TQtRichEdit() override;

  void SetBounds(const tk::TRect& r) override;
  // The text box itself, for what wants the scroll area.
  QTextEdit* View() const { return Widget(); }

  std::u16string Text() const override;
  void SetText(const std::u16string& text) override;
  int TextLength() const;
  int LineCount() const override;
  // The laid-out lines' lengths added up, line breaks not counted.
  int LineLengthsSum() const;
  int TextHeightJj() const override;

  int SelStart() const override;
  void SetSelStart(int position) override;
  int SelLength() const override;
  void SetSelLength(int length) override;
  std::u16string SelectedText() const override;
  void SelectAll() override;
  void SetSelectionFormat(tk::TColor color, bool bold, bool italic, bool underline, bool strikeOut,
                          int pointSizeOr0ToKeep) override;
  void ScrollToTop() override;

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
  // The first match starting at or after start that ends before
  // endExclusive, or -1.
  int FindText(const std::u16string& text, int start, int endExclusive, bool wholeWord, bool matchCase) const;
  void SetVerticalScrollBarVisible(bool visible);
  bool VerticalScrollBarVisible() const;
  QPoint MapToGlobal(int x, int y) const;

 private:
  void UpdateWrapWidth();
};

}  // namespace gv::qtk
