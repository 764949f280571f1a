#pragma once

// The configuration a real camera keeps itself, as its services offer it:
// the imaging service's picture levels, options and lens focus, the video
// encoder configurations and their options of the media service or, where
// the camera offers it, of Media2 (H.265, a constant bit rate), and the PTZ
// node's auxiliary commands. Each call is one blocking SOAP exchange over
// the device link and returns 0 or the link's code; every value read is
// bounded where it enters.

#include "onvif/device_link.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

namespace svc {
namespace onvif {

struct ValueRange
{
    bool given = false;
    double min = 0;
    double max = 0;
    bool spans() const { return given && max > min; }
};

// Brightness, colour saturation, contrast and sharpness, in that order.
enum ImagingLevel { LevelBrightness, LevelSaturation, LevelContrast, LevelSharpness, LevelCount };

struct ImagingLevels
{
    bool given[LevelCount] = {};
    double value[LevelCount] = {};
};

struct ImagingOptions
{
    ValueRange range[LevelCount];
    bool continuousFocus = false; // the lens moves on Move's Continuous speed
};

struct EncoderConfig
{
    QString token;
    QString name;
    int useCount = 1;
    QString encoding; // JPEG, H264, H265, MPEG4 as the camera names it
    int width = 0;
    int height = 0;
    double quality = 0;
    int fps = 0;
    int encodingInterval = 1;
    int kbps = 0;
    bool constantBitRate = false; // Media2's; the media service's limit is a variable rate
    int govLength = 0;            // 0: not given
    QString profile;              // H.264's Baseline, Main, ...; H.265's Main, Main10
    // Kept as read and written back.
    int anchorFrameDistance = 0; // Media2's; 0: not given
    QString guaranteedFrameRate; // Media2's "true" or "false"; empty: not given
    QString multicastAddress;
    QString multicastType = QStringLiteral("IPv4");
    int multicastPort = 0;
    int multicastTtl = 1;
    bool multicastAutoStart = false;
    QString sessionTimeout = QStringLiteral("PT60S");
};

struct CodecOptions
{
    QString encoding; // JPEG, H264 or H265
    std::vector<QSize> sizes;
    ValueRange quality;
    ValueRange fps;
    std::vector<int> fpsList; // Media2's frame rates, when it lists them
    ValueRange interval;
    ValueRange gov;
    ValueRange kbps;
    QStringList profiles;         // the codec's profiles offered
    bool constantBitRate = false; // offered beside the variable rate
    int maxAnchor = 0;            // Media2's longest anchor frame distance; 0: not given
};

struct EncoderOptions
{
    std::vector<CodecOptions> codecs;
    const CodecOptions* codec(const QString& encoding) const;
};

// A text overlay of the media service (image overlays are left alone).
struct OsdText
{
    QString token;
    QString kind = QStringLiteral("Plain"); // Plain, Date, Time, DateAndTime
    QString text;                           // Plain's own
    QString dateFormat;
    QString timeFormat;
    int fontSize = 0; // 0: not given
    // Where it stands, -1 (left, bottom) to 1 (right, top); a named corner
    // is read as its place and written back by name.
    QString positionType = QStringLiteral("Custom");
    double x = 0;
    double y = 0;
};

struct OsdOptions
{
    int total = 0;     // overlays the source takes at most
    QStringList kinds; // text kinds offered
    QStringList dates; // date formats offered
    QStringList times; // time formats offered
    ValueRange fontSize;
    bool custom = true; // a custom position is offered
};

class ConfigLink
{
public:
    explicit ConfigLink(DeviceLink& link)
        : m_link(link)
    {}

    int getImagingSettings(const QString& source, ImagingLevels& out);
    int getImagingOptions(const QString& source, ImagingOptions& out);
    // Writes the levels given, each within its range.
    int setImagingSettings(const QString& source, const ImagingLevels& levels);
    // Continuous focus at speed -1 (near) to 1 (far); stop ends it.
    int focusMove(const QString& source, double speed);
    int focusStop(const QString& source);

    int getEncoderConfigurations(std::vector<EncoderConfig>& out);
    int getEncoderOptions(const QString& configuration, const QString& profile,
                          EncoderOptions& out);
    int setEncoderConfiguration(const EncoderConfig& config);

    // The same of the Media2 service at the link's media2Url; its profiles
    // give their encoder configurations' tokens (empty without one).
    int getProfiles2(std::vector<MediaProfile>& out);
    int getEncoderConfigurations2(std::vector<EncoderConfig>& out);
    int getEncoderOptions2(const QString& configuration, const QString& profile,
                           EncoderOptions& out);
    int setEncoderConfiguration2(const EncoderConfig& config);

    // The auxiliary commands of the PTZ node ("tt:Wiper|On", ...).
    int getAuxiliaryCommands(const QString& node, QStringList& out);
    int sendAuxiliaryCommand(const QString& profile, const QString& command);

    // Whether the media service says it offers overlays: NOT_SUPPORTED when
    // it says not; a service without the capabilities call answers 0 and
    // leaves offered true for the options to decide.
    int mediaOffersOsd(bool& offered);
    int getOsdOptions(const QString& sourceConfig, OsdOptions& out);
    // The source configuration's text overlays, in the camera's order.
    int getOsds(const QString& sourceConfig, std::vector<OsdText>& out);
    int setOsd(const QString& sourceConfig, const OsdText& osd);
    int createOsd(const QString& sourceConfig, const OsdText& osd, QString& token);
    int deleteOsd(const QString& token);

private:
    QString osdXml(const char* element, const QString& sourceConfig, const OsdText& osd) const;
    int ask(const QUrl& url, const char* ns, const QString& operation, const QString& body,
            XmlNode& answer);
    int imaging(const QString& operation, const QString& body, XmlNode& answer);
    int media2(const QString& operation, const QString& body, XmlNode& answer);

    DeviceLink& m_link;
};

} // namespace onvif
} // namespace svc
