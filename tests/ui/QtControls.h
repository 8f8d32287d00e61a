#pragma once
// The Qt controls behind the window's abstract ones, for tests that drive
// the real widgets.
#include <memory>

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
#include "ui/qt/QtRichEdit.h"
#include "ui/qt/QtScrollBar.h"
#include "ui/qt/QtTimer.h"
#include "ui/qt/QtWindow.h"

namespace gv::test {

inline qtk::TQtWindow& AsQt(tk::TWindow& c) { return dynamic_cast<qtk::TQtWindow&>(c); }
inline qtk::TQtPanel& AsQt(tk::TPanel& c) { return dynamic_cast<qtk::TQtPanel&>(c); }
inline qtk::TQtGroupBox& AsQt(tk::TGroupBox& c) { return dynamic_cast<qtk::TQtGroupBox&>(c); }
inline qtk::TQtButton& AsQt(tk::TButton& c) { return dynamic_cast<qtk::TQtButton&>(c); }
inline qtk::TQtCheckBox& AsQt(tk::TCheckBox& c) { return dynamic_cast<qtk::TQtCheckBox&>(c); }
inline qtk::TQtRadioButton& AsQt(tk::TRadioButton& c) { return dynamic_cast<qtk::TQtRadioButton&>(c); }
inline qtk::TQtEdit& AsQt(tk::TEdit& c) { return dynamic_cast<qtk::TQtEdit&>(c); }
inline qtk::TQtLabel& AsQt(tk::TLabel& c) { return dynamic_cast<qtk::TQtLabel&>(c); }
inline qtk::TQtPicture& AsQt(tk::TPicture& c) { return dynamic_cast<qtk::TQtPicture&>(c); }
inline qtk::TQtListView& AsQt(tk::TListView& c) { return dynamic_cast<qtk::TQtListView&>(c); }
inline qtk::TQtScrollBar& AsQt(tk::TScrollBar& c) { return dynamic_cast<qtk::TQtScrollBar&>(c); }
inline qtk::TQtMemo& AsQt(tk::TMemo& c) { return dynamic_cast<qtk::TQtMemo&>(c); }
inline qtk::TQtRichEdit& AsQt(tk::TRichEdit& c) { return dynamic_cast<qtk::TQtRichEdit&>(c); }
inline qtk::TQtProgressBar& AsQt(tk::TProgressBar& c) { return dynamic_cast<qtk::TQtProgressBar&>(c); }
inline qtk::TQtPopupMenu& AsQt(tk::TPopupMenu& c) { return dynamic_cast<qtk::TQtPopupMenu&>(c); }
inline qtk::TQtMenuItem& AsQt(tk::TMenuItem* c) { return dynamic_cast<qtk::TQtMenuItem&>(*c); }
inline qtk::TQtTimer& AsQt(tk::TTimer& c) { return dynamic_cast<qtk::TQtTimer&>(c); }
inline qtk::TQtDragSource& AsQt(tk::TDragSource& c) { return dynamic_cast<qtk::TQtDragSource&>(c); }

template <class T>
auto& AsQt(const std::unique_ptr<T>& control) {
  return AsQt(*control);
}

// The widget behind any of the window's controls.
inline QWidget* WidgetOf(tk::TControl& c) { return dynamic_cast<qtk::IQtWidget&>(c).NativeWidget(); }
template <class T>
QWidget* WidgetOf(const std::unique_ptr<T>& control) {
  return WidgetOf(*control);
}

}  // namespace gv::test
