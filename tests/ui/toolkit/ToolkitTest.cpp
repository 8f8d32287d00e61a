#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTreeView>
#include <stdexcept>

#include "ui/qt/QtDragSource.h"
#include "ui/qt/QtLabel.h"
#include "ui/qt/QtPanel.h"
#include "ui/qt/QtPicture.h"
#include "ui/qt/QtPopupMenu.h"
#include "ui/qt/QtTimer.h"
#include "ui/qt/QtToolkit.h"
#include "ui/qt/QtWindow.h"
#include "ui/qt/ScopedHook.h"

namespace gv::qtk {
namespace {

QWidget* WidgetOf(tk::TControl& control) { return dynamic_cast<IQtWidget&>(control).NativeWidget(); }

// The window and its containers, made the way the main window makes them.
class Toolkit : public ::testing::Test {
 protected:
  TQtToolkit toolkit;
  std::unique_ptr<tk::TWindow> window = toolkit.CreateMainWindow();
  TQtWindow& qtWindow = dynamic_cast<TQtWindow&>(*window);
};

// Each container hands its controls to the widget that holds its children:
// a captioned panel's client below its strip, not the frame itself.
TEST_F(Toolkit, ControlsGoIntoTheirContainersChildWidget) {
  window->SetClientSize(400, 300);
  auto plain = toolkit.CreatePanel(*window, tk::TPanelStyle::Framed);
  auto captioned = toolkit.CreatePanel(*window, tk::TPanelStyle::Captioned);
  auto group = toolkit.CreateGroupBox(*plain);
  struct TCase {
    const char* name;
    tk::TContainer& container;
    QWidget* expectedParent;
  };
  const TCase cases[] = {
      {"window", *window, qtWindow.Client()},
      {"framed panel", *plain, WidgetOf(*plain)},
      {"captioned panel", *captioned, dynamic_cast<TQtPanel&>(*captioned).Client()},
      {"group box", *group, WidgetOf(*group)},
  };
  for (const TCase& c : cases) {
    auto button = toolkit.CreateButton(c.container);
    auto edit = toolkit.CreateEdit(c.container);
    auto label = toolkit.CreateLabel(c.container, {});
    EXPECT_EQ(WidgetOf(*button)->parentWidget(), c.expectedParent) << c.name;
    EXPECT_EQ(WidgetOf(*edit)->parentWidget(), c.expectedParent) << c.name;
    EXPECT_EQ(WidgetOf(*label)->parentWidget(), c.expectedParent) << c.name;
  }
  EXPECT_NE(dynamic_cast<TQtPanel&>(*captioned).Client(), WidgetOf(*captioned));
}

// A container of another toolkit is a programming error, caught at once.
TEST_F(Toolkit, ForeignContainersAndControlsAreRefused) {
  tk::TContainer foreign;
  EXPECT_THROW(toolkit.CreateButton(foreign), std::logic_error);
  auto label = toolkit.CreateLabel(*window, {});
  EXPECT_THROW(toolkit.CreateScrollBar(*window, *label), std::logic_error) << "a label does not scroll";
}

// The style chosen at creation is the label's: right-aligned ones keep their
// right edge, fixed ones their size, and font size and shadow apply.
TEST_F(Toolkit, LabelsTakeTheirStyleAtCreation) {
  auto copyright = toolkit.CreateLabel(*window, {.AutoSize = false, .AlignRight = true});
  copyright->SetBounds({500, 390, 300, 15});
  copyright->SetCaption(u"Copyright (c) 2024 by the maker");
  EXPECT_EQ(copyright->Bounds().Width, 300);
  EXPECT_TRUE(dynamic_cast<QLabel*>(WidgetOf(*copyright))->alignment() & Qt::AlignRight);

  auto title = toolkit.CreateLabel(*window, {.PointSize = 11, .Shadow = 2});
  title->SetBounds({16, 14, 296, 22});
  title->SetCaption(u"Security Systems");
  QWidget* titleWidget = WidgetOf(*title);
  EXPECT_EQ(titleWidget->font().pointSize(), 11);
  ASSERT_NE(qobject_cast<QGraphicsDropShadowEffect*>(titleWidget->graphicsEffect()), nullptr);
  EXPECT_NE(title->Width(), 296) << "sized to its text";

  auto wrapped = toolkit.CreateLabel(*window, {.AutoSize = false, .WordWrap = true});
  EXPECT_TRUE(dynamic_cast<QLabel*>(WidgetOf(*wrapped))->wordWrap());
}

// The bar drives the scrolled control's content, whose own bar is hidden.
TEST_F(Toolkit, ScrollBarScrollsTheControlItIsMadeFor) {
  window->SetClientSize(300, 200);
  auto list = toolkit.CreateListView(*window);
  list->SetBounds({0, 0, 200, 100});
  list->AddColumn(180);
  for (int i = 0; i < 100; ++i) list->AddRow(u"row");
  auto bar = toolkit.CreateScrollBar(*window, *list);
  bar->SetBounds({200, 0, 19, 100});
  qtWindow.Show();
  auto* area = dynamic_cast<QAbstractScrollArea*>(WidgetOf(*list));
  auto* own = dynamic_cast<QScrollBar*>(WidgetOf(*bar));
  ASSERT_NE(area, nullptr);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_GT(own->maximum(), 0);
  own->setValue(10);
  EXPECT_EQ(area->verticalScrollBar()->value(), 10);
  area->verticalScrollBar()->setValue(20);
  EXPECT_EQ(own->value(), 20);
}

TEST_F(Toolkit, PicturesByNameTimersDisabledMenusOfTheirOwner) {
  for (const char* name : {tk::kPictureImage1, tk::kPictureImage2, tk::kPictureInfo}) {
    auto picture = toolkit.CreatePicture(*window, name);
    EXPECT_TRUE(dynamic_cast<TQtPicture&>(*picture).HasPicture()) << name;
  }
  auto timer = toolkit.CreateTimer(400);
  EXPECT_EQ(timer->Interval(), 400);
  EXPECT_FALSE(timer->Enabled());
  EXPECT_FALSE(dynamic_cast<TQtTimer&>(*timer).Running());
  auto list = toolkit.CreateListView(*window);
  auto menu = toolkit.CreatePopupMenu(*list);
  EXPECT_EQ(dynamic_cast<TQtPopupMenu&>(*menu).Menu()->parentWidget(), WidgetOf(*list));
}

// Drag detection watches the widget that takes the mouse: a list's viewport.
TEST_F(Toolkit, DragDetectWatchesTheControlsMouseWidget) {
  auto list = toolkit.CreateListView(*window);
  auto label = toolkit.CreateLabel(*window, {});
  auto source = toolkit.CreateDragSource();
  QWidget* watched = nullptr;
  QPoint at;
  TScopedHook hook(TQtDragSource::DragDetectHook, [&](QWidget* widget, QPoint pressPos) {
    watched = widget;
    at = pressPos;
    return true;
  });
  EXPECT_TRUE(source->DragDetect(*list, {12, 34}));
  EXPECT_EQ(watched, dynamic_cast<QTreeView*>(WidgetOf(*list))->viewport());
  EXPECT_EQ(at, QPoint(12, 34));
  source->DragDetect(*label, {1, 2});
  EXPECT_EQ(watched, WidgetOf(*label));
}

}  // namespace
}  // namespace gv::qtk
