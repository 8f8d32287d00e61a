#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <QWidget>
#include <memory>

#include "ui/qt/QtButton.h"
#include "ui/qt/QtCheckBox.h"
#include "ui/qt/QtRadioButton.h"

namespace gv::qtk {
namespace {

class RadioGroup : public ::testing::Test {
 protected:
  void SetUp() override {
    host.resize(300, 100);
    a.SetBounds({0, 0, 100, 25});
    b.SetBounds({0, 30, 100, 25});
    a.SetCaption(u"Language 1");
    b.SetCaption(u"Language 2");
    elsewhere.SetBounds({0, 0, 100, 25});
    a.OnClick = [this] { ++aClicks; };
    b.OnClick = [this] { ++bClicks; };
    a.SetChecked(true);
    elsewhere.SetChecked(true);
    host.show();
  }
  QWidget host;
  QWidget otherParent{&host};
  TQtRadioButton a{&host};
  TQtRadioButton b{&host};
  TQtRadioButton elsewhere{&otherParent};  // nested in the same parent
  int aClicks = 0;
  int bClicks = 0;
};

TEST_F(RadioGroup, ClickOnTheCheckedButtonDoesNothing) {
  a.Click();
  QTest::mouseClick(a.Widget(), Qt::LeftButton, {}, QPoint(8, 12));
  EXPECT_TRUE(a.Checked());
  EXPECT_FALSE(b.Checked());
  EXPECT_EQ(aClicks, 0);
}

TEST_F(RadioGroup, ClickOnAnUncheckedButtonFiresOnceAndUnchecksItsSibling) {
  bool checkedInHandler = false;
  b.OnClick = [&] {
    ++bClicks;
    checkedInHandler = b.Checked() && !a.Checked();
  };
  QTest::mouseClick(b.Widget(), Qt::LeftButton, {}, QPoint(8, 12));
  EXPECT_EQ(bClicks, 1);
  EXPECT_TRUE(checkedInHandler);
  EXPECT_TRUE(b.Checked());
  EXPECT_FALSE(a.Checked());
  EXPECT_TRUE(elsewhere.Checked()) << "another parent's button is another group";
  b.Click();
  EXPECT_EQ(bClicks, 1) << "the second click found it checked";
  a.Click();
  EXPECT_EQ(aClicks, 1);
}

TEST_F(RadioGroup, CodeChecksWithoutClickEvents) {
  b.SetChecked(true);
  EXPECT_FALSE(a.Checked());
  b.SetChecked(false);
  EXPECT_FALSE(b.Checked());
  EXPECT_EQ(aClicks + bClicks, 0);
}

TEST_F(RadioGroup, DisabledButtonIgnoresClicks) {
  b.SetEnabled(false);
  b.Click();
  EXPECT_FALSE(b.Checked());
  EXPECT_EQ(bClicks, 0);
}

// Screen readers meet radio buttons, grouped by parent: the arrow keys move
// within the group and check the button they reach.
TEST_F(RadioGroup, ScreenReadersMeetRadioButtonsInOneGroup) {
  for (TQtRadioButton* r : {&a, &b, &elsewhere}) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(r->Widget());
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::RadioButton);
  }
  EXPECT_EQ(QAccessible::queryAccessibleInterface(b.Widget())->text(QAccessible::Name), QStringLiteral("Language 2"));
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(a.Widget())->state().checked);
  ASSERT_NE(a.Widget()->group(), nullptr);
  EXPECT_EQ(a.Widget()->group(), b.Widget()->group());
  EXPECT_NE(a.Widget()->group(), elsewhere.Widget()->group());
  host.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
  a.Widget()->setFocus();
  QTest::keyClick(a.Widget(), Qt::Key_Down);
  EXPECT_TRUE(b.Checked());
  EXPECT_FALSE(a.Checked());
  EXPECT_EQ(bClicks, 1);
  EXPECT_TRUE(elsewhere.Checked());
}

TEST(CheckBox, OnClickFollowsUserClicksOnly) {
  QWidget host;
  TQtCheckBox box(&host);
  std::vector<bool> seen;
  box.OnClick = [&] { seen.push_back(box.Checked()); };
  box.SetChecked(true);
  box.SetChecked(false);
  EXPECT_TRUE(seen.empty());
  box.Click();
  box.Click();
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST(Control, EnabledAndVisibleAreTheControlsOwnFlags) {
  QWidget host;
  TQtCheckBox box(&host);
  host.setEnabled(false);
  EXPECT_TRUE(box.Enabled());
  EXPECT_FALSE(box.Widget()->isEnabled());
  box.SetEnabled(false);
  host.setEnabled(true);
  EXPECT_FALSE(box.Enabled());
  box.SetEnabled(true);
  EXPECT_TRUE(box.Enabled());

  EXPECT_FALSE(host.isVisible());
  EXPECT_TRUE(box.Visible()) << "shown unless hidden, whatever the parent";
  box.SetVisible(false);
  EXPECT_FALSE(box.Visible());
}

TEST(Control, BoundsCaptionAndHelpers) {
  QWidget host;
  TQtButton button(&host);
  button.SetBounds({130, 2, 57, 19});
  EXPECT_EQ(button.Left(), 130);
  EXPECT_EQ(button.Width(), 57);
  button.SetLeft(100);
  EXPECT_EQ(button.Widget()->geometry(), QRect(100, 2, 57, 19));
  button.SetCaption(u"Search");
  EXPECT_EQ(button.Caption(), u"Search");
}

TEST(Control, WrapperAndParentMayGoInEitherOrder) {
  auto host = std::make_unique<QWidget>();
  auto first = std::make_unique<TQtCheckBox>(host.get());
  auto second = std::make_unique<TQtCheckBox>(host.get());
  QPointer<QCheckBox> firstWidget = first->Widget();
  first.reset();
  EXPECT_TRUE(firstWidget.isNull()) << "a wrapper takes its control with it";
  host.reset();
  EXPECT_EQ(second->Widget(), nullptr);
  EXPECT_FALSE(second->Visible());
  second.reset();
}

TEST(Button, ClickRaisesOnClickUnlessDisabled) {
  QWidget host;
  TQtButton button(&host);
  int clicks = 0;
  button.OnClick = [&] { ++clicks; };
  button.Click();
  button.SetEnabled(false);
  button.Click();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace gv::qtk
