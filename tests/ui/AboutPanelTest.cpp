// The about panel: the start-up showing, the on-demand showing and every way
// to close it.
#include <gtest/gtest.h>

#include "WindowHarness.h"
#include "ui/toolkit/QtShell.h"

namespace gv::test {
namespace {

class AboutPanel : public ::testing::Test {
 protected:
  // Shown, so the focus can be checked; the platform may have activated the
  // window already, which opens the start-up panel.
  void SetUp() override {
    if (W.pAbout->Visible()) W.CloseAboutPanel();
  }
  TWindowHarness H{ShippedEdition(), true};
  TfMain& W = H.W();
  int ExpectedTop(int height) const { return (W.fMain->OuterHeight() - height) / 2 - W.fMain->CaptionHeight(); }
};

TEST(AboutPanelStart, FirstActivationShowsTheShortPanelForTenSeconds) {
  TWindowHarness h(ShippedEdition());
  TfMain& W = h.W();
  auto ExpectedTop = [&W](int height) { return (W.fMain->OuterHeight() - height) / 2 - W.fMain->CaptionHeight(); };
  W.FormActivate();
  EXPECT_TRUE(W.pAbout->Visible());
  EXPECT_EQ(W.pAbout->Height(), 190);
  EXPECT_TRUE(W.timerAbout->Enabled());
  EXPECT_EQ(W.timerAbout->Interval(), 10000);
  EXPECT_FALSE(W.miAbout->Enabled());
  EXPECT_FALSE(W.imgInfo->Enabled());
  EXPECT_FALSE(W.EditSearch->Enabled());
  W.timerAbout->Tick();
  EXPECT_FALSE(W.pAbout->Visible());
  EXPECT_FALSE(W.timerAbout->Enabled());
  EXPECT_EQ(W.pAbout->Height(), 308);
  EXPECT_EQ(W.pAbout->Top(), ExpectedTop(308));
  EXPECT_TRUE(W.miAbout->Enabled());
  // Later activations do not open it again.
  W.FormActivate();
  EXPECT_FALSE(W.pAbout->Visible());
}

TEST_F(AboutPanel, EarlyCloseStopsTheTimer) {
  W.LoadAboutPanel();
  W.timerAbout->SetEnabled(true);
  W.lblAboutDesc->OnClick();
  EXPECT_FALSE(W.pAbout->Visible());
  EXPECT_FALSE(W.timerAbout->Enabled());
  EXPECT_TRUE(W.EditSearch->Focused());
  W.miAbout->OnClick();  // on demand: full height, no timer
  EXPECT_TRUE(W.pAbout->Visible());
  EXPECT_EQ(W.pAbout->Height(), 308);
  EXPECT_FALSE(W.timerAbout->Enabled());
}

TEST_F(AboutPanel, EveryClosingClick) {
  std::vector<std::function<void()>> closers = {
      [&] { W.pAbout->OnClick(); },        [&] { W.lblAboutTitle->OnClick(); },
      [&] { W.lblAboutDesc->OnClick(); },  [&] { W.lblAboutDevBy->OnClick(); },
      [&] { W.lblAboutAppID->OnClick(); }, [&] { W.Image1->OnClick(); },
      [&] { W.FormClick(); },              [&] { W.reNotesEnter(); },
      [&] { W.timerAbout->Tick(); },       [&] { W.imgInfoClick(); }};
  for (auto& close : closers) {
    W.imgInfoClick();
    ASSERT_TRUE(W.pAbout->Visible());
    close();
    EXPECT_FALSE(W.pAbout->Visible());
  }
}

TEST_F(AboutPanel, LogoOpensTheMakersAddressAndStaysOpen) {
  std::vector<std::u16string> opened;
  qtk::TQtShell::OpenHook = [&](const std::u16string& url) {
    opened.push_back(url);
    return false;  // the desktop could not open it: nothing is reported
  };
  W.imgInfoClick();
  W.Image2->OnClick();
  qtk::TQtShell::OpenHook = nullptr;
  EXPECT_EQ(opened, std::vector<std::u16string>{W.Settings.MakerWebAddress});
  EXPECT_TRUE(W.pAbout->Visible());
  EXPECT_TRUE(H.Boxes.empty());
}

TEST_F(AboutPanel, HandCursorOverTheLogo) {
  W.imgInfoClick();
  W.Image2->OnMouseMove(3, 3);
  EXPECT_EQ(H.Application.Cursor(), tk::TCursor::Hand);
  W.pAbout->OnMouseMove(3, 3);
  EXPECT_EQ(H.Application.Cursor(), tk::TCursor::Default);
  W.Image2->OnMouseMove(3, 3);
  W.CloseAboutPanel();
  EXPECT_EQ(H.Application.Cursor(), tk::TCursor::Default);
}

TEST_F(AboutPanel, FreeEditionTexts) {
  EXPECT_EQ(W.lblAboutDevBy->Caption(), u"Free software by:");
  EXPECT_EQ(W.memAboutExtraInfo->Text().substr(0, 8), u"WARRANTY");
  EXPECT_EQ(W.lblAboutTitle->Caption(), W.Settings.AppTitleA);
  EXPECT_EQ(W.lblCopyright->Caption(), W.Settings.CopyrightText);
}

TEST(AboutPanelTexts, EditionThatIsNotFree) {
  TWindowHarness h(TestEditionBilingualNotesCompact());
  EXPECT_EQ(h.W().lblAboutDevBy->Caption(), u"Developed by:");
  const std::u16string memo = h.W().memAboutExtraInfo->Text();
  EXPECT_EQ(memo.substr(0, 5), u"TERMS");
  EXPECT_NE(memo.find(u"Second half."), std::u16string::npos);
  EXPECT_NE(memo.find(u"WARRANTY"), std::u16string::npos);
}

}  // namespace
}  // namespace gv::test
