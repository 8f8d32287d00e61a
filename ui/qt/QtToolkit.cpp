#include "ui/qt/QtToolkit.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <stdexcept>

#include "ui/qt/QtButton.h"
#include "ui/qt/QtCheckBox.h"
#include "ui/qt/QtDragSource.h"
#include "ui/qt/QtEdit.h"
#include "ui/qt/QtGroupBox.h"
#include "ui/qt/QtLabel.h"
#include "ui/qt/QtListView.h"
#include "ui/qt/QtMemo.h"
#include "ui/qt/QtPanel.h"
#include "ui/qt/QtPicture.h"
#include "ui/qt/QtPopupMenu.h"
#include "ui/qt/QtProgressBar.h"
#include "ui/qt/QtRadioButton.h"
#include "ui/qt/QtResources.h"
#include "ui/qt/QtRichEdit.h"
#include "ui/qt/QtScrollBar.h"
#include "ui/qt/QtTimer.h"
#include "ui/qt/QtWindow.h"

namespace gv::qtk {
namespace {

// Controls of another toolkit cannot be mixed in: that is a programming
// error, caught at once.
QWidget* Host(tk::TContainer& parent) {
  auto* container = dynamic_cast<IQtContainer*>(&parent);
  if (!container) throw std::invalid_argument("not a container of the Qt toolkit");
  return container->ChildHost();
}

QWidget* WidgetOf(tk::TControl& control) {
  auto* qt = dynamic_cast<IQtWidget*>(&control);
  if (!qt) throw std::invalid_argument("not a control of the Qt toolkit");
  return qt->NativeWidget();
}

}  // namespace

tk::TPoint TQtToolkit::PointerPos() const {
  const QPoint p = QCursor::pos();
  return {p.x(), p.y()};
}

// Qt has no application-wide visual styles to switch off: the skin is ours
// and a progress bar shows the colours it was given either way.
void TQtToolkit::SetAppThemesEnabled(bool) {}

std::unique_ptr<tk::TWindow> TQtToolkit::CreateMainWindow() { return std::make_unique<TQtWindow>(); }

std::unique_ptr<tk::TPanel> TQtToolkit::CreatePanel(tk::TContainer& parent, tk::TPanelStyle style) {
  return std::make_unique<TQtPanel>(Host(parent), style);
}

std::unique_ptr<tk::TGroupBox> TQtToolkit::CreateGroupBox(tk::TContainer& parent) {
  return std::make_unique<TQtGroupBox>(Host(parent));
}

std::unique_ptr<tk::TButton> TQtToolkit::CreateButton(tk::TContainer& parent) {
  return std::make_unique<TQtButton>(Host(parent));
}

std::unique_ptr<tk::TCheckBox> TQtToolkit::CreateCheckBox(tk::TContainer& parent) {
  return std::make_unique<TQtCheckBox>(Host(parent));
}

std::unique_ptr<tk::TRadioButton> TQtToolkit::CreateRadioButton(tk::TContainer& parent) {
  return std::make_unique<TQtRadioButton>(Host(parent));
}

std::unique_ptr<tk::TEdit> TQtToolkit::CreateEdit(tk::TContainer& parent) {
  return std::make_unique<TQtEdit>(Host(parent));
}

std::unique_ptr<tk::TLabel> TQtToolkit::CreateLabel(tk::TContainer& parent, const tk::TLabelStyle& style) {
  auto label = std::make_unique<TQtLabel>(Host(parent));
  label->SetStyle(style);
  return label;
}

std::unique_ptr<tk::TPicture> TQtToolkit::CreatePicture(tk::TContainer& parent, const char* pictureName) {
  return std::make_unique<TQtPicture>(Host(parent), PicturePath(pictureName));
}

std::unique_ptr<tk::TListView> TQtToolkit::CreateListView(tk::TContainer& parent) {
  return std::make_unique<TQtListView>(Host(parent));
}

std::unique_ptr<tk::TScrollBar> TQtToolkit::CreateScrollBar(tk::TContainer& parent, tk::TControl& scrolled) {
  auto* area = qobject_cast<QAbstractScrollArea*>(WidgetOf(scrolled));
  if (!area) throw std::logic_error("a scroll bar needs a list view or a rich edit to scroll");
  return std::make_unique<TQtScrollBar>(Host(parent), area);
}

std::unique_ptr<tk::TMemo> TQtToolkit::CreateMemo(tk::TContainer& parent) {
  return std::make_unique<TQtMemo>(Host(parent));
}

std::unique_ptr<tk::TRichEdit> TQtToolkit::CreateRichEdit(tk::TContainer& parent) {
  return std::make_unique<TQtRichEdit>(Host(parent));
}

std::unique_ptr<tk::TProgressBar> TQtToolkit::CreateProgressBar(tk::TContainer& parent) {
  return std::make_unique<TQtProgressBar>(Host(parent));
}

std::unique_ptr<tk::TPopupMenu> TQtToolkit::CreatePopupMenu(tk::TControl& owner) {
  return std::make_unique<TQtPopupMenu>(WidgetOf(owner));
}

std::unique_ptr<tk::TTimer> TQtToolkit::CreateTimer(int intervalMs) {
  return std::make_unique<TQtTimer>(nullptr, intervalMs);
}

std::unique_ptr<tk::TDragSource> TQtToolkit::CreateDragSource() { return std::make_unique<TQtDragSource>(); }

}  // namespace gv::qtk
