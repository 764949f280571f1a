/*
 * Supplies the fixed choices of the stream controls and works out the bit rate to propose for
 * them. Resolutions travel as text such as "1920*1080", which ResolutionValue builds,
 * ParseResolution splits and GetBaseBitrate looks up, so the three must agree on the '*' form; the
 * "x" form is for display. ProposedBitrate takes a base rate from the table and applies factors
 * for compression, smart mode and frame rate. ClampBitRate is a separate step left to the caller.
 */
#include "device/dev_encode_rules.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cstdint>

namespace EncodeRules {

namespace {

// These are free functions with no QObject::tr of their own, so the translation context is named
// here. It has to match the context in the translation files, or the English text is shown.
QString tr(const char* text)
{
    return QCoreApplication::translate("EncodeRules", text);
}

struct NamedResolution
{
    int width;
    int height;
    const char* name;
};

// Names are not translated.
const NamedResolution kNamed[] = {
    {176, 144, "176x144(QCIF)"},     {352, 288, "352x288(CIF)"},
    {704, 288, "704x288(2CIF)"},     {720, 288, "720x288(HalfD1)"},
    {704, 576, "704x576(4CIF)"},     {720, 576, "720x576(D1)"},
    {960, 576, "960x576(960H)"},     {1024, 768, "1024x768(XGA)"},
    {1280, 720, "1280x720(720P)"},   {1280, 960, "1280x960(960P)"},
    {1280, 1024, "1280x1024(SXGA)"}, {1920, 1080, "1920x1080(1080P)"},
};

// The resolution is compared as text, so an entry must be spelled exactly as ResolutionValue
// writes it.
struct BaseRate
{
    const char* resolution;
    unsigned long kbps;
};

// Compared in order, first match wins.
const BaseRate kBaseRates[] = {
    {"4000*3000", 12288}, {"3840*2160", 8192}, {"2592*2048", 6144}, {"2592*1520", 6144},
    {"2048*1560", 5120},  {"2048*1536", 5120}, {"1920*1080", 4096}, {"1600*1200", 4096},
    {"1280*1024", 2048},  {"1280*960", 2048},  {"1280*720", 2048},  {"720*576", 1024},
    {"704*288", 1024},    {"352*288", 128},    {"176*144", 128},    {"704*576", 1024},
    {"640*360", 1024},
};

// Used for a resolution outside the table, such as "1440*1440". It equals kMinBitRate.
constexpr unsigned long kOtherBaseRate = 128;

// Drops the fraction first, then rounds up to a multiple of 128: 6144 * 0.7 = 4300.8 becomes 4300,
// then 4352. Rounding up also keeps a small rate from falling under 128: 128 * 0.5 = 64 becomes
// 128 again.
unsigned long scaled(unsigned long value, double factor)
{
    return AlignTo128(static_cast<unsigned>(static_cast<unsigned long>(value * factor)));
}

} // namespace

QList<Item> CompressionItems()
{
    return {{QStringLiteral("MJPEG"), CODEC_MJPEG},
            {QStringLiteral("H.264"), CODEC_H264},
            {QStringLiteral("H.265"), CODEC_H265}};
}

QList<Item> BitrateTypeItems()
{
    return {{tr("CBR"), 0}, {tr("VBR"), 1}};
}

QList<Item> GopItems()
{
    return {{tr("IP"), 0}, {tr("IBP"), 1}, {tr("IBBP"), 2}, {tr("I"), 3}};
}

QList<Item> SmartItems()
{
    return {{tr("off"), SMART_OFF},
            {tr("Basic Mode"), SMART_BASIC},
            {tr("Advanced Mode"), SMART_ADVANCED}};
}

QList<int> FrameRateCandidates()
{
    return {1, 3, 5, 6, 8, 10, 12, 15, 20, 25, 30, 50, 60};
}

QList<int> FrameRatesUpTo(int maxFps)
{
    QList<int> out;
    for (int fps : FrameRateCandidates())
        if (fps <= maxFps)
            out << fps;
    return out;
}

void FillItems(QComboBox* combo, const QList<Item>& items)
{
    combo->clear();
    for (const Item& item : items)
        combo->addItem(item.text, item.value);
    // Adding to an empty combo makes its first item current, so the selection is taken away only
    // after the items are in.
    combo->setCurrentIndex(-1);
}

void FillFrameRates(QComboBox* combo, int maxFps)
{
    combo->clear();
    for (int fps : FrameRatesUpTo(maxFps))
        combo->addItem(QString::number(fps), fps);
    // The candidates are in ascending order, so the last one is the highest: 25 for a bound of 28.
    // With an empty list this sets index -1, no selection.
    combo->setCurrentIndex(combo->count() - 1);
}

int IndexOfValue(const QComboBox* combo, const QVariant& value)
{
    return combo->findData(value);
}

QString ResolutionValue(int width, int height)
{
    return QStringLiteral("%1*%2").arg(width).arg(height);
}

QString ResolutionName(int width, int height)
{
    for (const NamedResolution& r : kNamed)
        if (r.width == width && r.height == height)
            return QString::fromLatin1(r.name);
    return QStringLiteral("%1x%2").arg(width).arg(height);
}

// Text that does not split into exactly two parts, such as "1920x1080", a part that is not a
// number, and a zero or negative side all give the invalid size.
QSize ParseResolution(const QString& value)
{
    const QStringList parts = value.split(QLatin1Char('*'));
    if (parts.size() != 2)
        return QSize();
    bool okW = false;
    bool okH = false;
    const int w = parts[0].toInt(&okW);
    const int h = parts[1].toInt(&okH);
    if (!okW || !okH || w <= 0 || h <= 0)
        return QSize();
    return QSize(w, h);
}

// A multiple of 128, 0 included, stays as it is; 4300 becomes (33 + 1) * 128 = 4352.
unsigned AlignTo128(unsigned value)
{
    const uint32_t v = value;
    return v % 128 == 0 ? v : static_cast<uint32_t>((v / 128 + 1) * 128);
}

unsigned long GetBaseBitrate(const QString& resolution)
{
    for (const BaseRate& r : kBaseRates)
        if (resolution == QLatin1String(r.resolution))
            return r.kbps;
    return kOtherBaseRate;
}

// Applies the factors in turn and rounds after each, so their order can change the result. For
// "2592*1520" in H.265, advanced mode, 60 fps: 6144 * 0.7 gives 4352, halved 2176, times 1.5 is
// 3264, rounded up to 3328. Basic mode changes nothing, and MJPEG is affected by the frame rate
// alone.
unsigned long GetDefaultBitrate(unsigned long base, long codec, long fps, long smart,
                                const QString& resolution)
{
    unsigned long rate = base;
    if (codec == CODEC_H265) {
        static const QStringList kLarge = {QStringLiteral("4000*3000"), QStringLiteral("2592*1520"),
                                           QStringLiteral("2592*2048"),
                                           QStringLiteral("3840*2160")};
        rate = scaled(rate, kLarge.contains(resolution) ? 0.7 : 0.5);
        if (smart == SMART_ADVANCED)
            rate = scaled(rate, 0.5);
    } else if (codec == CODEC_H264 && smart == SMART_ADVANCED) {
        rate = scaled(rate, 0.5);
    }
    // Of the frame-rate candidates only 50 and 60 fall in this range; 30 keeps the plain rate.
    if (fps >= 31 && fps <= 60)
        rate = scaled(rate, 1.5);
    return rate;
}

// The result is not clamped: "4000*3000" in H.264 at 60 fps without advanced mode gives 12288 *
// 1.5 = 18432, above kMaxBitRate.
unsigned long ProposedBitrate(const QString& resolution, long codec, long fps, long smart)
{
    return GetDefaultBitrate(GetBaseBitrate(resolution), codec, fps, smart, resolution);
}

// The bounds are applied before the value is narrowed to unsigned, so a very large one is capped
// and not cut off. 0 becomes 128 and 20000 becomes 16384; 1000 stays 1000, as nothing is aligned
// here.
unsigned ClampBitRate(unsigned long value)
{
    return static_cast<unsigned>(
        std::min<unsigned long>(std::max<unsigned long>(value, kMinBitRate), kMaxBitRate));
}

} // namespace EncodeRules
