// The full search over every entry, and the controls that start or reset it.
#include <algorithm>
#include <cmath>

#include "edition/TextHelpers.h"
#include "search/Busy.h"
#include "search/SearchText.h"
#include "search/SearchWindow.h"

namespace gv {

namespace {

// Rounds to the nearest whole number, a half to the even neighbour.
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

void TSearchWindow::FullSearch() {
  if (Busy()) return;
  const int width = C.lvResults->Width();
  const std::u16string searchText = Trim(C.EditSearch->Text());
  if (static_cast<std::int32_t>(searchText.size()) < Settings.MinSearchLength) {
    C.Application->MessageBox(Messages->MsgMinSearchLength, Host.WindowCaption());
    return;
  }
  TBusy busy(BusyDepth);
  Host.EnableControls(false);
  C.Application->SetCursor(tk::TCursor::Hourglass);
  C.Application->ProcessMessages();

  ListingReset();
  C.lvResults->SetWidth(width);
  if (Settings.SearchInNotesAvailable == 1) {
    Host.ClearNotesText();
    EmptyCountLabel();
    C.Application->ProcessMessages();
  }

  TSearchOptions options;
  options.WholeWordsOnly = C.chkWholeWordsOnly->Checked();
  options.CaseSensitive = C.chkCaseSensitive->Checked();
  options.IgnoreAccents = C.chkIgnoreAccents->Checked();
  const std::u16string needle = PrepareNeedle(searchText, options);

  const bool searchNotes = Settings.SearchInNotesAvailable == 1 && C.chkSearchInNotes->Checked();
  const bool showProgress = Settings.ShowSearchProgress == 1 && C.chkSearchInNotes->Checked();
  int stepLength = 0;
  int stepCounter = 0;
  if (showProgress) {
    Host.DisableThemesApp();
    C.progressSearch->SetPosition(0);
    C.progressSearch->SetVisible(true);
    C.progressSearch->SetColors({211, 211, 211}, {210, 105, 30});
    stepLength = RoundHalfEven(Store.iNumbOfEntries / 100.0);
  }

  const bool order1 = DisplayOrder1();
  const TCurrentLists lists = Lists();
  const bool bilingual = Settings.Bilingual();
  THaystackParts parts;
  parts.SearchLang1 = C.chkSearchInLang1->Checked();
  parts.SearchLang2 = C.chkSearchInLang2->Checked();
  parts.SearchNote = searchNotes;
  std::u16string haystack;
  std::int32_t count = 0;

  C.lvResults->BeginUpdate();
  for (std::int32_t index = 0; index < Store.iNumbOfEntries; ++index) {
    const TDictionaryEntry& entry = (*lists.Current)[static_cast<std::size_t>(index)];
    if (showProgress && ++stepCounter >= stepLength) {
      C.progressSearch->SetPosition(C.progressSearch->Position() + 1);
      C.Application->ProcessMessages();
      stepCounter = 0;
    }
    const std::u16string term = Store.DecryptThis(entry.DELanguageA);
    const std::u16string counterpart =
        bilingual ? Store.DecryptThis((*lists.Other)[static_cast<std::size_t>(entry.DELanguageB)].DELanguageA)
                  : std::u16string();
    const std::u16string note =
        searchNotes ? Store.DecryptThis(Store.EntryNotes[static_cast<std::size_t>(entry.DEID)]) : std::u16string();
    parts.Lang1 = order1 ? term : counterpart;
    parts.Lang2 = order1 ? counterpart : term;
    parts.Note = note;
    PrepareHaystack(parts, options, haystack);
    if (!Contains(haystack, needle)) continue;
    AddRow(term, counterpart, entry.DEID);
    if (++count >= Settings.MaxResults) {
      C.Application->SetCursor(tk::TCursor::Default);
      C.Application->MessageBox(Messages->MsgTooManyMatches, Host.WindowCaption());
      break;
    }
  }
  C.lvResults->EndUpdate();
  C.lvResults->AddColumn(ColumnWidth1);
  if (bilingual) C.lvResults->AddColumn(ColumnWidth2);

  C.lblResultsCount->SetCaption(DecimalText(count) + u" " + (count == 1 ? Messages->MsgMatch : Messages->MsgMatches));
  if (C.lvResults->RowCount() > 0) C.lvResults->SetItemIndex(0);
  if (showProgress) {
    C.progressSearch->SetVisible(false);
    Host.EnableThemesApp();
  }
  if (C.lvResults->RowCount() > 0) {
    AllDataListed = false;
  } else if (Settings.AllEntriesEdition()) {
    --BusyDepth;  // the all-entries listing below is part of this search
    ShowAllData();
    ++BusyDepth;
    C.lblResultsCount->SetCaption(Messages->MsgNoMatches + u" \"" + searchText + u"\"");
  }
  C.Application->SetCursor(tk::TCursor::Default);
  C.Application->ProcessMessages();
  Host.EnableControls(true);
  Host.SetEditBoxFocus();
}

void TSearchWindow::DropTextTarget1Drop(const std::u16string& droppedText) {
  const auto limit = static_cast<std::uint16_t>(std::clamp(Settings.MaxSearchLength, 0, 0xFFFF));
  C.EditSearch->SetText(LeftPartKeepingPairs(droppedText, limit));
  FullSearch();
}

void TSearchWindow::chkSearchInLang1Click() {
  if (!C.chkSearchInLang1->Checked() && !C.chkSearchInLang2->Checked()) C.chkSearchInLang2->SetChecked(true);
  EmptyCountLabel();
}

void TSearchWindow::chkSearchInLang2Click() {
  if (!C.chkSearchInLang1->Checked() && !C.chkSearchInLang2->Checked()) C.chkSearchInLang1->SetChecked(true);
  EmptyCountLabel();
}

}  // namespace gv
