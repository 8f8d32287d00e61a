// The full search over every entry, and the controls that start or reset it.
#include <algorithm>
#include <cmath>

#include "edition/TextHelpers.h"
#include "search/LongWork.h"
#include "search/ResultsListing.h"
#include "search/SearchText.h"

namespace gv {

namespace {

// Rounds to the nearest whole number, a half to the even neighbour.
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

// What one search reads from the options when it starts, and its progress.
struct TResultsListing::TSearchRun {
  TSearchOptions Options;
  std::u16string Needle;
  THaystackParts Parts;
  bool ShowProgress = false;
  int StepLength = 0;
  int StepCounter = 0;
};

void TResultsListing::FullSearch() {
  if (Busy()) return;
  const int width = C.lvResults->Width();
  const std::u16string searchText = Trim(C.EditSearch->Text());
  if (static_cast<std::int32_t>(searchText.size()) < Settings.MinSearchLength) {
    C.Application->MessageBox(Messages.MsgMinSearchLength, Host.WindowCaption());
    return;
  }
  TLongWork work(*this);
  ListingReset();
  C.lvResults->SetWidth(width);
  ClearNotesBeforeSearch();

  TSearchRun run;
  run.Options.WholeWordsOnly = C.chkWholeWordsOnly->Checked();
  run.Options.CaseSensitive = C.chkCaseSensitive->Checked();
  run.Options.IgnoreAccents = C.chkIgnoreAccents->Checked();
  run.Needle = PrepareNeedle(searchText, run.Options);
  run.Parts.SearchLang1 = C.chkSearchInLang1->Checked();
  run.Parts.SearchLang2 = C.chkSearchInLang2->Checked();
  run.Parts.SearchNote = Settings.SearchInNotesAvailable == 1 && C.chkSearchInNotes->Checked();
  StartProgress(run);

  const std::int32_t count = WalkEntries(run);
  AddColumns();
  ShowMatchCount(count);
  SelectFirstRow();
  StopProgress(run);
  if (C.lvResults->RowCount() > 0)
    AllDataListed = false;
  else if (Settings.AllEntriesEdition())
    ListAllWhenNothingFound(searchText);
  work.End();
  Host.SetEditBoxFocus();
}

// In editions with searchable notes the old note and count go at once.
void TResultsListing::ClearNotesBeforeSearch() {
  if (Settings.SearchInNotesAvailable != 1) return;
  Host.ClearNotesText();
  EmptyCountLabel();
  C.Application->ProcessMessages();
}

void TResultsListing::StartProgress(TSearchRun& run) {
  run.ShowProgress = Settings.ShowSearchProgress == 1 && C.chkSearchInNotes->Checked();
  if (!run.ShowProgress) return;
  Host.DisableThemesApp();
  C.progressSearch->SetPosition(0);
  C.progressSearch->SetVisible(true);
  C.progressSearch->SetColors({211, 211, 211}, {210, 105, 30});
  run.StepLength = RoundHalfEven(Store.iNumbOfEntries / 100.0);
  run.StepCounter = 0;
}

void TResultsListing::StepProgress(TSearchRun& run) {
  if (!run.ShowProgress || ++run.StepCounter < run.StepLength) return;
  C.progressSearch->SetPosition(C.progressSearch->Position() + 1);
  C.Application->ProcessMessages();
  run.StepCounter = 0;
}

void TResultsListing::StopProgress(const TSearchRun& run) {
  if (!run.ShowProgress) return;
  C.progressSearch->SetVisible(false);
  Host.EnableThemesApp();
}

// Tests every entry of the current list and lists those that match, up to
// MaxResults rows; returns how many were listed.
std::int32_t TResultsListing::WalkEntries(TSearchRun& run) {
  const bool order1 = DisplayOrder1();
  const TCurrentLists lists = Lists();
  std::u16string haystack;
  std::int32_t count = 0;
  C.lvResults->BeginUpdate();
  for (const TDictionaryEntry& entry : *lists.Current) {
    StepProgress(run);
    const std::u16string term = Store.DecryptThis(entry.DELanguageA);
    const std::u16string counterpart = Counterpart(entry, *lists.Other);
    const std::u16string note = run.Parts.SearchNote
                                    ? Store.DecryptThis(Store.EntryNotes[static_cast<std::size_t>(entry.DEID)])
                                    : std::u16string();
    run.Parts.Lang1 = order1 ? term : counterpart;
    run.Parts.Lang2 = order1 ? counterpart : term;
    run.Parts.Note = note;
    PrepareHaystack(run.Parts, run.Options, haystack);
    if (!Contains(haystack, run.Needle)) continue;
    AddRow(term, counterpart, entry.DEID);
    if (++count >= Settings.MaxResults) {
      C.Application->SetCursor(tk::TCursor::Default);
      C.Application->MessageBox(Messages.MsgTooManyMatches, Host.WindowCaption());
      break;
    }
  }
  C.lvResults->EndUpdate();
  return count;
}

void TResultsListing::ShowMatchCount(std::int32_t count) {
  C.lblResultsCount->SetCaption(DecimalText(count) + u" " + (count == 1 ? Messages.MsgMatch : Messages.MsgMatches));
}

// An all-entries edition never shows an empty list: it lists everything and
// says what was not found.
void TResultsListing::ListAllWhenNothingFound(const std::u16string& searchText) {
  ListAllEntries();
  C.lblResultsCount->SetCaption(Messages.MsgNoMatches + u" \"" + searchText + u"\"");
}

void TResultsListing::DropTextTarget1Drop(const std::u16string& droppedText) {
  const auto limit = static_cast<std::uint16_t>(std::clamp(Settings.MaxSearchLength, 0, 0xFFFF));
  C.EditSearch->SetText(LeftPart(droppedText, limit));
  FullSearch();
}

void TResultsListing::chkSearchInLang1Click() {
  if (!C.chkSearchInLang1->Checked() && !C.chkSearchInLang2->Checked()) C.chkSearchInLang2->SetChecked(true);
  EmptyCountLabel();
}

void TResultsListing::chkSearchInLang2Click() {
  if (!C.chkSearchInLang1->Checked() && !C.chkSearchInLang2->Checked()) C.chkSearchInLang1->SetChecked(true);
  EmptyCountLabel();
}

}  // namespace gv
