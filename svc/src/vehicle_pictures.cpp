#include "vehicle_pictures.h"

#include "base/jpeg.h"
#include "base/test_picture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace svc {
namespace {

// Plate colours by code (0 to 18); any other code: a grey plate.
QColor plateBackground(int code)
{
    static const QRgb colours[] = {
        0x101010, 0xF4F4F4, 0x808080, 0xC02020, 0x1848B0, 0xE8C020, 0xE07818,
        0x7A4A20, 0x209040, 0x7030A0, 0x20B0C0, 0xF0A0C0, 0xD8E0E8, 0xE0E0E8,
        0x303840, 0xC8D0D8, 0xB0B0B0, 0xA8C838, 0x58C070,
    };
    if (code >= 0 && code < int(sizeof(colours) / sizeof(colours[0])))
        return QColor(colours[code]);
    return QColor(0x909090);
}

QColor plateInk(const QColor& bg)
{
    return bg.lightness() > 140 ? QColor(0x101010) : QColor(0xF8F8F8);
}

void drawPlate(QPainter& p, const QRect& r, const std::string& plate, int plateColor)
{
    const QColor bg = plateBackground(plateColor);
    p.fillRect(r, bg);
    p.setPen(QPen(plateInk(bg), qMax(1, r.height() / 20)));
    p.drawRect(r.adjusted(2, 2, -3, -3));
    if (!canDrawText())
        return;
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(qMax(6, r.height() * 3 / 5));
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, QString::fromStdString(plate));
}

} // namespace

QByteArray platePicture(const std::string& plate, int plateColor)
{
    QImage img(220, 56, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        drawPlate(p, img.rect(), plate, plateColor);
    }
    return jpegBytes(img, 80);
}

QByteArray scenePicture(CHN_ID chnId, const std::string& chnName, N_TIME_T when,
                        const std::string& plate, int plateColor)
{
    QImage img(640, 360, QImage::Format_RGB32);
    media::PictureInfo info;
    info.chnId = chnId;
    info.name = QString::fromStdString(chnName);
    info.timeMs = qint64(when) * 1000;
    media::drawTestPicture(img, info);
    {
        QPainter p(&img);
        // The vehicle's front, low in the middle, with its plate.
        p.fillRect(QRect(220, 200, 200, 110), QColor(0x40, 0x48, 0x58));
        drawPlate(p, QRect(265, 262, 110, 28), plate, plateColor);
    }
    return jpegBytes(img, 80);
}

} // namespace svc
