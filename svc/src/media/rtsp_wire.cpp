/*
 * Turns the RTSP text a server sends into plain structs, and builds the text sent back: statuses,
 * Authorization values, track URLs. Heads of answers and requests both go through headLines first,
 * so folding and line ends are dealt with once, before either parser looks for colons. Each parser
 * clears its output, then gives up at the first broken bound, so the output is meant to be read
 * only after true. The functions share no state; what must last between calls, such as the nonce
 * count, is passed in by the caller.
 */
#include "media/rtsp_wire.h"

#include <QCryptographicHash>

namespace svc {
namespace media {
namespace rtsp {

namespace {

// The hex text, not the 16 raw bytes, is what Digest hashes again: HA1 and HA2 enter the response
// in this form.
QByteArray md5Hex(const QByteArray& text)
{
    return QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex();
}

// A quoted value's text: its quotes and backslashes escaped, as the
// challenge that gave it had them.
QByteArray quotedText(QByteArray text)
{
    // Backslashes go first. In the other order the backslash just put before a quote would itself
    // be doubled, and the quote would end the value early.
    return text.replace('\\', "\\\\").replace('"', "\\\"");
}

// Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8 text in a
// header would be refused as control characters.
bool printableHeaderText(const QByteArray& text)
{
    for (char c : text)
        if ((unsigned char)c < 0x20 && c != '\t')
            return false;
    return true;
}

} // namespace

// The first header of that name wins. The comparison is exact, so lowerName must be in lower case,
// as the stored names are. An absent header and one with no value both give an empty result.
QByteArray Answer::header(const char* lowerName) const
{
    for (const auto& h : headers)
        if (h.first == lowerName)
            return h.second;
    return QByteArray();
}

QList<QByteArray> Answer::headersNamed(const char* lowerName) const
{
    QList<QByteArray> values;
    for (const auto& h : headers)
        if (h.first == lowerName)
            values.append(h.second);
    return values;
}

QList<QByteArray> headLines(const QByteArray& head)
{
    QList<QByteArray> lines;
    for (const QByteArray& raw : head.split('\n')) {
        // A fold needs a header to join, so an indented line right after the first line stands by
        // itself instead of being added to the status or request line. Later, "A: 1" followed by "
        // 2" becomes "A: 1 2".
        const bool folded = lines.size() > 1 && (raw.startsWith(' ') || raw.startsWith('\t'));
        const QByteArray line = raw.trimmed();
        if (folded && !line.isEmpty())
            lines.last() += ' ' + line;
        else if (!folded)
            lines.append(line);
    }
    return lines;
}

bool parseAnswerHead(const QByteArray& head, Answer* answer)
{
    *answer = Answer();
    if (head.size() > kHeadLimit)
        return false;
    // Counted on the raw text before it is split: the first line and each continuation of a folded
    // header count towards the bound too.
    if (head.count('\n') > kHeaderLimit)
        return false;
    const QList<QByteArray> lines = headLines(head);
    if (lines.isEmpty())
        return false;
    const QByteArray statusLine = lines.first();
    if (!statusLine.startsWith("RTSP/1."))
        return false;
    const QList<QByteArray> parts = statusLine.split(' ');
    bool ok = false;
    // "RTSP/1.0 200 OK" gives "200" as the second part; the reason phrase is not looked at. Two
    // spaces before the number leave that part empty, and the answer is refused.
    const int status = parts.size() >= 2 ? parts.at(1).toInt(&ok) : 0;
    if (!ok || status < 100 || status > 999)
        return false;
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        if (line.isEmpty())
            continue;
        const int colon = line.indexOf(':');
        // Both a missing colon (-1) and an empty name (0) end here, and one such line refuses the
        // whole answer.
        if (colon <= 0 || !printableHeaderText(line))
            return false;
        answer->headers.append(
            {line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()});
    }
    // An empty Content-Length is taken like a missing one and leaves 0, whereas parseRequestHead
    // refuses it.
    const QByteArray length = answer->header("content-length");
    if (!length.isEmpty()) {
        const int value = length.toInt(&ok);
        if (!ok || value < 0 || value > kBodyLimit)
            return false;
        answer->contentLength = value;
    }
    // Set last, so that a head refused halfway keeps status 0 even if some headers were already
    // stored.
    answer->status = status;
    return true;
}

bool parseRequestHead(const QByteArray& head, ServerRequest* request)
{
    *request = ServerRequest();
    if (head.size() > kHeadLimit || head.count('\n') > kHeaderLimit)
        return false;
    const QList<QByteArray> lines = headLines(head);
    const QList<QByteArray> parts = lines.value(0).split(' ');
    // An answer fails this test: the third part of "RTSP/1.0 200 OK" is "OK", not a version.
    if (parts.size() != 3 || !parts.at(2).startsWith("RTSP/1."))
        return false;
    for (char c : parts.at(0))
        if (!((c >= 'A' && c <= 'Z') || c == '_'))
            return false;
    request->method = parts.at(0);
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        const int colon = line.indexOf(':');
        if (line.isEmpty())
            continue;
        if (colon <= 0 || !printableHeaderText(line))
            return false;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        bool ok = false;
        if (name == "cseq") {
            // The number is converted only to check it. The text itself is kept, so "007" can be
            // sent back as "007"; a value that is no number leaves cseq empty without refusing the
            // request.
            value.toUInt(&ok);
            if (ok)
                request->cseq = value;
        } else if (name == "content-length") {
            const int length = value.toInt(&ok);
            if (!ok || length < 0 || length > kBodyLimit)
                return false;
            request->contentLength = length;
        }
    }
    return true;
}

QByteArray statusFor(const ServerRequest& request)
{
    const bool ping = request.method == "OPTIONS" || request.method == "GET_PARAMETER"
                      || request.method == "SET_PARAMETER";
    if (!ping)
        return "501 Not Implemented";
    // A ping that carries a body names parameters, and none are known here; only an empty one gets
    // 200.
    return request.contentLength == 0 ? "200 OK" : "451 Parameter Not Understood";
}

// A server may repeat the header or put several challenges into one; both end up in a single flat
// list, in order.
QVector<Challenge> challengesOf(const Answer& answer)
{
    QVector<Challenge> challenges;
    for (const QByteArray& value : answer.headersNamed("www-authenticate"))
        challenges += authChallengesIn(value);
    return challenges;
}

// An absent algorithm means MD5. Variants such as MD5-sess are turned down, since
// digestAuthorization computes plain MD5 only.
bool digestAnswerable(const Challenge& c)
{
    return c.scheme == "digest" && !c.nonce.isEmpty()
           && (c.algorithm.isEmpty() || c.algorithm.toUpper() == "MD5");
}

// method and uri must be those of the request being sent, because the server hashes its own view
// of them. Realm, nonce and user name are hashed unescaped; the escaping is for the header's
// quoted fields alone.
QByteArray digestAuthorization(const Challenge& c, const QString& user, const QString& password,
                               const QByteArray& method, const QByteArray& uri, int nc,
                               const QByteArray& cnonce)
{
    const QByteArray u = user.toUtf8();
    const QByteArray ha1 = md5Hex(u + ':' + c.realm + ':' + password.toUtf8());
    const QByteArray ha2 = md5Hex(method + ':' + uri);
    // Eight hex digits, so nc 10 becomes "0000000a". The same text must go into the hash and the
    // nc field, or the two would disagree.
    const QByteArray ncText = QByteArray::number(nc, 16).rightJustified(8, '0');
    // Without qop the older formula applies, which has neither count nor cnonce; the header then
    // leaves both out as well.
    const QByteArray response = c.qopAuth ? md5Hex(ha1 + ':' + c.nonce + ':' + ncText + ':' + cnonce
                                                   + ":auth:" + ha2)
                                          : md5Hex(ha1 + ':' + c.nonce + ':' + ha2);
    // Quoted text: a quote or backslash in the user name or in what the
    // challenge gave is escaped.
    QByteArray value = "Digest username=\"" + quotedText(u) + "\", realm=\"" + quotedText(c.realm)
                       + "\", nonce=\"" + quotedText(c.nonce) + "\", uri=\"" + uri
                       + "\", response=\"" + response + '"';
    if (!c.algorithm.isEmpty())
        value += ", algorithm=" + c.algorithm;
    if (!c.opaque.isEmpty())
        value += ", opaque=\"" + quotedText(c.opaque) + '"';
    if (c.qopAuth)
        value += ", qop=auth, nc=" + ncText + ", cnonce=\"" + cnonce + '"';
    return value;
}

QByteArray basicAuthorization(const QString& user, const QString& password)
{
    return "Basic " + (user.toUtf8() + ':' + password.toUtf8()).toBase64();
}

QString resolveControl(const QString& base, const QByteArray& control)
{
    const QString c = QString::fromUtf8(control).trimmed();
    if (c.isEmpty() || c == QLatin1String("*"))
        return base;
    if (c.startsWith(QLatin1String("rtsp://"), Qt::CaseInsensitive)
        || c.startsWith(QLatin1String("rtsps://"), Qt::CaseInsensitive)
        || c.contains(QLatin1String("://")))
        return c;
    if (base.endsWith(QLatin1Char('/')) || c.startsWith(QLatin1Char('/')))
        return c.startsWith(QLatin1Char('/')) && base.endsWith(QLatin1Char('/')) ? base + c.mid(1)
                                                                                 : base + c;
    return base + QLatin1Char('/') + c;
}

bool sameServer(const QUrl& origin, const QUrl& url)
{
    return url.isValid() && url.scheme().compare(QLatin1String("rtsp"), Qt::CaseInsensitive) == 0
           && url.userInfo().isEmpty()
           && url.host().compare(origin.host(), Qt::CaseInsensitive) == 0
           && url.port(554) == origin.port(554);
}

QByteArray SdpTrack::fmtpValue(const char* lowerName) const
{
    for (const auto& p : fmtp)
        if (p.first == lowerName)
            return p.second;
    return QByteArray();
}

namespace {

constexpr int kClockRateLimit = 1000000;

// Relies on payloadType being set from the m= line already; a map for another of that line's
// formats is ignored. "96 H264/90000" on a track of type 96 gives H264, 90000 and one channel.
void readRtpmap(const QByteArray& value, SdpTrack* track)
{
    // "<pt> <encoding>/<clock>[/<channels>]"
    const int space = value.indexOf(' ');
    if (space < 0 || value.left(space).toInt() != track->payloadType)
        return;
    const QList<QByteArray> parts = value.mid(space + 1).trimmed().split('/');
    track->encoding = parts.value(0).toUpper();
    // Video counts 90 kHz and sound at most a few hundred: a rate beyond a
    // megahertz is no camera's clock, taken for none given, so that no count
    // of its ticks overflows.
    const int clockRate = parts.value(1).toInt();
    track->clockRate = clockRate > 0 && clockRate <= kClockRateLimit ? clockRate : 0;
    const int channels = parts.value(2).toInt();
    track->channels = channels > 0 && channels <= 8 ? channels : 1;
}

void readFmtp(const QByteArray& value, SdpTrack* track)
{
    const int space = value.indexOf(' ');
    if (space < 0 || value.left(space).toInt() != track->payloadType)
        return;
    for (const QByteArray& item : value.mid(space + 1).split(';')) {
        // Cut at the first '=' only, so the padding of a base64 value such as "Z0I=" stays part of
        // it. Items without a name or beyond 32 a track are dropped, and the rest still count.
        const int eq = item.indexOf('=');
        if (eq <= 0 || track->fmtp.size() >= 32)
            continue;
        track->fmtp.append({item.left(eq).trimmed().toLower(), item.mid(eq + 1).trimmed()});
    }
}

// The static payload types a camera may leave without an rtpmap.
void staticPayload(SdpTrack* track)
{
    if (track->payloadType == 0)
        track->encoding = "PCMU";
    else if (track->payloadType == 8)
        track->encoding = "PCMA";
    else
        return;
    track->clockRate = 8000;
    track->channels = 1;
}

} // namespace

bool parseSdp(const QByteArray& body, Sdp* sdp)
{
    *sdp = Sdp();
    if (body.size() > kBodyLimit || !body.startsWith("v="))
        return false;
    const QList<QByteArray> lines = body.split('\n');
    SdpTrack* track = nullptr;
    int mediaCount = 0;
    for (const QByteArray& raw : lines) {
        const QByteArray line = raw.trimmed();
        if (line.size() < 2 || line[1] != '=')
            continue;
        const char kind = line[0];
        const QByteArray value = line.mid(2);
        if (kind == 'm') {
            // A ninth m= line refuses the whole announcement, rather than cutting it to eight
            // tracks.
            if (++mediaCount > kTrackLimit)
                return false;
            const QList<QByteArray> parts = value.split(' ');
            SdpTrack t;
            t.media = parts.value(0).toLower();
            bool ok = false;
            // One format a track: the first is the one a camera sends.
            t.payloadType = parts.value(3).toInt(&ok);
            // A format that is no number from 0 to 127 does not fail the announcement: the track
            // stays in the list with type -1, keeping its place.
            if (!ok || t.payloadType < 0 || t.payloadType > 127)
                t.payloadType = -1;
            // Runs before the attributes are read, so an rtpmap for the same type overrides these
            // defaults.
            staticPayload(&t);
            sdp->tracks.append(t);
            // Taken anew after each append, since growing the vector can move its elements and
            // leave the earlier pointer dangling.
            track = &sdp->tracks.last();
            continue;
        }
        if (kind != 'a')
            continue;
        const int colon = value.indexOf(':');
        const QByteArray name = colon < 0 ? value : value.left(colon);
        const QByteArray arg = colon < 0 ? QByteArray() : value.mid(colon + 1).trimmed();
        // Position decides the owner: before the first m= line a control is the session's,
        // afterwards it belongs to the latest track.
        if (name == "control") {
            if (track)
                track->control = arg;
            else
                sdp->control = arg;
        } else if (track && name == "rtpmap") {
            readRtpmap(arg, track);
        } else if (track && name == "fmtp") {
            readFmtp(arg, track);
        }
    }
    return true;
}

QByteArray annexBFromSprop(const QByteArray& base64List)
{
    QByteArray out;
    for (const QByteArray& item : base64List.split(',')) {
        const QByteArray nal = QByteArray::fromBase64(item.trimmed());
        // A set that would pass the limit is skipped, not cut, so no partial NAL unit gets out; a
        // smaller one after it may still fit.
        if (nal.isEmpty() || out.size() + nal.size() > kBodyLimit)
            continue;
        // The length is given because the text starts with a zero byte: read as a C string it
        // would be empty.
        out += QByteArray("\x00\x00\x00\x01", 4) + nal;
    }
    return out;
}

QList<RtpStart> parseRtpInfo(const QByteArray& value)
{
    QList<RtpStart> starts;
    if (value.size() > kHeadLimit)
        return starts;
    // Entries are split at commas; a URL's own commas are rare enough that an
    // entry cut by one is left out for want of its url or rtptime.
    for (const QByteArray& entry : value.split(',')) {
        RtpStart s;
        bool haveUrl = false;
        bool haveTime = false;
        for (const QByteArray& part : entry.split(';')) {
            const QByteArray p = part.trimmed();
            const int eq = p.indexOf('=');
            if (eq <= 0)
                continue;
            const QByteArray name = p.left(eq).trimmed().toLower();
            const QByteArray v = p.mid(eq + 1).trimmed();
            if (name == "url" && !v.isEmpty()) {
                s.url = v;
                haveUrl = true;
            } else if (name == "rtptime") {
                bool ok = false;
                const qulonglong t = v.toULongLong(&ok);
                // RTP time has 32 bits. 4294967296 would become 0 in the cast below, so the range
                // is checked on the wide value and the entry is left out.
                haveTime = ok && t <= 0xffffffffULL;
                s.rtptime = quint32(t);
            }
        }
        if (haveUrl && haveTime && starts.size() < kTrackLimit)
            starts << s;
    }
    return starts;
}

} // namespace rtsp
} // namespace media
} // namespace svc
