#include "ui/qt/QtTheme.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QStyleFactory>

#include "ui/qt/QtResources.h"

namespace gv::qtk {
namespace {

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

bool HasFamily(const QString& family) { return QFontDatabase::families().contains(family, Qt::CaseInsensitive); }

}  // namespace

void ApplySkin(QApplication& app) {
  app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  app.setPalette(SkinPalette());
  QFile sheet(kResSkin);
  if (sheet.open(QIODevice::ReadOnly | QIODevice::Text)) app.setStyleSheet(QString::fromUtf8(sheet.readAll()));
}

namespace {

// Ink of a line of text drawn black on white: the sum of the pixels' darkness.
double Ink(const QFont& font) {
  QImage image(360, 3 * std::max(12, QFontMetrics(font).height()), QImage::Format_Grayscale8);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QPoint(2, image.height() * 2 / 3), QStringLiteral("Fire alarm control panel"));
  painter.end();
  double ink = 0;
  for (int y = 0; y < image.height(); ++y) {
    const uchar* line = image.constScanLine(y);
    for (int x = 0; x < image.width(); ++x) ink += 255 - line[x];
  }
  return ink;
}

// How much more bold inks than regular at the window font's size.
double BoldInkRatio(const QFont& regular) {
  QFont bold = regular;
  bold.setBold(true);
  const double ink = Ink(regular);
  return ink > 0 ? Ink(bold) / ink : 1.0;
}

// Below this, bold text cannot be told from regular at a glance.
constexpr double kVisiblyBold = 1.2;

QFont WindowFont(const QString& family) {
  QFont font(family);
  font.setPixelSize(kWindowFontPixels);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

// Adds Wine's Tahoma; returns the id of its bold face, or -1.
int AddWineTahoma() {
  for (const char* dir : {"/usr/share/fonts/truetype/wine/", "/usr/share/wine/fonts/"}) {
    const QString regular = QString::fromLatin1(dir) + QLatin1String("tahoma.ttf");
    if (!QFile::exists(regular)) continue;
    QFontDatabase::addApplicationFont(regular);
    return QFontDatabase::addApplicationFont(QString::fromLatin1(dir) + QLatin1String("tahomabd.ttf"));
  }
  return -1;
}

}  // namespace

QFont ApplyWindowFont(QApplication& app) {
  const QString tahoma = QStringLiteral("Tahoma");
  if (!HasFamily(tahoma)) {
    // Wine's Tahoma bold has the regular's strokes, only set wider apart;
    // without it bold text is the regular face emboldened, which shows.
    const int bold = AddWineTahoma();
    if (bold >= 0 && BoldInkRatio(WindowFont(tahoma)) < kVisiblyBold) QFontDatabase::removeApplicationFont(bold);
  }
  // The first family that is there and whose bold looks bold.
  QFont chosen;
  bool found = false;
  for (const char* family : {"Tahoma", "DejaVu Sans", "Liberation Sans", "Noto Sans"}) {
    if (!HasFamily(QString::fromLatin1(family))) continue;
    const QFont font = WindowFont(QString::fromLatin1(family));
    if (!found) chosen = font;  // kept when no family passes
    found = true;
    if (BoldInkRatio(font) >= kVisiblyBold) {
      chosen = font;
      break;
    }
  }
  if (!found) chosen = WindowFont(QStringLiteral("DejaVu Sans"));
  app.setFont(chosen);
  return chosen;
}

}  // namespace gv::qtk
