#pragma once
// What the tests read off a results listing, the same over the fake controls
// and over the real window: rows, captions, the count label, the selection,
// and whether the list and its entry identifiers agree.
#include <cstdint>
#include <string>
#include <vector>

#include "glossary/GlossaryStore.h"
#include "search/ResultsListing.h"
#include "toolkit/Label.h"
#include "toolkit/ListView.h"
#include "toolkit/RadioButton.h"

namespace gv::test {

class TListingReadout {
 public:
  int Rows() const { return list_->RowCount(); }
  std::u16string Caption(int row) const { return list_->RowCaption(row); }
  std::u16string SubItem(int row) const { return list_->RowSubItem(row); }
  std::vector<std::u16string> Captions() const {
    std::vector<std::u16string> all;
    for (int r = 0; r < Rows(); ++r) all.push_back(Caption(r));
    return all;
  }
  std::u16string Label() const { return label_->Caption(); }
  int Columns() const { return list_->ColumnCount(); }
  int Selected() const { return list_->ItemIndex(); }
  std::u16string SelectedCaption() const { return Selected() < 0 ? u"(none)" : Caption(Selected()); }

  // Every row's identifier leads to an entry of the current list with that
  // row's text, and the elements after the last row are 0.
  bool ListConsistent() const {
    const auto& current = order1_->Checked() ? store_->DictionaryA : store_->DictionaryB;
    const std::vector<std::int32_t>& ids = listing_->ResultEntryIndexes();
    if (ids.size() != static_cast<std::size_t>(store_->iNumbOfEntries)) return false;
    for (int r = 0; r < Rows(); ++r) {
      const std::int32_t id = ids.at(static_cast<std::size_t>(r));
      bool found = false;
      for (const TDictionaryEntry& e : current)
        if (e.DEID == id && store_->DecryptThis(e.DELanguageA) == Caption(r)) found = true;
      if (!found) return false;
    }
    for (std::size_t r = static_cast<std::size_t>(Rows()); r < ids.size(); ++r)
      if (ids[r] != 0) return false;
    return true;
  }

 protected:
  // The harness points the readout at its controls once they exist.
  void ReadFrom(const tk::TListView& list, const tk::TLabel& label, const tk::TRadioButton& order1,
                const TResultsListing& listing, const TGlossaryStore& store) {
    list_ = &list;
    label_ = &label;
    order1_ = &order1;
    listing_ = &listing;
    store_ = &store;
  }

 private:
  const tk::TListView* list_ = nullptr;
  const tk::TLabel* label_ = nullptr;
  const tk::TRadioButton* order1_ = nullptr;
  const TResultsListing* listing_ = nullptr;
  const TGlossaryStore* store_ = nullptr;
};

}  // namespace gv::test
