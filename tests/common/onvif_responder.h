#pragma once

// An ONVIF camera for a test (tests/fixtures/onvif/onvif_responder.py): the
// test starts it on a 127.0.0.x address and a free port, reads what it was
// asked from its log of calls, and ends it (the destructor does too). It can
// be started again on the same port, as a camera that comes back.

#include "service_manager.h"
#include "test_env.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QSettings>
#include <QString>
#include <QStringList>

namespace HalvernTest {

class OnvifResponder
{
public:
    struct Options
    {
        QString address = QStringLiteral("127.0.0.1");
        int port = 0; // 0: a free one
        QString user = QStringLiteral("admin");
        QString password = QStringLiteral("Cam-Pw-1");
        int sources = 1;
        int profiles = 3;
        QString sizes = QStringLiteral("1920x1080,640x360,320x180"); // main, sub, third
        bool ptz = false;
        bool audio = false;     // the first source's profiles offer G.711 sound
        bool discovery = false; // answer probes on UDP 3702 of the address
        QString probeReply = QStringLiteral("normal"); // normal, malformed, oversized, late, ...
        int lateMs = 0;
        QString rtsp = QStringLiteral("rtsp://127.0.0.1:8554");
        QString model = QStringLiteral("FX-Cam 200");
        QString firmware = QStringLiteral("2.4.1 build 240101");
        QString name = QStringLiteral("Fixture Camera");
        QString http = QStringLiteral("onvif"); // "plain": an HTTP server that is not ONVIF
        bool httpDigest = false;                // HTTP digest instead of WS-Security
        bool noCapabilities = false;            // GetServices only
        int authStatus = 400;                   // HTTP status of a refusal
        double clockOffset = 0;                 // the camera's clock minus ours, seconds
        QString uuid = QStringLiteral("6a1c0d52-1b1e-4d3a-9c55-3f2b8e0f0001");
        QStringList slowOps; // these operations are answered after slowMs
        int slowMs = 0;
        // As cameras in the field answer.
        QStringList refuse;       // operations the account may not call (NotAuthorized)
        QStringList unsupported;  // operations answered ActionNotSupported
        int faultStatus = 400;    // the HTTP status of a SOAP fault (400 or 500)
        bool digestFirst = false; // HTTP 401 Digest before WS-Security is read
        bool noEncoder = false;   // profiles without a video encoder
        QString profileList;      // "1280x720:H264,640x360:H264": these, in this order
        QString gateway = QStringLiteral("127.0.0.254");
        bool events = false;                          // the event service (pull points)
        QString topicPrefix = QStringLiteral("tns1"); // a vendor's prefix for the topics
        bool eventReference = false; // one pull-point address, told apart by a parameter
        bool pullAtOnce = false;     // a pull answered at once, not held for its timeout
        int terminationMax = 3600;   // the longest subscription it grants, seconds
        double eventRate = 0;        // motion changes a second, once startEventRate()
        double eventSeconds = 60;    // for that long
        int relays = 0;              // DeviceIO relay outputs
        QString relayPrefix = QStringLiteral("relay"); // their tokens: this and a number from 1
        int inputs = 0;                                // DeviceIO digital inputs ("input1", ...)
        double rebootSeconds = 0;  // away this long after a SystemReboot (0: never)
        QString answerHost;        // the host its service and snapshot addresses name
        bool imaging = true;       // the imaging service (picture levels, focus)
        int osds = 0;              // text overlays a source takes (0: none), the first two set
        bool media2 = false;       // a Media2 service: H.265, a constant bit rate
        bool plainEncoder = false; // Media2 offers no constant rate, no H.265 B-frames
        int h265MaxKbps = 0;       // H.265 above this refused, though the options offer it
        bool media2ProfilesOnly = false; // Media2 answers its encoder calls "not supported"
    };

    explicit OnvifResponder(const Options& options)
        : m_options(options)
        , m_log(dataDir() + QStringLiteral("onvif-calls-%1.jsonl").arg(++counter()))
    {
        QFile::remove(m_log);
    }
    ~OnvifResponder() { stop(); }
    OnvifResponder(const OnvifResponder&) = delete;
    OnvifResponder& operator=(const OnvifResponder&) = delete;

    // Starts the camera (again on the port it had, when it ran before);
    // false when it did not say it listens within timeoutMs.
    bool start(int timeoutMs = 15000)
    {
        stop();
        QStringList args{QStringLiteral(HALVERN_FIXTURES_DIR "/onvif/onvif_responder.py"),
                         QStringLiteral("--address"),
                         m_options.address,
                         QStringLiteral("--port"),
                         QString::number(m_port ? m_port : m_options.port),
                         QStringLiteral("--user"),
                         m_options.user,
                         QStringLiteral("--password"),
                         m_options.password,
                         QStringLiteral("--sources"),
                         QString::number(m_options.sources),
                         QStringLiteral("--profiles"),
                         QString::number(m_options.profiles),
                         QStringLiteral("--rtsp"),
                         m_options.rtsp,
                         QStringLiteral("--model"),
                         m_options.model,
                         QStringLiteral("--firmware"),
                         m_options.firmware,
                         QStringLiteral("--name"),
                         m_options.name,
                         QStringLiteral("--http"),
                         m_options.http,
                         QStringLiteral("--auth-status"),
                         QString::number(m_options.authStatus),
                         QStringLiteral("--clock-offset"),
                         QString::number(m_options.clockOffset),
                         QStringLiteral("--probe-reply"),
                         m_options.probeReply,
                         QStringLiteral("--late-ms"),
                         QString::number(m_options.lateMs),
                         QStringLiteral("--uuid"),
                         m_options.uuid,
                         QStringLiteral("--slow-ops"),
                         m_options.slowOps.join(QLatin1Char(',')),
                         QStringLiteral("--slow-ms"),
                         QString::number(m_options.slowMs),
                         QStringLiteral("--log"),
                         m_log,
                         QStringLiteral("--refuse"),
                         m_options.refuse.join(QLatin1Char(',')),
                         QStringLiteral("--unsupported"),
                         m_options.unsupported.join(QLatin1Char(',')),
                         QStringLiteral("--fault-status"),
                         QString::number(m_options.faultStatus),
                         QStringLiteral("--profile-list"),
                         m_options.profileList,
                         QStringLiteral("--gateway"),
                         m_options.gateway};
        if (m_options.ptz)
            args << QStringLiteral("--ptz");
        if (m_options.audio)
            args << QStringLiteral("--audio");
        if (m_options.discovery)
            args << QStringLiteral("--discovery");
        if (m_options.httpDigest)
            args << QStringLiteral("--http-digest");
        if (m_options.noCapabilities)
            args << QStringLiteral("--no-capabilities");
        if (m_options.digestFirst)
            args << QStringLiteral("--digest-first");
        if (m_options.noEncoder)
            args << QStringLiteral("--no-encoder");
        if (m_options.events)
            args << QStringLiteral("--events") << QStringLiteral("--topic-prefix")
                 << m_options.topicPrefix << QStringLiteral("--termination-max")
                 << QString::number(m_options.terminationMax) << QStringLiteral("--event-rate")
                 << QString::number(m_options.eventRate) << QStringLiteral("--event-seconds")
                 << QString::number(m_options.eventSeconds);
        if (m_options.eventReference)
            args << QStringLiteral("--event-reference");
        if (m_options.pullAtOnce)
            args << QStringLiteral("--pull-at-once");
        if (m_options.relays > 0)
            args << QStringLiteral("--relays") << QString::number(m_options.relays)
                 << QStringLiteral("--relay-prefix") << m_options.relayPrefix;
        if (m_options.rebootSeconds > 0)
            args << QStringLiteral("--reboot-seconds") << QString::number(m_options.rebootSeconds);
        if (m_options.inputs > 0)
            args << QStringLiteral("--inputs") << QString::number(m_options.inputs);
        if (m_options.osds > 0)
            args << QStringLiteral("--osds") << QString::number(m_options.osds);
        if (m_options.media2)
            args << QStringLiteral("--media2");
        if (m_options.media2ProfilesOnly)
            args << QStringLiteral("--media2-profiles-only");
        if (m_options.plainEncoder)
            args << QStringLiteral("--plain-encoder");
        if (m_options.h265MaxKbps > 0)
            args << QStringLiteral("--h265-max-kbps") << QString::number(m_options.h265MaxKbps);
        if (!m_options.imaging)
            args << QStringLiteral("--no-imaging");
        if (!m_options.answerHost.isEmpty())
            args << QStringLiteral("--answer-host") << m_options.answerHost;
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("/usr/bin/python3"), args);
        if (!m_process.waitForStarted(timeoutMs))
            return false;
        const QString line = readLine(QStringLiteral("PORT "), timeoutMs);
        if (line.isEmpty())
            return false;
        m_port = line.mid(5).trimmed().toInt();
        m_address = m_options.address;
        return m_port > 0;
    }

    // Ends the camera at once, as a pulled cable would.
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(10000);
    }

    // Waits for the camera to say it moved (after SetNetworkInterfaces).
    bool waitMoved(int timeoutMs = 15000)
    {
        const QString line = readLine(QStringLiteral("MOVED "), timeoutMs);
        if (line.isEmpty())
            return false;
        const QStringList parts = line.mid(6).trimmed().split(QLatin1Char(' '));
        if (parts.size() != 2)
            return false;
        m_address = parts.at(0);
        m_options.address = m_address;
        m_port = parts.at(1).toInt();
        return true;
    }

    // The account's password changed on the camera, as its owner would; it
    // is kept for a later start. False when the camera did not confirm.
    bool setPassword(const QString& password, int timeoutMs = 15000)
    {
        m_options.password = password;
        m_process.write(QStringLiteral("password %1\n").arg(password).toUtf8());
        return !readLine(QStringLiteral("DONE password"), timeoutMs).isEmpty();
    }

    // The digital inputs and relays it has from its next start on, as a
    // camera given an I/O module.
    void setPorts(int inputs, int relays)
    {
        m_options.inputs = inputs;
        m_options.relays = relays;
    }

    // The profiles stream from another RTSP server from now on (GetStreamUri
    // answers there).
    bool setRtsp(const QString& url, int timeoutMs = 15000)
    {
        m_options.rtsp = url;
        m_process.write(QStringLiteral("rtsp %1\n").arg(url).toUtf8());
        return !readLine(QStringLiteral("DONE rtsp"), timeoutMs).isEmpty();
    }
    // A preset stored at the camera itself, by its own token (no blanks) and
    // without a name. False when the camera did not confirm.
    bool addPreset(const QString& token, int timeoutMs = 15000)
    {
        m_process.write(QStringLiteral("preset %1\n").arg(token).toUtf8());
        return !readLine(QStringLiteral("DONE preset"), timeoutMs).isEmpty();
    }
    // A scripted notification to every subscription: kind motion, cellmotion,
    // tamper, scene, signalloss or input; source a video source configuration
    // ("vsc_vs1") or an input token; operation Changed, Initialized or Deleted.
    void sendEvent(const QString& kind, const QString& source, bool state,
                   const QString& operation = QStringLiteral("Changed"))
    {
        command(QStringLiteral("EVENT %1 %2 %3 %4")
                    .arg(kind, source, state ? QStringLiteral("true") : QStringLiteral("false"),
                         operation));
    }
    // The event service forgets its subscriptions, as after its restart.
    void dropSubscriptions() { command(QStringLiteral("DROP")); }
    // Starts the motion changes of Options::eventRate.
    void startEventRate() { command(QStringLiteral("RATE")); }

    QString address() const { return m_address; }
    int port() const { return m_port; }
    QString user() const { return m_options.user; }
    QString password() const { return m_options.password; }

    // The calls the camera recorded, in order; only those of op when given.
    QList<QJsonObject> calls(const QString& op = QString()) const
    {
        QList<QJsonObject> out;
        QFile f(m_log);
        if (!f.open(QIODevice::ReadOnly))
            return out;
        for (const QByteArray& line : f.readAll().split('\n')) {
            const QJsonObject o = QJsonDocument::fromJson(line).object();
            if (!o.isEmpty() && (op.isEmpty() || o.value(QStringLiteral("op")).toString() == op))
                out << o;
        }
        return out;
    }
    int callCount(const QString& op) const { return calls(op).size(); }
    // The requests of one operation the camera was sent, answered or refused;
    // only those to one service ("media2") when given.
    int requestCount(const QString& operation, const QString& service = QString()) const
    {
        int n = 0;
        for (const QJsonObject& o : calls(QStringLiteral("request")))
            n += o.value(QStringLiteral("name")).toString() == operation
                         && (service.isEmpty()
                             || o.value(QStringLiteral("service")).toString() == service)
                     ? 1
                     : 0;
        return n;
    }

private:
    void command(const QString& line)
    {
        m_process.write((line + QLatin1Char('\n')).toUtf8());
        m_process.waitForBytesWritten(5000);
    }

    QString readLine(const QString& prefix, int timeoutMs)
    {
        QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            while (m_process.canReadLine()) {
                const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
                if (line.startsWith(prefix))
                    return line;
            }
            if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
                return QString();
            m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        }
    }

    static int& counter()
    {
        static int n = 0;
        return n;
    }

    Options m_options;
    QString m_log;
    QProcess m_process;
    QString m_address;
    int m_port = 0;
};

// The record that adds the camera by its address, port and account.
inline CDeviceBean cameraRecord(const OnvifResponder& camera, const std::string& name)
{
    CDeviceBean d;
    d.name = name;
    d.address = camera.address().toStdString();
    d.port = camera.port();
    d.user = camera.user().toStdString();
    d.password = camera.password().toStdString();
    d.kind = -1;
    return d;
}

// Writes the [Onvif] group of simulator.ini before the library starts: the
// library reaches this machine's loopback only, checks devices often and
// waits for answers briefly, so that a test sees a change soon.
inline void writeOnvif(const QVariantMap& values = QVariantMap())
{
    QSettings ini(dataDir() + QStringLiteral("simulator.ini"), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Onvif"));
    ini.setValue(QStringLiteral("Discovery"), QStringLiteral("loopback"));
    ini.setValue(QStringLiteral("CheckSeconds"), 1);
    ini.setValue(QStringLiteral("TimeoutMs"), 3000);
    ini.setValue(QStringLiteral("ProbeWaitMs"), 1500);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        ini.setValue(it.key(), it.value());
    ini.endGroup();
    ini.sync();
}

} // namespace HalvernTest
