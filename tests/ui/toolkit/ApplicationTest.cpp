#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "ui/qt/QtApplication.h"
#include "ui/qt/QtClipboard.h"
#include "ui/qt/QtShell.h"
#include "ui/qt/ScopedHook.h"

namespace gv::qtk {
namespace {

TEST(Application, ProcessMessagesRunsPendingWorkThenTheHook) {
  TQtApplication app;
  std::vector<std::string> order;
  QTimer::singleShot(0, qApp, [&] { order.push_back("posted"); });
  TScopedHook hook(app.ProcessMessagesHook, [&] { order.push_back("hook"); });
  app.ProcessMessages();
  EXPECT_EQ(order, (std::vector<std::string>{"posted", "hook"}));
}

TEST(Application, CursorKeepsOneOverrideLevel) {
  TQtApplication app;
  EXPECT_EQ(app.Cursor(), tk::TCursor::Default);
  app.SetCursor(tk::TCursor::Hourglass);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  app.SetCursor(tk::TCursor::Hand);
  app.SetCursor(tk::TCursor::Hand);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
  EXPECT_EQ(app.Cursor(), tk::TCursor::Hand);
  app.SetCursor(tk::TCursor::Default);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "one restore undoes it all";
  app.SetCursor(tk::TCursor::Default);
  EXPECT_EQ(app.Cursor(), tk::TCursor::Default);
}

TEST(Application, MessageBoxHookReplacesTheBox) {
  TQtApplication app;
  std::vector<std::pair<std::u16string, std::u16string>> shown;
  TScopedHook hook(app.MessageBoxHook,
                   [&](const std::u16string& text, const std::u16string& title) { shown.emplace_back(text, title); });
  app.MessageBox(u"No matches.", u"Glossary");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].first, u"No matches.");
  EXPECT_EQ(shown[0].second, u"Glossary");
}

TEST(Application, MessageBoxIsModalWithTextTitleOneOkAndNoIcon) {
  TQtApplication app;
  bool inspected = false;
  QTimer::singleShot(0, qApp, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    inspected = true;
    EXPECT_EQ(box->text(), QStringLiteral("Too many matches."));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Glossary"));
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box->buttons().size(), 1);
    EXPECT_EQ(box->standardButton(box->buttons().first()), QMessageBox::Ok);
    box->buttons().first()->click();
  });
  app.MessageBox(u"Too many matches.", u"Glossary");
  EXPECT_TRUE(inspected);
}

TEST(Application, TitleIsKept) {
  TQtApplication app;
  app.SetTitle(u"Security Glossary");
  EXPECT_EQ(app.Title(), u"Security Glossary");
}

TEST(Clipboard, PlainTextReplacesWhatWasThere) {
  TQtClipboard().SetText(u"fire door");
  TQtClipboard().SetText(u"smoke detector");
  EXPECT_EQ(TQtClipboard().Text(), u"smoke detector");
}

TEST(Shell, OpenGoesThroughTheHookWhenSet) {
  std::u16string asked;
  TScopedHook hook(TQtShell::OpenHook, [&](const std::u16string& url) {
    asked = url;
    return false;
  });
  EXPECT_FALSE(TQtShell().Open(u"https://maker.example/"));
  EXPECT_EQ(asked, u"https://maker.example/");
}

TEST(ScopedHook, PutsBackWhatTheHookHeldBefore) {
  std::vector<std::u16string> asked;
  {
    TScopedHook outer(TQtShell::OpenHook, [&](const std::u16string&) {
      asked.push_back(u"outer");
      return true;
    });
    {
      TScopedHook inner(TQtShell::OpenHook, [&](const std::u16string&) {
        asked.push_back(u"inner");
        return true;
      });
      TQtShell().Open(u"x");
    }
    TQtShell().Open(u"x");
  }
  EXPECT_EQ(asked, (std::vector<std::u16string>{u"inner", u"outer"}));
  EXPECT_FALSE(TQtShell::OpenHook);
}

}  // namespace
}  // namespace gv::qtk
