// The library's own RTSP client against the tests' GStreamer server (what a
// camera serves: H.264 with B-frames, H.265, three sound codecs, Digest and
// Basic accounts) and against a scripted server of the test's own for what
// GStreamer will not do: Basic-only challenges, URLs naming another host,
// oversized and endless answers, garbage, silence.

#include "log_lines.h"
#include "media/ffmpeg_lib.h"
#include "media/rtp_depacketizer.h"
#include "media/rtsp_challenge.h"
#include "media/rtsp_client.h"
#include "media/rtsp_io.h"
#include "media/rtsp_wire.h"
#include "process_status.h"
#include "rtsp_server.h"
#include "svc_errors.h"
#include "test_env.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

using namespace HalvernTest;
using svc::media::StreamReceiver;
using svc::media::StreamRequest;
using svc::media::StreamSource;

namespace {

// Gives the table of libav functions the library itself uses, so the tests call FFmpeg through
// pointers. They are usable only when the table's loaded flag is set, which initTestCase checks
// before any other test runs.
const svc::media::FfmpegLib& ff()
{
    return svc::media::ffmpeg();
}

// What a stream told its receiver, kept for the test thread to read.
class Recorder : public StreamReceiver
{
public:
    // The recorder owns its packet references and parameter copies. The free functions clear the
    // loop's own copy of each pointer, not the vector's element, which does no harm because both
    // vectors die right after.
    ~Recorder() override
    {
        for (AVPacket* p : packets)
            ff().av_packet_free(&p);
        for (AVCodecParameters* c : tracks)
            ff().avcodec_parameters_free(&c);
    }

    // Copies each stream's parameters and time base, so that the tests can read them whatever
    // becomes of the context afterwards. The index in tracks and timeBases is the stream's index,
    // the same one packets carry as stream_index.
    void opened(const AVFormatContext* context) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (unsigned i = 0; i < context->nb_streams; ++i) {
            AVCodecParameters* c = ff().avcodec_parameters_alloc();
            ff().avcodec_parameters_copy(c, context->streams[i]->codecpar);
            tracks.push_back(c);
            timeBases.push_back(context->streams[i]->time_base);
        }
        ++calls;
        // Set while the lock is held and after the vectors are filled, so a test that sees 1 finds
        // the tracks in place. It is set and not counted up; a second opening would show only in
        // calls.
        openedCount = 1;
    }
    // Runs on the stream's thread. The lock covers the stored data but not the onPacket hook,
    // which may therefore take its time, close a source or lock the recorder's mutex without a
    // deadlock.
    void packet(const AVPacket* packet) override
    {
        inCall = true;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // Past the limit a packet is still measured and counted but not stored, so keep = 0
            // gives a recorder that only counts and a long stream does not grow without bound.
            if (int(packets.size()) < keep) {
                AVPacket* copy = ff().av_packet_alloc();
                // Takes a reference to the payload, or a copy of it where the packet has no
                // counted buffer, so the stored packet stays valid after this call returns.
                ff().av_packet_ref(copy, packet);
                packets.push_back(copy);
            }
            largest = std::max(largest, packet->size);
            ++calls;
        }
        // Counted only after the packet is stored: a test that waits for packetCount to reach n
        // then finds n packets in the vector, as long as n is within keep.
        ++packetCount;
        if (packet->stream_index == 0)
            ++videoCount;
        // Called inside the span inCall marks, so a slow hook widens the window in which close()
        // has to wait, which closeFromWithinAndWithout makes use of.
        if (onPacket)
            onPacket(packet);
        inCall = false;
    }
    // Stores the code last, under the lock. The waits of the tests all give up on endedCode >= 0,
    // so a stream that fails ends the wait at once and its code is then reported by a comparison.
    void ended(int code) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++calls;
        endedCode = code;
    }

    int videoPackets() const { return videoCount; }

    std::mutex mutex;
    std::vector<AVCodecParameters*> tracks;
    std::vector<AVRational> timeBases;
    std::vector<AVPacket*> packets;
    int keep = 400;
    int largest = 0;
    int calls = 0;
    std::atomic<int> openedCount{0};
    std::atomic<int> packetCount{0};
    std::atomic<int> videoCount{0};
    // -1 stands for a stream that has not ended. The tests compare with it to say that the stream
    // was still running when they closed it, and account_data uses it as the expected code for
    // "plays".
    std::atomic<int> endedCode{-1};
    std::atomic<bool> inCall{false};
    std::function<void(const AVPacket*)> onPacket;
};

// The path is fixed to /main, which is the one the tests ask for. B-frames and sound stay at the
// stream's defaults until a test sets them.
RtspServer::Stream servedStream(const QString& codec, QSize size, int fps)
{
    RtspServer::Stream s;
    s.path = QStringLiteral("/main");
    s.codec = codec;
    s.size = size;
    s.fps = fps;
    return s;
}

// Fills only the address and the account. Transport, time-out and the permission for Basic keep
// the request's defaults, so a test that depends on one of them sets it after this call.
StreamRequest requestFor(const QString& uri, const QString& user = QString(),
                         const QString& password = QString())
{
    StreamRequest r;
    r.uri = uri;
    r.name = uri;
    r.user = user;
    r.password = password;
    return r;
}

// The NAL unit types of an Annex B picture.
QVector<int> nalTypes(const AVPacket* p, bool h265)
{
    QVector<int> types;
    for (int i = 0; i + 3 < p->size; ++i) {
        // Finds the three-byte start code 00 00 01. The four-byte form 00 00 00 01 is found too,
        // one position later. The loop's bound of i + 3 keeps the header byte read below inside
        // the packet.
        if (p->data[i] == 0 && p->data[i + 1] == 0 && p->data[i + 2] == 1) {
            const uint8_t h = p->data[i + 3];
            // H.265 keeps the type in bits 1 to 6 of its first header byte, H.264 in the low five
            // bits. So 0x40 gives 32 for H.265, and 0x67 gives 7 and 0x65 gives 5 for H.264.
            types << (h265 ? (h >> 1) & 0x3f : h & 0x1f);
            // With the loop's own step this moves on by four, past the start code and the first
            // header byte, to the unit's next byte.
            i += 3;
        }
    }
    return types;
}

// Sums up one track's decoding. A width of 0 means no picture has come out yet, and sizesAgree
// turns false for good once a picture differs in size from the one before it.
struct Decoded
{
    int frames = 0;
    int errors = 0;
    int width = 0;
    int height = 0;
    bool sizesAgree = true;
    QVector<int> samples; // a sound packet's, in order
    int sampleRate = 0;
};

// Decodes the track's packets with libavcodec, as a pane or a sound does.
Decoded decodeTrack(Recorder& r, int index)
{
    // Reads the recorder's tracks and packets without its lock, so it is for use after the
    // source's close() has returned, when no more calls reach the recorder.
    Decoded d;
    const AVCodecParameters* par = r.tracks.at(size_t(index));
    const AVCodec* codec = ff().avcodec_find_decoder(par->codec_id);
    AVCodecContext* ctx = ff().avcodec_alloc_context3(codec);
    ff().avcodec_parameters_to_context(ctx, par);
    // With one thread the decoder does its work inside the send and receive calls and starts no
    // workers of its own.
    ctx->thread_count = 1;
    // A decoder that does not open is reported as one error and no frames, so the callers' check
    // for zero errors fails.
    if (ff().avcodec_open2(ctx, codec, nullptr) < 0) {
        d.errors = 1;
        return d;
    }
    AVFrame* frame = ff().av_frame_alloc();
    // Takes out every frame the decoder has ready, until it asks for more input or reports its
    // end. One packet may yield no frame yet, or several, so this runs after each packet and once
    // more after the flush.
    auto drain = [&] {
        while (ff().avcodec_receive_frame(ctx, frame) == 0) {
            ++d.frames;
            // The decoder may hide damage and still hand out a frame. Both marks are looked at,
            // and a frame adds at most one error however many it carries.
            if (frame->decode_error_flags || (frame->flags & AV_FRAME_FLAG_CORRUPT))
                ++d.errors;
            if (par->codec_type == AVMEDIA_TYPE_VIDEO) {
                if (d.width && (d.width != frame->width || d.height != frame->height))
                    d.sizesAgree = false;
                d.width = frame->width;
                d.height = frame->height;
            } else {
                d.samples << frame->nb_samples;
                d.sampleRate = frame->sample_rate;
            }
            ff().av_frame_unref(frame);
        }
    };
    for (AVPacket* p : r.packets) {
        if (p->stream_index != index)
            continue;
        if (ff().avcodec_send_packet(ctx, p) < 0)
            ++d.errors;
        drain();
    }
    // The null packet tells the decoder that the stream is over. With B-frames it holds pictures
    // back for reordering; without this flush they would stay inside, and the frame count would
    // fall short of the packet count.
    ff().avcodec_send_packet(ctx, nullptr);
    drain();
    ff().av_frame_free(&frame);
    ff().avcodec_free_context(&ctx);
    return d;
}

// Walks the process's threads under /proc, so it works on Linux only. The comm file ends in a
// newline, hence the trimming. A thread that ends between the listing and the reading is simply
// not counted.
int threadsNamed(const char* name)
{
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& t : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(t + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            ++count;
    }
    return count;
}

int threadCount()
{
    return int(statusFigure("Threads"));
}

// A camera of the test's own on 127.0.0.x: each request read whole is
// handed to the script, which answers it (or not); every byte received is
// kept. On its own thread, with blocking sockets.
class ScriptedServer
{
public:
    // One request's head as it came in. A missing method, URL or CSeq is left empty or 0, so a
    // script can look at them without checking first.
    struct Request
    {
        QByteArray method;
        QByteArray url;
        QByteArray text;
        int cseq = 0;
        int index = 0; // of the connection's requests
    };
    // Writes the answer through send(); returns false to close the
    // connection.
    using Script = std::function<bool(const Request&, const std::function<void(QByteArray)>&)>;

    // Binds to port 0, so the kernel picks a free port, and reads it back. The socket listens
    // before the constructor returns, so url() is valid at once and a client may connect before
    // the thread has reached its first accept.
    explicit ScriptedServer(Script script, const char* host = "127.0.0.1")
        : m_script(std::move(script))
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        inet_pton(AF_INET, host, &a.sin_addr);
        const int one = 1;
        setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(m_listen, 8);
        socklen_t len = sizeof a;
        getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len);
        m_port = ntohs(a.sin_port);
        m_host = QString::fromLatin1(host);
        if (::pipe(m_stop) != 0)
            m_stop[0] = m_stop[1] = -1;
        // Started last, because run() uses the listening socket and the stop pipe from its first
        // step.
        m_thread = std::thread([this] { run(); });
    }
    // Stops the thread whatever it is waiting for, then closes the descriptors. They are closed
    // after the join because the thread may still be polling them until then. A script that is
    // running is waited for, so it must come to an end by itself.
    ~ScriptedServer()
    {
        const char c = 0;
        if (::write(m_stop[1], &c, 1) < 0) {
        }
        m_thread.join();
        ::close(m_listen);
        ::close(m_stop[0]);
        ::close(m_stop[1]);
    }

    QString url(const QString& path) const
    {
        return QStringLiteral("rtsp://%1:%2%3").arg(m_host).arg(m_port).arg(path);
    }
    int port() const { return m_port; }
    int connections() const { return m_connections; }
    int requests() const { return m_requests; }
    // Gives a copy made under the lock, because the server's thread may be appending at the same
    // moment.
    QByteArray received() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_received;
    }

private:
    // Waits without a time limit until fd has something or the server is to stop. Stopping wins if
    // both are ready. The byte in the stop pipe is never read, so once written it also ends each
    // later wait: the one in serve() first, then the one in run(). A connection closed by the
    // client counts as readable, and recv then returns 0.
    bool waitReadable(int fd)
    {
        pollfd fds[2] = {{fd, POLLIN, 0}, {m_stop[0], POLLIN, 0}};
        return ::poll(fds, 2, -1) > 0 && !(fds[1].revents & POLLIN);
    }

    // Serves one connection at a time: the next is accepted only when serve() has returned, and a
    // client that connects meanwhile waits in the listen queue.
    void run()
    {
        while (waitReadable(m_listen)) {
            const int fd = ::accept(m_listen, nullptr, nullptr);
            if (fd < 0)
                continue;
            ++m_connections;
            serve(fd);
            ::close(fd);
        }
    }

    void serve(int fd)
    {
        QByteArray in;
        int index = 0;
        // Writes everything, however many calls it takes. MSG_NOSIGNAL keeps a client that has
        // already closed from killing the test process with SIGPIPE; on such an error the rest is
        // dropped and the script is not told.
        auto send = [fd](QByteArray bytes) {
            const char* p = bytes.constData();
            size_t left = size_t(bytes.size());
            while (left > 0) {
                const ssize_t n = ::send(fd, p, left, MSG_NOSIGNAL);
                if (n <= 0)
                    return;
                p += n;
                left -= size_t(n);
            }
        };
        char buffer[4096];
        while (waitReadable(fd)) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                return;
            {
                // Kept before the bytes are cut into requests, so received() already holds a
                // request by the time the script answers it, along with bytes that never become
                // one.
                std::lock_guard<std::mutex> lock(m_mutex);
                m_received.append(buffer, int(n));
            }
            in.append(buffer, int(n));
            int end;
            // One read may bring half a request or several, so the bytes gather in the buffer and
            // each head is cut off at its blank line. A body is not looked for. The client's
            // answers to a camera's own requests pass through here as well, as requests whose
            // method reads "RTSP/1.0", which playingScript leaves unanswered.
            while ((end = in.indexOf("\r\n\r\n")) >= 0) {
                Request r;
                r.text = in.left(end + 4);
                in.remove(0, end + 4);
                const QList<QByteArray> first = r.text.left(r.text.indexOf("\r\n")).split(' ');
                r.method = first.value(0);
                r.url = first.value(1);
                // Takes what lies between "CSeq: " and the end of that line: "CSeq: 12" gives 12.
                // Without the header, or with something that is no number, it is 0.
                const int at = r.text.indexOf("CSeq: ");
                r.cseq = at < 0 ? 0
                                : r.text.mid(at + 6, r.text.indexOf("\r\n", at) - at - 6).toInt();
                r.index = index++;
                ++m_requests;
                // A script that returns false ends the connection: serve() returns and run()
                // closes the socket, leaving any requests still in the buffer unread.
                if (!m_script(r, send))
                    return;
            }
        }
    }

    Script m_script;
    int m_listen = -1;
    int m_stop[2] = {-1, -1};
    int m_port = 0;
    QString m_host;
    std::atomic<int> m_connections{0};
    std::atomic<int> m_requests{0};
    mutable std::mutex m_mutex;
    QByteArray m_received;
    std::thread m_thread;
};

// Builds a whole answer, for example "RTSP/1.0 200 OK", "CSeq: 3" and a blank line for answer(3,
// "200 OK"). Each line in headers must bring its own CRLF. Content-Length is written only for a
// body, so a script need not count its bytes.
QByteArray answer(int cseq, const QByteArray& status, const QByteArray& headers = QByteArray(),
                  const QByteArray& body = QByteArray())
{
    QByteArray a = "RTSP/1.0 " + status + "\r\nCSeq: " + QByteArray::number(cseq) + "\r\n"
                   + headers;
    if (!body.isEmpty())
        a += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    return a + "\r\n" + body;
}

// An H.264 track's announcement, its control URL as given.
QByteArray sdpWith(const QByteArray& control)
{
    // The control text goes in as it is, so it may be a relative name or a whole URL. The text
    // ends after a complete line, so callers can append a sound track's lines to it. The parameter
    // sets announced here are the ones hostilePayload expects in front of a key picture that came
    // without its own.
    return "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=x\r\nt=0 0\r\nm=video 0 RTP/AVP 96\r\n"
           "a=rtpmap:96 H264/90000\r\na=fmtp:96 packetization-mode=1;"
           "sprop-parameter-sets=Z0IAHpWoKA9puAgICBA=,aM48gA==\r\na=control:"
           + control + "\r\n";
}

// One interleaved RTP packet of channel 0.
QByteArray rtpFrame(uint16_t seq, uint32_t ts, bool marker, const QByteArray& payload,
                    int channel = 0)
{
    // A 12-byte header with version 2 and no padding, extension or contributing sources, payload
    // type 96, big-endian sequence number and time, and a source identifier left at 0.
    QByteArray rtp(12, '\0');
    rtp[0] = char(0x80);
    rtp[1] = char((marker ? 0x80 : 0) | 96);
    rtp[2] = char(seq >> 8);
    rtp[3] = char(seq);
    rtp[4] = char(ts >> 24);
    rtp[5] = char(ts >> 16);
    rtp[6] = char(ts >> 8);
    rtp[7] = char(ts);
    rtp += payload;
    // The interleaving lead is '$', the channel and the RTP packet's size in 16 bits. Four payload
    // bytes make a packet of 16, so the lead reads '$', 0, 0, 16. The size must stay below 65536;
    // the largest packet sent here, 60002 bytes of payload, gives 60014.
    QByteArray frame(4, '\0');
    frame[0] = '$';
    frame[1] = char(channel);
    frame[2] = char(rtp.size() >> 8);
    frame[3] = char(rtp.size());
    return frame + rtp;
}

// One RTP packet, without interleaving.
QByteArray rtpPacket(uint16_t seq, uint32_t ts, bool marker, const QByteArray& payload,
                     int payloadType = 96)
{
    // Cuts the four-byte lead off rtpFrame's result and writes the second byte anew, since
    // rtpFrame always puts type 96 there. For type 8 without the marker it becomes 8, with the
    // marker 0x88.
    QByteArray frame = rtpFrame(seq, ts, marker, payload).mid(4);
    frame[1] = char((marker ? 0x80 : 0) | payloadType);
    return frame;
}

// Builds binary data that may hold zero bytes, at which a QByteArray made from a plain string
// literal would stop.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b += char(v);
    return b;
}

// An RTP packet inside the RTSP connection, on its channel.
QByteArray interleaved(int channel, const QByteArray& rtp)
{
    return QByteArray("$", 1) + char(channel) + char(rtp.size() >> 8) + char(rtp.size()) + rtp;
}

// Units of an aggregation packet: each led by its 16-bit size.
QByteArray aggregated(const QByteArray& lead, const QList<QByteArray>& units)
{
    // The lead is the aggregation packet's own header: one byte for H.264, two for H.265. The
    // four-byte unit 67 42 00 1e becomes 00 04 67 42 00 1e.
    QByteArray b = lead;
    for (const QByteArray& u : units)
        b += char(u.size() >> 8) + QByteArray(1, char(u.size())) + u;
    return b;
}

// A server that plays the one-track SDP above, then runs `play` on its
// connection after answering PLAY.
ScriptedServer::Script playingScript(
    std::function<void(const std::function<void(QByteArray)>&)> play)
{
    // Takes play by value, because the script outlives the call that made it. Methods not named
    // here, such as a keep-alive or TEARDOWN, get no answer, and the connection stays open.
    return [play](const ScriptedServer::Request& r, const std::function<void(QByteArray)>& send) {
        if (r.method == "OPTIONS")
            send(answer(r.cseq, "200 OK", "Public: DESCRIBE, SETUP, PLAY, TEARDOWN\r\n"));
        else if (r.method == "DESCRIBE")
            send(answer(r.cseq, "200 OK", "Content-Type: application/sdp\r\n", sdpWith("track1")));
        else if (r.method == "SETUP")
            send(answer(
                r.cseq, "200 OK",
                "Session: 77;timeout=60\r\nTransport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n"));
        else if (r.method == "PLAY") {
            // PLAY is answered before anything else is sent, so media follows the answer on the
            // connection. play then runs on the server's thread, and no further request is read
            // until it returns.
            send(answer(r.cseq, "200 OK", "Session: 77\r\n"));
            play(send);
        }
        return true;
    };
}

// A server of a video track (channels 0-1) and a sound track (2-3): the
// SDP as given, PLAY answered with playHeaders() and followed by `play`.
ScriptedServer::Script videoAndSoundScript(
    const QByteArray& sdp, std::function<QByteArray()> playHeaders,
    std::function<void(const std::function<void(QByteArray)>&)> play)
{
    // SETUP is told apart by the end of its URL: the SDP handed in must name the sound's control
    // "track2", and whatever else is set up gets channels 0-1.
    return [=](const ScriptedServer::Request& r, const std::function<void(QByteArray)>& send) {
        if (r.method == "OPTIONS")
            send(answer(r.cseq, "200 OK", "Public: DESCRIBE, SETUP, PLAY, TEARDOWN\r\n"));
        else if (r.method == "DESCRIBE")
            send(answer(r.cseq, "200 OK", "Content-Type: application/sdp\r\n", sdp));
        else if (r.method == "SETUP")
            send(answer(r.cseq, "200 OK",
                        "Session: 5;timeout=60\r\nTransport: RTP/AVP/TCP;interleaved="
                            + QByteArray(r.url.endsWith("track2") ? "2-3" : "0-1") + "\r\n"));
        else if (r.method == "PLAY") {
            // playHeaders is called only now, when PLAY has come, so it can use what is known only
            // after the server was built, such as its port.
            send(answer(r.cseq, "200 OK", "Session: 5\r\n" + playHeaders()));
            play(send);
        }
        return true;
    };
}

// A request's Digest parameter as the client wrote it (quoted or not).
QByteArray authParam(const QByteArray& text, const QByteArray& name)
{
    // The first match is taken, so a name that ends another one needs care: "nonce" is read
    // rightly only where nonce= stands before cnonce=.
    const int at = text.indexOf(name + '=');
    if (at < 0)
        return QByteArray();
    // A quoted value runs to the next quote, a bare one to the comma or the line's end: both
    // uri="a" and nc=00000001, give the value alone. A quote escaped inside a value would end it
    // here.
    int start = at + name.size() + 1;
    const bool quoted = text[start] == '"';
    start += quoted;
    int end = start;
    while (end < text.size() && text[end] != (quoted ? '"' : ',') && text[end] != '\r')
        ++end;
    return text.mid(start, end - start);
}

// Digest hashes the hexadecimal text of the inner hashes, in lower case, not their raw bytes, so
// the results of this can be joined with colons and hashed again.
QByteArray md5Hex(const QByteArray& text)
{
    return QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex();
}

// A camera of a video track (H.264, channels 0-1) and a sound track (G.711
// A-law, channels 2-3) that sends nothing by itself: once PLAY is answered
// the test sends each track's RTP and RTCP, inside the connection or over
// UDP from the ports its SETUP answers name.
class TwoTrackCamera
{
public:
    // Opens the four UDP sockets in both modes, though with tcp they stay unused. Each is bound to
    // a port the kernel chooses, so a track's RTP and RTCP ports need not be neighbours; the SETUP
    // answer names both.
    explicit TwoTrackCamera(bool tcp)
        : m_tcp(tcp)
    {
        for (int track = 0; track < 2; ++track)
            for (int control = 0; control < 2; ++control) {
                m_fd[track][control] = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
                sockaddr_in a{};
                a.sin_family = AF_INET;
                inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
                ::bind(m_fd[track][control], reinterpret_cast<sockaddr*>(&a), sizeof a);
                socklen_t len = sizeof a;
                getsockname(m_fd[track][control], reinterpret_cast<sockaddr*>(&a), &len);
                m_port[track][control] = ntohs(a.sin_port);
            }
        // Created after the ports are known, because serve() runs on the server's thread and puts
        // them in its answers.
        m_server = std::make_unique<ScriptedServer>(
            [this](const ScriptedServer::Request& r, const Send& send) { return serve(r, send); });
    }
    // The server goes first: its destructor joins the thread that runs serve(), after which
    // nothing else uses this object's members and the sockets can be closed.
    ~TwoTrackCamera()
    {
        m_server.reset();
        for (auto& track : m_fd)
            for (int fd : track)
                ::close(fd);
    }

    QString url() const { return m_server->url(QStringLiteral("/main")); }
    // True once PLAY has been answered. Wait for it before calling rtp() or rtcp(): until then
    // there is no connection to send on, and calling the empty function would throw.
    bool playing() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return bool(m_send);
    }
    void rtp(int track, const QByteArray& packet) { deliver(track, 0, packet); }
    void rtcp(int track, const QByteArray& packet) { deliver(track, 1, packet); }

private:
    using Send = std::function<void(QByteArray)>;

    bool serve(const ScriptedServer::Request& r, const Send& send)
    {
        // Means something for SETUP only, where the URL is the track's control URL. The sound's
        // ends in "track2"; everything else counts as track 0.
        const int track = r.url.endsWith("track2") ? 1 : 0;
        if (r.method == "DESCRIBE") {
            send(answer(r.cseq, "200 OK", "Content-Type: application/sdp\r\n",
                        sdpWith("track1")
                            + "m=audio 0 RTP/AVP 8\r\na=rtpmap:8 PCMA/8000\r\n"
                              "a=control:track2\r\n"));
        } else if (r.method == "SETUP" && m_tcp) {
            // Track 0 gets channels 0-1 and track 1 gets 2-3, the same reckoning deliver() uses to
            // choose the channel.
            const QByteArray channels = QByteArray::number(2 * track) + '-'
                                        + QByteArray::number(2 * track + 1);
            send(answer(r.cseq, "200 OK",
                        "Session: 5;timeout=60\r\nTransport: RTP/AVP/TCP;interleaved=" + channels
                            + "\r\n"));
        } else if (r.method == "SETUP") {
            // Reads the first of the client's two ports: "client_port=5000-5001" gives 5000. The
            // second is taken to be the next one up, both in the answer and in deliver().
            const int at = r.text.indexOf("client_port=");
            const int port = r.text.mid(at + 12, r.text.indexOf('-', at) - at - 12).toInt();
            m_clientPort[track] = port;
            send(answer(r.cseq, "200 OK",
                        "Session: 5;timeout=60\r\nTransport: RTP/AVP;unicast;client_port="
                            + QByteArray::number(port) + '-' + QByteArray::number(port + 1)
                            + ";server_port=" + QByteArray::number(m_port[track][0]) + '-'
                            + QByteArray::number(m_port[track][1]) + "\r\n"));
        } else {
            send(answer(r.cseq, "200 OK", "Public: DESCRIBE, SETUP, PLAY, TEARDOWN\r\n"));
            if (r.method == "PLAY") {
                // Kept only after the answer has gone out, so once playing() is true the test's
                // packets cannot overtake it on the connection.
                std::lock_guard<std::mutex> lock(m_mutex);
                m_send = send;
            }
        }
        return true;
    }

    void deliver(int track, int control, const QByteArray& packet)
    {
        if (m_tcp) {
            // The function is copied under the lock and called outside it, because sending can
            // block on a full connection and playing() needs the same lock.
            Send send;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                send = m_send;
            }
            send(interleaved(2 * track + control, packet));
            return;
        }
        // Sent from the socket whose port the SETUP answer named for this track and kind. A client
        // that checks the sender takes a datagram from that port and no other.
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(quint16(m_clientPort[track] + control));
        inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        ::sendto(m_fd[track][control], packet.constData(), size_t(packet.size()), 0,
                 reinterpret_cast<sockaddr*>(&to), sizeof to);
    }

    const bool m_tcp;
    int m_fd[2][2] = {{-1, -1}, {-1, -1}}; // [track][RTP, RTCP]
    int m_port[2][2] = {};
    // Written by the server's thread at SETUP and read by the test's thread when it sends, hence
    // atomic.
    std::atomic<int> m_clientPort[2] = {{0}, {0}};
    mutable std::mutex m_mutex;
    Send m_send; // the connection's, once PLAY is answered
    std::unique_ptr<ScriptedServer> m_server;
};

// Appends the most significant byte first, as network formats have it: 0x5eed becomes 00 00 5e ed.
void appendBe32(QByteArray* b, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        *b += char(v >> shift);
}

// A compound RTCP packet of one sender report: the wallclock (NTP, seconds
// since 1900 in the upper half) at which the track's RTP clock read rtpTime.
QByteArray senderReport(uint64_t ntp, uint32_t rtpTime)
{
    // Version 2 with no report blocks, type 200 for a sender report, and a length of 6, which
    // counts 32-bit words less one. The packet is 28 bytes, or 7 words: this lead, the sender's
    // identifier, two words of wallclock, the RTP time and two counts.
    QByteArray b = bytes({0x80, 200, 0, 6});
    appendBe32(&b, 0x5eed);
    appendBe32(&b, uint32_t(ntp >> 32));
    appendBe32(&b, uint32_t(ntp));
    appendBe32(&b, rtpTime);
    appendBe32(&b, 100);   // packets sent
    appendBe32(&b, 16000); // bytes sent
    return b;
}

// The two-track camera's clocks: its wallclock when it took its first
// picture (a quarter second past a whole one), its video's RTP time then,
// and its sound's RTP time when it took the sound's first packet.
constexpr uint64_t kFirstPictureNtp = (uint64_t(3900000000u) << 32) | 0x40000000u;
// The two clocks start at different values, neither of them 0, so a pts comes out right only if it
// is counted from its own track's start.
constexpr uint32_t kVideoRtpBase = 1000000;
constexpr uint32_t kSoundRtpBase = 50000;

// The camera's wallclock `seconds` after its first picture.
uint64_t wallclockAt(double seconds)
{
    // The lower 32 bits of an NTP time count fractions of a second, so one second is 4294967296
    // units. Half a second adds 0x80000000 to the lower half, and from 0.75 s on the quarter
    // second at the start carries into the whole seconds.
    return kFirstPictureNtp + uint64_t(std::llround(seconds * 4294967296.0));
}

// The sound's report at `seconds` after the first picture, for a sound
// whose first packet was taken soundLate seconds after that picture; the
// wallclock it gives is `lie` seconds off.
QByteArray soundReportAt(double seconds, double soundLate, double lie = 0)
{
    // Only the wallclock is shifted by lie; the RTP time stays true. At 1.0 s, for a sound 0.4 s
    // late, 0.6 s of sound have passed, which is 4800 samples and an RTP time of 54800.
    return senderReport(wallclockAt(seconds + lie),
                        kSoundRtpBase + uint32_t(std::llround((seconds - soundLate) * 8000)));
}

} // namespace

using HostileScript = ScriptedServer::Script;
// Lets a script be a column of hostileServer_data: Qt Test stores a column's values by their
// metatype, and a std::function has none of its own.
Q_DECLARE_METATYPE(HostileScript)

class RtspClientTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this first, and if it fails it runs none of the test functions, so no test
    // calls through function pointers that were never loaded.
    void initTestCase() { QVERIFY(ff().loaded); }

    // Pictures as the camera encoded them: each decodes clean, at the served
    // size, one picture a packet, key flags exactly on the IDR/IRAP ones.
    void picturesDecodeClean_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<bool>("bframes");
        QTest::addColumn<bool>("tcp");
        QTest::newRow("H.264") << "h264" << false << true;
        QTest::newRow("H.264 with B-frames") << "h264" << true << true;
        QTest::newRow("H.265") << "h265" << false << true;
        QTest::newRow("H.265 with B-frames") << "h265" << true << true;
        QTest::newRow("H.264 with B-frames over UDP") << "h264" << true << false;
        QTest::newRow("H.265 over UDP") << "h265" << false << false;
    }
    void picturesDecodeClean()
    {
        QFETCH(QString, codec);
        QFETCH(bool, bframes);
        QFETCH(bool, tcp);
        RtspServer::Stream s = servedStream(codec, QSize(320, 180), 25);
        s.bframes = bframes;
        RtspServer server({s});
        QVERIFY2(server.start(), server.errors().constData());
        auto rec = std::make_shared<Recorder>();
        // Exactly the first 60 packets are kept, however many more arrive before close(). They
        // start at a key picture, so they can be decoded by themselves.
        rec->keep = 60;
        StreamRequest request = requestFor(server.url("/main"));
        request.tcp = tcp;
        auto source = svc::media::openRtspStream(request, rec);
        QTRY_VERIFY_WITH_TIMEOUT(rec->videoPackets() >= 60 || rec->endedCode >= 0, 20000);
        // Closed before anything is checked. From outside, close() waits for a call under way, so
        // the vectors can be read below without the lock.
        source->close();
        QCOMPARE(int(rec->endedCode), -1);
        QCOMPARE(int(rec->tracks.size()), 1);
        const bool h265 = codec == "h265";
        QCOMPARE(int(rec->tracks[0]->codec_id), int(h265 ? AV_CODEC_ID_HEVC : AV_CODEC_ID_H264));
        QVERIFY(rec->tracks[0]->extradata_size > 0);
        QCOMPARE(rec->timeBases[0].den, 90000);
        int keys = 0;
        for (AVPacket* p : rec->packets) {
            // A picture is a key picture if one of its units is: type 5 in H.264, 16 to 23 in
            // H.265. The flag must agree in both directions, so an ordinary picture flagged as key
            // fails just as a missed key picture does.
            const QVector<int> types = nalTypes(p, h265);
            bool irap = false;
            for (int t : types)
                irap = irap || (h265 ? (t >= 16 && t <= 23) : t == 5);
            QCOMPARE(bool(p->flags & AV_PKT_FLAG_KEY), irap);
            keys += irap;
            // RTP carries one time for each picture, the time to show it, and with B-frames that
            // is not the order of decoding. The client must leave the decoding time unset and not
            // invent one.
            QCOMPARE(p->dts, qint64(AV_NOPTS_VALUE));
        }
        QVERIFY(rec->packets.front()->flags & AV_PKT_FLAG_KEY);
        // Sixty pictures at 25 a second last 2.4 s, so with a key picture each second at least two
        // fall among them.
        QVERIFY2(keys >= 2, "a key picture a second");
        const Decoded d = decodeTrack(*rec, 0);
        QCOMPARE(d.errors, 0);
        // Every packet has to yield exactly one frame. A picture split over two packets, or two
        // joined in one, would upset the count even where the decoder reports no error.
        QCOMPARE(d.frames, int(rec->packets.size()));
        QVERIFY(d.sizesAgree);
        QCOMPARE(QSize(d.width, d.height), QSize(320, 180));
    }

    // A sound track beside the picture: its packets decode, at the codec's
    // rate, and their pts advance by exactly the samples each carried.
    void soundAtItsRate_data()
    {
        QTest::addColumn<QString>("sound");
        QTest::addColumn<int>("codecId");
        QTest::addColumn<int>("rate");
        QTest::addColumn<bool>("tcp");
        QTest::newRow("G.711 A-law") << "pcma" << int(AV_CODEC_ID_PCM_ALAW) << 8000 << true;
        QTest::newRow("G.711 mu-law") << "pcmu" << int(AV_CODEC_ID_PCM_MULAW) << 8000 << true;
        QTest::newRow("AAC") << "aac" << int(AV_CODEC_ID_AAC) << 16000 << true;
        QTest::newRow("AAC over UDP") << "aac" << int(AV_CODEC_ID_AAC) << 16000 << false;
    }
    void soundAtItsRate()
    {
        QFETCH(QString, sound);
        QFETCH(int, codecId);
        QFETCH(int, rate);
        QFETCH(bool, tcp);
        RtspServer::Stream s = servedStream(QStringLiteral("h264"), QSize(160, 90), 25);
        s.sound = true;
        s.soundCodec = sound;
        RtspServer server({s});
        QVERIFY2(server.start(), server.errors().constData());
        auto rec = std::make_shared<Recorder>();
        // Large enough for the three seconds this test runs, with both tracks in one vector. If
        // packets were left out, the totals compared at the end would no longer match the time
        // played.
        rec->keep = 1000;
        StreamRequest request = requestFor(server.url("/main"));
        request.tcp = tcp;
        auto source = svc::media::openRtspStream(request, rec);
        QTRY_VERIFY_WITH_TIMEOUT(rec->videoPackets() >= 75 || rec->endedCode >= 0, 20000);
        source->close();
        QCOMPARE(int(rec->endedCode), -1);
        QCOMPARE(int(rec->tracks.size()), 2);
        QCOMPARE(int(rec->tracks[1]->codec_id), codecId);
        QCOMPARE(rec->tracks[1]->sample_rate, rate);
        QCOMPARE(rec->timeBases[1].den, rate);
        const Decoded d = decodeTrack(*rec, 1);
        QCOMPARE(d.errors, 0);
        QVERIFY(d.frames > 10);
        QCOMPARE(d.sampleRate, rate);
        std::vector<int64_t> pts;
        int64_t videoFirst = -1, videoLast = 0;
        // Sorts the kept packets by track. The pictures' span runs from the first key picture to
        // the highest pts, taken as a maximum so that it does not depend on the order of the
        // pictures.
        for (AVPacket* p : rec->packets) {
            if (p->stream_index == 1)
                pts.push_back(p->pts);
            else if (p->flags & AV_PKT_FLAG_KEY || videoFirst >= 0) {
                if (videoFirst < 0)
                    videoFirst = p->pts;
                videoLast = std::max<int64_t>(videoLast, p->pts);
            }
        }
        // One decoded frame for each sound packet, so that the i-th count of samples belongs to
        // the i-th pts in the loop below.
        QCOMPARE(int(pts.size()), d.samples.size());
        int64_t samples = 0;
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            // An AAC frame of 1024 samples must move the pts on by 1023 to 1025; the one tick
            // allows for rounding. The last packet has no successor to compare with, and its
            // samples are left out of the sum.
            QVERIFY2(qAbs(pts[i + 1] - pts[i] - d.samples[int(i)]) <= 1,
                     qPrintable(QStringLiteral("packet %1: pts %2 then %3, %4 samples")
                                    .arg(i)
                                    .arg(pts[i])
                                    .arg(pts[i + 1])
                                    .arg(d.samples[int(i)])));
            samples += d.samples[int(i)];
        }
        // As many seconds of sound as of pictures (they start together).
        const double soundSeconds = double(samples) / rate;
        const double videoSeconds = double(videoLast - videoFirst) / 90000;
        // A wide margin that still catches a wrong clock. For 3 s of pictures it accepts 2.1 to
        // 4.1 s of sound, so a rate wrong by a factor of two fails.
        QVERIFY2(soundSeconds > videoSeconds * 0.7 && soundSeconds < videoSeconds * 1.3 + 0.2,
                 qPrintable(QStringLiteral("%1 s of sound in %2 s of pictures")
                                .arg(soundSeconds)
                                .arg(videoSeconds)));
    }

    // The account: Digest answered with the right password plays, a wrong or
    // missing one ends WRONG_PASSWORD; Basic only where the request allows.
    void account_data()
    {
        QTest::addColumn<bool>("basicServer");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("allowBasic");
        QTest::addColumn<int>("code"); // -1: plays
        // The password holds a colon, an at sign and a slash, which have a meaning of their own in
        // a URL or in Basic's user:password pair. It must reach the server unchanged through the
        // request's separate field.
        QTest::newRow("digest, right") << false << "s3:cr@t/pw" << false << -1;
        QTest::newRow("digest, wrong") << false << "guess" << false << int(SvcErr::WRONG_PASSWORD);
        QTest::newRow("digest, none") << false << "" << false << int(SvcErr::WRONG_PASSWORD);
        QTest::newRow("basic allowed") << true << "s3:cr@t/pw" << true << -1;
        QTest::newRow("basic allowed, wrong")
            << true << "guess" << true << int(SvcErr::WRONG_PASSWORD);
        // The password is right and would be accepted, so what ends this stream is the request's
        // lack of permission for Basic, with a code of its own and not WRONG_PASSWORD.
        QTest::newRow("basic refused")
            << true << "s3:cr@t/pw" << false << int(SvcErr::BASIC_AUTH_REFUSED);
    }
    void account()
    {
        QFETCH(bool, basicServer);
        QFETCH(QString, password);
        QFETCH(bool, allowBasic);
        QFETCH(int, code);
        RtspServer server({servedStream(QStringLiteral("h264"), QSize(160, 90), 25)},
                          QStringLiteral("viewer"), QStringLiteral("s3:cr@t/pw"));
        server.setBasic(basicServer);
        QVERIFY2(server.start(), server.errors().constData());
        auto rec = std::make_shared<Recorder>();
        // The row without a password sends no user either, so the client has no account at all to
        // answer the challenge with.
        StreamRequest r = requestFor(server.url("/main"),
                                     password.isEmpty() ? QString() : QStringLiteral("viewer"),
                                     password);
        r.allowBasic = allowBasic;
        LogMark mark;
        auto source = svc::media::openRtspStream(r, rec);
        QTRY_VERIFY_WITH_TIMEOUT(rec->videoPackets() >= 5 || rec->endedCode >= 0, 20000);
        source->close();
        // For rows that play the expected code is -1, the recorder's starting value, so this one
        // comparison covers both outcomes.
        QCOMPARE(int(rec->endedCode), code);
        if (code == -1)
            QCOMPARE(int(rec->openedCount), 1);
        // Left out for the empty password, because every text contains the empty string and the
        // check would fail without cause.
        if (!password.isEmpty())
            QVERIFY(!LogMark::All().contains(password));
    }

    // close() from within packet(): it returns at once, and nothing more
    // reaches the receiver; close() from outside waits for a call under way.
    void closeFromWithinAndWithout()
    {
        RtspServer server({servedStream(QStringLiteral("h264"), QSize(160, 90), 25)});
        QVERIFY2(server.start(), server.errors().constData());
        auto inner = std::make_shared<Recorder>();
        std::unique_ptr<StreamSource> innerSource;
        std::atomic<bool> ready{false};
        // The first packet may arrive before openRtspStream has returned and innerSource is
        // assigned. The hook therefore spins until the test thread has set ready, and only then
        // closes the source from inside its own call.
        inner->onPacket = [&](const AVPacket*) {
            while (!ready) {
            }
            innerSource->close();
        };
        innerSource = svc::media::openRtspStream(requestFor(server.url("/main")), inner);
        ready = true;
        // The outer receiver takes its time in each call.
        auto outer = std::make_shared<Recorder>();
        // Two million steps on a volatile, which the compiler may not remove, so that close() from
        // the test thread is likely to meet a call still running.
        outer->onPacket = [](const AVPacket*) {
            volatile int spin = 0;
            for (int i = 0; i < 2000000; ++i)
                spin = spin + i;
        };
        auto outerSource = svc::media::openRtspStream(requestFor(server.url("/main")), outer);
        QTRY_VERIFY_WITH_TIMEOUT(outer->videoPackets() >= 10 || outer->endedCode >= 0, 20000);
        outerSource->close();
        QVERIFY2(!outer->inCall, "a call under way when close() returned");
        // Closed, the source holds its receiver no more: the receiver's
        // owner decides where it ends.
        QCOMPARE(outer.use_count(), 1L);
        int outerCalls;
        {
            // The number of calls so far, taken right after close(). It counts opened(), packet()
            // and ended() alike, so a late call of whichever kind shows in the comparison at the
            // end.
            std::lock_guard<std::mutex> lock(outer->mutex);
            outerCalls = outer->calls;
        }
        // A third stream's pictures show the loops went on long enough for
        // a late call to either of the first two.
        auto third = std::make_shared<Recorder>();
        auto thirdSource = svc::media::openRtspStream(requestFor(server.url("/main")), third);
        // 25 pictures at 25 a second are about one second of further work for the I/O threads.
        QTRY_VERIFY_WITH_TIMEOUT(third->videoPackets() >= 25 || third->endedCode >= 0, 20000);
        // The hook closed the source during its first packet, so a second one would have been
        // delivered after close().
        QCOMPARE(int(inner->packetCount), 1);
        // Retried, unlike the check on the outer recorder: closed from within its own call, a
        // source cannot let go of its receiver before that call has returned on the I/O thread.
        QTRY_COMPARE(inner.use_count(), 1L);
        QCOMPARE(int(inner->endedCode), -1);
        std::lock_guard<std::mutex> lock(outer->mutex);
        QCOMPARE(outer->calls, outerCalls);
        QCOMPARE(int(outer->endedCode), -1);
    }

    // 64 streams share the two I/O threads, which end with the last stream.
    void manyStreamsFewThreads()
    {
        RtspServer server({servedStream(QStringLiteral("h264"), QSize(160, 90), 10)});
        QVERIFY2(server.start(), server.errors().constData());
        // No stream may be open at this point. It fails if a source of an earlier test was not
        // closed, or if the threads outlived their last stream.
        QCOMPARE(threadsNamed("rtsp-io"), 0);
        const int before = threadCount();
        std::vector<std::shared_ptr<Recorder>> recs;
        std::vector<std::unique_ptr<StreamSource>> sources;
        for (int i = 0; i < 64; ++i) {
            recs.push_back(std::make_shared<Recorder>());
            // Nothing is stored, only counted: 64 recorders keeping packets would add memory the
            // test does not look at.
            recs.back()->keep = 0;
            sources.push_back(
                svc::media::openRtspStream(requestFor(server.url("/main")), recs.back()));
        }
        // A stream that has ended counts as done, so that one failure does not hold up the wait
        // for a whole minute. The loop after the wait then makes sure that none has ended.
        auto allPlaying = [&] {
            for (const auto& r : recs)
                if (r->videoPackets() < 3 && r->endedCode < 0)
                    return false;
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(allPlaying(), 60000);
        for (const auto& r : recs)
            QCOMPARE(int(r->endedCode), -1);
        QCOMPARE(threadsNamed("rtsp-io"), svc::media::ioThreadCount());
        QVERIFY2(
            threadCount() <= before + svc::media::ioThreadCount(),
            qPrintable(QStringLiteral("%1 threads, %2 before").arg(threadCount()).arg(before)));
        // Destroys all 64 sources. The check that follows does not retry, so the threads must have
        // ended by the time the last source is gone.
        sources.clear();
        QCOMPARE(threadsNamed("rtsp-io"), 0);
    }

    // What the scripted camera answers, and how the stream ends.
    void hostileServer_data()
    {
        using Send = std::function<void(QByteArray)>;
        using R = ScriptedServer::Request;
        QTest::addColumn<HostileScript>("script");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("logged");
        // Where the number is given it proves that the client gave up at the right step and did
        // not try again, for example with the password after a Basic challenge.
        QTest::addColumn<int>("requests"); // the client sent; 0: any number

        // The very first request is challenged with Basic, and the count of 1 says that the client
        // sent no second one, neither with the password nor without.
        QTest::newRow("basic challenge only") << HostileScript([](const R& r, const Send& send) {
            send(answer(r.cseq, "401 Unauthorized", "WWW-Authenticate: Basic realm=\"cam\"\r\n"));
            return true;
        }) << int(SvcErr::BASIC_AUTH_REFUSED) << QString()
                                              << 1;
        // The four requests are OPTIONS, DESCRIBE, DESCRIBE again with its Digest answer, and
        // SETUP. Having once used Digest must not lead the client to accept a later change to
        // Basic.
        QTest::newRow("digest on DESCRIBE, basic on SETUP")
            << HostileScript([](const R& r, const Send& send) {
                   const bool authorized = r.text.contains("Authorization: Digest");
                   if (r.method == "OPTIONS")
                       send(answer(r.cseq, "200 OK"));
                   else if (r.method == "DESCRIBE" && !authorized)
                       send(answer(r.cseq, "401 Unauthorized",
                                   "WWW-Authenticate: Digest realm=\"cam\", nonce=\"n1\"\r\n"));
                   else if (r.method == "DESCRIBE")
                       send(answer(r.cseq, "200 OK", QByteArray(), sdpWith("track1")));
                   else
                       send(answer(r.cseq, "401 Unauthorized",
                                   "WWW-Authenticate: Basic realm=\"cam\"\r\n"));
                   return true;
               })
            << int(SvcErr::BASIC_AUTH_REFUSED) << QString() << 4;
        // The answer names another port of the same machine. The client must end the stream rather
        // than follow it, and the log has to say that it was a redirect.
        QTest::newRow("redirect") << HostileScript([](const R& r, const Send& send) {
            send(answer(r.cseq, "302 Moved", "Location: rtsp://127.0.0.1:1/x\r\n"));
            return true;
        }) << int(SvcErr::IO_FAILED)
                                  << QStringLiteral("redirect") << 0;
        QTest::newRow("headers without end") << HostileScript([](const R& r, const Send& send) {
            // The endless headers are sent once; further requests would get silence. The 4000
            // lines of 39 bytes make 156000 bytes without the blank line that would end the
            // headers.
            if (r.index > 0)
                return true;
            send("RTSP/1.0 200 OK\r\nCSeq: 1\r\n");
            for (int i = 0; i < 4000; ++i)
                send("X-Pad: " + QByteArray(30, 'a') + "\r\n");
            return true;
        }) << int(SvcErr::IO_FAILED) << QStringLiteral("headers over")
                                             << 0;
        // The body carries an honest Content-Length and begins as a good SDP, so it is its size
        // alone that has to end the stream.
        QTest::newRow("SDP of 100 KB") << HostileScript([](const R& r, const Send& send) {
            if (r.method == "OPTIONS")
                send(answer(r.cseq, "200 OK"));
            else
                send(answer(r.cseq, "200 OK", QByteArray(),
                            sdpWith("track1") + QByteArray(100000, 'a')));
            return true;
        }) << int(SvcErr::IO_FAILED) << QStringLiteral("unreadable answer")
                                       << 2;
        QTest::newRow("no video") << HostileScript([](const R& r, const Send& send) {
            if (r.method == "OPTIONS")
                send(answer(r.cseq, "200 OK"));
            else
                send(answer(r.cseq, "200 OK", QByteArray(),
                            "v=0\r\nm=audio 0 RTP/AVP 8\r\na=control:a\r\n"));
            return true;
        }) << int(SvcErr::NOT_SUPPORTED)
                                  << QString() << 2;
        // All steps up to PLAY succeed and then nothing comes, so the stream can end only by the
        // request's time-out, which hostileServer shortens to 800 ms.
        QTest::newRow("silent after PLAY")
            << playingScript([](const Send&) {}) << int(SvcErr::IO_FAILED)
            << QStringLiteral("nothing arrived") << 0;
        QTest::newRow("closed after PLAY") << HostileScript(
            [play = playingScript([](const Send&) {})](const R& r, const Send& send) {
                // playingScript returns true throughout, so this is false for PLAY alone: the
                // request is answered first and then the connection is closed.
                return play(r, send) && r.method != "PLAY";
            }) << int(SvcErr::IO_FAILED) << QStringLiteral("closed by the server")
                                           << 0;
    }
    void hostileServer()
    {
        QFETCH(HostileScript, script);
        QFETCH(int, code);
        QFETCH(QString, logged);
        QFETCH(int, requests);
        ScriptedServer server(script);
        auto rec = std::make_shared<Recorder>();
        // Every row is given an account, so that the checks below for a leaked password have
        // something to find.
        StreamRequest r = requestFor(server.url("/main"), QStringLiteral("viewer"),
                                     QStringLiteral("pw-of-the-camera"));
        r.timeoutMs = 800;
        LogMark mark;
        QElapsedTimer clock;
        clock.start();
        auto source = svc::media::openRtspStream(r, rec);
        QTRY_VERIFY_WITH_TIMEOUT(rec->endedCode >= 0, 10000);
        QCOMPARE(int(rec->endedCode), code);
        // A script that answers nothing must cost the time-out of 800 ms and not much more: 2300
        // ms is the limit for every row, the time-out being counted once and not for each step.
        QVERIFY2(clock.elapsed() < r.timeoutMs + 1500,
                 qPrintable(QString::number(clock.elapsed())));
        source->close();
        // A stream that fails ends; the client does not connect again by itself.
        QCOMPARE(server.connections(), 1);
        if (requests > 0)
            QCOMPARE(server.requests(), requests);
        // Two separate checks, because Basic sends the password in base64: the plain text would
        // not be found even if it had been sent that way.
        QVERIFY(!server.received().contains("Authorization: Basic"));
        QVERIFY(!server.received().contains("pw-of-the-camera"));
        QVERIFY(!LogMark::All().contains(QLatin1String("pw-of-the-camera")));
        if (code == SvcErr::BASIC_AUTH_REFUSED)
            QVERIFY(mark.From(QStringLiteral("svc/media")).isEmpty()); // the caller says it
        if (!logged.isEmpty())
            QVERIFY2(!mark.From(QStringLiteral("svc/media"), logged).isEmpty(),
                     qPrintable(mark.Lines().join('\n')));
    }

    // A control URL naming another host is refused with a log line, and no
    // connection is ever made to that host.
    void controlUrlOnAnotherHost_data()
    {
        QTest::addColumn<QByteArray>("where"); // the header or SDP line naming it
        QTest::newRow("track control") << QByteArray("sdp");
        QTest::newRow("content base") << QByteArray("base");
    }
    void controlUrlOnAnotherHost()
    {
        QFETCH(QByteArray, where);
        using Send = std::function<void(QByteArray)>;
        // Listens on a second loopback address and would answer gladly, so a client that did go
        // there would be seen in its count of connections.
        ScriptedServer other(
            [](const ScriptedServer::Request& r, const Send& send) {
                send(answer(r.cseq, "200 OK"));
                return true;
            },
            "127.0.0.2");
        const QByteArray elsewhere = other.url("/main/track1").toUtf8();
        ScriptedServer server([&](const ScriptedServer::Request& r, const Send& send) {
            if (r.method == "OPTIONS")
                send(answer(r.cseq, "200 OK"));
            else if (r.method == "DESCRIBE" && where == "sdp")
                send(answer(r.cseq, "200 OK", QByteArray(), sdpWith(elsewhere)));
            else if (r.method == "DESCRIBE")
                send(answer(r.cseq, "200 OK", "Content-Base: " + elsewhere + "/\r\n",
                            sdpWith("track1")));
            else
                send(answer(r.cseq, "200 OK", "Session: 1\r\n"));
            return true;
        });
        auto rec = std::make_shared<Recorder>();
        LogMark mark;
        auto source = svc::media::openRtspStream(requestFor(server.url("/main")), rec);
        QTRY_VERIFY_WITH_TIMEOUT(rec->endedCode >= 0, 10000);
        source->close();
        QCOMPARE(int(rec->endedCode), int(SvcErr::IO_FAILED));
        // The refusal comes before the first SETUP, so not even this server is asked to set up a
        // track under a URL that names the other one.
        QVERIFY(!server.received().contains("SETUP"));
        QCOMPARE(other.connections(), 0);
        QVERIFY(
            !mark.From(QStringLiteral("svc/media"), QStringLiteral("another server")).isEmpty());
    }

    // RTP packets of one track into units: aggregation and fragmentation,
    // losses, timestamps across the 32-bit wrap, parameter sets put before a
    // key picture that lacks them, AAC frames split by their headers, and
    // packets whose lengths lie.
    void depacketizer_data()
    {
        using Kind = svc::media::RtpDepacketizer::Kind;
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<QByteArray>>("packets");
        QTest::addColumn<QStringList>("units"); // "pts key NAL-types" or "pts key size"
        // The low five bits of the first byte give the types: 0x67 is 7 and 0x68 is 8 (the
        // parameter sets), 0x65 is 5 (a key picture) and 0x41 is 1 (an ordinary one).
        const QByteArray sps = bytes({0x67, 0x42, 0, 0x1e});
        const QByteArray pps = bytes({0x68, 0xce, 0x3c, 0x80});
        const QByteArray idr = bytes({0x65, 0x88, 0x84, 0x21, 0x10});
        const QByteArray slice = bytes({0x41, 0x9a, 0x22, 0x33});
        // One key picture in three fragments. 0x7c marks an FU-A packet, type 28; the second byte
        // holds the start bit (0x85), neither bit (0x05) or the end bit (0x45) beside type 5. Put
        // together, the unit begins with 0x60 | 5 = 0x65.
        const QByteArray fuStart = bytes({0x7c, 0x85, 1, 2, 3});
        const QByteArray fuMiddle = bytes({0x7c, 0x05, 4, 5});
        const QByteArray fuEnd = bytes({0x7c, 0x45, 6, 7});
        // The sets come in the packet itself and must appear once in the unit, not a second time
        // from the announcement. The first packet's time of 900 is the zero point, so 4500 becomes
        // 3600.
        QTest::newRow("H.264 STAP-A carrying its parameter sets")
            << int(Kind::H264)
            << QList<QByteArray>{rtpPacket(1, 900, true,
                                           aggregated(bytes({0x18}), {sps, pps, idr})),
                                 rtpPacket(2, 4500, true, slice)}
            << QStringList{"0 K 7,8,5", "3600 - 1"};
        QTest::newRow("H.264 FU-A whole, the sets put before it")
            << int(Kind::H264)
            << QList<QByteArray>{rtpPacket(7, 0, false, fuStart), rtpPacket(8, 0, false, fuMiddle),
                                 rtpPacket(9, 0, true, fuEnd)}
            << QStringList{"0 K 7,8,5"};
        // Number 3 is missing. The picture at 3000 is incomplete, and the one at 6000 is whole but
        // refers to what was lost, so both are left out until the key picture at 9000.
        QTest::newRow("H.264 FU-A middle lost: dropped to the next key picture")
            << int(Kind::H264) << QList<QByteArray>{rtpPacket(1, 0, true, idr),
                                                    rtpPacket(2, 3000, false, fuStart),
                                                    rtpPacket(4, 3000, true, fuEnd),
                                                    rtpPacket(5, 6000, true, slice),
                                                    rtpPacket(6, 9000, true, idr),
                                                    rtpPacket(7, 12000, true, slice)}
            << QStringList{"0 K 7,8,5", "9000 K 7,8,5", "12000 - 1"};
        QTest::newRow("a picture unmarked ends at the next timestamp")
            << int(Kind::H264)
            << QList<QByteArray>{rtpPacket(1, 0, false, idr), rtpPacket(2, 3000, true, slice)}
            << QStringList{"0 K 7,8,5", "3000 - 1"};
        // Times are subtracted modulo 2^32: 0x100 less 0xffffff00 is 0x200, or 512. A plain
        // difference would jump back by almost the whole range of the clock.
        QTest::newRow("pts across the clock's wrap")
            << int(Kind::H264)
            << QList<QByteArray>{rtpPacket(1, 0xffffff00u, true, idr),
                                 rtpPacket(2, 0x100, true, slice)}
            << QStringList{"0 K 7,8,5", "512 - 1"};
        // The dropped picture still sets the zero point, so the first unit to come out has a pts
        // of 3000 and not 0.
        QTest::newRow("before the first key picture: nothing")
            << int(Kind::H264)
            << QList<QByteArray>{rtpPacket(1, 0, true, slice), rtpPacket(2, 3000, true, idr)}
            << QStringList{"3000 K 7,8,5"};
        // The first packet claims a unit of 64 bytes with 2 left, the second is cut to 11 bytes,
        // one less than an RTP header. The last packet carries number 2 once more and must be
        // taken, so the unreadable ones before it must not have moved the sequence on.
        QTest::newRow("lying lengths")
            << int(Kind::H264)
            << QList<QByteArray>{
                   rtpPacket(1, 0, true, bytes({0x18, 0x00, 0x40, 0x65, 1})),
                   rtpPacket(2, 3000, true, idr).left(11),
                   // header extension longer than the packet
                   [&] {
                       // An RTP header extension gives its length in 32-bit words: 9 words are 36
                       // bytes, while only the 5 bytes of the picture follow. Bit 0x10 of the
                       // first byte, set below, announces it.
                       QByteArray p = rtpPacket(3, 3000, true, bytes({0, 0, 0, 9}) + idr);
                       p[0] = char(0x90);
                       return p;
                   }(),
                   // padding longer than the payload
                   [&] {
                       // With bit 0x20 set, the last byte says how many bytes of padding to
                       // remove: 40, from a payload of 6.
                       QByteArray p = rtpPacket(4, 3000, true, idr + bytes({40}));
                       p[0] = char(0xa0);
                       return p;
                   }(),
                   rtpPacket(2, 6000, true, idr)}
            << QStringList{"6000 K 7,8,5"};
        // Far behind the sequence: a late packet is dropped, but a camera's
        // encoder restarted (or one stray packet far ahead) is followed from
        // its second packet in order, the picture it may have cut dropped.
        QTest::newRow("the camera's sequence begun again")
            << int(Kind::H264) << QList<QByteArray>{rtpPacket(5000, 0, true, idr),
                                                    rtpPacket(5001, 3000, true, slice),
                                                    rtpPacket(4990, 3000, true, slice),
                                                    rtpPacket(7, 50000, true, slice),
                                                    rtpPacket(8, 53000, true, idr),
                                                    rtpPacket(9, 56000, true, idr),
                                                    rtpPacket(10, 59000, true, slice)}
            << QStringList{"0 K 7,8,5", "3000 - 1", "56000 K 7,8,5", "59000 - 1"};
        // After the jump to 30000, number 2 lies far behind. Number 3 follows it in order, so the
        // sequence is taken up again there, but its picture at 9000 is dropped although it was
        // whole; the one at 12000 is the first to come out.
        QTest::newRow("one stray packet far ahead")
            << int(Kind::H264)
            << QList<QByteArray>{rtpPacket(1, 0, true, idr), rtpPacket(30000, 3000, true, slice),
                                 rtpPacket(2, 6000, true, slice), rtpPacket(3, 9000, true, idr),
                                 rtpPacket(4, 12000, true, idr)}
            << QStringList{"0 K 7,8,5", "12000 K 7,8,5"};
        // The type is the first byte shifted right by one: 0x40, 0x42 and 0x44 give 32, 33 and 34,
        // the three parameter sets.
        const QByteArray vps = bytes({0x40, 0x01, 0x0c});
        const QByteArray hsps = bytes({0x42, 0x01, 0x01});
        const QByteArray hpps = bytes({0x44, 0x01, 0xc1});
        const QByteArray cra = bytes({0x2a, 0x01, 0xaf, 0x05});   // type 21
        const QByteArray trail = bytes({0x02, 0x01, 0xd0, 0x09}); // type 1
        // 0x60 is type 48, an aggregation packet, and 0x62 is type 49, a fragment. The third byte
        // of a fragment holds the start or end bit and the real type: 0x93 and 0x53 both give 19.
        // The sets and the picture share one time, so they make one unit.
        QTest::newRow("H.265 AP of parameter sets, then an FU key picture")
            << int(Kind::H265)
            << QList<QByteArray>{rtpPacket(1, 0, false,
                                           aggregated(bytes({0x60, 0x01}), {vps, hsps, hpps})),
                                 rtpPacket(2, 0, false, bytes({0x62, 0x01, 0x93, 1, 2})),
                                 rtpPacket(3, 0, true, bytes({0x62, 0x01, 0x53, 3})),
                                 rtpPacket(4, 3000, true, trail)}
            << QStringList{"0 K 32,33,34,19", "3000 - 1"};
        QTest::newRow("H.265 key picture alone: the sets put before it")
            << int(Kind::H265) << QList<QByteArray>{rtpPacket(1, 0, true, cra)}
            << QStringList{"0 K 32,33,34,21"};
        // AU headers: 16 bits each (13 size, 3 index).
        QTest::newRow("AAC, three frames a packet")
            << int(Kind::AAC)
            << QList<QByteArray>{rtpPacket(1, 5000, true,
                                           bytes({0, 48, 0, 3 << 3, 0, 2 << 3, 0, 4 << 3})
                                               + QByteArray(9, 'a'),
                                           97),
                                 rtpPacket(2, 8072, true, bytes({0, 16, 0, 2 << 3}) + "bb", 97)}
            << QStringList{"0 K 3", "1024 K 2", "2048 K 4", "3072 K 2"};
        // The header promises 9 bytes and 2 are there. The next packet is read normally, with its
        // pts still counted from the dropped one's time.
        QTest::newRow("AAC frame longer than its packet: dropped")
            << int(Kind::AAC)
            << QList<QByteArray>{rtpPacket(1, 0, true, bytes({0, 16, 0, 9 << 3}) + "aa", 97),
                                 rtpPacket(2, 1024, true, bytes({0, 16, 0, 2 << 3}) + "aa", 97)}
            << QStringList{"1024 K 2"};
        // The third packet has payload type 0 where the track was set up with 8, so it is not the
        // track's and gives no unit.
        QTest::newRow("G.711, a packet a frame")
            << int(Kind::G711)
            << QList<QByteArray>{rtpPacket(1, 100, false, QByteArray(160, 'x'), 8),
                                 rtpPacket(2, 260, false, QByteArray(160, 'x'), 8),
                                 rtpPacket(3, 420, false, QByteArray(80, 'x'), 0)}
            << QStringList{"0 K 160", "160 K 160"};
    }
    void depacketizer()
    {
        using svc::media::RtpDepacketizer;
        QFETCH(int, kind);
        QFETCH(QList<QByteArray>, packets);
        QFETCH(QStringList, units);
        const auto k = RtpDepacketizer::Kind(kind);
        QByteArray sets;
        int payloadType = 96;
        // The lengths are written out because the sets contain zero bytes, at which a plain string
        // would end. The sets stand for those an SDP announces and are what a key picture without
        // its own gets put before it.
        if (k == RtpDepacketizer::Kind::H264)
            sets = QByteArray("\0\0\0\1\x67\x42\0\x1e\0\0\0\1\x68\xce\x3c\x80", 16);
        else if (k == RtpDepacketizer::Kind::H265)
            sets = QByteArray("\0\0\0\1\x40\x01\x0c\0\0\0\1\x42\x01\x01\0\0\0\1\x44\x01\xc1", 21);
        else
            payloadType = k == RtpDepacketizer::Kind::AAC ? 97 : 8;
        RtpDepacketizer d(k, payloadType, sets);
        QStringList got;
        for (const QByteArray& p : packets)
            d.push(reinterpret_cast<const uint8_t*>(p.constData()), size_t(p.size()),
                   [&](const RtpDepacketizer::Unit& u) {
                       QString text = QStringLiteral("%1 %2 ").arg(u.pts).arg(u.key ? "K" : "-");
                       if (k == RtpDepacketizer::Kind::H264 || k == RtpDepacketizer::Kind::H265) {
                           // Only a view for nalTypes, which reads data and size and nothing else.
                           // It owns nothing, and the unit's bytes are looked at within the
                           // callback, so no copy is made.
                           AVPacket view{};
                           view.data = const_cast<uint8_t*>(u.data);
                           view.size = int(u.size);
                           QStringList types;
                           for (int t : nalTypes(&view, k == RtpDepacketizer::Kind::H265))
                               types << QString::number(t);
                           text += types.join(',');
                       } else {
                           text += QString::number(u.size);
                       }
                       got << text;
                   });
        // The whole list is compared, so a unit too many fails as surely as one missing or out of
        // order.
        QCOMPARE(got, units);
    }

    // The session's keep-alive at half its time-out: GET_PARAMETER where the
    // server's Public offers it, else OPTIONS.
    void keepAlive_data()
    {
        QTest::addColumn<QByteArray>("publicMethods");
        QTest::addColumn<QByteArray>("method");
        QTest::newRow("GET_PARAMETER offered")
            << QByteArray("DESCRIBE, SETUP, PLAY, GET_PARAMETER, TEARDOWN")
            << QByteArray("GET_PARAMETER");
        QTest::newRow("not offered")
            << QByteArray("DESCRIBE, SETUP, PLAY, TEARDOWN") << QByteArray("OPTIONS");
    }
    void keepAlive()
    {
        QFETCH(QByteArray, publicMethods);
        QFETCH(QByteArray, method);
        using Send = std::function<void(QByteArray)>;
        std::mutex mutex;
        QList<QByteArray> afterPlay;
        bool playing = false;
        ScriptedServer server([&](const ScriptedServer::Request& r, const Send& send) {
            // Only the connection's first OPTIONS gets the list of methods. A later one is the
            // keep-alive itself and must reach the last branch, where it is recorded.
            if (r.method == "OPTIONS" && r.index == 0)
                send(answer(r.cseq, "200 OK", "Public: " + publicMethods + "\r\n"));
            else if (r.method == "DESCRIBE")
                send(answer(r.cseq, "200 OK", QByteArray(), sdpWith("track1")));
            else if (r.method == "SETUP")
                send(answer(r.cseq, "200 OK",
                            "Session: 9;timeout=2\r\nTransport: RTP/AVP/TCP;interleaved=0-1\r\n"));
            else {
                std::lock_guard<std::mutex> lock(mutex);
                // Looked at before PLAY sets the flag, so PLAY itself is not recorded and the list
                // starts with the first keep-alive.
                if (playing)
                    afterPlay << r.text;
                playing = playing || r.method == "PLAY";
                send(answer(r.cseq, "200 OK", "Session: 9\r\n"));
                // Every answer brings a picture along, so the stream does not end for silence
                // between keep-alives. The request's index serves as sequence number and, times
                // 3000, as time: PLAY is 3, the first keep-alive 4, and the packets follow one
                // another in order.
                send(rtpFrame(uint16_t(r.index), uint32_t(r.index) * 3000, true,
                              QByteArray("\x65\x88\x84\x21", 4)));
            }
            return true;
        });
        auto rec = std::make_shared<Recorder>();
        auto source = svc::media::openRtspStream(requestFor(server.url("/main")), rec);
        // Two keep-alives, so that it is seen to repeat. With a session time-out of 2 s they are
        // due about a second apart.
        auto heard = [&] {
            std::lock_guard<std::mutex> lock(mutex);
            return afterPlay.size() >= 2;
        };
        QTRY_VERIFY_WITH_TIMEOUT(heard() || rec->endedCode >= 0, 10000);
        QCOMPARE(int(rec->endedCode), -1);
        {
            std::lock_guard<std::mutex> lock(mutex);
            for (const QByteArray& text : afterPlay) {
                QVERIFY2(text.startsWith(method + ' '), text.constData());
                QVERIFY(text.contains("Session: 9\r\n"));
            }
        }
        // Closed, the session is torn down.
        source->close();
        // The list holds at least two entries by now, so last() is valid. It is polled because
        // TEARDOWN reaches the server's thread some time after close() was called.
        auto tornDown = [&] {
            std::lock_guard<std::mutex> lock(mutex);
            return afterPlay.last().startsWith("TEARDOWN ");
        };
        QTRY_VERIFY_WITH_TIMEOUT(tornDown(), 10000);
    }

    // The PLAY answer's RTP-Info gives each track's RTP time at the play's
    // start: the tracks' pts count from it, so that a picture whose first
    // packet comes a second after the sound's is a second later, as it was
    // taken. Without it for every track, or far from the first packets,
    // each track counts from its first packet. Regression: a camera whose
    // pictures came late had its sound recorded that much after them.
    void tracksShareThePlaysStart_data()
    {
        QTest::addColumn<QByteArray>("rtpInfo"); // %1, %2: the tracks' URLs
        QTest::addColumn<qint64>("videoPts");
        QTest::addColumn<qint64>("soundPts");
        QTest::addColumn<QByteArray>("videoClock"); // its rtpmap's; the stream counts 90 kHz
        // The first picture has the RTP time 1090000, which is 90000 after the start given here,
        // or one second. The sound's first packet has 50400, 400 samples or 50 ms after its own.
        QTest::newRow("both tracks")
            << QByteArray("url=%1;seq=1;rtptime=1000000,url=%2;seq=1;rtptime=50000")
            << qint64(90000) << qint64(400) << QByteArray("90000");
        // Regression: ten seconds of so fast a clock overflowed.
        QTest::newRow("a clock no format has")
            << QByteArray("url=%1;seq=1;rtptime=1000000,url=%2;seq=1;rtptime=50000")
            << qint64(90000) << qint64(400) << QByteArray("2000000000");
        // The tracks come in the other order and one entry has no seq, so they have to be matched
        // by URL and not by position.
        QTest::newRow("relative URLs, spaces")
            << QByteArray("url=track2;seq=7;rtptime=50000, url=track1;rtptime=1000000")
            << qint64(90000) << qint64(400) << QByteArray("90000");
        QTest::newRow("none") << QByteArray() << qint64(0) << qint64(0) << QByteArray("90000");
        QTest::newRow("one track's only") << QByteArray("url=%1;seq=1;rtptime=1000000") << qint64(0)
                                          << qint64(0) << QByteArray("90000");
        // Only the video's time is out of reach and falls back to its first packet, at 0. The
        // sound keeps its start: 50400 - 50000 = 400.
        QTest::newRow("far from its packets")
            << QByteArray("url=%1;seq=1;rtptime=4000000000,url=%2;seq=1;rtptime=50000") << qint64(0)
            << qint64(400) << QByteArray("90000");
        QTest::newRow("unreadable") << QByteArray("url=%1;rtptime=x;url=%2,rtptime=5") << qint64(0)
                                    << qint64(0) << QByteArray("90000");
    }
    void tracksShareThePlaysStart()
    {
        QFETCH(QByteArray, rtpInfo);
        QFETCH(qint64, videoPts);
        QFETCH(qint64, soundPts);
        QFETCH(QByteArray, videoClock);
        using Send = std::function<void(QByteArray)>;
        const QByteArray sdp =
            sdpWith("track1").replace("H264/90000", "H264/" + videoClock)
            + "m=audio 0 RTP/AVP 8\r\na=rtpmap:8 PCMA/8000\r\na=control:track2\r\n";
        // Filled in once the server has a port. playHeaders refers to it and runs only at PLAY,
        // after the client was opened with this same URL, so it is never read while still empty.
        QString url;
        const auto playHeaders = [&] {
            QByteArray info = rtpInfo;
            info.replace("%1", (url + QStringLiteral("/track1")).toUtf8());
            info.replace("%2", (url + QStringLiteral("/track2")).toUtf8());
            // Without a value no header is sent at all, which is the case of the row "none", not
            // an empty RTP-Info.
            return info.isEmpty() ? QByteArray() : "RTP-Info: " + info + "\r\n";
        };
        // The sound from 50 ms after the start, the first picture a second
        // after it.
        ScriptedServer server(videoAndSoundScript(sdp, playHeaders, [](const Send& send) {
            // The sound goes out first, though the order of sending must not matter for the pts:
            // each is worked out from its track's own RTP time.
            send(interleaved(2, rtpPacket(1, 50400, false, QByteArray(160, 'a'), 8)));
            send(rtpFrame(1, 1090000, true, QByteArray("\x65\x88\x84\x21", 4)));
        }));
        url = server.url("/main");
        auto rec = std::make_shared<Recorder>();
        auto source = svc::media::openRtspStream(requestFor(url), rec);
        QTRY_VERIFY_WITH_TIMEOUT(rec->packetCount >= 2 || rec->endedCode >= 0, 10000);
        source->close();
        QCOMPARE(int(rec->endedCode), -1);
        std::lock_guard<std::mutex> lock(rec->mutex);
        QCOMPARE(int(rec->packets.size()), 2);
        for (const AVPacket* p : rec->packets)
            QCOMPARE(qint64(p->pts), p->stream_index == 0 ? videoPts : soundPts);
        QCOMPARE(rec->timeBases.at(0).den, 90000);
    }

    // Without RTP-Info the tracks count from their first packets; the
    // sender reports of both tracks (each an RTP time and the camera's
    // wallclock then) put the sound, once, where it was taken beside the
    // pictures: a sound whose first packet was taken 400 ms after the first
    // picture has its pts 400 ms on from the pictures' from then on, the
    // pictures' own unmoved. Before both reports, without them, or with
    // reports that cannot be read or believed, the tracks stay as they came.
    // Regression: RTCP was let go of, and a camera's sound was recorded
    // as far from its pictures as its first packet had been taken apart.
    void soundPlacedBySenderReports_data()
    {
        QTest::addColumn<bool>("tcp");
        QTest::addColumn<int>("soundLateMs"); // its first packet after the first picture
        QTest::addColumn<bool>("reports");    // both tracks send sender reports
        // Sent on the sound's RTCP, before its good report: what a reader
        // that took it would place the sound 2 s off by.
        QTest::addColumn<QByteArray>("before");
        const QByteArray lying = soundReportAt(1.0, 0.4, 2.0);
        QByteArray wrongVersion = lying;
        // The version sits in the top two bits: 0x40 is version 1, where RTP and RTCP have 2.
        wrongVersion[0] = char(0x40);
        QByteArray pastTheEnd = lying;
        // Seven words less one would be 32 bytes, while the packet has 28.
        pastTheEnd[3] = char(7);
        QByteArray blockPastItsLength = lying;
        // The low five bits count report blocks. One block takes 24 bytes, which neither the
        // length field nor the packet has room for.
        blockPastItsLength[0] = char(0x81);
        QTest::newRow("sender reports") << true << 400 << true << QByteArray();
        QTest::newRow("sender reports over UDP") << false << 400 << true << QByteArray();
        QTest::newRow("the sound taken first") << true << -300 << true << QByteArray();
        QTest::newRow("no sender reports") << true << 400 << false << QByteArray();
        QTest::newRow("no sender reports over UDP") << false << 400 << false << QByteArray();
        QTest::newRow("short") << true << 400 << true << bytes({0x80, 200, 0});
        QTest::newRow("wrong version") << true << 400 << true << wrongVersion;
        QTest::newRow("length past the end") << true << 400 << true << pastTheEnd;
        // The length field ends the report after 28 bytes and four more follow, which are too few
        // and wrong for another packet. The whole datagram is then not to be used, the readable
        // report at its front included.
        QTest::newRow("length short of the end")
            << true << 400 << true << lying + bytes({0, 0, 0, 0});
        QTest::newRow("a report block past its length")
            << true << 400 << true << blockPastItsLength;
        QTest::newRow("a sender report without its sender information")
            << true << 400 << true << bytes({0x80, 200, 0, 1, 0, 0, 0x5e, 0xed});
        // A compound packet has to begin with a sender or receiver report. This one begins with
        // type 202, so the report behind it must not be used either.
        QTest::newRow("led by neither report")
            << true << 400 << true << bytes({0x80, 202, 0, 0}) + lying;
        // A report well formed in every way, but 3600 s away from what the pictures' report says,
        // which is too far to be believed as a distance between two tracks.
        QTest::newRow("a wallclock an hour off")
            << true << 400 << true << soundReportAt(1.0, 0.4, 3600);
    }
    void soundPlacedBySenderReports()
    {
        QFETCH(bool, tcp);
        QFETCH(int, soundLateMs);
        QFETCH(bool, reports);
        QFETCH(QByteArray, before);
        const double late = soundLateMs / 1000.0;
        // The expected move in the sound's samples: 400 ms give 3200, -300 ms give -2400, and
        // without reports the sound stays where it was.
        const qint64 shift = reports ? qint64(soundLateMs) * 8 : 0; // 8 kHz
        TwoTrackCamera camera(tcp);
        auto rec = std::make_shared<Recorder>();
        std::mutex mutex;
        std::condition_variable arrived;
        rec->onPacket = [&](const AVPacket*) {
            // The recorder raises its counts before it calls this hook. Taking the lock here means
            // a waiter has either seen the new count already or is waiting and gets the
            // notification, so none is missed.
            std::lock_guard<std::mutex> lock(mutex);
            arrived.notify_all();
        };
        int soundSent = 0;
        // Sends count packets of 160 samples, 20 ms each, with numbers and times running on from
        // the last call, then waits until every sound packet sent so far has arrived. It gives
        // false if they do not come within ten seconds. Waiting each time keeps the steps of the
        // test in order.
        auto sendSound = [&](int count) {
            for (int i = 0; i < count; ++i, ++soundSent)
                camera.rtp(1, rtpPacket(uint16_t(soundSent + 1),
                                        kSoundRtpBase + uint32_t(soundSent) * 160, false,
                                        QByteArray(160, 'a'), 8));
            std::unique_lock<std::mutex> lock(mutex);
            return arrived.wait_for(lock, std::chrono::seconds(10), [&] {
                return rec->packetCount - rec->videoPackets() >= soundSent || rec->endedCode >= 0;
            });
        };
        StreamRequest request = requestFor(camera.url());
        request.tcp = tcp;
        auto source = svc::media::openRtspStream(request, rec);
        // Until PLAY is answered the camera has no connection to send on, so the first rtp() must
        // not come sooner.
        QTRY_VERIFY_WITH_TIMEOUT(camera.playing() || rec->endedCode >= 0, 10000);
        // The first second: 25 pictures, and the sound taken within it.
        const int pictures = 25;
        // Pictures 40 ms apart are 3600 ticks of the 90 kHz clock, so 25 of them fill the first
        // second.
        for (int k = 0; k < pictures; ++k)
            camera.rtp(0, rtpPacket(uint16_t(k + 1), kVideoRtpBase + uint32_t(k) * 3600, true,
                                    QByteArray("\x65\x88\x84\x21", 4)));
        // At 50 packets a second, a sound that began 400 ms late has sent 30 of them by the end of
        // the first second, and one that began 300 ms early has sent 65.
        QVERIFY(sendSound(int(std::ceil((1.0 - late) * 50))));
        if (reports)
            camera.rtcp(0, senderReport(wallclockAt(1.0), kVideoRtpBase + 90000));
        // Comes after the pictures' good report: if the reader took this one, both tracks would
        // have reports and the sound would move at once. The five packets sent next must show that
        // it did not.
        if (!before.isEmpty())
            camera.rtcp(1, before);
        QVERIFY(sendSound(5));
        const int unplaced = soundSent; // sent before the sound's report
        if (reports)
            camera.rtcp(1, soundReportAt(1.0, late));
        // Over UDP the report comes on a port of its own: the sound goes on
        // until a packet is placed.
        auto lastShift = [&] {
            // How far the newest sound packet lies from where plain counting puts it. This is
            // valid after sendSound() has returned, when the newest one stored is number soundSent
            // - 1. With no sound stored it gives -1, which no row expects.
            std::lock_guard<std::mutex> lock(rec->mutex);
            for (auto p = rec->packets.rbegin(); p != rec->packets.rend(); ++p)
                if ((*p)->stream_index == 1)
                    return (*p)->pts - qint64(soundSent - 1) * 160;
            return qint64(-1);
        };
        // Sends at least one packet and at most 50. Inside the connection the report cannot be
        // overtaken, so the first one is already placed.
        for (int i = 0; i < 50 && (i == 0 || lastShift() != shift); ++i)
            QVERIFY(sendSound(1));
        // Later reports, the sound's 30 ms off, move it no more.
        if (reports) {
            // The pictures' second report agrees with their first. The sound's would put it 240
            // samples further on, and the checks below accept no shift but 0 and the first one.
            camera.rtcp(0, senderReport(wallclockAt(2.0), kVideoRtpBase + 180000));
            camera.rtcp(1, soundReportAt(2.0, late, 0.03));
        }
        QVERIFY(sendSound(10));
        QTRY_COMPARE_WITH_TIMEOUT(rec->videoPackets(), pictures, 10000);
        source->close();
        QCOMPARE(int(rec->endedCode), -1);
        std::lock_guard<std::mutex> lock(rec->mutex);
        int picture = 0;
        int sound = 0;
        QList<qint64> shifts; // of each sound packet from its first packet's pts
        for (const AVPacket* p : rec->packets) {
            // The pictures must lie exactly 3600 apart from 0 on, whatever the reports did to the
            // sound.
            if (p->stream_index == 0)
                QCOMPARE(p->pts, qint64(picture++) * 3600);
            else
                shifts << p->pts - qint64(sound++) * 160;
        }
        QCOMPARE(picture, pictures);
        QCOMPARE(sound, soundSent);
        for (int i = 0; i < shifts.size(); ++i) {
            // Placing happens once: as soon as one packet has the full shift, all later ones must
            // have it too. A value between 0 and the full shift is never accepted, so the sound
            // may not creep to its place.
            const bool placed = i > 0 && shifts[i - 1] == shift;
            const QByteArray where = QByteArray::number(i) + ": " + QByteArray::number(shifts[i]);
            // Unmoved before the report; once moved, moved alike.
            QVERIFY2(placed ? shifts[i] == shift : (shifts[i] == 0 || shifts[i] == shift),
                     where.constData());
            // Packets sent before the sound's good report must be unmoved, those after it moved.
            // Over UDP the second half is not asked for, since the report travels on another port
            // and may be read after some of the sound.
            QVERIFY2(i < unplaced ? shifts[i] == 0 : !tcp || shifts[i] == shift, where.constData());
        }
        QCOMPARE(shifts.last(), shift);
    }

    // An AAC track's packets lead with their AU headers, whose field sizes
    // the "AAC-hbr" mode fixes: a camera that leaves them out of its SDP is
    // read by the mode's own. Regression: without sizeLength the headers
    // went to the decoder as sound.
    void aacFramesByTheirAuHeaders_data()
    {
        QTest::addColumn<QByteArray>("fmtp");
        // Both rows expect the same frames. In the first the SDP says that a header has 13 bits of
        // size and 3 of index; in the second the name of the mode alone has to tell that.
        QTest::newRow("lengths given") << QByteArray(
            "mode=AAC-hbr;sizeLength=13;indexLength=3;indexDeltaLength=3;config=1408");
        QTest::newRow("lengths left out") << QByteArray("mode=AAC-hbr;config=1408");
    }
    void aacFramesByTheirAuHeaders()
    {
        QFETCH(QByteArray, fmtp);
        using Send = std::function<void(QByteArray)>;
        const QByteArray sdp = sdpWith("track1")
                               + "m=audio 0 RTP/AVP 97\r\na=rtpmap:97 MPEG4-GENERIC/16000\r\n"
                                 "a=fmtp:97 streamtype=5;"
                               + fmtp + "\r\na=control:track2\r\n";
        // Two frames of 3 and 2 bytes in one packet, then a picture.
        ScriptedServer server(videoAndSoundScript(
            sdp, [] { return QByteArray(); },
            [](const Send& send) {
                // 32 bits of headers are two of them, with sizes 3 and 2, for the bytes "aaa" and
                // "bb". Taken as sound, the six header bytes would show as one packet of a
                // different size.
                send(interleaved(
                    2, rtpPacket(1, 0, true, bytes({0, 32, 0, 3 << 3, 0, 2 << 3}) + "aaabb", 97)));
                send(rtpFrame(1, 0, true, QByteArray("\x65\x88\x84\x21", 4)));
            }));
        auto rec = std::make_shared<Recorder>();
        auto source = svc::media::openRtspStream(requestFor(server.url("/main")), rec);
        // Two frames of sound and one picture. The picture is sent last, so once it has arrived
        // the sound before it has been dealt with.
        QTRY_VERIFY_WITH_TIMEOUT(rec->packetCount >= 3 || rec->endedCode >= 0, 10000);
        source->close();
        QCOMPARE(int(rec->endedCode), -1);
        std::lock_guard<std::mutex> lock(rec->mutex);
        QList<int> sound;
        for (const AVPacket* p : rec->packets)
            if (p->stream_index == 1)
                sound << p->size;
        QCOMPARE(sound, (QList<int>{3, 2}));
    }

    // The challenge's quoted values go back quoted as they came: read as a
    // challenge again, the answer gives the same realm, nonce and opaque.
    // Regression: a quote escaped in the realm came back bare and cut it.
    void digestQuotesItsValues_data()
    {
        QTest::addColumn<QByteArray>("challenge");
        QTest::newRow("plain") << QByteArray("Digest realm=\"cam\", nonce=\"n1\", opaque=\"o\"");
        // With the C++ escapes taken off, the header reads realm="the \"cam\"", so the realm
        // itself is: the "cam".
        QTest::newRow("a quote in the realm")
            << QByteArray("Digest realm=\"the \\\"cam\\\"\", nonce=\"n1\"");
        QTest::newRow("a backslash in the nonce, a quote in the opaque")
            << QByteArray("Digest realm=\"cam\", nonce=\"n\\\\1\", opaque=\"o\\\"p\"");
    }
    void digestQuotesItsValues()
    {
        namespace rtsp = svc::media::rtsp;
        QFETCH(QByteArray, challenge);
        // Runs the library's own reader on a header value. If it finds no challenge this gives an
        // empty one, which the check digestAnswerable makes on the first reading does not let pass
        // unnoticed.
        auto challengeOf = [](const QByteArray& value) {
            rtsp::Answer a;
            a.headers.append({"www-authenticate", value});
            const QVector<rtsp::Challenge> all = rtsp::challengesOf(a);
            return all.value(0);
        };
        const rtsp::Challenge c = challengeOf(challenge);
        QVERIFY(rtsp::digestAnswerable(c));
        const QByteArray value = rtsp::digestAuthorization(c, "viewer", "pw", "DESCRIBE",
                                                           "rtsp://127.0.0.1/a", 1, "c");
        // An Authorization value has the same form as a challenge, the scheme and then name=value
        // pairs, so the same reader can take it apart and show what a server would understand.
        const rtsp::Challenge back = challengeOf(value);
        QCOMPARE(back.realm, c.realm);
        QCOMPARE(back.nonce, c.nonce);
        QCOMPARE(back.opaque, c.opaque);
    }

    // Digest with qop=auth and an opaque: the answer is the one RFC 2617
    // computes, and a stale nonce is answered again once with the new one.
    void digestQopAndStale()
    {
        using Send = std::function<void(QByteArray)>;
        std::atomic<int> answered{0};
        std::atomic<int> wrong{0};
        const auto md5 = md5Hex;
        const auto param = authParam;
        ScriptedServer server([&](const ScriptedServer::Request& r, const Send& send) {
            const int at = r.text.indexOf("Authorization: Digest ");
            const QByteArray challenge = "WWW-Authenticate: Digest realm=\"cam\", nonce=\"%N\", "
                                         "qop=\"auth\", opaque=\"op1\"%S\r\n";
            // A request without an answer is challenged with the nonce n1. The %N and %S in the
            // template stand for the nonce and for the mark of a stale one.
            if (at < 0) {
                send(answer(r.cseq, "401 Unauthorized",
                            QByteArray(challenge).replace("%N", "n1").replace("%S", "")));
                return true;
            }
            const QByteArray auth = r.text.mid(at, r.text.indexOf("\r\n", at) - at);
            const QByteArray nonce = param(auth, "nonce");
            // With qop=auth the response is the hash of user:realm:password, then the nonce,
            // count, client nonce and "auth", then the hash of method:uri, joined with colons and
            // hashed. Count and client nonce are taken from the client's header, as it chooses
            // them.
            const QByteArray expected = md5(md5("viewer:cam:pw") + ':' + nonce + ':'
                                            + param(auth, "nc") + ':' + param(auth, "cnonce")
                                            + ":auth:" + md5(r.method + ':' + param(auth, "uri")));
            ++answered;
            // The opaque must come back unchanged, and the uri must be that of the request line: a
            // correct hash over some other URL is counted as wrong too.
            if (param(auth, "response") != expected || param(auth, "opaque") != "op1"
                || param(auth, "uri") != r.url) {
                ++wrong;
                send(answer(r.cseq, "401 Unauthorized",
                            QByteArray(challenge).replace("%N", "n9").replace("%S", "")));
                return true;
            }
            if (nonce == "n1") { // the first nonce goes stale at once
                // The answer was right but its nonce is no longer accepted. Since stale=true says
                // the password is not at fault, the client must try again with n2 and not end with
                // WRONG_PASSWORD.
                send(answer(
                    r.cseq, "401 Unauthorized",
                    QByteArray(challenge).replace("%N", "n2").replace("%S", ", stale=true")));
                return true;
            }
            if (r.method == "DESCRIBE")
                send(answer(r.cseq, "200 OK", QByteArray(), sdpWith("track1")));
            else if (r.method == "SETUP")
                send(answer(r.cseq, "200 OK",
                            "Session: 5\r\nTransport: RTP/AVP/TCP;interleaved=0-1\r\n"));
            else
                send(answer(r.cseq, "200 OK", "Session: 5\r\n"));
            return true;
        });
        auto rec = std::make_shared<Recorder>();
        auto source = svc::media::openRtspStream(
            requestFor(server.url("/main"), QStringLiteral("viewer"), QStringLiteral("pw")), rec);
        QTRY_VERIFY_WITH_TIMEOUT(rec->openedCount == 1 || rec->endedCode >= 0, 10000);
        source->close();
        QCOMPARE(int(rec->endedCode), -1);
        QCOMPARE(int(wrong), 0);
        QVERIFY(answered >= 4); // OPTIONS twice (stale), DESCRIBE, SETUP, PLAY
    }

    // A camera may list its challenges in one header, folded over lines
    // or not: the Digest among them is answered with its own realm and
    // nonce, and nothing goes out as Basic. Regression: the header was
    // read as one challenge of its first scheme, with every later
    // challenge's parameters on it, so a Basic first was refused (or
    // answered in the clear where Basic is allowed), and a Basic after the
    // Digest gave it the wrong realm; a folded line made the whole answer
    // unreadable.
    void severalChallengesInOneHeader_data()
    {
        QTest::addColumn<QByteArray>("challenge");
        QTest::newRow("basic, then digest")
            << QByteArray("Basic realm=\"cam\", Digest realm=\"cam\", nonce=\"n1\"");
        QTest::newRow("digest, then basic of another realm")
            << QByteArray("Digest realm=\"cam\", nonce=\"n1\", Basic realm=\"other\"");
        // The nonce has no quotes and there are spaces on both sides of the equals signs and
        // before the comma; none of them may end up in a value.
        QTest::newRow("spaces around the equals signs")
            << QByteArray("Digest realm = \"cam\" , nonce= n1");
        // A line that begins with a space or a tab continues the header before it, so these three
        // lines are one WWW-Authenticate header with two challenges.
        QTest::newRow("folded over two lines")
            << QByteArray("Basic realm=\"cam\",\r\n Digest realm=\"cam\",\r\n\tnonce=\"n1\"");
    }
    void severalChallengesInOneHeader()
    {
        QFETCH(QByteArray, challenge);
        using Send = std::function<void(QByteArray)>;
        const QByteArray refusal = "RTSP/1.0 401 Unauthorized\r\nCSeq: 1\r\nWWW-Authenticate: "
                                   + challenge;
        // The function that only classifies an answer is checked on the same text, without a
        // connection: it must find the Digest even where Basic stands first.
        QCOMPARE(svc::media::rtspChallengeOf(refusal), svc::media::RtspChallenge::DIGEST);

        std::atomic<int> wrong{0};
        const ScriptedServer::Script play = playingScript([](const Send&) {});
        ScriptedServer server([&](const ScriptedServer::Request& r, const Send& send) {
            const int at = r.text.indexOf("Authorization: Digest ");
            if (at < 0) {
                send(answer(r.cseq, "401 Unauthorized", "WWW-Authenticate: " + challenge + "\r\n"));
                return true;
            }
            const QByteArray auth = r.text.mid(at, r.text.indexOf("\r\n", at) - at);
            // The challenge offers no qop, so the older form applies: the hash of the account, the
            // nonce and the hash of method and uri, without count or client nonce.
            const QByteArray expected = md5Hex(
                md5Hex("viewer:cam:pw") + ":n1:" + md5Hex(r.method + ':' + authParam(auth, "uri")));
            if (authParam(auth, "realm") != "cam" || authParam(auth, "response") != expected) {
                ++wrong;
                send(answer(r.cseq, "401 Unauthorized", "WWW-Authenticate: " + challenge + "\r\n"));
                return true;
            }
            // Once the Digest answer is right, the request is handed to the plain playing script,
            // so the session goes on as without an account.
            return play(r, send);
        });
        StreamRequest request = requestFor(server.url("/main"), QStringLiteral("viewer"),
                                           QStringLiteral("pw"));
        // Basic is allowed on purpose: its absence from what the server received then shows that
        // Digest was preferred, not that Basic was forbidden.
        request.allowBasic = true;
        auto rec = std::make_shared<Recorder>();
        auto source = svc::media::openRtspStream(request, rec);
        QTRY_VERIFY_WITH_TIMEOUT(rec->openedCount == 1 || rec->endedCode >= 0, 10000);
        source->close();
        QCOMPARE(int(rec->endedCode), -1);
        QCOMPARE(int(wrong), 0);
        QVERIFY(!server.received().contains("Authorization: Basic"));
    }

    // Over UDP the client's ports take only what the server's own ports
    // send: a datagram from another address of the machine is dropped,
    // whatever else the server's answer names. Regression: an answer naming
    // an interleaved channel as well left the ports open to any sender.
    void udpTakesOnlyTheServersDatagrams_data()
    {
        QTest::addColumn<bool>("serverPorts");  // the answer names them
        QTest::addColumn<QByteArray>("beside"); // more of its Transport
        QTest::newRow("server ports") << true << QByteArray();
        QTest::newRow("no server ports") << false << QByteArray();
        QTest::newRow("an interleaved channel beside") << true << QByteArray(";interleaved=0-1");
    }
    void udpTakesOnlyTheServersDatagrams()
    {
        QFETCH(bool, serverPorts);
        QFETCH(QByteArray, beside);
        using Send = std::function<void(QByteArray)>;
        // Opens a UDP socket on the given loopback address and reports the port the kernel chose,
        // which the SETUP answer needs for the server's side.
        auto udpSocket = [](const char* host, sockaddr_in* bound) {
            const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            inet_pton(AF_INET, host, &a.sin_addr);
            ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
            socklen_t len = sizeof a;
            getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
            *bound = a;
            return fd;
        };
        sockaddr_in rightAddress{}, strangerAddress{};
        const int right = udpSocket("127.0.0.1", &rightAddress);
        const int stranger = udpSocket("127.0.0.3", &strangerAddress);
        const QByteArray idr = QByteArray("\x65\x88\x84\x21", 4);
        const QByteArray slice = QByteArray("\x41\x9a\x22", 3);
        std::atomic<int> clientPort{0};
        ScriptedServer server([&](const ScriptedServer::Request& r, const Send& send) {
            if (r.method == "OPTIONS") {
                send(answer(r.cseq, "200 OK"));
            } else if (r.method == "DESCRIBE") {
                send(answer(r.cseq, "200 OK", QByteArray(), sdpWith("track1")));
            } else if (r.method == "SETUP") {
                const int at = r.text.indexOf("client_port=");
                clientPort = r.text.mid(at + 12, r.text.indexOf('-', at) - at - 12).toInt();
                const int port = ntohs(rightAddress.sin_port);
                const QByteArray ports = serverPorts ? ";server_port=" + QByteArray::number(port)
                                                           + "-" + QByteArray::number(port + 1)
                                                     : QByteArray();
                send(answer(r.cseq, "200 OK",
                            "Session: 3\r\nTransport: RTP/AVP;unicast;client_port="
                                + QByteArray::number(int(clientPort)) + "-"
                                + QByteArray::number(clientPort + 1) + ports + beside + "\r\n"));
            } else if (r.method == "PLAY") {
                send(answer(r.cseq, "200 OK", "Session: 3\r\n"));
                sockaddr_in to{};
                to.sin_family = AF_INET;
                to.sin_port = htons(quint16(int(clientPort)));
                inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
                auto sendFrom = [&](int fd, const QByteArray& packet) {
                    ::sendto(fd, packet.constData(), size_t(packet.size()), 0,
                             reinterpret_cast<sockaddr*>(&to), sizeof to);
                };
                // The stranger's packet goes first and is a complete key picture with a fitting
                // number. If it were taken, its time of 500 would become the zero point and the
                // next pictures would not come out at 0 and 3000.
                sendFrom(stranger, rtpPacket(1, 500, true, idr));
                sendFrom(right, rtpPacket(1, 1000, true, idr));
                sendFrom(right, rtpPacket(2, 4000, true, slice));
            }
            return true;
        });
        auto rec = std::make_shared<Recorder>();
        StreamRequest request = requestFor(server.url("/main"));
        request.tcp = false;
        auto source = svc::media::openRtspStream(request, rec);
        QTRY_VERIFY_WITH_TIMEOUT(rec->packetCount >= 2 || rec->endedCode >= 0, 10000);
        source->close();
        ::close(right);
        ::close(stranger);
        QCOMPARE(int(rec->endedCode), -1);
        std::lock_guard<std::mutex> lock(rec->mutex);
        QCOMPARE(int(rec->packets.size()), 2);
        QCOMPARE(rec->packets[0]->pts, qint64(0));
        QCOMPARE(rec->packets[1]->pts, qint64(3000));
    }

    // A camera may ask its client something on the connection it plays on:
    // each request is answered by its CSeq and skipped whole, its body and
    // all, and the pictures around it arrive as sent. Regression: requests
    // went unanswered, and a '$' in one's body read as a packet that took
    // the next pictures with it.
    void aCamerasRequestsAreAnswered()
    {
        using Send = std::function<void(QByteArray)>;
        const QByteArray idr = QByteArray("\x65\x88\x84\x21", 4) + QByteArray(30, 'k');
        const QByteArray p = QByteArray("\x41\x9a\x22", 3) + QByteArray(20, 'p');
        // The rest of a request line after the method, so each request below is the method, this,
        // and its headers.
        const QByteArray url = "rtsp://127.0.0.1/main RTSP/1.0\r\n";
        ScriptedServer server(playingScript([&](const Send& send) {
            send(rtpFrame(1, 1000, true, idr));
            send("GET_PARAMETER " + url + "CSeq: 41\r\nSession: 77\r\n\r\n");
            send(rtpFrame(2, 4000, true, p));
            // The body begins like a packet of channel 0 with 64 bytes. Read as one, it would take
            // the 20 bytes left of the body and 44 more from the picture behind it. The explicit
            // length keeps the zero bytes.
            const QByteArray body = QByteArray("$\0\0\x40", 4) + "volume: 3\r\nmode: x\r\n";
            send("SET_PARAMETER " + url + "CSeq: 42\r\nContent-Type: text/parameters\r\n"
                 + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
            send(rtpFrame(3, 7000, true, p));
            send("OPTIONS * RTSP/1.0\r\nCSeq: 43\r\n\r\n");
            send(rtpFrame(4, 10000, true, idr));
            send("ANNOUNCE " + url + "CSeq: 44\r\nContent-Length: 5\r\n\r\nv=0\r\n");
            send(rtpFrame(5, 13000, true, p));
        }));
        auto rec = std::make_shared<Recorder>();
        auto source = svc::media::openRtspStream(requestFor(server.url("/main")), rec);
        QTRY_VERIFY_WITH_TIMEOUT(rec->packetCount >= 5 || rec->endedCode >= 0, 10000);
        source->close();
        QCOMPARE(int(rec->endedCode), -1);
        {
            std::lock_guard<std::mutex> lock(rec->mutex);
            QCOMPARE(int(rec->packets.size()), 5);
            // The five pictures were sent 3000 apart and numbered without a gap, so a single one
            // swallowed or cut would show here or in the count.
            for (int i = 0; i < 5; ++i)
                QCOMPARE(rec->packets[size_t(i)]->pts, int64_t(3000 * i));
        }
        // The server's thread reads the client's answers only after the play function has
        // returned, so they may come in later than the last picture. The one for CSeq 44 is the
        // last, and with it the others are there.
        QTRY_VERIFY_WITH_TIMEOUT(server.received().contains("CSeq: 44\r\n"), 10000);
        const QByteArray received = server.received();
        // Each method has its own answer: 200 for an empty GET_PARAMETER and for OPTIONS, 451 for
        // parameters the client does not know, 501 for a method it does not support.
        for (const char* reply :
             {"RTSP/1.0 200 OK\r\nCSeq: 41\r\n",
              "RTSP/1.0 451 Parameter Not Understood\r\nCSeq: 42\r\n",
              "RTSP/1.0 200 OK\r\nCSeq: 43\r\n", "RTSP/1.0 501 Not Implemented\r\nCSeq: 44\r\n"})
            QVERIFY2(received.contains(reply), reply);
    }

    // After PLAY: garbage, RTCP and unknown channels are skipped, a picture
    // grown past the bound is dropped with what follows up to the next key
    // picture, and the good pictures still arrive whole.
    void hostilePayload()
    {
        using Send = std::function<void(QByteArray)>;
        const QByteArray idr = QByteArray("\x65\x88\x84\x21", 4) + QByteArray(50, 'k');
        const QByteArray p = QByteArray("\x41\x9a\x22", 3) + QByteArray(20, 'p');
        ScriptedServer server(playingScript([&](const Send& send) {
            // Counts only the track's own packets. The two frames on channels 1 and 9 use the
            // number without raising it, so skipping them leaves no gap in the sequence.
            uint16_t seq = 1;
            send(rtpFrame(seq++, 1000, true, idr));
            send(QByteArray("garbage\r\n\x01\x02 RTSP/ x", 20));
            send(rtpFrame(seq, 4000, true, p, 1)); // RTCP: read, ignored
            send(rtpFrame(seq, 4000, true, p, 9)); // a channel never set up
            send(rtpFrame(seq++, 4000, true, p));
            // An FU-A picture of 9 MB, never ending below the bound.
            const QByteArray chunk = QByteArray("\x7c\x05", 2) + QByteArray(60000, 'f');
            // The same fragment with its start bit set. The others have neither start nor end bit,
            // so the picture could only grow.
            QByteArray start = chunk;
            start[1] = char(0x85);
            send(rtpFrame(seq++, 7000, false, start));
            // With the first fragment that makes 156 pieces of 60000 bytes, 9360000 in all, and no
            // marker among them.
            for (int i = 0; i < 155; ++i)
                send(rtpFrame(seq++, 7000, false, chunk));
            send(rtpFrame(seq++, 10000, true, p)); // refers to the dropped one
            send(rtpFrame(seq++, 13000, true, idr));
            send(rtpFrame(seq++, 16000, true, p));
        }));
        auto rec = std::make_shared<Recorder>();
        auto source = svc::media::openRtspStream(requestFor(server.url("/main")), rec);
        QTRY_VERIFY_WITH_TIMEOUT(rec->packetCount >= 4 || rec->endedCode >= 0, 10000);
        source->close();
        QCOMPARE(int(rec->endedCode), -1);
        std::lock_guard<std::mutex> lock(rec->mutex);
        QCOMPARE(int(rec->packets.size()), 4);
        // The times sent, less the first one's 1000. What is missing is 6000, the oversized
        // picture, and 9000, the one that refers to it.
        const QVector<int64_t> pts = {0, 3000, 12000, 15000};
        const QVector<bool> keys = {true, false, true, false};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(rec->packets[size_t(i)]->pts, pts[i]);
            QCOMPARE(bool(rec->packets[size_t(i)]->flags & AV_PKT_FLAG_KEY), keys[i]);
        }
        // The key pictures came without their parameter sets: the
        // announcement's lead them.
        const QVector<int> types = nalTypes(rec->packets[0], false);
        QCOMPARE(types, QVector<int>({7, 8, 5}));
        // Looks at every packet delivered, not just the stored ones: no part of the oversized
        // picture may have been handed on, and the good ones are below a hundred bytes.
        QVERIFY(rec->largest < 1000);
    }
};

// The moc file included after this is needed because the class with Q_OBJECT is defined in this
// .cpp and not in a header.
HALVERN_TEST_GUILESS_MAIN(RtspClientTest)
#include "tst_rtsp_client.moc"
