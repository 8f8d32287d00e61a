#pragma once
#include "toolkit/Toolkit.h"
#include "ui/win32/Win32Services.h"

namespace gv::w32 {

// The toolkit on plain Win32 and the common controls. Starts COM and OLE for
// the thread (drag and drop, accessibility) and the common controls.
class TWin32Toolkit final : public tk::TToolkit {
 public:
  TWin32Toolkit();
  ~TWin32Toolkit() override;
  TWin32Toolkit(const TWin32Toolkit&) = delete;
  TWin32Toolkit& operator=(const TWin32Toolkit&) = delete;

  TWin32Application& Application() override { return application_; }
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
  bool oleStarted_;
  TWin32Application application_;
  TWin32Clipboard clipboard_;
  TWin32Shell shell_;
};

}  // namespace gv::w32
