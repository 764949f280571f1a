/*
 * Finds out which login an RTSP server asks for by blocking on a socket of its own, apart from any
 * playing stream. probeRtspChallenge connects, sends a single request and collects bytes up to the
 * blank line; rtspChallengeOf then sorts that text into a verdict and can be used without a
 * network. Both waits go through waitFor, which keeps the time limit and the caller's stop.
 * Whatever cannot be connected, read or parsed ends as NO_ANSWER.
 */
#include "media/rtsp_challenge.h"

#include "media/rtsp_wire.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QUrl>

#include <algorithm>

namespace svc {
namespace media {

namespace {

// An answer's status line and headers; more is not read.
constexpr int kHeadLimit = 16 * 1024;
constexpr int kHeaderLines = 64;
// How long one wait on the socket lasts before the stop is asked again.
constexpr int kWaitSliceMs = 100;

// Waits in slices so that a stop is noticed within about 100 ms: a read given 250 ms waits at most
// 100, 100 and 50. An empty stopped is allowed and means no stop. False covers a stop, a time-out
// and a closed socket alike.
bool waitFor(QTcpSocket& socket, bool connecting, int timeoutMs,
             const std::function<bool()>& stopped)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (stopped && stopped())
            return false;
        const int left = timeoutMs - int(clock.elapsed());
        if (left <= 0)
            return false;
        const int slice = std::min(left, kWaitSliceMs);
        if (connecting ? socket.waitForConnected(slice) : socket.waitForReadyRead(slice))
            return true;
        if (socket.state() == QAbstractSocket::UnconnectedState)
            return false; // refused, or closed by the server
    }
}

} // namespace

// Expects a first line such as "RTSP/1.0 401 Unauthorized". Any numeric code but 401 gives NONE,
// even an error such as 404, since no account was asked for.
RtspChallenge rtspChallengeOf(const QByteArray& head)
{
    const QList<QByteArray> lines = rtsp::headLines(head);
    if (lines.isEmpty())
        return RtspChallenge::NO_ANSWER;
    const QList<QByteArray> status = lines.first().split(' ');
    if (status.size() < 2 || !status.first().startsWith("RTSP/"))
        return RtspChallenge::NO_ANSWER;
    bool ok = false;
    const int code = status.at(1).toInt(&ok);
    if (!ok)
        return RtspChallenge::NO_ANSWER;
    if (code != 401)
        return RtspChallenge::NONE;
    bool basic = false;
    bool digest = false;
    for (int i = 1; i < lines.size() && i <= kHeaderLines; ++i) {
        const QByteArray& line = lines.at(i);
        const int colon = line.indexOf(':');
        if (colon <= 0 || line.left(colon).trimmed().toLower() != "www-authenticate")
            continue;
        // A server may offer several schemes, in one header or in several, so all are gathered
        // before deciding.
        for (const rtsp::Challenge& c : authChallengesIn(line.mid(colon + 1).trimmed())) {
            basic = basic || c.scheme == "basic";
            digest = digest || c.scheme == "digest";
        }
    }
    if (digest)
        return RtspChallenge::DIGEST;
    return basic ? RtspChallenge::BASIC_ONLY : RtspChallenge::OTHER;
}

RtspChallenge probeRtspChallenge(const QString& uri, int timeoutMs,
                                 const std::function<bool()>& stopped)
{
    QUrl url(uri, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return RtspChallenge::NO_ANSWER;
    // Keeps a user and password in the URI out of the request line, which travels in the clear.
    url.setUserInfo(QString());
    QTcpSocket socket;
    socket.connectToHost(url.host(), quint16(url.port(554)));
    if (!waitFor(socket, true, timeoutMs, stopped))
        return RtspChallenge::NO_ANSWER;
    const QByteArray request = "DESCRIBE " + url.toString(QUrl::FullyEncoded).toUtf8()
                               + " RTSP/1.0\r\nCSeq: 1\r\nAccept: application/sdp\r\n\r\n";
    socket.write(request);
    QByteArray head;
    // A fresh clock: connecting and answering get timeoutMs each, so the call can last about twice
    // that.
    QElapsedTimer clock;
    clock.start();
    while (head.indexOf("\r\n\r\n") < 0 && head.size() < kHeadLimit) {
        const int left = timeoutMs - int(clock.elapsed());
        // Bytes already buffered are read first; waiting would ask for new ones that may never
        // come.
        if (socket.bytesAvailable() == 0 && !waitFor(socket, false, left, stopped))
            break;
        head += socket.read(kHeadLimit - head.size());
    }
    socket.abort();
    const int end = head.indexOf("\r\n\r\n");
    // Headers cut short by the limit, the time or a stop are not judged, even if the status line
    // arrived.
    if (end < 0)
        return RtspChallenge::NO_ANSWER;
    return rtspChallengeOf(head.left(end));
}

} // namespace media
} // namespace svc
