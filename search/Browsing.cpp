// First-letter browsing and the list jump that follow the typing.
#include <algorithm>

#include "edition/TextHelpers.h"
#include "search/LongWork.h"
#include "search/ResultsListing.h"

namespace gv {

std::int32_t TResultsListing::GetFirstLetterIndexPos(const std::u16string& strLetter, std::int32_t iNumbOfFL) const {
  const std::vector<TFirstLetterPosition>& table = *Lists().FirstLetters;
  const std::int32_t count = std::min<std::int32_t>(iNumbOfFL, static_cast<std::int32_t>(table.size()));
  for (std::int32_t k = 0; k < count; ++k)
    if (table[static_cast<std::size_t>(k)].FLetter == strLetter)
      return table[static_cast<std::size_t>(k)].FIndexPosition;
  return -1;
}

void TResultsListing::FirstLetterSearch(bool blnAppStart) {
  if (settings_.AllEntriesEdition()) {
    if (!allDataListed_) ShowAllData();
    return;
  }
  // A tick during another listing's message pause must not refill the list
  // under it; the listing under way decides what is shown.
  if (Busy()) return;
  TUnderWay underWay(busyDepth_);
  ListingReset();
  std::u16string letterText;
  if (blnAppStart)
    letterText = settings_.DefaultFirstLetter;
  else if (controls_.chkIgnoreAccents->Checked())
    letterText = Trim(LowerCaseAscii(FoldAccents(controls_.EditSearch->Text())));
  else
    letterText = Trim(LowerCaseAscii(controls_.EditSearch->Text()));
  if (letterText.empty()) return;
  const std::u16string letter = LeftPart(letterText, 1);
  controls_.lvResults->SetSortingOff();
  const TCurrentLists lists = Lists();
  std::int32_t index = GetFirstLetterIndexPos(letter, lists.GroupCount);
  if (index < 0) return;
  controls_.lvResults->BeginUpdate();
  int rows = 0;
  while (index < store_.iNumbOfEntries && (*lists.Current)[static_cast<std::size_t>(index)].DESortIndex == letter) {
    AddEntryRow((*lists.Current)[static_cast<std::size_t>(index)], *lists.Other);
    ++index;
    ++rows;
  }
  controls_.lvResults->EndUpdate();
  ListingFinish();
  if (rows > 0) EmptyCountLabel();
}

void TResultsListing::ShowAllData() {
  if (Busy()) return;
  ListAllEntries();
}

// Every entry of the current list, in a long-work bracket of its own; the
// full search calls it inside its bracket when it finds nothing.
void TResultsListing::ListAllEntries() {
  const int width = controls_.lvResults->Width();
  TLongWork work(*this);
  ListingReset();
  controls_.lvResults->SetWidth(width);
  const TCurrentLists lists = Lists();
  controls_.lvResults->BeginUpdate();
  for (const TDictionaryEntry& entry : *lists.Current) AddEntryRow(entry, *lists.Other);
  controls_.lvResults->EndUpdate();
  ListingFinish();
  work.End();
  allDataListed_ = true;
  EmptyCountLabel();
  host_.SetEditBoxFocus();
}

void TResultsListing::SearchListView(const std::u16string& FindText) {
  const bool fold = controls_.chkIgnoreAccents->Checked();
  const std::u16string key = fold ? FoldAccents(FindText) : FindText;
  const auto keyLength = static_cast<std::uint16_t>(std::min<std::size_t>(key.size(), 0xFFFF));
  const int rows = controls_.lvResults->RowCount();
  for (int row = 0; row < rows; ++row) {
    const std::u16string caption = controls_.lvResults->RowCaption(row);
    const std::u16string test = LowerCaseAscii(fold ? FoldAccents(caption) : caption);
    if (LeftPart(test, keyLength) == key) {
      controls_.lvResults->SetItemIndex(row);
      controls_.lvResults->ScrollIntoView(row, true);
      return;
    }
    host_.SetEditBoxFocus();
  }
}

void TResultsListing::EditSearchxChange() {
  EmptyCountLabel();
  const std::size_t n = Trim(controls_.EditSearch->Text()).size();
  if (n == 0) {
    if (!controls_.timerFirstLetterSearch->Enabled()) controls_.timerFirstLetterSearch->SetEnabled(true);
  } else if (n == 1) {
    if (!settings_.AllEntriesEdition())
      FirstLetterSearch(false);
    else
      SearchListView(JumpText());
  } else {
    if (!controls_.timerListViewSearch->Enabled()) controls_.timerListViewSearch->SetEnabled(true);
  }
}

void TResultsListing::timerFirstLetterSearchTimer() {
  // Stopped first, so that a message pause inside the listing below cannot
  // deliver a second tick of the same timer.
  controls_.timerFirstLetterSearch->SetEnabled(false);
  if (!Trim(controls_.EditSearch->Text()).empty()) return;
  if (!settings_.AllEntriesEdition()) {
    FirstLetterSearch(true);
    return;
  }
  if (controls_.lvResults->RowCount() < 1) return;
  if (!allDataListed_) ShowAllData();
  if (controls_.lvResults->RowCount() < 1) return;
  controls_.lvResults->SetItemIndex(0);
  controls_.lvResults->ScrollIntoView(0, false);
}

void TResultsListing::DisplayOrderChanged() {
  allDataListed_ = false;
  // A non-empty count label marks a full-search result.
  if (!controls_.lblResultsCount->Caption().empty()) {
    FullSearch();
    return;
  }
  const std::u16string text = Trim(controls_.EditSearch->Text());
  if (text.empty()) {
    FirstLetterSearch(true);
    return;
  }
  if (controls_.lvResults->RowCount() == 0) return;
  FirstLetterSearch(false);
  if (text.size() >= 2) SearchListView(JumpText());
}

void TResultsListing::timerListViewSearchTimer() {
  controls_.timerListViewSearch->SetEnabled(false);
  SearchListView(JumpText());
}

}  // namespace gv
