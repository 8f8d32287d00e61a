#pragma once
// The simple controls on the standard Win32 window classes.
#include <vector>

#include "toolkit/Button.h"
#include "toolkit/CheckBox.h"
#include "toolkit/Edit.h"
#include "toolkit/GroupBox.h"
#include "toolkit/Label.h"
#include "toolkit/Memo.h"
#include "toolkit/Panel.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/RadioButton.h"
#include "toolkit/TextRules.h"
#include "ui/win32/Win32Control.h"

namespace gv::w32 {

class TWin32Button final : public TWin32Control<tk::TButton> {
 public:
  explicit TWin32Button(HWND parent);
  void SetDefault(bool isDefault) override;
  bool IsDefault() const { return default_; }
  void Command(int code) override;
  // The default button's press by Return or Enter (only while it can be pressed).
  bool PressAsDefault();

 private:
  bool default_ = false;
};

class TWin32CheckBox final : public TWin32Control<tk::TCheckBox> {
 public:
  explicit TWin32CheckBox(HWND parent);
  bool Checked() const override;
  void SetChecked(bool checked) override;
  void Command(int code) override;
};

class TWin32RadioButton final : public TWin32Control<tk::TRadioButton> {
 public:
  explicit TWin32RadioButton(HWND parent);
  bool Checked() const override;
  void SetChecked(bool checked) override;
  void Command(int code) override;

 private:
  bool wasChecked_ = false;
};

class TWin32Edit final : public TWin32Control<tk::TEdit> {
 public:
  explicit TWin32Edit(HWND parent);
  ~TWin32Edit() override;
  std::u16string Text() const override { return Caption(); }
  void SetText(const std::u16string& text) override { SetCaption(tk::OneLine(text)); }
  void SetMaxLength(int length) override;
  int MaxLength() const override { return maxLength_; }
  bool SetFocus() override;
  bool Focused() const override { return GetFocus() == handle_; }
  int SelStart() const override;
  void SetSelStart(int position) override;
  int SelLength() const override;
  void SetSelLength(int length) override;
  void Command(int code) override;
  // Pasted text goes in as one line, within the length limit.
  void PasteOneLine();
  // A drop target is registered for the box now.
  bool TakesDrops() const { return dropTarget_ != nullptr; }

 protected:
  void WindowDestroying() override;

 private:
  int maxLength_ = 0;
  void* dropTarget_ = nullptr;  // the OLE drop target (Win32DragDrop.cpp)
  TSubclass paste_;
};

class TWin32Label final : public TWin32Control<tk::TLabel> {
 public:
  TWin32Label(HWND parent, const tk::TLabelStyle& style);
  void SetCaption(const std::u16string& caption) override;
  void SetBounds(const tk::TRect& r) override;
  HBRUSH ColorStatic(HDC dc) override;
  bool DrawItem(const DRAWITEMSTRUCT& item) override;
  void DpiChanged() override;

 protected:
  void ApplyFont() override;

 private:
  void FitToText();
  tk::TLabelStyle style_;
  TClickTracker click_;
  TSubclass clicks_;
};

class TWin32ProgressBar final : public TWin32Control<tk::TProgressBar> {
 public:
  explicit TWin32ProgressBar(HWND parent);
  int Position() const override;
  void SetPosition(int position) override;
  void SetColors(tk::TColor background, tk::TColor bar) override;
};

class TWin32Memo final : public TWin32Control<tk::TMemo> {
 public:
  explicit TWin32Memo(HWND parent);
  std::u16string Text() const override { return Caption(); }
  void SetText(const std::u16string& text) override;
  HBRUSH ColorStatic(HDC dc) override;
};

class TWin32Panel final : public TWin32Control<tk::TPanel>, public TWin32Container {
 public:
  TWin32Panel(HWND parent, tk::TPanelStyle style);
  HWND ContainerHandle() const override { return handle_; }
  void SetCaption(const std::u16string& caption) override;
  // Its own background's clicks, pointer moves and frame.
  bool OwnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  tk::TPanelStyle style_;
  TClickTracker click_;
};

class TWin32GroupBox final : public TWin32Control<tk::TGroupBox>, public TWin32Container {
 public:
  explicit TWin32GroupBox(HWND parent);
  HWND ContainerHandle() const override { return handle_; }
  void SetBounds(const tk::TRect& r) override;
  void SetCaption(const std::u16string& caption) override;
  std::u16string Caption() const override { return WindowText(frame_); }

 protected:
  void ApplyFont() override;

 private:
  HWND frame_;  // the drawn group frame, behind the controls
};

// Colour conversion for the Win32 calls.
inline COLORREF ColorRef(tk::TColor c) { return RGB(c.Red, c.Green, c.Blue); }
// Text with line breaks as CR LF, whichever of CR LF, CR or LF it came with.
inline std::u16string WithCrLf(const std::u16string& text) { return tk::WithLineBreaks(text, u"\r\n"); }

}  // namespace gv::w32
