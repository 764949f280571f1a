#include "media/av_io.h"

#include "base/log.h"

#include <QFile>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <vector>

#include <sys/stat.h>

#if defined(__GLIBC__) && defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace svc {
namespace media {
namespace av_io {

namespace {

// FFmpeg's own chatter (the encoder's statistics of every file) stays out
// of the log; failures are logged by the library itself.
void quietLibraries()
{
    static std::once_flag once;
    std::call_once(once, [] { ffmpeg().av_log_set_level(AV_LOG_ERROR); });
}

// What a video file may ask of the reader. Only the containers the library
// writes and the client offers to play are read, from the local file alone:
// a playlist (HLS, concat) would make the reader fetch or wait for other
// files, possibly for ever. Opening and probing stop at a deadline, probing
// reads a bounded part of the file, and a picture larger than 8K is refused
// before a decoder allocates it. Probing ends as soon as every track is
// known; a recording whose sound began late (a loaded recorder's, seconds
// after its first picture) is read on for it, up to the bytes' bound.
constexpr auto kOpenDeadline = std::chrono::seconds(3);
const char kReadableFormats[] = "mov,mp4,m4a,3gp,3g2,mj2,mpegts";
const char kProbeBytes[] = "5000000";
const char kProbeMicroseconds[] = "20000000";

struct Deadline
{
    std::chrono::steady_clock::time_point until;
    static int passed(void* opaque)
    {
        return std::chrono::steady_clock::now() > static_cast<Deadline*>(opaque)->until ? 1 : 0;
    }
};

bool regularFile(const QString& path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

bool setExtradata(AVCodecParameters* par, const QByteArray& bytes)
{
    uint8_t* data = nullptr;
    if (!bytes.isEmpty()) {
        const size_t size = size_t(bytes.size());
        data = static_cast<uint8_t*>(ffmpeg().av_malloc(size + AV_INPUT_BUFFER_PADDING_SIZE));
        if (!data)
            return false;
        std::memcpy(data, bytes.constData(), size);
        std::memset(data + size, 0, AV_INPUT_BUFFER_PADDING_SIZE);
    }
    ffmpeg().av_freep(&par->extradata);
    par->extradata = data;
    par->extradata_size = bytes.size();
    return true;
}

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

namespace {

// An MP4 of H.264 or H.265 video: each sample is a whole picture, its
// times and whether it is a key frame in the file's index. FFmpeg's parser
// would read no more from it but copy every picture once again (a block
// allocated and freed a picture, while the panes of a wall play). An MPEG
// audio track needs its parser: such a file keeps them.
bool wholeSamples(const AVFormatContext* in)
{
    if (!in->iformat || std::strncmp(in->iformat->name, "mov,", 4) != 0)
        return false;
    bool video = false;
    for (unsigned i = 0; i < in->nb_streams; ++i) {
        const AVCodecID id = in->streams[i]->codecpar->codec_id;
        if (id == AV_CODEC_ID_MP1 || id == AV_CODEC_ID_MP2 || id == AV_CODEC_ID_MP3)
            return false;
        video = video || id == AV_CODEC_ID_H264 || id == AV_CODEC_ID_HEVC;
    }
    return video;
}

} // namespace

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
    if (wholeSamples(raw))
        raw->flags |= AVFMT_FLAG_NOPARSE | AVFMT_FLAG_NOFILLIN;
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
                   .arg(path, QString::number(par->width), QString::number(par->height),
                        QString::number(kMaxPictureWidth), QString::number(kMaxPictureHeight)));
        return nullptr;
    }
    return in;
}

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

int writeHeader(AVFormatContext* out, Container container)
{
    AVDictionary* opts = nullptr;
    if (container == Container::FragmentedMp4)
        ffmpeg().av_dict_set(&opts, "movflags", "frag_keyframe+empty_moov+default_base_moof", 0);
    const int err = ffmpeg().avformat_write_header(out, &opts);
    ffmpeg().av_dict_free(&opts);
    return err;
}

int openOutputFile(AVFormatContext* out, const QString& path)
{
    const QByteArray p = path.toUtf8();
    const int err = ffmpeg().avio_open(&out->pb, p.constData(), AVIO_FLAG_WRITE);
    if (err < 0)
        logFailure(__LINE__, QStringLiteral("Cannot write"), path, err);
    return err;
}

size_t returnZeroPages(void* block)
{
#if defined(__GLIBC__) && defined(__linux__)
    if (!block)
        return 0;
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pageSize <= 0)
        return 0;
    const uintptr_t page = uintptr_t(pageSize);
    const uintptr_t start = uintptr_t(block);
    const uintptr_t first = (start + page - 1) & ~(page - 1);
    const uintptr_t end = (start + malloc_usable_size(block)) & ~(page - 1);
    const auto zeros = [page](uintptr_t at) {
        const auto* words = reinterpret_cast<const uint64_t*>(at);
        uint64_t any = 0;
        for (size_t i = 0; i < page / sizeof(uint64_t); ++i)
            any |= words[i];
        return any == 0;
    };
    size_t returned = 0;
    uintptr_t run = 0; // the first of the zero pages before at, 0: none
    for (uintptr_t at = first; at <= end; at += page) {
        const bool zero = at < end && zeros(at);
        if (zero && run == 0)
            run = at;
        if (!zero && run != 0) {
            if (madvise(reinterpret_cast<void*>(run), at - run, MADV_DONTNEED) == 0)
                returned += at - run;
            run = 0;
        }
    }
    return returned;
#else
    (void)block;
    return 0;
#endif
}

} // namespace av_io
} // namespace media
} // namespace svc
