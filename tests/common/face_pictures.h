#pragma once

// Face pictures of an exact byte size for the picture rules: a real JPEG (or
// PNG) of a small noise image, padded after its end so that it still decodes.

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace HalvernTest {

inline QByteArray encodedNoise(const char* format, int side = 32)
{
    QImage image(side, side, QImage::Format_RGB32);
    quint32 seed = 4242;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            seed = seed * 1103515245u + 12345u;
            image.setPixel(x, y, seed >> 8);
        }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 90);
    return bytes;
}

// A picture of the format ("JPG", "PNG") exactly size bytes long; the bare
// encoding when it is longer than size, nothing for size 0.
inline QByteArray pictureOfSize(int size, const char* format = "JPG")
{
    if (size <= 0)
        return QByteArray();
    QByteArray bytes = encodedNoise(format);
    if (bytes.size() < size)
        bytes.append(QByteArray(size - bytes.size(), '\0'));
    return bytes;
}

} // namespace HalvernTest
