// How every listing fills the results list, shared by browsing and searching.
#include "edition/TextHelpers.h"
#include "search/SearchWindow.h"

namespace gv {

TSearchWindow::TSearchWindow(const TEdition& edition, const TGlossaryStore& store, const TSearchControls& controls,
                             ISearchHost& host)
    : Edition(edition), Settings(edition.Settings), Store(store), C(controls), Host(host) {
  ResultEntryIndexes.assign(static_cast<std::size_t>(Store.iNumbOfEntries), 0);
}

bool TSearchWindow::DisplayOrder1() const { return C.rbDisplayOrder1->Checked(); }

TSearchWindow::TCurrentLists TSearchWindow::Lists() const {
  if (DisplayOrder1()) return {&Store.DictionaryA, &Store.DictionaryB, &Store.FirstLettersA, Store.iNumbOfFLA};
  return {&Store.DictionaryB, &Store.DictionaryA, &Store.FirstLettersB, Store.iNumbOfFLB};
}

void TSearchWindow::ListingReset() {
  C.lvResults->ClearRows();
  C.lvResults->ClearColumns();
  ResultEntryIndexes.assign(static_cast<std::size_t>(Store.iNumbOfEntries), 0);
  C.lvResults->SetShowColumnHeaders(false);
  C.lvResults->SetRowSelect(true);
  Host.SetNotesText(u"", u"");
}

void TSearchWindow::ListingFinish() {
  C.lvResults->AddColumn(ColumnWidth1);
  if (Settings.Bilingual()) C.lvResults->AddColumn(ColumnWidth2);
  if (C.lvResults->RowCount() > 0) C.lvResults->SetItemIndex(0);
}

void TSearchWindow::AddRow(const std::u16string& caption, const std::u16string& counterpart, std::int32_t id) {
  const int row = Settings.Bilingual() ? C.lvResults->AddRow(caption, counterpart) : C.lvResults->AddRow(caption);
  if (row >= 0 && static_cast<std::size_t>(row) < ResultEntryIndexes.size())
    ResultEntryIndexes[static_cast<std::size_t>(row)] = id;
}

void TSearchWindow::AddEntryRow(const TDictionaryEntry& entry, const std::vector<TDictionaryEntry>& other) {
  const std::u16string caption = Store.DecryptThis(entry.DELanguageA);
  const std::u16string counterpart =
      Settings.Bilingual() ? Store.DecryptThis(other[static_cast<std::size_t>(entry.DELanguageB)].DELanguageA)
                           : std::u16string();
  AddRow(caption, counterpart, entry.DEID);
}

void TSearchWindow::EmptyCountLabel() { C.lblResultsCount->SetCaption(u""); }

std::u16string TSearchWindow::JumpText() const { return Trim(LowerCaseAscii(C.EditSearch->Text())); }

}  // namespace gv
