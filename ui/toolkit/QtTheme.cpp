#include "ui/toolkit/QtTheme.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QPalette>
#include <QStyleFactory>

#include "ui/toolkit/QtResources.h"

namespace gv::qtk {
namespace {

bool themesEnabled = true;

constexpr int kWindowFontPixels = 11;

QPalette SkinPalette() {
  QPalette p;
  const QColor window(0xf3, 0xf4, 0xf6);
  const QColor text(0x1f, 0x23, 0x29);
  const QColor highlight(0x3a, 0x72, 0xc4);
  p.setColor(QPalette::Window, window);
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::AlternateBase, window);
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::Button, QColor(0xe9, 0xeb, 0xef));
  p.setColor(QPalette::ButtonText, text);
  p.setColor(QPalette::Highlight, highlight);
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::Inactive, QPalette::Highlight, highlight);
  p.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::ToolTipBase, Qt::white);
  p.setColor(QPalette::ToolTipText, text);
  p.setColor(QPalette::Link, highlight);
  const QColor disabled(0x9a, 0xa0, 0xa8);
  p.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
  p.setColor(QPalette::Disabled, QPalette::Text, disabled);
  p.setColor(QPalette::Disabled, QPalette::ButtonText, disabled);
  return p;
}

bool HasFamily(const QString& family) {
  return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

}  // namespace

void ApplySkin(QApplication& app) {
  app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  app.setPalette(SkinPalette());
  QFile sheet(kResSkin);
  if (sheet.open(QIODevice::ReadOnly | QIODevice::Text)) app.setStyleSheet(QString::fromUtf8(sheet.readAll()));
}

QFont ApplyWindowFont(QApplication& app) {
  const QString tahoma = QStringLiteral("Tahoma");
  if (!HasFamily(tahoma)) {
    for (const char* dir : {"/usr/share/fonts/truetype/wine/", "/usr/share/wine/fonts/"}) {
      const QString regular = QString::fromLatin1(dir) + QLatin1String("tahoma.ttf");
      if (!QFile::exists(regular)) continue;
      QFontDatabase::addApplicationFont(regular);
      QFontDatabase::addApplicationFont(QString::fromLatin1(dir) + QLatin1String("tahomabd.ttf"));
      break;
    }
  }
  QString family = tahoma;
  if (!HasFamily(family)) {
    family = QStringLiteral("DejaVu Sans");
    for (const char* candidate : {"Liberation Sans", "Noto Sans"}) {
      if (HasFamily(family)) break;
      family = QString::fromLatin1(candidate);
    }
  }
  QFont font(family);
  font.setPixelSize(kWindowFontPixels);
  font.setStyleHint(QFont::SansSerif);
  app.setFont(font);
  return font;
}

void SetAppThemesEnabled(bool enabled) { themesEnabled = enabled; }

bool AppThemesEnabled() { return themesEnabled; }

}  // namespace gv::qtk
