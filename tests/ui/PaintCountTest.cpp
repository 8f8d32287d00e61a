// How often a listing paints the window: its message pauses paint nothing
// but a progress bar, and the changed list is painted once. Counts of paint
// events, never times.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QEvent>
#include <functional>

#include "WindowHarness.h"

namespace gv::test {
namespace {

// Counts the paint events one widget receives.
class TPaintCounter final : public QObject {
 public:
  explicit TPaintCounter(QWidget* widget) : widget_(widget) { widget_->installEventFilter(this); }
  ~TPaintCounter() override { widget_->removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++Count;
    return false;
  }
  int Count = 0;

 private:
  QWidget* widget_;
};

// Runs everything pending, the paints it leads to included.
void Settle() {
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
}

QWidget* ListViewport(TfMain& w) { return AsQt(w.lvResults).View()->viewport(); }

struct TListingCase {
  const char* Name;
  const TEdition& (*Edition)();
  std::function<void(TWindowHarness&)> Run;
};

class PaintCount : public ::testing::TestWithParam<TListingCase> {};

// A listing paints the list once and the rest of the window at most once:
// the greyed controls of its pauses, the half-filled list and the list of a
// layout made in a paint never reach the screen.
TEST_P(PaintCount, AListingPaintsTheListOnce) {
  const TListingCase& c = GetParam();
  TWindowHarness h(c.Edition(), true);
  TfMain& w = h.W();
  ASSERT_TRUE(w.EditSearch->SetFocus());  // where the user types
  Settle();
  TPaintCounter list(ListViewport(w));
  TPaintCounter options(WidgetOf(w.pOptions));
  c.Run(h);
  Settle();
  EXPECT_GT(h.Rows(), 0);
  EXPECT_EQ(list.Count, 1);
  EXPECT_LE(options.Count, 1);
  EXPECT_TRUE(w.EditSearch->Enabled());
  EXPECT_TRUE(AsQt(*w.fMain).Redraw());
  EXPECT_TRUE(h.ListConsistent());
}

INSTANTIATE_TEST_SUITE_P(
    Listings, PaintCount,
    ::testing::Values(TListingCase{"FullSearch", TestEditionPlain, [](TWindowHarness& h) { h.Search(u"alarm"); }},
                      TListingCase{"FirstLetterGroup", TestEditionPlain, [](TWindowHarness& h) { h.Type(u"f"); }},
                      TListingCase{"AllEntries", TestEditionPlain, [](TWindowHarness& h) { h.S().ShowAllData(); }},
                      // Nothing found: the search lists everything in a bracket of its own.
                      TListingCase{"NothingFoundListsAll", TestEditionAllEntries,
                                   [](TWindowHarness& h) { h.Search(u"qqqq"); }}),
    [](const ::testing::TestParamInfo<TListingCase>& param) { return std::string(param.param.Name); });

// A message box in the middle of a search finds the window painting again,
// and the search still ends with one paint of the list.
TEST(PaintCountBox, TooManyMatchesBoxShowsOverAPaintingWindow) {
  TWindowHarness h(TestEditionAllEntries(), true);
  TfMain& w = h.W();
  Settle();
  TPaintCounter list(ListViewport(w));
  bool painting = false;
  {
    qtk::TScopedHook hook(h.Application.MessageBoxHook,
                          [&](const std::u16string&, const std::u16string&) { painting = AsQt(*w.fMain).Redraw(); });
    h.Search(u"alarm");
  }
  Settle();
  EXPECT_TRUE(painting);
  EXPECT_EQ(h.Rows(), 5);
  EXPECT_GE(list.Count, 1);
  EXPECT_TRUE(AsQt(*w.fMain).Redraw());
}

// With a progress bar the pauses do paint: the bar shows how far it got.
TEST(PaintCountProgress, TheProgressBarIsPaintedDuringTheWalk) {
  TWindowHarness h(TestEditionOneLanguageNotes(), true);
  TfMain& w = h.W();
  AsQt(w.chkSearchInNotes).Click();
  Settle();
  TPaintCounter bar(WidgetOf(w.progressSearch));
  h.Search(u"ala");
  Settle();
  EXPECT_GT(bar.Count, 0);
  EXPECT_FALSE(w.progressSearch->Visible());
  EXPECT_TRUE(AsQt(*w.fMain).Redraw());
}

}  // namespace
}  // namespace gv::test
