#pragma once
// The toolkit contract: the same cases against every toolkit, each driven by
// its own input driver (QtDriver.cpp, Win32Driver.cpp). A driver TDriver has
//   tk::TToolkit& Toolkit();  tk::TWindow& Window();   a shown, active window
//   void Settle();                        until the input sent so far is handled
//   void Paste(const std::u16string&);    onto the clipboard, Ctrl+V to the focus
//   void Drop(tk::TEdit&, const std::u16string&);   dragged in, dropped as a copy
//   void TypeLetter(char lowerCase);      a key typed into whatever has the focus
//   void SwitchAway(); void SwitchBack(); another window takes the activation;
//                                         the desktop gives it back to ours
//   void Press(tk::TControl&); void Release(tk::TControl&, bool inside);
//   bool Shown();                         the window is on the screen
//   bool TakesInput(tk::TControl&);       enabled, its containers included
//   bool PaintsHeld(tk::TListView&);      the list does not paint now
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "toolkit/Toolkit.h"

namespace gv::contract {

// A one-line box shows a line break as one space, whichever way it is
// written, and every other control character as a space too.
struct TOneLineCase {
  const char* Name;
  std::u16string Given, Shown;
};
inline const std::vector<TOneLineCase>& OneLineCases() {
  static const std::vector<TOneLineCase> cases{
      {"CrLf", u"fire\r\nalarm", u"fire alarm"},
      {"Lf", u"fire\nalarm", u"fire alarm"},
      {"Cr", u"fire\ralarm", u"fire alarm"},
      {"TwoCrLfLines", u"fire\r\n\r\nalarm", u"fire  alarm"},
      {"LfCrIsTwoBreaks", u"fire\n\ralarm", u"fire  alarm"},
      {"TrailingCrLf", u"alarm\r\n", u"alarm "},
      {"Tab", u"fire\talarm", u"fire alarm"},
      {"OtherControls", u"a\u0001b\u007Fc\u0085d", u"a b c d"},
      {"Separators", u"line\u2028para\u2029", u"line para "},
      {"NoBreakSpaceStays", u"fire\u00A0alarm", u"fire\u00A0alarm"},
      {"AccentsStay", u"\u00E9\u00E8 plain", u"\u00E9\u00E8 plain"},
  };
  return cases;
}

template <class TDriver>
class Contract : public ::testing::Test {
 protected:
  std::unique_ptr<tk::TEdit> NewEdit(tk::TContainer& parent, tk::TRect bounds) {
    auto edit = driver.Toolkit().CreateEdit(parent);
    edit->SetBounds(bounds);
    return edit;
  }
  TDriver driver;
};

TYPED_TEST_SUITE_P(Contract);

TYPED_TEST_P(Contract, PastedTextKeepsToOneLine) {
  auto edit = this->NewEdit(this->driver.Window(), {10, 10, 300, 22});
  for (const TOneLineCase& c : OneLineCases()) {
    edit->SetText(u"");
    ASSERT_TRUE(edit->SetFocus());
    this->driver.Paste(c.Given);
    EXPECT_EQ(edit->Text(), c.Shown) << c.Name;
    EXPECT_EQ(edit->SelStart(), static_cast<int>(c.Shown.size())) << c.Name << ": caret after the pasted text";
  }
}

TYPED_TEST_P(Contract, DroppedTextReachesTheHandlerAsOneLine) {
  auto edit = this->NewEdit(this->driver.Window(), {10, 10, 300, 22});
  std::vector<std::u16string> dropped;
  edit->OnDropText = [&](const std::u16string& text) { dropped.push_back(text); };
  edit->SetText(u"kept");
  for (const TOneLineCase& c : OneLineCases()) {
    dropped.clear();
    this->driver.Drop(*edit, c.Given);
    EXPECT_EQ(dropped, std::vector<std::u16string>{c.Shown}) << c.Name;
  }
  EXPECT_EQ(edit->Text(), u"kept") << "a drop goes to the handler, not into the box";
}

TYPED_TEST_P(Contract, TextSetByCodeKeepsToOneLine) {
  auto edit = this->NewEdit(this->driver.Window(), {10, 10, 300, 22});
  for (const TOneLineCase& c : OneLineCases()) {
    edit->SetText(c.Given);
    EXPECT_EQ(edit->Text(), c.Shown) << c.Name;
  }
}

// Alt+Tab away and back: typing goes on where it was.
TYPED_TEST_P(Contract, FocusComesBackAfterTheWindowIsActivatedAgain) {
  auto other = this->NewEdit(this->driver.Window(), {10, 40, 100, 22});
  auto edit = this->NewEdit(this->driver.Window(), {10, 10, 100, 22});
  ASSERT_TRUE(edit->SetFocus());
  this->driver.TypeLetter('f');
  this->driver.SwitchAway();
  this->driver.SwitchBack();
  EXPECT_TRUE(edit->Focused());
  this->driver.TypeLetter('i');
  EXPECT_EQ(edit->Text(), u"fi");
  EXPECT_EQ(other->Text(), u"");
}

// Pressed and released over the control: one click; a press alone, or a
// release after the pointer has left, none.
TYPED_TEST_P(Contract, AClickIsAPressAndAReleaseOverTheControl) {
  tk::TToolkit& toolkit = this->driver.Toolkit();
  auto button = toolkit.CreateButton(this->driver.Window());
  button->SetBounds({10, 10, 80, 24});
  auto panel = toolkit.CreatePanel(this->driver.Window(), tk::TPanelStyle::Framed);
  panel->SetBounds({10, 50, 120, 60});
  tk::TLabelStyle labelStyle;
  auto label = toolkit.CreateLabel(this->driver.Window(), labelStyle);
  label->SetBounds({150, 10, 100, 16});
  label->SetCaption(u"Developed by:");
  int buttonClicks = 0, panelClicks = 0, labelClicks = 0;
  button->OnClick = [&] { ++buttonClicks; };
  panel->OnClick = [&] { ++panelClicks; };
  label->OnClick = [&] { ++labelClicks; };
  const struct {
    tk::TControl* Control;
    int* Clicks;
  } controls[] = {{button.get(), &buttonClicks}, {panel.get(), &panelClicks}, {label.get(), &labelClicks}};
  for (const auto& c : controls) {
    this->driver.Press(*c.Control);
    EXPECT_EQ(*c.Clicks, 0) << "a press alone";
    this->driver.Release(*c.Control, true);
    EXPECT_EQ(*c.Clicks, 1) << "pressed and released inside";
    this->driver.Press(*c.Control);
    this->driver.Release(*c.Control, false);
    EXPECT_EQ(*c.Clicks, 1) << "released outside";
  }
}

// Close hides and ends the loop; the controls stay usable until their owners
// destroy them, the drop target of an edit box included.
TYPED_TEST_P(Contract, CloseHidesTheWindowAndKeepsItsControls) {
  auto edit = this->NewEdit(this->driver.Window(), {10, 10, 100, 22});
  edit->OnDropText = [](const std::u16string&) {};
  ASSERT_TRUE(this->driver.Shown());
  this->driver.Window().Close();
  this->driver.Settle();
  EXPECT_FALSE(this->driver.Shown());
  edit->SetText(u"after");
  EXPECT_EQ(edit->Text(), u"after");
  edit.reset();  // its window still exists: it lets go of it in order
}

TYPED_TEST_P(Contract, BeginUpdateNests) {
  auto list = this->driver.Toolkit().CreateListView(this->driver.Window());
  list->SetBounds({10, 10, 200, 150});
  list->AddColumn(180);
  list->BeginUpdate();
  list->BeginUpdate();
  list->AddRow(u"alarm");
  list->EndUpdate();
  EXPECT_TRUE(this->driver.PaintsHeld(*list)) << "the inner EndUpdate leaves the outer one holding";
  list->AddRow(u"fire");
  list->EndUpdate();
  EXPECT_FALSE(this->driver.PaintsHeld(*list));
  list->EndUpdate();  // one too many: no effect
  EXPECT_FALSE(this->driver.PaintsHeld(*list));
  EXPECT_EQ(list->RowCount(), 2);
}

TYPED_TEST_P(Contract, AnchorsMoveTheClientAreasOwnControls) {
  tk::TToolkit& toolkit = this->driver.Toolkit();
  tk::TWindow& window = this->driver.Window();
  window.SetClientSize(400, 300);
  auto corner = toolkit.CreateButton(window);
  corner->SetBounds({300, 250, 50, 20});
  corner->SetAnchors(true, true);
  auto still = toolkit.CreateButton(window);
  still->SetBounds({100, 100, 50, 20});
  auto panel = toolkit.CreatePanel(window, tk::TPanelStyle::None);
  panel->SetBounds({10, 10, 200, 80});
  panel->SetAnchors(false, true);
  auto inPanel = toolkit.CreateButton(*panel);
  inPanel->SetBounds({5, 5, 50, 20});
  inPanel->SetAnchors(true, true);
  window.SetClientSize(450, 280);
  EXPECT_EQ(corner->Left(), 350);
  EXPECT_EQ(corner->Top(), 230);
  EXPECT_EQ(still->Left(), 100);
  EXPECT_EQ(still->Top(), 100);
  EXPECT_EQ(panel->Left(), 10);
  EXPECT_EQ(panel->Top(), -10);
  EXPECT_EQ(inPanel->Left(), 5) << "a panel's control stays in its panel";
  EXPECT_EQ(inPanel->Top(), 5);
}

TYPED_TEST_P(Contract, ADisabledContainerDisablesItsControlsWhichKeepTheirFlags) {
  tk::TToolkit& toolkit = this->driver.Toolkit();
  auto panel = toolkit.CreatePanel(this->driver.Window(), tk::TPanelStyle::Framed);
  panel->SetBounds({10, 10, 300, 120});
  auto group = toolkit.CreateGroupBox(*panel);
  group->SetBounds({5, 5, 200, 80});
  auto box = toolkit.CreateCheckBox(*group);
  box->SetBounds({5, 20, 150, 20});
  auto offByItself = toolkit.CreateButton(*panel);
  offByItself->SetBounds({210, 40, 80, 23});
  offByItself->SetEnabled(false);
  panel->SetEnabled(false);
  for (tk::TControl* c : {static_cast<tk::TControl*>(group.get()), static_cast<tk::TControl*>(box.get())}) {
    EXPECT_FALSE(this->driver.TakesInput(*c));
    EXPECT_TRUE(c->Enabled()) << "its own flag";
  }
  panel->SetEnabled(true);
  EXPECT_TRUE(this->driver.TakesInput(*group));
  EXPECT_TRUE(this->driver.TakesInput(*box));
  EXPECT_FALSE(this->driver.TakesInput(*offByItself));
  EXPECT_FALSE(offByItself->Enabled());
}

// A control of another toolkit cannot be mixed in.
TYPED_TEST_P(Contract, AForeignContainerIsRefused) {
  struct TForeign final : tk::TContainer {};
  TForeign foreign;
  EXPECT_THROW(this->driver.Toolkit().CreateButton(foreign), std::invalid_argument);
}

REGISTER_TYPED_TEST_SUITE_P(Contract, PastedTextKeepsToOneLine, DroppedTextReachesTheHandlerAsOneLine,
                            TextSetByCodeKeepsToOneLine, FocusComesBackAfterTheWindowIsActivatedAgain,
                            AClickIsAPressAndAReleaseOverTheControl, CloseHidesTheWindowAndKeepsItsControls,
                            BeginUpdateNests, AnchorsMoveTheClientAreasOwnControls,
                            ADisabledContainerDisablesItsControlsWhichKeepTheirFlags, AForeignContainerIsRefused);

}  // namespace gv::contract
