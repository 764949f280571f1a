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

    AVStream* outVideo = nullptr;
    AVStream* outSound = nullptr; // the first span's sound, when the container takes it
    double offset = 0;            // seconds of the output where the next span starts
    qint64 lastVideoDts = AV_NOPTS_VALUE;
    qint64 lastSoundDts = AV_NOPTS_VALUE;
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
        int soundIndex = -1;
        for (unsigned i = 0; i < in->nb_streams && soundIndex < 0; ++i)
            if (in->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO)
                soundIndex = int(i);
        if (!outVideo) {
            outVideo = ffmpeg().avformat_new_stream(out.get(), nullptr);
            ffmpeg().avcodec_parameters_copy(outVideo->codecpar, inStream->codecpar);
            outVideo->codecpar->codec_tag = 0;
            outVideo->time_base = AVRational{1, 90000};
            outVideo->avg_frame_rate = inStream->avg_frame_rate;
            if (soundIndex >= 0
                && ffmpeg().avformat_query_codec(out->oformat,
                                                 in->streams[soundIndex]->codecpar->codec_id,
                                                 FF_COMPLIANCE_NORMAL)
                       == 1) {
                outSound = ffmpeg().avformat_new_stream(out.get(), nullptr);
                ffmpeg().avcodec_parameters_copy(outSound->codecpar,
                                                 in->streams[soundIndex]->codecpar);
                outSound->codecpar->codec_tag = 0;
                outSound->time_base = in->streams[soundIndex]->time_base;
            }
            const int err = ffmpeg().avformat_write_header(out.get(), nullptr);
            if (err < 0)
                return failed(__LINE__, QStringLiteral("Cannot start"), err);
        }
        // Sound of another kind than the first span's is left out.
        if (soundIndex >= 0
            && (!outSound
                || in->streams[soundIndex]->codecpar->codec_id != outSound->codecpar->codec_id))
            soundIndex = -1;
        const AVRational soundBase = soundIndex >= 0 ? in->streams[soundIndex]->time_base
                                                     : AVRational{1, 1};
        const qint64 from = qint64(std::floor(span.fromSec / av_q2d(inBase)));
        const qint64 to = qint64(std::llround(span.toSec / av_q2d(inBase)));
        if (from > 0)
            ffmpeg().av_seek_frame(in.get(), index, from, AVSEEK_FLAG_BACKWARD);
        // The span starts at the key frame at or before its start: the
        // packets keep their own order and composition (B-frames), moved so
        // that the key frame is decoded at the span's place in the output.
        qint64 originDts = AV_NOPTS_VALUE;
        qint64 keyPts = AV_NOPTS_VALUE;
        double originSec = 0;
        double spanEnd = 0; // seconds from the origin
        const auto moved = [&](qint64 t, AVRational base, AVRational outBase, double shift) {
            return std::llround((double(t) * av_q2d(base) - shift + offset) / av_q2d(outBase));
        };
        // Moves the packet to its place in the output's stream; false when
        // it would be decoded no later than the one written before it.
        const auto place = [&](AVStream* target, AVRational base, qint64& lastDts) {
            const AVRational outBase = target->time_base;
            const qint64 dts = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
            const qint64 outDts = moved(dts, base, outBase, originSec);
            if (lastDts != AV_NOPTS_VALUE && outDts <= lastDts)
                return false;
            packet->pts = moved(packet->pts, base, outBase, originSec);
            packet->dts = outDts;
            packet->duration = packet->duration > 0
                                   ? ffmpeg().av_rescale_q(packet->duration, base, outBase)
                                   : 0;
            packet->stream_index = target->index;
            lastDts = outDts;
            return true;
        };
        while (ffmpeg().av_read_frame(in.get(), packet) >= 0) {
            std::unique_ptr<AVPacket, void (*)(AVPacket*)> unref(
                packet, [](AVPacket* p) { ffmpeg().av_packet_unref(p); });
            if (packet->stream_index == index) {
                if (packet->pts == AV_NOPTS_VALUE)
                    continue;
                if (originDts == AV_NOPTS_VALUE) {
                    if (!(packet->flags & AV_PKT_FLAG_KEY))
                        continue;
                    originDts = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
                    keyPts = packet->pts;
                    originSec = double(originDts) * av_q2d(inBase);
                }
                if (packet->pts >= to)
                    break;
                // Pictures shown before the key frame need the span before it.
                if (packet->pts < keyPts)
                    continue;
                const double duration = packet->duration > 0
                                            ? double(packet->duration) * av_q2d(inBase)
                                            : 0.0;
                if (!place(outVideo, inBase, lastVideoDts))
                    continue;
                spanEnd = std::max(spanEnd,
                                   packet->pts * av_q2d(outVideo->time_base) - offset + duration);
            } else if (packet->stream_index == soundIndex && originDts != AV_NOPTS_VALUE
                       && packet->pts != AV_NOPTS_VALUE) {
                if (double(packet->pts) * av_q2d(soundBase) < double(keyPts) * av_q2d(inBase))
                    continue; // sound before the first picture
                if (!place(outSound, soundBase, lastSoundDts))
                    continue;
            } else {
                continue;
            }
            packet->pos = -1;
            unref.release(); // the muxer takes the packet's data
            const int err = ffmpeg().av_interleaved_write_frame(out.get(), packet);
            if (err < 0)
                return failed(__LINE__, QStringLiteral("Cannot write"), err);
            if (stream.copied)
                stream.copied(offset + spanEnd);
        }
        offset += spanEnd;
    }
    if (!outVideo)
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
