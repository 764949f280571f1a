#pragma once

// What the screenshot programs check on their pictures: the skin's name in a
// file name, the ground colour of a strip, light bands that a dark skin left
// unpainted, and whether a playing pane has a picture drawn yet.

#include "service_manager.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QString>

#include <algorithm>

namespace HalvernTest {

inline QString skinName(int skin)
{
    return skin == 0 ? QStringLiteral("white") : QStringLiteral("black");
}

// The colour of most pixels of a strip of a picture: the ground it is painted on.
inline QColor groundOf(const QImage& image, const QRect& strip)
{
    QHash<QRgb, int> counts;
    for (int y = strip.top(); y <= strip.bottom(); ++y)
        for (int x = strip.left(); x <= strip.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return QColor::fromRgba(best);
}

// A long run of light pixels along a row or a column: a light bar or strip
// that a dark skin left unpainted (text and glyphs make only short runs).
// Returns a description or "".
inline QString lightBand(const QImage& image)
{
    auto light = [&](int x, int y) { return QColor(image.pixel(x, y)).lightness() > 170; };
    const int w = image.width(), h = image.height();
    const int longRow = std::max(200, w / 3), longColumn = std::max(150, h / 3);
    for (int y = 2; y < h - 2; ++y) {
        int run = 0;
        for (int x = 0; x < w; ++x) {
            run = light(x, y) ? run + 1 : 0;
            if (run >= longRow)
                return QStringLiteral("a light bar at y %1, ending at x %2").arg(y).arg(x);
        }
    }
    for (int x = 2; x < w - 2; ++x) {
        int run = 0;
        for (int y = 0; y < h; ++y) {
            run = light(x, y) ? run + 1 : 0;
            if (run >= longColumn)
                return QStringLiteral("a light strip at x %1, ending at y %2").arg(x).arg(y);
        }
    }
    return QString();
}

// Whether the library has drawn a picture into a pane's handle. A picture of
// a playing pane waits for this, however long the machine takes, rather
// than for a fixed pause.
inline bool showsPicture(N_HWND handle)
{
    CVideoData data;
    return CServiceManager::GetInstance()->AvGetVideoData(handle, data) == 0 && data.nValid != 0;
}

} // namespace HalvernTest
