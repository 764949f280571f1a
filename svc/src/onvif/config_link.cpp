#include "onvif/config_link.h"

#include "core/text_checks.h"
#include "svc_errors.h"

#include <algorithm>
#include <cmath>

namespace svc {
namespace onvif {
namespace {

constexpr size_t kMaxConfigurations = 256;
constexpr size_t kMaxSizes = 32;
constexpr int kMaxCodecs = 4;
constexpr int kMaxAuxiliary = 64;
constexpr int kMaxSide = 16384;

const char* const kLevelNames[LevelCount] = {"Brightness", "ColorSaturation", "Contrast",
                                             "Sharpness"};

QString timg()
{
    return QStringLiteral("xmlns:timg=\"%1\"").arg(QLatin1String(kImagingNs));
}

QString element(const char* prefix, const char* name, const QString& value)
{
    return QStringLiteral("<%1:%2>%3</%1:%2>")
        .arg(QLatin1String(prefix), QLatin1String(name), xmlEscaped(value));
}

QString number(double v)
{
    return QString::number(v, 'f', 3);
}

// A finite number the text holds, else false.
bool finite(const QString& text, double& out)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v) || std::fabs(v) > 1e9)
        return false;
    out = v;
    return true;
}

// A whole number within [low, high] the text holds, else fallback.
int bounded(const QString& text, int low, int high, int fallback)
{
    double v = 0;
    if (!finite(text, v) || v < low || v > high)
        return fallback;
    return int(std::lround(v));
}

ValueRange rangeOf(const XmlNode* node)
{
    ValueRange r;
    if (!node)
        return r;
    double low = 0;
    double high = 0;
    if (finite(node->childText(QStringLiteral("Min")), low)
        && finite(node->childText(QStringLiteral("Max")), high) && high >= low) {
        r.given = true;
        r.min = low;
        r.max = high;
    }
    return r;
}

std::vector<QSize> sizesOf(const XmlNode& codec)
{
    std::vector<QSize> out;
    for (const XmlNode* r : codec.all(QStringLiteral("ResolutionsAvailable"))) {
        if (out.size() >= kMaxSizes)
            break;
        const int w = bounded(r->childText(QStringLiteral("Width")), 1, kMaxSide, 0);
        const int h = bounded(r->childText(QStringLiteral("Height")), 1, kMaxSide, 0);
        const QSize size(w, h);
        if (w > 0 && h > 0 && std::find(out.begin(), out.end(), size) == out.end())
            out.push_back(size);
    }
    return out;
}

QString cleanToken(const QString& text)
{
    QString out;
    cleanNetworkText(text, kNetworkNameChars, out);
    return out;
}

} // namespace

const CodecOptions* EncoderOptions::codec(const QString& encoding) const
{
    for (const CodecOptions& c : codecs)
        if (c.encoding == encoding)
            return &c;
    return nullptr;
}

int ConfigLink::ask(const QUrl& url, const char* ns, const QString& operation, const QString& body,
                    XmlNode& answer)
{
    if (url.isEmpty() || !url.isValid())
        return SvcErr::NOT_SUPPORTED;
    SoapRequest r;
    r.url = url;
    r.action = QLatin1String(ns) + QLatin1Char('/') + operation;
    r.body = body;
    r.timeoutMs = m_link.timeoutMs;
    return m_link.exchange(r, operation, answer);
}

int ConfigLink::imaging(const QString& operation, const QString& body, XmlNode& answer)
{
    return ask(m_link.imagingUrl, kImagingNs, operation, body, answer);
}

int ConfigLink::getImagingSettings(const QString& source, ImagingLevels& out)
{
    out = ImagingLevels();
    XmlNode a;
    const QString body = QStringLiteral("<timg:GetImagingSettings %1>%2</timg:GetImagingSettings>")
                             .arg(timg(), element("timg", "VideoSourceToken", source));
    if (const int rc = imaging(QStringLiteral("GetImagingSettings"), body, a))
        return rc;
    const XmlNode* settings = a.child(QStringLiteral("ImagingSettings"));
    if (!settings)
        return 0;
    for (int i = 0; i < LevelCount; ++i) {
        const XmlNode* level = settings->child(QLatin1String(kLevelNames[i]));
        out.given[i] = level && finite(level->text, out.value[i]);
    }
    return 0;
}

int ConfigLink::getImagingOptions(const QString& source, ImagingOptions& out)
{
    out = ImagingOptions();
    XmlNode a;
    const QString body = QStringLiteral("<timg:GetOptions %1>%2</timg:GetOptions>")
                             .arg(timg(), element("timg", "VideoSourceToken", source));
    if (const int rc = imaging(QStringLiteral("GetOptions"), body, a))
        return rc;
    const XmlNode* options = a.child(QStringLiteral("ImagingOptions"));
    if (!options)
        return 0;
    for (int i = 0; i < LevelCount; ++i)
        out.range[i] = rangeOf(options->child(QLatin1String(kLevelNames[i])));
    return 0;
}

int ConfigLink::setImagingSettings(const QString& source, const ImagingLevels& levels)
{
    QString settings;
    for (int i = 0; i < LevelCount; ++i)
        if (levels.given[i])
            settings += element("tt", kLevelNames[i], number(levels.value[i]));
    const QString body = QStringLiteral("<timg:SetImagingSettings %1>%2<timg:ImagingSettings>%3"
                                        "</timg:ImagingSettings><timg:ForcePersistence>true"
                                        "</timg:ForcePersistence></timg:SetImagingSettings>")
                             .arg(timg(), element("timg", "VideoSourceToken", source), settings);
    XmlNode a;
    return imaging(QStringLiteral("SetImagingSettings"), body, a);
}

int ConfigLink::focusMove(const QString& source, double speed)
{
    const QString body = QStringLiteral("<timg:Move %1>%2<timg:Focus><tt:Continuous><tt:Speed>%3"
                                        "</tt:Speed></tt:Continuous></timg:Focus></timg:Move>")
                             .arg(timg(), element("timg", "VideoSourceToken", source),
                                  number(speed));
    XmlNode a;
    return imaging(QStringLiteral("Move"), body, a);
}

int ConfigLink::focusStop(const QString& source)
{
    const QString body = QStringLiteral("<timg:Stop %1>%2</timg:Stop>")
                             .arg(timg(), element("timg", "VideoSourceToken", source));
    XmlNode a;
    return imaging(QStringLiteral("Stop"), body, a);
}

int ConfigLink::getEncoderConfigurations(std::vector<EncoderConfig>& out)
{
    out.clear();
    const QString body = QStringLiteral("<trt:GetVideoEncoderConfigurations/>");
    XmlNode a;
    if (const int rc = ask(m_link.mediaUrl, kMediaNs,
                           QStringLiteral("GetVideoEncoderConfigurations"), body, a))
        return rc;
    for (const XmlNode* c : a.all(QStringLiteral("Configurations"))) {
        if (out.size() >= kMaxConfigurations)
            break;
        EncoderConfig e;
        e.token = cleanToken(c->attribute(QStringLiteral("token")));
        if (e.token.isEmpty())
            continue;
        cleanNetworkText(c->childText(QStringLiteral("Name")), kNetworkNameChars, e.name);
        e.useCount = bounded(c->childText(QStringLiteral("UseCount")), 0, 1000, 1);
        e.encoding = c->childText(QStringLiteral("Encoding")).toUpper().left(16);
        e.width = bounded(c->pathText(QStringLiteral("Resolution/Width")), 0, kMaxSide, 0);
        e.height = bounded(c->pathText(QStringLiteral("Resolution/Height")), 0, kMaxSide, 0);
        if (!finite(c->childText(QStringLiteral("Quality")), e.quality))
            e.quality = 0;
        e.fps = bounded(c->pathText(QStringLiteral("RateControl/FrameRateLimit")), 0, 1000, 0);
        e.encodingInterval = bounded(c->pathText(QStringLiteral("RateControl/EncodingInterval")), 1,
                                     1000, 1);
        e.kbps = bounded(c->pathText(QStringLiteral("RateControl/BitrateLimit")), 0, 10000000, 0);
        e.govLength = bounded(c->pathText(QStringLiteral("H264/GovLength")), 0, 100000, 0);
        e.h264Profile = cleanToken(c->pathText(QStringLiteral("H264/H264Profile")));
        if (const XmlNode* m = c->child(QStringLiteral("Multicast"))) {
            e.multicastType = cleanToken(m->pathText(QStringLiteral("Address/Type")));
            if (e.multicastType.isEmpty())
                e.multicastType = QStringLiteral("IPv4");
            e.multicastAddress = cleanToken(m->pathText(QStringLiteral("Address/IPv4Address")));
            e.multicastPort = bounded(m->childText(QStringLiteral("Port")), 0, 65535, 0);
            e.multicastTtl = bounded(m->childText(QStringLiteral("TTL")), 0, 255, 1);
            e.multicastAutoStart = m->childText(QStringLiteral("AutoStart"))
                                   == QLatin1String("true");
        }
        const QString timeout = cleanToken(c->childText(QStringLiteral("SessionTimeout")));
        if (!timeout.isEmpty())
            e.sessionTimeout = timeout;
        out.push_back(e);
    }
    return 0;
}

int ConfigLink::getEncoderOptions(const QString& configuration, const QString& profile,
                                  EncoderOptions& out)
{
    out = EncoderOptions();
    const QString body = QStringLiteral("<trt:GetVideoEncoderConfigurationOptions>%1%2"
                                        "</trt:GetVideoEncoderConfigurationOptions>")
                             .arg(element("trt", "ConfigurationToken", configuration),
                                  element("trt", "ProfileToken", profile));
    XmlNode a;
    if (const int rc = ask(m_link.mediaUrl, kMediaNs,
                           QStringLiteral("GetVideoEncoderConfigurationOptions"), body, a))
        return rc;
    const XmlNode* options = a.child(QStringLiteral("Options"));
    if (!options)
        return 0;
    out.quality = rangeOf(options->child(QStringLiteral("QualityRange")));
    const XmlNode* extension = options->child(QStringLiteral("Extension"));
    for (const char* name : {"H264", "JPEG"}) {
        const XmlNode* codec = options->child(QLatin1String(name));
        if (!codec || int(out.codecs.size()) >= kMaxCodecs)
            continue;
        CodecOptions c;
        c.encoding = QLatin1String(name);
        c.sizes = sizesOf(*codec);
        c.fps = rangeOf(codec->child(QStringLiteral("FrameRateRange")));
        c.interval = rangeOf(codec->child(QStringLiteral("EncodingIntervalRange")));
        c.gov = rangeOf(codec->child(QStringLiteral("GovLengthRange")));
        for (const XmlNode* p : codec->all(QStringLiteral("H264ProfilesSupported")))
            if (c.profiles.size() < 8)
                c.profiles << cleanToken(p->text);
        // The bit rates are the extension's, where the camera gives them.
        if (const XmlNode* more = extension ? extension->child(QLatin1String(name)) : nullptr)
            c.kbps = rangeOf(more->child(QStringLiteral("BitrateRange")));
        if (!c.sizes.empty())
            out.codecs.push_back(c);
    }
    return 0;
}

int ConfigLink::setEncoderConfiguration(const EncoderConfig& e)
{
    QString codec;
    if (e.encoding == QLatin1String("H264"))
        codec = QStringLiteral("<tt:H264>%1%2</tt:H264>")
                    .arg(element("tt", "GovLength", QString::number(std::max(1, e.govLength))),
                         element("tt", "H264Profile",
                                 e.h264Profile.isEmpty() ? QStringLiteral("Main") : e.h264Profile));
    const QString multicast =
        QStringLiteral("<tt:Multicast><tt:Address>%1%2</tt:Address>%3%4%5</tt:Multicast>")
            .arg(element("tt", "Type", e.multicastType),
                 element("tt", "IPv4Address",
                         e.multicastAddress.isEmpty() ? QStringLiteral("0.0.0.0")
                                                      : e.multicastAddress),
                 element("tt", "Port", QString::number(e.multicastPort)),
                 element("tt", "TTL", QString::number(e.multicastTtl)),
                 element("tt", "AutoStart",
                         e.multicastAutoStart ? QStringLiteral("true") : QStringLiteral("false")));
    const QString config =
        QStringLiteral("<trt:Configuration token=\"%1\">%2%3%4<tt:Resolution>%5%6</tt:Resolution>"
                       "%7<tt:RateControl>%8%9%10</tt:RateControl>%11%12%13</trt:Configuration>")
            .arg(xmlEscaped(e.token), element("tt", "Name", e.name),
                 element("tt", "UseCount", QString::number(e.useCount)),
                 element("tt", "Encoding", e.encoding),
                 element("tt", "Width", QString::number(e.width)),
                 element("tt", "Height", QString::number(e.height)),
                 element("tt", "Quality", number(e.quality)),
                 element("tt", "FrameRateLimit", QString::number(e.fps)),
                 element("tt", "EncodingInterval", QString::number(e.encodingInterval)))
            .arg(element("tt", "BitrateLimit", QString::number(e.kbps)), codec, multicast,
                 element("tt", "SessionTimeout", e.sessionTimeout));
    const QString body = QStringLiteral(
                             "<trt:SetVideoEncoderConfiguration>%1<trt:ForcePersistence>true"
                             "</trt:ForcePersistence></trt:SetVideoEncoderConfiguration>")
                             .arg(config);
    XmlNode a;
    return ask(m_link.mediaUrl, kMediaNs, QStringLiteral("SetVideoEncoderConfiguration"), body, a);
}

int ConfigLink::getAuxiliaryCommands(const QString& node, QStringList& out)
{
    out.clear();
    const QString body =
        QStringLiteral("<tptz:GetNode>%1</tptz:GetNode>").arg(element("tptz", "NodeToken", node));
    XmlNode a;
    if (const int rc = ask(m_link.ptzUrl, kPtzNs, QStringLiteral("GetNode"), body, a))
        return rc;
    const XmlNode* n = a.child(QStringLiteral("PTZNode"));
    if (!n)
        return 0;
    for (const XmlNode* c : n->all(QStringLiteral("AuxiliaryCommands")))
        if (out.size() < kMaxAuxiliary)
            out << cleanToken(c->text);
    return 0;
}

int ConfigLink::sendAuxiliaryCommand(const QString& profile, const QString& command)
{
    const QString body = QStringLiteral(
                             "<tptz:SendAuxiliaryCommand>%1%2</tptz:SendAuxiliaryCommand>")
                             .arg(element("tptz", "ProfileToken", profile),
                                  element("tptz", "AuxiliaryData", command));
    XmlNode a;
    return ask(m_link.ptzUrl, kPtzNs, QStringLiteral("SendAuxiliaryCommand"), body, a);
}

} // namespace onvif
} // namespace svc
