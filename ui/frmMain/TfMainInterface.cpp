// Loading an interface-text table into the window, and switching between the
// two tables.
#include "edition/FixedTexts.h"
#include "edition/TextHelpers.h"
#include "ui/frmMain/TfMain.h"

namespace gv {

namespace {

// Every occurrence of from, found ignoring case, replaced by to.
std::u16string ReplaceIgnoringCase(const std::u16string& text, const std::u16string& from, const std::u16string& to) {
  if (from.empty()) return text;
  const std::u16string lowerText = LowerCaseFull(text);
  const std::u16string lowerFrom = LowerCaseFull(from);
  std::u16string result;
  std::size_t pos = 0;
  for (std::size_t at = lowerText.find(lowerFrom); at != std::u16string::npos; at = lowerText.find(lowerFrom, pos)) {
    result += text.substr(pos, at - pos) + to;
    pos = at + from.size();
  }
  return result + text.substr(pos);
}

}  // namespace

void TfMain::PlaceSearchBar(int N1, int N2, int S, bool interfaceB) {
  const int W = lvResults->Width();
  const bool oneLanguage = !interfaceB && Settings.NumbOfLanguages == 1;
  EditSearch->SetWidth(oneLanguage ? W - (S + 10) : W - (2 * (N1 + N2) + S + 34));
  btnSearch1->SetLeft(EditSearch->Width() + 6);
  btnSearch1->SetWidth(S);
  tk::TRadioButton& first = interfaceB ? *rbDisplayOrder2 : *rbDisplayOrder1;
  tk::TRadioButton& second = interfaceB ? *rbDisplayOrder1 : *rbDisplayOrder2;
  first.SetLeft(btnSearch1->Left() + S + 4);
  first.SetWidth(N1 + N2 + 10);
  second.SetLeft(first.Left() + first.Width());
  second.SetWidth(first.Width());
}

void TfMain::LoadIntLangA() { LoadIntLang(false); }

void TfMain::LoadIntLangB() { LoadIntLang(true); }

// Interface A names language 1 by its own table and language 2 by a setting;
// interface B the other way round, and puts language 2's order button first.
void TfMain::LoadIntLang(bool interfaceB) {
  const TInterfaceTexts& t = interfaceB ? Edition.TableB : Edition.TableA;
  const std::u16string& lang1 = interfaceB ? Settings.Lang1NameB : Store.Lang1Name;
  const std::u16string& lang2 = interfaceB ? Store.Lang2Name : Settings.Lang2NameA;
  chkSearchInLang1->SetCaption(lang1);
  chkSearchInLang2->SetCaption(lang2);
  rbDisplayOrder1->SetCaption(lang1 + kLanguageSeparator + lang2);
  rbDisplayOrder2->SetCaption(lang2 + kLanguageSeparator + lang1);
  PlaceSearchBar(t.LangNameWidth, interfaceB ? Settings.Lang1NameWidthB : Settings.Lang2NameWidthA, t.SearchButtonWidth,
                 interfaceB);
  rbIntLang1->SetCaption(interfaceB ? Settings.Lang1NameB : Edition.TableA.LangName);
  rbIntLang2->SetCaption(interfaceB ? Edition.TableB.LangName : Settings.Lang2NameA);
  SetCommonCaptions(t);
  Messages = ComposeInterfaceMessages(t, Settings);
  fMain->SetCaption(interfaceB ? Settings.AppTitleB : Settings.AppTitleA);
  SetMenuCaptions(t);
  SetAboutTexts(!interfaceB);
}

void TfMain::SetCommonCaptions(const TInterfaceTexts& t) {
  btnSearch1->SetCaption(t.SearchCaption);
  gbSearchIn->SetCaption(t.SearchInCaption + Settings.CaptionPadding);
  gbSearchOptions->SetCaption(t.SearchOptionsCaption + Settings.CaptionPadding);
  chkOnTop->SetCaption(kOnTopCaption);
  if (Settings.SearchInNotesAvailable == 1)
    chkSearchInNotes->SetCaption(Settings.NotesAreDefinitions == 1 ? t.NotesDefinitionsCaption : t.NotesInfoCaption);
  chkWholeWordsOnly->SetCaption(t.WholeWordsCaption);
  chkCaseSensitive->SetCaption(t.CaseSensitiveCaption);
  chkIgnoreAccents->SetCaption(t.IgnoreAccentsCaption);
}

void TfMain::SetMenuCaptions(const TInterfaceTexts& t) {
  miResultsCopy->SetCaption(t.CopyCaption);
  miNotesCopy->SetCaption(t.CopyCaption);
  miSelectAll->SetCaption(kSelectAllCaption);
  gbInterface->SetCaption(t.InterfaceCaption + Settings.CaptionPadding);
  miAbout->SetCaption(kAboutMenuCaption);
  miClose->SetCaption(kCloseMenuCaption);
}

void TfMain::SetInterfaceLang() {
  const bool toA = rbIntLang1->Checked();
  if (toA)
    LoadIntLangA();
  else
    LoadIntLangB();
  const int top1 = chkSearchInLang1->Top();
  chkSearchInLang1->SetTop(chkSearchInLang2->Top());
  chkSearchInLang2->SetTop(top1);
  const TInterfaceTexts& from = toA ? Edition.TableB : Edition.TableA;
  const TInterfaceTexts& to = toA ? Edition.TableA : Edition.TableB;
  std::u16string label = lblResultsCount->Caption();
  label = ReplaceIgnoringCase(label, from.NoMatchesText, to.NoMatchesText);
  label = ReplaceIgnoringCase(label, from.MatchesWord, to.MatchesWord);
  label = ReplaceIgnoringCase(label, from.MatchWord, to.MatchWord);
  lblResultsCount->SetCaption(label);
  Application.SetTitle(fMain->Caption());
}

}  // namespace gv
