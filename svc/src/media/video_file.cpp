#include "media/video_file.h"

#include "base/log.h"
#include "media/ffmpeg_lib.h"
#include "media/planar_scaler.h"
#include "svc_errors.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace svc {
namespace media {

namespace {

// FFmpeg's own chatter (the encoder's statistics of every file) stays out
// of the log; failures are logged by the library itself.
void quietLibraries()
{
    static std::once_flag once;
    std::call_once(once, [] { ffmpeg().av_log_set_level(AV_LOG_ERROR); });
}

// FFmpeg loaded, its chatter quieted; false (logged by the loading) when
// video cannot be handled at all.
bool videoLibrariesReady()
{
    if (!ffmpeg().loaded)
        return false;
    quietLibraries();
    return true;
}

const char* muxerName(Container c)
{
    return c == Container::Ts ? "mpegts" : "mp4";
}

QString avText(int err)
{
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    ffmpeg().av_strerror(err, buf, sizeof buf);
    return QString::fromLatin1(buf);
}

void logFailure(int line, const QString& what, const QString& path, int err)
{
    svcLog(4, "svc/media", line, QStringLiteral("%1 %2: %3").arg(what, path, avText(err)));
}

// What a video file may ask of the reader. Only the containers the library
// writes and the client offers to play are read, from the local file alone:
// a playlist (HLS, concat) would make the reader fetch or wait for other
// files, possibly for ever. Opening and probing stop at a deadline, probing
// reads a bounded part of the file, and a picture larger than 8K is refused
// before a decoder allocates it.
constexpr auto kOpenDeadline = std::chrono::seconds(3);
const char kReadableFormats[] = "mov,mp4,m4a,3gp,3g2,mj2,mpegts";
const char kProbeBytes[] = "5000000";
const char kProbeMicroseconds[] = "5000000";
constexpr qint64 kMaxPictureWidth = 7680;
constexpr qint64 kMaxPictureHeight = 4320;
constexpr qint64 kMaxPicturePixels = kMaxPictureWidth * kMaxPictureHeight;
// Seconds before the time sought that a seek in a transport stream starts
// from: more than the longest distance of key frames a camera sends.
constexpr double kTransportSeekMargin = 4.0;

struct Deadline
{
    std::chrono::steady_clock::time_point until;
    static int passed(void* opaque)
    {
        return std::chrono::steady_clock::now() > static_cast<Deadline*>(opaque)->until ? 1 : 0;
    }
};

} // namespace

// Not file-local: the reader's and writers' Impl, declared in headers, hold
// these, and a member of a file-local type would make them file-local too.
namespace video_file_types {

// The file's reader keeps its own copy of the interrupt callback for as long
// as the input is open: the deadline it points at lives as long.
struct InputCloser
{
    std::shared_ptr<void> deadline;
    void operator()(AVFormatContext* c) const { ffmpeg().avformat_close_input(&c); }
};

} // namespace video_file_types

namespace {

using video_file_types::InputCloser;

using Input = std::unique_ptr<AVFormatContext, InputCloser>;

bool regularFile(const QString& path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// Opens a file for reading; null (logged) when it is not a media file.
Input openInput(const QString& path, int& videoIndex)
{
    // A FIFO or a device would block the open itself, where no deadline reaches.
    if (!regularFile(path)) {
        svcLog(4, "svc/media", __LINE__, QStringLiteral("Not a regular file: %1").arg(path));
        return nullptr;
    }
    auto deadline = std::make_shared<Deadline>();
    deadline->until = std::chrono::steady_clock::now() + kOpenDeadline;
    AVFormatContext* raw = ffmpeg().avformat_alloc_context();
    if (!raw)
        return nullptr;
    raw->interrupt_callback = AVIOInterruptCB{&Deadline::passed, deadline.get()};
    AVDictionary* opts = nullptr;
    ffmpeg().av_dict_set(&opts, "protocol_whitelist", "file", 0);
    ffmpeg().av_dict_set(&opts, "format_whitelist", kReadableFormats, 0);
    ffmpeg().av_dict_set(&opts, "probesize", kProbeBytes, 0);
    ffmpeg().av_dict_set(&opts, "analyzeduration", kProbeMicroseconds, 0);
    const QByteArray p = path.toUtf8();
    int err = ffmpeg().avformat_open_input(&raw, p.constData(), nullptr, &opts);
    ffmpeg().av_dict_free(&opts);
    if (err < 0) {
        logFailure(__LINE__, QStringLiteral("Cannot open"), path, err);
        return nullptr;
    }
    Input in(raw, InputCloser{deadline});
    // The decoders that probing opens refuse a picture over the limit.
    std::vector<AVDictionary*> streamOpts(raw->nb_streams, nullptr);
    for (AVDictionary*& o : streamOpts)
        ffmpeg().av_dict_set_int(&o, "max_pixels", kMaxPicturePixels, 0);
    err = ffmpeg().avformat_find_stream_info(raw, streamOpts.empty() ? nullptr : streamOpts.data());
    for (AVDictionary*& o : streamOpts)
        ffmpeg().av_dict_free(&o);
    // Reading on is bounded by the file; the deadline was for the probe.
    deadline->until = std::chrono::steady_clock::time_point::max();
    if (err < 0) {
        logFailure(__LINE__, QStringLiteral("Cannot read"), path, err);
        return nullptr;
    }
    videoIndex = ffmpeg().av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (videoIndex < 0) {
        logFailure(__LINE__, QStringLiteral("No video in"), path, videoIndex);
        return nullptr;
    }
    const AVCodecParameters* par = raw->streams[videoIndex]->codecpar;
    if (par->width > kMaxPictureWidth || par->height > kMaxPictureHeight
        || qint64(par->width) * par->height > kMaxPicturePixels) {
        svcLog(4, "svc/media", __LINE__,
               QStringLiteral("Cannot read %1: its pictures of %2x%3 are larger than %4x%5")
                   .arg(path)
                   .arg(par->width)
                   .arg(par->height)
                   .arg(kMaxPictureWidth)
                   .arg(kMaxPictureHeight));
        return nullptr;
    }
    return in;
}

} // namespace

// Held by the writers' Impl, as the reader's closer above.
namespace video_file_types {

struct OutputCloser
{
    void operator()(AVFormatContext* c) const
    {
        if (!c)
            return;
        if (c->pb && !(c->oformat->flags & AVFMT_NOFILE))
            ffmpeg().avio_closep(&c->pb);
        ffmpeg().avformat_free_context(c);
    }
};

} // namespace video_file_types

namespace {

using video_file_types::OutputCloser;

using Output = std::unique_ptr<AVFormatContext, OutputCloser>;

Output openOutput(const QString& path, Container container)
{
    AVFormatContext* raw = nullptr;
    const QByteArray p = path.toUtf8();
    int err = ffmpeg().avformat_alloc_output_context2(&raw, nullptr, muxerName(container),
                                                      p.constData());
    if (err < 0 || !raw) {
        logFailure(__LINE__, QStringLiteral("Cannot make"), path, err);
        return nullptr;
    }
    // The same packets give the same bytes: no dates or versions written.
    raw->flags |= AVFMT_FLAG_BITEXACT;
    return Output(raw);
}

int openOutputFile(AVFormatContext* out, const QString& path)
{
    const QByteArray p = path.toUtf8();
    const int err = ffmpeg().avio_open(&out->pb, p.constData(), AVIO_FLAG_WRITE);
    if (err < 0)
        logFailure(__LINE__, QStringLiteral("Cannot write"), path, err);
    return err;
}

} // namespace

// ---------------------------------------------------------------- writer

struct VideoWriter::Impl
{
    Output out;
    AVCodecContext* enc = nullptr;
    AVStream* stream = nullptr;
    SwsContext* sws = nullptr;
    // The picture goes through packed 24-bit first: the converter has a fast
    // path from there to the encoder's format, none from 32-bit.
    SwsContext* toPacked = nullptr;
    std::vector<uint8_t> packed;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    QString path;
    QSize size;
    qint64 next = 0;     // the next free frame slot
    qint64 pictures = 0; // pictures written
    bool open = false;

    ~Impl()
    {
        // Nothing made: FFmpeg is not loaded for a writer never opened.
        if (!sws && !toPacked && !frame && !packet && !enc)
            return;
        ffmpeg().sws_freeContext(sws);
        ffmpeg().sws_freeContext(toPacked);
        ffmpeg().av_frame_free(&frame);
        ffmpeg().av_packet_free(&packet);
        ffmpeg().avcodec_free_context(&enc);
    }

    int drain(const AVFrame* f)
    {
        int err = ffmpeg().avcodec_send_frame(enc, f);
        if (err < 0)
            return err;
        for (;;) {
            err = ffmpeg().avcodec_receive_packet(enc, packet);
            if (err == AVERROR(EAGAIN) || err == AVERROR_EOF)
                return 0;
            if (err < 0)
                return err;
            ffmpeg().av_packet_rescale_ts(packet, enc->time_base, stream->time_base);
            packet->stream_index = stream->index;
            err = ffmpeg().av_interleaved_write_frame(out.get(), packet);
            if (err < 0)
                return err;
        }
    }
};

VideoWriter::VideoWriter()
    : d(std::make_unique<Impl>())
{}

VideoWriter::~VideoWriter()
{
    if (d->open)
        close();
}

int VideoWriter::open(const QString& path, Container container, int width, int height, int fps,
                      int kbps)
{
    d = std::make_unique<Impl>();
    if (!videoLibrariesReady())
        return SvcErr::NOT_SUPPORTED;
    d->path = path;
    d->size = QSize(width & ~1, height & ~1);
    d->out = openOutput(path, container);
    if (!d->out)
        return SvcErr::FAILED;
    const AVCodec* codec = ffmpeg().avcodec_find_encoder_by_name("libx264");
    if (!codec)
        codec = ffmpeg().avcodec_find_encoder(AV_CODEC_ID_H264);
    if (!codec) {
        svcLog(4, "svc/media", __LINE__, QStringLiteral("No H.264 encoder"));
        return SvcErr::NOT_SUPPORTED;
    }
    d->enc = ffmpeg().avcodec_alloc_context3(codec);
    AVCodecContext* e = d->enc;
    e->width = d->size.width();
    e->height = d->size.height();
    e->time_base = AVRational{1, fps};
    e->framerate = AVRational{fps, 1};
    e->pix_fmt = AV_PIX_FMT_YUV420P;
    e->gop_size = fps; // a key frame every second: seeks and cuts land on the second
    e->keyint_min = fps;
    e->max_b_frames = 0;
    e->bit_rate = qint64(kbps) * 1000;
    e->thread_count = 1; // several threads would change the bytes from run to run
    e->flags |= AV_CODEC_FLAG_BITEXACT;
    if (d->out->oformat->flags & AVFMT_GLOBALHEADER)
        e->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    ffmpeg().av_opt_set(e->priv_data, "preset", "ultrafast", 0);
    ffmpeg().av_opt_set(e->priv_data, "x264-params", "scenecut=0", 0);
    int err = ffmpeg().avcodec_open2(e, codec, nullptr);
    if (err < 0) {
        logFailure(__LINE__, QStringLiteral("Cannot start the encoder for"), path, err);
        return SvcErr::FAILED;
    }
    d->stream = ffmpeg().avformat_new_stream(d->out.get(), nullptr);
    ffmpeg().avcodec_parameters_from_context(d->stream->codecpar, e);
    d->stream->time_base = e->time_base;
    d->stream->avg_frame_rate = e->framerate;
    if (openOutputFile(d->out.get(), path) < 0)
        return SvcErr::IO_FAILED;
    err = ffmpeg().avformat_write_header(d->out.get(), nullptr);
    if (err < 0) {
        logFailure(__LINE__, QStringLiteral("Cannot start"), path, err);
        return SvcErr::IO_FAILED;
    }
    d->frame = ffmpeg().av_frame_alloc();
    d->frame->format = e->pix_fmt;
    d->frame->width = e->width;
    d->frame->height = e->height;
    ffmpeg().av_frame_get_buffer(d->frame, 0);
    d->packet = ffmpeg().av_packet_alloc();
    d->toPacked = ffmpeg().sws_getContext(e->width, e->height, AV_PIX_FMT_RGB32, e->width,
                                          e->height, AV_PIX_FMT_BGR24, SWS_BILINEAR, nullptr,
                                          nullptr, nullptr);
    d->sws = ffmpeg().sws_getContext(e->width, e->height, AV_PIX_FMT_BGR24, e->width, e->height,
                                     e->pix_fmt, SWS_BILINEAR, nullptr, nullptr, nullptr);
    // Padded: the converter's vector code may write a block past the end.
    d->packed.resize(size_t(e->width) * 3 * size_t(e->height) + 256);
    if (!d->toPacked || !d->sws) {
        svcLog(4, "svc/media", __LINE__, QStringLiteral("No picture converter for %1").arg(path));
        return SvcErr::FAILED;
    }
    d->open = true;
    return SvcErr::OK;
}

int VideoWriter::write(const QImage& picture)
{
    return write(picture, d->next);
}

int VideoWriter::write(const QImage& picture, qint64 slot)
{
    if (!d->open)
        return SvcErr::FAILED;
    QImage src = picture.size() == d->size ? picture : picture.scaled(d->size);
    if (src.format() != QImage::Format_RGB32 && src.format() != QImage::Format_ARGB32)
        src = src.convertToFormat(QImage::Format_RGB32);
    ffmpeg().av_frame_make_writable(d->frame);
    const uint8_t* data[1] = {src.constBits()};
    const int stride[1] = {int(src.bytesPerLine())};
    uint8_t* packed[1] = {d->packed.data()};
    const int packedStride[1] = {d->size.width() * 3};
    ffmpeg().sws_scale(d->toPacked, data, stride, 0, d->size.height(), packed, packedStride);
    const uint8_t* packedIn[1] = {d->packed.data()};
    ffmpeg().sws_scale(d->sws, packedIn, packedStride, 0, d->size.height(), d->frame->data,
                       d->frame->linesize);
    d->frame->pts = std::max<qint64>(d->next, slot);
    d->next = d->frame->pts + 1;
    ++d->pictures;
    const int err = d->drain(d->frame);
    if (err < 0) {
        logFailure(__LINE__, QStringLiteral("Cannot write a picture to"), d->path, err);
        return SvcErr::IO_FAILED;
    }
    return SvcErr::OK;
}

int VideoWriter::close()
{
    if (!d->open)
        return SvcErr::FAILED;
    d->open = false;
    int err = d->drain(nullptr);
    if (err >= 0)
        err = ffmpeg().av_write_trailer(d->out.get());
    d->out.reset();
    if (err < 0) {
        logFailure(__LINE__, QStringLiteral("Cannot finish"), d->path, err);
        return SvcErr::IO_FAILED;
    }
    return SvcErr::OK;
}

void VideoWriter::discard()
{
    d->open = false;
    d->out.reset();
}

qint64 VideoWriter::framesWritten() const
{
    return d->pictures;
}

qint64 VideoWriter::bytesWritten() const
{
    return d->out && d->out->pb ? ffmpeg().avio_seek(d->out->pb, 0, SEEK_CUR) : 0;
}

// ---------------------------------------------------------------- copying

namespace {

// The output of a streamed copy: the muxer's writes go out in blocks of
// kBlock bytes (the last may be shorter), each announced before it is
// written, whatever sizes the muxer writes in.
struct StreamFile
{
    static constexpr int kBlock = 4096;
    QFile file;
    std::function<bool(qint64)> writing;
    QByteArray pending; // less than a block, not written yet
    bool stopped = false;
    bool failed = false;

    bool put(const char* data, int n)
    {
        if (writing && !writing(n)) {
            stopped = true;
            return false;
        }
        if (file.write(data, n) != n) {
            failed = true;
            return false;
        }
        return true;
    }

    // Writes what is pending, a short block included.
    bool flush()
    {
        const bool ok = pending.isEmpty() || put(pending.constData(), pending.size());
        pending.clear();
        return ok;
    }

    static int write(void* opaque, uint8_t* buf, int size)
    {
        auto* self = static_cast<StreamFile*>(opaque);
        self->pending.append(reinterpret_cast<const char*>(buf), size);
        int off = 0;
        while (self->pending.size() - off >= kBlock) {
            if (!self->put(self->pending.constData() + off, kBlock))
                return self->stopped ? AVERROR_EXIT : AVERROR(EIO);
            off += kBlock;
        }
        self->pending.remove(0, off);
        return size;
    }

    static int64_t seek(void* opaque, int64_t offset, int whence)
    {
        auto* self = static_cast<StreamFile*>(opaque);
        // The file holds everything before it is measured or moved in.
        if (!self->flush())
            return self->stopped ? AVERROR_EXIT : AVERROR(EIO);
        if (whence & AVSEEK_SIZE)
            return self->file.size();
        qint64 to = offset;
        switch (whence & ~AVSEEK_FORCE) {
        case SEEK_SET: break;
        case SEEK_CUR: to += self->file.pos(); break;
        case SEEK_END: to += self->file.size(); break;
        default: return AVERROR(EINVAL);
        }
        return self->file.seek(to) ? to : AVERROR(EIO);
    }
};

struct IoCloser
{
    void operator()(AVIOContext* io) const
    {
        if (io)
            ffmpeg().av_freep(&io->buffer);
        ffmpeg().avio_context_free(&io);
    }
};

} // namespace

int streamVideo(const CopyStream& stream, Container container, const QString& outPath)
{
    if (!videoLibrariesReady())
        return SvcErr::NOT_SUPPORTED;
    StreamFile sink;
    sink.writing = stream.writing;
    sink.file.setFileName(outPath);
    // Unbuffered: each block is in the file once it is written, as announced.
    if (!sink.file.open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Unbuffered)) {
        svcLog(4, "svc/media", __LINE__, QStringLiteral("Cannot write %1").arg(outPath));
        return SvcErr::IO_FAILED;
    }
    auto* buffer = static_cast<unsigned char*>(ffmpeg().av_malloc(StreamFile::kBlock));
    std::unique_ptr<AVIOContext, IoCloser> io(ffmpeg().avio_alloc_context(
        buffer, StreamFile::kBlock, 1, &sink, nullptr, &StreamFile::write, &StreamFile::seek));
    if (!io) {
        ffmpeg().av_free(buffer);
        return SvcErr::FAILED;
    }
    Output out = openOutput(outPath, container);
    if (!out)
        return SvcErr::FAILED;
    out->pb = io.get();
    out->flags |= AVFMT_FLAG_CUSTOM_IO;
    // The muxer gives its context back without closing the custom output.
    struct Detach
    {
        AVFormatContext* c;
        ~Detach() { c->pb = nullptr; }
    } detach{out.get()};
    auto failed = [&](int line, const QString& what, int err) {
        if (sink.stopped)
            return int(SvcErr::FAILED);
        logFailure(line, what, outPath, err);
        return int(SvcErr::IO_FAILED);
    };

    AVStream* outStream = nullptr;
    AVRational outBase{1, 90000};
    qint64 offset = 0; // in outBase: where the next span starts
    AVPacket* packet = ffmpeg().av_packet_alloc();
    std::unique_ptr<AVPacket, void (*)(AVPacket*)> packetGuard(
        packet, [](AVPacket* p) { ffmpeg().av_packet_free(&p); });
    for (;;) {
        CopySpan span;
        const int rc = stream.next ? stream.next(span) : int(SvcErr::NOT_FOUND);
        if (rc == SvcErr::NOT_FOUND)
            break;
        if (rc != SvcErr::OK)
            return rc;
        int index = -1;
        Input in = openInput(span.path, index);
        if (!in)
            return SvcErr::IO_FAILED;
        AVStream* inStream = in->streams[index];
        const AVRational inBase = inStream->time_base;
        if (!outStream) {
            outStream = ffmpeg().avformat_new_stream(out.get(), nullptr);
            ffmpeg().avcodec_parameters_copy(outStream->codecpar, inStream->codecpar);
            outStream->codecpar->codec_tag = 0;
            outStream->time_base = outBase;
            outStream->avg_frame_rate = inStream->avg_frame_rate;
            const int err = ffmpeg().avformat_write_header(out.get(), nullptr);
            if (err < 0)
                return failed(__LINE__, QStringLiteral("Cannot start"), err);
            outBase = outStream->time_base; // the muxer may have chosen its own
        }
        const qint64 from = qint64(std::floor(span.fromSec / av_q2d(inBase)));
        const qint64 to = qint64(std::llround(span.toSec / av_q2d(inBase)));
        if (from > 0)
            ffmpeg().av_seek_frame(in.get(), index, from, AVSEEK_FLAG_BACKWARD);
        qint64 first = AV_NOPTS_VALUE;
        qint64 spanEnd = 0; // in outBase, from the span's first packet
        while (ffmpeg().av_read_frame(in.get(), packet) >= 0) {
            // The copy starts at the key frame at or before the span's start.
            if (packet->stream_index != index || packet->pts == AV_NOPTS_VALUE
                || (first == AV_NOPTS_VALUE && !(packet->flags & AV_PKT_FLAG_KEY))) {
                ffmpeg().av_packet_unref(packet);
                continue;
            }
            if (packet->pts >= to) {
                ffmpeg().av_packet_unref(packet);
                break;
            }
            if (first == AV_NOPTS_VALUE)
                first = packet->pts;
            const qint64 rel = ffmpeg().av_rescale_q(packet->pts - first, inBase, outBase);
            const qint64 dur = packet->duration > 0
                                   ? ffmpeg().av_rescale_q(packet->duration, inBase, outBase)
                                   : 0;
            packet->pts = packet->dts = offset + rel;
            packet->duration = dur;
            packet->stream_index = outStream->index;
            packet->pos = -1;
            spanEnd = std::max(spanEnd, rel + dur);
            const int err = ffmpeg().av_interleaved_write_frame(out.get(), packet);
            if (err < 0)
                return failed(__LINE__, QStringLiteral("Cannot write"), err);
            if (stream.copied)
                stream.copied((offset + spanEnd) * av_q2d(outBase));
        }
        offset += spanEnd;
    }
    if (!outStream)
        return SvcErr::NOT_FOUND;
    const int err = ffmpeg().av_write_trailer(out.get());
    if (err < 0)
        return failed(__LINE__, QStringLiteral("Cannot finish"), err);
    ffmpeg().avio_flush(io.get());
    if (!sink.flush() || !sink.file.flush())
        return sink.stopped ? int(SvcErr::FAILED) : int(SvcErr::IO_FAILED);
    return SvcErr::OK;
}

int copyVideo(const std::vector<CopySpan>& spans, Container container, const QString& outPath,
              const std::function<bool()>& cancelled)
{
    if (spans.empty())
        return SvcErr::INVALID_PARAM;
    size_t at = 0;
    CopyStream stream;
    stream.next = [&](CopySpan& span) {
        if (at == spans.size())
            return int(SvcErr::NOT_FOUND);
        span = spans[at++];
        return int(SvcErr::OK);
    };
    stream.writing = [&](qint64) { return !cancelled || !cancelled(); };
    return streamVideo(stream, container, outPath);
}

// ---------------------------------------------------------------- live packets

namespace {

// The parameter sets (H.264 SPS and PPS; H.265 VPS, SPS and PPS) at the
// start of a key frame in Annex B form, with their start codes: what a
// container needs in its header when the stream's announcement had none.
QByteArray parameterSetsOf(const AVPacket* packet, AVCodecID codec)
{
    QByteArray sets;
    const uint8_t* p = packet->data;
    const uint8_t* end = p + packet->size;
    auto nextStart = [end](const uint8_t* from) {
        for (const uint8_t* q = from; q + 3 <= end; ++q)
            if (q[0] == 0 && q[1] == 0 && q[2] == 1)
                return q;
        return end;
    };
    for (const uint8_t* at = nextStart(p); at < end;) {
        const uint8_t* unit = at + 3;
        const uint8_t* next = nextStart(unit);
        const uint8_t* unitEnd = next;
        while (unitEnd > unit && unitEnd[-1] == 0) // a NAL unit never ends in zero
            --unitEnd;                             // the zero of a four-byte start code
        if (unit < unitEnd) {
            const int type = codec == AV_CODEC_ID_HEVC ? (unit[0] >> 1) & 0x3f : unit[0] & 0x1f;
            const bool set = codec == AV_CODEC_ID_HEVC ? (type >= 32 && type <= 34)
                                                       : (type == 7 || type == 8);
            if (set) {
                sets.append("\0\0\0\1", 4);
                sets.append(reinterpret_cast<const char*>(unit), int(unitEnd - unit));
            }
        }
        at = next;
    }
    return sets;
}

} // namespace

struct PacketWriter::Impl
{
    QString path;
    Container container = Container::Mp4;
    Output out;
    AVStream* stream = nullptr;
    AVPacket* copy = nullptr;
    AVRational inBase{1, 90000};
    qint64 firstPts = AV_NOPTS_VALUE; // in inBase
    qint64 lastDts = AV_NOPTS_VALUE;  // in the stream's base
    qint64 lastPts = 0;               // in inBase, from firstPts
    bool failed = false;

    ~Impl()
    {
        if (copy)
            ffmpeg().av_packet_free(&copy);
    }

    int start(const AVPacket* packet, const AVCodecParameters* par, int width, int height)
    {
        out = openOutput(path, container);
        if (!out)
            return SvcErr::FAILED;
        stream = ffmpeg().avformat_new_stream(out.get(), nullptr);
        if (!stream)
            return SvcErr::FAILED;
        ffmpeg().avcodec_parameters_copy(stream->codecpar, par);
        stream->codecpar->codec_tag = 0;
        if (width > 0 && height > 0) {
            stream->codecpar->width = width;
            stream->codecpar->height = height;
        }
        if (stream->codecpar->extradata_size <= 0) {
            const QByteArray sets = parameterSetsOf(packet, par->codec_id);
            if (!sets.isEmpty()) {
                auto* data = static_cast<uint8_t*>(
                    ffmpeg().av_malloc(size_t(sets.size()) + AV_INPUT_BUFFER_PADDING_SIZE));
                if (!data)
                    return SvcErr::FAILED;
                std::memcpy(data, sets.constData(), size_t(sets.size()));
                std::memset(data + sets.size(), 0, AV_INPUT_BUFFER_PADDING_SIZE);
                stream->codecpar->extradata = data;
                stream->codecpar->extradata_size = sets.size();
            }
        }
        stream->time_base = AVRational{1, 90000};
        if (openOutputFile(out.get(), path) < 0)
            return SvcErr::IO_FAILED;
        const int err = ffmpeg().avformat_write_header(out.get(), nullptr);
        if (err < 0) {
            logFailure(__LINE__, QStringLiteral("Cannot start"), path, err);
            return SvcErr::IO_FAILED;
        }
        copy = ffmpeg().av_packet_alloc();
        return copy ? int(SvcErr::OK) : int(SvcErr::FAILED);
    }
};

PacketWriter::PacketWriter()
    : d(std::make_unique<Impl>())
{}

PacketWriter::~PacketWriter()
{
    if (d->out)
        close();
}

void PacketWriter::open(const QString& path, Container container)
{
    d = std::make_unique<Impl>();
    d->path = path;
    d->container = container;
}

int PacketWriter::write(const AVPacket* packet, const AVCodecParameters* par, int width, int height,
                        int timeBaseNum, int timeBaseDen)
{
    if (d->failed)
        return SvcErr::IO_FAILED;
    if (!d->out) {
        if (!(packet->flags & AV_PKT_FLAG_KEY) || packet->pts == AV_NOPTS_VALUE)
            return SvcErr::OK; // a file starts with a key frame
        if (!videoLibrariesReady())
            return SvcErr::NOT_SUPPORTED;
        d->inBase = AVRational{timeBaseNum, timeBaseDen};
        const int rc = d->start(packet, par, width, height);
        if (rc != SvcErr::OK) {
            d->failed = true;
            d->out.reset();
            QFile::remove(d->path);
            return rc;
        }
        d->firstPts = packet->pts;
    }
    if (packet->pts == AV_NOPTS_VALUE)
        return SvcErr::OK;
    const AVRational outBase = d->stream->time_base;
    const qint64 rel = packet->pts - d->firstPts;
    if (ffmpeg().av_packet_ref(d->copy, packet) < 0)
        return SvcErr::FAILED;
    // A camera's clock may jump; the file's times only go forward.
    qint64 pts = ffmpeg().av_rescale_q(std::max<qint64>(0, rel), d->inBase, outBase);
    qint64 dts = packet->dts == AV_NOPTS_VALUE
                     ? pts
                     : ffmpeg().av_rescale_q(std::max<qint64>(0, packet->dts - d->firstPts),
                                             d->inBase, outBase);
    if (d->lastDts != AV_NOPTS_VALUE && dts <= d->lastDts)
        dts = d->lastDts + 1;
    pts = std::max(pts, dts);
    d->lastDts = dts;
    d->lastPts = std::max(d->lastPts, rel);
    d->copy->pts = pts;
    d->copy->dts = dts;
    d->copy->duration = 0;
    d->copy->pos = -1;
    d->copy->stream_index = d->stream->index;
    const int err = ffmpeg().av_interleaved_write_frame(d->out.get(), d->copy);
    ffmpeg().av_packet_unref(d->copy);
    if (err < 0) {
        logFailure(__LINE__, QStringLiteral("Cannot write"), d->path, err);
        d->failed = true;
        return SvcErr::IO_FAILED;
    }
    return SvcErr::OK;
}

int PacketWriter::close()
{
    if (!d->out)
        return SvcErr::NOT_FOUND;
    int err = d->failed ? AVERROR(EIO) : ffmpeg().av_write_trailer(d->out.get());
    d->out.reset();
    if (err < 0) {
        logFailure(__LINE__, QStringLiteral("Cannot finish"), d->path, err);
        return SvcErr::IO_FAILED;
    }
    return SvcErr::OK;
}

bool PacketWriter::started() const
{
    return d->firstPts != AV_NOPTS_VALUE;
}

qint64 PacketWriter::bytesWritten() const
{
    return d->out && d->out->pb ? ffmpeg().avio_seek(d->out->pb, 0, SEEK_CUR) : 0;
}

double PacketWriter::seconds() const
{
    return started() ? double(d->lastPts) * av_q2d(d->inBase) : 0;
}

// ---------------------------------------------------------------- reader

// The memory of the pictures a reader hands out. A player hands 25 pictures
// a second to its pane; a fresh buffer for each is a fresh mapping that the
// kernel fills with zeroed pages first, so a buffer comes back here once the
// last picture that uses it goes, whichever thread lets it go, and the next
// picture of the same size is written into it. The pool outlives its reader
// while any picture of it is held.
struct ReaderPictureBuffers
{
    // Buffers kept for pictures to come; beyond them, a returned buffer is
    // freed (a backward second holds up to a second of pictures at once).
    static constexpr size_t kKept = 4;

    std::mutex mutex;
    std::vector<uchar*> spare; // free buffers of `bytes` bytes
    size_t bytes = 0;
    bool closed = false; // the reader went: returned buffers are freed

    ~ReaderPictureBuffers()
    {
        for (uchar* b : spare)
            std::free(b);
    }

    // Ends the pool's use by its reader; the pictures held keep their memory.
    void close()
    {
        std::vector<uchar*> dropped;
        {
            std::lock_guard<std::mutex> lock(mutex);
            closed = true;
            dropped.swap(spare);
        }
        for (uchar* b : dropped)
            std::free(b);
    }
};

namespace {

// One handed-out buffer: what a picture's cleanup needs to give it back.
struct ReaderPictureLease
{
    std::shared_ptr<ReaderPictureBuffers> pool;
    uchar* data = nullptr;
    size_t bytes = 0;
};

// QImage's cleanup: the last copy of a picture went.
void returnReaderPicture(void* info)
{
    std::unique_ptr<ReaderPictureLease> lease(static_cast<ReaderPictureLease*>(info));
    // Taken out first: it may be the pool's last owner, and goes only after
    // its lock is released.
    const std::shared_ptr<ReaderPictureBuffers> pool = std::move(lease->pool);
    {
        std::lock_guard<std::mutex> lock(pool->mutex);
        if (!pool->closed && lease->bytes == pool->bytes
            && pool->spare.size() < ReaderPictureBuffers::kKept) {
            pool->spare.push_back(lease->data);
            lease->data = nullptr;
        }
    }
    std::free(lease->data);
}

// A picture of ow x oh whose memory comes from pool, laid out as
// VideoReader::pictureLayout() gives (the converter may write one row more
// than an odd height). The converter's
// vector code writes whole blocks of pixels: a row whose width is not a
// multiple of the block runs past it, and the last row past the end of a
// plain picture's memory. Rows are padded to a whole block, the buffer holds
// one block more and starts on a cache line. Null when out of memory.
QImage readerPicture(const std::shared_ptr<ReaderPictureBuffers>& pool, int ow, int oh)
{
    int bytesPerLine = 0;
    size_t bytes = 0;
    VideoReader::pictureLayout(QSize(ow, oh), bytesPerLine, bytes);
    uchar* buffer = nullptr;
    std::vector<uchar*> stale; // buffers of another size: freed outside the lock
    {
        std::lock_guard<std::mutex> lock(pool->mutex);
        if (pool->bytes != bytes) {
            stale.swap(pool->spare);
            pool->bytes = bytes;
        }
        if (!pool->spare.empty()) {
            buffer = pool->spare.back();
            pool->spare.pop_back();
        }
    }
    for (uchar* b : stale)
        std::free(b);
    if (!buffer)
        buffer = static_cast<uchar*>(std::aligned_alloc(64, (bytes + 63) & ~size_t(63)));
    if (!buffer)
        return QImage();
    auto* lease = new ReaderPictureLease{pool, buffer, bytes};
    QImage picture(buffer, ow, oh, bytesPerLine, QImage::Format_RGB32, &returnReaderPicture, lease);
    if (picture.isNull()) // its cleanup is not called
        returnReaderPicture(lease);
    return picture;
}

} // namespace

// Held by the reader's Impl, as the closers above.
namespace video_file_types {

// Converts decoded pictures to 32-bit pictures of a given size; its
// converter contexts and scaled picture are kept from one picture to the
// next (making a context again costs tens of milliseconds). The 4:2:0
// planes H.264 decodes to go to the size drawn in one pass where they are
// at most halved (planar); other pictures through FFmpeg's scaler.
struct FrameConverter
{
    PlanarScaler planar;
    SwsContext* sws = nullptr;
    // Scaling: the decoded picture brought to the size drawn in its own
    // format first (scaleSws into scaled), then converted at that size.
    SwsContext* scaleSws = nullptr;
    AVFrame* scaled = nullptr;

    FrameConverter() = default;
    FrameConverter(const FrameConverter&) = delete;
    FrameConverter& operator=(const FrameConverter&) = delete;
    FrameConverter& operator=(FrameConverter&& o) noexcept
    {
        std::swap(planar, o.planar);
        std::swap(sws, o.sws);
        std::swap(scaleSws, o.scaleSws);
        std::swap(scaled, o.scaled);
        return *this;
    }
    ~FrameConverter()
    {
        if (!sws && !scaleSws && !scaled)
            return;
        ffmpeg().sws_freeContext(sws);
        ffmpeg().sws_freeContext(scaleSws);
        ffmpeg().av_frame_free(&scaled);
    }

    // frame scaled to ow x oh and converted into bits.
    bool convert(const AVFrame* frame, uchar* bits, int bytesPerLine, int ow, int oh);
    // Makes the contexts and the scaled picture for pictures of w x h in
    // format to ow x oh (what convert() needs), and gives the rows and
    // columns converted; false when they cannot be made.
    bool ready(int w, int h, AVPixelFormat format, int ow, int oh, int& rows, int& columns);
};

// What a live stream's reads wait for: a stop, or a network that stays
// silent past the deadline.
struct LiveInterrupt
{
    std::function<bool()> stopped;
    std::atomic<qint64> deadlineMs{0}; // of the steady clock
    qint64 timeoutMs = 5000;

    static qint64 nowMs()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    void touch() { deadlineMs = nowMs() + timeoutMs; }
    static int passed(void* opaque)
    {
        auto* self = static_cast<LiveInterrupt*>(opaque);
        if (self->stopped && self->stopped())
            return 1;
        return nowMs() > self->deadlineMs ? 1 : 0;
    }
};

} // namespace video_file_types

namespace {
using video_file_types::FrameConverter;
using video_file_types::LiveInterrupt;
} // namespace

struct VideoReader::Impl
{
    Input in;
    int index = -1;
    AVCodecContext* dec = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    FrameConverter converter;
    // The memory of the pictures handed out, shared with the ones held.
    std::shared_ptr<ReaderPictureBuffers> buffers = std::make_shared<ReaderPictureBuffers>();
    double skipUntil = -1;
    bool flushed = false;
    // Packets before the next key frame are not decoded (after a seek,
    // which may land between key frames, and at a live stream's start).
    bool needKey = false;
    // A live stream: a damaged packet is passed over, not an end.
    std::shared_ptr<LiveInterrupt> live;
    std::function<void(const AVPacket*, const AVStream*, const AVCodecContext*)> observer;
    int soundIndex = -1; // a live stream's audio track, if it has one
    std::function<void(const AVPacket*, const AVStream*)> soundObserver;

    // The decoded picture scaled to ow x oh and converted into bits.
    bool convertInto(uchar* bits, int bytesPerLine, int ow, int oh)
    {
        // Drawn smaller than decoded, the block edges that the loop filter
        // smooths are smaller than a pixel: it is left out of the pictures
        // no other picture is predicted from (leaving it out of the others
        // would carry their edges into the pictures after them).
        if (!dec)
            return false;
        const AVDiscard skip = ow < dec->width && oh < dec->height ? AVDISCARD_NONREF
                                                                   : AVDISCARD_DEFAULT;
        if (dec->skip_loop_filter != skip)
            dec->skip_loop_filter = skip;
        return converter.convert(frame, bits, bytesPerLine, ow, oh);
    }
    // Opens the decoder of the input's video stream.
    int openDecoder(bool needSize);

    ~Impl()
    {
        if (buffers)
            buffers->close();
        if (!frame && !packet && !dec)
            return;
        ffmpeg().av_frame_free(&frame);
        ffmpeg().av_packet_free(&packet);
        ffmpeg().avcodec_free_context(&dec);
    }
};

VideoReader::VideoReader()
    : d(std::make_unique<Impl>())
{}

VideoReader::~VideoReader() = default;

int VideoReader::open(const QString& path)
{
    // The pictures' memory goes on from file to file (a player opens the
    // next recorded minute or piece as it plays on).
    std::shared_ptr<ReaderPictureBuffers> buffers = std::move(d->buffers);
    // So do the converter's contexts and the scaled picture: making a
    // context again costs tens of milliseconds, most of the time a seek
    // into a minute not made yet took to its first picture.
    FrameConverter converter;
    converter = std::move(d->converter);
    d = std::make_unique<Impl>();
    if (buffers)
        d->buffers = std::move(buffers);
    if (!videoLibrariesReady())
        return SvcErr::NOT_SUPPORTED;
    d->converter = std::move(converter);
    d->in = openInput(path, d->index);
    if (!d->in)
        return SvcErr::IO_FAILED;
    return d->openDecoder(true);
}

int VideoReader::Impl::openDecoder(bool needSize)
{
    const AVCodecParameters* par = in->streams[index]->codecpar;
    const AVCodec* codec = ffmpeg().avcodec_find_decoder(par->codec_id);
    if (!codec || (needSize && (par->width <= 0 || par->height <= 0)))
        return SvcErr::NOT_SUPPORTED;
    dec = ffmpeg().avcodec_alloc_context3(codec);
    ffmpeg().avcodec_parameters_to_context(dec, par);
    dec->thread_count = 1;
    // A later picture may announce another size than the first.
    dec->max_pixels = kMaxPicturePixels;
    if (live)
        dec->flags |= AV_CODEC_FLAG_LOW_DELAY; // each picture out as soon as it is in
    if (ffmpeg().avcodec_open2(dec, codec, nullptr) < 0)
        return SvcErr::NOT_SUPPORTED;
    frame = ffmpeg().av_frame_alloc();
    packet = ffmpeg().av_packet_alloc();
    return SvcErr::OK;
}

int VideoReader::openLive(const LiveSource& source)
{
    auto observer = std::move(d->observer);
    auto soundObserver = std::move(d->soundObserver);
    std::shared_ptr<ReaderPictureBuffers> buffers = std::move(d->buffers);
    FrameConverter converter;
    converter = std::move(d->converter);
    d = std::make_unique<Impl>();
    if (buffers)
        d->buffers = std::move(buffers);
    if (!videoLibrariesReady())
        return SvcErr::NOT_SUPPORTED;
    d->converter = std::move(converter);
    d->observer = std::move(observer);
    d->soundObserver = std::move(soundObserver);
    auto interrupt = std::make_shared<LiveInterrupt>();
    interrupt->stopped = source.stopped;
    interrupt->timeoutMs = std::max(100, source.timeoutMs);
    // Opening is several exchanges, each bounded by the socket's time-out.
    interrupt->deadlineMs = LiveInterrupt::nowMs() + 2 * interrupt->timeoutMs;
    AVFormatContext* raw = ffmpeg().avformat_alloc_context();
    if (!raw)
        return SvcErr::FAILED;
    raw->interrupt_callback = AVIOInterruptCB{&LiveInterrupt::passed, interrupt.get()};
    AVDictionary* opts = nullptr;
    // RTSP and what it carries its video in; nothing else (no HTTP, no file).
    ffmpeg().av_dict_set(&opts, "protocol_whitelist", "rtsp,rtp,udp,tcp", 0);
    ffmpeg().av_dict_set(&opts, "format_whitelist", "rtsp", 0);
    ffmpeg().av_dict_set(&opts, "rtsp_transport", source.tcp ? "tcp" : "udp", 0);
    // The camera's sound too, for the pane whose sound is on.
    ffmpeg().av_dict_set(&opts, "allowed_media_types", "video+audio", 0);
    ffmpeg().av_dict_set_int(&opts, "timeout", qint64(interrupt->timeoutMs) * 1000, 0);
    // Room for a key frame of a large picture arriving at once over UDP.
    ffmpeg().av_dict_set_int(&opts, "buffer_size", 4 * 1024 * 1024, 0);
    const QByteArray url = source.url.toUtf8();
    int err = ffmpeg().avformat_open_input(&raw, url.constData(), nullptr, &opts);
    ffmpeg().av_dict_free(&opts);
    if (err < 0) {
        if (!(source.stopped && source.stopped()))
            logFailure(__LINE__, QStringLiteral("Cannot open"), source.name, err);
        return err == AVERROR(EACCES) || err == AVERROR_HTTP_UNAUTHORIZED
                       || err == AVERROR_HTTP_FORBIDDEN
                   ? int(SvcErr::WRONG_PASSWORD)
                   : int(SvcErr::IO_FAILED);
    }
    d->in = Input(raw, InputCloser{interrupt});
    d->live = interrupt;
    d->index = ffmpeg().av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (d->index < 0) {
        logFailure(__LINE__, QStringLiteral("No video in"), source.name, d->index);
        return SvcErr::NOT_SUPPORTED;
    }
    d->soundIndex = std::max(
        -1, ffmpeg().av_find_best_stream(raw, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0));
    d->needKey = true;
    interrupt->touch();
    const int rc = d->openDecoder(false);
    if (rc != SvcErr::OK)
        svcLog(4, "svc/media", __LINE__,
               QStringLiteral("No decoder for the video of %1").arg(source.name));
    return rc;
}

void VideoReader::setSoundObserver(std::function<void(const AVPacket*, const AVStream*)> observer)
{
    d->soundObserver = std::move(observer);
}

void VideoReader::setPacketObserver(
    std::function<void(const AVPacket*, const AVStream*, const AVCodecContext*)> observer)
{
    d->observer = std::move(observer);
}

QString VideoReader::codecName() const
{
    if (!d->dec || !d->dec->codec)
        return QString();
    if (d->dec->codec_id == AV_CODEC_ID_H264)
        return QStringLiteral("H264");
    if (d->dec->codec_id == AV_CODEC_ID_HEVC)
        return QStringLiteral("H265");
    return QString::fromLatin1(d->dec->codec->name).toUpper();
}

std::shared_ptr<AVFrame> VideoReader::heldPicture() const
{
    if (!d->frame || !d->frame->data[0] || d->frame->width <= 0)
        return nullptr;
    AVFrame* copy = ffmpeg().av_frame_clone(d->frame);
    if (!copy)
        return nullptr;
    return std::shared_ptr<AVFrame>(copy, [](AVFrame* f) { ffmpeg().av_frame_free(&f); });
}

QImage pictureOf(const AVFrame* frame)
{
    if (!frame || !frame->data[0] || frame->width <= 0 || frame->height <= 0)
        return QImage();
    int bytesPerLine = 0;
    size_t bytes = 0;
    VideoReader::pictureLayout(QSize(frame->width, frame->height), bytesPerLine, bytes);
    // The converter may write past the last row: a picture of one row more.
    QImage padded(bytesPerLine / 4, int((bytes + size_t(bytesPerLine) - 1) / size_t(bytesPerLine)),
                  QImage::Format_RGB32);
    if (padded.isNull() || padded.bytesPerLine() != bytesPerLine)
        return QImage();
    FrameConverter converter;
    if (!converter.convert(frame, padded.bits(), bytesPerLine, frame->width, frame->height))
        return QImage();
    return padded.copy(0, 0, frame->width, frame->height);
}

double VideoReader::duration() const
{
    if (!d->in)
        return 0;
    const AVStream* s = d->in->streams[d->index];
    if (s->duration > 0)
        return s->duration * av_q2d(s->time_base);
    return d->in->duration > 0 ? double(d->in->duration) / AV_TIME_BASE : 0;
}

int VideoReader::width() const
{
    return d->dec ? d->dec->width : 0;
}

int VideoReader::height() const
{
    return d->dec ? d->dec->height : 0;
}

int VideoReader::seek(double sec)
{
    if (!d->dec)
        return SvcErr::FAILED;
    const AVStream* s = d->in->streams[d->index];
    const qint64 start = s->start_time == AV_NOPTS_VALUE ? 0 : s->start_time;
    // A transport stream is sought by its times, not by its key frames:
    // from a little before, the key frame before sec is among what follows.
    const bool byTime = d->in->iformat && std::strcmp(d->in->iformat->name, "mpegts") == 0;
    const double from = byTime ? sec - kTransportSeekMargin : sec;
    const qint64 ts = start + qint64(std::floor(std::max(0.0, from) / av_q2d(s->time_base)));
    if (ffmpeg().av_seek_frame(d->in.get(), d->index, ts, AVSEEK_FLAG_BACKWARD) < 0)
        return SvcErr::FAILED;
    ffmpeg().avcodec_flush_buffers(d->dec);
    d->flushed = false;
    d->skipUntil = sec;
    // Decoding starts at a key frame: a seek by time may land between them.
    d->needKey = true;
    return SvcErr::OK;
}

bool VideoReader::read(QImage& picture, double& sec)
{
    if (!decode(sec))
        return false;
    picture = this->picture();
    return !picture.isNull();
}

bool VideoReader::decode(double& sec)
{
    if (!d->dec)
        return false;
    const AVStream* s = d->in->streams[d->index];
    const qint64 start = s->start_time == AV_NOPTS_VALUE ? 0 : s->start_time;
    for (;;) {
        ffmpeg().av_frame_unref(d->frame);
        const int got = ffmpeg().avcodec_receive_frame(d->dec, d->frame);
        if (got == 0) {
            const qint64 pts = d->frame->best_effort_timestamp;
            const double t = pts == AV_NOPTS_VALUE ? 0 : (pts - start) * av_q2d(s->time_base);
            // From the key frame before a seek's time up to it: decoded only.
            if (t + 1e-3 < d->skipUntil)
                continue;
            d->skipUntil = -1;
            sec = t;
            return true;
        }
        if (got == AVERROR_EOF)
            return false;
        if (got != AVERROR(EAGAIN))
            return false;
        if (d->flushed)
            return false;
        // The decoder wants more: the next packet of the video stream.
        int err = 0;
        while ((err = ffmpeg().av_read_frame(d->in.get(), d->packet)) >= 0
               && d->packet->stream_index != d->index) {
            if (d->packet->stream_index == d->soundIndex && d->soundObserver)
                d->soundObserver(d->packet, d->in->streams[d->soundIndex]);
            ffmpeg().av_packet_unref(d->packet);
        }
        if (err < 0) {
            // A live stream that ends or stops answering has dropped: what
            // its decoder holds is not waited for.
            if (d->live)
                return false;
            d->flushed = true;
            ffmpeg().avcodec_send_packet(d->dec, nullptr);
            continue;
        }
        if (d->live)
            d->live->touch();
        const bool key = (d->packet->flags & AV_PKT_FLAG_KEY) != 0;
        if (d->needKey && !key) {
            if (d->observer)
                d->observer(d->packet, d->in->streams[d->index], d->dec);
            ffmpeg().av_packet_unref(d->packet);
            continue;
        }
        d->needKey = false;
        err = ffmpeg().avcodec_send_packet(d->dec, d->packet);
        if (d->observer)
            d->observer(d->packet, d->in->streams[d->index], d->dec);
        ffmpeg().av_packet_unref(d->packet);
        if (err < 0 && err != AVERROR(EAGAIN) && !d->live)
            return false;
    }
}

void VideoReader::pictureLayout(const QSize& size, int& bytesPerLine, size_t& bytes)
{
    const int width = std::max(1, size.width());
    const int height = std::max(1, size.height());
    bytesPerLine = ((width + 31) & ~31) * 4;
    bytes = size_t(bytesPerLine) * size_t((height + 1) & ~1) + 256;
}

QImage VideoReader::picture(const QSize& size)
{
    if (!d->frame || !d->frame->data[0] || d->frame->width <= 0 || d->frame->height <= 0)
        return QImage();
    const int ow = size.isEmpty() ? d->frame->width : size.width();
    const int oh = size.isEmpty() ? d->frame->height : size.height();
    QImage picture = readerPicture(d->buffers, ow, oh);
    if (picture.isNull() || !d->convertInto(picture.bits(), int(picture.bytesPerLine()), ow, oh))
        return QImage();
    return picture;
}

bool VideoReader::pictureInto(QImage& into)
{
    int bytesPerLine = 0;
    size_t bytes = 0;
    pictureLayout(into.size(), bytesPerLine, bytes);
    // bits() of a picture held elsewhere would copy it first: written
    // where nobody reads it.
    if (into.isNull() || into.format() != QImage::Format_RGB32 || !into.isDetached()
        || into.bytesPerLine() != bytesPerLine)
        return false;
    return d->convertInto(into.bits(), bytesPerLine, into.width(), into.height());
}

bool FrameConverter::ready(int w, int h, AVPixelFormat format, int ow, int oh, int& rows,
                           int& columns)
{
    if (w <= 0 || h <= 0 || ow <= 0 || oh <= 0)
        return false;
    // The converter's vector code converts rows in pairs and falls back to
    // plain code, five to ten times slower, for an odd number of them: a
    // scaled picture of an odd height gets one row more, a copy of its
    // last, converted with the others and not shown. An odd width makes the
    // converter interpolate every chroma sample, at twice the cost, and its
    // cached context then never matches the flags asked for, so it was made
    // again for every picture: a scaled picture of an odd width gets one
    // column more the same way, in the padding of its rows.
    rows = oh;
    columns = ow;
    if (ow != w || oh != h) {
        rows = (oh + 1) & ~1;
        columns = (ow + 1) & ~1;
        // Scaling in the decoder's own planar format and converting the
        // result at that size costs a fraction of converting while scaling:
        // the converter's scaling output to packed pixels has no fast path,
        // the planar scaler and the plain conversion have.
        if (!scaled || scaled->width != columns || scaled->height != rows
            || scaled->format != format) {
            ffmpeg().av_frame_free(&scaled);
            scaled = ffmpeg().av_frame_alloc();
            if (!scaled)
                return false;
            scaled->format = format;
            scaled->width = columns;
            scaled->height = rows;
            if (ffmpeg().av_frame_get_buffer(scaled, 64) < 0) {
                ffmpeg().av_frame_free(&scaled);
                return false;
            }
        }
        // Fast bilinear: the picture fills a pane, where the finer filter's
        // difference does not show and its cost does.
        scaleSws = ffmpeg().sws_getCachedContext(scaleSws, w, h, format, ow, oh, format,
                                                 SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaleSws)
            return false;
    }
    // Same size in and out: no filter runs, the flag only picks the fast
    // conversion. An odd width left (a file's own) is converted with the
    // flag the converter takes for it anyway, so that its context is kept.
    const int flags = SWS_POINT | ((columns & 1) ? SWS_FULL_CHR_H_INT : 0);
    sws = ffmpeg().sws_getCachedContext(sws, columns, rows, format, columns, rows, AV_PIX_FMT_RGB32,
                                        flags, nullptr, nullptr, nullptr);
    return sws != nullptr;
}

bool FrameConverter::convert(const AVFrame* frame, uchar* bits, int bytesPerLine, int ow, int oh)
{
    if (!frame || !frame->data[0] || frame->width <= 0 || frame->height <= 0 || !bits)
        return false;
    const int w = frame->width;
    const int h = frame->height;
    const AVPixelFormat format = AVPixelFormat(frame->format);
    if ((format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P)
        && PlanarScaler::takes(w, h, ow, oh) && frame->linesize[0] > 0 && frame->linesize[1] > 0
        && frame->linesize[2] > 0) {
        const uint8_t* const planes[3] = {frame->data[0], frame->data[1], frame->data[2]};
        const int strides[3] = {frame->linesize[0], frame->linesize[1], frame->linesize[2]};
        const bool fullRange = format == AV_PIX_FMT_YUVJ420P
                               || frame->color_range == AVCOL_RANGE_JPEG;
        return planar.scale(planes, strides, w, h, fullRange, bits, bytesPerLine, ow, oh);
    }
    int rows = 0;
    int columns = 0;
    if (!ready(w, h, format, ow, oh, rows, columns))
        return false;
    const AVFrame* from = frame;
    if (ow != w || oh != h) {
        ffmpeg().sws_scale(scaleSws, from->data, from->linesize, 0, h, scaled->data,
                           scaled->linesize);
        uint8_t* luma = scaled->data[0];
        const int stride = scaled->linesize[0];
        if (columns != ow) {
            // The extra column repeats the last; the chroma columns cover it.
            for (int y = 0; y < oh; ++y)
                luma[qsizetype(y) * stride + ow] = luma[qsizetype(y) * stride + ow - 1];
        }
        if (rows != oh) {
            // The extra row repeats the last; the chroma rows cover it.
            std::memcpy(luma + qsizetype(oh) * stride, luma + qsizetype(oh - 1) * stride,
                        size_t(columns));
        }
        from = scaled;
    }
    uint8_t* dst[1] = {bits};
    const int stride[1] = {bytesPerLine};
    ffmpeg().sws_scale(sws, from->data, from->linesize, 0, rows, dst, stride);
    return true;
}

void VideoReader::prepareConversion(const QSize& from, const QSize& to)
{
    if (!videoLibrariesReady() || from.isEmpty() || to.isEmpty())
        return;
    // The planar scaler needs no preparing; the converter's contexts are
    // made only for what it does not take.
    if (PlanarScaler::takes(from.width(), from.height(), to.width(), to.height()))
        return;
    int rows = 0;
    int columns = 0;
    // The planar format H.264 and H.265 cameras send; another is made when
    // it comes.
    d->converter.ready(from.width(), from.height(), AV_PIX_FMT_YUV420P, to.width(), to.height(),
                       rows, columns);
}

QString VideoReader::decoderSettings() const
{
    return decoderSettingsOf(d->dec);
}

QString decoderSettingsOf(const AVCodecContext* decoder)
{
    if (!decoder)
        return QString();
    return QStringLiteral("%1, %2 thread(s) of type %3, skip_frame %4, skip_idct %5, "
                          "skip_loop_filter %6, lowres %7, flags 0x%8, flags2 0x%9")
        .arg(QLatin1String(decoder->codec ? decoder->codec->name : "?"))
        .arg(decoder->thread_count)
        .arg(decoder->thread_type)
        .arg(int(decoder->skip_frame))
        .arg(int(decoder->skip_idct))
        .arg(int(decoder->skip_loop_filter))
        .arg(decoder->lowres)
        .arg(decoder->flags, 0, 16)
        .arg(decoder->flags2, 0, 16);
}

bool isPlayableVideo(const QString& path)
{
    VideoReader r;
    if (r.open(path) != SvcErr::OK)
        return false;
    QImage img;
    double t = 0;
    return r.read(img, t);
}

} // namespace media
} // namespace svc
