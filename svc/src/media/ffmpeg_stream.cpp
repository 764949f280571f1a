/*
 * Runs FFmpeg's blocking RTSP calls on a dedicated thread that opens the input, picks one video
 * and at most one sound stream, then pushes packets to the receiver until a read fails or the
 * source is closed. A stop flag and a moving deadline, both looked at by FFmpeg's interrupt
 * callback, keep those calls from blocking forever. The receiver hears opened() before the first
 * packet, and ended() at most once, last, and only if nobody has closed the source.
 */
#include "media/ffmpeg_stream.h"

#include "base/thread_name.h"
#include "media/av_io.h"
#include "media/picture_assembly.h"
#include "svc_errors.h"

#include <QUrl>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace svc {
namespace media {

using namespace av_io;
using reader_parts::PictureAssembly;

namespace {

qint64 steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The address with the account in it, for FFmpeg's reader alone.
QByteArray urlOf(const StreamRequest& r)
{
    // Without a scheme there is no place to put the account, so the address goes out as it came.
    const int scheme = r.uri.indexOf(QLatin1String("://"));
    if (scheme < 0 || r.user.isEmpty())
        return r.uri.toUtf8();
    QByteArray url = r.uri.left(scheme + 3).toUtf8();
    // Encoded so that the account's own characters cannot be read as separators: a user of a@b
    // becomes a%40b, leaving the @ added below as the one that ends the account.
    url += QUrl::toPercentEncoding(r.user);
    url += ':';
    url += QUrl::toPercentEncoding(r.password);
    url += '@';
    url += r.uri.mid(scheme + 3).toUtf8();
    return url;
}

class FfmpegStream : public StreamSource
{
public:
    FfmpegStream(const StreamRequest& request, StreamReceiver* receiver)
        : m_request(request)
        , m_receiver(receiver)
        , m_timeoutMs(std::max(100, request.timeoutMs))
    {
        // Started in the body, when the other members are set: run() uses them at once.
        m_thread = namedThread("live-ffmpeg", [this] { run(); });
    }
    ~FfmpegStream() override { close(); }

    void close() override
    {
        // Set before the join, since it is what makes a blocked FFmpeg call give up and lets the
        // thread finish.
        m_stop = true;
        if (std::this_thread::get_id() == m_thread.get_id())
            return; // from within the receiver's call: nothing follows it
        // Makes the check and the join one step: a second caller waits here, then finds nothing
        // left to join.
        std::lock_guard<std::mutex> lock(m_joining);
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    static int interrupted(void* opaque)
    {
        auto* self = static_cast<FfmpegStream*>(opaque);
        // 1 makes FFmpeg abandon the call it is in. With a time-out of 5000 ms and the last
        // touch() at 20000, that happens once the clock is past 25000.
        return self->m_stop || steadyMs() > self->m_deadlineMs ? 1 : 0;
    }
    void touch() { m_deadlineMs = steadyMs() + m_timeoutMs; }
    void end(int code)
    {
        // After close() has set the flag, the failure it provokes in the reader is not reported.
        if (!m_stop)
            m_receiver->ended(code);
    }
    AVFormatContext* open(int& code);
    void run();
    void read(AVFormatContext* in);

    const StreamRequest m_request;
    StreamReceiver* const m_receiver;
    const int m_timeoutMs;
    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_deadlineMs{0};
    std::mutex m_joining;
    std::thread m_thread;
};

AVFormatContext* FfmpegStream::open(int& code)
{
    code = SvcErr::FAILED;
    AVFormatContext* raw = ffmpeg().avformat_alloc_context();
    if (!raw)
        return nullptr;
    // Opening is several exchanges, each bounded by the socket's time-out.
    m_deadlineMs = steadyMs() + 2 * m_timeoutMs;
    raw->interrupt_callback = AVIOInterruptCB{&FfmpegStream::interrupted, this};
    AVDictionary* opts = nullptr;
    // RTSP and what it carries its video in; nothing else (no HTTP, no file).
    ffmpeg().av_dict_set(&opts, "protocol_whitelist", "rtsp,rtp,udp,tcp,tls", 0);
    ffmpeg().av_dict_set(&opts, "format_whitelist", "rtsp", 0);
    ffmpeg().av_dict_set(&opts, "rtsp_transport", m_request.tcp ? "tcp" : "udp", 0);
    // The camera's sound too, for the pane whose sound is on.
    ffmpeg().av_dict_set(&opts, "allowed_media_types", "video+audio", 0);
    // The option counts microseconds: 5000 ms is passed as 5000000. Widened first, as the product
    // overflows an int from about 2147 seconds on.
    ffmpeg().av_dict_set_int(&opts, "timeout", qint64(m_timeoutMs) * 1000, 0);
    // Room for a key frame of a large picture arriving at once over UDP.
    ffmpeg().av_dict_set_int(&opts, "buffer_size", 4 * 1024 * 1024, 0);
    const QByteArray url = urlOf(m_request);
    const int err = ffmpeg().avformat_open_input(&raw, url.constData(), nullptr, &opts);
    // FFmpeg leaves the options it did not use in the dictionary, so it is freed whether or not
    // the opening worked.
    ffmpeg().av_dict_free(&opts);
    if (err < 0) {
        if (!m_stop)
            logFailure(__LINE__, QStringLiteral("Cannot open"), m_request.name, err);
        code = err == AVERROR(EACCES) || err == AVERROR_HTTP_UNAUTHORIZED
                       || err == AVERROR_HTTP_FORBIDDEN
                   ? int(SvcErr::WRONG_PASSWORD)
                   : int(SvcErr::IO_FAILED);
        // A failed avformat_open_input has already freed the context, so there is nothing to close
        // here.
        return nullptr;
    }
    return raw;
}

void FfmpegStream::run()
{
    if (!videoLibrariesReady()) {
        end(SvcErr::NOT_SUPPORTED);
        return;
    }
    int code = SvcErr::OK;
    AVFormatContext* in = open(code);
    if (!in) {
        end(code);
        return;
    }
    read(in);
    // Reached however read() ends, so the context handed to opened() lives until the receiver's
    // last call has returned.
    ffmpeg().avformat_close_input(&in);
}

void FfmpegStream::read(AVFormatContext* in)
{
    const int video = ffmpeg().av_find_best_stream(in, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (video < 0) {
        logFailure(__LINE__, QStringLiteral("No video in"), m_request.name, video);
        end(SvcErr::NOT_SUPPORTED);
        return;
    }
    const int sound = ffmpeg().av_find_best_stream(in, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    // H.264 and H.265 pictures are gathered here rather than by FFmpeg's
    // parser (which the flags keep from being made at the first read); a
    // sound that needs a parser of its own (MPEG audio) keeps FFmpeg's.
    const AVCodecID codec = in->streams[video]->codecpar->codec_id;
    const AVCodecID soundCodec = sound >= 0 ? in->streams[sound]->codecpar->codec_id
                                            : AV_CODEC_ID_NONE;
    std::unique_ptr<PictureAssembly> assembly;
    // The flags hold for the whole context, not for one stream. With MPEG sound they stay off,
    // assembly stays null, and the video too is passed on as FFmpeg's parser cuts it.
    if ((codec == AV_CODEC_ID_H264 || codec == AV_CODEC_ID_HEVC) && soundCodec != AV_CODEC_ID_MP1
        && soundCodec != AV_CODEC_ID_MP2 && soundCodec != AV_CODEC_ID_MP3) {
        in->flags |= AVFMT_FLAG_NOPARSE | AVFMT_FLAG_NOFILLIN;
        assembly = std::make_unique<PictureAssembly>();
    }
    // Replaces what is left of the opening's deadline, so that the first read gets a full
    // time-out.
    touch();
    if (m_stop)
        return;
    m_receiver->opened(in);
    AVPacket* packet = ffmpeg().av_packet_alloc();
    if (!packet) {
        end(SvcErr::FAILED);
        return;
    }
    while (!m_stop) {
        // The end of the stream, a network error and a passed deadline all come out negative and
        // end the source alike; nothing is retried here.
        if (ffmpeg().av_read_frame(in, packet) < 0) {
            end(SvcErr::IO_FAILED);
            break;
        }
        touch();
        const int index = packet->stream_index;
        if (index == video && assembly) {
            // A picture may span several packets, so most of the time-outs' progress comes from
            // touch() above, not from what is delivered here. The flag is looked at again because
            // close() may have come from another thread meanwhile.
            if (assembly->add(codec, packet, in->streams[video]->time_base) && !m_stop)
                m_receiver->packet(assembly->done);
        } else if ((index == video || index == sound) && !m_stop) {
            packet->dts = AV_NOPTS_VALUE; // as the network carries none
            m_receiver->packet(packet);
        }
        // The packet is only lent to the receiver: its data is let go here before the next read
        // reuses it, so whoever wants to keep it must take a reference during the call.
        ffmpeg().av_packet_unref(packet);
    }
    ffmpeg().av_packet_free(&packet);
}

} // namespace

std::unique_ptr<StreamSource> openFfmpegStream(const StreamRequest& request,
                                               StreamReceiver* receiver)
{
    return std::make_unique<FfmpegStream>(request, receiver);
}

} // namespace media
} // namespace svc
