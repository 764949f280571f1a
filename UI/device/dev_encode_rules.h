#pragma once

// The rules the encoding page's stream controls follow whatever the device:
// the fixed list tables, how resolutions are named, how the frame-rate list
// is bounded and the bit rate proposed when a stream's resolution, frame
// rate, compression or smart-encoding mode changes. Pure functions, so that
// the page and its tests share one arithmetic.

#include <QList>
#include <QSize>
#include <QString>
#include <QVariant>

class QComboBox;

namespace EncodeRules {

// One list item: the text shown and the value stored and sent (user role).
struct Item
{
    QString text;
    QVariant value;
};

enum Codec { CODEC_MJPEG = 0, CODEC_H264 = 1, CODEC_H265 = 2 };
enum Smart { SMART_OFF = 0, SMART_BASIC = 1, SMART_ADVANCED = 2 };

constexpr unsigned kMinBitRate = 128;
constexpr unsigned kMaxBitRate = 16384;
constexpr int kMinIFrameGap = 5;
constexpr int kMaxIFrameGap = 250;
constexpr unsigned kDefaultMaxFrameRate = 30;
constexpr unsigned kDefaultMjpegMaxFrameRate = 5;

QList<Item> CompressionItems();
QList<Item> BitrateTypeItems();
QList<Item> GopItems();
QList<Item> SmartItems();
// The thirteen frame-rate candidates, 1 to 60.
QList<int> FrameRateCandidates();
// The candidates up to maxFps (signed: a bound below 1 leaves none).
QList<int> FrameRatesUpTo(int maxFps);
// Refills the combo with FrameRatesUpTo(maxFps) and selects the highest.
void FillFrameRates(QComboBox* combo, int maxFps);
// Fills the combo with items and leaves no item selected (index -1).
void FillItems(QComboBox* combo, const QList<Item>& items);
// The index of the item whose value is value, -1 when there is none.
int IndexOfValue(const QComboBox* combo, const QVariant& value);

// "1920*1080": the value of a resolution, always its own width and height.
QString ResolutionValue(int width, int height);
// The name shown: a table name when width and height are exactly a named
// resolution's, else "1440x1440".
QString ResolutionName(int width, int height);
// Width and height of a value "w*h"; an invalid size for anything else.
QSize ParseResolution(const QString& value);

unsigned AlignTo128(unsigned value);
unsigned long GetBaseBitrate(const QString& resolution);
unsigned long GetDefaultBitrate(unsigned long base, long codec, long fps, long smart,
                                const QString& resolution);
// The proposal for a stream's current controls.
unsigned long ProposedBitrate(const QString& resolution, long codec, long fps, long smart);
// A bit rate as the device takes it: within 128 to 16384.
unsigned ClampBitRate(unsigned long value);

} // namespace EncodeRules
