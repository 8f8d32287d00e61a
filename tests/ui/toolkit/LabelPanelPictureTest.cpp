#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QGraphicsDropShadowEffect>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include "ui/qt/QtGroupBox.h"
#include "ui/qt/QtLabel.h"
#include "ui/qt/QtPanel.h"
#include "ui/qt/QtPicture.h"
#include "ui/qt/QtResources.h"

namespace gv::qtk {
namespace {

TEST(Label, SizesToItsTextAndARightAlignedOneKeepsItsRightEdge) {
  QWidget host;
  TQtLabel label(&host);
  label.SetBounds({700, 390, 40, 13});
  label.SetAlignRight(true);
  const int right = label.Left() + label.Width();
  label.SetCaption(u"(c) 2024");
  const int shortWidth = label.Width();
  label.SetCaption(u"Copyright (c) 2024 by the maker");
  EXPECT_GT(label.Width(), shortWidth);
  EXPECT_EQ(label.Left() + label.Width(), right);
  EXPECT_EQ(label.Top(), 390);

  TQtLabel plain(&host);
  plain.SetBounds({8, 249, 0, 0});
  plain.SetCaption(u"12 matches");
  EXPECT_EQ(plain.Left(), 8);
  EXPECT_GT(plain.Width(), 0);
  EXPECT_GT(plain.Height(), 0);
  plain.SetCaption(u"");
  EXPECT_LE(plain.Width(), 1);
}

TEST(Label, ShadowBoldAndPointSizeGrowTheLabel) {
  QWidget host;
  TQtLabel title(&host);
  title.SetCaption(u"Glossary Viewer");
  const QSize plain = title.Widget()->size();
  title.SetShadow(2);
  EXPECT_EQ(title.Widget()->size(), plain + QSize(2, 2));
  auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(title.Widget()->graphicsEffect());
  ASSERT_NE(shadow, nullptr);
  EXPECT_EQ(shadow->offset(), QPointF(2, 2));
  title.SetPointSize(11);
  title.SetBold(true);
  EXPECT_GT(title.Width(), plain.width() + 2);
  EXPECT_EQ(title.Widget()->font().pointSize(), 11);
}

TEST(Label, WordWrappedKeepsItsWidth) {
  QWidget host;
  TQtLabel desc(&host);
  desc.SetWordWrap(true);
  desc.SetBounds({58, 43, 252, 70});
  desc.SetCaption(
      u"A glossary of security-systems terms in English and Dutch, "
      u"with search in both languages and first-letter browsing.");
  EXPECT_EQ(desc.Width(), 252);
  EXPECT_GT(desc.Height(), QFontMetrics(desc.Widget()->font()).height());
}

class AboutPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    host.resize(400, 300);
    panel.SetBounds({20, 20, 328, 190});
    label.SetBounds({58, 118, 0, 0});
    label.SetCaption(u"Dravo007, Ver 2.0.07a");
    logo.SetBounds({171, 142, 140, 41});
    panel.OnClick = [this] { ++panelClicks; };
    panel.OnMouseMove = [this](int x, int y) { panelMoves.emplace_back(x, y); };
    label.OnClick = [this] { ++labelClicks; };
    logo.OnClick = [this] { ++logoClicks; };
    logo.OnMouseMove = [this](int, int) { ++logoMoves; };
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  }
  QWidget host;
  TQtPanel panel{&host, tk::TPanelStyle::Raised};
  TQtLabel label{panel.Widget()};
  TQtPicture logo{panel.Widget(), kResImage2};
  int panelClicks = 0;
  int labelClicks = 0;
  int logoClicks = 0;
  int logoMoves = 0;
  std::vector<QPoint> panelMoves;
};

TEST_F(AboutPanel, ClicksGoToTheControlHitAndNoFurther) {
  QTest::mouseClick(panel.Widget(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(panelClicks, 1);
  QTest::mouseClick(label.Widget(), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(labelClicks, 1);
  QTest::mouseClick(logo.Widget(), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(logoClicks, 1);
  EXPECT_EQ(panelClicks, 1);
  QTest::mouseClick(panel.Widget(), Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_EQ(panelClicks, 1) << "a right click is no click";
}

TEST_F(AboutPanel, MovesOverALabelDoNotReachThePanel) {
  QTest::mouseMove(panel.Widget(), QPoint(7, 9));
  ASSERT_FALSE(panelMoves.empty());
  EXPECT_EQ(panelMoves.back(), QPoint(7, 9));
  panelMoves.clear();
  QTest::mouseMove(label.Widget(), QPoint(3, 3));
  QTest::mouseMove(logo.Widget(), QPoint(20, 20));
  EXPECT_TRUE(panelMoves.empty());
  EXPECT_GE(logoMoves, 1);
}

TEST(Panel, CaptionedPanelPutsChildrenBelowItsStrip) {
  QWidget host;
  TQtPanel notes(&host, tk::TPanelStyle::Captioned);
  notes.SetBounds({512, 8, 303, 370});
  EXPECT_EQ(notes.Client()->geometry().top(), TQtPanel::CaptionStripHeight);
  TQtPanel plain(&host, tk::TPanelStyle::Framed);
  EXPECT_EQ(plain.Client(), plain.Widget());
}

TEST(GroupBox, CaptionIsItsTitle) {
  QWidget host;
  TQtGroupBox group(&host);
  group.SetCaption(u"Search options");
  EXPECT_EQ(group.Widget()->title(), QStringLiteral("Search options"));
  EXPECT_EQ(group.Caption(), u"Search options");
}

TEST(Picture, EveryPictureLoadsAndPaints) {
  for (const QString& path : {kResImage1, kResImage2, kResInfo, kResAppIcon}) {
    SCOPED_TRACE(path.toStdString());
    QWidget host;
    TQtPicture picture(&host, path);
    EXPECT_TRUE(picture.HasPicture());
    picture.SetBounds({0, 0, 40, 40});
    const QImage shot = picture.Widget()->grab().toImage();
    int painted = 0;
    for (int y = 0; y < shot.height(); ++y) {
      for (int x = 0; x < shot.width(); ++x) painted += qAlpha(shot.pixel(x, y)) > 0 ? 1 : 0;
    }
    EXPECT_GT(painted, 40);
  }
  QWidget host;
  TQtPicture missing(&host, QStringLiteral(":/gv/none.svg"));
  EXPECT_FALSE(missing.HasPicture());
  EXPECT_FALSE(WindowIcon().isNull());
}

double Ink(const QImage& image) {
  double ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ink += 255 - qGray(image.pixel(x, y));
  return ink;
}

double TextInk(const QFont& font) {
  QImage image(400, 60, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QPoint(2, 40), QStringLiteral("Security Systems Glossary"));
  painter.end();
  return Ink(image);
}

// Bold must be seen: the notes heading and the caption title are bold, at
// the window font's 11 pixels and at the heading's 8, 10 and 11 points.
// Peak resident memory of this process, in KiB, since the last reset.
long PeakKiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
  return -1;
}

bool ResetPeak() {
  QFile refs(QStringLiteral("/proc/self/clear_refs"));
  return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// Painting draws the picture at the size it is shown: never a huge raster
// (a 4096 x 4096 one is 64 MiB), and not again for every paint.
TEST(Picture, PaintingCostsNoHugeRaster) {
  QWidget host;
  host.resize(400, 300);
  TQtPicture info(&host, kResInfo);
  info.SetBounds({10, 10, 15, 15});
  TQtPicture edition(&host, kResImage1);
  edition.SetBounds({40, 10, 27, 129});
  TQtPicture logo(&host, kResImage2);
  logo.SetBounds({80, 10, 140, 41});
  host.grab();  // fonts, style and the like settle first
  if (!ResetPeak()) GTEST_SKIP() << "the peak resident size cannot be reset here";
  const long before = PeakKiB();
  for (int i = 0; i < 3; ++i) host.grab();
  EXPECT_LT(PeakKiB() - before, 16 * 1024) << "KiB";
}

// The drawing follows the size: after a resize the picture fills the new
// bounds, keeping its own proportions (the logo is 140 x 41).
TEST(Picture, KeepsItsProportionsAndFollowsItsSize) {
  QWidget host;
  TQtPicture logo(&host, kResImage2);
  const auto paintedBox = [&] {
    const QImage shot = logo.Widget()->grab().toImage();
    const QRgb ground = shot.pixel(0, 0);  // the corners lie outside the picture
    QRect box;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x)
        if (shot.pixel(x, y) != ground) box |= QRect(x, y, 1, 1);
    return box;
  };
  logo.SetBounds({0, 0, 140, 140});
  const QRect small = paintedBox();
  EXPECT_LE(small.height(), 45) << "not stretched to the square";
  EXPECT_GE(small.width(), 130);
  logo.SetBounds({0, 0, 280, 280});
  const QRect large = paintedBox();
  EXPECT_GE(large.width(), 260) << "drawn again for the new size";
  EXPECT_LE(large.height(), 90);
}

TEST(Skin, BoldInksVisiblyMoreThanRegularInTheWindowFont) {
  for (const auto& [pixels, points] : {std::pair{11, 0}, {0, 8}, {0, 10}, {0, 11}}) {
    QFont regular = QApplication::font();
    if (pixels > 0) regular.setPixelSize(pixels);
    if (points > 0) regular.setPointSize(points);
    QFont bold = regular;
    bold.setBold(true);
    EXPECT_GT(TextInk(bold), 1.25 * TextInk(regular))
        << QFontInfo(regular).family().toStdString() << " " << pixels << " px " << points << " pt";
  }
  QWidget host;
  TQtLabel label(&host);
  label.SetCaption(u"Security Systems Glossary");
  const double regular = Ink(label.Widget()->grab().toImage());
  label.SetBold(true);
  EXPECT_GT(Ink(label.Widget()->grab().toImage()), 1.25 * regular) << "a bold label";
}

TEST(Skin, StyleSheetAndWindowFontAreInPlace) {
  EXPECT_TRUE(QFile::exists(kResSkin));
  EXPECT_TRUE(qApp->styleSheet().contains(QStringLiteral("#gvCaptionBar")));
  EXPECT_EQ(QApplication::font().pixelSize(), 11);
  if (QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")) ||
      QFile::exists(QStringLiteral("/usr/share/fonts/truetype/wine/tahoma.ttf"))) {
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("Tahoma"));
  }
}

}  // namespace
}  // namespace gv::qtk
