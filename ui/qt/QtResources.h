#pragma once
#include <QIcon>
#include <QString>

namespace gv::qtk {

// The program's own pictures.
inline const QString kResImage1 = QStringLiteral(":/gv/Image1.svg");  // upright edition picture, 27 x 129
inline const QString kResImage2 = QStringLiteral(":/gv/Image2.svg");  // maker's logo, 140 x 41
inline const QString kResInfo = QStringLiteral(":/gv/imgInfo.svg");   // information icon, 15 x 15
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
