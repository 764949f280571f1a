#include "onvif/http_client.h"

#include "onvif/reach.h"

#include <QByteArrayList>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QTcpSocket>

#include <algorithm>

namespace svc {
namespace onvif {
namespace {

constexpr int kMaxHeaderBytes = 32 * 1024;

// The parts of an answer's head the client uses.
struct AnswerHead
{
    int status = 0;
    qint64 contentLength = -1;
    bool chunked = false;
    QByteArray contentType;
    QByteArray challenge; // WWW-Authenticate, when it offers digest
};

bool parseHead(const QByteArray& head, AnswerHead& out)
{
    const QList<QByteArray> lines = head.split('\n');
    if (lines.isEmpty())
        return false;
    const QByteArray statusLine = lines.first().trimmed();
    if (!statusLine.startsWith("HTTP/1."))
        return false;
    const QList<QByteArray> parts = statusLine.split(' ');
    bool ok = false;
    out.status = parts.size() >= 2 ? parts.at(1).toInt(&ok) : 0;
    if (!ok || out.status < 100 || out.status > 599)
        return false;
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length") {
            bool n = false;
            const qint64 len = value.toLongLong(&n);
            if (!n || len < 0)
                return false;
            out.contentLength = len;
        } else if (name == "transfer-encoding") {
            out.chunked = value.toLower().contains("chunked");
        } else if (name == "content-type") {
            out.contentType = value;
        } else if (name == "www-authenticate" && value.toLower().startsWith("digest")) {
            out.challenge = value;
        }
    }
    return true;
}

// The value of one parameter of a digest challenge (quoted or not).
QByteArray challengeParam(const QByteArray& challenge, const QByteArray& key)
{
    int pos = 0;
    const QByteArray lower = challenge.toLower();
    while ((pos = lower.indexOf(key.toLower(), pos)) >= 0) {
        const bool starts = pos == 0 || lower.at(pos - 1) == ' ' || lower.at(pos - 1) == ','
                            || lower.at(pos - 1) == '\t';
        int eq = pos + key.size();
        while (eq < challenge.size() && challenge.at(eq) == ' ')
            ++eq;
        if (!starts || eq >= challenge.size() || challenge.at(eq) != '=') {
            pos += key.size();
            continue;
        }
        int v = eq + 1;
        while (v < challenge.size() && challenge.at(v) == ' ')
            ++v;
        if (v < challenge.size() && challenge.at(v) == '"') {
            const int end = challenge.indexOf('"', v + 1);
            return end < 0 ? QByteArray() : challenge.mid(v + 1, end - v - 1);
        }
        int end = v;
        while (end < challenge.size() && challenge.at(end) != ',')
            ++end;
        return challenge.mid(v, end - v).trimmed();
    }
    return QByteArray();
}

QByteArray md5Hex(const QByteArray& text)
{
    return QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex();
}

// The Authorization header that answers a digest challenge; empty when the
// challenge or the account cannot make one (a quote or line break in them).
QByteArray digestAuthorization(const HttpRequest& r, const QByteArray& challenge)
{
    const QByteArray user = QByteArray::fromStdString(r.user);
    const QByteArray password = QByteArray::fromStdString(r.password);
    const QByteArray realm = challengeParam(challenge, "realm");
    const QByteArray nonce = challengeParam(challenge, "nonce");
    const QByteArray opaque = challengeParam(challenge, "opaque");
    const QByteArray algorithm = challengeParam(challenge, "algorithm");
    const QByteArray qops = challengeParam(challenge, "qop");
    const auto unsafe = [](const QByteArray& t) {
        return t.contains('"') || t.contains('\r') || t.contains('\n') || t.contains('\\');
    };
    if (nonce.isEmpty() || unsafe(user) || unsafe(realm) || unsafe(nonce) || unsafe(opaque))
        return QByteArray();
    const bool sess = algorithm.toLower() == "md5-sess";
    if (!algorithm.isEmpty() && algorithm.toLower() != "md5" && !sess)
        return QByteArray();
    const QByteArray uri = r.url.path(QUrl::FullyEncoded).toLatin1().isEmpty()
                               ? QByteArray("/")
                               : r.url.path(QUrl::FullyEncoded).toLatin1();
    const QByteArray cnonce =
        QByteArray::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, '0');
    QByteArray ha1 = md5Hex(user + ':' + realm + ':' + password);
    if (sess)
        ha1 = md5Hex(ha1 + ':' + nonce + ':' + cnonce);
    const QByteArray ha2 = md5Hex(r.method + ':' + uri);
    bool qopAuth = false;
    for (const QByteArray& q : qops.split(','))
        qopAuth = qopAuth || q.trimmed().toLower() == "auth";
    const QByteArray nc = "00000001";
    const QByteArray response = qopAuth ? md5Hex(ha1 + ':' + nonce + ':' + nc + ':' + cnonce
                                                 + ":auth:" + ha2)
                                        : md5Hex(ha1 + ':' + nonce + ':' + ha2);
    QByteArray h = "Digest username=\"" + user + "\", realm=\"" + realm + "\", nonce=\"" + nonce
                   + "\", uri=\"" + uri + "\", response=\"" + response + "\"";
    if (!algorithm.isEmpty())
        h += ", algorithm=" + algorithm;
    if (qopAuth)
        h += ", qop=auth, nc=" + nc + ", cnonce=\"" + cnonce + "\"";
    if (!opaque.isEmpty())
        h += ", opaque=\"" + opaque + "\"";
    return h;
}

int httpRemaining(const QDeadlineTimer& deadline)
{
    return int(std::max<qint64>(1, deadline.remainingTime()));
}

// A wait for the answer, in slices where the exchange may be cancelled.
int httpSlice(const QDeadlineTimer& deadline, const HttpRequest& r)
{
    return r.cancel ? std::min(httpRemaining(deadline), 100) : httpRemaining(deadline);
}

bool httpCancelled(const HttpRequest& r)
{
    return r.cancel && r.cancel->load();
}

// Decodes a chunked body as far as it has arrived; true when complete.
bool dechunk(const QByteArray& raw, QByteArray& out, bool& broken)
{
    out.clear();
    int pos = 0;
    for (;;) {
        const int eol = raw.indexOf("\r\n", pos);
        if (eol < 0)
            return false;
        QByteArray sizeText = raw.mid(pos, eol - pos);
        const int semi = sizeText.indexOf(';');
        if (semi >= 0)
            sizeText.truncate(semi);
        bool ok = false;
        const qint64 size = sizeText.trimmed().toLongLong(&ok, 16);
        if (!ok || size < 0) {
            broken = true;
            return false;
        }
        if (size == 0)
            return true; // trailers, if any, are not needed
        if (raw.size() < eol + 2 + size + 2)
            return false;
        out += raw.mid(eol + 2, int(size));
        pos = eol + 2 + int(size) + 2;
    }
}

HttpAnswer exchangeOnce(const HttpRequest& r, const QByteArray& authorization)
{
    HttpAnswer a;
    const QString host = r.url.host();
    const int port = r.url.port(80);
    QDeadlineTimer deadline(r.timeoutMs);
    QTcpSocket socket;
    socket.connectToHost(host, quint16(port));
    if (!socket.waitForConnected(httpRemaining(deadline))) {
        a.outcome = HttpAnswer::Outcome::NoAnswer;
        a.error = socket.errorString();
        return a;
    }
    QByteArray path = r.url.path(QUrl::FullyEncoded).toLatin1();
    if (path.isEmpty())
        path = "/";
    if (r.url.hasQuery())
        path += '?' + r.url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray hostHeader = r.url.host(QUrl::FullyEncoded).toLatin1();
    if (r.url.port() > 0)
        hostHeader += ':' + QByteArray::number(port);
    QByteArray head = r.method + ' ' + path + " HTTP/1.1\r\nHost: " + hostHeader
                      + "\r\nConnection: close\r\nUser-Agent: Halvern\r\n";
    if (!r.contentType.isEmpty())
        head += "Content-Type: " + r.contentType + "\r\n";
    if (r.method == "POST" || !r.body.isEmpty())
        head += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\n";
    if (!authorization.isEmpty())
        head += "Authorization: " + authorization + "\r\n";
    head += "\r\n";
    socket.write(head + r.body);
    while (socket.bytesToWrite() > 0) {
        if (deadline.hasExpired() || !socket.waitForBytesWritten(httpRemaining(deadline))) {
            a.outcome = HttpAnswer::Outcome::NoAnswer;
            a.error = QStringLiteral("the request could not be sent: ") + socket.errorString();
            return a;
        }
    }
    QByteArray raw;
    AnswerHead parsed;
    int bodyStart = -1;
    bool complete = false;
    for (;;) {
        if (socket.bytesAvailable() > 0) {
            raw += socket.readAll();
        } else if (socket.state() != QAbstractSocket::ConnectedState) {
            break;
        } else if (deadline.hasExpired() || httpCancelled(r)
                   || !socket.waitForReadyRead(httpSlice(deadline, r))) {
            if (socket.bytesAvailable() > 0)
                continue;
            if (socket.state() != QAbstractSocket::ConnectedState)
                break;
            if (!deadline.hasExpired() && !httpCancelled(r))
                continue;
            a.outcome = HttpAnswer::Outcome::NoAnswer;
            a.error = httpCancelled(r) ? QStringLiteral("cancelled")
                                       : QStringLiteral("no complete answer in time");
            return a;
        }
        if (bodyStart < 0) {
            const int end = raw.indexOf("\r\n\r\n");
            if (end < 0) {
                if (raw.size() > kMaxHeaderBytes || (raw.size() >= 5 && !raw.startsWith("HTTP/"))) {
                    a.outcome = HttpAnswer::Outcome::NotHttp;
                    a.error = QStringLiteral("the answer is not HTTP");
                    return a;
                }
                continue;
            }
            if (!parseHead(raw.left(end), parsed)) {
                a.outcome = HttpAnswer::Outcome::NotHttp;
                a.error = QStringLiteral("the answer is not HTTP");
                return a;
            }
            if (parsed.status == 100) { // an interim answer: the real one follows
                raw.remove(0, end + 4);
                continue;
            }
            bodyStart = end + 4;
        }
        const qint64 bodyBytes = raw.size() - bodyStart;
        if (bodyBytes > r.maxAnswerBytes
            || (parsed.contentLength > r.maxAnswerBytes && !parsed.chunked)) {
            a.outcome = HttpAnswer::Outcome::TooLarge;
            a.error = QStringLiteral("the answer is larger than %1 bytes").arg(r.maxAnswerBytes);
            return a;
        }
        if (parsed.chunked) {
            bool broken = false;
            QByteArray body;
            if (dechunk(raw.mid(bodyStart), body, broken)) {
                a.body = body;
                complete = true;
                break;
            }
            if (broken) {
                a.outcome = HttpAnswer::Outcome::NotHttp;
                a.error = QStringLiteral("a broken chunked answer");
                return a;
            }
        } else if (parsed.contentLength >= 0 && bodyBytes >= parsed.contentLength) {
            a.body = raw.mid(bodyStart, int(parsed.contentLength));
            complete = true;
            break;
        }
    }
    if (bodyStart < 0) {
        a.outcome = raw.isEmpty() ? HttpAnswer::Outcome::NoAnswer : HttpAnswer::Outcome::NotHttp;
        a.error = raw.isEmpty() ? QStringLiteral("the connection closed without an answer")
                                : QStringLiteral("the answer is not HTTP");
        return a;
    }
    if (!complete) {
        if (parsed.chunked || parsed.contentLength >= 0) {
            a.outcome = HttpAnswer::Outcome::NoAnswer;
            a.error = QStringLiteral("the connection closed in the middle of the answer");
            return a;
        }
        a.body = raw.mid(bodyStart); // to the end of the connection
    }
    a.outcome = HttpAnswer::Outcome::Ok;
    a.status = parsed.status;
    a.contentType = parsed.contentType;
    if (parsed.status == 401)
        a.digestChallenge = parsed.challenge;
    return a;
}

} // namespace

HttpAnswer httpExchange(const HttpRequest& request)
{
    HttpAnswer a;
    if (request.url.scheme() != QLatin1String("http") || request.url.host().isEmpty()) {
        a.outcome = HttpAnswer::Outcome::Forbidden;
        a.error = QStringLiteral("not an http address");
        return a;
    }
    if (!mayReach(request.url.host())) {
        a.outcome = HttpAnswer::Outcome::Forbidden;
        a.error = QStringLiteral("the address is outside what the [Onvif] setting allows");
        return a;
    }
    a = exchangeOnce(request, QByteArray());
    if (a.outcome == HttpAnswer::Outcome::Ok && a.status == 401 && !a.digestChallenge.isEmpty()
        && !request.user.empty()) {
        const QByteArray authorization = digestAuthorization(request, a.digestChallenge);
        if (!authorization.isEmpty())
            a = exchangeOnce(request, authorization);
    }
    return a;
}

} // namespace onvif
} // namespace svc
