/*
 * Turns pictures into H.264 packets and muxes them into one output file. open() builds the whole
 * chain once: output, encoder, stream, header, then the frame and two converters that write()
 * reuses for each picture. A picture goes through the packed buffer into the frame, takes a frame
 * slot as its timestamp, and drain() moves whatever the encoder has ready into the file. close()
 * flushes the encoder and writes the trailer, while discard() drops the output without either. The
 * open flag gates write() and close(), and is set only when open() has fully succeeded.
 */
#include "media/video_writer.h"

#include "base/log.h"
#include "media/av_io.h"
#include "svc_errors.h"

#include <algorithm>
#include <vector>

namespace svc {
namespace media {

using namespace av_io;

struct VideoWriter::Impl
{
    Output out;
    AVCodecContext* enc = nullptr;
    // Belongs to the context in out, so it is not freed here and is not valid once out is reset.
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
    bool fragmented = false; // a kill leaves what is flushed playable

    ~Impl()
    {
        // Nothing made: FFmpeg is not loaded for a writer never opened.
        if (!sws && !toPacked && !frame && !packet && !enc)
            return;
        // These calls accept null, so an open() that stopped halfway is freed the same way. out is
        // a member and goes after this body, once the encoder is gone.
        ffmpeg().sws_freeContext(sws);
        ffmpeg().sws_freeContext(toPacked);
        ffmpeg().av_frame_free(&frame);
        ffmpeg().av_packet_free(&packet);
        ffmpeg().avcodec_free_context(&enc);
    }

    // Sends one frame, or null to start the flush, then writes packets until the encoder wants
    // more input (EAGAIN) or is empty after a flush (EOF). Both ends count as success.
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
            // The encoder counts in frames, but the muxer may have chosen its own time base when
            // the header was written. At 25 fps, slot 10 becomes 36000 in a 1/90000 base.
            ffmpeg().av_packet_rescale_ts(packet, enc->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // Read before the write, which takes over the packet's reference and leaves the packet
            // blank.
            const bool key = (packet->flags & AV_PKT_FLAG_KEY) != 0;
            err = ffmpeg().av_interleaved_write_frame(out.get(), packet);
            if (err < 0)
                return err;
            // The fragment before a key frame on the disk at once: a kill
            // loses at most the one being written.
            if (key && fragmented && out->pb)
                ffmpeg().avio_flush(out->pb);
        }
    }
};

VideoWriter::VideoWriter()
    : d(std::make_unique<Impl>())
{}

// A writer still open finishes its file here, but a failure is only logged; a caller that needs
// the result calls close() itself.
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
    // Rounded down to even, since 4:2:0 shares each colour sample among 2x2 pixels: 641x361
    // becomes 640x360.
    d->size = QSize(width & ~1, height & ~1);
    d->out = openOutput(path, container);
    d->fragmented = container != Container::Mp4;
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
    // Must be set before the encoder is opened: the parameter sets then go into its extradata,
    // which is copied to the stream below for the header.
    if (d->out->oformat->flags & AVFMT_GLOBALHEADER)
        e->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // The results are ignored, so a fallback encoder without these options still opens. With
    // scenecut off, a scene change adds no key frame of its own.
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
    err = writeHeader(d->out.get(), container);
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
    // The encoder may still hold the buffer of the previous picture; this gives the frame a new
    // one in that case, so that picture is not overwritten.
    ffmpeg().av_frame_make_writable(d->frame);
    const uint8_t* data[1] = {src.constBits()};
    const int stride[1] = {int(src.bytesPerLine())};
    uint8_t* packed[1] = {d->packed.data()};
    const int packedStride[1] = {d->size.width() * 3};
    ffmpeg().sws_scale(d->toPacked, data, stride, 0, d->size.height(), packed, packedStride);
    const uint8_t* packedIn[1] = {d->packed.data()};
    ffmpeg().sws_scale(d->sws, packedIn, packedStride, 0, d->size.height(), d->frame->data,
                       d->frame->linesize);
    // Timestamps must rise, so a slot already passed moves up to the next free one. With next at
    // 5, slot 3 is written as 5 and next becomes 6; slot 9 is written as 9 and next becomes 10.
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
    // Cleared first, so a second close() or the destructor does not flush an encoder that has
    // already ended.
    d->open = false;
    int err = d->drain(nullptr);
    if (err >= 0)
        err = ffmpeg().av_write_trailer(d->out.get());
    // After the trailer, which needs the output, and on failure too, so the file is not held open.
    d->out.reset();
    if (err < 0) {
        logFailure(__LINE__, QStringLiteral("Cannot finish"), d->path, err);
        return SvcErr::IO_FAILED;
    }
    return SvcErr::OK;
}

// With open cleared, the destructor will not try to finish the file. The encoder and converters
// stay until the next open() or destruction.
void VideoWriter::discard()
{
    d->open = false;
    d->out.reset();
}

// Counts pictures, not slots: pictures at slots 0, 1 and 9 give 3.
qint64 VideoWriter::framesWritten() const
{
    return d->pictures;
}

// A seek by 0 from the current position only reports it, bytes still buffered included. Without an
// output, as after close() or discard(), it is 0.
qint64 VideoWriter::bytesWritten() const
{
    return d->out && d->out->pb ? ffmpeg().avio_seek(d->out->pb, 0, SEEK_CUR) : 0;
}

} // namespace media
} // namespace svc
