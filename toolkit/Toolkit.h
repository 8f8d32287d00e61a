#pragma once
#include <memory>
#include <string>

#include "toolkit/Application.h"
#include "toolkit/Button.h"
#include "toolkit/CheckBox.h"
#include "toolkit/Clipboard.h"
#include "toolkit/DragSource.h"
#include "toolkit/Edit.h"
#include "toolkit/GroupBox.h"
#include "toolkit/Label.h"
#include "toolkit/ListView.h"
#include "toolkit/Memo.h"
#include "toolkit/Menu.h"
#include "toolkit/Panel.h"
#include "toolkit/Picture.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/RadioButton.h"
#include "toolkit/RichEdit.h"
#include "toolkit/ScrollBar.h"
#include "toolkit/Shell.h"
#include "toolkit/Timer.h"
#include "toolkit/Window.h"

namespace gv::tk {

// One window toolkit: it makes the window and its controls and offers the
// platform's services. A control is made inside a container (the window,
// a panel or a group box of the same toolkit) and starts visible, enabled,
// with an empty caption, at 0, 0 with no size. The caller owns what a
// Create function returns and destroys controls before their window. A
// container or control of another toolkit is a programming error:
// std::invalid_argument.
class TToolkit {
 public:
  virtual ~TToolkit() = default;

  virtual TApplication& Application() = 0;
  virtual TClipboard& Clipboard() = 0;
  virtual TShell& Shell() = 0;
  // Where the pointer is on the screen now.
  virtual TPoint PointerPos() const = 0;
  // Switches the application-wide visual styles off (classic look, and a
  // progress bar shows the colours it was given) and on again.
  virtual void SetAppThemesEnabled(bool enabled) = 0;

  virtual std::unique_ptr<TWindow> CreateMainWindow() = 0;
  virtual std::unique_ptr<TPanel> CreatePanel(TContainer& parent, TPanelStyle style) = 0;
  virtual std::unique_ptr<TGroupBox> CreateGroupBox(TContainer& parent) = 0;
  virtual std::unique_ptr<TButton> CreateButton(TContainer& parent) = 0;
  virtual std::unique_ptr<TCheckBox> CreateCheckBox(TContainer& parent) = 0;
  // Radio buttons of one container are one group.
  virtual std::unique_ptr<TRadioButton> CreateRadioButton(TContainer& parent) = 0;
  virtual std::unique_ptr<TEdit> CreateEdit(TContainer& parent) = 0;
  virtual std::unique_ptr<TLabel> CreateLabel(TContainer& parent, const TLabelStyle& style) = 0;
  // pictureName: one of the kPicture names (Picture.h).
  virtual std::unique_ptr<TPicture> CreatePicture(TContainer& parent, const char* pictureName) = 0;
  virtual std::unique_ptr<TListView> CreateListView(TContainer& parent) = 0;
  // A vertical bar that scrolls scrolled (a list view or a rich edit made
  // by this toolkit), whose own vertical bar is then kept hidden.
  virtual std::unique_ptr<TScrollBar> CreateScrollBar(TContainer& parent, TControl& scrolled) = 0;
  virtual std::unique_ptr<TMemo> CreateMemo(TContainer& parent) = 0;
  virtual std::unique_ptr<TRichEdit> CreateRichEdit(TContainer& parent) = 0;
  virtual std::unique_ptr<TProgressBar> CreateProgressBar(TContainer& parent) = 0;
  // A menu that belongs to owner (the control it is opened for).
  virtual std::unique_ptr<TPopupMenu> CreatePopupMenu(TControl& owner) = 0;
  // Disabled at first.
  virtual std::unique_ptr<TTimer> CreateTimer(int intervalMs) = 0;
  virtual std::unique_ptr<TDragSource> CreateDragSource() = 0;
};

}  // namespace gv::tk
