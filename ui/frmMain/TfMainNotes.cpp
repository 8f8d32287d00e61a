// The notes panel: the selected entry's note, its heading in one-language
// editions, the marks of the search words, and the notes menu.
#include "edition/TextHelpers.h"
#include "search/NoteMarks.h"
#include "ui/frmMain/TfMain.h"

namespace gv {

namespace {
constexpr tk::TColor kDarkRed{139, 0, 0};
}

void TfMain::GetNotes() {
  if (Settings.HasNotes != 1) return;
  const int r = SelectedRow();
  if (r < 0) return;
  const std::int32_t id = Listing->ResultEntryIndexes().at(static_cast<std::size_t>(r));
  const std::u16string note = Store.DecryptThis(Store.EntryNotes.at(static_cast<std::size_t>(id)));
  const std::u16string caption = lvResults->RowCaption(r);
  SetNotesText(note, caption);
  if (!chkSearchInNotes->Checked()) return;
  TMarkOptions options;
  options.MatchCase = chkCaseSensitive->Checked();
  options.WholeWord = chkWholeWordsOnly->Checked();
  // The heading and its line break are skipped; a bilingual note has no
  // heading, so it is searched from its first character.
  const int startFrom = Settings.Bilingual() ? 0 : static_cast<int>(caption.size()) + 1;
  MarkAllWords(*reNotes, Trim(EditSearch->Text()), kDarkRed, true, options, startFrom, chkIgnoreAccents->Checked());
}

void TfMain::SetNotesText(const std::u16string& strTmp, const std::u16string& strItem) {
  if (Settings.HasNotes != 1) return;
  if (strTmp.size() > 100) reNotes->SetWidth(Settings.NotesEditWidth);
  if (strTmp.empty()) {
    scrNotes->SetVisible(false);
    reNotes->SetWidth(Settings.NotesPanelWidth);
    return;
  }
  if (Settings.NumbOfLanguages == 1) {
    reNotes->SetText(strItem + u"\r\n\r\n" + strTmp);
    const int size = strItem.size() > 40 ? 8 : strItem.size() >= 36 ? 10 : 11;
    reNotes->SetSelStart(0);
    reNotes->SetSelLength(static_cast<int>(strItem.size()));
    reNotes->SetSelectionFormat(kDarkRed, true, false, false, false, size);
    reNotes->SetSelStart(0);
    reNotes->SetSelLength(0);
  } else {
    reNotes->SetText(strTmp);
  }
  reNotes->ScrollToTop();
  const bool overflows = reNotes->LineCount() * reNotes->TextHeightJj() > reNotes->Height();
  scrNotes->SetVisible(overflows);
  reNotes->SetWidth(overflows ? Settings.NotesEditWidth : Settings.NotesPanelWidth);
}

void TfMain::MarkAllWords(tk::TRichEdit& RE, const std::u16string& TheWord, tk::TColor Color, bool underline,
                          TMarkOptions AOptions, int iStartFrom, bool blnIgnoreAccents) {
  TMarkSearch search;
  search.WholeWord = AOptions.WholeWord;
  search.MatchCase = AOptions.MatchCase;
  search.IgnoreAccents = blnIgnoreAccents;
  search.StartFrom = static_cast<std::size_t>(std::max(0, iStartFrom));
  search.MinWordLength = static_cast<std::size_t>(std::max(1, Settings.MinSearchLength));
  // The rich edit counts a line break as one position.
  const std::u16string text = ReplaceAll(RE.Text(), u"\r\n", u"\n");
  for (const TMarkRange& mark : FindMarks(text, TheWord, search)) {
    RE.SetSelStart(static_cast<int>(mark.Start));
    RE.SetSelLength(static_cast<int>(mark.Length));
    RE.SetSelectionFormat(Color, false, false, underline, false, 0);
  }
}

void TfMain::reNotesEnter() {
  if (pAbout->Visible()) CloseAboutPanel();
}

void TfMain::reNotesMouseDown(tk::TMouseButton Button, int /*X*/, int /*Y*/) {
  const tk::TPoint screen = Toolkit.PointerPos();
  if (Button != tk::TMouseButton::Right || reNotes->Text().empty()) return;
  miNotesCopy->SetEnabled(reNotes->SelLength() > 0);
  menuNotes->Popup(screen);
}

void TfMain::miSelectAllClick() { reNotes->SelectAll(); }

void TfMain::miNotesCopyClick() { Toolkit.Clipboard().SetText(reNotes->SelectedText()); }

}  // namespace gv
