#include "media/packet_writer.h"

#include "base/log.h"
#include "media/annex_b.h"
#include "media/av_io.h"
#include "media/hevc_sets.h"
#include "media/sound_to_aac.h"
#include "svc_errors.h"

#include <QFile>

#include <algorithm>
#include <deque>
#include <set>

namespace svc {
namespace media {

using namespace av_io;

namespace {

// Whether a header may be made of the set: an H.265 SPS that does not read
// whole stalls the muxer or leaves its header without any set
// (hevc_sets.h); the other sets it takes as they come.
bool setUsable(const uint8_t* unit, int size, AVCodecID codec, int type)
{
    return codec != AV_CODEC_ID_HEVC || type != 33 || hevcSpsReadsWhole(unit, size);
}

// The parameter sets (H.264 SPS and PPS; H.265 VPS, SPS and PPS) among
// the units of p in Annex B form, with their start codes: what a container
// needs in its header; kinds gets a bit for each kind found. A set no
// header may be made of is left out, and counted in unusable.
QByteArray parameterSetsOf(const uint8_t* p, int size, AVCodecID codec, quint64* kinds = nullptr,
                           int* unusable = nullptr)
{
    QByteArray sets;
    forEachAnnexBUnit(p, size, [&](const uint8_t* unit, int n) {
        const int type = codec == AV_CODEC_ID_HEVC ? (unit[0] >> 1) & 0x3f : unit[0] & 0x1f;
        const bool set = codec == AV_CODEC_ID_HEVC ? (type >= 32 && type <= 34)
                                                   : (type == 7 || type == 8);
        if (set && !setUsable(unit, n, codec, type)) {
            if (unusable)
                ++*unusable;
        } else if (set) {
            sets.append("\0\0\0\1", 4);
            sets.append(reinterpret_cast<const char*>(unit), n);
            if (kinds)
                *kinds |= quint64(1) << type;
        }
    });
    return sets;
}

// The kinds of parameter set a header of the codec needs, as parameterSetsOf
// gives them; 0 for a codec without them.
quint64 setsNeeded(AVCodecID codec)
{
    return codec == AV_CODEC_ID_H264   ? (quint64(1) << 7 | quint64(1) << 8)
           : codec == AV_CODEC_ID_HEVC ? (quint64(7) << 32)
                                       : 0;
}

bool annexBOf(const AVCodecParameters* par)
{
    const uint8_t* p = par->extradata;
    const int size = par->extradata_size;
    return size >= 3 && p[0] == 0 && p[1] == 0
           && (p[2] == 1 || (size >= 4 && p[2] == 0 && p[3] == 1));
}

// Whether the stream was announced with every set its header needs, each
// one a header may be made of. An announcement in Annex B form (a camera's
// SDP) may lack one, which the muxer then leaves out of the header
// altogether (an empty avcC or hvcC: a file nothing opens), or bring one
// cut short; a configuration record is taken as it is.
bool announcedSetsWhole(const AVCodecParameters* par)
{
    if (par->extradata_size <= 0)
        return false;
    const quint64 needed = setsNeeded(par->codec_id);
    if (needed == 0 || !annexBOf(par))
        return true;
    quint64 kinds = 0;
    int unusable = 0;
    parameterSetsOf(par->extradata, par->extradata_size, par->codec_id, &kinds, &unusable);
    return (kinds & needed) == needed && unusable == 0;
}

} // namespace

namespace {

// The deepest reordering a camera's stream is taken to have.
constexpr int kMostReorder = 16;
// How much video waits before the header is written: enough to tell the
// stream's reordering, and for the sound of a stream that did not announce
// it to come. The second is not enough alone: a camera whose pictures pause
// after the first key frame (an encoder that starts late, a stall on the
// way) spans it with two pictures, which show no reordering at all.
constexpr double kHeaderWaitSeconds = 1.0;
constexpr int kHeaderWaitPictures = kMostReorder + 1;
constexpr size_t kHeaderWaitPackets = 200;
const AVRational kMicroseconds{1, 1000000};
// The longest a picture is taken to be shown: a stream whose first pictures
// came far apart does not make its last one last that long.
constexpr double kMostPictureSeconds = 1.0;
// The samples of an AAC frame, where the stream does not tell them.
constexpr int kAacFrameSamples = 1024;

} // namespace

// Not file-local: the writer's Impl, declared in its header, holds these.
namespace packet_writer_parts {

struct ParamsDeleter
{
    void operator()(AVCodecParameters* p) const { ffmpeg().avcodec_parameters_free(&p); }
};
using Params = std::unique_ptr<AVCodecParameters, ParamsDeleter>;

Params copyOf(const AVCodecParameters* par)
{
    Params p(ffmpeg().avcodec_parameters_alloc());
    if (p && ffmpeg().avcodec_parameters_copy(p.get(), par) < 0)
        p.reset();
    return p;
}

struct PacketDeleter
{
    void operator()(AVPacket* p) const { ffmpeg().av_packet_free(&p); }
};
using Packet = std::unique_ptr<AVPacket, PacketDeleter>;

Packet refOf(const AVPacket* packet)
{
    Packet p(ffmpeg().av_packet_alloc());
    if (p && ffmpeg().av_packet_ref(p.get(), packet) < 0)
        p.reset();
    return p;
}

} // namespace packet_writer_parts

namespace {

using packet_writer_parts::copyOf;
using packet_writer_parts::Packet;
using packet_writer_parts::Params;
using packet_writer_parts::refOf;

// How many pictures a stream's decoder must hold back before it can give
// them in presentation order: the most pictures that came before one, in
// the order sent, that are shown after it.
int reorderDepthOf(const std::vector<qint64>& pts)
{
    int depth = 0;
    for (size_t n = 0; n < pts.size(); ++n) {
        int later = 0;
        for (size_t j = 0; j < n; ++j)
            later += pts[j] > pts[n];
        depth = std::max(depth, later);
    }
    return std::min(depth, kMostReorder);
}

} // namespace

struct PacketWriter::Impl
{
    struct Waiting
    {
        Packet packet;
        bool video = true;
    };

    QString path;
    Container container = Container::Mp4;
    Output out;
    AVStream* stream = nullptr;
    AVStream* soundStream = nullptr;
    AVPacket* copy = nullptr;
    AVRational inBase{1, 90000};
    AVRational soundBase{1, 8000};
    Params videoPar;
    Params soundPar;
    int width = 0;
    int height = 0;
    std::deque<Waiting> waiting;      // before the header
    int picturesWaiting = 0;          // the pictures among them
    qint64 firstPts = AV_NOPTS_VALUE; // in inBase: the first key frame's
    qint64 maxPts = AV_NOPTS_VALUE;   // in inBase
    // Decoding times, which a camera's RTP does not carry: the stream's
    // presentation times sorted, held back by its reorder depth; the first
    // `depth` pictures get times a picture apart before the earliest.
    std::multiset<qint64> shown;
    int depth = 0;
    qint64 step = 0;                      // between presentation times, in inBase
    qint64 pictureTime = 0;               // how long each picture is shown, in inBase
    qint64 origin = 0;                    // in inBase: the file's time 0
    qint64 videoCount = 0;                // pictures written
    qint64 lastDts = AV_NOPTS_VALUE;      // in the stream's base
    qint64 lastSoundDts = AV_NOPTS_VALUE; // in the sound stream's base
    std::unique_ptr<SoundToAac> recode;
    bool failed = false;

    ~Impl()
    {
        if (copy)
            ffmpeg().av_packet_free(&copy);
    }

    int start();
    int addVideoStream();
    int takeSetsOfKeyFrame();
    int addSoundStream();
    int writeVideo(const AVPacket* packet);
    int writeSound(const AVPacket* packet);
    int put(AVPacket* packet);
};

int PacketWriter::Impl::addVideoStream()
{
    stream = ffmpeg().avformat_new_stream(out.get(), nullptr);
    if (!stream)
        return SvcErr::FAILED;
    ffmpeg().avcodec_parameters_copy(stream->codecpar, videoPar.get());
    stream->codecpar->codec_tag = 0;
    if (width > 0 && height > 0) {
        stream->codecpar->width = width;
        stream->codecpar->height = height;
    }
    stream->codecpar->video_delay = depth;
    if (!announcedSetsWhole(stream->codecpar)) {
        const int rc = takeSetsOfKeyFrame();
        if (rc != SvcErr::OK)
            return rc;
    }
    stream->time_base = AVRational{1, 90000};
    return SvcErr::OK;
}

// The header's sets where the announcement lacks one or brings one no header
// may be made of: the first key frame's, where they are all there; else
// what both bring that a header may be made of, the key frame's last (a
// decoder takes the later of two sets of one number). An MP4 header
// without them all is a file nothing opens, and the recording is refused;
// a transport stream brings its sets in its pictures.
int PacketWriter::Impl::takeSetsOfKeyFrame()
{
    AVCodecParameters* par = stream->codecpar;
    const AVCodecID codec = par->codec_id;
    const quint64 needed = setsNeeded(codec);
    const AVPacket* key = waiting.front().packet.get();
    quint64 kinds = 0;
    int unusable = 0;
    QByteArray sets = parameterSetsOf(key->data, key->size, codec, &kinds, &unusable);
    if ((kinds & needed) != needed && annexBOf(par))
        sets.prepend(
            parameterSetsOf(par->extradata, par->extradata_size, codec, &kinds, &unusable));
    if ((kinds & needed) != needed && needed != 0 && container != Container::Ts) {
        svcLog(3, "svc/media", __LINE__,
               QStringLiteral("The camera's stream brings no whole parameter sets to start %1 "
                              "with (%2 cut or damaged): not recorded")
                   .arg(path, QString::number(unusable)));
        return SvcErr::NOT_SUPPORTED;
    }
    if (sets.isEmpty() && (unusable == 0 || par->extradata_size <= 0))
        return SvcErr::OK; // the announcement as it came, or none
    return av_io::setExtradata(par, sets) ? SvcErr::OK : SvcErr::FAILED;
}

int PacketWriter::Impl::addSoundStream()
{
    if (!soundPar)
        return SvcErr::OK;
    const bool asItComes = soundPar->codec_id == AV_CODEC_ID_AAC && soundPar->extradata_size > 0;
    if (!asItComes) {
        recode = std::make_unique<SoundToAac>();
        if (!recode->open(soundPar.get())) {
            svcLog(3, "svc/media", __LINE__,
                   QStringLiteral("The camera's sound (codec %1) is not kept in %2")
                       .arg(int(soundPar->codec_id))
                       .arg(path));
            recode.reset();
            soundPar.reset();
            return SvcErr::OK;
        }
    }
    soundStream = ffmpeg().avformat_new_stream(out.get(), nullptr);
    if (!soundStream)
        return SvcErr::FAILED;
    if (recode) {
        ffmpeg().avcodec_parameters_from_context(soundStream->codecpar, recode->encoder());
        soundStream->time_base = recode->encoder()->time_base;
    } else {
        ffmpeg().avcodec_parameters_copy(soundStream->codecpar, soundPar.get());
        soundStream->codecpar->codec_tag = 0;
        soundStream->time_base = AVRational{1, std::max(1, soundPar->sample_rate)};
    }
    return SvcErr::OK;
}

// The header, once the stream's reordering and sound are known from what
// waited for it; then what waited.
int PacketWriter::Impl::start()
{
    std::vector<qint64> pts;
    for (const Waiting& w : waiting)
        if (w.video)
            pts.push_back(w.packet->pts);
    depth = reorderDepthOf(pts);
    const qint64 least = *std::min_element(pts.begin(), pts.end());
    // A picture's time: the least step between presentation times.
    std::vector<qint64> sorted = pts;
    std::sort(sorted.begin(), sorted.end());
    step = 0;
    for (size_t i = 1; i < sorted.size(); ++i)
        if (sorted[i] > sorted[i - 1] && (step == 0 || sorted[i] - sorted[i - 1] < step))
            step = sorted[i] - sorted[i - 1];
    if (step <= 0)
        step = std::max<qint64>(1, inBase.den / std::max(1, inBase.num) / 25);
    origin = least - depth * step;
    pictureTime = std::min<qint64>(
        step, std::max<qint64>(1, ffmpeg().av_rescale_q(qint64(kMostPictureSeconds * 1000000),
                                                        kMicroseconds, inBase)));

    out = openOutput(path, container);
    if (!out)
        return SvcErr::FAILED;
    int rc = addVideoStream();
    if (rc == SvcErr::OK)
        rc = addSoundStream();
    if (rc != SvcErr::OK)
        return rc;
    if (openOutputFile(out.get(), path) < 0)
        return SvcErr::IO_FAILED;
    const int err = writeHeader(out.get(), container);
    if (err < 0) {
        logFailure(__LINE__, QStringLiteral("Cannot start"), path, err);
        return SvcErr::IO_FAILED;
    }
    copy = ffmpeg().av_packet_alloc();
    if (!copy)
        return SvcErr::FAILED;
    std::deque<Waiting> all;
    all.swap(waiting);
    for (const Waiting& w : all) {
        rc = w.video ? writeVideo(w.packet.get()) : writeSound(w.packet.get());
        if (rc != SvcErr::OK)
            return rc;
    }
    return SvcErr::OK;
}

int PacketWriter::Impl::put(AVPacket* packet)
{
    const int err = ffmpeg().av_interleaved_write_frame(out.get(), packet);
    if (err < 0) {
        logFailure(__LINE__, QStringLiteral("Cannot write"), path, err);
        failed = true;
        return SvcErr::IO_FAILED;
    }
    return SvcErr::OK;
}

int PacketWriter::Impl::writeVideo(const AVPacket* packet)
{
    const AVRational outBase = stream->time_base;
    shown.insert(packet->pts);
    qint64 dts = 0;
    if (videoCount < depth) {
        dts = origin + videoCount * step;
    } else {
        dts = *shown.begin();
        shown.erase(shown.begin());
    }
    ++videoCount;
    // A camera's clock may jump; the file's times only go forward.
    qint64 outPts = ffmpeg().av_rescale_q(std::max<qint64>(0, packet->pts - origin), inBase,
                                          outBase);
    qint64 outDts = ffmpeg().av_rescale_q(std::max<qint64>(0, dts - origin), inBase, outBase);
    if (lastDts != AV_NOPTS_VALUE && outDts <= lastDts)
        outDts = lastDts + 1;
    outPts = std::max(outPts, outDts);
    lastDts = outDts;
    if (ffmpeg().av_packet_ref(copy, packet) < 0)
        return SvcErr::FAILED;
    copy->pts = outPts;
    copy->dts = outDts;
    // Its time on the screen: an MP4's edit list ends where the latest
    // picture's time does, and one of none would leave that picture out.
    copy->duration = std::max<qint64>(1, ffmpeg().av_rescale_q(pictureTime, inBase, outBase));
    copy->pos = -1;
    copy->stream_index = stream->index;
    const bool key = (packet->flags & AV_PKT_FLAG_KEY) != 0;
    const int rc = put(copy);
    ffmpeg().av_packet_unref(copy);
    // Each key frame closes the fragment (or the transport stream's run)
    // before it: on the disk at once, so that a kill loses at most one.
    if (rc == SvcErr::OK && key && out->pb)
        ffmpeg().avio_flush(out->pb);
    return rc;
}

int PacketWriter::Impl::writeSound(const AVPacket* packet)
{
    if (!soundStream || packet->pts == AV_NOPTS_VALUE)
        return SvcErr::OK;
    // On the video's clock: its time 0 is the file's.
    const qint64 at = ffmpeg().av_rescale_q(packet->pts, soundBase, kMicroseconds)
                      - ffmpeg().av_rescale_q(origin, inBase, kMicroseconds);
    if (at < 0)
        return SvcErr::OK; // before the first picture
    if (recode) {
        const long long sample = ffmpeg().av_rescale_q(at, kMicroseconds,
                                                       recode->encoder()->time_base);
        int rc = SvcErr::OK;
        recode->put(packet, sample, [&](AVPacket* p) {
            if (rc != SvcErr::OK)
                return;
            ffmpeg().av_packet_rescale_ts(p, recode->encoder()->time_base, soundStream->time_base);
            if (lastSoundDts != AV_NOPTS_VALUE && p->dts <= lastSoundDts)
                return;
            lastSoundDts = p->dts;
            p->stream_index = soundStream->index;
            rc = put(p);
        });
        return rc;
    }
    const qint64 t = ffmpeg().av_rescale_q(at, kMicroseconds, soundStream->time_base);
    if (lastSoundDts != AV_NOPTS_VALUE && t <= lastSoundDts)
        return SvcErr::OK; // a packet again, or out of order
    lastSoundDts = t;
    if (ffmpeg().av_packet_ref(copy, packet) < 0)
        return SvcErr::FAILED;
    copy->pts = copy->dts = t;
    // As with a picture: a frame of no time would be left out of the track.
    const int samples = soundPar->frame_size > 0 ? soundPar->frame_size : kAacFrameSamples;
    copy->duration = packet->duration > 0
                         ? ffmpeg().av_rescale_q(packet->duration, soundBase,
                                                 soundStream->time_base)
                         : ffmpeg().av_rescale_q(samples,
                                                 AVRational{1, std::max(1, soundPar->sample_rate)},
                                                 soundStream->time_base);
    copy->pos = -1;
    copy->stream_index = soundStream->index;
    const int rc = put(copy);
    ffmpeg().av_packet_unref(copy);
    return rc;
}

PacketWriter::PacketWriter()
    : d(std::make_unique<Impl>())
{}

PacketWriter::~PacketWriter()
{
    if (d->out || !d->waiting.empty())
        close();
}

void PacketWriter::open(const QString& path, Container container)
{
    d = std::make_unique<Impl>();
    d->path = path;
    d->container = container;
}

void PacketWriter::announceSound(const AVCodecParameters* par, int timeBaseNum, int timeBaseDen)
{
    if (!par || d->soundPar || d->out || d->failed)
        return;
    d->soundPar = copyOf(par);
    d->soundBase = AVRational{timeBaseNum, std::max(1, timeBaseDen)};
}

int PacketWriter::write(const AVPacket* packet, const AVCodecParameters* par, int width, int height,
                        int timeBaseNum, int timeBaseDen)
{
    if (d->failed)
        return SvcErr::IO_FAILED;
    if (packet->pts == AV_NOPTS_VALUE)
        return SvcErr::OK;
    if (d->firstPts == AV_NOPTS_VALUE) {
        if (!(packet->flags & AV_PKT_FLAG_KEY))
            return SvcErr::OK; // a file starts with a key frame
        if (!videoLibrariesReady())
            return SvcErr::NOT_SUPPORTED;
        d->inBase = AVRational{timeBaseNum, timeBaseDen};
        d->videoPar = copyOf(par);
        if (!d->videoPar)
            return SvcErr::FAILED;
        d->firstPts = packet->pts;
        d->maxPts = packet->pts;
    }
    d->maxPts = std::max<qint64>(d->maxPts, packet->pts);
    if (width > 0 && height > 0) {
        d->width = width;
        d->height = height;
    }
    if (!d->out) {
        Packet held = refOf(packet);
        if (!held)
            return SvcErr::FAILED;
        d->waiting.push_back({std::move(held), true});
        ++d->picturesWaiting;
        const double waited = double(d->maxPts - d->firstPts) * av_q2d(d->inBase);
        if ((waited < kHeaderWaitSeconds || d->picturesWaiting < kHeaderWaitPictures)
            && d->waiting.size() < kHeaderWaitPackets)
            return SvcErr::OK;
        const int rc = d->start();
        if (rc != SvcErr::OK) {
            d->failed = true;
            d->out.reset();
            d->waiting.clear();
            QFile::remove(d->path);
        }
        return rc;
    }
    return d->writeVideo(packet);
}

int PacketWriter::writeSound(const AVPacket* packet, const AVCodecParameters* par, int timeBaseNum,
                             int timeBaseDen)
{
    if (d->failed || d->firstPts == AV_NOPTS_VALUE)
        return SvcErr::OK;
    if (!d->out) {
        if (!d->soundPar) {
            d->soundPar = copyOf(par);
            d->soundBase = AVRational{timeBaseNum, std::max(1, timeBaseDen)};
        }
        Packet held = refOf(packet);
        if (held)
            d->waiting.push_back({std::move(held), false});
        return SvcErr::OK;
    }
    return d->writeSound(packet);
}

int PacketWriter::close()
{
    int rc = SvcErr::OK;
    if (!d->out && !d->waiting.empty() && !d->failed) {
        rc = d->start();
        if (rc != SvcErr::OK) {
            // Logged where it failed; nothing of the file is left.
            d->failed = true;
            d->out.reset();
            QFile::remove(d->path);
        }
    }
    d->waiting.clear();
    if (!d->out)
        return !d->failed ? int(SvcErr::NOT_FOUND) : rc != SvcErr::OK ? rc : int(SvcErr::IO_FAILED);
    if (d->recode && !d->failed)
        d->recode->finish([&](AVPacket* p) {
            ffmpeg().av_packet_rescale_ts(p, d->recode->encoder()->time_base,
                                          d->soundStream->time_base);
            if (d->lastSoundDts != AV_NOPTS_VALUE && p->dts <= d->lastSoundDts)
                return;
            d->lastSoundDts = p->dts;
            p->stream_index = d->soundStream->index;
            d->put(p);
        });
    int err = d->failed ? AVERROR(EIO) : ffmpeg().av_write_trailer(d->out.get());
    d->out.reset();
    if (err < 0) {
        logFailure(__LINE__, QStringLiteral("Cannot finish"), d->path, err);
        return SvcErr::IO_FAILED;
    }
    return rc;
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
    return started() ? double(d->maxPts - d->firstPts) * av_q2d(d->inBase) : 0;
}

} // namespace media
} // namespace svc
