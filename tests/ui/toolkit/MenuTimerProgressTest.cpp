#include <gtest/gtest.h>

#include <QObject>
#include <QTimer>
#include <QWidget>

#include "ui/qt/QtPopupMenu.h"
#include "ui/qt/QtProgressBar.h"
#include "ui/qt/QtTheme.h"
#include "ui/qt/QtToolkit.h"
#include "ui/qt/QtTimer.h"

namespace gv::qtk {
namespace {

TEST(PopupMenu, DisabledItemsDoNothingAndEnabledOnesClickOnce) {
  QWidget host;
  TQtPopupMenu menu(&host);
  TQtMenuItem* selectAll = menu.AddItem(u"Select All");
  TQtMenuItem* copy = menu.AddItem(u"Copy");
  EXPECT_EQ(menu.ItemCount(), 2);
  EXPECT_EQ(menu.Item(1), copy);
  EXPECT_EQ(selectAll->Caption(), u"Select All");
  int copies = 0;
  copy->OnClick = [&] { ++copies; };
  copy->SetEnabled(false);
  EXPECT_FALSE(copy->Enabled());
  menu.TriggerItem(1);
  EXPECT_EQ(copies, 0);
  copy->SetEnabled(true);
  menu.TriggerItem(1);
  EXPECT_EQ(copies, 1);
  copy->SetCaption(u"Kopieren");
  EXPECT_EQ(menu.Menu()->actions().at(1)->text(), QStringLiteral("Kopieren"));
  menu.TriggerItem(5);  // no such item
}

TEST(PopupMenu, OpensAtAScreenPointWithoutBlocking) {
  QWidget host;
  TQtPopupMenu menu(&host);
  menu.AddItem(u"About...");
  EXPECT_FALSE(menu.IsOpen());
  menu.Popup({100, 120});
  EXPECT_TRUE(menu.IsOpen());
  EXPECT_EQ(menu.Menu()->pos(), QPoint(100, 120));
  menu.Close();
  EXPECT_FALSE(menu.IsOpen());
}

TEST(Timer, EnablingStartsAndDisablingStops) {
  QObject owner;
  TQtTimer timer(&owner, 400);
  int ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  EXPECT_FALSE(timer.Enabled());
  EXPECT_FALSE(timer.Running());
  timer.SetEnabled(true);
  EXPECT_TRUE(timer.Running());
  auto* qtimer = owner.findChild<QTimer*>();
  ASSERT_NE(qtimer, nullptr);
  EXPECT_EQ(qtimer->interval(), 400);
  EXPECT_FALSE(qtimer->isSingleShot());
  QMetaObject::invokeMethod(qtimer, "timeout");  // as the interval passing
  timer.Tick();
  EXPECT_EQ(ticks, 2);
  timer.SetEnabled(false);
  EXPECT_FALSE(timer.Running());
  timer.SetInterval(0);
  timer.SetEnabled(true);
  EXPECT_TRUE(timer.Enabled());
  EXPECT_FALSE(timer.Running()) << "an interval of 0 never ticks";
  timer.SetInterval(500);
  EXPECT_TRUE(timer.Running());
  EXPECT_EQ(qtimer->interval(), 500);
}

TEST(ProgressBar, PlainBarWithColoursOfItsOwn) {
  QWidget host;
  TQtProgressBar bar(&host);
  EXPECT_FALSE(bar.Widget()->isTextVisible());
  EXPECT_EQ(bar.Widget()->minimum(), 0);
  EXPECT_EQ(bar.Widget()->maximum(), 100);
  bar.SetPosition(40);
  EXPECT_EQ(bar.Position(), 40);
  bar.SetPosition(140);
  EXPECT_EQ(bar.Position(), 100);
  EXPECT_FALSE(bar.Colors().has_value());
  TQtToolkit toolkit;
  toolkit.SetAppThemesEnabled(false);
  bar.SetColors({255, 255, 255}, {0, 0, 160});
  toolkit.SetAppThemesEnabled(true);
  ASSERT_TRUE(bar.Colors().has_value());
  EXPECT_EQ(*bar.Colors(), (TQtProgressBar::TColors{{255, 255, 255}, {0, 0, 160}}));
  EXPECT_TRUE(bar.Widget()->styleSheet().contains(QStringLiteral("#0000a0")));
}

}  // namespace
}  // namespace gv::qtk
