#include "onvif/config_link.h"
#include "onvif/config_values.h"

#include "core/text_checks.h"
#include "svc_errors.h"

#include <algorithm>
#include <cmath>

namespace svc {
namespace onvif {
namespace {

constexpr size_t kMaxConfigurations = 256;
constexpr int kMaxCodecs = 4;
constexpr int kMaxAuxiliary = 64;
using cfg::kMaxSide;
constexpr size_t kMaxOsds = 32;
constexpr int kMaxOsdFormats = 16;
constexpr int kMaxOsdText = 256;

const char* const kLevelNames[LevelCount] = {"Brightness", "ColorSaturation", "Contrast",
                                             "Sharpness"};

QString timg()
{
    return QStringLiteral("xmlns:timg=\"%1\"").arg(QLatin1String(kImagingNs));
}

using cfg::bounded;
using cfg::cleanToken;
using cfg::element;
using cfg::finite;
using cfg::number;
using cfg::rangeOf;
using cfg::sizesOf;

QString media(const char* operation)
{
    return QLatin1String(operation);
}

// A format as the camera spells it: short, of the characters formats use.
QString cleanFormat(const QString& text)
{
    QString out = text.trimmed().left(32);
    for (const QChar c : out)
        if (!(c.isLetterOrNumber() || QStringLiteral(" :/-.,").contains(c)))
            return QString();
    return out;
}

QString cleanText(const QString& text)
{
    QString out;
    for (const QChar c : text.left(kMaxOsdText))
        if (c.isPrint())
            out += c;
    return out;
}

double clampedUnit(const QString& text)
{
    double v = 0;
    if (!finite(text, v))
        return 0;
    return std::min(1.0, std::max(-1.0, v));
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
        e.profile = cleanToken(c->pathText(QStringLiteral("H264/H264Profile")));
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
    const ValueRange quality = rangeOf(options->child(QStringLiteral("QualityRange")));
    const XmlNode* extension = options->child(QStringLiteral("Extension"));
    for (const char* name : {"H264", "JPEG"}) {
        const XmlNode* codec = options->child(QLatin1String(name));
        if (!codec || int(out.codecs.size()) >= kMaxCodecs)
            continue;
        CodecOptions c;
        c.encoding = QLatin1String(name);
        c.sizes = sizesOf(*codec);
        c.quality = quality;
        c.fps = rangeOf(codec->child(QStringLiteral("FrameRateRange")));
        c.interval = rangeOf(codec->child(QStringLiteral("EncodingIntervalRange")));
        c.gov = rangeOf(codec->child(QStringLiteral("GovLengthRange")));
        // As Media2's list is read: an empty or repeated name offers nothing.
        for (const XmlNode* p : codec->all(QStringLiteral("H264ProfilesSupported"))) {
            const QString name = cleanToken(p->text);
            if (c.profiles.size() < 8 && !name.isEmpty() && !c.profiles.contains(name))
                c.profiles << name;
        }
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
                                 e.profile.isEmpty() ? QStringLiteral("Main") : e.profile));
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
    // Two templates, each filled in one pass: a second arg() on the first's
    // result would read a "%10" in the camera's own token or name as a place.
    const QString config =
        QStringLiteral("<trt:Configuration token=\"%1\">%2%3%4<tt:Resolution>%5%6</tt:Resolution>"
                       "%7<tt:RateControl>%8%9")
            .arg(xmlEscaped(e.token), element("tt", "Name", e.name),
                 element("tt", "UseCount", QString::number(e.useCount)),
                 element("tt", "Encoding", e.encoding),
                 element("tt", "Width", QString::number(e.width)),
                 element("tt", "Height", QString::number(e.height)),
                 element("tt", "Quality", number(e.quality)),
                 element("tt", "FrameRateLimit", QString::number(e.fps)),
                 element("tt", "EncodingInterval", QString::number(e.encodingInterval)))
        + QStringLiteral("%1</tt:RateControl>%2%3%4</trt:Configuration>")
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

int ConfigLink::mediaOffersOsd(bool& offered)
{
    offered = true;
    XmlNode a;
    const int rc = ask(m_link.mediaUrl, kMediaNs, media("GetServiceCapabilities"),
                       QStringLiteral("<trt:GetServiceCapabilities/>"), a);
    if (rc == SvcErr::NOT_SUPPORTED)
        return 0; // an older media service: its options tell
    if (rc != 0)
        return rc;
    const XmlNode* caps = a.child(QStringLiteral("Capabilities"));
    if (caps
        && caps->attribute(QStringLiteral("OSD"))
                   .compare(QLatin1String("true"), Qt::CaseInsensitive)
               != 0)
        offered = false;
    return offered ? 0 : int(SvcErr::NOT_SUPPORTED);
}

int ConfigLink::getOsdOptions(const QString& sourceConfig, OsdOptions& out)
{
    out = OsdOptions();
    const QString body = QStringLiteral("<trt:GetOSDOptions>%1</trt:GetOSDOptions>")
                             .arg(element("trt", "ConfigurationToken", sourceConfig));
    XmlNode a;
    if (const int rc = ask(m_link.mediaUrl, kMediaNs, media("GetOSDOptions"), body, a))
        return rc;
    const XmlNode* o = a.child(QStringLiteral("OSDOptions"));
    if (!o)
        return SvcErr::NOT_SUPPORTED;
    if (const XmlNode* most = o->child(QStringLiteral("MaximumNumberOfOSDs")))
        out.total = bounded(most->attribute(QStringLiteral("Total")), 0, int(kMaxOsds), 0);
    bool text = false;
    for (const XmlNode* t : o->all(QStringLiteral("Type")))
        text = text || t->text == QLatin1String("Text");
    QStringList positions;
    for (const XmlNode* p : o->all(QStringLiteral("PositionOption")))
        positions << p->text;
    out.custom = positions.isEmpty() || positions.contains(QStringLiteral("Custom"));
    const XmlNode* t = o->child(QStringLiteral("TextOption"));
    if (!text || !t)
        out.total = 0;
    if (t) {
        for (const XmlNode* k : t->all(QStringLiteral("Type")))
            if (out.kinds.size() < kMaxOsdFormats && !out.kinds.contains(cleanToken(k->text)))
                out.kinds << cleanToken(k->text);
        for (const XmlNode* d : t->all(QStringLiteral("DateFormat")))
            if (out.dates.size() < kMaxOsdFormats && !cleanFormat(d->text).isEmpty())
                out.dates << cleanFormat(d->text);
        for (const XmlNode* d : t->all(QStringLiteral("TimeFormat")))
            if (out.times.size() < kMaxOsdFormats && !cleanFormat(d->text).isEmpty())
                out.times << cleanFormat(d->text);
        out.fontSize = rangeOf(t->child(QStringLiteral("FontSizeRange")));
    }
    return 0;
}

int ConfigLink::getOsds(const QString& sourceConfig, std::vector<OsdText>& out)
{
    out.clear();
    const QString body = QStringLiteral("<trt:GetOSDs>%1</trt:GetOSDs>")
                             .arg(element("trt", "ConfigurationToken", sourceConfig));
    XmlNode a;
    if (const int rc = ask(m_link.mediaUrl, kMediaNs, media("GetOSDs"), body, a))
        return rc;
    for (const XmlNode* o : a.all(QStringLiteral("OSDs"))) {
        if (out.size() >= kMaxOsds)
            break;
        const QString source = o->childText(QStringLiteral("VideoSourceConfigurationToken"));
        if (o->childText(QStringLiteral("Type")) != QLatin1String("Text")
            || (!source.isEmpty() && source != sourceConfig))
            continue;
        OsdText t;
        t.token = cleanToken(o->attribute(QStringLiteral("token")));
        if (t.token.isEmpty())
            continue;
        if (const XmlNode* pos = o->child(QStringLiteral("Position"))) {
            t.positionType = cleanToken(pos->childText(QStringLiteral("Type")));
            if (const XmlNode* at = pos->child(QStringLiteral("Pos"))) {
                t.x = clampedUnit(at->attribute(QStringLiteral("x")));
                t.y = clampedUnit(at->attribute(QStringLiteral("y")));
            }
        }
        if (const XmlNode* s = o->child(QStringLiteral("TextString"))) {
            t.kind = cleanToken(s->childText(QStringLiteral("Type")));
            t.text = cleanText(s->childText(QStringLiteral("PlainText")));
            t.dateFormat = cleanFormat(s->childText(QStringLiteral("DateFormat")));
            t.timeFormat = cleanFormat(s->childText(QStringLiteral("TimeFormat")));
            t.fontSize = bounded(s->childText(QStringLiteral("FontSize")), 1, 1000, 0);
        }
        out.push_back(t);
    }
    return 0;
}

QString ConfigLink::osdXml(const char* name, const QString& sourceConfig, const OsdText& t) const
{
    QString position = element("tt", "Type", t.positionType);
    if (t.positionType == QLatin1String("Custom"))
        position += QStringLiteral("<tt:Pos x=\"%1\" y=\"%2\"/>").arg(number(t.x), number(t.y));
    QString text = element("tt", "Type", t.kind);
    if (t.kind == QLatin1String("Date") || t.kind == QLatin1String("DateAndTime"))
        text += element("tt", "DateFormat", t.dateFormat);
    if (t.kind == QLatin1String("Time") || t.kind == QLatin1String("DateAndTime"))
        text += element("tt", "TimeFormat", t.timeFormat);
    if (t.fontSize > 0)
        text += element("tt", "FontSize", QString::number(t.fontSize));
    if (t.kind == QLatin1String("Plain"))
        text += element("tt", "PlainText", t.text);
    return QStringLiteral("<trt:%1 token=\"%2\">%3<tt:Type>Text</tt:Type><tt:Position>%4"
                          "</tt:Position><tt:TextString>%5</tt:TextString></trt:%1>")
        .arg(QLatin1String(name), xmlEscaped(t.token),
             element("tt", "VideoSourceConfigurationToken", sourceConfig), position, text);
}

int ConfigLink::setOsd(const QString& sourceConfig, const OsdText& osd)
{
    const QString body =
        QStringLiteral("<trt:SetOSD>%1</trt:SetOSD>").arg(osdXml("OSD", sourceConfig, osd));
    XmlNode a;
    return ask(m_link.mediaUrl, kMediaNs, media("SetOSD"), body, a);
}

int ConfigLink::createOsd(const QString& sourceConfig, const OsdText& osd, QString& token)
{
    token.clear();
    const QString body =
        QStringLiteral("<trt:CreateOSD>%1</trt:CreateOSD>").arg(osdXml("OSD", sourceConfig, osd));
    XmlNode a;
    if (const int rc = ask(m_link.mediaUrl, kMediaNs, media("CreateOSD"), body, a))
        return rc;
    token = cleanToken(a.childText(QStringLiteral("OSDToken")));
    return token.isEmpty() ? int(SvcErr::OPERATION_FAILED) : 0;
}

int ConfigLink::deleteOsd(const QString& token)
{
    const QString body =
        QStringLiteral("<trt:DeleteOSD>%1</trt:DeleteOSD>").arg(element("trt", "OSDToken", token));
    XmlNode a;
    return ask(m_link.mediaUrl, kMediaNs, media("DeleteOSD"), body, a);
}

} // namespace onvif
} // namespace svc
