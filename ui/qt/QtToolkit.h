#pragma once
#include "toolkit/Toolkit.h"
#include "ui/qt/QtApplication.h"
#include "ui/qt/QtClipboard.h"
#include "ui/qt/QtShell.h"

namespace gv::qtk {

// The toolkit on Qt Widgets. Needs a running QApplication; the skin and
// the window font are the application's (QtTheme.h).
class TQtToolkit final : public tk::TToolkit {
 public:
  TQtApplication& Application() override { return application_; }
  tk::TClipboard& Clipboard() override { return clipboard_; }
  tk::TShell& Shell() override { return shell_; }
  tk::TPoint PointerPos() const override;
  void SetAppThemesEnabled(bool enabled) override;

  std::unique_ptr<tk::TWindow> CreateMainWindow() override;
  std::unique_ptr<tk::TPanel> CreatePanel(tk::TContainer& parent, tk::TPanelStyle style) override;
  std::unique_ptr<tk::TGroupBox> CreateGroupBox(tk::TContainer& parent) override;
  std::unique_ptr<tk::TButton> CreateButton(tk::TContainer& parent) override;
  std::unique_ptr<tk::TCheckBox> CreateCheckBox(tk::TContainer& parent) override;
  std::unique_ptr<tk::TRadioButton> CreateRadioButton(tk::TContainer& parent) override;
  std::unique_ptr<tk::TEdit> CreateEdit(tk::TContainer& parent) override;
  std::unique_ptr<tk::TLabel> CreateLabel(tk::TContainer& parent, const tk::TLabelStyle& style) override;
  std::unique_ptr<tk::TPicture> CreatePicture(tk::TContainer& parent, const char* pictureName) override;
  std::unique_ptr<tk::TListView> CreateListView(tk::TContainer& parent) override;
  std::unique_ptr<tk::TScrollBar> CreateScrollBar(tk::TContainer& parent, tk::TControl& scrolled) override;
  std::unique_ptr<tk::TMemo> CreateMemo(tk::TContainer& parent) override;
  std::unique_ptr<tk::TRichEdit> CreateRichEdit(tk::TContainer& parent) override;
  std::unique_ptr<tk::TProgressBar> CreateProgressBar(tk::TContainer& parent) override;
  std::unique_ptr<tk::TPopupMenu> CreatePopupMenu(tk::TControl& owner) override;
  std::unique_ptr<tk::TTimer> CreateTimer(int intervalMs) override;
  std::unique_ptr<tk::TDragSource> CreateDragSource() override;

 private:
  TQtApplication application_;
  TQtClipboard clipboard_;
  TQtShell shell_;
};

}  // namespace gv::qtk
