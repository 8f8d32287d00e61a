#pragma once
// TResultsListing over the fake controls, started as the window does.
#include <memory>
#include <string>
#include <vector>

#include "Fakes.h"
#include "TestEditions.h"
#include "edition/InterfaceMessages.h"
#include "search/ResultsListing.h"
#include "tests/ListingReadout.h"

namespace gv::test {

// What the search code asked of the window around it.
class TFakeHost final : public ISearchHost {
 public:
  void EnableControls(bool bAction) override {
    ControlsEnabled = bAction;
    EnableCalls.push_back(bAction);
  }
  void HoldPaints(bool hold) override { HoldCalls.push_back(hold); }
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
  std::vector<bool> HoldCalls;
  int FocusCalls = 0;
  std::vector<std::pair<std::u16string, std::u16string>> NoteTexts;
  int NotesCleared = 0;
  bool ThemesOn = true;
};

class TSearchHarness : public TListingReadout {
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
    ReadFrom(lvResults, lblResultsCount, rbDisplayOrder1, *listing_, Store);
    // The window's two forwarders of the display-order switch.
    rbDisplayOrder1.OnClick = rbDisplayOrder2.OnClick = [this] { listing_->DisplayOrderChanged(); };
    listing_->FirstLetterSearch(true);  // the window's start-up listing
  }

  TResultsListing& S() { return *listing_; }
  // Destroys the listing, leaving the controls behind.
  void EndListing() { listing_.reset(); }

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
