#include "onvif/event_link.h"

#include "svc_errors.h"

#include <QDateTime>

namespace svc {
namespace onvif {

namespace {

const char kTopicsNs[] = "http://www.onvif.org/ver10/topics";
const char kWsnNs[] = "http://docs.oasis-open.org/wsn/b-2";
const char kWsaNs[] = "http://www.w3.org/2005/08/addressing";
const char kPullAction[] =
    "http://www.onvif.org/ver10/events/wsdl/PullPointSubscription/PullMessagesRequest";
const char kCreateAction[] =
    "http://www.onvif.org/ver10/events/wsdl/EventPortType/CreatePullPointSubscriptionRequest";
const char kRenewAction[] = "http://docs.oasis-open.org/wsn/bw-2/SubscriptionManager/RenewRequest";
const char kUnsubscribeAction[] =
    "http://docs.oasis-open.org/wsn/bw-2/SubscriptionManager/UnsubscribeRequest";
constexpr int kMaxReferenceChars = 4096;
constexpr int kMaxSources = 4;

// An element the camera gave, written back as it came (reference
// parameters), each element declaring its own namespace. One of no
// namespace goes without a prefix: XML 1.0 cannot bind a prefix to none,
// and the envelope declares no default namespace.
void writeElement(const XmlNode& n, QString& out, bool reference)
{
    const QString tag = n.ns.isEmpty() ? n.name : QStringLiteral("r:") + n.name;
    out += QLatin1Char('<') + tag;
    if (!n.ns.isEmpty())
        out += QStringLiteral(" xmlns:r=\"%1\"").arg(xmlEscaped(n.ns));
    if (reference)
        out += QStringLiteral(" xmlns:wsa=\"%1\" wsa:IsReferenceParameter=\"true\"")
                   .arg(QLatin1String(kWsaNs));
    for (auto it = n.attributes.cbegin(); it != n.attributes.cend(); ++it)
        if (!it.key().contains(QLatin1Char(':')))
            out += QStringLiteral(" %1=\"%2\"").arg(it.key(), xmlEscaped(it.value()));
    out += QLatin1Char('>');
    out += xmlEscaped(n.text);
    for (const XmlNode& c : n.children)
        writeElement(c, out, false);
    out += QStringLiteral("</%1>").arg(tag);
}

bool validName(const QString& name)
{
    if (name.isEmpty() || name.size() > 64)
        return false;
    for (const QChar c : name)
        if (!c.isLetterOrNumber() && c != QLatin1Char('_') && c != QLatin1Char('-')
            && c != QLatin1Char('.'))
            return false;
    return true;
}

bool referenceFits(const XmlNode& n, int depth)
{
    if (depth > 4 || !validName(n.name))
        return false;
    for (auto it = n.attributes.cbegin(); it != n.attributes.cend(); ++it)
        if (!it.key().contains(QLatin1Char(':')) && !validName(it.key()))
            return false;
    for (const XmlNode& c : n.children)
        if (!referenceFits(c, depth + 1))
            return false;
    return true;
}

QDateTime eventTime(const QString& text)
{
    QDateTime t = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!t.isValid())
        t = QDateTime::fromString(text, Qt::ISODate);
    return t;
}

// The state a message's Data gives: the first simple item that reads as a
// boolean ("IsMotion", "State", "LogicalState", "IsTamper", ...).
bool stateOf(const XmlNode& message, bool& active)
{
    const XmlNode* data = message.child(QStringLiteral("Data"));
    if (!data)
        return false;
    for (const XmlNode* item : data->all(QStringLiteral("SimpleItem"))) {
        const QString v = item->attribute(QStringLiteral("Value")).trimmed().toLower();
        if (v == QLatin1String("true") || v == QLatin1String("1")) {
            active = true;
            return true;
        }
        if (v == QLatin1String("false") || v == QLatin1String("0")) {
            active = false;
            return true;
        }
    }
    return false;
}

} // namespace

bool topicKind(const QString& topic, const QString& textNs, CameraEventKind& kind)
{
    if (textNs != QLatin1String(kTopicsNs) || topic.size() > 512)
        return false;
    QStringList parts = topic.split(QLatin1Char('/'));
    // A later step may carry a prefix of its own (of the same namespace).
    for (QString& p : parts) {
        const int colon = p.indexOf(QLatin1Char(':'));
        if (colon >= 0)
            p = p.mid(colon + 1);
        p = p.trimmed();
    }
    const QString path = parts.join(QLatin1Char('/'));
    if (path == QLatin1String("RuleEngine/CellMotionDetector/Motion")
        || path == QLatin1String("VideoSource/MotionAlarm")) {
        kind = CameraEventKind::Motion;
        return true;
    }
    if (path == QLatin1String("RuleEngine/TamperDetector/Tamper")
        || path.startsWith(QLatin1String("VideoSource/GlobalSceneChange/"))) {
        kind = CameraEventKind::Tamper;
        return true;
    }
    if (path == QLatin1String("VideoSource/SignalLoss")) {
        kind = CameraEventKind::VideoLoss;
        return true;
    }
    if (path == QLatin1String("Device/Trigger/DigitalInput")) {
        kind = CameraEventKind::DigitalInput;
        return true;
    }
    return false;
}

std::vector<CameraEvent> readNotifications(const XmlNode& response, int limit)
{
    std::vector<CameraEvent> out;
    for (const XmlNode* n : response.findAll(QStringLiteral("NotificationMessage"))) {
        if (int(out.size()) >= limit)
            break;
        const XmlNode* topic = n->child(QStringLiteral("Topic"));
        const XmlNode* wrapper = n->child(QStringLiteral("Message"));
        const XmlNode* message = wrapper ? wrapper->child(QStringLiteral("Message")) : nullptr;
        CameraEvent e;
        if (!topic || !message || !topicKind(topic->text, topic->textNs, e.kind))
            continue;
        if (!stateOf(*message, e.active))
            continue;
        const QString op = message->attribute(QStringLiteral("PropertyOperation"));
        e.initialized = op == QLatin1String("Initialized");
        e.deleted = op == QLatin1String("Deleted");
        if (e.deleted)
            e.active = false;
        if (const XmlNode* source = message->child(QStringLiteral("Source"))) {
            for (const XmlNode* item : source->all(QStringLiteral("SimpleItem"))) {
                const QString v = networkText(item->attribute(QStringLiteral("Value")),
                                              kMaxTokenChars);
                if (!v.isEmpty() && e.sources.size() < kMaxSources)
                    e.sources << v;
            }
        }
        out.push_back(e);
    }
    return out;
}

int EventLink::call(const QUrl& url, const QString& action, const QString& operation,
                    const QString& body, const QString& header, int timeoutMs, XmlNode& answer)
{
    if (!url.isValid() || url.isEmpty()) {
        m_detail = QStringLiteral("%1: the device offers no event service").arg(operation);
        return SvcErr::NOT_SUPPORTED;
    }
    SoapRequest r;
    r.url = url;
    r.action = action;
    r.body = body;
    r.header = header;
    r.timeoutMs = timeoutMs;
    r.cancel = cancel;
    const int rc = device.exchange(r, operation, answer);
    m_detail = device.lastDetail();
    return rc;
}

QString EventLink::addressing(const char* action) const
{
    // Cameras tell their subscriptions apart by the address and the
    // reference parameters given back at creation.
    return QStringLiteral("<wsa:Action xmlns:wsa=\"%1\">%2</wsa:Action>"
                          "<wsa:To xmlns:wsa=\"%1\">%3</wsa:To>")
               .arg(QLatin1String(kWsaNs), QLatin1String(action),
                    xmlEscaped(subscription.toString()))
           + referenceHeader;
}

int EventLink::findService()
{
    // Where GetCapabilities names no event service, GetServices may.
    eventsUrl = QUrl();
    XmlNode a;
    int rc = call(device.deviceUrl, QLatin1String(kDeviceNs) + QStringLiteral("/GetCapabilities"),
                  QStringLiteral("GetCapabilities"),
                  QStringLiteral("<tds:GetCapabilities><tds:Category>Events</tds:Category>"
                                 "</tds:GetCapabilities>"),
                  QString(), device.timeoutMs, a);
    if (rc == SvcErr::WRONG_PASSWORD || rc == SvcErr::NETWORK_ERROR)
        return rc;
    if (rc == 0) {
        const XmlNode* events = a.find(QStringLiteral("Events"));
        if (events)
            eventsUrl = device.onDeviceHost(events->childText(QStringLiteral("XAddr")));
        if (!eventsUrl.isEmpty())
            return 0;
    }
    rc = call(device.deviceUrl, QLatin1String(kDeviceNs) + QStringLiteral("/GetServices"),
              QStringLiteral("GetServices"),
              QStringLiteral("<tds:GetServices><tds:IncludeCapability>false</tds:IncludeCapability>"
                             "</tds:GetServices>"),
              QString(), device.timeoutMs, a);
    if (rc == SvcErr::WRONG_PASSWORD || rc == SvcErr::NETWORK_ERROR)
        return rc;
    if (rc == 0)
        for (const XmlNode* s : a.all(QStringLiteral("Service")))
            if (s->childText(QStringLiteral("Namespace")) == QLatin1String(kEventsNs))
                eventsUrl = device.onDeviceHost(s->childText(QStringLiteral("XAddr")));
    if (eventsUrl.isEmpty()) {
        m_detail = QStringLiteral("the device offers no event service");
        return SvcErr::NOT_SUPPORTED;
    }
    return 0;
}

int EventLink::sourceConfigurations(std::vector<std::pair<QString, QString>>& out)
{
    out.clear();
    XmlNode a;
    const int rc = call(
        device.mediaUrl, QLatin1String(kMediaNs) + QStringLiteral("/GetVideoSourceConfigurations"),
        QStringLiteral("GetVideoSourceConfigurations"),
        QStringLiteral("<trt:GetVideoSourceConfigurations/>"), QString(), device.timeoutMs, a);
    if (rc != 0)
        return rc;
    for (const XmlNode* c : a.all(QStringLiteral("Configurations"))) {
        if (out.size() >= 256)
            break;
        const QString token = networkText(c->attribute(QStringLiteral("token")), kMaxTokenChars);
        const QString source = networkText(c->childText(QStringLiteral("SourceToken")),
                                           kMaxTokenChars);
        if (!token.isEmpty() && !source.isEmpty())
            out.emplace_back(token, source);
    }
    return 0;
}

void EventLink::readTermination(const XmlNode& answer, int fallbackSec)
{
    const QDateTime end = eventTime(answer.childText(QStringLiteral("TerminationTime")));
    const QDateTime now = eventTime(answer.childText(QStringLiteral("CurrentTime")));
    if (end.isValid() && now.isValid()) {
        const qint64 left = now.secsTo(end);
        secondsLeft = int(std::max<qint64>(0, std::min<qint64>(left, 24 * 3600)));
    } else {
        secondsLeft = fallbackSec;
    }
}

int EventLink::createPullPoint(int terminationSec)
{
    subscription = QUrl();
    referenceHeader.clear();
    const QString body = QStringLiteral("<tev:CreatePullPointSubscription xmlns:tev=\"%1\">"
                                        "<tev:InitialTerminationTime>PT%2S"
                                        "</tev:InitialTerminationTime>"
                                        "</tev:CreatePullPointSubscription>")
                             .arg(QLatin1String(kEventsNs))
                             .arg(terminationSec);
    XmlNode a;
    if (const int rc = call(eventsUrl, QLatin1String(kCreateAction),
                            QStringLiteral("CreatePullPointSubscription"), body, QString(),
                            device.timeoutMs, a))
        return rc;
    const XmlNode* ref = a.child(QStringLiteral("SubscriptionReference"));
    subscription = ref ? device.onDeviceHost(ref->childText(QStringLiteral("Address"))) : QUrl();
    if (subscription.isEmpty()) {
        m_detail = QStringLiteral("CreatePullPointSubscription: no subscription address");
        return SvcErr::NOT_ONVIF;
    }
    if (const XmlNode* params = ref->child(QStringLiteral("ReferenceParameters"))) {
        for (const XmlNode& p : params->children) {
            if (!referenceFits(p, 0))
                continue;
            QString one;
            writeElement(p, one, true);
            if (referenceHeader.size() + one.size() <= kMaxReferenceChars)
                referenceHeader += one;
        }
    }
    readTermination(a, terminationSec);
    return 0;
}

int EventLink::pullMessages(int timeoutSec, int limit, std::vector<CameraEvent>& out)
{
    out.clear();
    const QString body = QStringLiteral("<tev:PullMessages xmlns:tev=\"%1\"><tev:Timeout>PT%2S"
                                        "</tev:Timeout><tev:MessageLimit>%3</tev:MessageLimit>"
                                        "</tev:PullMessages>")
                             .arg(QLatin1String(kEventsNs))
                             .arg(timeoutSec)
                             .arg(limit);
    const QString header = addressing(kPullAction);
    XmlNode a;
    // The camera holds the answer up to the timeout: the exchange waits longer.
    if (const int rc = call(subscription, QLatin1String(kPullAction),
                            QStringLiteral("PullMessages"), body, header,
                            timeoutSec * 1000 + device.timeoutMs, a))
        return rc;
    if (!a.childText(QStringLiteral("TerminationTime")).isEmpty())
        readTermination(a, secondsLeft);
    out = readNotifications(a, limit);
    return 0;
}

int EventLink::renew(int terminationSec)
{
    const QString body = QStringLiteral("<wsnt:Renew xmlns:wsnt=\"%1\"><wsnt:TerminationTime>PT%2S"
                                        "</wsnt:TerminationTime></wsnt:Renew>")
                             .arg(QLatin1String(kWsnNs))
                             .arg(terminationSec);
    const QString header = addressing(kRenewAction);
    XmlNode a;
    if (const int rc = call(subscription, QLatin1String(kRenewAction), QStringLiteral("Renew"),
                            body, header, device.timeoutMs, a))
        return rc;
    readTermination(a, terminationSec);
    return 0;
}

int EventLink::unsubscribe()
{
    const QString body =
        QStringLiteral("<wsnt:Unsubscribe xmlns:wsnt=\"%1\"/>").arg(QLatin1String(kWsnNs));
    const QString header = addressing(kUnsubscribeAction);
    XmlNode a;
    // Sent as the subscription ends, after its pulls were cancelled.
    const std::atomic<bool>* pulls = cancel;
    cancel = nullptr;
    const int rc = call(subscription, QLatin1String(kUnsubscribeAction),
                        QStringLiteral("Unsubscribe"), body, header, device.timeoutMs, a);
    cancel = pulls;
    subscription = QUrl();
    referenceHeader.clear();
    return rc;
}

} // namespace onvif
} // namespace svc
