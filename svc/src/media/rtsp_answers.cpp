// RtspSession's answers: the steps from OPTIONS to PLAY, authentication,
// and the tracks the announcement offers.

#include "media/rtsp_session.h"

#include "base/log.h"
#include "media/av_io.h"
#include "media/ffmpeg_lib.h"
#include "svc_errors.h"

#include <sys/socket.h>

namespace svc {
namespace media {

namespace {

// Gives the first channel of a Transport header, or -1 when none is named, no digit follows the
// name, or the number is above 254. That bound leaves room for the partner channel in the one byte
// interleaved framing has for it. "RTP/AVP/TCP;interleaved=2-3" gives 2.
int interleavedChannelOf(const QByteArray& transport)
{
    const int at = transport.toLower().indexOf("interleaved=");
    if (at < 0)
        return -1;
    // 12 is the length of "interleaved=". Lowering the case keeps byte positions, so an index
    // found in the lowered copy holds in the original.
    int end = at + 12;
    while (end < transport.size() && transport[end] >= '0' && transport[end] <= '9')
        ++end;
    bool ok = false;
    const int channel = transport.mid(at + 12, end - at - 12).toInt(&ok);
    return ok && channel >= 0 && channel <= 254 ? channel : -1;
}

// Splits "abc;timeout=30" into the id "abc" and 30 seconds. The caller's time-out stays as it was
// when the header has none or one outside 2 to 3600, so a strange value cannot make keep-alives
// frantic or endless apart. An empty header gives an empty id, which onSetup takes as a failure.
QByteArray sessionIdOf(const QByteArray& header, int* timeoutS)
{
    const QList<QByteArray> parts = header.split(';');
    for (int i = 1; i < parts.size(); ++i) {
        const QByteArray p = parts.at(i).trimmed();
        if (p.toLower().startsWith("timeout=")) {
            const int t = p.mid(8).toInt();
            if (t >= 2 && t <= 3600)
                *timeoutS = t;
        }
    }
    return parts.value(0).trimmed().left(256);
}

// How far from the play's start a track's first packet may be for the
// server's RTP-Info to be believed (seconds).
constexpr int kStartOffsetMostS = 10;

// Whether an RTP-Info entry's URL names the track: its control URL, or its
// own control, alone or after a '/'.
bool namesTrack(const QByteArray& url, const QString& controlUrl, const QByteArray& control)
{
    // Servers differ in whether they end a URL with a slash, so trailing ones are dropped on both
    // sides before comparing.
    const auto bare = [](QString s) {
        while (s.endsWith(QLatin1Char('/')))
            s.chop(1);
        return s;
    };
    const QString named = bare(QString::fromUtf8(url));
    if (named == bare(controlUrl))
        return true;
    const QString own = bare(QString::fromUtf8(control));
    // An absolute control was already compared through controlUrl. The slash in the suffix test
    // keeps whole path segments: "track1" matches ".../track1" but not ".../mytrack1".
    return !own.isEmpty() && !own.contains(QLatin1String("://"))
           && (named == own || named.endsWith(QLatin1Char('/') + own));
}

// Reads a small fmtp number. A missing value, one that is no number and one outside 0 to 32 all
// give the fallback, so callers need no check of their own.
int fmtpInt(const rtsp::SdpTrack& track, const char* name, int fallback)
{
    bool ok = false;
    const int value = track.fmtpValue(name).toInt(&ok);
    return ok && value >= 0 && value <= 32 ? value : fallback;
}

} // namespace

// Moves the session one step per answer: the state says which request is pending, and each handler
// sends the next one or ends the session. A 401 is looked at before the state, since any request
// may be challenged, a keep-alive included.
void RtspSession::onAnswer(const rtsp::Answer& answer)
{
    bool ok = false;
    const int cseq = answer.header("cseq").toInt(&ok);
    if (!ok || cseq != m_pending.cseq)
        return; // an answer to nothing we wait for
    if (answer.status == 401) {
        onChallenge(answer);
        return;
    }
    if (m_state == State::Playing)
        return; // a keep-alive's
    if (answer.status >= 300 && answer.status < 400) {
        end(SvcErr::IO_FAILED, QStringLiteral("%1 answered %2, a redirect, not followed")
                                   .arg(QString::fromLatin1(m_pending.method))
                                   .arg(answer.status));
        return;
    }
    switch (m_state) {
    case State::Options:
        // Optional for the server: whatever it answers, DESCRIBE follows.
        if (answer.status == 200)
            m_public = answer.header("public").toUpper();
        // Set before sending, so that the next answer is dispatched to onDescribe.
        m_state = State::Describe;
        send("DESCRIBE", m_requestUrl, "Accept: application/sdp\r\n");
        break;
    case State::Describe: onDescribe(answer); break;
    case State::Setup: onSetup(answer); break;
    case State::Play: onPlay(answer); break;
    default: break;
    }
}

// Chooses how to log in and sends the pending request again; m_state is left alone, so the new
// answer reaches the same handler. An answerable Digest is taken first, then Basic if the request
// allows it. The flags in m_pending bound the retries, without which a server repeating its 401
// would keep the session looping.
void RtspSession::onChallenge(const rtsp::Answer& answer)
{
    if (m_request.user.isEmpty() && m_request.password.isEmpty()) {
        end(SvcErr::WRONG_PASSWORD, QStringLiteral("the server asks for an account"));
        return;
    }
    // Judged on its own: the challenge may differ from the last request's.
    const QVector<rtsp::Challenge> challenges = rtsp::challengesOf(answer);
    // Points into challenges, which therefore has to live until the choice is copied into
    // m_challenge.
    const rtsp::Challenge* digest = nullptr;
    bool basic = false;
    bool other = false;
    for (const rtsp::Challenge& c : challenges) {
        if (!digest && rtsp::digestAnswerable(c))
            digest = &c;
        basic = basic || c.scheme == "basic";
        other = other || c.scheme == "digest";
    }
    // Every path in this branch returns, so a refused Digest never falls through to sending the
    // password as Basic.
    if (digest) {
        if (m_pending.answeredOwnChallenge) {
            // A stale challenge means the nonce ran out, not that the password was wrong, so it
            // earns one more try. With stale set each time, the first 401 is answered, the second
            // is retried, and the third ends the session.
            if (!digest->stale || m_pending.staleRetried) {
                end(SvcErr::WRONG_PASSWORD, QStringLiteral("the password was refused"));
                return;
            }
            m_pending.staleRetried = true;
        }
        m_pending.answeredOwnChallenge = true;
        m_auth = Auth::Digest;
        m_challenge = *digest;
        // The count belongs to a nonce, so a new challenge starts it afresh.
        m_nc = 0;
        resend();
        return;
    }
    if (basic) {
        if (!m_request.allowBasic) {
            m_auth = Auth::None;
            end(SvcErr::BASIC_AUTH_REFUSED,
                QStringLiteral("Basic authentication without TLS refused"));
            return;
        }
        // Basic has no nonce that could go stale: a second 401 after the password was sent is a
        // refusal.
        if (m_pending.answeredOwnChallenge) {
            end(SvcErr::WRONG_PASSWORD, QStringLiteral("the password was refused"));
            return;
        }
        m_pending.answeredOwnChallenge = true;
        m_auth = Auth::Basic;
        resend();
        return;
    }
    // Reached with neither an answerable Digest nor Basic on offer; other tells whether a Digest
    // was there at all.
    end(other ? SvcErr::NOT_SUPPORTED : SvcErr::WRONG_PASSWORD,
        other ? QStringLiteral("the server asks for a Digest algorithm other than MD5")
              : QStringLiteral("the server asks for an account in no way known"));
}

// Takes the announcement and starts the SETUP round. Controls are resolved against Content-Base,
// then Content-Location, then the request's own URL, whichever is found first.
void RtspSession::onDescribe(const rtsp::Answer& answer)
{
    if (answer.status != 200) {
        end(SvcErr::IO_FAILED, QStringLiteral("DESCRIBE answered %1").arg(answer.status));
        return;
    }
    QByteArray baseText = answer.header("content-base");
    if (baseText.isEmpty())
        baseText = answer.header("content-location");
    const QString base = baseText.isEmpty() ? m_requestUrl : QString::fromUtf8(baseText);
    // Checked before anything is resolved against it, as relative controls would inherit a foreign
    // host.
    if (!rtsp::sameServer(m_origin, QUrl(base, QUrl::StrictMode))) {
        end(SvcErr::IO_FAILED, QStringLiteral("its base URL names another server"));
        return;
    }
    rtsp::Sdp sdp;
    if (!rtsp::parseSdp(answer.body, &sdp)) {
        end(SvcErr::IO_FAILED, QStringLiteral("its announcement is not readable"));
        return;
    }
    // On false the session has already been ended with its reason, so nothing is reported here.
    if (!takeTracks(sdp, base))
        return;
    m_state = State::Setup;
    m_settingUp = 0;
    setupNext();
}

// Fills m_tracks with the first video track and the first sound track that can be read, in the
// announcement's order. On false the session has ended.
bool RtspSession::takeTracks(const rtsp::Sdp& sdp, const QString& base)
{
    m_aggregateUrl = rtsp::resolveControl(base, sdp.control);
    if (!rtsp::sameServer(m_origin, QUrl(m_aggregateUrl, QUrl::StrictMode))) {
        end(SvcErr::IO_FAILED, QStringLiteral("its control URL names another server"));
        return false;
    }
    bool video = false;
    bool sound = false;
    for (const rtsp::SdpTrack& t : sdp.tracks) {
        if (t.media == "video" && !video) {
            if (!takeTrack(t, base, true))
                return false;
            video = true;
        } else if (t.media == "audio" && !sound) {
            if (m_ended)
                return false;
            // An unreadable sound track leaves sound false, so a later audio entry still gets its
            // turn. takeTrack also returns false after ending the session over a foreign URL;
            // m_ended tells the two cases apart.
            sound = takeTrack(t, base, false);
            if (m_ended)
                return false;
        }
    }
    if (!video) {
        end(SvcErr::NOT_SUPPORTED, QStringLiteral("it offers no video track"));
        return false;
    }
    return true;
}

// A video track it cannot read ends the stream; a sound track is left out.
bool RtspSession::takeTrack(const rtsp::SdpTrack& sdp, const QString& base, bool video)
{
    Track t;
    t.sdp = sdp;
    t.controlUrl = rtsp::resolveControl(base, sdp.control);
    using Kind = RtpDepacketizer::Kind;
    if (video) {
        t.codecType = AVMEDIA_TYPE_VIDEO;
        // A missing packetization-mode counts as 0. Modes 0 and 1 send NAL units in decoding
        // order; mode 2 interleaves them and is turned down.
        if (sdp.encoding == "H264" && fmtpInt(sdp, "packetization-mode", 0) <= 1) {
            t.codecId = AV_CODEC_ID_H264;
            t.extradata = rtsp::annexBFromSprop(sdp.fmtpValue("sprop-parameter-sets"));
            t.depacketizer = std::make_unique<RtpDepacketizer>(Kind::H264, sdp.payloadType,
                                                               t.extradata);
        } else if (sdp.encoding == "H265" && sdp.fmtpValue("sprop-max-don-diff").toInt() == 0) {
            // A missing sprop-max-don-diff reads as 0 and is accepted; any other number would mean
            // NAL units sent out of decoding order.
            t.codecId = AV_CODEC_ID_HEVC;
            // VPS, SPS, PPS is the order in which the sets refer to one another. A set the
            // announcement leaves out adds whatever annexBFromSprop gives for an empty value.
            t.extradata = rtsp::annexBFromSprop(sdp.fmtpValue("sprop-vps"))
                          + rtsp::annexBFromSprop(sdp.fmtpValue("sprop-sps"))
                          + rtsp::annexBFromSprop(sdp.fmtpValue("sprop-pps"));
            t.depacketizer = std::make_unique<RtpDepacketizer>(Kind::H265, sdp.payloadType,
                                                               t.extradata);
        } else {
            end(SvcErr::NOT_SUPPORTED, QStringLiteral("its video is %1, not H.264 or H.265")
                                           .arg(QString::fromLatin1(sdp.encoding.left(32))));
            return false;
        }
        // The rate later becomes the stream's time base and scales the start offset, so it cannot
        // stay 0; 90000 is the usual RTP clock for video.
        if (sdp.clockRate <= 0)
            t.sdp.clockRate = 90000;
    } else {
        t.codecType = AVMEDIA_TYPE_AUDIO;
        // Unlike video, sound gets no default rate: the clock is also its sample rate, and a guess
        // would play it at the wrong speed.
        if (sdp.encoding == "MPEG4-GENERIC" && sdp.clockRate > 0
            && sdp.fmtpValue("mode").toLower() == "aac-hbr") {
            t.codecId = AV_CODEC_ID_AAC;
            // At most 64 hex digits, so 32 bytes, are taken from the announcement.
            t.extradata = QByteArray::fromHex(sdp.fmtpValue("config").left(64));
            // The mode fixes its AU headers' fields (13, 3 and 3 bits); a
            // camera that leaves them out still sends the headers.
            t.depacketizer = std::make_unique<RtpDepacketizer>(
                Kind::AAC, sdp.payloadType, QByteArray(), fmtpInt(sdp, "sizelength", 13),
                fmtpInt(sdp, "indexlength", 3), fmtpInt(sdp, "indexdeltalength", 3));
        } else if ((sdp.encoding == "PCMA" || sdp.encoding == "PCMU") && sdp.clockRate == 8000) {
            t.codecId = sdp.encoding == "PCMA" ? AV_CODEC_ID_PCM_ALAW : AV_CODEC_ID_PCM_MULAW;
            t.depacketizer = std::make_unique<RtpDepacketizer>(Kind::G711, sdp.payloadType);
        } else {
            // No end() here: the caller goes on without this track.
            return false;
        }
    }
    // Comes before the push, so m_tracks holds only URLs on the request's own server.
    if (!rtsp::sameServer(m_origin, QUrl(t.controlUrl, QUrl::StrictMode))) {
        end(SvcErr::IO_FAILED, QStringLiteral("a track's control URL names another server"));
        return false;
    }
    m_tracks.push_back(std::move(t));
    return true;
}

// Sends SETUP for the track at m_settingUp, or PLAY once there is none left. onDescribe starts the
// round and onSetup calls back here after each answer, so one SETUP is out at a time.
void RtspSession::setupNext()
{
    if (m_settingUp >= m_tracks.size()) {
        m_state = State::Play;
        send("PLAY", m_aggregateUrl, "Range: npt=0.000-\r\n");
        return;
    }
    // An even channel for RTP and the next for RTCP: track 0 asks for 0-1, track 1 for 2-3.
    const int channel = int(m_settingUp) * 2;
    Track& t = m_tracks[m_settingUp];
    if (!m_request.tcp) {
        const QByteArray transport = udpTransport(t, int(m_settingUp));
        // An empty transport means udpTransport has already ended the session.
        if (!transport.isEmpty())
            send("SETUP", t.controlUrl, "Transport: " + transport + "\r\n");
        return;
    }
    send("SETUP", t.controlUrl,
         "Transport: RTP/AVP/TCP;unicast;interleaved=" + QByteArray::number(channel) + '-'
             + QByteArray::number(channel + 1) + "\r\n");
}

// Settles one track: its channel, its entry in m_channelTrack and, over UDP, the server's ports.
// Only the track being set up is ever erased here, so indexes already stored in m_channelTrack
// stay right.
void RtspSession::onSetup(const rtsp::Answer& answer)
{
    Track& t = m_tracks[m_settingUp];
    if (answer.status != 200) {
        if (m_settingUp == 0) {
            end(SvcErr::IO_FAILED, QStringLiteral("SETUP answered %1").arg(answer.status));
            return;
        }
        // Sound the server will not give: the picture plays alone.
        m_tracks.erase(m_tracks.begin() + long(m_settingUp));
        // m_settingUp is not raised: after the erase it names the track that followed, or equals
        // the size, and then PLAY goes out.
        setupNext();
        return;
    }
    // The first track's answer opens the session; the id in later answers is not read.
    if (m_session.isEmpty()) {
        m_session = sessionIdOf(answer.header("session"), &m_sessionTimeoutS);
        if (m_session.isEmpty()) {
            end(SvcErr::IO_FAILED, QStringLiteral("SETUP gave no session"));
            return;
        }
    }
    const QByteArray transport = answer.header("transport");
    // Over UDP the ports listen to the server whatever else its answer
    // names: an interleaved channel in it would leave them open to anyone.
    int channel = m_request.tcp ? interleavedChannelOf(transport) : -1;
    if (channel < 0) {
        // The track's own: as asked for over TCP, not on the wire over UDP.
        channel = int(m_settingUp) * 2;
        if (!m_request.tcp && !listenUdp(t, transport))
            return;
    }
    // Two tracks on one channel could not be told apart. If both answers say interleaved=0-1, the
    // second ends the session here.
    if (m_channelTrack[channel] >= 0) {
        end(SvcErr::IO_FAILED, QStringLiteral("SETUP gave a channel twice"));
        return;
    }
    t.channel = channel;
    t.set = true;
    m_channelTrack[channel] = int(m_settingUp);
    ++m_settingUp;
    setupNext();
}

// The client_port pair of a track, bound where the RTSP connection is.
QByteArray RtspSession::udpTransport(Track& t, int index)
{
    // The connection's local address, so that the UDP ports sit on the interface that reaches the
    // server.
    sockaddr_storage local{};
    socklen_t length = sizeof local;
    getsockname(m_fd, reinterpret_cast<sockaddr*>(&local), &length);
    auto done = [this] { return m_state == State::Done; };
    // The same number onSetup falls back to over UDP, so a datagram handed to onRtp finds its
    // track through m_channelTrack.
    const int channel = index * 2;
    t.rtpPort = std::make_unique<UdpPort>(
        m_loop, done,
        [this, channel](const uint8_t* data, size_t size) { onRtp(channel, data, size); });
    t.rtcpPort = std::make_unique<UdpPort>(
        m_loop, done,
        [this, index](const uint8_t* data, size_t size) { onRtcp(index, data, size); });
    if (!bindPortPair(*t.rtpPort, *t.rtcpPort, local)) {
        end(SvcErr::IO_FAILED, QStringLiteral("no pair of UDP ports free"));
        return QByteArray();
    }
    return "RTP/AVP;unicast;client_port=" + QByteArray::number(t.rtpPort->port()) + '-'
           + QByteArray::number(t.rtcpPort->port());
}

// The server's ports of a track's answer: only its datagrams are taken.
bool RtspSession::listenUdp(Track& t, const QByteArray& transport)
{
    uint16_t rtp = 0;
    uint16_t rtcp = 0;
    const int at = transport.toLower().indexOf("server_port=");
    if (at >= 0) {
        // "server_port=6970-6971;ssrc=1" gives 6970 and 6971. A part that is missing or no number
        // stays 0.
        const QList<QByteArray> ports = transport.mid(at + 12).split(';').value(0).split('-');
        rtp = quint16(ports.value(0).toUInt());
        rtcp = quint16(ports.value(1).toUInt());
    }
    if (!t.rtpPort || !t.rtpPort->listenTo(m_address, rtp)
        || !t.rtcpPort->listenTo(m_address, rtcp)) {
        end(SvcErr::IO_FAILED, QStringLiteral("SETUP over UDP failed"));
        return false;
    }
    return true;
}

// Builds the FFmpeg streams, sets the tracks' starts, and only then turns to Playing and tells the
// receiver. startAt has to come before a track's first packet, and the UDP ports are watched last,
// after the receiver has been given the context.
void RtspSession::onPlay(const rtsp::Answer& answer)
{
    if (answer.status != 200) {
        end(SvcErr::IO_FAILED, QStringLiteral("PLAY answered %1").arg(answer.status));
        return;
    }
    if (!buildTracks()) {
        end(SvcErr::IO_FAILED, QStringLiteral("FFmpeg is not loaded"));
        return;
    }
    startTracksAt(rtsp::parseRtpInfo(answer.header("rtp-info")));
    m_state = State::Playing;
    m_lastData = ioNowMs();
    // Half the session's time-out, in milliseconds: 60 s gives a keep-alive after 30000 ms,
    // leaving the other half for delays.
    m_nextKeepAlive = m_lastData + m_sessionTimeoutS * 1000 / 2;
    m_opened = deliver([this] { m_receiver->opened(m_context); });
    for (Track& t : m_tracks)
        if (t.rtpPort && !(t.rtpPort->watch() && t.rtcpPort->watch())) {
            end(SvcErr::IO_FAILED, QStringLiteral("its UDP ports cannot be read"));
            return;
        }
}

// Matches RTP-Info entries to tracks in one pass and applies them in a second, so an entry missing
// for the last track leaves the earlier ones untouched too.
void RtspSession::startTracksAt(const QList<rtsp::RtpStart>& starts)
{
    // Every track's start or none: tracks counted from their first packets
    // and from the play's start do not share an origin.
    std::vector<const rtsp::RtpStart*> found;
    for (const Track& t : m_tracks) {
        const rtsp::RtpStart* start = nullptr;
        for (const rtsp::RtpStart& s : starts)
            if (namesTrack(s.url, t.controlUrl, t.sdp.control))
                start = &s;
        if (!start || !t.depacketizer)
            return;
        found.push_back(start);
    }
    // The offset is turned into each track's own ticks: 10 s is 900000 at 90000 Hz and 80000 at
    // 8000 Hz.
    for (size_t i = 0; i < m_tracks.size(); ++i)
        m_tracks[i].depacketizer->startAt(found[i]->rtptime,
                                          uint32_t(kStartOffsetMostS * m_tracks[i].sdp.clockRate));
}

// Makes one AVStream per track in the order of m_tracks, so a stream's index equals its track's.
// It runs after the SETUP round, when refused tracks are gone.
bool RtspSession::buildTracks()
{
    const auto& ff = ffmpeg();
    if (!ff.loaded)
        return false;
    m_context = ff.avformat_alloc_context();
    m_packet = ff.av_packet_alloc();
    if (!m_context || !m_packet)
        return false;
    for (const Track& t : m_tracks) {
        AVStream* st = ff.avformat_new_stream(m_context, nullptr);
        if (!st)
            return false;
        // One tick of the RTP clock is one pts unit, so the depacketizer's pts need no scaling: at
        // 90000 Hz, 3600 ticks are 40 ms.
        st->time_base = AVRational{1, t.sdp.clockRate};
        AVCodecParameters* par = st->codecpar;
        par->codec_type = AVMediaType(t.codecType);
        par->codec_id = AVCodecID(t.codecId);
        // No extradata is no failure, as a camera may send its parameter sets in the stream
        // instead.
        if (!t.extradata.isEmpty() && !av_io::setExtradata(par, t.extradata))
            return false;
        if (t.codecType == AVMEDIA_TYPE_AUDIO) {
            par->sample_rate = t.sdp.clockRate;
            ff.av_channel_layout_default(&par->ch_layout, t.sdp.channels);
        }
    }
    return true;
}

} // namespace media
} // namespace svc
