// How every listing fills the results list, shared by browsing and searching.
#include "edition/TextHelpers.h"
#include "search/LongWork.h"
#include "search/ResultsListing.h"

namespace gv {

TResultsListing::TResultsListing(const TEditionSettings& settings, const TGlossaryStore& store,
                                 const TInterfaceMessages& messages, const TSearchControls& controls,
                                 ISearchHost& host)
    : Settings(settings), Store(store), Messages(messages), C(controls), Host(host) {
  ResultEntryIndexes.assign(static_cast<std::size_t>(Store.iNumbOfEntries), 0);
}

TResultsListing::TLongWork::TLongWork(TResultsListing& listing) : Listing(listing) {
  ++Listing.BusyDepth;
  Listing.Host.EnableControls(false);
  Listing.C.Application->SetCursor(tk::TCursor::Hourglass);
  Listing.C.Application->ProcessMessages();
}

TResultsListing::TLongWork::~TLongWork() {
  if (!Ended) End();
  --Listing.BusyDepth;
}

void TResultsListing::TLongWork::End() {
  Ended = true;
  Listing.C.Application->SetCursor(tk::TCursor::Default);
  Listing.C.Application->ProcessMessages();
  Listing.Host.EnableControls(true);
}

bool TResultsListing::DisplayOrder1() const { return C.rbDisplayOrder1->Checked(); }

TResultsListing::TCurrentLists TResultsListing::Lists() const {
  if (DisplayOrder1()) return {&Store.DictionaryA, &Store.DictionaryB, &Store.FirstLettersA, Store.iNumbOfFLA};
  return {&Store.DictionaryB, &Store.DictionaryA, &Store.FirstLettersB, Store.iNumbOfFLB};
}

void TResultsListing::ListingReset() {
  C.lvResults->ClearRows();
  C.lvResults->ClearColumns();
  ResultEntryIndexes.assign(static_cast<std::size_t>(Store.iNumbOfEntries), 0);
  C.lvResults->SetShowColumnHeaders(false);
  C.lvResults->SetRowSelect(true);
  Host.SetNotesText(u"", u"");
}

void TResultsListing::ListingFinish() {
  AddColumns();
  SelectFirstRow();
}

void TResultsListing::AddColumns() {
  C.lvResults->AddColumn(ColumnWidth1);
  if (Settings.Bilingual()) C.lvResults->AddColumn(ColumnWidth2);
}

// Selecting a row shows its note.
void TResultsListing::SelectFirstRow() {
  if (C.lvResults->RowCount() > 0) C.lvResults->SetItemIndex(0);
}

std::u16string TResultsListing::Counterpart(const TDictionaryEntry& entry,
                                            const std::vector<TDictionaryEntry>& other) const {
  if (!Settings.Bilingual()) return {};
  return Store.DecryptThis(other[static_cast<std::size_t>(entry.DELanguageB)].DELanguageA);
}

void TResultsListing::AddRow(const std::u16string& caption, const std::u16string& counterpart, std::int32_t id) {
  const int row = Settings.Bilingual() ? C.lvResults->AddRow(caption, counterpart) : C.lvResults->AddRow(caption);
  if (row >= 0 && static_cast<std::size_t>(row) < ResultEntryIndexes.size())
    ResultEntryIndexes[static_cast<std::size_t>(row)] = id;
}

void TResultsListing::AddEntryRow(const TDictionaryEntry& entry, const std::vector<TDictionaryEntry>& other) {
  AddRow(Store.DecryptThis(entry.DELanguageA), Counterpart(entry, other), entry.DEID);
}

void TResultsListing::EmptyCountLabel() { C.lblResultsCount->SetCaption(u""); }

std::u16string TResultsListing::JumpText() const { return Trim(LowerCaseAscii(C.EditSearch->Text())); }

}  // namespace gv
