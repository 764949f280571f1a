#pragma once

// One RTSP stream on an I/O loop: its connection, its requests and their
// answers, its tracks' RTP and RTCP, its time-outs. Everything but closeFromOwner()
// runs on the loop's thread.

#include "media/rtcp_report.h"
#include "media/rtp_depacketizer.h"
#include "media/rtsp_io.h"
#include "media/rtsp_udp.h"
#include "media/rtsp_wire.h"
#include "media/stream_source.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <sys/socket.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

struct AVFormatContext;
struct AVPacket;

namespace svc {
namespace media {

namespace reader_parts {
struct PacketBuffers;
}

class RtspSession : public IoHandler, public std::enable_shared_from_this<RtspSession>
{
public:
    // address: the request's host looked up (length 0: it could not be;
    // failure then says why).
    RtspSession(StreamRequest request, std::shared_ptr<StreamReceiver> receiver, IoLoop* loop,
                const sockaddr_storage& address, socklen_t addressLength, int failure,
                QString failureText);
    ~RtspSession() override;

    IoLoop* loop() const { return m_loop; }
    // On the loop: connects (or ends at once with the failure).
    void begin();
    // From whoever holds the stream: see StreamSource::close().
    void closeFromOwner();

    void onIo(uint32_t events) override;
    int64_t deadlineMs() const override;
    void onTime(int64_t nowMs) override;
    bool finished() const override { return m_state == State::Done; }

private:
    enum class State { Connecting, Options, Describe, Setup, Play, Playing, Lingering, Done };

    struct Track
    {
        rtsp::SdpTrack sdp;
        QString controlUrl;
        int codecType = 0; // AVMediaType
        int codecId = 0;   // AVCodecID
        QByteArray extradata;
        std::unique_ptr<RtpDepacketizer> depacketizer;
        int channel = -1; // the RTP channel the server chose
        bool set = false; // SETUP answered
        // Over UDP: its ports.
        std::unique_ptr<UdpPort> rtpPort;
        std::unique_ptr<UdpPort> rtcpPort;
        // Its latest sender report, until the tracks are placed by them.
        bool reported = false;
        rtcp::SenderReport report;
        // Added to its units' pts: where the sender reports put it on the
        // video's timeline.
        int64_t ptsShift = 0;
    };

    struct Pending
    {
        QByteArray method;
        QString url;
        QByteArray extra; // headers of its own
        int cseq = 0;
        bool answeredOwnChallenge = false;
        bool staleRetried = false;
    };

    void send(const QByteArray& method, const QString& url, const QByteArray& extra);
    void resend();
    QByteArray authorization(const QByteArray& method, const QString& url);
    void flush();
    void wantWrite(bool want);
    void readSocket();
    void parseInput();
    int headEnd(const uint8_t* data, size_t size);
    bool parseAnswer(const uint8_t* data, size_t size, size_t* used);
    bool parseRequest(const uint8_t* data, size_t size, size_t* used);
    void onAnswer(const rtsp::Answer& answer);
    void onChallenge(const rtsp::Answer& answer);
    void onDescribe(const rtsp::Answer& answer);
    bool takeTracks(const rtsp::Sdp& sdp, const QString& base);
    bool takeTrack(const rtsp::SdpTrack& track, const QString& base, bool video);
    void setupNext();
    void onSetup(const rtsp::Answer& answer);
    QByteArray udpTransport(Track& track, int index);
    bool listenUdp(Track& track, const QByteArray& transport);
    void onPlay(const rtsp::Answer& answer);
    // The tracks' pts count from the play's start where the answer's
    // RTP-Info gives it for every track.
    void startTracksAt(const QList<rtsp::RtpStart>& starts);
    bool buildTracks();
    void onRtp(int channel, const uint8_t* data, size_t size);
    void onRtcp(int track, const uint8_t* data, size_t size);
    // Without the play's start for every track, the sound is moved once
    // onto the video's timeline by the tracks' sender reports.
    void placeTracks();
    // m_packet given room for a picture of size bytes (and FFmpeg's
    // padding); false when out of memory.
    bool packetFor(size_t size);
    void end(int code, const QString& why);
    void closeOnLoop();
    void letGo();
    // Calls the receiver unless the stream is closed; false once it is.
    bool deliver(const std::function<void()>& call);

    const StreamRequest m_request;
    // Let go of once the stream is closed (under m_callMutex), so that the
    // receiver does not outlive its owner's close on the loop's thread.
    std::shared_ptr<StreamReceiver> m_receiver;
    IoLoop* const m_loop;
    sockaddr_storage m_address{};
    socklen_t m_addressLength = 0;
    int m_failure = 0;
    QString m_failureText;

    QUrl m_origin;
    QString m_requestUrl;
    State m_state = State::Connecting;
    int m_fd = -1;
    bool m_writeWanted = false;
    std::vector<uint8_t> m_in;
    size_t m_inBegin = 0;
    size_t m_inEnd = 0;
    QByteArray m_out;

    int m_cseq = 0;
    Pending m_pending;
    int64_t m_answerDeadline = -1;
    int64_t m_lastData = 0;
    int64_t m_nextKeepAlive = -1;
    int64_t m_lingerDeadline = -1;
    QByteArray m_public; // the OPTIONS answer's methods
    QByteArray m_session;
    int m_sessionTimeoutS = 60;
    QString m_aggregateUrl;

    enum class Auth { None, Digest, Basic };
    Auth m_auth = Auth::None;
    rtsp::Challenge m_challenge;
    int m_nc = 0;
    QByteArray m_cnonce;

    std::vector<Track> m_tracks;
    size_t m_settingUp = 0;
    int m_channelTrack[256];
    AVFormatContext* m_context = nullptr;
    AVPacket* m_packet = nullptr;
    // The memory of the pictures' packets of a kilobyte or more: the same
    // buffers over and over once the largest key frame has come (a block
    // that large from the C library makes it merge its free lists first).
    std::unique_ptr<reader_parts::PacketBuffers> m_buffers;
    bool m_opened = false;
    bool m_ended = false;
    bool m_placed = false; // the tracks' timelines are settled

    std::atomic<bool> m_closed{false};
    std::mutex m_callMutex; // held through each call of the receiver
};

} // namespace media
} // namespace svc
