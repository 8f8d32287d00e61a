// The about panel: the start-up showing, the on-demand showing and every way
// to close it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include "WindowHarness.h"
#include "ui/qt/QtShell.h"
#include "ui/qt/ScopedHook.h"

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
  static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(2, 2)); }
};

TEST(AboutPanelStart, FirstActivationShowsTheShortPanelForTenSeconds) {
  TWindowHarness h(ShippedEdition());
  TfMain& W = h.W();
  auto activate = [&W] {
    QEvent event(QEvent::WindowActivate);
    QCoreApplication::sendEvent(AsQt(W.fMain).Widget(), &event);
  };
  activate();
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
  EXPECT_EQ(W.pAbout->Top(), 41);  // centred again for the full height
  EXPECT_EQ(W.pAbout->Left(), 95);
  EXPECT_TRUE(W.miAbout->Enabled());
  // Later activations do not open it again.
  activate();
  EXPECT_FALSE(W.pAbout->Visible());
}

TEST_F(AboutPanel, EarlyCloseStopsTheTimer) {
  W.LoadAboutPanel();
  W.timerAbout->SetEnabled(true);
  Click(AsQt(W.lblAboutDesc).Widget());
  EXPECT_FALSE(W.pAbout->Visible());
  EXPECT_FALSE(W.timerAbout->Enabled());
  EXPECT_TRUE(W.EditSearch->Focused());
  AsQt(W.miAbout).Action()->trigger();  // on demand: full height, no timer
  EXPECT_TRUE(W.pAbout->Visible());
  EXPECT_EQ(W.pAbout->Height(), 308);
  EXPECT_FALSE(W.timerAbout->Enabled());
}

TEST_F(AboutPanel, EveryClosingClick) {
  std::vector<std::function<void()>> closers = {
      [&] { Click(AsQt(W.pAbout).Widget()); }, [&] { Click(AsQt(W.lblAboutTitle).Widget()); },
      [&] { Click(AsQt(W.lblAboutDesc).Widget()); }, [&] { Click(AsQt(W.lblAboutDevBy).Widget()); },
      [&] { Click(AsQt(W.lblAboutAppID).Widget()); }, [&] { Click(AsQt(W.Image1).Widget()); },
      [&] { Click(AsQt(W.fMain).Client()); }, [&] { W.reNotes->OnEnter(); }, [&] { W.timerAbout->Tick(); },
      // The information picture is greyed while the panel shows: a click on
      // it is a click on the window's surface.
      [&] { Click(AsQt(W.imgInfo).Widget()); }};
  for (std::size_t k = 0; k < closers.size(); ++k) {
    Click(AsQt(W.imgInfo).Widget());
    ASSERT_TRUE(W.pAbout->Visible()) << k;
    closers[k]();
    EXPECT_FALSE(W.pAbout->Visible()) << k;
  }
  // Clicks that keep it open: the memo has no handler, and a right click is
  // no click.
  Click(AsQt(W.imgInfo).Widget());
  ASSERT_TRUE(W.pAbout->Visible());
  Click(AsQt(W.memAboutExtraInfo).Widget()->viewport());
  QTest::mouseClick(AsQt(W.pAbout).Widget(), Qt::RightButton, {}, QPoint(2, 2));
  EXPECT_TRUE(W.pAbout->Visible());
}

TEST_F(AboutPanel, LogoOpensTheMakersAddressAndStaysOpen) {
  std::vector<std::u16string> opened;
  qtk::TScopedHook hook(qtk::TQtShell::OpenHook, [&](const std::u16string& url) {
    opened.push_back(url);
    return false;  // the desktop could not open it: nothing is reported
  });
  Click(AsQt(W.imgInfo).Widget());
  Click(AsQt(W.Image2).Widget());
  EXPECT_EQ(opened, std::vector<std::u16string>{W.Settings.MakerWebAddress});
  EXPECT_TRUE(W.pAbout->Visible());
  EXPECT_TRUE(H.Boxes.empty());
}

TEST_F(AboutPanel, HandCursorOverTheLogo) {
  Click(AsQt(W.imgInfo).Widget());
  QTest::mouseMove(AsQt(W.Image2).Widget(), QPoint(3, 3));
  EXPECT_EQ(H.Application.Cursor(), tk::TCursor::Hand);
  QTest::mouseMove(AsQt(W.pAbout).Widget(), QPoint(3, 3));
  EXPECT_EQ(H.Application.Cursor(), tk::TCursor::Default);
  QTest::mouseMove(AsQt(W.Image2).Widget(), QPoint(4, 4));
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
