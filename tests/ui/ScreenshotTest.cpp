// Pictures of the window in its main states, for looking at the look. Runs
// only when GV_SCREENSHOT_DIR names a folder to write them to, e.g.
//   GV_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=offscreen build/tests/ui/window_tests --gtest_filter='Screenshots.*'
#include <QPixmap>
#include <gtest/gtest.h>

#include "WindowHarness.h"

namespace gv::test {
namespace {

class Screenshots : public ::testing::Test {
 protected:
  void SetUp() override {
    Folder = qEnvironmentVariable("GV_SCREENSHOT_DIR");
    if (Folder.isEmpty()) GTEST_SKIP() << "GV_SCREENSHOT_DIR is not set";
  }
  void Save(TfMain& w, const char* name) {
    QApplication::processEvents();
    EXPECT_TRUE(AsQt(w.fMain).Widget()->grab().save(Folder + QLatin1Char('/') + QLatin1String(name)));
  }
  QString Folder;
};

TEST_F(Screenshots, MainStates) {
  TWindowHarness h(ShippedEdition(), true);
  TfMain& w = h.W();
  w.LoadAboutPanel();
  w.pAbout->SetHeight(190);
  Save(w, "1-start-up-about.png");
  w.CloseAboutPanel();
  h.Search(u"detector");
  Save(w, "2-full-search.png");
  AsQt(w.rbDisplayOrder2).Click();
  Save(w, "3-second-display-order.png");
  w.imgInfoClick();
  Save(w, "4-about-with-memo.png");
}

TEST_F(Screenshots, EditionsWithNotes) {
  TWindowHarness one(TestEditionOneLanguageNotes(), true);
  AsQt(one.W().chkSearchInNotes).Click();
  one.Search(u"alarm");
  Save(one.W(), "5-one-language-notes.png");
  TWindowHarness two(TestEditionBilingualNotesCompact(), true);
  two.Search(u"alarm");
  Save(two.W(), "6-bilingual-notes-compact.png");
  TWindowHarness interfaces(TestEditionTwoInterfaces(), true);
  AsQt(interfaces.W().rbIntLang2).Click();
  Save(interfaces.W(), "7-second-interface.png");
}

}  // namespace
}  // namespace gv::test
