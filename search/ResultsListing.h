#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "edition/InterfaceMessages.h"
#include "glossary/Edition.h"
#include "glossary/GlossaryStore.h"
#include "toolkit/Application.h"
#include "toolkit/CheckBox.h"
#include "toolkit/Edit.h"
#include "toolkit/Label.h"
#include "toolkit/ListView.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/RadioButton.h"
#include "toolkit/Timer.h"

namespace gv {

// The controls that browsing and searching read and fill.
struct TSearchControls {
  tk::TApplication* Application = nullptr;
  tk::TEdit* EditSearch = nullptr;
  tk::TListView* lvResults = nullptr;
  tk::TLabel* lblResultsCount = nullptr;
  tk::TCheckBox* chkSearchInLang1 = nullptr;
  tk::TCheckBox* chkSearchInLang2 = nullptr;
  tk::TCheckBox* chkSearchInNotes = nullptr;
  tk::TCheckBox* chkWholeWordsOnly = nullptr;
  tk::TCheckBox* chkCaseSensitive = nullptr;
  tk::TCheckBox* chkIgnoreAccents = nullptr;
  tk::TRadioButton* rbDisplayOrder1 = nullptr;
  tk::TTimer* timerFirstLetterSearch = nullptr;
  tk::TTimer* timerListViewSearch = nullptr;
  tk::TProgressBar* progressSearch = nullptr;
};

// What the listings ask of the window around them.
class ISearchHost {
 public:
  virtual ~ISearchHost() = default;
  virtual void EnableControls(bool bAction) = 0;
  // While held, the window paints nothing; released, it paints what changed.
  virtual void HoldPaints(bool hold) = 0;
  virtual void SetEditBoxFocus() = 0;
  virtual void SetNotesText(const std::u16string& strTmp, const std::u16string& strItem) = 0;
  virtual void ClearNotesText() = 0;  // empties the notes text itself
  virtual void DisableThemesApp() = 0;
  virtual void EnableThemesApp() = 0;
  virtual std::u16string WindowCaption() const = 0;
};

// First-letter browsing, the list jump and the full search: the one place
// that fills the results list, and the owner of its listing state. It
// handles the search box's changes, the option boxes' clicks and the two
// browsing timers itself; the window forwards the search button, the drop
// and the display-order switch.
// Single-threaded; the message pauses inside long work may run timer ticks,
// which are handled against the list of that moment.
class TResultsListing final {
 public:
  TResultsListing(const TEditionSettings& settings, const TGlossaryStore& store, const TInterfaceMessages& messages,
                  const TSearchControls& controls, ISearchHost& host);
  ~TResultsListing();  // takes its handlers off the controls, which may outlive it
  TResultsListing(const TResultsListing&) = delete;
  TResultsListing& operator=(const TResultsListing&) = delete;

  // Browsing and the list jump.
  void FirstLetterSearch(bool blnAppStart);
  std::int32_t GetFirstLetterIndexPos(const std::u16string& strLetter, std::int32_t iNumbOfFL) const;
  void ShowAllData();
  void SearchListView(const std::u16string& FindText);
  void EditSearchxChange();
  void timerFirstLetterSearchTimer();
  void timerListViewSearchTimer();

  // The full search and its triggers.
  void FullSearch();
  void btnSearch1Click() { FullSearch(); }
  void DropTextTarget1Drop(const std::u16string& droppedText);
  void chkCaseSensitiveClick() { EmptyCountLabel(); }
  void chkIgnoreAccentsClick() { EmptyCountLabel(); }
  void chkWholeWordsOnlyClick() { EmptyCountLabel(); }
  void chkSearchInLang1Click();
  void chkSearchInLang2Click();

  // The display order has just changed (the checked button is the new one):
  // a full-search result is searched again, anything else listed by first
  // letter in the new order.
  void DisplayOrderChanged();

  // Listing state, written only here. ResultEntryIndexes[r] is the DEID of
  // row r's entry, 0 after the last row.
  const std::vector<std::int32_t>& ResultEntryIndexes() const { return resultEntryIndexes_; }
  bool AllDataListed() const { return allDataListed_; }
  // Every listing adds its columns with these widths.
  int ColumnWidth1() const { return columnWidth1_; }
  int ColumnWidth2() const { return columnWidth2_; }

  // True while a listing or search is under way (its message pauses included).
  bool Busy() const { return busyDepth_ > 0; }

 private:
  struct TCurrentLists {
    const std::vector<TDictionaryEntry>* Current;
    const std::vector<TDictionaryEntry>* Other;
    const std::vector<TFirstLetterPosition>* FirstLetters;
    std::int32_t GroupCount;
  };
  class TLongWork;
  class TUnderWay;
  struct TSearchRun;

  void AttachHandlers();
  void DetachHandlers();
  void ChooseColumnWidths();
  TCurrentLists Lists() const;
  bool DisplayOrder1() const;
  void ListingReset();
  void ListingFinish();  // AddColumns, then SelectFirstRow
  void AddColumns();
  void SelectFirstRow();
  void ListAllEntries();
  std::u16string Counterpart(const TDictionaryEntry& entry, const std::vector<TDictionaryEntry>& other) const;
  void AddEntryRow(const TDictionaryEntry& entry, const std::vector<TDictionaryEntry>& other);
  void AddRow(const std::u16string& caption, const std::u16string& counterpart, std::int32_t id);
  void EmptyCountLabel();
  std::u16string JumpText() const;  // search box text, A-Z lower-cased, trimmed

  // The steps of the full search.
  void ReleasePaints();
  void ClearNotesBeforeSearch();
  bool ShowsProgress() const;
  void StartProgress(TSearchRun& run);
  void StepProgress(TSearchRun& run);
  void StopProgress(const TSearchRun& run);
  std::int32_t WalkEntries(TSearchRun& run);
  void ShowMatchCount(std::int32_t count);
  void ListAllWhenNothingFound(const std::u16string& searchText);

  const TEditionSettings& settings_;
  const TGlossaryStore& store_;
  // The active interface's messages; the window rewrites them on every load.
  const TInterfaceMessages& messages_;
  TSearchControls controls_;
  ISearchHost& host_;
  std::vector<std::int32_t> resultEntryIndexes_;
  bool allDataListed_ = false;
  int columnWidth1_ = 0;
  int columnWidth2_ = 0;
  int busyDepth_ = 0;
  bool paintsHeld_ = false;  // by the outermost bracket that holds them
};

}  // namespace gv
