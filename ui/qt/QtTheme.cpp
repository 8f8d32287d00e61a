#include "ui/qt/QtTheme.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRawFont>
#include <QStyleFactory>
#include <fontconfig/fontconfig.h>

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

QString InkSample() { return QStringLiteral("Fire alarm control panel"); }

// Ink of a line of text drawn black on white: the sum of the pixels' darkness.
double Ink(const QFont& font) {
  QImage image(360, 3 * std::max(12, QFontMetrics(font).height()), QImage::Format_Grayscale8);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QPoint(2, image.height() * 2 / 3), InkSample());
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

// Ink of the sample line's glyphs in a font file, read without the font
// database: adding a face to the database and taking it out again would
// have the database read every font of the system twice more.
double RawInk(const QString& file) {
  const QRawFont font(file, kWindowFontPixels);
  if (!font.isValid()) return 0;
  double ink = 0;
  for (const quint32 glyph : font.glyphIndexesForString(InkSample())) {
    const QImage alpha = font.alphaMapForGlyph(glyph, QRawFont::PixelAntialiasing);
    if (alpha.depth() != 8) continue;  // one coverage byte a pixel
    for (int y = 0; y < alpha.height(); ++y) {
      const uchar* line = alpha.constScanLine(y);
      for (int x = 0; x < alpha.width(); ++x) ink += line[x];
    }
  }
  return ink;
}

// Whether the system itself offers a family, asked of fontconfig: Qt's
// font database would read every font now and again after Wine's Tahoma
// is added.
bool SystemHasFamily(const char* family) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcObjectSet* properties = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern, properties);
  const bool found = fonts && fonts->nfont > 0;
  if (fonts) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(properties);
  FcPatternDestroy(pattern);
  return found;
}

// Adds Wine's Tahoma, its bold face only where it inks visibly more than
// the regular: Wine's bold has the regular's strokes, only set wider apart,
// and without it bold text is the regular face emboldened, which shows.
void AddWineTahoma() {
  for (const char* dir : {"/usr/share/fonts/truetype/wine/", "/usr/share/wine/fonts/"}) {
    const QString regular = QString::fromLatin1(dir) + QLatin1String("tahoma.ttf");
    if (!QFile::exists(regular)) continue;
    QFontDatabase::addApplicationFont(regular);
    const QString bold = QString::fromLatin1(dir) + QLatin1String("tahomabd.ttf");
    const double ink = RawInk(regular);
    if (ink > 0 && RawInk(bold) / ink >= kVisiblyBold) QFontDatabase::addApplicationFont(bold);
    return;
  }
}

}  // namespace

QFont ApplyWindowFont(QApplication& app) {
  if (!SystemHasFamily("Tahoma")) AddWineTahoma();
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
