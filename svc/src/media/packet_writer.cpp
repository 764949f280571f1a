#include "media/packet_writer.h"

#include "media/av_io.h"
#include "svc_errors.h"

#include <QFile>

#include <algorithm>
#include <cstring>

namespace svc {
namespace media {

using namespace av_io;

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

} // namespace media
} // namespace svc
