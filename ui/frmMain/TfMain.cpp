// The main window: its controls, its start-up for the edition and the
// window-wide services the other parts call.
#include "ui/frmMain/TfMain.h"

#include "edition/FixedTexts.h"

namespace gv {

using tk::TPanelStyle;

namespace {

// The window as designed, before the edition's layout rules adapt it.
constexpr int kDesignClientWidth = 827;
constexpr int kDesignClientHeight = 411;

template <class T>
std::unique_ptr<T> Placed(std::unique_ptr<T> control, const tk::TRect& bounds) {
  control->SetBounds(bounds);
  return control;
}

}  // namespace

TfMain::TfMain(const TEdition& edition, tk::TToolkit& toolkit)
    : Edition(edition), Settings(edition.Settings), Toolkit(toolkit), Application(toolkit.Application()) {
  CreateControls();
  FormCreate();
}

TfMain::~TfMain() {
  FormDestroy();
  // Handlers may reach other controls: stop every event before the controls
  // go. The listing takes its own off.
  Listing.reset();
  timerAbout->SetEnabled(false);
  timerAbout->OnTimer = nullptr;
  lvResults->OnSelectItem = nullptr;
}

void TfMain::CreateControls() {
  tk::TToolkit& k = Toolkit;
  fMain = k.CreateMainWindow();
  fMain->SetClientSize(kDesignClientWidth, kDesignClientHeight);
  tk::TWindow& client = *fMain;

  pResults = Placed(k.CreatePanel(client, TPanelStyle::None), {8, 8, 500, 198});
  lvResults = Placed(k.CreateListView(*pResults), {0, 0, 500, 198});
  scrResults = Placed(k.CreateScrollBar(*pResults, *lvResults), {481, 0, 19, 198});

  pSearch = Placed(k.CreatePanel(client, TPanelStyle::Framed), {8, 212, 500, 35});
  EditSearch = Placed(k.CreateEdit(*pSearch), {3, 6, 121, 19});
  btnSearch1 = Placed(k.CreateButton(*pSearch), {130, 2, 57, 19});
  btnSearch1->SetDefault(true);
  rbDisplayOrder1 = Placed(k.CreateRadioButton(*pSearch), {208, 5, 113, 25});
  rbDisplayOrder2 = Placed(k.CreateRadioButton(*pSearch), {347, 5, 113, 25});
  rbDisplayOrder1->SetChecked(true);

  lblResultsCount = Placed(k.CreateLabel(client, {}), {8, 249, 480, 15});
  progressSearch = Placed(k.CreateProgressBar(client), {120, 248, 272, 17});
  progressSearch->SetVisible(false);

  CreateOptions();

  // Right-aligned, ending just left of the information picture; both keep
  // to the window's bottom right corner when the window shrinks.
  lblCopyright = Placed(k.CreateLabel(client, {.AutoSize = false, .AlignRight = true}), {500, 390, 300, 15});
  imgInfo = Placed(k.CreatePicture(client, tk::kPictureInfo), {804, 389, 15, 15});
  lblCopyright->SetAnchors(true, true);
  imgInfo->SetAnchors(true, true);

  pNotes = Placed(k.CreatePanel(client, TPanelStyle::Framed), {512, 8, 312, 370});
  pNotes->SetVisible(false);
  reNotes = Placed(k.CreateRichEdit(*pNotes), {3, 2, 281, 365});
  scrNotes = Placed(k.CreateScrollBar(*pNotes, *reNotes), {285, 0, 19, 370});

  CreateAboutPanel();

  menuResults = k.CreatePopupMenu(*lvResults);
  miResultsCopy = menuResults->AddItem(u"Copy");
  menuNotes = k.CreatePopupMenu(*reNotes);
  miSelectAll = menuNotes->AddItem(kSelectAllCaption);
  miNotesCopy = menuNotes->AddItem(u"Copy");
  miAbout = fMain->SystemMenu().AddItem(kAboutMenuCaption);
  miClose = fMain->SystemMenu().AddItem(kCloseMenuCaption);
  DropTextSource1 = k.CreateDragSource();

  SetAccessibility();

  timerAbout = k.CreateTimer(10000);
  timerFirstLetterSearch = k.CreateTimer(500);
  timerListViewSearch = k.CreateTimer(400);
}

void TfMain::CreateOptions() {
  tk::TToolkit& k = Toolkit;
  pOptions = Placed(k.CreatePanel(*fMain, TPanelStyle::Framed), {8, 266, 500, 112});
  gbSearchOptions = Placed(k.CreateGroupBox(*pOptions), {13, 10, 152, 91});
  chkWholeWordsOnly = Placed(k.CreateCheckBox(*gbSearchOptions), {1, 20, 148, 25});
  chkCaseSensitive = Placed(k.CreateCheckBox(*gbSearchOptions), {1, 41, 148, 25});
  chkIgnoreAccents = Placed(k.CreateCheckBox(*gbSearchOptions), {1, 62, 148, 25});
  chkIgnoreAccents->SetVisible(false);
  gbSearchIn = Placed(k.CreateGroupBox(*pOptions), {175, 10, 152, 91});
  chkSearchInLang1 = Placed(k.CreateCheckBox(*gbSearchIn), {1, 20, 148, 25});
  chkSearchInLang2 = Placed(k.CreateCheckBox(*gbSearchIn), {1, 41, 148, 25});
  chkSearchInNotes = Placed(k.CreateCheckBox(*gbSearchIn), {1, 62, 148, 25});
  chkSearchInLang1->SetChecked(true);
  chkSearchInLang2->SetChecked(true);
  chkSearchInNotes->SetVisible(false);
  gbInterface = Placed(k.CreateGroupBox(*pOptions), {336, 10, 152, 91});
  rbIntLang1 = Placed(k.CreateRadioButton(*gbInterface), {1, 20, 148, 25});
  rbIntLang2 = Placed(k.CreateRadioButton(*gbInterface), {1, 41, 148, 25});
  chkOnTop = Placed(k.CreateCheckBox(*gbInterface), {1, 62, 148, 25});
  rbIntLang1->SetChecked(true);
}

void TfMain::CreateAboutPanel() {
  tk::TToolkit& k = Toolkit;
  pAbout = Placed(k.CreatePanel(*fMain, TPanelStyle::Raised), {472, 440, kAboutPanelWidth, 313});
  pAbout->SetVisible(false);
  tk::TPanel& about = *pAbout;
  lblAboutTitle = Placed(k.CreateLabel(about, {.PointSize = 11, .Shadow = 2}), {16, 14, 296, 22});
  lblAboutDesc = Placed(k.CreateLabel(about, {.AutoSize = false, .WordWrap = true}), {58, 43, 252, 70});
  lblAboutAppID = Placed(k.CreateLabel(about, {}), {58, 118, 262, 15});
  lblAboutDevBy = Placed(k.CreateLabel(about, {}), {58, 140, 110, 15});
  Image1 = Placed(k.CreatePicture(about, tk::kPictureImage1), {17, 45, 27, 129});
  Image2 = Placed(k.CreatePicture(about, tk::kPictureImage2), {171, 142, 140, 41});
  memAboutExtraInfo = Placed(k.CreateMemo(about), {17, 200, 296, 97});
}

void TfMain::SetAccessibility() {
  // Only controls without a visible caption get a fixed name; labels and
  // buttons are announced by their own text.
  const std::pair<tk::TControl*, const char16_t*> names[] = {{pResults.get(), u"Results"},
                                                             {lvResults.get(), u"Results list"},
                                                             {scrResults.get(), u"Results scroll bar"},
                                                             {pSearch.get(), u"Search"},
                                                             {EditSearch.get(), u"Search text"},
                                                             {progressSearch.get(), u"Search progress"},
                                                             {pOptions.get(), u"Options"},
                                                             {imgInfo.get(), u"About this glossary"},
                                                             {pNotes.get(), u"Notes"},
                                                             {reNotes.get(), u"Note"},
                                                             {scrNotes.get(), u"Note scroll bar"},
                                                             {pAbout.get(), u"About"},
                                                             {Image1.get(), u"Edition picture"},
                                                             {Image2.get(), u"Maker's web site"},
                                                             {memAboutExtraInfo.get(), u"Terms and warranty"}};
  for (const auto& [control, name] : names) control->SetAccessibleName(name);
  // Without a caption of its own the box would borrow its group's.
  if (Settings.SearchInNotesAvailable != 1) chkSearchInNotes->SetAccessibleName(u"Search in notes");
  menuResults->SetAccessibleName(u"Results menu");
  menuNotes->SetAccessibleName(u"Note menu");
  // Tab order: from the search box through the options, then the lists.
  fMain->SetTabOrder({EditSearch.get(), btnSearch1.get(), rbDisplayOrder1.get(), rbDisplayOrder2.get(),
                      chkWholeWordsOnly.get(), chkCaseSensitive.get(), chkIgnoreAccents.get(), chkSearchInLang1.get(),
                      chkSearchInLang2.get(), chkSearchInNotes.get(), rbIntLang1.get(), rbIntLang2.get(),
                      chkOnTop.get(), lvResults.get(), reNotes.get()});
}

void TfMain::ConnectEvents() {
  // The listing handles the search box's changes, the option boxes and the
  // browsing timers itself.
  TResultsListing& listing = *Listing;
  EditSearch->OnDropText = [&listing](const std::u16string& text) { listing.DropTextTarget1Drop(text); };
  btnSearch1->OnClick = [&listing] { listing.btnSearch1Click(); };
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
  for (tk::TLabel* label : {lblAboutTitle.get(), lblAboutDesc.get(), lblAboutDevBy.get(), lblAboutAppID.get()})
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
  scrResults->SetBounds({lvResults->Width() - 16, 0, scrResults->Width(), scrResults->Height()});
  LoadIntLangA();
  lblResultsCount->SetCaption(u"");
  LastListMouseX = 1;
  ShowEditionControls();
  PlaceStartupAboutPanel();
  EditSearch->SetMaxLength(Settings.MaxSearchLength);
  Listing->FirstLetterSearch(true);
  progressSearch->SetLeft(pSearch->Left());
  progressSearch->SetWidth(pSearch->Width());
  if (Settings.SearchInNotesAvailable != Settings.SearchInNotesOptional) chkSearchInNotes->SetChecked(true);
}

void TfMain::CreateListing() {
  Listing = std::make_unique<TResultsListing>(
      Settings, Store, Messages,
      TSearchControls{&Application, EditSearch.get(), lvResults.get(), lblResultsCount.get(), chkSearchInLang1.get(),
                      chkSearchInLang2.get(), chkSearchInNotes.get(), chkWholeWordsOnly.get(), chkCaseSensitive.get(),
                      chkIgnoreAccents.get(), rbDisplayOrder1.get(), timerFirstLetterSearch.get(),
                      timerListViewSearch.get(), progressSearch.get()},
      static_cast<ISearchHost&>(*this));
}

// The results list and the notes panel at their designed places.
void TfMain::PlaceResultsAndNotes() {
  pResults->SetLeft(8);
  pResults->SetWidth(500);
  lvResults->SetLeft(0);
  lvResults->SetWidth(500);
  scrResults->SetWidth(19);
  pNotes->SetLeft(516);
  pNotes->SetWidth(303);
  reNotes->SetWidth(Settings.NotesEditWidth);
  scrNotes->SetBounds({reNotes->Width() + 5, scrNotes->Top(), 19, scrNotes->Height()});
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
      for (tk::TControl* c :
           std::initializer_list<tk::TControl*>{pOptions.get(), pNotes.get(), reNotes.get(), scrNotes.get()})
        c->SetHeight(c->Height() - 21);
      ShrinkWindow(0, 21);
    }
  }
  const int d = gbSearchOptions->Width() + 8;
  for (tk::TControl* c :
       std::initializer_list<tk::TControl*>{pOptions.get(), pSearch.get(), pResults.get(), lvResults.get()})
    c->SetWidth(c->Width() - d);
  if (Settings.HasNotes == 1) pNotes->SetLeft(pNotes->Left() - d);
  ShrinkWindow(d, 0);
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

// The copyright label and the information picture follow the corner (anchors).
void TfMain::ShrinkWindow(int dWidth, int dHeight) {
  fMain->SetClientSize(fMain->ClientWidth() - dWidth, fMain->ClientHeight() - dHeight);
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
    scrNotes->SetEnabled(bAction);
  }
  miAbout->SetEnabled(bAction);
}

void TfMain::HoldPaints(bool hold) { fMain->SetRedraw(!hold); }

// A box that cannot take the focus yet (window hidden, box disabled) is left
// as it is.
void TfMain::SetEditBoxFocus() {
  if (!EditSearch->SetFocus() || EditSearch->Text().empty()) return;
  EditSearch->SetSelLength(0);
  EditSearch->SetSelStart(static_cast<int>(EditSearch->Text().size()));
}

void TfMain::DisableThemesApp() { Toolkit.SetAppThemesEnabled(false); }

void TfMain::EnableThemesApp() { Toolkit.SetAppThemesEnabled(true); }

void TfMain::chkOnTopClick() { fMain->SetStayOnTop(chkOnTop->Checked()); }

void TfMain::miCloseClick() { fMain->Close(); }

void TfMain::ClearNotesText() { reNotes->SetText(u""); }

std::u16string TfMain::WindowCaption() const { return fMain->Caption(); }

}  // namespace gv
