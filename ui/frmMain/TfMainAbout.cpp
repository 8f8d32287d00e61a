// The about panel: shown once for ten seconds at the first activation, then
// on demand with the warranty (and terms) memo.
#include "edition/AboutMemo.h"
#include "edition/FixedTexts.h"
#include "ui/frmMain/TfMain.h"

namespace gv {

void TfMain::SetAboutTexts(bool interfaceA) {
  const TInterfaceTexts& t = interfaceA ? Edition.TableA : Edition.TableB;
  lblAboutTitle->SetCaption(interfaceA ? Settings.AppTitleA : Settings.AppTitleB);
  lblAboutDesc->SetCaption(interfaceA ? Settings.AppDescriptionA : Settings.AppDescriptionB);
  lblAboutDevBy->SetCaption(Settings.FreeEdition == 1 ? kFreeSoftwareBy : kDevelopedBy);
  memAboutExtraInfo->SetText(AboutMemoText(Settings, t));
  lblAboutAppID->SetCaption((interfaceA ? Settings.EditionKindA : Settings.EditionKindB) + Settings.AppIDSeparator +
                            Settings.AppID + Settings.AppIDSeparator + kVersionPrefix + Settings.AppVersion +
                            Settings.AppIDSuffix);
  lblCopyright->SetCaption(Settings.CopyrightText);
}

void TfMain::LoadAboutPanel() {
  EnableControls(false);
  pAbout->BringToFront();
  pAbout->SetVisible(true);
}

void TfMain::CloseAboutPanel() {
  timerAbout->SetEnabled(false);
  pAbout->SetVisible(false);
  EnableControls(true);
  Application.SetCursor(tk::TCursor::Default);
  // Shown again on demand, the panel has room for the memo.
  pAbout->SetHeight(kAboutPanelFullHeight);
  pAbout->SetTop((fMain->OuterHeight() - kAboutPanelFullHeight) / 2 - fMain->CaptionHeight());
  // Before the window shows, the focus cannot go yet; it follows when it does.
  EditSearch->SetFocus();
}

void TfMain::SHOpen(const std::u16string& FileName, const std::u16string& /*Parameters*/) {
  Toolkit.Shell().Open(FileName);  // a failure is not reported, as with any shell open
}

void TfMain::imgInfoClick() {
  if (pAbout->Visible())
    CloseAboutPanel();
  else
    LoadAboutPanel();
}

void TfMain::Image2MouseMove() { Application.SetCursor(tk::TCursor::Hand); }

void TfMain::pAboutMouseMove() { Application.SetCursor(tk::TCursor::Default); }

}  // namespace gv
