#pragma once

// PNG pictures read with their format named. Qt's automatic detection asks
// every picture plugin first, which loads each of them (and Qt Svg through the
// SVG one) on the first picture the process reads; a window shown at start-up
// reads its own pictures this way and leaves that cost for later.

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace PngPicture {

// The picture at path (a file or a compiled-in ":/..." name); a null image
// when it is missing or unreadable. A file that is not a PNG after all is read
// with the format detected.
QImage Image(const QString& path);
QPixmap Pixmap(const QString& path);

// An icon of the picture at path and, when one exists beside it, of its
// double-size drawing ("name@2x.png") for high-density screens.
QIcon Icon(const QString& path);

} // namespace PngPicture
