#pragma once
#include <QLineEdit>
#include <functional>
#include <string>

#include "toolkit/Edit.h"
#include "ui/qt/QtControl.h"

namespace gv::qtk {

// A one-line edit box that is also a drop target for plain text (see
// tk::TEdit). Pasted, dropped or set text keeps to one line: control
// characters become spaces. The maximum length never parts a surrogate pair. Enter runs
// OnReturnPressed when set, else goes on to the window, which presses its
// default button (TQtButton::SetDefault).
class TQtEdit final : public TQtControl<tk::TEdit, QLineEdit> {
 public:
  explicit TQtEdit(QWidget* parent);

  std::u16string Text() const override;
  void SetText(const std::u16string& text) override;
  // 0 means no limit.
  void SetMaxLength(int length) override;
  int MaxLength() const override;
  bool SetFocus() override;
  // The box is its window's focus widget.
  bool Focused() const override;
  int SelStart() const override;
  void SetSelStart(int position) override;
  int SelLength() const override;
  void SetSelLength(int length) override;

  std::function<void()> OnReturnPressed;

 private:
  int maxLength_ = 0;
};

}  // namespace gv::qtk
