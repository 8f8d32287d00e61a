#pragma once
#include <QPointer>
#include <QScrollBar>
#include <memory>
#include <string>
#include <vector>

#include "edition/InterfaceMessages.h"
#include "glossary/Edition.h"
#include "glossary/GlossaryStore.h"
#include "search/ResultsListing.h"
#include "ui/qt/QtApplication.h"
#include "ui/qt/QtButton.h"
#include "ui/qt/QtCheckBox.h"
#include "ui/qt/QtDragSource.h"
#include "ui/qt/QtEdit.h"
#include "ui/qt/QtGroupBox.h"
#include "ui/qt/QtLabel.h"
#include "ui/qt/QtListView.h"
#include "ui/qt/QtMemo.h"
#include "ui/qt/QtPanel.h"
#include "ui/qt/QtPicture.h"
#include "ui/qt/QtPopupMenu.h"
#include "ui/qt/QtProgressBar.h"
#include "ui/qt/QtRadioButton.h"
#include "ui/qt/QtRichEdit.h"
#include "ui/qt/QtTimer.h"
#include "ui/qt/QtWindow.h"

namespace gv {

// The glossary's one window: its layout for the edition, the results list,
// the notes panel, the interface language and the about panel. Browsing and
// searching live in TResultsListing, which this window hosts.
class TfMain final : private ISearchHost {
 public:
  TfMain(const TEdition& edition, qtk::TQtApplication& application);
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
  void MarkAllWords(qtk::TQtRichEdit& RE, const std::u16string& TheWord, tk::TColor Color, bool underline,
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
  qtk::TQtApplication& Application;
  TGlossaryStore Store;
  TInterfaceMessages Messages;
  bool FirstActivation = false;
  int LastListMouseX = 1;
  bool ResultsMenuFromKeyboard = false;

  std::unique_ptr<qtk::TQtWindow> fMain;
  std::unique_ptr<qtk::TQtPanel> pResults;
  std::unique_ptr<qtk::TQtListView> lvResults;
  QPointer<QScrollBar> scrResults;
  std::unique_ptr<qtk::TQtPanel> pSearch;
  std::unique_ptr<qtk::TQtEdit> EditSearch;
  std::unique_ptr<qtk::TQtButton> btnSearch1;
  std::unique_ptr<qtk::TQtRadioButton> rbDisplayOrder1;
  std::unique_ptr<qtk::TQtRadioButton> rbDisplayOrder2;
  std::unique_ptr<qtk::TQtLabel> lblResultsCount;
  std::unique_ptr<qtk::TQtProgressBar> progressSearch;
  std::unique_ptr<qtk::TQtPanel> pOptions;
  std::unique_ptr<qtk::TQtGroupBox> gbSearchOptions;
  std::unique_ptr<qtk::TQtCheckBox> chkWholeWordsOnly;
  std::unique_ptr<qtk::TQtCheckBox> chkCaseSensitive;
  std::unique_ptr<qtk::TQtCheckBox> chkIgnoreAccents;
  std::unique_ptr<qtk::TQtGroupBox> gbSearchIn;
  std::unique_ptr<qtk::TQtCheckBox> chkSearchInLang1;
  std::unique_ptr<qtk::TQtCheckBox> chkSearchInLang2;
  std::unique_ptr<qtk::TQtCheckBox> chkSearchInNotes;
  std::unique_ptr<qtk::TQtGroupBox> gbInterface;
  std::unique_ptr<qtk::TQtRadioButton> rbIntLang1;
  std::unique_ptr<qtk::TQtRadioButton> rbIntLang2;
  std::unique_ptr<qtk::TQtCheckBox> chkOnTop;
  std::unique_ptr<qtk::TQtLabel> lblCopyright;
  std::unique_ptr<qtk::TQtPicture> imgInfo;
  std::unique_ptr<qtk::TQtPanel> pNotes;
  std::unique_ptr<qtk::TQtRichEdit> reNotes;
  QPointer<QScrollBar> scrNotes;
  std::unique_ptr<qtk::TQtPanel> pAbout;
  std::unique_ptr<qtk::TQtLabel> lblAboutTitle;
  std::unique_ptr<qtk::TQtLabel> lblAboutDesc;
  std::unique_ptr<qtk::TQtLabel> lblAboutAppID;
  std::unique_ptr<qtk::TQtLabel> lblAboutDevBy;
  std::unique_ptr<qtk::TQtPicture> Image1;
  std::unique_ptr<qtk::TQtPicture> Image2;
  std::unique_ptr<qtk::TQtMemo> memAboutExtraInfo;
  std::unique_ptr<qtk::TQtPopupMenu> menuResults;
  qtk::TQtMenuItem* miResultsCopy = nullptr;
  std::unique_ptr<qtk::TQtPopupMenu> menuNotes;
  qtk::TQtMenuItem* miSelectAll = nullptr;
  qtk::TQtMenuItem* miNotesCopy = nullptr;
  qtk::TQtMenuItem* miAbout = nullptr;
  qtk::TQtMenuItem* miClose = nullptr;
  qtk::TQtDragSource DropTextSource1;
  std::unique_ptr<qtk::TQtTimer> timerAbout;
  std::unique_ptr<qtk::TQtTimer> timerFirstLetterSearch;
  std::unique_ptr<qtk::TQtTimer> timerListViewSearch;
  std::unique_ptr<TResultsListing> Search;

 private:
  void CreateControls();
  void SetAccessibility();
  void ConnectEvents();
  void FormCreate();
  void CreateListing();
  void PlaceResultsAndNotes();
  void ApplyCompactOptions();
  void ShowEditionControls();
  void PlaceStartupAboutPanel();
  void FormDestroy();
  void ShrinkWindow(int dWidth, int dHeight);  // keeps right/bottom anchored controls in place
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
