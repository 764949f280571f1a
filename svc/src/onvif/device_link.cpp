#include "onvif/device_link.h"

#include "base/log.h"
#include "core/text_checks.h"
#include "onvif/reach.h"
#include "svc_errors.h"

#include <QDateTime>
#include <QHostAddress>
#include <cstdlib>

namespace svc {
namespace onvif {
namespace {

constexpr size_t kMaxProfiles = 256;
constexpr size_t kMaxPresets = 1024;
constexpr size_t kMaxInterfaces = 32;

QString linkElement(const QString& prefix, const char* name, const QString& value)
{
    return QStringLiteral("<%1:%2>%3</%1:%2>").arg(prefix, QLatin1String(name), xmlEscaped(value));
}

QString linkNumber(double v)
{
    return QString::number(v, 'f', 3);
}

// A text of the device's answer as the library keeps it (text_checks.h);
// one refused for a NUL is logged and left empty.
QString linkText(const QString& text, int maxChars, const QString& what)
{
    QString out;
    if (!cleanNetworkText(text, maxChars, out))
        svcLog(3, "svc/onvif", __LINE__,
               QStringLiteral("A device's %1 holds a NUL character: left empty").arg(what));
    return out;
}

int linkInt(const QString& text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok && v > 0 && v < 1e7 ? int(v) : 0;
}

} // namespace

int DeviceLink::call(const QUrl& url, const char* ns, const QString& operation, const QString& body,
                     bool secured, XmlNode& answer)
{
    if (!url.isValid() || url.isEmpty()) {
        m_detail = QStringLiteral("%1: the device offers no such service").arg(operation);
        return SvcErr::NOT_SUPPORTED;
    }
    SoapRequest r;
    r.url = url;
    r.action = QLatin1String(ns) + QLatin1Char('/') + operation;
    r.body = body;
    r.secured = secured;
    r.timeoutMs = timeoutMs;
    return exchange(r, operation, answer);
}

int DeviceLink::exchange(const SoapRequest& r, const QString& operation, XmlNode& answer)
{
    SoapResult result = soapCall(r, account);
    if (result.code != 0) {
        m_detail = QStringLiteral("%1: %2").arg(operation, result.detail);
        return result.code;
    }
    const XmlNode* reply = result.body.child(operation + QStringLiteral("Response"));
    if (!reply) {
        m_detail = QStringLiteral("%1: the answer holds no %1Response").arg(operation);
        return SvcErr::NOT_ONVIF;
    }
    answer = *reply;
    m_detail.clear();
    return 0;
}

const QStringList kServiceSchemes{QStringLiteral("http"), QStringLiteral("https")};
const QStringList kStreamSchemes{QStringLiteral("rtsp"), QStringLiteral("rtsps")};

QUrl heldToDevice(const QString& address, const QUrl& device, const QStringList& schemes,
                  QString* why)
{
    const auto refuse = [why](const QString& reason) {
        if (why)
            *why = reason;
        return QUrl();
    };
    QUrl url(address.trimmed(), QUrl::StrictMode);
    if (address.trimmed().isEmpty() || !url.isValid() || url.host().isEmpty())
        return refuse(QStringLiteral("not an address"));
    if (!schemes.contains(url.scheme().toLower()))
        return refuse(QStringLiteral("a %1 address where %2 is taken")
                          .arg(url.scheme(), schemes.join(QLatin1Char('/'))));
    if (url.port() == 0)
        return refuse(QStringLiteral("port 0"));
    if (device.host().isEmpty() || !mayReach(device.host()))
        return refuse(QStringLiteral("the device's host is outside the [Onvif] reach"));
    url.setScheme(url.scheme().toLower());
    url.setHost(device.host());
    url.setUserInfo(QString());
    return url;
}

QUrl DeviceLink::onDeviceHost(const QString& address) const
{
    QString why;
    const QUrl url = heldToDevice(address, deviceUrl, kServiceSchemes, &why);
    if (url.isEmpty() && !address.trimmed().isEmpty())
        svcLog(3, "svc/onvif", __LINE__,
               QStringLiteral("Device at %1: a service address refused (%2)")
                   .arg(deviceUrl.host(), why));
    return url;
}

int DeviceLink::getSystemDateAndTime(long long& deviceUtc)
{
    XmlNode a;
    if (const int rc = call(deviceUrl, kDeviceNs, QStringLiteral("GetSystemDateAndTime"),
                            QStringLiteral("<tds:GetSystemDateAndTime/>"), false, a))
        return rc;
    const XmlNode* utc = a.find(QStringLiteral("UTCDateTime"));
    const XmlNode* date = utc ? utc->child(QStringLiteral("Date")) : nullptr;
    const XmlNode* time = utc ? utc->child(QStringLiteral("Time")) : nullptr;
    if (!date || !time) {
        // A device that keeps local time only: its clock is taken as ours.
        deviceUtc = QDateTime::currentSecsSinceEpoch();
        return 0;
    }
    const QDate d(date->childText(QStringLiteral("Year")).toInt(),
                  date->childText(QStringLiteral("Month")).toInt(),
                  date->childText(QStringLiteral("Day")).toInt());
    const QTime t(time->childText(QStringLiteral("Hour")).toInt(),
                  time->childText(QStringLiteral("Minute")).toInt(),
                  time->childText(QStringLiteral("Second")).toInt());
    if (!d.isValid() || !t.isValid()) {
        m_detail = QStringLiteral("GetSystemDateAndTime: an invalid date");
        return SvcErr::NOT_ONVIF;
    }
    deviceUtc = QDateTime(d, t, Qt::UTC).toSecsSinceEpoch();
    return 0;
}

int DeviceLink::getDeviceInformation(DeviceInformation& out)
{
    XmlNode a;
    if (const int rc = call(deviceUrl, kDeviceNs, QStringLiteral("GetDeviceInformation"),
                            QStringLiteral("<tds:GetDeviceInformation/>"), true, a))
        return rc;
    const auto field = [&a](const char* name) {
        return linkText(a.childText(QLatin1String(name)), kNetworkInfoChars, QLatin1String(name));
    };
    out.manufacturer = field("Manufacturer");
    out.model = field("Model");
    out.firmware = field("FirmwareVersion");
    out.serial = field("SerialNumber");
    out.hardware = field("HardwareId");
    return 0;
}

int DeviceLink::getServices()
{
    XmlNode a;
    int rc = call(deviceUrl, kDeviceNs, QStringLiteral("GetCapabilities"),
                  QStringLiteral("<tds:GetCapabilities><tds:Category>All</tds:Category>"
                                 "</tds:GetCapabilities>"),
                  true, a);
    if (rc == 0) {
        const XmlNode* caps = a.child(QStringLiteral("Capabilities"));
        const XmlNode* media = caps ? caps->child(QStringLiteral("Media")) : nullptr;
        const XmlNode* ptz = caps ? caps->child(QStringLiteral("PTZ")) : nullptr;
        const XmlNode* events = caps ? caps->child(QStringLiteral("Events")) : nullptr;
        const XmlNode* extension = caps ? caps->child(QStringLiteral("Extension")) : nullptr;
        const XmlNode* io = extension ? extension->child(QStringLiteral("DeviceIO")) : nullptr;
        mediaUrl = media ? onDeviceHost(media->childText(QStringLiteral("XAddr"))) : QUrl();
        ptzUrl = ptz ? onDeviceHost(ptz->childText(QStringLiteral("XAddr"))) : QUrl();
        eventsUrl = events ? onDeviceHost(events->childText(QStringLiteral("XAddr"))) : QUrl();
        deviceIoUrl = io ? onDeviceHost(io->childText(QStringLiteral("XAddr"))) : QUrl();
        const XmlNode* imaging = caps ? caps->child(QStringLiteral("Imaging")) : nullptr;
        imagingUrl = imaging ? onDeviceHost(imaging->childText(QStringLiteral("XAddr"))) : QUrl();
        return 0;
    }
    if (rc == SvcErr::WRONG_PASSWORD || rc == SvcErr::NETWORK_ERROR)
        return rc;
    const QString capsDetail = m_detail;
    rc = call(deviceUrl, kDeviceNs, QStringLiteral("GetServices"),
              QStringLiteral("<tds:GetServices><tds:IncludeCapability>false</tds:IncludeCapability>"
                             "</tds:GetServices>"),
              true, a);
    if (rc != 0) {
        m_detail = capsDetail + QStringLiteral("; ") + m_detail;
        return rc;
    }
    mediaUrl = QUrl();
    ptzUrl = QUrl();
    eventsUrl = QUrl();
    deviceIoUrl = QUrl();
    imagingUrl = QUrl();
    for (const XmlNode* s : a.all(QStringLiteral("Service"))) {
        const QString ns = s->childText(QStringLiteral("Namespace"));
        if (ns == QLatin1String(kMediaNs))
            mediaUrl = onDeviceHost(s->childText(QStringLiteral("XAddr")));
        else if (ns == QLatin1String(kPtzNs))
            ptzUrl = onDeviceHost(s->childText(QStringLiteral("XAddr")));
        else if (ns == QLatin1String(kEventsNs))
            eventsUrl = onDeviceHost(s->childText(QStringLiteral("XAddr")));
        else if (ns == QLatin1String(kDeviceIoNs))
            deviceIoUrl = onDeviceHost(s->childText(QStringLiteral("XAddr")));
        else if (ns == QLatin1String(kImagingNs))
            imagingUrl = onDeviceHost(s->childText(QStringLiteral("XAddr")));
    }
    return 0;
}

int DeviceLink::getMedia2Service()
{
    media2Url = QUrl();
    XmlNode a;
    const int rc = call(deviceUrl, kDeviceNs, QStringLiteral("GetServices"),
                        QStringLiteral("<tds:GetServices><tds:IncludeCapability>false"
                                       "</tds:IncludeCapability></tds:GetServices>"),
                        true, a);
    // Only a refused account or no answer stops the caller: any other
    // failure leaves the media service, which the device was added by.
    if (rc == SvcErr::WRONG_PASSWORD || rc == SvcErr::NETWORK_ERROR)
        return rc;
    if (rc != 0)
        return 0;
    for (const XmlNode* s : a.all(QStringLiteral("Service")))
        if (s->childText(QStringLiteral("Namespace")) == QLatin1String(kMedia2Ns)) {
            media2Url = onDeviceHost(s->childText(QStringLiteral("XAddr")));
            break;
        }
    return 0;
}

int DeviceLink::getProfiles(std::vector<MediaProfile>& out)
{
    out.clear();
    XmlNode a;
    if (const int rc = call(mediaUrl, kMediaNs, QStringLiteral("GetProfiles"),
                            QStringLiteral("<trt:GetProfiles/>"), true, a))
        return rc;
    for (const XmlNode* p : a.all(QStringLiteral("Profiles"))) {
        if (out.size() >= kMaxProfiles)
            break;
        MediaProfile m;
        m.token = p->attribute(QStringLiteral("token"));
        m.name = linkText(p->childText(QStringLiteral("Name")), kNetworkNameChars,
                          QStringLiteral("profile name"));
        if (const XmlNode* vs = p->child(QStringLiteral("VideoSourceConfiguration"))) {
            m.sourceToken = vs->childText(QStringLiteral("SourceToken"));
            m.sourceConfigToken = linkText(vs->attribute(QStringLiteral("token")),
                                           kNetworkNameChars, QStringLiteral("source token"));
        }
        if (const XmlNode* ve = p->child(QStringLiteral("VideoEncoderConfiguration"))) {
            m.encoderToken = ve->attribute(QStringLiteral("token"));
            m.encoding = ve->childText(QStringLiteral("Encoding")).toUpper();
            m.width = linkInt(ve->pathText(QStringLiteral("Resolution/Width")));
            m.height = linkInt(ve->pathText(QStringLiteral("Resolution/Height")));
            m.fps = linkInt(ve->pathText(QStringLiteral("RateControl/FrameRateLimit")));
            m.kbps = linkInt(ve->pathText(QStringLiteral("RateControl/BitrateLimit")));
        }
        if (const XmlNode* pc = p->child(QStringLiteral("PTZConfiguration")))
            m.ptzNode = pc->childText(QStringLiteral("NodeToken"));
        m.audio = p->child(QStringLiteral("AudioEncoderConfiguration")) != nullptr;
        // A profile without a token cannot be asked for anything, and one
        // without a video source carries no picture.
        if (!m.token.isEmpty() && !m.sourceToken.isEmpty())
            out.push_back(m);
    }
    return 0;
}

int DeviceLink::getStreamUri(const QString& profile, QString& uri)
{
    XmlNode a;
    const QString body = QStringLiteral(
                             "<trt:GetStreamUri><trt:StreamSetup><tt:Stream>RTP-Unicast</tt:Stream>"
                             "<tt:Transport><tt:Protocol>RTSP</tt:Protocol></tt:Transport>"
                             "</trt:StreamSetup>%1</trt:GetStreamUri>")
                             .arg(linkElement(QStringLiteral("trt"), "ProfileToken", profile));
    if (const int rc = call(mediaUrl, kMediaNs, QStringLiteral("GetStreamUri"), body, true, a))
        return rc;
    uri = a.pathText(QStringLiteral("MediaUri/Uri"));
    return 0;
}

int DeviceLink::getSnapshotUri(const QString& profile, QString& uri)
{
    XmlNode a;
    const QString body = QStringLiteral("<trt:GetSnapshotUri>%1</trt:GetSnapshotUri>")
                             .arg(linkElement(QStringLiteral("trt"), "ProfileToken", profile));
    if (const int rc = call(mediaUrl, kMediaNs, QStringLiteral("GetSnapshotUri"), body, true, a))
        return rc;
    uri = a.pathText(QStringLiteral("MediaUri/Uri"));
    return 0;
}

int DeviceLink::getNodes(QStringList& nodes)
{
    nodes.clear();
    XmlNode a;
    if (const int rc = call(ptzUrl, kPtzNs, QStringLiteral("GetNodes"),
                            QStringLiteral("<tptz:GetNodes/>"), true, a))
        return rc;
    for (const XmlNode* n : a.all(QStringLiteral("PTZNode")))
        if (!n->attribute(QStringLiteral("token")).isEmpty())
            nodes << n->attribute(QStringLiteral("token"));
    return 0;
}

int DeviceLink::continuousMove(const QString& profile, double pan, double tilt, double zoom)
{
    QString velocity;
    if (pan != 0 || tilt != 0)
        velocity += QStringLiteral("<tt:PanTilt x=\"%1\" y=\"%2\"/>")
                        .arg(linkNumber(pan), linkNumber(tilt));
    if (zoom != 0)
        velocity += QStringLiteral("<tt:Zoom x=\"%1\"/>").arg(linkNumber(zoom));
    const QString body = QStringLiteral("<tptz:ContinuousMove>%1<tptz:Velocity>%2</tptz:Velocity>"
                                        "</tptz:ContinuousMove>")
                             .arg(linkElement(QStringLiteral("tptz"), "ProfileToken", profile),
                                  velocity);
    XmlNode a;
    return call(ptzUrl, kPtzNs, QStringLiteral("ContinuousMove"), body, true, a);
}

int DeviceLink::stop(const QString& profile, bool panTilt, bool zoom)
{
    const QString body = QStringLiteral(
                             "<tptz:Stop>%1<tptz:PanTilt>%2</tptz:PanTilt><tptz:Zoom>%3</tptz:Zoom>"
                             "</tptz:Stop>")
                             .arg(linkElement(QStringLiteral("tptz"), "ProfileToken", profile),
                                  panTilt ? QStringLiteral("true") : QStringLiteral("false"),
                                  zoom ? QStringLiteral("true") : QStringLiteral("false"));
    XmlNode a;
    return call(ptzUrl, kPtzNs, QStringLiteral("Stop"), body, true, a);
}

int DeviceLink::getPresets(const QString& profile, std::vector<PtzPreset>& out)
{
    out.clear();
    XmlNode a;
    const QString body = QStringLiteral("<tptz:GetPresets>%1</tptz:GetPresets>")
                             .arg(linkElement(QStringLiteral("tptz"), "ProfileToken", profile));
    if (const int rc = call(ptzUrl, kPtzNs, QStringLiteral("GetPresets"), body, true, a))
        return rc;
    for (const XmlNode* p : a.all(QStringLiteral("Preset"))) {
        if (out.size() >= kMaxPresets)
            break;
        PtzPreset preset;
        preset.token = p->attribute(QStringLiteral("token"));
        preset.name = linkText(p->childText(QStringLiteral("Name")), kNetworkNameChars,
                               QStringLiteral("preset name"));
        if (!preset.token.isEmpty())
            out.push_back(preset);
    }
    return 0;
}

int DeviceLink::setPreset(const QString& profile, const QString& name, QString& token)
{
    QString body = linkElement(QStringLiteral("tptz"), "ProfileToken", profile)
                   + linkElement(QStringLiteral("tptz"), "PresetName", name);
    if (!token.isEmpty())
        body += linkElement(QStringLiteral("tptz"), "PresetToken", token);
    XmlNode a;
    if (const int rc = call(ptzUrl, kPtzNs, QStringLiteral("SetPreset"),
                            QStringLiteral("<tptz:SetPreset>%1</tptz:SetPreset>").arg(body), true,
                            a))
        return rc;
    const QString given = a.childText(QStringLiteral("PresetToken"));
    if (!given.isEmpty())
        token = given;
    if (token.isEmpty()) {
        m_detail = QStringLiteral("SetPreset: the answer holds no preset token");
        return SvcErr::OPERATION_FAILED;
    }
    return 0;
}

int DeviceLink::gotoPreset(const QString& profile, const QString& token)
{
    const QString body = QStringLiteral("<tptz:GotoPreset>%1%2</tptz:GotoPreset>")
                             .arg(linkElement(QStringLiteral("tptz"), "ProfileToken", profile),
                                  linkElement(QStringLiteral("tptz"), "PresetToken", token));
    XmlNode a;
    return call(ptzUrl, kPtzNs, QStringLiteral("GotoPreset"), body, true, a);
}

int DeviceLink::removePreset(const QString& profile, const QString& token)
{
    const QString body = QStringLiteral("<tptz:RemovePreset>%1%2</tptz:RemovePreset>")
                             .arg(linkElement(QStringLiteral("tptz"), "ProfileToken", profile),
                                  linkElement(QStringLiteral("tptz"), "PresetToken", token));
    XmlNode a;
    return call(ptzUrl, kPtzNs, QStringLiteral("RemovePreset"), body, true, a);
}

int DeviceLink::setSystemDateAndTime(long long utc, const QString& posixZone)
{
    const QDateTime t = QDateTime::fromSecsSinceEpoch(utc, Qt::UTC);
    const QString body =
        QStringLiteral("<tds:SetSystemDateAndTime><tds:DateTimeType>Manual</tds:DateTimeType>"
                       "<tds:DaylightSavings>false</tds:DaylightSavings>"
                       "<tds:TimeZone><tt:TZ>%1</tt:TZ></tds:TimeZone><tds:UTCDateTime>"
                       "<tt:Time><tt:Hour>%2</tt:Hour><tt:Minute>%3</tt:Minute>"
                       "<tt:Second>%4</tt:Second></tt:Time><tt:Date><tt:Year>%5</tt:Year>"
                       "<tt:Month>%6</tt:Month><tt:Day>%7</tt:Day></tt:Date></tds:UTCDateTime>"
                       "</tds:SetSystemDateAndTime>")
            .arg(xmlEscaped(posixZone))
            .arg(t.time().hour())
            .arg(t.time().minute())
            .arg(t.time().second())
            .arg(t.date().year())
            .arg(t.date().month())
            .arg(t.date().day());
    XmlNode a;
    return call(deviceUrl, kDeviceNs, QStringLiteral("SetSystemDateAndTime"), body, true, a);
}

int DeviceLink::systemReboot()
{
    XmlNode a;
    return call(deviceUrl, kDeviceNs, QStringLiteral("SystemReboot"),
                QStringLiteral("<tds:SystemReboot/>"), true, a);
}

int DeviceLink::getNetworkInterfaces(std::vector<NetworkInterface>& out)
{
    out.clear();
    XmlNode a;
    if (const int rc = call(deviceUrl, kDeviceNs, QStringLiteral("GetNetworkInterfaces"),
                            QStringLiteral("<tds:GetNetworkInterfaces/>"), true, a))
        return rc;
    for (const XmlNode* n : a.all(QStringLiteral("NetworkInterfaces"))) {
        if (out.size() >= kMaxInterfaces)
            break;
        NetworkInterface i;
        i.token = n->attribute(QStringLiteral("token"));
        i.enabled = n->childText(QStringLiteral("Enabled")) != QLatin1String("false");
        if (const XmlNode* ipv4 = n->child(QStringLiteral("IPv4"))) {
            if (const XmlNode* manual = ipv4->find(QStringLiteral("Manual"))) {
                i.address = manual->childText(QStringLiteral("Address"));
                i.prefix = manual->childText(QStringLiteral("PrefixLength")).toInt();
            } else if (const XmlNode* dhcp = ipv4->find(QStringLiteral("FromDHCP"))) {
                i.address = dhcp->childText(QStringLiteral("Address"));
                i.prefix = dhcp->childText(QStringLiteral("PrefixLength")).toInt();
            }
        }
        if (!i.token.isEmpty())
            out.push_back(i);
    }
    return 0;
}

int DeviceLink::setNetworkInterface(const QString& token, const QString& address, int prefix,
                                    bool& rebootNeeded)
{
    const QString body = QStringLiteral(
                             "<tds:SetNetworkInterfaces>%1<tds:NetworkInterface>"
                             "<tt:Enabled>true</tt:Enabled><tt:IPv4><tt:Enabled>true</tt:Enabled>"
                             "<tt:Manual><tt:Address>%2</tt:Address><tt:PrefixLength>%3"
                             "</tt:PrefixLength></tt:Manual><tt:DHCP>false</tt:DHCP></tt:IPv4>"
                             "</tds:NetworkInterface></tds:SetNetworkInterfaces>")
                             .arg(linkElement(QStringLiteral("tds"), "InterfaceToken", token),
                                  xmlEscaped(address), QString::number(prefix));
    XmlNode a;
    if (const int rc = call(deviceUrl, kDeviceNs, QStringLiteral("SetNetworkInterfaces"), body,
                            true, a))
        return rc;
    rebootNeeded = a.childText(QStringLiteral("RebootNeeded")) == QLatin1String("true");
    return 0;
}

int DeviceLink::setDefaultGateway(const QString& gateway)
{
    const QString body = QStringLiteral("<tds:SetNetworkDefaultGateway>%1"
                                        "</tds:SetNetworkDefaultGateway>")
                             .arg(linkElement(QStringLiteral("tds"), "IPv4Address", gateway));
    XmlNode a;
    return call(deviceUrl, kDeviceNs, QStringLiteral("SetNetworkDefaultGateway"), body, true, a);
}

int DeviceLink::getDefaultGateway(QString& gateway)
{
    gateway.clear();
    XmlNode a;
    if (const int rc = call(deviceUrl, kDeviceNs, QStringLiteral("GetNetworkDefaultGateway"),
                            QStringLiteral("<tds:GetNetworkDefaultGateway/>"), true, a))
        return rc;
    const QString text = a.pathText(QStringLiteral("NetworkGateway/IPv4Address")).trimmed();
    QHostAddress address;
    if (address.setAddress(text) && address.protocol() == QAbstractSocket::IPv4Protocol)
        gateway = address.toString();
    return 0;
}

namespace {

// The tokens of the answer's items, as the library keeps them.
QStringList ioTokens(const XmlNode& answer, const char* item, const QString& what)
{
    QStringList out;
    for (const XmlNode* n : answer.all(QLatin1String(item))) {
        if (out.size() >= kMaxIoPorts)
            break;
        const QString token = linkText(n->attribute(QStringLiteral("token")), kNetworkNameChars,
                                       what);
        if (!token.isEmpty() && !out.contains(token))
            out << token;
    }
    return out;
}

} // namespace

QString DeviceLink::ioPrefix() const
{
    return deviceIoUrl.isEmpty() ? QStringLiteral("tds") : QStringLiteral("tmd");
}

// DeviceIO's operations: on its own service, with its prefix declared on
// the element (the envelope declares the device, media and PTZ ones).
int DeviceLink::ioCall(const QString& operation, const QString& content, XmlNode& answer)
{
    const bool own = !deviceIoUrl.isEmpty();
    const QString declared =
        own ? QStringLiteral(" xmlns:tmd=\"%1\"").arg(QLatin1String(kDeviceIoNs)) : QString();
    const QString body = QStringLiteral("<%1:%2%3>").arg(ioPrefix(), operation, declared) + content
                         + QStringLiteral("</%1:%2>").arg(ioPrefix(), operation);
    return call(own ? deviceIoUrl : deviceUrl, own ? kDeviceIoNs : kDeviceNs, operation, body, true,
                answer);
}

int DeviceLink::getRelayOutputs(QStringList& tokens)
{
    tokens.clear();
    XmlNode a;
    if (const int rc = ioCall(QStringLiteral("GetRelayOutputs"), QString(), a))
        return rc;
    tokens = ioTokens(a, "RelayOutputs", QStringLiteral("relay output token"));
    return 0;
}

int DeviceLink::getDigitalInputs(QStringList& tokens)
{
    tokens.clear();
    if (deviceIoUrl.isEmpty())
        return 0;
    XmlNode a;
    if (const int rc = ioCall(QStringLiteral("GetDigitalInputs"), QString(), a))
        return rc;
    tokens = ioTokens(a, "DigitalInputs", QStringLiteral("digital input token"));
    return 0;
}

int DeviceLink::setRelayOutputState(const QString& token, bool active)
{
    const QString prefix = ioPrefix();
    const QString content = linkElement(prefix, "RelayOutputToken", token)
                            + linkElement(prefix, "LogicalState",
                                          active ? QStringLiteral("active")
                                                 : QStringLiteral("inactive"));
    XmlNode a;
    return ioCall(QStringLiteral("SetRelayOutputState"), content, a);
}

QString posixZoneOfThisComputer()
{
    const int offset = QDateTime::currentDateTime().offsetFromUtc();
    // POSIX counts hours west of Greenwich: one hour east is "UTC-1".
    const int west = -offset;
    const int hours = std::abs(west) / 3600;
    const int minutes = (std::abs(west) % 3600) / 60;
    QString zone =
        QStringLiteral("UTC%1%2").arg(west < 0 ? QStringLiteral("-") : QString()).arg(hours);
    if (minutes)
        zone += QStringLiteral(":%1").arg(minutes, 2, 10, QLatin1Char('0'));
    return zone;
}

} // namespace onvif
} // namespace svc
