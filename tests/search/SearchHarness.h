#pragma once
// TResultsListing over the fake controls, wired and started as the window does.
#include <memory>
#include <string>
#include <vector>

#include "Fakes.h"
#include "TestEditions.h"
#include "edition/InterfaceMessages.h"
#include "search/ResultsListing.h"

namespace gv::test {

// What the search code asked of the window around it.
class TFakeHost final : public ISearchHost {
 public:
  void EnableControls(bool bAction) override {
    ControlsEnabled = bAction;
    EnableCalls.push_back(bAction);
  }
  void SetEditBoxFocus() override { ++FocusCalls; }
  void SetNotesText(const std::u16string& note, const std::u16string& item) override {
    NoteTexts.push_back({note, item});
  }
  void ClearNotesText() override { ++NotesCleared; }
  void DisableThemesApp() override { ThemesOn = false; }
  void EnableThemesApp() override { ThemesOn = true; }
  std::u16string WindowCaption() const override { return u"Window caption"; }

  bool ControlsEnabled = true;
  std::vector<bool> EnableCalls;
  int FocusCalls = 0;
  std::vector<std::pair<std::u16string, std::u16string>> NoteTexts;
  int NotesCleared = 0;
  bool ThemesOn = true;
};

class TSearchHarness {
 public:
  explicit TSearchHarness(const TEdition& edition)
      : Edition(edition), Store(edition), Messages(ComposeInterfaceMessages(edition.TableA, edition.Settings)) {
    const TEditionSettings& s = edition.Settings;
    // The start state of the window's controls.
    rbDisplayOrder1.Group = rbDisplayOrder2.Group = {&rbDisplayOrder1, &rbDisplayOrder2};
    rbDisplayOrder1.SetChecked(true);
    chkSearchInLang1.SetChecked(true);
    chkSearchInLang2.SetChecked(true);
    chkIgnoreAccents.SetChecked(s.ShowIgnoreAccents == 1);
    chkSearchInNotes.SetChecked(s.SearchInNotesAvailable != s.SearchInNotesOptional);
    progressSearch.IsVisible = false;
    lvResults.Rect = {0, 0, 500, 198};
    listing_ = std::make_unique<TResultsListing>(
        edition.Settings, Store, Messages,
        TSearchControls{&Application, &EditSearch, &lvResults, &lblResultsCount, &chkSearchInLang1, &chkSearchInLang2,
                        &chkSearchInNotes, &chkWholeWordsOnly, &chkCaseSensitive, &chkIgnoreAccents, &rbDisplayOrder1,
                        &timerFirstLetterSearch, &timerListViewSearch, &progressSearch},
        Host);
    listing_->ColumnWidth1 = s.Bilingual() ? 245 : 490;
    listing_->ColumnWidth2 = s.Bilingual() ? 255 : 0;
    TResultsListing& w = *listing_;
    EditSearch.OnChange = [&w] { w.EditSearchxChange(); };
    chkWholeWordsOnly.OnClick = [&w] { w.chkWholeWordsOnlyClick(); };
    chkCaseSensitive.OnClick = [&w] { w.chkCaseSensitiveClick(); };
    chkIgnoreAccents.OnClick = [&w] { w.chkIgnoreAccentsClick(); };
    chkSearchInLang1.OnClick = [&w] { w.chkSearchInLang1Click(); };
    chkSearchInLang2.OnClick = [&w] { w.chkSearchInLang2Click(); };
    timerFirstLetterSearch.OnTimer = [&w] { w.timerFirstLetterSearchTimer(); };
    timerListViewSearch.OnTimer = [&w] { w.timerListViewSearchTimer(); };
    w.FirstLetterSearch(true);
  }

  TResultsListing& S() { return *listing_; }

  // Puts a text into the search box as typing or pasting would.
  void Type(const std::u16string& text) { EditSearch.SetText(text); }
  void Search(const std::u16string& text) {
    Type(text);
    listing_->btnSearch1Click();
  }
  // Lets time pass for both browsing timers.
  void Wait(int milliseconds) {
    timerFirstLetterSearch.Advance(milliseconds);
    timerListViewSearch.Advance(milliseconds);
  }
  // Lets a pause pass in steps of one millisecond, so each timer fires on time.
  void WaitSteps(int milliseconds) {
    for (int k = 0; k < milliseconds; ++k) Wait(1);
  }

  int Rows() const { return lvResults.RowCount(); }
  std::u16string Caption(int row) const { return lvResults.RowCaption(row); }
  std::u16string SubItem(int row) const { return lvResults.RowSubItem(row); }
  std::vector<std::u16string> Captions() const {
    std::vector<std::u16string> all;
    for (int r = 0; r < Rows(); ++r) all.push_back(Caption(r));
    return all;
  }
  std::u16string Label() const { return lblResultsCount.Caption(); }
  int Columns() const { return lvResults.ColumnCount(); }
  int Selected() const { return lvResults.ItemIndex(); }
  std::u16string SelectedCaption() const { return Selected() < 0 ? u"(none)" : Caption(Selected()); }

  // Every row's identifier leads to an entry of the current list with that
  // row's text, and the elements after the last row are 0.
  bool ListConsistent() const {
    const bool order1 = rbDisplayOrder1.Checked();
    const auto& current = order1 ? Store.DictionaryA : Store.DictionaryB;
    if (listing_->ResultEntryIndexes.size() != static_cast<std::size_t>(Store.iNumbOfEntries)) return false;
    for (int r = 0; r < Rows(); ++r) {
      const std::int32_t id = listing_->ResultEntryIndexes.at(static_cast<std::size_t>(r));
      bool found = false;
      for (const TDictionaryEntry& e : current)
        if (e.DEID == id && Store.DecryptThis(e.DELanguageA) == Caption(r)) found = true;
      if (!found) return false;
    }
    for (std::size_t r = static_cast<std::size_t>(Rows()); r < listing_->ResultEntryIndexes.size(); ++r)
      if (listing_->ResultEntryIndexes[r] != 0) return false;
    return true;
  }

  const TEdition& Edition;
  TGlossaryStore Store;
  TInterfaceMessages Messages;
  TFakeHost Host;
  fake::TApplication Application;
  fake::TEdit EditSearch;
  fake::TListView lvResults;
  fake::TLabel lblResultsCount;
  fake::TCheckBox chkSearchInLang1, chkSearchInLang2, chkSearchInNotes;
  fake::TCheckBox chkWholeWordsOnly, chkCaseSensitive, chkIgnoreAccents;
  fake::TRadioButton rbDisplayOrder1, rbDisplayOrder2;
  // The window's intervals (the window tests check that it sets them so).
  fake::TTimer timerFirstLetterSearch{500};
  fake::TTimer timerListViewSearch{400};
  fake::TProgressBar progressSearch;

 private:
  std::unique_ptr<TResultsListing> listing_;
};

}  // namespace gv::test
