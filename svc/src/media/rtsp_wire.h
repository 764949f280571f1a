#pragma once

// The text of RTSP/1.0 as a camera speaks it: an answer's status and
// headers, its authentication challenges and our answers to them, the SDP
// announcement of its tracks, and the URLs it names. A camera is untrusted:
// every reader here is bounded and answers "not readable" rather than guess.

#include "base/auth_challenge.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QVector>

namespace svc {
namespace media {

namespace rtsp {

constexpr int kHeadLimit = 64 * 1024; // status line and headers
constexpr int kHeaderLimit = 100;
constexpr int kBodyLimit = 64 * 1024; // an SDP announcement
constexpr int kTrackLimit = 8;

// One answer's head. status 0: not an answer (or not readable).
struct Answer
{
    int status = 0;
    QList<QPair<QByteArray, QByteArray>> headers; // names in lower case
    int contentLength = 0;
    QByteArray body;

    QByteArray header(const char* lowerName) const;
    QList<QByteArray> headersNamed(const char* lowerName) const;
};

// The lines of an answer's head, a header folded over several lines (its
// value going on in lines that begin with a space or a tab) joined into
// one. Line ends and outer spaces are not kept.
QList<QByteArray> headLines(const QByteArray& head);

// Reads head (status line and headers, without the blank line). False when
// it is not an RTSP answer or breaks a bound (header count, a negative or
// oversized Content-Length).
bool parseAnswerHead(const QByteArray& head, Answer* answer);

// A request a server sends its client on the session's connection: a
// keep-alive GET_PARAMETER or OPTIONS, a SET_PARAMETER, an ANNOUNCE.
struct ServerRequest
{
    QByteArray method;
    QByteArray cseq; // digits, as sent; empty without one
    int contentLength = 0;
};
// Reads head (request line and headers, without the blank line). False when
// it is not a request or breaks a bound.
bool parseRequestHead(const QByteArray& head, ServerRequest* request);
// The status a client that acts on none of a server's requests answers it
// with: a ping is taken, what asks more is not understood.
QByteArray statusFor(const ServerRequest& request);

using Challenge = AuthChallenge;
// Every challenge of the answer, header by header, as offered.
QVector<Challenge> challengesOf(const Answer& answer);

// The Authorization value answering a Digest challenge (MD5, with qop=auth
// where offered). nc counts the answers given to this nonce.
QByteArray digestAuthorization(const Challenge& challenge, const QString& user,
                               const QString& password, const QByteArray& method,
                               const QByteArray& uri, int nc, const QByteArray& cnonce);
bool digestAnswerable(const Challenge& challenge);
QByteArray basicAuthorization(const QString& user, const QString& password);

// uri resolved against base the way RTSP servers mean a control URL:
// "*" or empty is base itself, an absolute URL stands, anything else is
// appended to base (with a '/' between).
QString resolveControl(const QString& base, const QByteArray& control);
// Whether url is rtsp:// on the same host and port as origin.
bool sameServer(const QUrl& origin, const QUrl& url);

struct SdpTrack
{
    QByteArray media; // "video", "audio"
    int payloadType = -1;
    QByteArray encoding; // upper case: "H264", "H265", "MPEG4-GENERIC", "PCMA", "PCMU"
    int clockRate = 0;   // 0: not given, or not a clock (over a megahertz)
    int channels = 1;
    QByteArray control;
    QList<QPair<QByteArray, QByteArray>> fmtp; // names in lower case
    QByteArray fmtpValue(const char* lowerName) const;
};

struct Sdp
{
    QByteArray control; // the session's aggregate control, if any
    QVector<SdpTrack> tracks;
};
// False when body is not an SDP announcement or names more than
// kTrackLimit tracks.
bool parseSdp(const QByteArray& body, Sdp* sdp);

// One track's entry of a PLAY answer's RTP-Info: the RTP time its stream
// has at the start of the play, which the tracks share.
struct RtpStart
{
    QByteArray url;
    quint32 rtptime = 0;
};
// The entries of an RTP-Info value that name a URL and an rtptime, at most
// kTrackLimit; the others are left out.
QList<RtpStart> parseRtpInfo(const QByteArray& value);

// Parameter sets in Annex B form (each led by 00 00 00 01) from the
// base64 list of sprop-parameter-sets (comma separated) or one sprop-xps.
QByteArray annexBFromSprop(const QByteArray& base64List);

} // namespace rtsp

} // namespace media
} // namespace svc
