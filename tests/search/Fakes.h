#pragma once
// Small stand-ins for the toolkit's controls: they keep what the search code
// sets, and let a test play the user (clicks, typing) and the clock (ticks).
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/Application.h"
#include "toolkit/CheckBox.h"
#include "toolkit/Edit.h"
#include "toolkit/Label.h"
#include "toolkit/ListView.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/RadioButton.h"
#include "toolkit/Timer.h"

namespace gv::fake {

// Place, visibility, enabled state and caption, kept as set.
template <class Base>
class TControlOf : public Base {
 public:
  tk::TRect Bounds() const override { return Rect; }
  void SetBounds(const tk::TRect& r) override { Rect = r; }
  bool Visible() const override { return IsVisible; }
  void SetVisible(bool visible) override { IsVisible = visible; }
  bool Enabled() const override { return IsEnabled; }
  void SetEnabled(bool enabled) override { IsEnabled = enabled; }
  std::u16string Caption() const override { return text_; }
  void SetCaption(const std::u16string& caption) override { text_ = caption; }
  void BringToFront() override {}
  void SetAnchors(bool, bool) override {}
  void SetAccessibleName(const std::u16string&) override {}

  tk::TRect Rect;
  bool IsVisible = true;
  bool IsEnabled = true;

 private:
  std::u16string text_;
};

class TLabel final : public TControlOf<tk::TLabel> {};

// OnChange runs only when the text really changes, as with a real edit box.
class TEdit final : public TControlOf<tk::TEdit> {
 public:
  std::u16string Text() const override { return text_; }
  void SetText(const std::u16string& text) override {
    const std::u16string cut = text.substr(0, static_cast<std::size_t>(maxLength_));
    if (cut == text_) return;
    text_ = cut;
    selStart_ = static_cast<int>(text_.size());
    if (OnChange) OnChange();
  }
  void SetMaxLength(int length) override { maxLength_ = length; }
  int MaxLength() const override { return maxLength_; }
  bool SetFocus() override {
    ++FocusCalls;
    return true;
  }
  bool Focused() const override { return FocusCalls > 0; }
  int SelStart() const override { return selStart_; }
  void SetSelStart(int position) override { selStart_ = position; }
  int SelLength() const override { return selLength_; }
  void SetSelLength(int length) override { selLength_ = length; }

  int FocusCalls = 0;

 private:
  std::u16string text_;
  int maxLength_ = 32767;
  int selStart_ = 0;
  int selLength_ = 0;
};

class TCheckBox final : public TControlOf<tk::TCheckBox> {
 public:
  bool Checked() const override { return checked_; }
  void SetChecked(bool checked) override { checked_ = checked; }
  // A user's click: toggles, then the handler runs.
  void Click() {
    checked_ = !checked_;
    if (OnClick) OnClick();
  }

 private:
  bool checked_ = false;
};

// Buttons of one group: checking one unchecks the others.
class TRadioButton final : public TControlOf<tk::TRadioButton> {
 public:
  bool Checked() const override { return checked_; }
  void SetChecked(bool checked) override {
    checked_ = checked;
    if (checked)
      for (TRadioButton* other : Group)
        if (other != this) other->checked_ = false;
  }
  void Click() {
    if (checked_) return;
    SetChecked(true);
    if (OnClick) OnClick();
  }
  std::vector<TRadioButton*> Group;

 private:
  bool checked_ = false;
};

class TProgressBar final : public TControlOf<tk::TProgressBar> {
 public:
  int Position() const override { return position_; }
  void SetPosition(int position) override { position_ = position; }
  void SetColors(tk::TColor background, tk::TColor bar) override {
    Background = background;
    Bar = bar;
  }
  tk::TColor Background, Bar;

 private:
  int position_ = 0;
};

// A timer on a clock that the test moves on: enabling it (again) starts its
// count from that moment, as a window timer does.
class TTimer final : public tk::TTimer {
 public:
  explicit TTimer(int interval) : interval_(interval) {}
  int Interval() const override { return interval_; }
  void SetInterval(int milliseconds) override { interval_ = milliseconds; }
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override {
    if (enabled) {
      ++Starts;
      Remaining = interval_;
    }
    enabled_ = enabled;
  }
  // Lets time pass: ticks once when the count runs out.
  void Advance(int milliseconds) {
    if (!enabled_) return;
    Remaining -= milliseconds;
    if (Remaining > 0) return;
    Remaining = interval_;
    Tick();
  }

  int Starts = 0;  // every enabling, restarts of a running timer included
  int Remaining = 0;

 private:
  int interval_;
  bool enabled_ = false;
};

// Rows and selection as the search code left them.
class TListView final : public TControlOf<tk::TListView> {
 public:
  struct TRow {
    std::u16string Caption;
    std::u16string SubItem;
    bool HasSubItem = false;
  };

  void BeginUpdate() override { ++UpdateDepth; }
  void EndUpdate() override {
    --UpdateDepth;
    if (UpdateDepth == 0) ++Paints;
  }
  void ClearRows() override {
    Rows.clear();
    Selected = -1;
  }
  void ClearColumns() override { Columns.clear(); }
  void AddColumn(int width) override { Columns.push_back(width); }
  int ColumnCount() const override { return static_cast<int>(Columns.size()); }
  int ColumnWidth(int column) const override { return Columns.at(static_cast<std::size_t>(column)); }
  int AddRow(const std::u16string& caption) override {
    Rows.push_back({caption, u"", false});
    return RowCount() - 1;
  }
  int AddRow(const std::u16string& caption, const std::u16string& subItem) override {
    Rows.push_back({caption, subItem, true});
    return RowCount() - 1;
  }
  int RowCount() const override { return static_cast<int>(Rows.size()); }
  std::u16string RowCaption(int row) const override { return Rows.at(static_cast<std::size_t>(row)).Caption; }
  bool RowHasSubItem(int row) const override { return Rows.at(static_cast<std::size_t>(row)).HasSubItem; }
  std::u16string RowSubItem(int row) const override { return Rows.at(static_cast<std::size_t>(row)).SubItem; }
  int ItemIndex() const override { return Selected; }
  void SetItemIndex(int row) override {
    ++Selections;
    const int next = row >= 0 && row < RowCount() ? row : -1;
    if (next == Selected) return;
    const int old = Selected;
    if (old >= 0 && OnSelectItem) OnSelectItem(old, false);
    Selected = next;
    if (next >= 0 && OnSelectItem) OnSelectItem(next, true);
  }
  bool RowSelected(int row) const override { return row == Selected; }
  void ScrollIntoView(int row, bool partlyVisibleIsEnough) override {
    ScrolledTo = row;
    ScrolledPartly = partlyVisibleIsEnough;
  }
  void SetShowColumnHeaders(bool show) override { ColumnHeaders = show; }
  void SetRowSelect(bool rowSelect) override { RowSelect = rowSelect; }
  void SetSortingOff() override { SortingOff = true; }
  void SetHorizontalScrollBarHidden(bool) override {}
  tk::TPoint SelectedRowScreenPoint() const override { return {}; }

  std::vector<TRow> Rows;
  std::vector<int> Columns;
  int Selected = -1;
  int Selections = 0;  // every SetItemIndex, also one that changes nothing
  int ScrolledTo = -1;
  bool ScrolledPartly = false;
  int UpdateDepth = 0;
  int Paints = 0;
  bool ColumnHeaders = true;
  bool RowSelect = false;
  bool SortingOff = false;
};

// The application: message boxes recorded, and each message pause runs the
// test's callback (where a test delivers ticks and clicks).
class TApplication final : public tk::TApplication {
 public:
  void ProcessMessages() override {
    ++Pauses;
    if (OnProcessMessages) OnProcessMessages();
  }
  void SetCursor(tk::TCursor cursor) override { cursor_ = cursor; }
  tk::TCursor Cursor() const override { return cursor_; }
  void MessageBox(const std::u16string& text, const std::u16string& title) override {
    Boxes.push_back(text);
    BoxTitles.push_back(title);
    CursorsAtBoxes.push_back(cursor_);
    if (OnMessageBox) OnMessageBox();
  }
  std::u16string Title() const override { return title_; }
  void SetTitle(const std::u16string& title) override { title_ = title; }

  std::function<void()> OnProcessMessages;
  std::function<void()> OnMessageBox;  // runs while the box is open
  int Pauses = 0;
  std::vector<std::u16string> Boxes;
  std::vector<std::u16string> BoxTitles;
  std::vector<tk::TCursor> CursorsAtBoxes;

 private:
  tk::TCursor cursor_ = tk::TCursor::Default;
  std::u16string title_;
};

}  // namespace gv::fake
