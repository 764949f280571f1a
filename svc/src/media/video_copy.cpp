#include "media/video_copy.h"

#include "base/log.h"
#include "media/av_io.h"
#include "media/hevc_sets.h"
#include "svc_errors.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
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

// The clock's ticks in sec (rounded down or to the nearest), within what
// the clock holds: a time past any file's end is its end, one before its
// start or no time at all its start, never one converted past the clock's
// range.
qint64 ticksOf(double sec, AVRational base, bool nearest)
{
    constexpr double kMostTicks = 4611686018427387904.0; // 2^62
    const double tick = av_q2d(base);
    if (!(tick > 0) || !(sec > 0))
        return 0;
    const double ticks = std::min(nearest ? std::round(sec / tick) : std::floor(sec / tick),
                                  kMostTicks);
    return qint64(ticks);
}

struct IoCloser
{
    void operator()(AVIOContext* io) const
    {
        if (io)
            ffmpeg().av_freep(&io->buffer);
        ffmpeg().avio_context_free(&io);
    }
};

// Copies spans one after the other into the output: the first span's video
// and its sound (where the container takes it) make the output's streams;
// each packet keeps its own order and composition (B-frames), moved so that
// the span's first key frame is decoded where the span before it ended.
class SpanCopier
{
public:
    using Failed = std::function<int(int line, const QString& what, int err)>;
    using Packet = std::unique_ptr<AVPacket, void (*)(AVPacket*)>;
    SpanCopier(AVFormatContext* out, std::function<void(double)> copied, Failed failed)
        : m_out(out)
        , m_copied(std::move(copied))
        , m_failed(std::move(failed))
        , m_packet(ffmpeg().av_packet_alloc(), [](AVPacket* p) { ffmpeg().av_packet_free(&p); })
    {}

    bool started() const { return m_video != nullptr; }

    // From the key frame at or before the span's start to its end. 0 or a code.
    int copy(const CopySpan& span)
    {
        int index = -1;
        Input in = openInput(span.path, index);
        if (!in || !m_packet)
            return SvcErr::IO_FAILED;
        int soundIndex = soundOf(in.get());
        if (soundIndex >= 0 && !soundTold(in->streams[soundIndex]->codecpar, span.path))
            soundIndex = -1;
        if (!m_video)
            if (const int rc = start(in.get(), index, soundIndex))
                return rc;
        // Sound of another kind than the first span's is left out.
        if (soundIndex >= 0
            && (!m_sound
                || in->streams[soundIndex]->codecpar->codec_id != m_sound->codecpar->codec_id
                || !soundAlike(in->streams[soundIndex]->codecpar, span.path)))
            soundIndex = -1;
        m_inBase = in->streams[index]->time_base;
        m_soundBase = soundIndex >= 0 ? in->streams[soundIndex]->time_base : AVRational{1, 1};
        m_pictureTicks = pictureTicksOf(in->streams[index]);
        const qint64 from = ticksOf(span.fromSec, m_inBase, false);
        const qint64 to = ticksOf(span.toSec, m_inBase, true);
        if (from > 0)
            ffmpeg().av_seek_frame(in.get(), index, from, AVSEEK_FLAG_BACKWARD);
        m_keyPts = AV_NOPTS_VALUE;
        m_spanEnd = 0;
        m_held.clear();
        m_pastEnd = false;
        AVPacket* packet = m_packet.get();
        while (ffmpeg().av_read_frame(in.get(), packet) >= 0) {
            std::unique_ptr<AVPacket, void (*)(AVPacket*)> unref(
                packet, [](AVPacket* p) { ffmpeg().av_packet_unref(p); });
            const bool picture = packet->stream_index == index;
            Keep kept = Keep::Leave;
            if (picture)
                kept = keepPicture(to);
            else if (packet->stream_index == soundIndex && !m_pastEnd && keepSound())
                kept = Keep::Write; // the sound stops at the first picture past the end
            if (kept == Keep::End)
                break;
            if (kept == Keep::Hold)
                hold();
            if (kept != Keep::Write)
                continue;
            if (picture) {
                if (const int rc = writeHeld())
                    return rc;
                if (!placePicture(packet))
                    continue;
            }
            unref.release(); // the muxer takes the packet's data
            if (const int rc = write(packet))
                return rc;
        }
        m_held.clear(); // no picture shown before the end came after them
        m_offset += m_spanEnd;
        return SvcErr::OK;
    }

private:
    static int soundOf(const AVFormatContext* in)
    {
        for (unsigned i = 0; i < in->nb_streams; ++i)
            if (in->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO)
                return int(i);
        return -1;
    }

    // A sound track whose first frames came seconds after the recording's
    // first picture (a loaded recorder's) is not described by a reading of
    // the file's first seconds: a muxer refuses a track without its rate and
    // channels, and the copy keeps the pictures without it rather than
    // failing whole.
    static bool soundTold(const AVCodecParameters* par, const QString& path)
    {
        if (par->sample_rate > 0 && par->ch_layout.nb_channels > 0)
            return true;
        svcLog(3, "svc/media", __LINE__,
               QStringLiteral("The sound of %1 is left out of the copy: its rate and channels are "
                              "not known from the file's first seconds")
                   .arg(path));
        return false;
    }

    // The output's sound track tells one rate, one channel count and one
    // profile for all of it: sound of the same codec with other ones (a
    // camera whose sound was set otherwise between two recordings) would be
    // decoded as the first span's and play as noise, or not at all.
    bool soundAlike(const AVCodecParameters* par, const QString& path) const
    {
        const AVCodecParameters* first = m_sound->codecpar;
        const bool profileKnown = par->profile != FF_PROFILE_UNKNOWN
                                  && first->profile != FF_PROFILE_UNKNOWN;
        if (par->sample_rate == first->sample_rate
            && par->ch_layout.nb_channels == first->ch_layout.nb_channels
            && (!profileKnown || par->profile == first->profile))
            return true;
        svcLog(3, "svc/media", __LINE__,
               QStringLiteral("The sound of %1 (%2 Hz, %3 channels) is left out of the copy, "
                              "whose sound is %4 Hz, %5 channels")
                   .arg(path, QString::number(par->sample_rate),
                        QString::number(par->ch_layout.nb_channels),
                        QString::number(first->sample_rate),
                        QString::number(first->ch_layout.nb_channels)));
        return false;
    }

    // A recording keeps its camera's H.265 sets as they came, one cut short
    // among them, perhaps: an MP4 header is made of those that read whole
    // (hevc_sets.h), and a video without a whole SPS is not copied into one,
    // which nothing would open. A transport stream has no header made of them.
    int leaveOutCutSets(AVCodecParameters* par) const
    {
        const uint8_t* p = par->extradata;
        const int size = par->extradata_size;
        const bool annexB = size >= 4 && p[0] == 0 && p[1] == 0
                            && (p[2] == 1 || (p[2] == 0 && p[3] == 1));
        if (par->codec_id != AV_CODEC_ID_HEVC || !annexB
            || std::strcmp(m_out->oformat->name, "mpegts") == 0)
            return SvcErr::OK;
        int spsKept = 0;
        const QByteArray sets = hevcSetsReadingWhole(p, size, &spsKept);
        if (spsKept == 0) {
            svcLog(3, "svc/media", __LINE__,
                   QStringLiteral("An H.265 video without a whole SPS is not copied into MP4"));
            return SvcErr::NOT_SUPPORTED;
        }
        if (sets.size() == size)
            return SvcErr::OK;
        return av_io::setExtradata(par, sets) ? SvcErr::OK : SvcErr::FAILED;
    }

    // Whether the output's container carries sound of the codec. A muxer
    // without a table of its codecs cannot say (a negative answer) for any
    // beside its default one: a transport stream's default is MP2, and it
    // carries a camera's AAC (given the headers of its frames where it has
    // none) as well as MP3 and AC-3.
    bool takesSound(AVCodecID codec) const
    {
        const int answer = ffmpeg().avformat_query_codec(m_out->oformat, codec,
                                                         FF_COMPLIANCE_NORMAL);
        if (answer >= 0)
            return answer == 1;
        static constexpr AVCodecID kTransported[] = {AV_CODEC_ID_AAC, AV_CODEC_ID_MP3,
                                                     AV_CODEC_ID_AC3};
        return std::strcmp(m_out->oformat->name, "mpegts") == 0
               && std::find(std::begin(kTransported), std::end(kTransported), codec)
                      != std::end(kTransported);
    }

    int start(const AVFormatContext* in, int index, int soundIndex)
    {
        const AVStream* video = in->streams[index];
        m_video = ffmpeg().avformat_new_stream(m_out, nullptr);
        ffmpeg().avcodec_parameters_copy(m_video->codecpar, video->codecpar);
        m_video->codecpar->codec_tag = 0;
        if (const int rc = leaveOutCutSets(m_video->codecpar))
            return rc;
        m_video->time_base = AVRational{1, 90000};
        m_video->avg_frame_rate = video->avg_frame_rate;
        if (soundIndex >= 0 && takesSound(in->streams[soundIndex]->codecpar->codec_id)) {
            m_sound = ffmpeg().avformat_new_stream(m_out, nullptr);
            ffmpeg().avcodec_parameters_copy(m_sound->codecpar, in->streams[soundIndex]->codecpar);
            m_sound->codecpar->codec_tag = 0;
            m_sound->time_base = in->streams[soundIndex]->time_base;
        }
        const int err = ffmpeg().avformat_write_header(m_out, nullptr);
        return err < 0 ? m_failed(__LINE__, QStringLiteral("Cannot start"), err) : 0;
    }

    // What becomes of a packet read: written, left out, held (a picture
    // past the span's end), or the span's end.
    enum class Keep { Leave, Write, Hold, End };

    // The most pictures past the span's end held at once: as many as any
    // reordering H.264 or H.265 allows.
    static constexpr size_t kMostHeld = 16;

    Keep keepPicture(qint64 to)
    {
        AVPacket* packet = m_packet.get();
        if (packet->pts == AV_NOPTS_VALUE)
            return Keep::Leave;
        if (m_keyPts == AV_NOPTS_VALUE) {
            if (!(packet->flags & AV_PKT_FLAG_KEY))
                return Keep::Leave;
            const qint64 origin = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
            m_keyPts = packet->pts;
            m_originSec = double(origin) * av_q2d(m_inBase);
        }
        if (packet->pts >= to) {
            // B-frames shown before the end are decoded after a picture past
            // it, their reference: it is held while they may still come,
            // that is while pictures are decoded before the end (none is
            // shown before it is decoded).
            const qint64 dts = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
            m_pastEnd = true;
            return dts < to && m_held.size() < kMostHeld ? Keep::Hold : Keep::End;
        }
        // Pictures shown before the key frame need the span before it.
        return packet->pts < m_keyPts ? Keep::Leave : Keep::Write;
    }

    // Places a picture in the output: false when it is left out.
    bool placePicture(AVPacket* packet)
    {
        if (packet->duration <= 0)
            packet->duration = m_pictureTicks;
        const double duration = packet->duration > 0 ? double(packet->duration) * av_q2d(m_inBase)
                                                     : 0.0;
        if (!place(packet, m_video, m_inBase, m_lastVideoDts))
            return false;
        m_spanEnd = std::max(m_spanEnd,
                             packet->pts * av_q2d(m_video->time_base) - m_offset + duration);
        return true;
    }

    void hold()
    {
        Packet held(ffmpeg().av_packet_alloc(), [](AVPacket* p) { ffmpeg().av_packet_free(&p); });
        if (!held)
            return;
        ffmpeg().av_packet_move_ref(held.get(), m_packet.get());
        m_held.push_back(std::move(held));
    }

    // The pictures held are decoded before the one shown before the end
    // read after them, which may need them: a picture past the end is
    // better than one lost before it. The span ends after them, so that the
    // next one does not begin over them.
    int writeHeld()
    {
        for (const Packet& held : m_held)
            if (placePicture(held.get()))
                if (const int rc = write(held.get()))
                    return rc;
        m_held.clear();
        return SvcErr::OK;
    }

    int write(AVPacket* packet)
    {
        packet->pos = -1;
        const int err = ffmpeg().av_interleaved_write_frame(m_out, packet);
        if (err < 0)
            return m_failed(__LINE__, QStringLiteral("Cannot write"), err);
        if (m_copied)
            m_copied(m_offset + m_spanEnd);
        return SvcErr::OK;
    }

    bool keepSound()
    {
        AVPacket* packet = m_packet.get();
        if (m_keyPts == AV_NOPTS_VALUE || packet->pts == AV_NOPTS_VALUE)
            return false;
        if (double(packet->pts) * av_q2d(m_soundBase) < double(m_keyPts) * av_q2d(m_inBase))
            return false; // sound before the first picture
        return place(packet, m_sound, m_soundBase, m_lastSoundDts);
    }

    // A picture's time in the stream's clock, for a packet that brings none
    // (the last of a recording written before they had one): the span
    // after it begins a picture later, never on it, where its key frame
    // would be left out as decoded no later than that picture. At most a
    // second; 0 when the stream tells no rate.
    static qint64 pictureTicksOf(const AVStream* s)
    {
        const AVRational rate = s->avg_frame_rate.num > 0 && s->avg_frame_rate.den > 0
                                    ? s->avg_frame_rate
                                    : s->r_frame_rate;
        if (rate.num <= 0 || rate.den <= 0)
            return 0;
        return std::min<qint64>(
            ffmpeg().av_rescale_q(1, AVRational{rate.den, rate.num}, s->time_base),
            ticksOf(1.0, s->time_base, true));
    }

    qint64 moved(qint64 t, AVRational base, AVRational outBase) const
    {
        return std::llround((double(t) * av_q2d(base) - m_originSec + m_offset) / av_q2d(outBase));
    }

    // Moves the packet to its place in the output's stream; false when it
    // would be decoded no later than the one written before it.
    bool place(AVPacket* packet, AVStream* target, AVRational base, qint64& lastDts)
    {
        const AVRational outBase = target->time_base;
        const qint64 dts = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
        const qint64 outDts = moved(dts, base, outBase);
        if (lastDts != AV_NOPTS_VALUE && outDts <= lastDts)
            return false;
        packet->pts = moved(packet->pts, base, outBase);
        packet->dts = outDts;
        packet->duration = packet->duration > 0
                               ? ffmpeg().av_rescale_q(packet->duration, base, outBase)
                               : 0;
        packet->stream_index = target->index;
        lastDts = outDts;
        return true;
    }

    AVFormatContext* m_out;
    std::function<void(double)> m_copied;
    Failed m_failed;
    Packet m_packet;
    AVStream* m_video = nullptr;
    AVStream* m_sound = nullptr; // the first span's sound, when the container takes it
    double m_offset = 0;         // seconds of the output where the next span starts
    qint64 m_lastVideoDts = AV_NOPTS_VALUE;
    qint64 m_lastSoundDts = AV_NOPTS_VALUE;
    // The span being copied.
    AVRational m_inBase{1, 90000};
    AVRational m_soundBase{1, 1};
    qint64 m_keyPts = AV_NOPTS_VALUE;
    qint64 m_pictureTicks = 0; // in m_inBase
    double m_originSec = 0;
    double m_spanEnd = 0;       // seconds from the span's place in the output
    bool m_pastEnd = false;     // a picture at or after its end was read
    std::vector<Packet> m_held; // pictures past its end, in decoding order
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

    SpanCopier copier(out.get(), stream.copied, failed);
    for (;;) {
        CopySpan span;
        const int rc = stream.next ? stream.next(span) : int(SvcErr::NOT_FOUND);
        if (rc == SvcErr::NOT_FOUND)
            break;
        if (rc != SvcErr::OK)
            return rc;
        if (const int copied = copier.copy(span))
            return copied;
    }
    if (!copier.started())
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
