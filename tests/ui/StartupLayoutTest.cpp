// Start-up and layout of the window for each kind of edition.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QGroupBox>

#include "WindowHarness.h"

namespace gv::test {
namespace {

TEST(StartupLayout, ShippedEdition) {
  TWindowHarness h(ShippedEdition());
  TfMain& w = h.W();
  EXPECT_EQ(w.fMain->ClientWidth(), 517);
  EXPECT_EQ(w.fMain->ClientHeight(), 411);
  EXPECT_EQ(w.Listing->ColumnWidth1(), 245);
  EXPECT_EQ(w.Listing->ColumnWidth2(), 255);
  EXPECT_EQ(w.lvResults->Width(), 500);
  EXPECT_EQ(w.scrResults->Left(), 484);
  // Anchored to the right edge: moved left with it.
  EXPECT_EQ(w.imgInfo->Left(), 804 - 310);
  EXPECT_EQ(w.lblCopyright->Left() + w.lblCopyright->Width(), 800 - 310);
  EXPECT_FALSE(w.pNotes->Visible());
  EXPECT_TRUE(w.chkIgnoreAccents->Visible());
  EXPECT_TRUE(w.chkIgnoreAccents->Checked());
  EXPECT_FALSE(w.rbIntLang1->Visible());
  EXPECT_FALSE(w.rbIntLang2->Visible());
  EXPECT_EQ(w.chkOnTop->Top(), 20);
  EXPECT_FALSE(w.chkSearchInNotes->Visible());
  EXPECT_TRUE(w.chkSearchInNotes->Checked());
  EXPECT_EQ(w.EditSearch->MaxLength(), 40);
  EXPECT_EQ(w.fMain->Caption(), w.Settings.AppTitleA);
  EXPECT_EQ(h.Application.Title(), w.Settings.AppShortTitle);
  EXPECT_EQ(w.progressSearch->Left(), w.pSearch->Left());
  EXPECT_EQ(w.progressSearch->Width(), w.pSearch->Width());
  // Search bar: box 243, button at 249 (57 wide), order buttons at 310 and 403, 93 wide.
  EXPECT_EQ(w.EditSearch->Width(), 243);
  EXPECT_EQ(w.btnSearch1->Left(), 249);
  EXPECT_EQ(w.btnSearch1->Width(), 57);
  EXPECT_EQ(w.rbDisplayOrder1->Left(), 310);
  EXPECT_EQ(w.rbDisplayOrder2->Left(), 403);
  EXPECT_EQ(w.rbDisplayOrder1->Width(), 93);
  EXPECT_EQ(w.rbDisplayOrder1->Caption(), u"English-Dutch");
  EXPECT_EQ(w.rbDisplayOrder2->Caption(), u"Dutch-English");
  EXPECT_EQ(w.gbSearchIn->Caption(), u"Search in" + std::u16string(61, u' '));
  // The default group, its first row selected, no count.
  EXPECT_EQ(h.Rows(), 203);
  EXPECT_EQ(h.Columns(), 2);
  EXPECT_EQ(h.Selected(), 0);
  EXPECT_EQ(h.Label(), u"");
  EXPECT_TRUE(h.ListConsistent());
  // The about panel waits, centred, for the first activation.
  EXPECT_FALSE(w.pAbout->Visible());
  EXPECT_EQ(w.pAbout->Height(), 190);
  EXPECT_EQ(w.pAbout->Left(), 95);
  EXPECT_EQ(w.pAbout->Top(), 100);
  EXPECT_EQ(w.lblAboutAppID->Caption(), w.Settings.EditionKindA + u", Dravo007, Ver 2.0.07a");
}

// The geometry rows for each kind of edition: languages, compact options, notes.
struct TGeometryCase {
  const char* Name;
  const TEdition& (*Edition)();
  int CompactOverride;  // -1: as the edition says
  int ListWidth, ColumnWidth1, ColumnWidth2, ScrollBarLeft, ClientWidth, Columns;
};

const TEdition& BilingualNotesNotCompact() {
  static const TEdition e = [] {
    TEdition copy = TestEditionBilingualNotesCompact();
    copy.Settings.CompactOptions = 0;
    return copy;
  }();
  return e;
}

const TEdition& OneLanguageNotCompact() {
  static const TEdition e = [] {
    TEdition copy = TestEditionOneLanguageCompact();
    copy.Settings.CompactOptions = 0;
    return copy;
  }();
  return e;
}

class StartupGeometry : public ::testing::TestWithParam<TGeometryCase> {};

TEST_P(StartupGeometry, ListColumnsScrollBarAndWidth) {
  const TGeometryCase& c = GetParam();
  TWindowHarness h(c.Edition());
  TfMain& w = h.W();
  EXPECT_EQ(w.lvResults->Width(), c.ListWidth);
  EXPECT_EQ(w.Listing->ColumnWidth1(), c.ColumnWidth1);
  EXPECT_EQ(w.Listing->ColumnWidth2(), c.ColumnWidth2);
  EXPECT_EQ(w.scrResults->Left(), c.ScrollBarLeft);
  EXPECT_EQ(w.fMain->ClientWidth(), c.ClientWidth);
  // The columns the listing made are the ones the layout chose.
  ASSERT_EQ(h.Columns(), c.Columns);
  EXPECT_EQ(w.lvResults->ColumnWidth(0), c.ColumnWidth1);
  if (c.Columns == 2) {
    EXPECT_EQ(w.lvResults->ColumnWidth(1), c.ColumnWidth2);
  }
  EXPECT_TRUE(AsQt(w.lvResults).HorizontalScrollBarHidden());
}

INSTANTIATE_TEST_SUITE_P(
    Editions, StartupGeometry,
    ::testing::Values(TGeometryCase{"BilingualPlain", &TestEditionPlain, -1, 500, 245, 255, 484, 827 - 310, 2},
                      TGeometryCase{"BilingualNotes", &BilingualNotesNotCompact, -1, 500, 245, 255, 484, 827, 2},
                      TGeometryCase{"OneLanguage", &OneLanguageNotCompact, -1, 500, 490, 0, 484, 827 - 310, 1},
                      TGeometryCase{"OneLanguageCompact", &TestEditionOneLanguageCompact, -1, 340, 340, 0, 324,
                                    827 - 470, 1},
                      TGeometryCase{"BilingualNotesCompact", &TestEditionBilingualNotesCompact, -1, 340, 245, 255, 324,
                                    827 - 160, 2}),
    [](const ::testing::TestParamInfo<TGeometryCase>& param) { return std::string(param.param.Name); });

TEST(StartupLayout, OneLanguageCompactWithoutNotesLosesARow) {
  TWindowHarness h(TestEditionOneLanguageCompact());
  TfMain& w = h.W();
  ASSERT_EQ(w.Settings.NumbOfLanguages, 1);
  ASSERT_EQ(w.Settings.HasNotes, 0);
  EXPECT_FALSE(w.gbSearchIn->Visible());
  EXPECT_FALSE(w.pNotes->Visible());
  EXPECT_EQ(w.fMain->ClientHeight(), 411 - 21);
  EXPECT_EQ(w.pOptions->Height(), 112 - 21);
  EXPECT_EQ(w.gbSearchOptions->Height(), 70);
  EXPECT_EQ(w.gbInterface->Height(), 70);
  EXPECT_EQ(w.gbInterface->Left(), 175);
  EXPECT_EQ(w.chkOnTop->Top(), 17);
  EXPECT_EQ(w.pOptions->Width(), 340);
  EXPECT_EQ(w.pSearch->Width(), 340);
  EXPECT_EQ(w.EditSearch->Width(), 340 - (57 + 10));
  EXPECT_FALSE(w.rbDisplayOrder1->Visible());
  EXPECT_EQ(h.Captions(), std::vector<std::u16string>{u"alarmcentrale"});
}

TEST(StartupLayout, OneLanguageWithNotes) {
  TWindowHarness h(TestEditionOneLanguageNotes());
  TfMain& w = h.W();
  EXPECT_EQ(w.Listing->ColumnWidth1(), 490);
  EXPECT_EQ(h.Columns(), 1);
  EXPECT_EQ(w.fMain->ClientWidth(), 827);
  EXPECT_EQ(w.fMain->ClientHeight(), 411);
  for (tk::TControl* c :
       std::initializer_list<tk::TControl*>{w.chkSearchInLang1.get(), w.chkSearchInLang2.get(), w.rbIntLang1.get(),
                                            w.rbIntLang2.get(), w.rbDisplayOrder1.get(), w.rbDisplayOrder2.get()})
    EXPECT_FALSE(c->Visible());
  EXPECT_TRUE(w.pNotes->Visible());
  EXPECT_TRUE(w.chkSearchInNotes->Visible());
  EXPECT_FALSE(w.chkSearchInNotes->Checked());  // available and optional: starts unchecked
  EXPECT_EQ(w.chkSearchInNotes->Caption(), u"Additional information");
  EXPECT_EQ(w.EditSearch->Width(), 500 - (57 + 10));
  EXPECT_EQ(w.pNotes->Left(), 516);
  EXPECT_EQ(w.pNotes->Width(), 303);
}

TEST(StartupLayout, CompactBilingualWithNotes) {
  TWindowHarness h(TestEditionBilingualNotesCompact());
  TfMain& w = h.W();
  EXPECT_EQ(w.lvResults->Width(), 340);
  EXPECT_EQ(w.Listing->ColumnWidth1(), 245);
  EXPECT_EQ(w.Listing->ColumnWidth2(), 255);
  EXPECT_EQ(w.scrResults->Left(), 324);
  EXPECT_EQ(w.fMain->ClientWidth(), 827 - 160);
  EXPECT_EQ(w.pNotes->Left(), 516 - 160);
  EXPECT_FALSE(w.gbSearchIn->Visible());  // notes search not optional: the group goes
  EXPECT_EQ(w.gbInterface->Left(), w.gbSearchIn->Left());
  EXPECT_TRUE(w.chkSearchInNotes->Checked());
  EXPECT_TRUE(AsQt(w.lvResults).HorizontalScrollBarHidden());
}

TEST(StartupLayout, CompactBilingualAllEntries) {
  // All entries, bilingual and compact: the "Search in" group goes, the height stays.
  TWindowHarness h(TestEditionAllEntries());
  TfMain& w = h.W();
  EXPECT_EQ(w.fMain->ClientWidth(), 827 - 160 - 310);
  EXPECT_EQ(w.fMain->ClientHeight(), 411);
  EXPECT_EQ(w.gbSearchIn->Height(), 91);
  EXPECT_FALSE(w.gbSearchIn->Visible());
  EXPECT_EQ(h.Rows(), w.Store.iNumbOfEntries);
  EXPECT_TRUE(h.S().AllDataListed());
  EXPECT_FALSE(w.chkIgnoreAccents->Visible());
}

TEST(StartupLayout, CompactKeepsSearchInGroupWhenNotesAreOptional) {
  TEdition e = TestEditionOneLanguageNotes();
  e.Settings.CompactOptions = 1;
  TWindowHarness h(e);
  TfMain& w = h.W();
  EXPECT_EQ(w.gbSearchIn->Height(), 43);
  EXPECT_EQ(w.gbInterface->Height(), 43);
  EXPECT_EQ(w.gbInterface->Top(), w.gbSearchIn->Top() + 48);
  EXPECT_EQ(w.chkSearchInNotes->Top(), 17);
  EXPECT_EQ(w.chkOnTop->Top(), 17);
  EXPECT_EQ(w.Listing->ColumnWidth1(), 340);
  EXPECT_EQ(w.fMain->ClientWidth(), 827 - 160);
}

TEST(StartupLayout, CompactOneLanguageWithoutSearchInGroupLosesARow) {
  TEdition e = TestEditionOneLanguageNotes();
  e.Settings.CompactOptions = 1;
  e.Settings.SearchInNotesOptional = 0;
  TWindowHarness h(e);
  TfMain& w = h.W();
  EXPECT_EQ(w.fMain->ClientHeight(), 411 - 21);
  EXPECT_EQ(w.pOptions->Height(), 112 - 21);
  EXPECT_EQ(w.gbSearchOptions->Height(), 70);
  EXPECT_EQ(w.imgInfo->Top(), 389 - 21);
  EXPECT_EQ(w.chkSearchInNotes->Checked(), true);  // available 1 differs from optional 0
}

TEST(WindowServices, SetEditBoxFocusPutsTheCaretAtTheEnd) {
  TWindowHarness h(ShippedEdition(), true);
  TfMain& w = h.W();
  h.Type(u"abc");
  w.EditSearch->SetSelStart(0);
  w.EditSearch->SetSelLength(3);
  w.SetEditBoxFocus();
  EXPECT_EQ(w.EditSearch->SelLength(), 0);
  EXPECT_EQ(w.EditSearch->SelStart(), 3);
}

TEST(WindowServices, SetEditBoxFocusSwallowsFailures) {
  TWindowHarness h(ShippedEdition());  // never shown: the box cannot take the focus
  EXPECT_NO_THROW(h.W().SetEditBoxFocus());
  h.W().EnableControls(false);
  EXPECT_NO_THROW(h.W().SetEditBoxFocus());
}

TEST(WindowServices, EnableControls) {
  TWindowHarness h(TestEditionOneLanguageNotes());
  TfMain& w = h.W();
  w.EnableControls(false);
  for (tk::TControl* c :
       std::initializer_list<tk::TControl*>{w.pResults.get(), w.pSearch.get(), w.EditSearch.get(), w.btnSearch1.get(),
                                            w.pOptions.get(), w.imgInfo.get(), w.pNotes.get()})
    EXPECT_FALSE(c->Enabled());
  EXPECT_FALSE(w.miAbout->Enabled());
  EXPECT_TRUE(w.miClose->Enabled());
  w.EnableControls(true);
  EXPECT_TRUE(w.pResults->Enabled());
  EXPECT_TRUE(w.miAbout->Enabled());
}

TEST(WindowServices, StayOnTopKeepsThePlace) {
  TWindowHarness h(ShippedEdition(), true);
  TfMain& w = h.W();
  const QPoint before = AsQt(w.fMain).Widget()->pos();
  AsQt(w.chkOnTop).Click();
  EXPECT_TRUE(w.fMain->StayOnTop());
  AsQt(w.chkOnTop).Click();
  EXPECT_FALSE(w.fMain->StayOnTop());
  EXPECT_EQ(AsQt(w.fMain).Widget()->pos(), before);
}

}  // namespace
}  // namespace gv::test

namespace gv::test {
namespace {

TEST(Accessibility, EveryControlHasAName) {
  TWindowHarness h(TestEditionOneLanguageNotes());
  for (QWidget* widget : AsQt(h.W().fMain).Client()->findChildren<QWidget*>()) {
    if (widget->objectName().startsWith(QLatin1String("qt_"))) continue;  // Qt's own inner parts
    const auto* button = qobject_cast<QAbstractButton*>(widget);
    const bool named =
        !widget->accessibleName().isEmpty() || (button && !button->text().trimmed().isEmpty()) ||
        qobject_cast<QLabel*>(widget) ||  // read by its text
        qobject_cast<QGroupBox*>(widget) || !widget->isVisibleTo(AsQt(h.W().fMain).Widget()) ||
        (widget->parentWidget() != nullptr && qobject_cast<QAbstractScrollArea*>(widget->parentWidget()));
    EXPECT_TRUE(named) << widget->metaObject()->className();
  }
}

TEST(Accessibility, TabGoesFromTheSearchBoxThroughTheOptions) {
  TWindowHarness h(ShippedEdition(), true);
  TfMain& w = h.W();
  w.SetEditBoxFocus();
  std::vector<QWidget*> visited;
  for (int i = 0; i < 8; ++i) {
    visited.push_back(QApplication::focusWidget());
    QWidget* next = QApplication::focusWidget()->nextInFocusChain();
    while (next && (!next->isVisible() || !next->isEnabled() || !(next->focusPolicy() & Qt::TabFocus)))
      next = next->nextInFocusChain();
    next->setFocus(Qt::TabFocusReason);
  }
  ASSERT_GE(visited.size(), 5u);
  EXPECT_EQ(visited[0], AsQt(w.EditSearch).Widget());
  EXPECT_EQ(visited[1], AsQt(w.btnSearch1).Widget());
  EXPECT_EQ(visited[2], AsQt(w.rbDisplayOrder1).Widget());  // a radio group is one stop; arrows move within
  EXPECT_EQ(visited[3], AsQt(w.chkWholeWordsOnly).Widget());
}

}  // namespace
}  // namespace gv::test
