#pragma once

// Reads the machine-readable strip along the bottom edge of the simulated
// cameras' picture (inside the bands a pane of other proportions leaves
// around it): the marker 1,0,1,1, the channel id (64 bits), the stream
// (4 bits) and the second shown (32 bits), in 104 equal black or white cells
// across the whole width, most significant bit first.

#include <QImage>
#include <QTest>
#include <QWidget>
#include <QtGlobal>

namespace HalvernTest {

struct PictureStrip
{
    bool valid = false;
    qint64 chnId = -1;
    int stream = 0;
    qint64 second = 0;
};

// The part of a pane's picture that the camera's picture covers: a picture
// drawn at its own proportions leaves bands of one colour along two edges
// of a pane of other proportions.
inline QRect pictureInside(const QImage& img)
{
    int top = 0, bottom = img.height() - 1, left = 0, right = img.width() - 1;
    // The edges of one colour, then those of the next (a frame over the
    // pane, then the band inside it).
    for (int pass = 0; pass < 3 && top < bottom && left < right; ++pass) {
        const QRgb ground = img.pixel(left, top);
        const auto rowPlain = [&](int y) {
            for (int x = left; x <= right; ++x)
                if (img.pixel(x, y) != ground)
                    return false;
            return true;
        };
        const auto columnPlain = [&](int x) {
            for (int y = top; y <= bottom; ++y)
                if (img.pixel(x, y) != ground)
                    return false;
            return true;
        };
        const QRect before(QPoint(left, top), QPoint(right, bottom));
        while (top < bottom && rowPlain(top))
            ++top;
        while (bottom > top && rowPlain(bottom))
            --bottom;
        while (left < right && columnPlain(left))
            ++left;
        while (right > left && columnPlain(right))
            --right;
        if (QRect(QPoint(left, top), QPoint(right, bottom)) == before)
            break;
    }
    if (top >= bottom || left >= right)
        return img.rect();
    // A frame of a few pixels drawn over the picture (the selected pane's)
    // is no band: the picture goes on under it.
    constexpr int kFrame = 4;
    if (top + img.height() - 1 - bottom <= kFrame) {
        top = 0;
        bottom = img.height() - 1;
    }
    if (left + img.width() - 1 - right <= kFrame) {
        left = 0;
        right = img.width() - 1;
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

inline PictureStrip readPictureStrip(const QImage& image)
{
    constexpr int kCells = 104;
    PictureStrip out;
    if (image.width() < kCells || image.height() < 8)
        return out;
    const QImage whole = image.convertToFormat(QImage::Format_RGB32);
    const QImage img = whole.copy(pictureInside(whole));
    if (img.width() < kCells || img.height() < 8)
        return out;
    const int w = img.width();
    const int h = img.height();
    const int stripH = qMax(4, h / 24);
    const int y = h - (stripH + 1) / 2;
    bool bits[kCells];
    for (int i = 0; i < kCells; ++i) {
        const int x = (i * w / kCells + (i + 1) * w / kCells) / 2;
        bits[i] = qGray(img.pixel(x, y)) >= 128;
    }
    int n = 0;
    const auto take = [&](int count) {
        quint64 v = 0;
        for (int i = 0; i < count; ++i)
            v = (v << 1) | (bits[n++] ? 1u : 0u);
        return v;
    };
    if (take(4) != 0xB)
        return out;
    out.chnId = static_cast<qint64>(take(64));
    out.stream = int(take(4));
    out.second = qint64(take(32));
    out.valid = true;
    return out;
}

// The second the widget's picture shows, once its strip reads within
// timeoutMs; -1 when it does not.
inline qint64 shownSecond(QWidget& w, int timeoutMs = 5000)
{
    PictureStrip s;
    const bool read = QTest::qWaitFor(
        [&] { return (s = readPictureStrip(w.grab().toImage())).valid; }, timeoutMs);
    return read ? s.second : -1;
}

// Waits until the widget shows the picture of a second at least seconds after
// from: that much of the stream has been made and shown, however busy the
// machine. A test that checks that something else stands still while time
// goes on waits for this instead of for a time of its own.
inline bool showsSecondsAfter(QWidget& w, qint64 from, int seconds, int timeoutMs = 30000)
{
    return QTest::qWaitFor([&] { return shownSecond(w) >= from + seconds; }, timeoutMs);
}

} // namespace HalvernTest
