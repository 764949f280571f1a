#include "media/picture_looks.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <vector>

namespace svc {
namespace media {

namespace {

inline int clamp255(int v)
{
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

// One cell of a fisheye layout, in fractions of the picture.
struct Cell
{
    enum Kind { Round, Panorama, Ptz } kind;
    QRectF where;
    int view = 0; // which PTZ view, or which half of a 180 degree panorama
};

QVector<Cell> cellsOf(int mount, int mode)
{
    QVector<Cell> cells;
    const auto ptzRow = [&cells](double top, double height, int count, int first) {
        for (int i = 0; i < count; ++i)
            cells.push_back(
                {Cell::Ptz, QRectF(double(i) / count, top, 1.0 / count, height), first + i});
    };
    if (mount == 2) {
        switch (mode) {
        case 9: cells.push_back({Cell::Panorama, QRectF(0, 0, 1, 1), 0}); break;
        case 10:
            cells.push_back({Cell::Panorama, QRectF(0, 0, 1, 2.0 / 3), 0});
            ptzRow(2.0 / 3, 1.0 / 3, 3, 0);
            break;
        case 11:
            cells.push_back({Cell::Panorama, QRectF(0, 0, 1, 0.5), 0});
            ptzRow(0.5, 0.5, 4, 0);
            break;
        case 12:
            cells.push_back({Cell::Panorama, QRectF(0, 0, 1, 0.5), 0});
            ptzRow(0.5, 0.25, 4, 0);
            ptzRow(0.75, 0.25, 4, 4);
            break;
        default: cells.push_back({Cell::Round, QRectF(0, 0, 1, 1), 0});
        }
        return cells;
    }
    switch (mode) {
    case 1:
        cells.push_back({Cell::Panorama, QRectF(0, 0, 1, 0.5), 1});
        cells.push_back({Cell::Panorama, QRectF(0, 0.5, 1, 0.5), 2});
        break;
    case 2:
        cells.push_back({Cell::Panorama, QRectF(0, 0, 1, 0.5), 0});
        cells.push_back({Cell::Ptz, QRectF(0, 0.5, 1, 0.5), 0});
        break;
    case 3:
        cells.push_back({Cell::Panorama, QRectF(0, 0, 1, 0.5), 0});
        ptzRow(0.5, 0.25, 3, 0);
        ptzRow(0.75, 0.25, 3, 3);
        break;
    case 4:
        cells.push_back({Cell::Round, QRectF(0, 0, 2.0 / 3, 1), 0});
        for (int i = 0; i < 3; ++i)
            cells.push_back({Cell::Ptz, QRectF(2.0 / 3, i / 3.0, 1.0 / 3, 1.0 / 3), i});
        break;
    case 7:
        cells.push_back({Cell::Round, QRectF(0, 0, 0.5, 1), 0});
        for (int i = 0; i < 4; ++i)
            cells.push_back({Cell::Ptz, QRectF(0.5 + (i % 2) * 0.25, (i / 2) * 0.5, 0.25, 0.5), i});
        break;
    case 8: {
        int view = 0;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                const QRectF where(c / 3.0, r / 3.0, 1.0 / 3, 1.0 / 3);
                if (r == 1 && c == 1)
                    cells.push_back({Cell::Round, where, 0});
                else
                    cells.push_back({Cell::Ptz, where, view++});
            }
        break;
    }
    default: cells.push_back({Cell::Round, QRectF(0, 0, 1, 1), 0});
    }
    return cells;
}

QRect scaled(const QRectF& f, const QSize& size)
{
    return QRectF(f.x() * size.width(), f.y() * size.height(), f.width() * size.width(),
                  f.height() * size.height())
        .toAlignedRect()
        .intersected(QRect(QPoint(0, 0), size));
}

} // namespace

void adjustPicture(QImage& img, int contrast, int saturation, int sharpness)
{
    contrast = clamp255(contrast);
    saturation = clamp255(saturation);
    sharpness = clamp255(sharpness);
    if (img.isNull() || (contrast == 128 && saturation == 128 && sharpness == 128))
        return;
    if (img.format() != QImage::Format_RGB32 && img.format() != QImage::Format_ARGB32)
        img = img.convertToFormat(QImage::Format_RGB32);
    // Factors in 1/128: 0 flattens, 128 keeps, 255 nearly doubles.
    const int kc = contrast;
    const int ks = saturation;
    const int kh = sharpness - 128; // -128 softens, 127 sharpens
    const int w = img.width();
    std::vector<int> row(size_t(w) * 3);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
            const int grey = (r * 77 + g * 150 + b * 29) >> 8;
            r = grey + (((r - grey) * ks) >> 7);
            g = grey + (((g - grey) * ks) >> 7);
            b = grey + (((b - grey) * ks) >> 7);
            row[size_t(x) * 3] = 128 + (((r - 128) * kc) >> 7);
            row[size_t(x) * 3 + 1] = 128 + (((g - 128) * kc) >> 7);
            row[size_t(x) * 3 + 2] = 128 + (((b - 128) * kc) >> 7);
        }
        for (int x = 0; x < w; ++x) {
            int px[3];
            for (int c = 0; c < 3; ++c) {
                const int v = row[size_t(x) * 3 + c];
                if (kh == 0 || x == 0 || x == w - 1) {
                    px[c] = v;
                    continue;
                }
                // Horizontal edge emphasis (or smoothing below 128).
                const int edge = 2 * v - row[size_t(x - 1) * 3 + c] - row[size_t(x + 1) * 3 + c];
                px[c] = v + ((edge * kh) >> 8);
            }
            line[x] = qRgb(clamp255(px[0]), clamp255(px[1]), clamp255(px[2]));
        }
    }
}

QImage fisheyeLayout(const QImage& img, int mount, int mode)
{
    if (img.isNull())
        return img;
    const QSize size = img.size();
    QImage out(size, QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter p(&out);
    // A desk mount sees the scene upside down compared with a ceiling mount.
    const QImage source = mount == 1 ? img.mirrored(false, true) : img;
    for (const Cell& cell : cellsOf(mount, mode)) {
        const QRect target = scaled(cell.where, size);
        if (target.isEmpty())
            continue;
        switch (cell.kind) {
        case Cell::Round: {
            const int d = std::min(target.width(), target.height());
            const QRect circle(target.center().x() - d / 2, target.center().y() - d / 2, d, d);
            QPainterPath path;
            path.addEllipse(circle);
            p.save();
            p.setClipPath(path);
            p.drawImage(circle, source);
            p.restore();
            p.setPen(QColor(90, 90, 90));
            p.drawEllipse(circle);
            break;
        }
        case Cell::Panorama: {
            // The whole circle unwrapped, or one half of it for 180 degrees.
            QRect from = source.rect();
            if (cell.view == 1)
                from.setWidth(source.width() / 2);
            else if (cell.view == 2)
                from.setLeft(source.width() / 2);
            p.drawImage(target, source, from);
            break;
        }
        case Cell::Ptz: {
            // A PTZ view looks at one direction of the circle, zoomed in.
            const double angle = cell.view * 45.0 * 3.14159265358979 / 180.0;
            const double cx = 0.5 + 0.25 * std::cos(angle);
            const double cy = 0.5 + 0.25 * std::sin(angle);
            const QRectF f(cx - 0.18, cy - 0.18, 0.36, 0.36);
            p.drawImage(target, source, scaled(f, source.size()));
            break;
        }
        }
        p.setPen(QColor(60, 60, 60));
        p.drawRect(target.adjusted(0, 0, -1, -1));
    }
    p.end();
    return out;
}

} // namespace media
} // namespace svc
