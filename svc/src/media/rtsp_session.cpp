/*
 * Drives one RTSP connection as a state machine on an epoll loop: it connects, sends its requests,
 * hands the depacketized units to the receiver, and ends on an error, a silence or a close. Bytes
 * go from onIo through readSocket and parseInput to the answer, request or RTP handlers; output
 * gathers in m_out and leaves through flush. The buffers, the state and the socket belong to the
 * loop's thread alone. The owner's thread shares just m_closed and, under m_callMutex, m_receiver.
 * Failures go through end and closes through closeOnLoop, and both finish in letGo, whose Done
 * state makes the loop drop the session.
 */
#include "media/rtsp_session.h"

#include "base/log.h"
#include "media/ffmpeg_lib.h"
#include "media/picture_assembly.h"
#include "svc_errors.h"

#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>

namespace svc {
namespace media {

namespace {

// Room for the frames a camera sends (about a network packet each), grown
// for one that needs more: up to room for the largest interleaved frame
// (65,539 bytes) or answer (head and SDP). 64 streams held 6 MB of buffers
// at 96 KB each.
constexpr size_t kInputBuffer = 16 * 1024;
constexpr size_t kInputBufferLimit = rtsp::kHeadLimit + 4 + rtsp::kBodyLimit + 16 * 1024;
// Reads a wake-up takes from one socket before the loop's others are served.
constexpr int kReadsAtOnce = 4;
// The most that may wait unsent when a request or a reply is added; beyond it the stream is ended
// instead of m_out growing for a server that reads nothing.
constexpr int kOutputLimit = 64 * 1024;
// How long a closed stream's connection waits for the server's goodbye.
constexpr int kLingerMs = 1000;
// How far apart, at most, the sender reports may place the tracks' first
// packets, and a report's RTP time be from its track's packets (seconds):
// further, the camera's clocks are not believed.
constexpr double kPlacedMostS = 10;

// The session whose receiver is being called on this thread. closeFromOwner uses it to notice that
// it runs inside such a call, where locking m_callMutex again would deadlock.
thread_local const RtspSession* t_calling = nullptr;

// Whether data starts an answer's status line ("RTSP/1.x nnn"): 1 yes, 0
// no, -1 not known until more has come.
int answerStart(const uint8_t* data, size_t size)
{
    // '#' stands for any digit. "RTSP/1.0 200" fits all 12 places and gives 1; "RTS" fits as far
    // as it goes and gives -1.
    static const char kPattern[] = "RTSP/1.# ###";
    const size_t n = std::min<size_t>(size, sizeof kPattern - 1);
    for (size_t i = 0; i < n; ++i) {
        const char want = kPattern[i];
        const bool fits = want == '#' ? (data[i] >= '0' && data[i] <= '9')
                                      : data[i] == uint8_t(want);
        if (!fits)
            return 0;
    }
    return n == sizeof kPattern - 1 ? 1 : -1;
}

// 1 where data starts a request of the server's, its whole first line there
// ("GET_PARAMETER rtsp://... RTSP/1.0"), -1 where it may once more has come,
// 0 where it does not.
int requestStart(const uint8_t* data, size_t size)
{
    constexpr size_t kLongestMethod = 16;
    constexpr size_t kLongestLine = 2048;
    size_t i = 0;
    while (i < size && i <= kLongestMethod
           && ((data[i] >= 'A' && data[i] <= 'Z') || data[i] == '_'))
        ++i;
    // Nothing but method letters so far: up to 16 of them may still become a method, more may not.
    if (i == size)
        return size <= kLongestMethod ? -1 : 0;
    if (data[i] != ' ' || i < 3)
        return 0;
    // A view of the buffer without a copy, cut at 2,048 bytes so that a line that never ends is
    // not searched for ever further.
    const QByteArray text = QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                                    int(std::min(size, kLongestLine)));
    const int lineEnd = text.indexOf("\r\n");
    if (lineEnd < 0)
        return size < kLongestLine ? -1 : 0;
    const int version = text.left(lineEnd).lastIndexOf(" RTSP/1.");
    // The version is 9 characters with its leading space and must close the line, with something
    // between it and the method. In "OPTIONS * RTSP/1.0" i is 7, version 9 and lineEnd 18, so 9 +
    // 9 fits; "OPTIONS RTSP/1.0" has version at 7 and is refused.
    return version > int(i) && version + 9 == lineEnd ? 1 : 0;
}

} // namespace

RtspSession::RtspSession(StreamRequest request, std::shared_ptr<StreamReceiver> receiver,
                         IoLoop* loop, const sockaddr_storage& address, socklen_t addressLength,
                         int failure, QString failureText)
    : m_request(std::move(request))
    , m_receiver(std::move(receiver))
    , m_loop(loop)
    , m_address(address)
    , m_addressLength(addressLength)
    , m_failure(failure)
    , m_failureText(std::move(failureText))
    , m_in(kInputBuffer)
{
    m_origin = QUrl(m_request.uri, QUrl::StrictMode);
    // The URL put in requests carries no user or password; those go only into the Authorization
    // header.
    QUrl clean = m_origin;
    clean.setUserInfo(QString());
    m_requestUrl = clean.toString(QUrl::FullyEncoded);
    m_cnonce = QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    // -1 marks a channel without a track, which onRtp tests before it indexes m_tracks.
    std::fill(std::begin(m_channelTrack), std::end(m_channelTrack), -1);
}

// The packet and the context are freed here and not in letGo, since a stream can end while a call
// further up the stack still uses them. The socket is still open here only if letGo never ran.
RtspSession::~RtspSession()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_packet)
        ffmpeg().av_packet_free(&m_packet);
    if (m_context)
        ffmpeg().avformat_free_context(m_context);
}

bool RtspSession::deliver(const std::function<void()>& call)
{
    // A cheap look without the lock; the one under the lock decides, as the owner may have closed
    // the stream while this thread waited. With m_closed still false under the lock, m_receiver
    // has not been taken away yet.
    if (m_closed.load())
        return false;
    std::lock_guard<std::mutex> lock(m_callMutex);
    if (m_closed.load())
        return false;
    // The former value is put back afterwards, so a call made inside another session's call leaves
    // that one marked.
    const RtspSession* outer = t_calling;
    t_calling = this;
    call();
    t_calling = outer;
    // Read again because the receiver may have closed the stream during the call.
    return !m_closed.load();
}

// Can be called from any thread and more than once: the exchange lets the first call do the work,
// and later ones return at once.
void RtspSession::closeFromOwner()
{
    if (m_closed.exchange(true))
        return;
    // The posted work holds a reference, so the session outlives its owner's until closeOnLoop has
    // run.
    auto self = shared_from_this();
    ioPost(m_loop, [self] { self->closeOnLoop(); });
    // A call of the receiver under way ends before this returns, unless it
    // is the caller itself (then the loop lets go of the receiver after it).
    if (t_calling == this)
        return;
    // Declared before the lock and so destroyed after it: should this be the last reference, the
    // receiver's destructor runs with m_callMutex free.
    std::shared_ptr<StreamReceiver> receiver;
    std::lock_guard<std::mutex> lock(m_callMutex);
    receiver.swap(m_receiver);
}

void RtspSession::begin()
{
    // Adopted before anything can fail, so that the loop sees finished() and drops the session on
    // every early return below.
    ioAdopt(m_loop, shared_from_this());
    // Closed before it began: no socket is opened, and the closeOnLoop posted by the close finds
    // Done and leaves it so.
    if (m_closed.load()) {
        m_state = State::Done;
        return;
    }
    if (m_failure != 0) {
        end(m_failure, m_failureText);
        return;
    }
    m_fd = ::socket(m_address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_fd < 0) {
        end(SvcErr::IO_FAILED, QStringLiteral("no socket (%1)").arg(errno));
        return;
    }
    epoll_event ev{};
    // Writability is asked for at the start because it is how a non-blocking connect reports that
    // it is through.
    ev.events = EPOLLIN | EPOLLOUT;
    ev.data.ptr = static_cast<IoHandler*>(this);
    m_writeWanted = true;
    epoll_ctl(ioEpollFd(m_loop), EPOLL_CTL_ADD, m_fd, &ev);
    m_answerDeadline = ioNowMs() + m_request.timeoutMs;
    // EINPROGRESS is the usual result here; the outcome is picked up in onIo.
    if (::connect(m_fd, reinterpret_cast<const sockaddr*>(&m_address), m_addressLength) < 0
        && errno != EINPROGRESS) {
        end(SvcErr::IO_FAILED, QStringLiteral("connection refused (%1)").arg(errno));
    }
}

// The epoll set is level-triggered, so a socket left registered for EPOLLOUT would wake the loop
// without pause while it has room. It is asked for only while connecting or while output waits;
// m_writeWanted mirrors the registration and saves needless system calls.
void RtspSession::wantWrite(bool want)
{
    if (m_fd < 0 || want == m_writeWanted)
        return;
    m_writeWanted = want;
    epoll_event ev{};
    ev.events = want ? uint32_t(EPOLLIN | EPOLLOUT) : uint32_t(EPOLLIN);
    ev.data.ptr = static_cast<IoHandler*>(this);
    epoll_ctl(ioEpollFd(m_loop), EPOLL_CTL_MOD, m_fd, &ev);
}

// To be called once for each request sent, as a Digest header uses up the next nonce count. Empty,
// and so no header, before a challenge was taken up or where Basic is not allowed.
QByteArray RtspSession::authorization(const QByteArray& method, const QString& url)
{
    if (m_auth == Auth::Digest)
        return rtsp::digestAuthorization(m_challenge, m_request.user, m_request.password, method,
                                         url.toUtf8(), ++m_nc, m_cnonce);
    if (m_auth == Auth::Basic && m_request.allowBasic)
        return rtsp::basicAuthorization(m_request.user, m_request.password);
    return QByteArray();
}

// Replaces m_pending, so one request at a time is remembered as awaiting its answer.
void RtspSession::send(const QByteArray& method, const QString& url, const QByteArray& extra)
{
    m_pending = Pending();
    m_pending.method = method;
    m_pending.url = url;
    m_pending.extra = extra;
    resend();
}

void RtspSession::resend()
{
    // Sending the same request again takes a new CSeq and a newly computed authorization, while
    // the marks in m_pending stay as they were.
    m_pending.cseq = ++m_cseq;
    QByteArray text = m_pending.method + ' ' + m_pending.url.toUtf8() + " RTSP/1.0\r\nCSeq: "
                      + QByteArray::number(m_pending.cseq) + "\r\nUser-Agent: Halvern\r\n";
    const QByteArray auth = authorization(m_pending.method, m_pending.url);
    if (!auth.isEmpty())
        text += "Authorization: " + auth + "\r\n";
    if (!m_session.isEmpty())
        text += "Session: " + m_session + "\r\n";
    text += m_pending.extra + "\r\n";
    if (m_out.size() + text.size() > kOutputLimit) {
        end(SvcErr::IO_FAILED, QStringLiteral("the server reads nothing"));
        return;
    }
    m_out += text;
    // While playing, the time-out runs from the last data instead, so a keep-alive sets no answer
    // deadline.
    if (m_state != State::Playing)
        m_answerDeadline = ioNowMs() + m_request.timeoutMs;
    flush();
}

void RtspSession::flush()
{
    while (!m_out.isEmpty() && m_fd >= 0 && m_state != State::Connecting) {
        // MSG_NOSIGNAL turns a write to a broken connection into an EPIPE error; otherwise SIGPIPE
        // would by default kill the process.
        const ssize_t n = ::send(m_fd, m_out.constData(), size_t(m_out.size()), MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                break;
            end(SvcErr::IO_FAILED, QStringLiteral("connection lost (%1)").arg(errno));
            return;
        }
        // A send may take only part; the rest stays at the front for the next round or the next
        // EPOLLOUT.
        m_out.remove(0, int(n));
    }
    wantWrite(!m_out.isEmpty() || m_state == State::Connecting);
    // With the TEARDOWN gone only the sending side is shut, so readSocket can still see the server
    // close its own.
    if (m_out.isEmpty() && m_state == State::Lingering && m_fd >= 0)
        ::shutdown(m_fd, SHUT_WR);
}

void RtspSession::onIo(uint32_t events)
{
    if (m_state == State::Connecting) {
        if (!(events & (EPOLLOUT | EPOLLERR | EPOLLHUP)))
            return;
        // SO_ERROR holds the result of the non-blocking connect, 0 for success.
        int error = 0;
        socklen_t length = sizeof error;
        getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &length);
        if (error != 0 || (events & (EPOLLERR | EPOLLHUP))) {
            end(SvcErr::IO_FAILED, QStringLiteral("no connection (%1)").arg(error));
            return;
        }
        m_state = State::Options;
        send("OPTIONS", m_requestUrl, QByteArray());
        return;
    }
    if (events & EPOLLOUT)
        flush();
    // The flush above may have ended the stream. Errors and hang-ups go to recv, which tells what
    // happened.
    if (m_state != State::Done && (events & (EPOLLIN | EPOLLERR | EPOLLHUP)))
        readSocket();
}

void RtspSession::readSocket()
{
    for (int i = 0; i < kReadsAtOnce && m_fd >= 0 && m_state != State::Done; ++i) {
        // Unread bytes move to the front only when none are left, the buffer's end is reached or
        // more than half is used up, which keeps the copying rare.
        if (m_inBegin > 0
            && (m_inBegin == m_inEnd || m_inEnd == m_in.size() || m_inBegin > m_in.size() / 2)) {
            std::memmove(m_in.data(), m_in.data() + m_inBegin, m_inEnd - m_inBegin);
            m_inEnd -= m_inBegin;
            m_inBegin = 0;
        }
        // Reached with the buffer full of one unfinished message, the bytes before it having been
        // moved out above. Doubling goes 16, 32, 64 KB and so on up to the limit.
        if (m_inEnd == m_in.size() && m_in.size() < kInputBufferLimit)
            m_in.resize(std::min(kInputBufferLimit, m_in.size() * 2));
        if (m_inEnd == m_in.size()) {
            // Cannot happen within the bounds parseInput keeps; never read 0.
            end(SvcErr::IO_FAILED, QStringLiteral("an answer or frame over its bound"));
            return;
        }
        const ssize_t n = ::recv(m_fd, m_in.data() + m_inEnd, m_in.size() - m_inEnd, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        if (n <= 0) {
            // Here the server's close, or an error, is the expected goodbye.
            if (m_state == State::Lingering) {
                letGo();
                return;
            }
            end(SvcErr::IO_FAILED, n == 0 ? QStringLiteral("closed by the server")
                                          : QStringLiteral("connection lost (%1)").arg(errno));
            return;
        }
        m_inEnd += size_t(n);
        if (m_state == State::Lingering)
            m_inBegin = m_inEnd; // nothing more is read
        else
            parseInput();
        // A read that small (under 4,096 bytes of a 16 KB buffer) most likely emptied the socket,
        // which spares a recv that would find nothing. If more did come, epoll reports it again.
        if (size_t(n) < m_in.size() / 4)
            return; // the socket is drained
    }
}

// Takes whole messages from m_inBegin on and returns at the first unfinished one, leaving
// m_inBegin at its start so that the next read tries it again. State and m_closed are tested each
// round, since any handler may end the stream.
void RtspSession::parseInput()
{
    while (m_inBegin < m_inEnd && m_state != State::Done && m_state != State::Lingering
           && !m_closed.load()) {
        const uint8_t* data = m_in.data() + m_inBegin;
        const size_t size = m_inEnd - m_inBegin;
        if (data[0] == '$') {
            if (size < 4)
                return;
            // An interleaved frame is '$', a channel byte and a big-endian 16-bit length. 24 00 05
            // 78 in hex announces 0x0578 = 1,400 bytes on channel 0, so 1,404 bytes are used.
            const size_t length = (size_t(data[2]) << 8) | data[3];
            if (size < 4 + length)
                return;
            m_inBegin += 4 + length;
            onRtp(data[1], data + 4, length);
            continue;
        }
        const int start = answerStart(data, size);
        const int request = start == 0 ? requestStart(data, size) : 0;
        if (start < 0 || request < 0)
            return; // more to come
        if (start == 1 || request == 1) {
            size_t used = 0;
            if (!(start == 1 ? parseAnswer(data, size, &used) : parseRequest(data, size, &used)))
                return; // more to come, or ended
            m_inBegin += used;
            continue;
        }
        // Not an interleaved frame nor an answer: skipped up to what may
        // start one.
        size_t skip = 1;
        // The search starts at the second byte, so at least one byte is dropped and the loop
        // cannot stall.
        while (skip < size && data[skip] != '$' && data[skip] != 'R')
            ++skip;
        m_inBegin += skip;
    }
}

// Gives where the blank line after the headers begins. -1 means either that more must come or that
// the headers were too long and the stream has been ended; the callers return false for both.
int RtspSession::headEnd(const uint8_t* data, size_t size)
{
    const size_t window = std::min<size_t>(size, rtsp::kHeadLimit + 4);
    const QByteArray head = QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                                    int(window));
    const int at = head.indexOf("\r\n\r\n");
    if (at < 0 && window >= size_t(rtsp::kHeadLimit + 4))
        end(SvcErr::IO_FAILED,
            QStringLiteral("a message's headers over %1 bytes").arg(rtsp::kHeadLimit));
    return at;
}

bool RtspSession::parseAnswer(const uint8_t* data, size_t size, size_t* used)
{
    const char* text = reinterpret_cast<const char*>(data);
    const int headEnd = this->headEnd(data, size);
    if (headEnd < 0)
        return false;
    rtsp::Answer answer;
    if (!rtsp::parseAnswerHead(QByteArray(text, headEnd), &answer)) {
        end(SvcErr::IO_FAILED, QStringLiteral("an unreadable answer (too many headers, a "
                                              "control character or an oversized body)"));
        return false;
    }
    // Headers of 100 bytes with a body of 20 take 100 + 4 + 20 = 124 bytes. Until all are there
    // nothing is consumed, and the head is parsed again after the next read.
    const size_t total = size_t(headEnd) + 4 + size_t(answer.contentLength);
    if (size < total)
        return false;
    answer.body = QByteArray(text + headEnd + 4, answer.contentLength);
    *used = total;
    // An answer counts as a sign of life, so answered keep-alives hold off the playing time-out
    // even when no packets come.
    m_lastData = ioNowMs();
    onAnswer(answer);
    return true;
}

// A camera may ask its client something on the connection it plays on. The
// request is skipped whole, body and all, since a '$' in its body would read
// as a packet; it is answered, as a server that waits for the answer may
// otherwise end the session.
bool RtspSession::parseRequest(const uint8_t* data, size_t size, size_t* used)
{
    const char* text = reinterpret_cast<const char*>(data);
    const int headEnd = this->headEnd(data, size);
    if (headEnd < 0)
        return false;
    rtsp::ServerRequest request;
    if (!rtsp::parseRequestHead(QByteArray(text, headEnd), &request)) {
        *used = size_t(headEnd) + 4; // garbage that looked like a request
        return true;
    }
    // As for an answer, the request stays in the buffer until its body is complete.
    const size_t total = size_t(headEnd) + 4 + size_t(request.contentLength);
    if (size < total)
        return false;
    *used = total;
    m_lastData = ioNowMs();
    if (request.cseq.isEmpty())
        return true; // an answer it could not match
    QByteArray reply = "RTSP/1.0 " + rtsp::statusFor(request) + "\r\nCSeq: " + request.cseq
                       + "\r\nUser-Agent: Halvern\r\n";
    if (!m_session.isEmpty())
        reply += "Session: " + m_session + "\r\n";
    reply += "\r\n";
    if (m_out.size() + reply.size() > kOutputLimit) {
        end(SvcErr::IO_FAILED, QStringLiteral("the server reads nothing"));
        return false;
    }
    m_out += reply;
    flush();
    return true;
}

void RtspSession::onRtp(int channel, const uint8_t* data, size_t size)
{
    // The channel comes from a single byte, so it always lies within the table's 256 entries.
    const int track = m_channelTrack[channel];
    if (track < 0) {
        // A track's RTCP is on the channel after its RTP's.
        const int rtpOf = channel > 0 ? m_channelTrack[channel - 1] : -1;
        // With RTP on channel 2, a packet on channel 3 is taken as that track's RTCP. Such packets
        // do not renew m_lastData.
        if (rtpOf >= 0 && m_tracks[size_t(rtpOf)].channel == channel - 1)
            onRtcp(rtpOf, data, size);
        return;
    }
    m_lastData = ioNowMs();
    // Media before the stream is opened shows that the server is alive, but is dropped.
    if (!m_opened)
        return;
    Track& t = m_tracks[size_t(track)];
    if (!m_placed && t.reported)
        placeTracks(); // a report may have come before the track's first packet
    t.depacketizer->push(data, size, [this, track](const RtpDepacketizer::Unit& unit) {
        // Tested for each unit, as delivering an earlier one may have closed or ended the stream.
        if (m_closed.load() || m_state != State::Playing)
            return;
        if (!packetFor(unit.size))
            return;
        std::memcpy(m_packet->data, unit.data, unit.size);
        m_packet->pts = unit.pts + m_tracks[size_t(track)].ptsShift;
        m_packet->dts = AV_NOPTS_VALUE;
        m_packet->stream_index = track;
        m_packet->flags = unit.key ? AV_PKT_FLAG_KEY : 0;
        deliver([this] { m_receiver->packet(m_packet); });
        // m_packet is used again for the next unit, so a receiver that wants the data beyond its
        // call needs a reference of its own.
        ffmpeg().av_packet_unref(m_packet);
    });
}

void RtspSession::onRtcp(int track, const uint8_t* data, size_t size)
{
    rtcp::SenderReport report;
    // Once the tracks are placed, further reports change nothing; until then the newest one
    // replaces the last.
    if (m_placed || !rtcp::senderReportIn(data, size, &report))
        return;
    Track& t = m_tracks[size_t(track)];
    t.report = report;
    t.reported = true;
    placeTracks();
}

// Called from either track's packets or reports, and returns without effect until everything it
// needs is there. The pictures' pts are never touched; only the sound is moved, and only once.
void RtspSession::placeTracks()
{
    if (m_placed || !m_opened)
        return;
    const Track* video = nullptr;
    Track* sound = nullptr;
    bool fromStart = true;
    for (Track& t : m_tracks) {
        if (!t.depacketizer || !t.depacketizer->timed())
            return; // until every track's first packet
        fromStart = fromStart && t.depacketizer->countsFromStart();
        if (t.codecType == AVMEDIA_TYPE_VIDEO)
            video = &t;
        else
            sound = &t;
    }
    if (!video || !sound || fromStart) {
        m_placed = true; // one track, or the play's start placed them
        return;
    }
    if (!video->reported || !sound->reported)
        return;
    // The seconds of the pts a track's report gives the wallclock of;
    // false for a report far from the track's packets.
    const auto reportedAt = [](const Track& t, double* seconds) {
        const RtpDepacketizer& d = *t.depacketizer;
        // The report's RTP time expressed on the track's own pts scale, then divided by the clock
        // rate for seconds.
        const int64_t pts = d.ptsAt(t.report.rtpTime);
        *seconds = double(pts) / t.sdp.clockRate;
        return std::fabs(double(pts - d.lastPts()) / t.sdp.clockRate) <= kPlacedMostS;
    };
    double videoAt = 0;
    double soundAt = 0;
    if (!reportedAt(*video, &videoAt) || !reportedAt(*sound, &soundAt))
        return; // perhaps the next reports
    // How much later than the video's pts 0 the sound's was captured.
    const double shift = rtcp::secondsBetween(sound->report.ntp, video->report.ntp) - soundAt
                         + videoAt;
    // If the sound's report is 2.0 s after the video's by the wallclock, and they stand at pts 5.0
    // s and 3.2 s, the shift is 2.0 - 5.0 + 3.2 = 0.2 s. Written as a negation so that a NaN is
    // refused as well.
    if (!(std::fabs(shift) <= kPlacedMostS))
        return;
    // In the sound's own clock units: 0.2 s at 8,000 Hz adds 1,600 to each pts.
    sound->ptsShift = std::llround(shift * sound->sdp.clockRate);
    m_placed = true;
    svcLog(3, "svc/media", __LINE__,
           QStringLiteral("RTSP stream %1: the sender reports put its sound's start %2 ms "
                          "after its pictures'")
               .arg(m_request.name, QString::number(std::llround(shift * 1000))));
}

bool RtspSession::packetFor(size_t size)
{
    // Counted with its padding, a pooled buffer is thus at least 1,024 bytes; smaller units get an
    // ordinary packet.
    constexpr size_t kPooledFrom = 1024 - AV_INPUT_BUFFER_PADDING_SIZE;
    if (!m_buffers)
        m_buffers = std::make_unique<reader_parts::PacketBuffers>();
    if (size < kPooledFrom || size > size_t(INT_MAX - AV_INPUT_BUFFER_PADDING_SIZE)) {
        m_buffers->passed();
        return ffmpeg().av_new_packet(m_packet, int(size)) == 0;
    }
    AVBufferRef* buf = m_buffers->get(int(size) + AV_INPUT_BUFFER_PADDING_SIZE);
    // Without a pooled buffer an ordinary allocation is still tried before the unit is given up.
    if (!buf)
        return ffmpeg().av_new_packet(m_packet, int(size)) == 0;
    // FFmpeg's decoders may read past the data's end, so the padding must be zero, all the more in
    // a buffer used before.
    std::memset(buf->data + size, 0, AV_INPUT_BUFFER_PADDING_SIZE);
    // The packet now owns this reference, and av_packet_unref gives it back.
    m_packet->buf = buf;
    m_packet->data = buf->data;
    m_packet->size = int(size);
    return true;
}

// The loop's next wake-up by state. Playing takes the earlier of two: data last seen at 20,000
// with a time-out of 5,000 and a keep-alive due at 22,000 gives 22,000.
int64_t RtspSession::deadlineMs() const
{
    switch (m_state) {
    case State::Done: return -1;
    case State::Lingering: return m_lingerDeadline;
    case State::Playing: return std::min(m_lastData + m_request.timeoutMs, m_nextKeepAlive);
    default: return m_answerDeadline;
    }
}

void RtspSession::onTime(int64_t nowMs)
{
    if (m_state == State::Lingering) {
        letGo();
        return;
    }
    if (m_state != State::Playing) {
        // Which request went unanswered tells a camera that never took the
        // connection from one that stalls on a step of its own.
        if (nowMs >= m_answerDeadline)
            end(SvcErr::IO_FAILED,
                m_state == State::Connecting
                    ? QStringLiteral("no connection within %1 ms").arg(m_request.timeoutMs)
                    : QStringLiteral("no answer to %1 within %2 ms")
                          .arg(QString::fromLatin1(m_pending.method))
                          .arg(m_request.timeoutMs));
        return;
    }
    if (nowMs >= m_lastData + m_request.timeoutMs) {
        end(SvcErr::IO_FAILED,
            QStringLiteral("nothing arrived for %1 ms").arg(m_request.timeoutMs));
        return;
    }
    if (nowMs >= m_nextKeepAlive) {
        // Half the session's time-out in milliseconds: 60 s gives a keep-alive every 30,000 ms, so
        // the server hears from the client well before it would expire.
        m_nextKeepAlive = nowMs + m_sessionTimeoutS * 1000 / 2;
        // OPTIONS serves as the keep-alive where the server did not list GET_PARAMETER.
        send(m_public.contains("GET_PARAMETER") ? "GET_PARAMETER" : "OPTIONS", m_aggregateUrl,
             QByteArray());
    }
}

void RtspSession::end(int code, const QString& why)
{
    // The first cause wins: later failures, and any after a close, are neither logged nor
    // reported, so the receiver hears of an end at most once.
    if (m_ended)
        return;
    m_ended = true;
    // A Basic refusal is the caller's to say, once a stream.
    if (code != SvcErr::BASIC_AUTH_REFUSED && !m_opened)
        svcLog(4, "svc/media", __LINE__,
               QStringLiteral("Cannot open %1: %2").arg(m_request.name, why));
    else if (code != SvcErr::BASIC_AUTH_REFUSED)
        svcLog(3, "svc/media", __LINE__,
               QStringLiteral("RTSP stream %1 ended: %2").arg(m_request.name, why));
    deliver([this, code] { m_receiver->ended(code); });
    letGo();
}

void RtspSession::closeOnLoop()
{
    // Empty if closeFromOwner already took the receiver. After a close from inside a receiver's
    // call the session's reference is dropped here, once that call has returned, and again outside
    // the lock.
    std::shared_ptr<StreamReceiver> receiver;
    {
        std::lock_guard<std::mutex> lock(m_callMutex);
        receiver.swap(m_receiver);
    }
    if (m_state == State::Done)
        return;
    m_ended = true; // the receiver hears nothing more
    // Only a server that gave out a session has something to tear down; otherwise the connection
    // is simply dropped.
    const bool up = !m_session.isEmpty() && m_fd >= 0 && m_state != State::Connecting
                    && m_state != State::Lingering;
    if (!up) {
        letGo();
        return;
    }
    // From here on readSocket discards what arrives, and the session ends with the server's close
    // or at the linger deadline, whichever is first.
    m_state = State::Lingering;
    m_lingerDeadline = ioNowMs() + kLingerMs;
    m_pending = Pending();
    m_pending.method = "TEARDOWN";
    m_pending.url = m_aggregateUrl;
    m_pending.cseq = ++m_cseq;
    QByteArray text = "TEARDOWN " + m_aggregateUrl.toUtf8() + " RTSP/1.0\r\nCSeq: "
                      + QByteArray::number(m_pending.cseq) + "\r\nUser-Agent: Halvern\r\n";
    const QByteArray auth = authorization("TEARDOWN", m_aggregateUrl);
    if (!auth.isEmpty())
        text += "Authorization: " + auth + "\r\n";
    text += "Session: " + m_session + "\r\n\r\n";
    m_out += text;
    flush();
}

// The last step of a stream, harmless if repeated, as m_fd is -1 after the first time. The tracks
// themselves stay until the destructor, since this may run beneath a depacketizer's own callback.
void RtspSession::letGo()
{
    for (Track& t : m_tracks) {
        if (t.rtpPort)
            t.rtpPort->close();
        if (t.rtcpPort)
            t.rtcpPort->close();
    }
    if (m_fd >= 0) {
        // Taken out of the epoll set while the descriptor is still valid, so that no later event
        // carries a pointer to this session.
        epoll_ctl(ioEpollFd(m_loop), EPOLL_CTL_DEL, m_fd, nullptr);
        ::close(m_fd);
        m_fd = -1;
    }
    m_state = State::Done;
}

} // namespace media
} // namespace svc
