#include "media/video_copy.h"

#include "base/log.h"
#include "media/av_io.h"
#include "svc_errors.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <memory>

namespace svc {
namespace media {

using namespace av_io;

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

} // namespace media
} // namespace svc
