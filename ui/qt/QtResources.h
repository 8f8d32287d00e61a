#pragma once
#include <QIcon>
#include <QString>

#include "toolkit/Picture.h"

namespace gv::qtk {

// A picture of the program by its name (tk::kPicture...): its SVG.
inline QString PicturePath(const char* pictureName) {
  return QStringLiteral(":/gv/") + QString::fromLatin1(pictureName) + QStringLiteral(".svg");
}
inline const QString kResImage1 = PicturePath(tk::kPictureImage1);
inline const QString kResImage2 = PicturePath(tk::kPictureImage2);
inline const QString kResInfo = PicturePath(tk::kPictureInfo);
inline const QString kResAppIcon = QStringLiteral(":/gv/AppIcon.svg");
inline const QString kResSkin = QStringLiteral(":/gv/skin.qss");

// Whether SVG pictures can be drawn (Qt's SVG support is installed).
bool SvgAvailable();
// A picture as an icon: the SVG where it can be drawn, else the PNG
// renderings that lie beside it (name.png, name@2x.png, name@3x.png or
// name-SIZE.png).
QIcon LoadPicture(const QString& resourcePath);
// The size a picture's file states for itself (an SVG's own size, a PNG's
// 1x size), read without drawing it; empty when there is none.
QSize NaturalPictureSize(const QString& resourcePath);
QIcon WindowIcon();

}  // namespace gv::qtk
