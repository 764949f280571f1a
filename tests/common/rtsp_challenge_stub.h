#pragma once

// An RTSP server that asks every request for an account and serves nothing
// (tests/fixtures/rtsp/rtsp_challenge_stub.py), bound to 127.0.0.1, with
// what each request carried as its Authorization header.

#include "rtsp_server.h"

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace HalvernTest {

class RtspChallengeStub
{
public:
    // challenge: "basic", "digest" or "digest+basic"; the first plain
    // connections are answered 404 without a challenge.
    explicit RtspChallengeStub(QString challenge, int plain = 0)
        : m_challenge(std::move(challenge))
        , m_plain(plain)
    {}
    ~RtspChallengeStub()
    {
        if (m_process) {
            m_process->kill();
            m_process->waitForFinished(10000);
        }
    }
    RtspChallengeStub(const RtspChallengeStub&) = delete;
    RtspChallengeStub& operator=(const RtspChallengeStub&) = delete;

    bool start()
    {
        m_process = std::make_unique<QProcess>();
        m_process->start(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(HALVERN_SOURCE_DIR "/tests/fixtures/rtsp/rtsp_challenge_stub.py"),
             QStringLiteral("--challenge"), m_challenge, QStringLiteral("--plain"),
             QString::number(m_plain), QStringLiteral("--log"), logPath()});
        if (!m_process->waitForStarted(10000))
            return false;
        m_port = listeningPort(*m_process);
        return m_port > 0;
    }

    QString url(const QString& path) const
    {
        return QStringLiteral("rtsp://127.0.0.1:%1%2").arg(m_port).arg(path);
    }

    // Each request as "METHOD authorization" ("-" for none), in order.
    QStringList requests() const
    {
        QFile f(logPath());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The requests that carried an account.
    QStringList authorized() const
    {
        QStringList out;
        for (const QString& r : requests())
            if (!r.endsWith(QLatin1String(" -")))
                out << r;
        return out;
    }

private:
    QString logPath() const { return m_dir.filePath(QStringLiteral("requests.log")); }

    QString m_challenge;
    int m_plain = 0;
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_process;
    int m_port = 0;
};

} // namespace HalvernTest
