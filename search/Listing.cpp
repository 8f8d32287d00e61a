// How every listing fills the results list, shared by browsing and searching.
#include <initializer_list>

#include "edition/TextHelpers.h"
#include "search/LongWork.h"
#include "search/ResultsListing.h"

namespace gv {

TResultsListing::TResultsListing(const TEditionSettings& settings, const TGlossaryStore& store,
                                 const TInterfaceMessages& messages, const TSearchControls& controls, ISearchHost& host)
    : settings_(settings), store_(store), messages_(messages), controls_(controls), host_(host) {
  resultEntryIndexes_.assign(static_cast<std::size_t>(store_.iNumbOfEntries), 0);
  ChooseColumnWidths();
  AttachHandlers();
}

TResultsListing::~TResultsListing() { DetachHandlers(); }

// The controls whose events are the listing's own. The notes box has no
// handler: it is read when a search starts.
void TResultsListing::AttachHandlers() {
  controls_.EditSearch->OnChange = [this] { EditSearchxChange(); };
  controls_.chkWholeWordsOnly->OnClick = [this] { chkWholeWordsOnlyClick(); };
  controls_.chkCaseSensitive->OnClick = [this] { chkCaseSensitiveClick(); };
  controls_.chkIgnoreAccents->OnClick = [this] { chkIgnoreAccentsClick(); };
  controls_.chkSearchInLang1->OnClick = [this] { chkSearchInLang1Click(); };
  controls_.chkSearchInLang2->OnClick = [this] { chkSearchInLang2Click(); };
  controls_.timerFirstLetterSearch->OnTimer = [this] { timerFirstLetterSearchTimer(); };
  controls_.timerListViewSearch->OnTimer = [this] { timerListViewSearchTimer(); };
}

void TResultsListing::DetachHandlers() {
  for (tk::TTimer* timer : {controls_.timerFirstLetterSearch, controls_.timerListViewSearch}) {
    timer->SetEnabled(false);
    timer->OnTimer = nullptr;
  }
  controls_.EditSearch->OnChange = nullptr;
  for (tk::TCheckBox* box : {controls_.chkWholeWordsOnly, controls_.chkCaseSensitive, controls_.chkIgnoreAccents,
                             controls_.chkSearchInLang1, controls_.chkSearchInLang2})
    box->OnClick = nullptr;
}

// The widths that suit the edition's layout: two columns across the list
// (500 wide; in the compact layout the list is 340 wide and column 2 runs on
// under its edge), or one column as wide as the list leaves room for.
void TResultsListing::ChooseColumnWidths() {
  if (settings_.NumbOfLanguages != 1) {
    columnWidth1_ = 245;
    columnWidth2_ = 255;
  } else {
    columnWidth1_ = settings_.CompactOptions == 1 ? 340 : 490;
    columnWidth2_ = 0;
  }
}

TResultsListing::TLongWork::TLongWork(TResultsListing& listing, bool showsProgress)
    : listing_(listing), key_(listing.store_) {
  ++listing_.busyDepth_;
  if (!showsProgress && !listing_.paintsHeld_) {
    holdsPaints_ = listing_.paintsHeld_ = true;
    listing_.host_.HoldPaints(true);
  }
  listing_.host_.EnableControls(false);
  listing_.controls_.Application->SetCursor(tk::TCursor::Hourglass);
  listing_.controls_.Application->ProcessMessages();
}

TResultsListing::TLongWork::~TLongWork() {
  if (!ended_) End();
  --listing_.busyDepth_;
}

void TResultsListing::TLongWork::End() {
  ended_ = true;
  listing_.controls_.Application->SetCursor(tk::TCursor::Default);
  listing_.controls_.Application->ProcessMessages();
  listing_.host_.EnableControls(true);
  if (!holdsPaints_) return;
  holdsPaints_ = false;
  listing_.ReleasePaints();
}

// A modal box must not sit on a window that paints nothing.
void TResultsListing::ReleasePaints() {
  if (!paintsHeld_) return;
  paintsHeld_ = false;
  host_.HoldPaints(false);
}

bool TResultsListing::DisplayOrder1() const { return controls_.rbDisplayOrder1->Checked(); }

TResultsListing::TCurrentLists TResultsListing::Lists() const {
  if (DisplayOrder1()) return {&store_.DictionaryA, &store_.DictionaryB, &store_.FirstLettersA, store_.iNumbOfFLA};
  return {&store_.DictionaryB, &store_.DictionaryA, &store_.FirstLettersB, store_.iNumbOfFLB};
}

void TResultsListing::ListingReset() {
  controls_.lvResults->ClearRows();
  controls_.lvResults->ClearColumns();
  resultEntryIndexes_.assign(static_cast<std::size_t>(store_.iNumbOfEntries), 0);
  controls_.lvResults->SetShowColumnHeaders(false);
  controls_.lvResults->SetRowSelect(true);
  host_.SetNotesText(u"", u"");
}

void TResultsListing::ListingFinish() {
  AddColumns();
  SelectFirstRow();
}

void TResultsListing::AddColumns() {
  controls_.lvResults->AddColumn(columnWidth1_);
  if (settings_.Bilingual()) controls_.lvResults->AddColumn(columnWidth2_);
}

// Selecting a row shows its note.
void TResultsListing::SelectFirstRow() {
  if (controls_.lvResults->RowCount() > 0) controls_.lvResults->SetItemIndex(0);
}

std::u16string TResultsListing::Counterpart(const TDictionaryEntry& entry,
                                            const std::vector<TDictionaryEntry>& other) const {
  if (!settings_.Bilingual()) return {};
  return store_.DecryptThis(other[static_cast<std::size_t>(entry.DELanguageB)].DELanguageA);
}

void TResultsListing::AddRow(const std::u16string& caption, const std::u16string& counterpart, std::int32_t id) {
  const int row =
      settings_.Bilingual() ? controls_.lvResults->AddRow(caption, counterpart) : controls_.lvResults->AddRow(caption);
  if (row >= 0 && static_cast<std::size_t>(row) < resultEntryIndexes_.size())
    resultEntryIndexes_[static_cast<std::size_t>(row)] = id;
}

void TResultsListing::AddEntryRow(const TDictionaryEntry& entry, const std::vector<TDictionaryEntry>& other) {
  AddRow(store_.DecryptThis(entry.DELanguageA), Counterpart(entry, other), entry.DEID);
}

void TResultsListing::EmptyCountLabel() { controls_.lblResultsCount->SetCaption(u""); }

std::u16string TResultsListing::JumpText() const { return Trim(LowerCaseAscii(controls_.EditSearch->Text())); }

}  // namespace gv
