#pragma once

// Pictures an operator chooses, read for showing with their header's size
// read first: a file that claims more pixels than the limit is never decoded,
// so that a small file naming a huge picture cannot take the client's memory.
// A path is read only when it is a regular file.

#include <QByteArray>
#include <QImage>
#include <QString>

// Null when the picture cannot be read or holds more than maxPixels.
QImage LoadBoundedImage(const QString& path, qint64 maxPixels);
QImage LoadBoundedImage(const QByteArray& bytes, qint64 maxPixels);
