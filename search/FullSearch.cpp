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
  const int width = controls_.lvResults->Width();
  const std::u16string searchText = Trim(controls_.EditSearch->Text());
  if (static_cast<std::int32_t>(searchText.size()) < settings_.MinSearchLength) {
    controls_.Application->MessageBox(messages_.MsgMinSearchLength, host_.WindowCaption());
    return;
  }
  TLongWork work(*this, ShowsProgress());
  ListingReset();
  controls_.lvResults->SetWidth(width);
  ClearNotesBeforeSearch();

  TSearchRun run;
  run.Options.WholeWordsOnly = controls_.chkWholeWordsOnly->Checked();
  run.Options.CaseSensitive = controls_.chkCaseSensitive->Checked();
  run.Options.IgnoreAccents = controls_.chkIgnoreAccents->Checked();
  run.Needle = PrepareNeedle(searchText, run.Options);
  run.Parts.SearchLang1 = controls_.chkSearchInLang1->Checked();
  run.Parts.SearchLang2 = controls_.chkSearchInLang2->Checked();
  run.Parts.SearchNote = settings_.SearchInNotesAvailable == 1 && controls_.chkSearchInNotes->Checked();
  StartProgress(run);

  const std::int32_t count = WalkEntries(run);
  AddColumns();
  ShowMatchCount(count);
  SelectFirstRow();
  StopProgress(run);
  if (controls_.lvResults->RowCount() > 0)
    allDataListed_ = false;
  else if (settings_.AllEntriesEdition())
    ListAllWhenNothingFound(searchText);
  work.End();
  host_.SetEditBoxFocus();
}

// In editions with searchable notes the old note and count go at once.
void TResultsListing::ClearNotesBeforeSearch() {
  if (settings_.SearchInNotesAvailable != 1) return;
  host_.ClearNotesText();
  EmptyCountLabel();
  controls_.Application->ProcessMessages();
}

bool TResultsListing::ShowsProgress() const {
  return settings_.ShowSearchProgress == 1 && controls_.chkSearchInNotes->Checked();
}

void TResultsListing::StartProgress(TSearchRun& run) {
  run.ShowProgress = ShowsProgress();
  if (!run.ShowProgress) return;
  host_.DisableThemesApp();
  controls_.progressSearch->SetPosition(0);
  controls_.progressSearch->SetVisible(true);
  controls_.progressSearch->SetColors({211, 211, 211}, {210, 105, 30});
  run.StepLength = RoundHalfEven(store_.iNumbOfEntries / 100.0);
  run.StepCounter = 0;
}

void TResultsListing::StepProgress(TSearchRun& run) {
  if (!run.ShowProgress || ++run.StepCounter < run.StepLength) return;
  controls_.progressSearch->SetPosition(controls_.progressSearch->Position() + 1);
  controls_.Application->ProcessMessages();
  run.StepCounter = 0;
}

void TResultsListing::StopProgress(const TSearchRun& run) {
  if (!run.ShowProgress) return;
  controls_.progressSearch->SetVisible(false);
  host_.EnableThemesApp();
}

// Tests every entry of the current list and lists those that match, up to
// MaxResults rows; returns how many were listed.
std::int32_t TResultsListing::WalkEntries(TSearchRun& run) {
  const bool order1 = DisplayOrder1();
  const TCurrentLists lists = Lists();
  std::u16string haystack;
  std::int32_t count = 0;
  controls_.lvResults->BeginUpdate();
  for (const TDictionaryEntry& entry : *lists.Current) {
    StepProgress(run);
    const std::u16string term = store_.DecryptThis(entry.DELanguageA);
    const std::u16string counterpart = Counterpart(entry, *lists.Other);
    const std::u16string note = run.Parts.SearchNote
                                    ? store_.DecryptThis(store_.EntryNotes[static_cast<std::size_t>(entry.DEID)])
                                    : std::u16string();
    run.Parts.Lang1 = order1 ? term : counterpart;
    run.Parts.Lang2 = order1 ? counterpart : term;
    run.Parts.Note = note;
    PrepareHaystack(run.Parts, run.Options, haystack);
    if (!Contains(haystack, run.Needle)) continue;
    AddRow(term, counterpart, entry.DEID);
    if (++count >= settings_.MaxResults) {
      controls_.Application->SetCursor(tk::TCursor::Default);
      ReleasePaints();
      controls_.Application->MessageBox(messages_.MsgTooManyMatches, host_.WindowCaption());
      break;
    }
  }
  controls_.lvResults->EndUpdate();
  return count;
}

void TResultsListing::ShowMatchCount(std::int32_t count) {
  controls_.lblResultsCount->SetCaption(DecimalText(count) + u" " +
                                        (count == 1 ? messages_.MsgMatch : messages_.MsgMatches));
}

// An all-entries edition never shows an empty list: it lists everything and
// says what was not found.
void TResultsListing::ListAllWhenNothingFound(const std::u16string& searchText) {
  ListAllEntries();
  controls_.lblResultsCount->SetCaption(messages_.MsgNoMatches + u" \"" + searchText + u"\"");
}

void TResultsListing::DropTextTarget1Drop(const std::u16string& droppedText) {
  const auto limit = static_cast<std::uint16_t>(std::clamp(settings_.MaxSearchLength, 0, 0xFFFF));
  controls_.EditSearch->SetText(LeftPartKeepingPairs(droppedText, limit));
  FullSearch();
}

void TResultsListing::chkSearchInLang1Click() {
  if (!controls_.chkSearchInLang1->Checked() && !controls_.chkSearchInLang2->Checked())
    controls_.chkSearchInLang2->SetChecked(true);
  EmptyCountLabel();
}

void TResultsListing::chkSearchInLang2Click() {
  if (!controls_.chkSearchInLang1->Checked() && !controls_.chkSearchInLang2->Checked())
    controls_.chkSearchInLang1->SetChecked(true);
  EmptyCountLabel();
}

}  // namespace gv
