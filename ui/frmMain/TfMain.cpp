// The main window: its controls, its start-up for the edition and the
// window-wide services the other parts call.
#include "ui/frmMain/TfMain.h"

#include <stdexcept>

#include "edition/FixedTexts.h"
#include "ui/qt/ScrollBarBinding.h"
#include "ui/qt/QtResources.h"
#include "ui/qt/QtTheme.h"

namespace gv {

using qtk::TPanelStyle;

namespace {

// The window as designed, before the edition's layout rules adapt it.
constexpr int kDesignClientWidth = 827;
constexpr int kDesignClientHeight = 411;

template <class T, class... Args>
std::unique_ptr<T> Make(const tk::TRect& bounds, Args&&... args) {
  auto control = std::make_unique<T>(std::forward<Args>(args)...);
  control->SetBounds(bounds);
  return control;
}

}  // namespace

TfMain::TfMain(const TEdition& edition, qtk::TQtApplication& application)
    : Edition(edition), Settings(edition.Settings), Application(application) {
  CreateControls();
  FormCreate();
}

TfMain::~TfMain() {
  FormDestroy();
  // Handlers may reach other controls: stop every event before the controls go.
  for (qtk::TQtTimer* t : {timerAbout.get(), timerFirstLetterSearch.get(), timerListViewSearch.get()}) {
    t->SetEnabled(false);
    t->OnTimer = nullptr;
  }
  EditSearch->OnChange = nullptr;
  lvResults->OnSelectItem = nullptr;
}

void TfMain::CreateControls() {
  fMain = std::make_unique<qtk::TQtWindow>();
  fMain->SetClientSize(kDesignClientWidth, kDesignClientHeight);
  QWidget* client = fMain->Client();

  pResults = Make<qtk::TQtPanel>({8, 8, 500, 198}, client, TPanelStyle::None);
  lvResults = Make<qtk::TQtListView>({0, 0, 500, 198}, pResults->Widget());
  scrResults = new QScrollBar(Qt::Vertical, pResults->Widget());
  scrResults->setGeometry(481, 0, 19, 198);
  qtk::BindScrollBar(scrResults, lvResults->View());

  pSearch = Make<qtk::TQtPanel>({8, 212, 500, 35}, client, TPanelStyle::Framed);
  EditSearch = Make<qtk::TQtEdit>({3, 6, 121, 19}, pSearch->Widget());
  btnSearch1 = Make<qtk::TQtButton>({130, 2, 57, 19}, pSearch->Widget());
  btnSearch1->SetDefault(true);
  rbDisplayOrder1 = Make<qtk::TQtRadioButton>({208, 5, 113, 25}, pSearch->Widget());
  rbDisplayOrder2 = Make<qtk::TQtRadioButton>({347, 5, 113, 25}, pSearch->Widget());
  rbDisplayOrder1->SetChecked(true);

  lblResultsCount = Make<qtk::TQtLabel>({8, 249, 480, 15}, client);
  progressSearch = Make<qtk::TQtProgressBar>({120, 248, 272, 17}, client);
  progressSearch->SetVisible(false);

  pOptions = Make<qtk::TQtPanel>({8, 266, 500, 112}, client, TPanelStyle::Framed);
  gbSearchOptions = Make<qtk::TQtGroupBox>({13, 10, 152, 91}, pOptions->Widget());
  chkWholeWordsOnly = Make<qtk::TQtCheckBox>({1, 20, 148, 25}, gbSearchOptions->Widget());
  chkCaseSensitive = Make<qtk::TQtCheckBox>({1, 41, 148, 25}, gbSearchOptions->Widget());
  chkIgnoreAccents = Make<qtk::TQtCheckBox>({1, 62, 148, 25}, gbSearchOptions->Widget());
  chkIgnoreAccents->SetVisible(false);
  gbSearchIn = Make<qtk::TQtGroupBox>({175, 10, 152, 91}, pOptions->Widget());
  chkSearchInLang1 = Make<qtk::TQtCheckBox>({1, 20, 148, 25}, gbSearchIn->Widget());
  chkSearchInLang2 = Make<qtk::TQtCheckBox>({1, 41, 148, 25}, gbSearchIn->Widget());
  chkSearchInNotes = Make<qtk::TQtCheckBox>({1, 62, 148, 25}, gbSearchIn->Widget());
  chkSearchInLang1->SetChecked(true);
  chkSearchInLang2->SetChecked(true);
  chkSearchInNotes->SetVisible(false);
  gbInterface = Make<qtk::TQtGroupBox>({336, 10, 152, 91}, pOptions->Widget());
  rbIntLang1 = Make<qtk::TQtRadioButton>({1, 20, 148, 25}, gbInterface->Widget());
  rbIntLang2 = Make<qtk::TQtRadioButton>({1, 41, 148, 25}, gbInterface->Widget());
  chkOnTop = Make<qtk::TQtCheckBox>({1, 62, 148, 25}, gbInterface->Widget());
  rbIntLang1->SetChecked(true);

  // Right-aligned, ending just left of the information picture.
  lblCopyright = std::make_unique<qtk::TQtLabel>(client);
  lblCopyright->SetAutoSize(false);
  lblCopyright->SetAlignRight(true);
  lblCopyright->SetBounds({500, 390, 300, 15});
  imgInfo = Make<qtk::TQtPicture>({804, 389, 15, 15}, client, qtk::kResInfo);

  pNotes = Make<qtk::TQtPanel>({512, 8, 312, 370}, client, TPanelStyle::Framed);
  pNotes->SetVisible(false);
  reNotes = Make<qtk::TQtRichEdit>({3, 2, 281, 365}, pNotes->Widget());
  scrNotes = new QScrollBar(Qt::Vertical, pNotes->Widget());
  scrNotes->setGeometry(285, 0, 19, 370);
  qtk::BindScrollBar(scrNotes, reNotes->View());

  pAbout = Make<qtk::TQtPanel>({472, 440, kAboutPanelWidth, 313}, client, TPanelStyle::Raised);
  pAbout->SetVisible(false);
  QWidget* about = pAbout->Widget();
  lblAboutTitle = Make<qtk::TQtLabel>({16, 14, 296, 22}, about);
  lblAboutTitle->SetPointSize(11);
  lblAboutTitle->SetShadow(2);
  lblAboutTitle->SetAutoSize(true);
  lblAboutDesc = std::make_unique<qtk::TQtLabel>(about);
  lblAboutDesc->SetAutoSize(false);
  lblAboutDesc->SetWordWrap(true);
  lblAboutDesc->SetBounds({58, 43, 252, 70});
  lblAboutAppID = Make<qtk::TQtLabel>({58, 118, 262, 15}, about);
  lblAboutDevBy = Make<qtk::TQtLabel>({58, 140, 110, 15}, about);
  Image1 = Make<qtk::TQtPicture>({17, 45, 27, 129}, about, qtk::kResImage1);
  Image2 = Make<qtk::TQtPicture>({171, 142, 140, 41}, about, qtk::kResImage2);
  memAboutExtraInfo = Make<qtk::TQtMemo>({17, 200, 296, 97}, about);

  menuResults = std::make_unique<qtk::TQtPopupMenu>(lvResults->Widget());
  miResultsCopy = menuResults->AddItem(u"Copy");
  menuNotes = std::make_unique<qtk::TQtPopupMenu>(reNotes->Widget());
  miSelectAll = menuNotes->AddItem(kSelectAllCaption);
  miNotesCopy = menuNotes->AddItem(u"Copy");
  miAbout = fMain->SystemMenu()->AddItem(kAboutMenuCaption);
  miClose = fMain->SystemMenu()->AddItem(kCloseMenuCaption);

  SetAccessibility();

  timerAbout = std::make_unique<qtk::TQtTimer>(fMain->Client(), 10000);
  timerFirstLetterSearch = std::make_unique<qtk::TQtTimer>(fMain->Client(), 500);
  timerListViewSearch = std::make_unique<qtk::TQtTimer>(fMain->Client(), 400);
}

void TfMain::SetAccessibility() {
  // Only controls without a visible caption get a fixed name; labels and
  // buttons are announced by their own text.
  const std::pair<QWidget*, const char*> names[] = {{pResults->Widget(), "Results"},
                                                    {lvResults->View(), "Results list"},
                                                    {scrResults, "Results scroll bar"},
                                                    {pSearch->Widget(), "Search"},
                                                    {EditSearch->Widget(), "Search text"},
                                                    {progressSearch->Widget(), "Search progress"},
                                                    {pOptions->Widget(), "Options"},
                                                    {imgInfo->Widget(), "About this glossary"},
                                                    {pNotes->Widget(), "Notes"},
                                                    {reNotes->View(), "Note"},
                                                    {scrNotes, "Note scroll bar"},
                                                    {pAbout->Widget(), "About"},
                                                    {Image1->Widget(), "Edition picture"},
                                                    {Image2->Widget(), "Maker's web site"},
                                                    {memAboutExtraInfo->Widget(), "Terms and warranty"}};
  for (const auto& [widget, name] : names) widget->setAccessibleName(QString::fromUtf8(name));
  // Without a caption of its own the box would borrow its group's.
  if (Settings.SearchInNotesAvailable != 1)
    chkSearchInNotes->Widget()->setAccessibleName(QStringLiteral("Search in notes"));
  menuResults->Menu()->setAccessibleName(QStringLiteral("Results menu"));
  menuNotes->Menu()->setAccessibleName(QStringLiteral("Note menu"));
  // Tab order: from the search box through the options, then the lists.
  QWidget* chain[] = {EditSearch->Widget(),       btnSearch1->Widget(),        rbDisplayOrder1->Widget(),
                      rbDisplayOrder2->Widget(),  chkWholeWordsOnly->Widget(), chkCaseSensitive->Widget(),
                      chkIgnoreAccents->Widget(), chkSearchInLang1->Widget(),  chkSearchInLang2->Widget(),
                      chkSearchInNotes->Widget(), rbIntLang1->Widget(),        rbIntLang2->Widget(),
                      chkOnTop->Widget(),         lvResults->View(),           reNotes->View()};
  for (std::size_t i = 0; i + 1 < std::size(chain); ++i) QWidget::setTabOrder(chain[i], chain[i + 1]);
}

void TfMain::ConnectEvents() {
  TResultsListing& s = *Search;
  EditSearch->OnChange = [&s] { s.EditSearchxChange(); };
  EditSearch->OnDropText = [&s](const std::u16string& text) { s.DropTextTarget1Drop(text); };
  btnSearch1->OnClick = [&s] { s.btnSearch1Click(); };
  chkWholeWordsOnly->OnClick = [&s] { s.chkWholeWordsOnlyClick(); };
  chkCaseSensitive->OnClick = [&s] { s.chkCaseSensitiveClick(); };
  chkIgnoreAccents->OnClick = [&s] { s.chkIgnoreAccentsClick(); };
  chkSearchInLang1->OnClick = [&s] { s.chkSearchInLang1Click(); };
  chkSearchInLang2->OnClick = [&s] { s.chkSearchInLang2Click(); };
  timerFirstLetterSearch->OnTimer = [&s] { s.timerFirstLetterSearchTimer(); };
  timerListViewSearch->OnTimer = [&s] { s.timerListViewSearchTimer(); };

  rbDisplayOrder1->OnClick = [this] { rbDisplayOrder1Click(); };
  rbDisplayOrder2->OnClick = [this] { rbDisplayOrder2Click(); };
  rbIntLang1->OnClick = [this] { rbIntLang1Click(); };
  rbIntLang2->OnClick = [this] { rbIntLang2Click(); };
  chkOnTop->OnClick = [this] { chkOnTopClick(); };
  lvResults->OnSelectItem = [this](int row, bool selected) { lvResultsSelectItem(row, selected); };
  lvResults->OnMouseMove = [this](int x, int y) { lvResultsMouseMove(x, y); };
  lvResults->OnMouseDown = [this](tk::TMouseButton b, int x, int y) { lvResultsMouseDown(b, x, y); };
  lvResults->OnMenuKey = [this] { lvResultsMenuKey(); };
  miResultsCopy->OnClick = [this] { miResultsCopyClick(); };
  reNotes->OnEnter = [this] { reNotesEnter(); };
  reNotes->OnMouseDown = [this](tk::TMouseButton b, int x, int y) { reNotesMouseDown(b, x, y); };
  miSelectAll->OnClick = [this] { miSelectAllClick(); };
  miNotesCopy->OnClick = [this] { miNotesCopyClick(); };
  miAbout->OnClick = [this] { miAboutClick(); };
  miClose->OnClick = [this] { miCloseClick(); };
  imgInfo->OnClick = [this] { imgInfoClick(); };
  timerAbout->OnTimer = [this] { timerAboutTimer(); };
  pAbout->OnClick = [this] { CloseAboutPanel(); };
  pAbout->OnMouseMove = [this](int, int) { pAboutMouseMove(); };
  for (qtk::TQtLabel* label : {lblAboutTitle.get(), lblAboutDesc.get(), lblAboutDevBy.get(), lblAboutAppID.get()})
    label->OnClick = [this] { CloseAboutPanel(); };
  Image1->OnClick = [this] { CloseAboutPanel(); };
  Image2->OnClick = [this] { Image2Click(); };
  Image2->OnMouseMove = [this](int, int) { Image2MouseMove(); };
  fMain->OnActivate = [this] { FormActivate(); };
  fMain->OnClick = [this] { FormClick(); };
}

// The start-up steps in their order: each adapts the designed window to the
// edition before the first listing.
void TfMain::FormCreate() {
  FirstActivation = true;
  Store.Load(Edition);
  CreateListing();
  ConnectEvents();
  ListViewWndProc();
  PlaceResultsAndNotes();
  if (Settings.CompactOptions == 1) ApplyCompactOptions();
  scrResults->move(lvResults->Width() - 16, 0);
  LoadIntLangA();
  lblResultsCount->SetCaption(u"");
  LastListMouseX = 1;
  ShowEditionControls();
  PlaceStartupAboutPanel();
  EditSearch->SetMaxLength(Settings.MaxSearchLength);
  Search->FirstLetterSearch(true);
  progressSearch->SetLeft(pSearch->Left());
  progressSearch->SetWidth(pSearch->Width());
  if (Settings.SearchInNotesAvailable != Settings.SearchInNotesOptional) chkSearchInNotes->SetChecked(true);
}

void TfMain::CreateListing() {
  Search = std::make_unique<TResultsListing>(
      Settings, Store, Messages,
      TSearchControls{&Application, EditSearch.get(), lvResults.get(), lblResultsCount.get(), chkSearchInLang1.get(),
                      chkSearchInLang2.get(), chkSearchInNotes.get(), chkWholeWordsOnly.get(), chkCaseSensitive.get(),
                      chkIgnoreAccents.get(), rbDisplayOrder1.get(), timerFirstLetterSearch.get(),
                      timerListViewSearch.get(), progressSearch.get()},
      static_cast<ISearchHost&>(*this));
}

// The results list and the notes panel at their designed places, and the
// column widths of the edition's languages.
void TfMain::PlaceResultsAndNotes() {
  pResults->SetLeft(8);
  pResults->SetWidth(500);
  lvResults->SetLeft(0);
  lvResults->SetWidth(500);
  scrResults->resize(19, scrResults->height());
  pNotes->SetLeft(516);
  pNotes->SetWidth(303);
  reNotes->SetWidth(Settings.NotesEditWidth);
  scrNotes->setGeometry(reNotes->Width() + 5, scrNotes->y(), 19, scrNotes->height());

  if (Settings.NumbOfLanguages == 1) {
    Search->ColumnWidth1 = 490;
    Search->ColumnWidth2 = 0;
  } else {
    Search->ColumnWidth1 = 245;
    Search->ColumnWidth2 = 255;
  }
}

// The option groups side by side: the window narrows by the search options'
// width (and, with one language and no notes search, gets shorter).
void TfMain::ApplyCompactOptions() {
  gbInterface->SetLeft(gbSearchIn->Left());
  if (Settings.SearchInNotesOptional == 1) {
    gbSearchIn->SetHeight(43);
    gbInterface->SetHeight(43);
    gbInterface->SetTop(gbSearchIn->Top() + 48);
    chkSearchInNotes->SetTop(17);
    chkOnTop->SetTop(17);
  } else {
    gbSearchIn->SetVisible(false);
    if (Settings.NumbOfLanguages == 1) {
      chkOnTop->SetTop(17);
      gbInterface->SetHeight(70);
      gbSearchOptions->SetHeight(70);
      for (tk::TControl* c : std::initializer_list<tk::TControl*>{pOptions.get(), pNotes.get(), reNotes.get()})
        c->SetHeight(c->Height() - 21);
      scrNotes->resize(scrNotes->width(), scrNotes->height() - 21);
      ShrinkWindow(0, 21);
    }
  }
  const int d = gbSearchOptions->Width() + 8;
  for (tk::TControl* c :
       std::initializer_list<tk::TControl*>{pOptions.get(), pSearch.get(), pResults.get(), lvResults.get()})
    c->SetWidth(c->Width() - d);
  if (Settings.HasNotes == 1) pNotes->SetLeft(pNotes->Left() - d);
  ShrinkWindow(d, 0);
  if (Settings.NumbOfLanguages == 1) {
    Search->ColumnWidth1 = 340;
    Search->ColumnWidth2 = 0;
  }
}

// What the edition shows: accent option, notes panel, language controls.
void TfMain::ShowEditionControls() {
  if (Settings.ShowIgnoreAccents == 1) {
    chkIgnoreAccents->SetVisible(true);
    chkIgnoreAccents->SetChecked(true);
  }
  if (Settings.HasNotes == 1) {
    pNotes->SetVisible(true);
    if (Settings.SearchInNotesAvailable == 1) chkSearchInNotes->SetVisible(true);
  } else {
    ShrinkWindow(Settings.NotesPanelWidth + 12, 0);
  }
  if (Settings.NumbOfLanguages == 1) {
    for (tk::TControl* c :
         std::initializer_list<tk::TControl*>{chkSearchInLang1.get(), chkSearchInLang2.get(), rbIntLang1.get(),
                                              rbIntLang2.get(), rbDisplayOrder1.get(), rbDisplayOrder2.get()})
      c->SetVisible(false);
  }
  if (Edition.TableA.LangName == Settings.Lang1NameB) {
    if (Settings.CompactOptions == 0) chkOnTop->SetTop(rbIntLang1->Top());
    rbIntLang1->SetVisible(false);
    rbIntLang2->SetVisible(false);
  }
}

void TfMain::PlaceStartupAboutPanel() {
  pAbout->SetBounds({(fMain->OuterWidth() - kAboutPanelWidth) / 2,
                     (fMain->OuterHeight() - kAboutPanelStartHeight) / 2 - fMain->CaptionHeight(), kAboutPanelWidth,
                     kAboutPanelStartHeight});
}

void TfMain::FormDestroy() { lvResults->SetHorizontalScrollBarHidden(false); }

void TfMain::Show() {
  fMain->CenterOnScreen();
  fMain->Show();
}

void TfMain::ShrinkWindow(int dWidth, int dHeight) {
  fMain->SetClientSize(fMain->ClientWidth() - dWidth, fMain->ClientHeight() - dHeight);
  for (tk::TControl* anchored : std::initializer_list<tk::TControl*>{lblCopyright.get(), imgInfo.get()})
    anchored->SetBounds({anchored->Left() - dWidth, anchored->Top() - dHeight, anchored->Width(), anchored->Height()});
}

void TfMain::FormActivate() {
  if (FirstActivation) {
    LoadAboutPanel();
    timerAbout->SetEnabled(true);
  }
  FirstActivation = false;
}

void TfMain::FormClick() {
  if (pAbout->Visible()) CloseAboutPanel();
}

void TfMain::EnableControls(bool bAction) {
  for (tk::TControl* c : std::initializer_list<tk::TControl*>{pResults.get(), pSearch.get(), EditSearch.get(),
                                                              btnSearch1.get(), pOptions.get(), imgInfo.get()})
    c->SetEnabled(bAction);
  if (Settings.HasNotes == 1) {
    pNotes->SetEnabled(bAction);
    scrNotes->setEnabled(bAction);
  }
  miAbout->SetEnabled(bAction);
}

void TfMain::SetEditBoxFocus() {
  try {
    EditSearch->SetFocus();
    if (!EditSearch->Text().empty()) {
      EditSearch->SetSelLength(0);
      EditSearch->SetSelStart(static_cast<int>(EditSearch->Text().size()));
    }
  } catch (const std::exception&) {
    // Not focusable yet (window hidden) or disabled: nothing to report.
  }
}

void TfMain::DisableThemesApp() { qtk::SetAppThemesEnabled(false); }

void TfMain::EnableThemesApp() { qtk::SetAppThemesEnabled(true); }

void TfMain::chkOnTopClick() { fMain->SetStayOnTop(chkOnTop->Checked()); }

void TfMain::miCloseClick() { fMain->Close(); }

void TfMain::ClearNotesText() { reNotes->SetText(u""); }

std::u16string TfMain::WindowCaption() const { return fMain->Caption(); }

}  // namespace gv
