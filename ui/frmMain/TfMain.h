#pragma once
#include <memory>
#include <string>
#include <vector>

#include "edition/InterfaceMessages.h"
#include "glossary/Edition.h"
#include "glossary/GlossaryStore.h"
#include "search/ResultsListing.h"
#include "toolkit/Toolkit.h"

namespace gv {

// The glossary's one window: its layout for the edition, the results list,
// the notes panel, the interface language and the about panel. Browsing and
// searching live in TResultsListing, which this window hosts.
class TfMain final : private ISearchHost {
 public:
  // Every control is made through the toolkit, which outlives the window.
  TfMain(const TEdition& edition, tk::TToolkit& toolkit);
  ~TfMain() override;
  TfMain(const TfMain&) = delete;
  TfMain& operator=(const TfMain&) = delete;

  // The about panel: at start-up without the memo, later with it.
  static constexpr int kAboutPanelWidth = 328;
  static constexpr int kAboutPanelStartHeight = 190;
  static constexpr int kAboutPanelFullHeight = 308;

  void Show();  // centred on the screen

  // Window start-up and services.
  void FormActivate();
  void FormClick();
  void EnableControls(bool bAction) override;
  void HoldPaints(bool hold) override;
  void SetEditBoxFocus() override;
  void DisableThemesApp() override;
  void EnableThemesApp() override;
  void chkOnTopClick();
  void miCloseClick();

  // Results list.
  static std::u16string RemoveBracketed(const std::u16string& strText);
  void ListViewWndProc();
  void lvResultsMouseMove(int X, int Y);
  void lvResultsMouseDown(tk::TMouseButton Button, int X, int Y);
  void lvResultsSelectItem(int row, bool selected);
  // The context-menu key or Shift+F10 in the list: the menu for the
  // selected row, whose copy then takes column 1.
  void lvResultsMenuKey();
  void miResultsCopyClick();
  void rbDisplayOrder1Click();
  void rbDisplayOrder2Click();

  // Notes panel.
  void GetNotes();
  void SetNotesText(const std::u16string& strTmp, const std::u16string& strItem) override;
  struct TMarkOptions {
    bool WholeWord = false;
    bool MatchCase = false;
  };
  void MarkAllWords(tk::TRichEdit& RE, const std::u16string& TheWord, tk::TColor Color, bool underline,
                    TMarkOptions AOptions, int iStartFrom, bool blnIgnoreAccents);
  void reNotesEnter();
  void reNotesMouseDown(tk::TMouseButton Button, int X, int Y);
  void miSelectAllClick();
  void miNotesCopyClick();

  // Interface language.
  void LoadIntLangA();
  void LoadIntLangB();
  void SetInterfaceLang();
  void rbIntLang1Click() { SetInterfaceLang(); }
  void rbIntLang2Click() { SetInterfaceLang(); }

  // About panel.
  void LoadAboutPanel();
  void CloseAboutPanel();
  void SHOpen(const std::u16string& FileName, const std::u16string& Parameters);
  void miAboutClick() { LoadAboutPanel(); }
  void imgInfoClick();
  void timerAboutTimer() { CloseAboutPanel(); }
  void Image2Click() { SHOpen(Settings.MakerWebAddress, u""); }
  void Image2MouseMove();
  void pAboutMouseMove();

  // Everything below is the window's state, open to the tests.
  const TEdition& Edition;
  const TEditionSettings& Settings;
  tk::TToolkit& Toolkit;
  tk::TApplication& Application;
  TGlossaryStore Store;
  TInterfaceMessages Messages;
  bool FirstActivation = false;
  int LastListMouseX = 1;
  bool ResultsMenuFromKeyboard = false;

  std::unique_ptr<tk::TWindow> fMain;
  std::unique_ptr<tk::TPanel> pResults;
  std::unique_ptr<tk::TListView> lvResults;
  std::unique_ptr<tk::TScrollBar> scrResults;
  std::unique_ptr<tk::TPanel> pSearch;
  std::unique_ptr<tk::TEdit> EditSearch;
  std::unique_ptr<tk::TButton> btnSearch1;
  std::unique_ptr<tk::TRadioButton> rbDisplayOrder1;
  std::unique_ptr<tk::TRadioButton> rbDisplayOrder2;
  std::unique_ptr<tk::TLabel> lblResultsCount;
  std::unique_ptr<tk::TProgressBar> progressSearch;
  std::unique_ptr<tk::TPanel> pOptions;
  std::unique_ptr<tk::TGroupBox> gbSearchOptions;
  std::unique_ptr<tk::TCheckBox> chkWholeWordsOnly;
  std::unique_ptr<tk::TCheckBox> chkCaseSensitive;
  std::unique_ptr<tk::TCheckBox> chkIgnoreAccents;
  std::unique_ptr<tk::TGroupBox> gbSearchIn;
  std::unique_ptr<tk::TCheckBox> chkSearchInLang1;
  std::unique_ptr<tk::TCheckBox> chkSearchInLang2;
  std::unique_ptr<tk::TCheckBox> chkSearchInNotes;
  std::unique_ptr<tk::TGroupBox> gbInterface;
  std::unique_ptr<tk::TRadioButton> rbIntLang1;
  std::unique_ptr<tk::TRadioButton> rbIntLang2;
  std::unique_ptr<tk::TCheckBox> chkOnTop;
  std::unique_ptr<tk::TLabel> lblCopyright;
  std::unique_ptr<tk::TPicture> imgInfo;
  std::unique_ptr<tk::TPanel> pNotes;
  std::unique_ptr<tk::TRichEdit> reNotes;
  std::unique_ptr<tk::TScrollBar> scrNotes;
  std::unique_ptr<tk::TPanel> pAbout;
  std::unique_ptr<tk::TLabel> lblAboutTitle;
  std::unique_ptr<tk::TLabel> lblAboutDesc;
  std::unique_ptr<tk::TLabel> lblAboutAppID;
  std::unique_ptr<tk::TLabel> lblAboutDevBy;
  std::unique_ptr<tk::TPicture> Image1;
  std::unique_ptr<tk::TPicture> Image2;
  std::unique_ptr<tk::TMemo> memAboutExtraInfo;
  std::unique_ptr<tk::TPopupMenu> menuResults;
  tk::TMenuItem* miResultsCopy = nullptr;
  std::unique_ptr<tk::TPopupMenu> menuNotes;
  tk::TMenuItem* miSelectAll = nullptr;
  tk::TMenuItem* miNotesCopy = nullptr;
  tk::TMenuItem* miAbout = nullptr;
  tk::TMenuItem* miClose = nullptr;
  std::unique_ptr<tk::TDragSource> DropTextSource1;
  std::unique_ptr<tk::TTimer> timerAbout;
  std::unique_ptr<tk::TTimer> timerFirstLetterSearch;
  std::unique_ptr<tk::TTimer> timerListViewSearch;
  std::unique_ptr<TResultsListing> Listing;

 private:
  void CreateControls();
  void CreateOptions();
  void CreateAboutPanel();
  void SetAccessibility();
  void ConnectEvents();
  void FormCreate();
  void CreateListing();
  void PlaceResultsAndNotes();
  void ApplyCompactOptions();
  void ShowEditionControls();
  void PlaceStartupAboutPanel();
  void FormDestroy();
  void ShrinkWindow(int dWidth, int dHeight);
  void SetAboutTexts(bool interfaceA);
  int SelectedRow() const;  // first selected row, or -1
  std::u16string CellUnderPointer(int row) const;
  void LoadIntLang(bool interfaceB);
  void PlaceSearchBar(int N1, int N2, int S, bool interfaceB);
  void SetCommonCaptions(const TInterfaceTexts& t);
  void SetMenuCaptions(const TInterfaceTexts& t);

  // ISearchHost
  void ClearNotesText() override;
  std::u16string WindowCaption() const override;
};

}  // namespace gv
