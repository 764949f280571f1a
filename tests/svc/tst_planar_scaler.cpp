// Decoded 4:2:0 pictures scaled and converted in one pass: the colours of a
// picture of known planes, at its own size, smaller and larger; shrunk by
// more than two, the pixels of FFmpeg's area scaler; the processor's vector
// code and the plain code giving the same pixels to the last column; and
// nothing written past what a row may hold.

#include "media/ffmpeg_lib.h"
#include "media/planar_scaler.h"
#include "test_env.h"

#include <QImage>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

using svc::media::PlanarScaler;

struct ScalerPlanes
{
    int width = 0;
    int height = 0;
    int strides[3] = {};
    std::vector<uint8_t> data[3];

    ScalerPlanes(int w, int h)
        : width(w)
        , height(h)
    {
        // Rows longer than the samples, as a decoder lays them out.
        strides[0] = w + 24;
        strides[1] = strides[2] = (w + 1) / 2 + 16;
        data[0].assign(size_t(strides[0]) * size_t(h), 0);
        data[1].assign(size_t(strides[1]) * size_t((h + 1) / 2), 0);
        data[2].assign(size_t(strides[2]) * size_t((h + 1) / 2), 0);
    }
    int planeWidth(int p) const { return p == 0 ? width : (width + 1) / 2; }
    int planeHeight(int p) const { return p == 0 ? height : (height + 1) / 2; }
    uint8_t& at(int p, int x, int y) { return data[p][size_t(y * strides[p] + x)]; }
    const uint8_t* const* planes() const
    {
        ptrs[0] = data[0].data();
        ptrs[1] = data[1].data();
        ptrs[2] = data[2].data();
        return ptrs;
    }
    mutable const uint8_t* ptrs[3] = {};
};

// The planes' value at a fractional position, blended from the nearest four.
double scalerSample(ScalerPlanes& planes, int p, double x, double y)
{
    const int w = planes.planeWidth(p);
    const int h = planes.planeHeight(p);
    x = std::max(0.0, std::min(double(w - 1), x));
    y = std::max(0.0, std::min(double(h - 1), y));
    const int x0 = int(x);
    const int y0 = int(y);
    const int x1 = std::min(x0 + 1, w - 1);
    const int y1 = std::min(y0 + 1, h - 1);
    const double fx = x - x0;
    const double fy = y - y0;
    const double top = planes.at(p, x0, y0) * (1 - fx) + planes.at(p, x1, y0) * fx;
    const double bottom = planes.at(p, x0, y1) * (1 - fx) + planes.at(p, x1, y1) * fx;
    return top * (1 - fy) + bottom * fy;
}

// The colour BT.601 gives the pixel at (x, y) of a picture of size out.
QRgb scalerReference(ScalerPlanes& planes, bool fullRange, QSize out, int x, int y)
{
    const double sx = double(planes.width) / out.width();
    const double sy = double(planes.height) / out.height();
    const double luma = scalerSample(planes, 0, (x + 0.5) * sx - 0.5, (y + 0.5) * sy - 0.5);
    const double cx = (x + 0.5) * sx / 2 - 0.5;
    const double cy = (y + 0.5) * sy / 2 - 0.5;
    const double u = scalerSample(planes, 1, cx, cy) - 128;
    const double v = scalerSample(planes, 2, cx, cy) - 128;
    const double yy = fullRange ? luma : (luma - 16) * 255.0 / 219.0;
    const double k = fullRange ? 1.0 : 255.0 / 224.0;
    const auto clamp = [](double c) { return int(std::lround(std::max(0.0, std::min(255.0, c)))); };
    return qRgb(clamp(yy + 1.402 * k * v), clamp(yy - 0.344136 * k * u - 0.714136 * k * v),
                clamp(yy + 1.772 * k * u));
}

// Smooth planes, where how chroma is sited moves a colour by a level at
// most: each sample a level or less from its neighbours, over the whole
// range of a channel where a picture is large enough.
void fillSmooth(ScalerPlanes& planes)
{
    const auto wave = [](int t) { return uint8_t(255 - std::abs(t % 510 - 255)); };
    for (int p = 0; p < 3; ++p)
        for (int y = 0; y < planes.planeHeight(p); ++y)
            for (int x = 0; x < planes.planeWidth(p); ++x)
                planes.at(p, x, y) = p == 0   ? wave((7 * x + 3 * y) / 10 + 20)
                                     : p == 1 ? wave(y + 2 * p * 40)
                                              : wave(x + 200);
}

void fillNoise(ScalerPlanes& planes, quint32 seed)
{
    QRandomGenerator random(seed);
    for (int p = 0; p < 3; ++p)
        for (uint8_t& b : planes.data[p])
            b = uint8_t(random.bounded(256));
}

// offset: where the rows start past a cache line (0: on whole lines, as
// the display's pictures are).
QImage scaled(PlanarScaler& scaler, const ScalerPlanes& planes, bool fullRange, QSize out,
              int stride, int offset = 0)
{
    QImage picture(out.width(), out.height(), QImage::Format_RGB32);
    std::vector<uchar> memory(size_t(stride) * size_t(out.height()) + 128, 0);
    uchar* at = memory.data() + (64 - reinterpret_cast<quintptr>(memory.data()) % 64) + offset;
    if (!scaler.scale(planes.planes(), planes.strides, planes.width, planes.height, fullRange, at,
                      stride, out.width(), out.height()))
        return QImage();
    for (int y = 0; y < out.height(); ++y)
        std::memcpy(picture.scanLine(y), at + size_t(y) * size_t(stride), size_t(out.width()) * 4);
    return picture;
}

// The planes scaled and converted by FFmpeg's scaler with its area filter;
// null where FFmpeg is not there.
QImage ffmpegArea(const ScalerPlanes& planes, bool fullRange, QSize out)
{
    const svc::media::FfmpegLib& av = svc::media::ffmpeg();
    if (!av.loaded)
        return QImage();
    SwsContext* sws = av.sws_getContext(planes.width, planes.height,
                                        fullRange ? AV_PIX_FMT_YUVJ420P : AV_PIX_FMT_YUV420P,
                                        out.width(), out.height(), AV_PIX_FMT_RGB32,
                                        SWS_AREA | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
    if (!sws)
        return QImage();
    QImage picture(out, QImage::Format_RGB32);
    uint8_t* dst[4] = {picture.bits(), nullptr, nullptr, nullptr};
    const int dstStride[4] = {int(picture.bytesPerLine()), 0, 0, 0};
    av.sws_scale(sws, planes.planes(), planes.strides, 0, planes.height, dst, dstStride);
    av.sws_freeContext(sws);
    return picture;
}

// Colours FFmpeg's converter keeps within its range (it wraps those far
// outside it, which a camera does not send), smooth, or with fine detail in
// the grey over them: a checker of two samples and noise on it, which two
// taps a sample would alias where an area averages.
void fillInGamut(ScalerPlanes& planes, bool detailed, quint32 seed)
{
    fillSmooth(planes);
    QRandomGenerator random(seed);
    for (int p = 0; p < 3; ++p)
        for (int y = 0; y < planes.planeHeight(p); ++y)
            for (int x = 0; x < planes.planeWidth(p); ++x) {
                uint8_t& sample = planes.at(p, x, y);
                if (p > 0) {
                    sample = uint8_t(128 + (sample - 128) / 4);
                    continue;
                }
                int value = 64 + sample / 2;
                if (detailed)
                    value += (((x / 2 + y / 2) % 2) ? 24 : -24) + int(random.bounded(25)) - 12;
                sample = uint8_t(value);
            }
}

} // namespace

class PlanarScalerTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { PlanarScaler::setWidestCodeForTests(PlanarScaler::Code::Avx2); }
    void sizes_data();
    void coloursAreThoseOfThePlanes();
    void coloursAreThoseOfThePlanes_data();
    void pixelsAreThoseOfFfmpegsAreaScaler();
    void pixelsAreThoseOfFfmpegsAreaScaler_data();
    void vectorAndPlainCodeAgree();
    void vectorAndPlainCodeAgree_data() { sizes_data(); }
    void nothingIsWrittenPastARow();
    void nothingIsWrittenPastARow_data() { sizes_data(); }
    void takesAnySize();
};

namespace {

void blendedSizes()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("out");
    QTest::addColumn<bool>("fullRange");
    QTest::newRow("a recorded minute into a pane of 16")
        << QSize(640, 360) << QSize(399, 224) << false;
    QTest::newRow("its own size") << QSize(334, 190) << QSize(334, 190) << false;
    QTest::newRow("odd sizes, smaller") << QSize(335, 191) << QSize(201, 113) << false;
    QTest::newRow("larger, odd height") << QSize(334, 190) << QSize(416, 233) << false;
    QTest::newRow("exactly halved, full range") << QSize(640, 360) << QSize(320, 180) << true;
    QTest::newRow("a sliver") << QSize(9, 5) << QSize(5, 3) << true;
}

} // namespace

void PlanarScalerTest::coloursAreThoseOfThePlanes_data()
{
    blendedSizes();
}

void PlanarScalerTest::sizes_data()
{
    blendedSizes();
    QTest::newRow("a main stream into a pane of 64")
        << QSize(1920, 1080) << QSize(407, 229) << false;
    QTest::newRow("odd sizes, shrunk by three") << QSize(641, 361) << QSize(203, 115) << true;
    // Up to eleven summed samples a pixel across: the longer blocks.
    QTest::newRow("a main stream into a pane of 64, by nine and a half")
        << QSize(1920, 1080) << QSize(203, 115) << false;
    QTest::newRow("odd sizes, by fourteen") << QSize(1401, 601) << QSize(100, 43) << true;
    // At most four summed samples a pixel across: the shorter blocks.
    QTest::newRow("a sub stream into a pane of 64") << QSize(640, 360) << QSize(240, 135) << false;
    QTest::newRow("a main stream into a pane of 16, by four")
        << QSize(1920, 1080) << QSize(480, 270) << true;
    // By four on whole samples with a row's last pixels past whole blocks,
    // and with chroma of an odd width (by four across in luma only).
    QTest::newRow("by four, a last part block") << QSize(1000, 600) << QSize(250, 150) << false;
    QTest::newRow("by four, odd chroma") << QSize(1004, 364) << QSize(251, 91) << true;
    QTest::newRow("odd sizes, by two and a bit") << QSize(651, 367) << QSize(301, 115) << false;
    QTest::newRow("shrunk across only") << QSize(1920, 360) << QSize(400, 300) << false;
    // Rows shrunk by at most two where the columns are shrunk by more: a row
    // of the result that falls on a source row takes that row alone, at a
    // whole weight.
    QTest::newRow("a main stream stretched into a pane of 4:3")
        << QSize(1920, 1080) << QSize(800, 600) << false;
    QTest::newRow("shrunk across only, rows as they are")
        << QSize(1920, 360) << QSize(400, 360) << true;
    QTest::newRow("to a pixel") << QSize(37, 21) << QSize(1, 1) << false;
    // So many rows under a pixel that their shares, each rounded by itself,
    // come to more than a whole, or to nothing.
    QTest::newRow("a main stream into a sliver") << QSize(1920, 1080) << QSize(240, 8) << false;
    QTest::newRow("a main stream to a pixel") << QSize(1920, 1080) << QSize(1, 1) << true;
}

void PlanarScalerTest::pixelsAreThoseOfFfmpegsAreaScaler_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("out");
    QTest::newRow("a main stream into a pane of 64") << QSize(1920, 1080) << QSize(407, 229);
    QTest::newRow("a sub stream into a pane of 64") << QSize(640, 360) << QSize(203, 114);
    QTest::newRow("halved") << QSize(640, 360) << QSize(320, 180);
    QTest::newRow("by one and a half") << QSize(960, 540) << QSize(640, 360);
    QTest::newRow("odd sizes, by four and a bit") << QSize(1279, 719) << QSize(301, 167);
    QTest::newRow("shrunk by eight") << QSize(1920, 1080) << QSize(240, 135);
}

// Shrunk by any amount, each pixel is what FFmpeg's area scaler makes of the
// planes within a few levels, on average within two: fine detail is
// averaged, not aliased (two taps a sample miss it by 15 levels on average).
void PlanarScalerTest::pixelsAreThoseOfFfmpegsAreaScaler()
{
    QFETCH(QSize, source);
    QFETCH(QSize, out);
    ScalerPlanes planes(source.width(), source.height());
    for (int fill = 0; fill < 2; ++fill) {
        fillInGamut(planes, fill == 1, 5);
        const QImage want = ffmpegArea(planes, false, out);
        if (want.isNull())
            QSKIP("FFmpeg's scaler is not there");
        for (PlanarScaler::Code code : {PlanarScaler::Code::Avx2, PlanarScaler::Code::Plain}) {
            PlanarScaler::setWidestCodeForTests(code);
            PlanarScaler scaler;
            const QImage got = scaled(scaler, planes, false, out, out.width() * 4 + 64);
            QCOMPARE(got.size(), out);
            int worst = 0;
            qint64 total = 0;
            for (int y = 0; y < out.height(); ++y)
                for (int x = 0; x < out.width(); ++x) {
                    const QRgb a = got.pixel(x, y);
                    const QRgb b = want.pixel(x, y);
                    for (int d : {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b)}) {
                        worst = std::max(worst, std::abs(d));
                        total += std::abs(d);
                    }
                }
            const double mean = double(total) / (3.0 * out.width() * out.height());
            // At most halved, two taps blend what an area would average: a
            // detailed picture differs by more there, as it does in FFmpeg's
            // own bilinear filter.
            const bool blended = fill == 1
                                 && !PlanarScaler::byArea(source.width(), source.height(),
                                                          out.width(), out.height());
            QVERIFY2(worst <= (blended ? 16 : 6) && mean <= (blended ? 5.0 : 2.0),
                     qPrintable(QStringLiteral("fill %1, code %2, worst %3, mean %4")
                                    .arg(fill)
                                    .arg(int(code))
                                    .arg(worst)
                                    .arg(mean)));
        }
    }
}

// Each pixel has the colour of the planes blended at its centre, as BT.601
// turns samples into colours, in either range.
void PlanarScalerTest::coloursAreThoseOfThePlanes()
{
    QFETCH(QSize, source);
    QFETCH(QSize, out);
    QFETCH(bool, fullRange);
    ScalerPlanes planes(source.width(), source.height());
    for (int fill = 0; fill < 2; ++fill)
        for (PlanarScaler::Code code : {PlanarScaler::Code::Avx2, PlanarScaler::Code::Plain}) {
            // Smooth colours, then grey of noise: every slip of a luma sample
            // or weight shows where chroma's siting does not matter.
            if (fill == 0) {
                fillSmooth(planes);
            } else {
                fillNoise(planes, 11);
                std::fill(planes.data[1].begin(), planes.data[1].end(), uint8_t(128));
                std::fill(planes.data[2].begin(), planes.data[2].end(), uint8_t(128));
            }
            PlanarScaler::setWidestCodeForTests(code);
            PlanarScaler scaler;
            const QImage picture = scaled(scaler, planes, fullRange, out, out.width() * 4 + 64);
            QCOMPARE(picture.size(), out);
            int worst = 0;
            for (int y = 0; y < out.height(); ++y)
                for (int x = 0; x < out.width(); ++x) {
                    const QRgb got = picture.pixel(x, y);
                    const QRgb want = scalerReference(planes, fullRange, out, x, y);
                    worst = std::max({worst, std::abs(qRed(got) - qRed(want)),
                                      std::abs(qGreen(got) - qGreen(want)),
                                      std::abs(qBlue(got) - qBlue(want))});
                    QCOMPARE(qAlpha(got), 255);
                }
            QVERIFY2(worst <= 4,
                     qPrintable(QStringLiteral("fill %1, worst %2").arg(fill).arg(worst)));
        }
}

// Picture after picture, of noise that any slip of a sample shows in, and
// with the size pair's tables made once.
void PlanarScalerTest::vectorAndPlainCodeAgree()
{
    QFETCH(QSize, source);
    QFETCH(QSize, out);
    QFETCH(bool, fullRange);
    if (PlanarScaler::code() == PlanarScaler::Code::Plain)
        QSKIP("this processor runs the plain code only");
    PlanarScaler plainScaler;
    PlanarScaler vectorScalers[2]; // SSSE3, AVX2
    ScalerPlanes planes(source.width(), source.height());
    for (quint32 seed = 1; seed <= 3; ++seed) {
        fillNoise(planes, seed);
        PlanarScaler::setWidestCodeForTests(PlanarScaler::Code::Plain);
        const QImage plain = scaled(plainScaler, planes, fullRange, out, out.width() * 4 + 32);
        QVERIFY(!plain.isNull());
        // Each width the processor has, alone and with the narrower one
        // finishing its rows.
        for (PlanarScaler::Code code : {PlanarScaler::Code::Ssse3, PlanarScaler::Code::Avx2}) {
            PlanarScaler::setWidestCodeForTests(code);
            if (PlanarScaler::code() != code)
                continue;
            PlanarScaler& vectorScaler = vectorScalers[code == PlanarScaler::Code::Avx2 ? 1 : 0];
            // Rows on whole cache lines, as the display's pictures have
            // them, and rows anywhere.
            const int lines = (out.width() * 4 + 63) / 64 * 64;
            for (const QPair<int, int>& layout :
                 {qMakePair(lines, 0), qMakePair(out.width() * 4 + 32, 4)}) {
                const QImage vector = scaled(vectorScaler, planes, fullRange, out, layout.first,
                                             layout.second);
                QVERIFY2(
                    vector == plain,
                    qPrintable(
                        QStringLiteral("code %1, stride %2").arg(int(code)).arg(layout.first)));
            }
        }
    }
}

// A row gets its pixels and at most the rest of its last block of 8 where
// the stride has room for it: nothing past that, nothing past a tight row
// (the last one's run would show after the picture), every pixel written.
void PlanarScalerTest::nothingIsWrittenPastARow()
{
    QFETCH(QSize, source);
    QFETCH(QSize, out);
    QFETCH(bool, fullRange);
    ScalerPlanes planes(source.width(), source.height());
    fillNoise(planes, 7);
    const int blocked = (out.width() + 7) / 8 * 8;
    for (PlanarScaler::Code code :
         {PlanarScaler::Code::Plain, PlanarScaler::Code::Ssse3, PlanarScaler::Code::Avx2})
        for (int stride : {out.width() * 4, blocked * 4 + 64}) {
            PlanarScaler::setWidestCodeForTests(code);
            const size_t guard = 64;
            std::vector<uchar> memory(size_t(stride) * size_t(out.height()) + guard, 0xA5);
            PlanarScaler scaler;
            QVERIFY(scaler.scale(planes.planes(), planes.strides, planes.width, planes.height,
                                 fullRange, memory.data(), stride, out.width(), out.height()));
            for (int y = 0; y < out.height(); ++y) {
                const size_t row = size_t(y) * size_t(stride);
                for (int x = 0; x < out.width(); ++x)
                    QCOMPARE(int(memory[row + size_t(x) * 4 + 3]), 0xFF);
                for (int b = std::min(stride, blocked * 4); b < stride; ++b)
                    QCOMPARE(int(memory[row + size_t(b)]), 0xA5);
            }
            for (size_t b = memory.size() - guard; b < memory.size(); ++b)
                QCOMPARE(int(memory[b]), 0xA5);
        }
}

// Any size of at least a pixel, by areas only where more than halved; an
// empty size or a stride short of a row is refused.
void PlanarScalerTest::takesAnySize()
{
    QVERIFY(PlanarScaler::takes(640, 360, 320, 180));
    QVERIFY(PlanarScaler::takes(640, 360, 1920, 1080));
    QVERIFY(PlanarScaler::takes(640, 360, 100, 60));
    QVERIFY(!PlanarScaler::byArea(640, 360, 320, 180));
    QVERIFY(PlanarScaler::byArea(640, 360, 319, 180));
    QVERIFY(PlanarScaler::byArea(640, 360, 320, 179));
    QVERIFY(!PlanarScaler::takes(0, 360, 320, 180));
    QVERIFY(!PlanarScaler::takes(640, 360, 0, 180));
    PlanarScaler scaler;
    ScalerPlanes planes(640, 360);
    std::vector<uchar> memory(size_t(100) * 4 * 60, 0);
    QVERIFY(scaler.scale(planes.planes(), planes.strides, 640, 360, false, memory.data(), 400, 100,
                         60));
    QVERIFY(!scaler.scale(planes.planes(), planes.strides, 640, 360, false, memory.data(), 396, 100,
                          60));
    QVERIFY(
        !scaler.scale(planes.planes(), planes.strides, 640, 360, false, memory.data(), 400, 0, 60));
}

HALVERN_TEST_MAIN(PlanarScalerTest)
#include "tst_planar_scaler.moc"
