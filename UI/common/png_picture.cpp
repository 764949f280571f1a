#include "png_picture.h"

#include <QFile>
#include <QImageReader>

namespace PngPicture {

QImage Image(const QString& path)
{
    QImageReader reader(path, QByteArrayLiteral("png"));
    // Named and not detected: no plugin is asked, the built-in reader reads.
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    // A picture of another kind under a .png name (a customised logo) still
    // shows, read the usual way.
    if (image.isNull() && QFile::exists(path))
        image = QImage(path);
    return image;
}

QPixmap Pixmap(const QString& path)
{
    return QPixmap::fromImage(Image(path));
}

QIcon Icon(const QString& path)
{
    QIcon icon;
    const QPixmap normal = Pixmap(path);
    if (normal.isNull())
        return icon;
    icon.addPixmap(normal);
    QString twice = path;
    if (twice.endsWith(QLatin1String(".png"))) {
        twice.insert(twice.size() - 4, QLatin1String("@2x"));
        if (QFile::exists(twice)) {
            const QPixmap large = Pixmap(twice);
            if (!large.isNull())
                icon.addPixmap(large);
        }
    }
    return icon;
}

} // namespace PngPicture
