#include "common/bounded_image.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace {

QImage readBounded(QImageReader& reader, qint64 maxPixels)
{
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || qint64(size.width()) * size.height() > maxPixels)
        return QImage();
    return reader.read();
}

} // namespace

QImage LoadBoundedImage(const QString& path, qint64 maxPixels)
{
    // A FIFO or a device named as a picture would block the read or never end.
    if (!QFileInfo(path).isFile())
        return QImage();
    QImageReader reader(path);
    return readBounded(reader, maxPixels);
}

QImage LoadBoundedImage(const QByteArray& bytes, qint64 maxPixels)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return readBounded(reader, maxPixels);
}
