#include "sim/face_pictures.h"

#include "base/jpeg.h"

#include <QBuffer>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace svc {
namespace {

constexpr int kFpFaceW = 240;
constexpr int kFpFaceH = 300;
constexpr int kFpSceneW = 960;
constexpr int kFpSceneH = 540;

int fpDrawn(QRandomGenerator& r, int low, int high)
{
    return low + int(r.bounded(quint32(high - low + 1)));
}

// Sensor noise and a change of light over the whole picture.
void fpExpose(QImage& img, QRandomGenerator& r, double gain, int noise)
{
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int n = noise > 0 ? fpDrawn(r, -noise, noise) : 0;
            const auto ch = [&](int v) { return std::max(0, std::min(255, int(v * gain) + n)); };
            line[x] = qRgb(ch(qRed(line[x])), ch(qGreen(line[x])), ch(qBlue(line[x])));
        }
    }
}

} // namespace

QImage drawFace(unsigned int identity, unsigned int variation)
{
    QRandomGenerator look(identity * 7919u + 13u);
    QRandomGenerator capture(variation * 104729u + 7u);
    QImage img(kFpFaceW, kFpFaceH, QImage::Format_RGB32);
    const QColor bgTop = QColor::fromHsv(fpDrawn(look, 0, 359), fpDrawn(look, 20, 140),
                                         fpDrawn(look, 90, 245));
    const QColor bgBottom = QColor::fromHsv(fpDrawn(look, 0, 359), fpDrawn(look, 20, 140),
                                            fpDrawn(look, 60, 200));
    const int dx = fpDrawn(capture, -2, 2);
    const int dy = fpDrawn(capture, -2, 2);
    QPainter p(&img);
    QLinearGradient bg(0, 0, 0, kFpFaceH);
    bg.setColorAt(0, bgTop);
    bg.setColorAt(1, bgBottom);
    p.fillRect(img.rect(), bg);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(dx, dy);
    p.setPen(Qt::NoPen);

    const QPointF centre(fpDrawn(look, 100, 140), fpDrawn(look, 138, 168));
    const double rx = fpDrawn(look, 56, 80);
    const double ry = fpDrawn(look, 76, 100);
    const QColor skin = QColor::fromHsv(fpDrawn(look, 12, 34), fpDrawn(look, 50, 150),
                                        fpDrawn(look, 120, 235));
    const QColor hair = QColor::fromHsv(fpDrawn(look, 10, 40), fpDrawn(look, 20, 200),
                                        fpDrawn(look, 20, 210));
    const QColor clothes = QColor::fromHsv(fpDrawn(look, 0, 359), fpDrawn(look, 60, 230),
                                           fpDrawn(look, 40, 220));
    // Shoulders, then long hair behind the head, the head and the hair on top.
    p.setBrush(clothes);
    p.drawRoundedRect(QRectF(centre.x() - 110, centre.y() + ry * 0.8, 220, 160), 60, 60);
    p.setBrush(hair);
    if (look.bounded(2))
        p.drawRoundedRect(QRectF(centre.x() - rx - 12, centre.y() - ry * 0.6, 2 * rx + 24,
                                 ry * fpDrawn(look, 12, 20) / 10.0),
                          30, 30);
    p.setBrush(skin);
    p.drawEllipse(centre, rx, ry);
    p.setBrush(hair);
    const double cap = ry * fpDrawn(look, 30, 70) / 100.0;
    p.drawChord(QRectF(centre.x() - rx - 4, centre.y() - ry - 6, 2 * rx + 8, 2 * cap + 24), 0,
                180 * 16);
    // Eyes, brows, nose and mouth.
    const double eyeY = centre.y() - ry * fpDrawn(look, 5, 25) / 100.0;
    const double eyeDx = rx * fpDrawn(look, 32, 48) / 100.0;
    const double eyeR = fpDrawn(look, 5, 9);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(centre.x() - eyeDx, eyeY), eyeR * 1.6, eyeR);
    p.drawEllipse(QPointF(centre.x() + eyeDx, eyeY), eyeR * 1.6, eyeR);
    p.setBrush(
        QColor::fromHsv(fpDrawn(look, 0, 359), fpDrawn(look, 40, 200), fpDrawn(look, 30, 120)));
    p.drawEllipse(QPointF(centre.x() - eyeDx, eyeY), eyeR * 0.7, eyeR * 0.7);
    p.drawEllipse(QPointF(centre.x() + eyeDx, eyeY), eyeR * 0.7, eyeR * 0.7);
    p.setPen(QPen(hair.darker(130), fpDrawn(look, 3, 7), Qt::SolidLine, Qt::RoundCap));
    const double browY = eyeY - eyeR - fpDrawn(look, 6, 12);
    p.drawLine(QPointF(centre.x() - eyeDx - 12, browY), QPointF(centre.x() - eyeDx + 12, browY));
    p.drawLine(QPointF(centre.x() + eyeDx - 12, browY), QPointF(centre.x() + eyeDx + 12, browY));
    p.setPen(QPen(skin.darker(135), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(centre.x(), eyeY + 10), QPointF(centre.x() - 5, eyeY + ry * 0.4));
    p.setPen(QPen(QColor::fromHsv(fpDrawn(look, 340, 359), fpDrawn(look, 80, 200), 150), 5,
                  Qt::SolidLine, Qt::RoundCap));
    const double mouthY = centre.y() + ry * fpDrawn(look, 45, 62) / 100.0;
    const double mouthW = rx * fpDrawn(look, 25, 50) / 100.0;
    p.drawLine(QPointF(centre.x() - mouthW, mouthY), QPointF(centre.x() + mouthW, mouthY));
    p.end();
    fpExpose(img, capture, fpDrawn(capture, 92, 108) / 100.0, 6);
    return img;
}

QImage varyFace(const QByteArray& stored, unsigned int variation)
{
    QImage src;
    if (!src.loadFromData(stored))
        return QImage();
    QRandomGenerator capture(variation * 104729u + 7u);
    QImage img(kFpFaceW, kFpFaceH, QImage::Format_RGB32);
    img.fill(Qt::black);
    const QImage scaled = src.convertToFormat(QImage::Format_RGB32)
                              .scaled(kFpFaceW + 8, kFpFaceH + 8, Qt::IgnoreAspectRatio,
                                      Qt::SmoothTransformation);
    QPainter p(&img);
    p.drawImage(QPoint(-4 + fpDrawn(capture, -2, 2), -4 + fpDrawn(capture, -2, 2)), scaled);
    p.end();
    fpExpose(img, capture, fpDrawn(capture, 93, 107) / 100.0, 5);
    return img;
}

QByteArray faceJpeg(const QImage& face)
{
    return jpegBytes(face, 90);
}

namespace {

struct FpScenePlace
{
    int x, y, w, h;
};

// Where the face lies in the scene: the first draws of the scene's seed.
FpScenePlace fpPlaceOf(QRandomGenerator& r)
{
    FpScenePlace s;
    s.w = fpDrawn(r, 110, 150);
    s.h = s.w * kFpFaceH / kFpFaceW;
    s.x = fpDrawn(r, 20, kFpSceneW - s.w - 20);
    s.y = fpDrawn(r, 20, kFpSceneH - s.h - 20);
    return s;
}

QRandomGenerator fpSceneRandom(unsigned int seed)
{
    return QRandomGenerator(seed * 2654435761u + 17u);
}

} // namespace

void sceneBox(unsigned int seed, int box[4])
{
    QRandomGenerator r = fpSceneRandom(seed);
    const FpScenePlace s = fpPlaceOf(r);
    box[0] = s.x * 10000 / kFpSceneW;
    box[1] = s.y * 10000 / kFpSceneH;
    box[2] = s.w * 10000 / kFpSceneW;
    box[3] = s.h * 10000 / kFpSceneH;
}

QByteArray drawScene(const QByteArray& faceBytes, unsigned int seed)
{
    QRandomGenerator r = fpSceneRandom(seed);
    const FpScenePlace place = fpPlaceOf(r);
    QImage scene(kFpSceneW, kFpSceneH, QImage::Format_RGB32);
    QPainter p(&scene);
    // A corridor: floor, walls and a doorway, lit by the seed.
    const int light = fpDrawn(r, 70, 110);
    p.fillRect(scene.rect(), QColor(light + 60, light + 58, light + 50));
    p.fillRect(QRect(0, kFpSceneH * 2 / 3, kFpSceneW, kFpSceneH / 3),
               QColor(light, light - 10, light - 25));
    p.fillRect(QRect(fpDrawn(r, 40, 700), 60, 160, kFpSceneH * 2 / 3 - 60), QColor(90, 70, 55));
    QImage face;
    if (face.loadFromData(faceBytes))
        p.drawImage(QRect(place.x, place.y, place.w, place.h), face);
    p.end();
    return jpegBytes(scene, 80);
}

FacePrint facePrint(const QImage& image)
{
    FacePrint out;
    if (image.isNull())
        return out;
    // The middle of the picture, where the face is, decides.
    const QImage core = image.copy(image.width() / 8, image.height() / 10, image.width() * 3 / 4,
                                   image.height() * 4 / 5);
    const QImage small = core.convertToFormat(QImage::Format_RGB32)
                             .scaled(FacePrint::kSide, FacePrint::kSide, Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation);
    std::size_t i = 0;
    for (int y = 0; y < FacePrint::kSide; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(small.constScanLine(y));
        for (int x = 0; x < FacePrint::kSide; ++x) {
            out.v[i++] = float(qRed(line[x]));
            out.v[i++] = float(qGreen(line[x]));
            out.v[i++] = float(qBlue(line[x]));
        }
    }
    // Each colour on its own, so that light and a colour cast drop out.
    for (int c = 0; c < 3; ++c) {
        double sum = 0;
        for (std::size_t k = std::size_t(c); k < out.v.size(); k += 3)
            sum += out.v[k];
        const double mean = sum / double(out.v.size() / 3);
        double var = 0;
        for (std::size_t k = std::size_t(c); k < out.v.size(); k += 3) {
            out.v[k] = float(out.v[k] - mean);
            var += double(out.v[k]) * out.v[k];
        }
        const double sd = std::sqrt(var / double(out.v.size() / 3));
        if (sd < 1e-3)
            return out; // a flat picture shows no face
        for (std::size_t k = std::size_t(c); k < out.v.size(); k += 3)
            out.v[k] = float(out.v[k] / sd);
    }
    out.valid = true;
    return out;
}

FacePrint facePrint(const QByteArray& jpegBytes)
{
    QImage img;
    if (!img.loadFromData(jpegBytes))
        return FacePrint();
    return facePrint(img);
}

int faceSimilarity(const FacePrint& a, const FacePrint& b)
{
    if (!a.valid || !b.valid)
        return 0;
    double dot = 0;
    for (std::size_t i = 0; i < a.v.size(); ++i)
        dot += double(a.v[i]) * b.v[i];
    const double corr = dot / double(a.v.size());
    // Two captures of one face correlate near 1, different faces well below;
    // the scale spreads the upper range over the percentages a task's
    // threshold is set in.
    const double score = (corr - 0.2) / 0.8;
    return std::max(0, std::min(100, int(std::lround(score * 100))));
}

} // namespace svc
