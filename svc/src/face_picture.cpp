#include "svc_face_picture.h"

#include "svc_errors.h"
#include "svc_face_libs.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

int SvcFacePicture::Check(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return SvcErr::IO_FAILED;
    if (bytes.size() < SvcFaceLibs::kMinPictureBytes)
        return kTooSmall;
    if (bytes.size() > SvcFaceLibs::kMaxPictureBytes)
        return kTooLarge;
    QByteArray copy = bytes; // the reader's buffer must not change the caller's bytes
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The content decides, never a name: a PNG called .jpg is a PNG.
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format.isEmpty())
        return SvcErr::IO_FAILED;
    if (format != "jpeg" && format != "jpg")
        return kNotJpeg;
    // Decoded whole, so that a cut or damaged file is refused here and not on
    // the camera.
    const QImage image = reader.read();
    return image.isNull() ? int(SvcErr::IO_FAILED) : 0;
}
