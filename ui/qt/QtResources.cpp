#include "ui/qt/QtResources.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace gv::qtk {
namespace {

QString WithoutSvgSuffix(const QString& path) { return path.left(path.size() - 4); }

}  // namespace

// Asks the SVG reader alone: listing the supported formats would load every
// image plugin there is, with the libraries behind them, at start-up.
bool SvgAvailable() {
  static const bool available = [] {
    QByteArray tiny("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1\" height=\"1\"/>");
    QBuffer buffer(&tiny);
    return QImageReader(&buffer, "svg").canRead();
  }();
  return available;
}

QIcon LoadPicture(const QString& resourcePath) {
  if (!resourcePath.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive) || SvgAvailable()) {
    return QFile::exists(resourcePath) ? QIcon(resourcePath) : QIcon();
  }
  const QString base = WithoutSvgSuffix(resourcePath);
  QIcon icon;
  for (const char* scale : {"", "@2x", "@3x", "-16", "-32", "-48", "-256"}) {
    const QString file = base + QLatin1String(scale) + QLatin1String(".png");
    if (QFile::exists(file)) icon.addFile(file);
  }
  return icon;
}

QSize NaturalPictureSize(const QString& resourcePath) {
  const bool svg = resourcePath.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
  const QString file = svg && !SvgAvailable() ? WithoutSvgSuffix(resourcePath) + QLatin1String(".png") : resourcePath;
  if (!QFile::exists(file)) return {};
  return QImageReader(file).size();
}

QIcon WindowIcon() { return LoadPicture(kResAppIcon); }

}  // namespace gv::qtk
