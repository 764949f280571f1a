#pragma once

// A camera's RTSP server for a test (tests/fixtures/rtsp/rtsp_server.py on
// GStreamer's RTSP server), bound to 127.0.0.1: started by the test, ended
// with it (its destructor kills it), and started again on the same port to
// stand for a camera that comes back.

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

namespace HalvernTest {

// The port a started fixture prints ("PORT <n>") once it listens; 0 when it
// ended or said nothing within 20 s.
inline int listeningPort(QProcess& process)
{
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000 && process.state() == QProcess::Running) {
        process.waitForReadyRead(1000);
        out += process.readAllStandardOutput();
        const int at = out.indexOf("PORT ");
        if (at >= 0 && out.indexOf('\n', at) > at)
            return out.mid(at + 5, out.indexOf('\n', at) - at - 5).trimmed().toInt();
    }
    return 0;
}

class RtspServer
{
public:
    struct Stream
    {
        QString path;  // "/main"
        QString codec; // "h264" or "h265"
        QSize size;
        int fps = 25;
        QString pattern = QStringLiteral("bars"); // or a colour: red, green, blue, white, black
        QString record;                           // the served stream kept in this file
        bool sound = false; // an audio track beside: G.711 A-law, a 1 kHz sine
        // With sound: "pcma", "pcmu" (G.711 A-law, mu-law at 8 kHz) or "aac".
        QString soundCodec = QStringLiteral("pcma");
        bool bframes = false; // H.264 High with two B-frames, or H.265 with B-frames
        double gop = 1.0;     // seconds between key frames
        // A client that plays joins the stream where it is, as a camera's,
        // rather than it being rewound for all its clients.
        bool live = false;
    };

    explicit RtspServer(QVector<Stream> streams, QString user = QString(),
                        QString password = QString())
        : m_streams(std::move(streams))
        , m_user(std::move(user))
        , m_password(std::move(password))
    {}
    ~RtspServer() { stop(); }
    RtspServer(const RtspServer&) = delete;
    RtspServer& operator=(const RtspServer&) = delete;

    // Starts it on port (0: a free one) and waits until it listens; false
    // when it did not (its error output is in errors()).
    bool start(int port = 0)
    {
        stop();
        m_process = std::make_unique<QProcess>();
        QStringList args{QStringLiteral(HALVERN_SOURCE_DIR "/tests/fixtures/rtsp/rtsp_server.py"),
                         QStringLiteral("--port"), QString::number(port)};
        if (!m_user.isEmpty())
            args << QStringLiteral("--user") << m_user << QStringLiteral("--password")
                 << m_password;
        if (m_basic)
            args << QStringLiteral("--basic");
        for (const Stream& s : m_streams) {
            QString spec = QStringLiteral("%1=%2:%3x%4@%5:%6")
                               .arg(s.path, s.codec)
                               .arg(s.size.width())
                               .arg(s.size.height())
                               .arg(s.fps)
                               .arg(s.pattern);
            if (!s.record.isEmpty())
                spec += QStringLiteral(":record=") + s.record;
            if (s.sound)
                spec += QStringLiteral(":sound=") + s.soundCodec;
            if (s.bframes)
                spec += QStringLiteral(":bframes");
            if (s.gop != 1.0)
                spec += QStringLiteral(":gop=") + QString::number(s.gop);
            if (s.live)
                spec += QStringLiteral(":live");
            args << QStringLiteral("--stream") << spec;
        }
        // Debian's python3-gi serves the system's interpreter only.
        m_process->start(QStringLiteral("/usr/bin/python3"), args);
        if (!m_process->waitForStarted(10000))
            return false;
        m_port = listeningPort(*m_process);
        if (m_port > 0)
            return true;
        m_errors = m_process->readAllStandardError();
        return false;
    }

    // Ends it (SIGKILL: a camera that goes away answers nothing more).
    void stop()
    {
        if (!m_process)
            return;
        m_process->kill();
        m_process->waitForFinished(10000);
        m_process.reset();
    }

    // The account is asked for by Basic authentication instead of Digest.
    void setBasic(bool basic) { m_basic = basic; }
    int port() const { return m_port; }
    QString url(const QString& path) const
    {
        return QStringLiteral("rtsp://127.0.0.1:%1%2").arg(m_port).arg(path);
    }
    QByteArray errors() const { return m_errors; }

private:
    QVector<Stream> m_streams;
    QString m_user;
    QString m_password;
    bool m_basic = false;
    std::unique_ptr<QProcess> m_process;
    int m_port = 0;
    QByteArray m_errors;
};

} // namespace HalvernTest
