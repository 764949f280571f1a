#include "onvif/discovery_probe.h"
#include "base/thread_name.h"

#include "base/log.h"
#include "core/core.h"
#include "core/text_checks.h"
#include "onvif/reach.h"
#include "onvif/xml_tree.h"
#include "svc_errors.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QNetworkInterface>
#include <QUdpSocket>
#include <QUuid>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace svc {
namespace onvif {
namespace {

constexpr quint16 kDiscoveryPort = 3702;
constexpr qint64 kMaxDatagramBytes = 16 * 1024;
const char kMulticastGroup[] = "239.255.255.250";

QByteArray probeMessage(const QString& messageId)
{
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
               "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\" "
               "xmlns:a=\"http://schemas.xmlsoap.org/ws/2004/08/addressing\" "
               "xmlns:d=\"http://schemas.xmlsoap.org/ws/2005/04/discovery\" "
               "xmlns:dn=\"http://www.onvif.org/ver10/network/wsdl\"><s:Header>"
               "<a:Action s:mustUnderstand=\"1\">"
               "http://schemas.xmlsoap.org/ws/2005/04/discovery/Probe</a:Action>"
               "<a:MessageID>%1</a:MessageID><a:ReplyTo><a:Address>"
               "http://schemas.xmlsoap.org/ws/2004/08/addressing/role/anonymous</a:Address>"
               "</a:ReplyTo><a:To s:mustUnderstand=\"1\">"
               "urn:schemas-xmlsoap-org:ws:2005:04:discovery</a:To></s:Header><s:Body>"
               "<d:Probe><d:Types>dn:NetworkVideoTransmitter</d:Types></d:Probe></s:Body>"
               "</s:Envelope>")
        .arg(messageId)
        .toUtf8();
}

// The value of an ONVIF scope ("onvif://www.onvif.org/name/Front%20Door"),
// cleaned as every text from the network is; a value that decodes to a NUL
// is no value.
QString scopeValue(const QStringList& scopes, const QString& kind, int maxChars)
{
    const QString prefix = QStringLiteral("onvif://www.onvif.org/") + kind + QLatin1Char('/');
    for (const QString& s : scopes)
        if (s.startsWith(prefix, Qt::CaseInsensitive))
            return networkText(QUrl::fromPercentEncoding(s.mid(prefix.size()).toUtf8()), maxChars);
    return QString();
}

void logDropped(const QHostAddress& sender, const QString& why)
{
    svcLog(3, "svc/onvif", __LINE__,
           QStringLiteral("Discovery answer from %1 dropped: %2").arg(sender.toString(), why));
}

} // namespace

bool readProbeMatches(const QByteArray& datagram, const QHostAddress& sender, QString& relatesTo,
                      std::vector<ProbeAnswer>& out, QString& why)
{
    out.clear();
    if (datagram.size() > kMaxDatagramBytes) {
        why = QStringLiteral("%1 bytes, more than an answer holds").arg(datagram.size());
        return false;
    }
    XmlNode root;
    QString error;
    if (!parseXml(datagram, root, &error) || root.name != QLatin1String("Envelope")) {
        why = QStringLiteral("not a SOAP envelope (%1)").arg(error);
        return false;
    }
    const XmlNode* header = root.child(QStringLiteral("Header"));
    relatesTo = header ? header->childText(QStringLiteral("RelatesTo")) : QString();
    if (relatesTo.isEmpty()) {
        why = QStringLiteral("it answers no probe");
        return false;
    }
    const XmlNode* body = root.child(QStringLiteral("Body"));
    const XmlNode* matches = body ? body->child(QStringLiteral("ProbeMatches")) : nullptr;
    if (!matches) {
        why = QStringLiteral("no ProbeMatches");
        return false;
    }
    for (const XmlNode* m : matches->all(QStringLiteral("ProbeMatch"))) {
        ProbeAnswer a;
        if (const XmlNode* ref = m->child(QStringLiteral("EndpointReference")))
            a.endpoint = networkText(ref->childText(QStringLiteral("Address")), kNetworkInfoChars);
        const QStringList scopes =
            m->childText(QStringLiteral("Scopes")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        a.name = scopeValue(scopes, QStringLiteral("name"), kNetworkNameChars);
        a.hardware = scopeValue(scopes, QStringLiteral("hardware"), kNetworkInfoChars);
        a.location = scopeValue(scopes, QStringLiteral("location"), kNetworkInfoChars);
        // The first http address the library may reach, the sender's own first.
        QList<QUrl> candidates;
        for (const QString& x :
             m->childText(QStringLiteral("XAddrs")).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QUrl url(x, QUrl::StrictMode);
            const QHostAddress host(url.host());
            // Port 0 (or a port QUrl does not take) is no service.
            if (!url.isValid() || url.scheme() != QLatin1String("http") || url.port(80) < 1
                || url.port(80) > 65535 || host.protocol() != QAbstractSocket::IPv4Protocol
                || !mayReach(host))
                continue;
            if (host.isEqual(sender, QHostAddress::TolerantConversion))
                candidates.prepend(url);
            else
                candidates.append(url);
        }
        if (candidates.isEmpty() || a.endpoint.isEmpty())
            continue;
        a.deviceUrl = candidates.first();
        a.address = QHostAddress(a.deviceUrl.host()).toString();
        a.port = a.deviceUrl.port(80);
        out.push_back(a);
    }
    if (out.empty()) {
        why = QStringLiteral("no match with an endpoint and a service address it may reach");
        return false;
    }
    return true;
}

namespace {

// How long the socket stays open after the last probe's answers were due,
// so that a late answer is seen (and logged) rather than refused.
constexpr int kLingerMs = 10000;
constexpr size_t kRememberedProbes = 32;
// A probe round keeps the first devices that answer, and no address speaks
// for more than a handful of them: a flood of answers costs a log line.
constexpr int kMaxDevicesPerRound = 256;
constexpr int kMaxAnswersPerSender = 16;

// The discovery thread: one socket for every probe of the library, each
// probe with its own message id and time for answers.
class Prober : public FamilyState
{
public:
    explicit Prober(Core&) {}
    ~Prober() override { stop(); }

    void stop() override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
            m_thread.join();
    }

    int start(const ProbeTargets& targets, int waitMs,
              std::function<void(const ProbeAnswer&)> onAnswer, std::function<void()> done)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_stopping) {
                m_queue.push_back({targets, waitMs, std::move(onAnswer), std::move(done)});
                if (!m_thread.joinable())
                    m_thread = svc::namedThread("onvif-probe", [this] { run(); });
                m_wake.notify_all();
                return 0;
            }
        }
        if (done)
            done();
        return SvcErr::SYSTEM_FAILED;
    }

private:
    struct Pending
    {
        ProbeTargets targets;
        int waitMs = 0;
        std::function<void(const ProbeAnswer&)> onAnswer;
        std::function<void()> done;
    };
    struct Active
    {
        QString id;
        int waitMs = 0;
        QDeadlineTimer due;
        std::function<void(const ProbeAnswer&)> onAnswer;
        std::function<void()> done;
        // One row per endpoint: the address it answered from last.
        QHash<QString, QString> where;
        QHash<QString, int> perSender;
        int droppedOverRound = 0;
        int droppedOverSender = 0;
    };

    int send(QUdpSocket& socket, const ProbeTargets& targets, const QByteArray& probe)
    {
        int sent = 0;
        if (targets.multicast) {
            const QHostAddress group(QString::fromLatin1(kMulticastGroup));
            for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
                const auto flags = iface.flags();
                if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::CanMulticast)
                    || (flags & QNetworkInterface::IsLoopBack))
                    continue;
                bool hasIpv4 = false;
                for (const QNetworkAddressEntry& e : iface.addressEntries())
                    hasIpv4 = hasIpv4 || e.ip().protocol() == QAbstractSocket::IPv4Protocol;
                if (!hasIpv4)
                    continue;
                socket.setMulticastInterface(iface);
                if (socket.writeDatagram(probe, group, kDiscoveryPort) == probe.size())
                    ++sent;
            }
        }
        for (quint32 ip : targets.unicast) {
            const QHostAddress to(ip);
            if (mayReach(to) && socket.writeDatagram(probe, to, kDiscoveryPort) == probe.size())
                ++sent;
        }
        return sent;
    }

    void receive(QUdpSocket& socket, std::vector<Active>& active,
                 const std::deque<std::pair<QString, int>>& past)
    {
        while (socket.hasPendingDatagrams()) {
            const qint64 size = socket.pendingDatagramSize();
            QByteArray datagram(int(std::clamp<qint64>(size, 0, 65536)), '\0');
            QHostAddress sender;
            const qint64 got = socket.readDatagram(datagram.data(), datagram.size(), &sender);
            if (got < 0)
                break;
            datagram.truncate(int(got));
            std::vector<ProbeAnswer> answers;
            QString relatesTo;
            QString why;
            if (!readProbeMatches(datagram, sender, relatesTo, answers, why)) {
                logDropped(sender, why);
                continue;
            }
            auto to = std::find_if(active.begin(), active.end(),
                                   [&](const Active& a) { return a.id == relatesTo; });
            if (to == active.end()) {
                const auto old = std::find_if(past.begin(), past.end(),
                                              [&](const auto& p) { return p.first == relatesTo; });
                logDropped(
                    sender,
                    old == past.end()
                        ? QStringLiteral("it answers no probe of this client")
                        : QStringLiteral("it came after the probe's %1 ms").arg(old->second));
                continue;
            }
            int& fromSender = to->perSender[sender.toString()];
            for (const ProbeAnswer& a : answers) {
                const QString at = a.address + QLatin1Char(':') + QString::number(a.port);
                const auto known = to->where.constFind(a.endpoint);
                if (known != to->where.constEnd() && *known == at)
                    continue;
                if (fromSender >= kMaxAnswersPerSender) {
                    ++to->droppedOverSender;
                    continue;
                }
                if (known == to->where.constEnd() && to->where.size() >= kMaxDevicesPerRound) {
                    ++to->droppedOverRound;
                    continue;
                }
                ++fromSender;
                // A known endpoint at a new address is the same row, moved.
                to->where.insert(a.endpoint, at);
                if (to->onAnswer)
                    to->onAnswer(a);
            }
        }
    }

    void run()
    {
        std::unique_ptr<QUdpSocket> socket;
        std::vector<Active> active;
        std::deque<std::pair<QString, int>> past; // ids of probes whose time is over
        QDeadlineTimer linger;
        const bool wide = core().settings().onvifReach == SiteSettings::OnvifReach::Network;
        for (;;) {
            std::deque<Pending> fresh;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                if (m_stopping)
                    break;
                if (m_queue.empty() && active.empty() && (!socket || linger.hasExpired())) {
                    socket.reset();
                    m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
                    continue;
                }
                fresh.swap(m_queue);
            }
            for (Pending& p : fresh) {
                if (!socket) {
                    socket = std::make_unique<QUdpSocket>();
                    if (!socket->bind(wide ? QHostAddress(QHostAddress::AnyIPv4)
                                           : QHostAddress(QHostAddress::LocalHost),
                                      0)) {
                        svcLog(4, "svc/onvif", __LINE__,
                               QStringLiteral("Discovery socket: %1").arg(socket->errorString()));
                        socket.reset();
                    }
                }
                const QString id = QStringLiteral("urn:uuid:")
                                   + QUuid::createUuid().toString(QUuid::WithoutBraces);
                const int sent = socket ? send(*socket, p.targets, probeMessage(id)) : 0;
                svcLog(2, "svc/onvif", __LINE__,
                       QStringLiteral("Discovery probe sent %1 time(s)").arg(sent));
                if (sent == 0) {
                    if (p.done)
                        p.done();
                    continue;
                }
                Active a;
                a.id = id;
                a.waitMs = p.waitMs;
                a.due = QDeadlineTimer(p.waitMs);
                a.onAnswer = std::move(p.onAnswer);
                a.done = std::move(p.done);
                active.push_back(std::move(a));
            }
            if (!socket)
                continue;
            socket->waitForReadyRead(50);
            receive(*socket, active, past);
            for (auto it = active.begin(); it != active.end();) {
                if (!it->due.hasExpired()) {
                    ++it;
                    continue;
                }
                if (it->droppedOverRound || it->droppedOverSender)
                    svcLog(3, "svc/onvif", __LINE__,
                           QStringLiteral("Discovery round: %1 devices kept, %2 more answers "
                                          "dropped beyond %3 devices and %4 beyond %5 answers "
                                          "from one address")
                               .arg(it->where.size())
                               .arg(it->droppedOverRound)
                               .arg(kMaxDevicesPerRound)
                               .arg(it->droppedOverSender)
                               .arg(kMaxAnswersPerSender));
                past.emplace_back(it->id, it->waitMs);
                if (past.size() > kRememberedProbes)
                    past.pop_front();
                if (it->done)
                    it->done();
                it = active.erase(it);
                linger = QDeadlineTimer(kLingerMs);
            }
        }
        for (Active& a : active)
            if (a.done)
                a.done();
        std::deque<Pending> left;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            left.swap(m_queue);
        }
        for (Pending& p : left)
            if (p.done)
                p.done();
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Pending> m_queue;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace

int startProbe(const ProbeTargets& targets, int waitMs,
               std::function<void(const ProbeAnswer&)> onAnswer, std::function<void()> done)
{
    return core().family<Prober>().start(targets, waitMs, std::move(onAnswer), std::move(done));
}

} // namespace onvif
} // namespace svc
