#include "media/video_reader.h"

#include "base/log.h"
#include "media/av_io.h"
#include "media/heap_return.h"
#include "media/picture_assembly.h"
#include "media/planar_scaler.h"
#include "svc_errors.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace svc {
namespace media {

using namespace av_io;

namespace {

// Seconds before the time sought that a seek in a transport stream starts
// from: more than the longest distance of key frames a camera sends.
constexpr double kTransportSeekMargin = 4.0;

} // namespace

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

// A pool of blocks that outlives its owner while a block of it is held:
// `mutex`, `spare`, `held` and `closed` are the pool's, and the pool goes
// with its last block back after its owner closed it.

// A held block came back, on whichever thread let it go: kept as spare
// where keep() says so (asked under the pool's lock), freed otherwise.
template<class Pool, class Keep, class Free>
void giveBackBlock(Pool* pool, uint8_t* block, Keep keep, Free free)
{
    bool kept = false;
    bool last = false;
    {
        std::lock_guard<std::mutex> lock(pool->mutex);
        --pool->held;
        if (!pool->closed && keep()) {
            pool->spare.push_back(block);
            kept = true;
        }
        last = pool->closed && pool->held == 0;
    }
    if (!kept)
        free(block);
    if (last)
        delete pool;
}

// The owner went: the spare blocks are freed now, held ones as they come.
template<class Pool, class Free> void closeBlockPool(Pool* pool, Free free)
{
    std::vector<uint8_t*> dropped;
    bool last = false;
    {
        std::lock_guard<std::mutex> lock(pool->mutex);
        pool->closed = true;
        dropped.swap(pool->spare);
        last = pool->held == 0;
    }
    for (uint8_t* b : dropped)
        free(b);
    if (last)
        delete pool;
}

// The memory of a reader's decoded pictures, kept with the reader rather
// than in FFmpeg's own pools, which keep every picture their decoder ever
// held at once until it is closed (a live pane's decoder is never closed)
// and give each plane of a picture a buffer of its own: every reference to
// the picture the decoder and the pane take is then one reference to count
// and allocate, not one a plane, and its making takes no pool's lock a
// plane (a player makes 25 pictures a second). Each picture is one block,
// handed back by whichever thread lets its last reference go (a snapshot,
// the pane's newest picture), and kept for the next only while the pool
// holds no more than the stream needs: its reference pictures, those it
// reorders, the one being decoded and the newest, held for the pane (the
// decoder's count, which it sets from the stream's parameter sets). The
// pool outlives its reader while a picture of it is held, and goes with the
// last.
struct DecoderPictures
{
    std::mutex mutex;
    std::vector<uint8_t*> spare; // free blocks of `bytes` bytes
    size_t bytes = 0;
    int held = 0;    // blocks handed out and not back
    int most = 0;    // blocks kept at most, from the stream; 0: unknown
    int largest = 0; // held and spare at most since the pool was made
    bool closed = false;
    bool live = false; // a live stream's: its blocks are counted in `blocks`

    // Blocks of every live stream's pool, handed out or spare.
    static std::atomic<int> blocks;
    // A block's size before its first byte, for its return, and whether it
    // is counted; the pictures start on a cache line after it.
    static constexpr size_t kHeader = 64;
    static constexpr size_t kAlign = 64;

    // The decoder's get_buffer2: the picture's planes in one block of the
    // pool, laid out as FFmpeg's own pools would lay them out.
    static int get(DecoderPictures* pool, AVCodecContext* c, AVFrame* f, int flags);
    static void giveBack(void* opaque, uint8_t* data);
    // The reader went: spare blocks are freed, held ones when they come.
    void close();

private:
    uint8_t* take(size_t size, int kept);
    static void freeBlock(uint8_t* block);
};

std::atomic<int> DecoderPictures::blocks{0};

// The stream's reference pictures and those it reorders, the one decoded
// and the pane's newest; 0 where the decoder does not set its count from the
// stream (the H.265 decoder's own count of its pictures stays its own: its
// pool keeps what it held at most, as FFmpeg's would).
static int picturesNeeded(const AVCodecContext* c)
{
    if (c->codec_id != AV_CODEC_ID_H264 || c->refs <= 0)
        return 0;
    return c->refs + std::max(0, c->has_b_frames) + 2;
}

void DecoderPictures::freeBlock(uint8_t* block)
{
    if (block[sizeof(size_t)])
        --blocks;
    std::free(block);
}

uint8_t* DecoderPictures::take(size_t size, int kept)
{
    std::vector<uint8_t*> stale; // blocks of another size: freed outside the lock
    uint8_t* block = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (bytes != size) {
            stale.swap(spare);
            bytes = size;
        }
        most = kept;
        if (!spare.empty()) {
            block = spare.back();
            spare.pop_back();
        }
        ++held;
        largest = std::max(largest, held + int(spare.size()));
    }
    for (uint8_t* b : stale)
        freeBlock(b);
    if (block)
        return block;
    // Zeroed, as FFmpeg's own are: a damaged picture's parts that are never
    // decoded show nothing of what the memory held before.
    block = static_cast<uint8_t*>(std::aligned_alloc(kAlign, size));
    if (!block) {
        std::lock_guard<std::mutex> lock(mutex);
        --held;
        return nullptr;
    }
    std::memset(block, 0, size);
    std::memcpy(block, &size, sizeof size);
    block[sizeof size] = live ? 1 : 0;
    if (live)
        ++blocks;
    return block;
}

void DecoderPictures::giveBack(void* opaque, uint8_t* data)
{
    auto* pool = static_cast<DecoderPictures*>(opaque);
    uint8_t* block = data - kHeader;
    size_t size = 0;
    std::memcpy(&size, block, sizeof size);
    giveBackBlock(
        pool, block,
        [pool, size] {
            return size == pool->bytes
                   && (pool->most <= 0 || pool->held + int(pool->spare.size()) < pool->most);
        },
        &DecoderPictures::freeBlock);
}

void DecoderPictures::close()
{
    closeBlockPool(this, &DecoderPictures::freeBlock);
}

int DecoderPictures::get(DecoderPictures* pool, AVCodecContext* c, AVFrame* f, int flags)
{
    const auto format = AVPixelFormat(f->format);
    if (!pool || !(c->codec->capabilities & AV_CODEC_CAP_DR1) || f->width <= 0 || f->height <= 0)
        return ffmpeg().avcodec_default_get_buffer2(c, f, flags);
    // The decoder's own padding and alignment: FFmpeg's rule for its pools.
    int w = f->width;
    int h = f->height;
    int align[AV_NUM_DATA_POINTERS] = {};
    ffmpeg().avcodec_align_dimensions2(c, &w, &h, align);
    int linesize[4] = {};
    for (int tries = 0;; ++tries) {
        if (tries > 16 || ffmpeg().av_image_fill_linesizes(linesize, format, w) < 0)
            return ffmpeg().avcodec_default_get_buffer2(c, f, flags);
        bool aligned = true;
        for (int i = 0; i < 4; ++i)
            aligned = aligned && (align[i] <= 0 || linesize[i] % align[i] == 0);
        if (aligned)
            break;
        w += w & ~(w - 1);
    }
    ptrdiff_t lines[4] = {linesize[0], linesize[1], linesize[2], linesize[3]};
    size_t planes[4] = {};
    if (ffmpeg().av_image_fill_plane_sizes(planes, format, h, lines) < 0)
        return ffmpeg().avcodec_default_get_buffer2(c, f, flags);
    size_t offsets[4] = {};
    size_t size = kHeader;
    for (int i = 0; i < 4; ++i) {
        offsets[i] = size;
        // What FFmpeg's pools add to a plane: its decoders read a little
        // past one.
        if (planes[i])
            size += (planes[i] + 16 + kAlign - 1 + kAlign - 1) & ~(kAlign - 1);
    }
    const int kept = picturesNeeded(c);
    uint8_t* block = pool->take(size, kept);
    if (!block)
        return AVERROR(ENOMEM);
    uint8_t* data = block + kHeader;
    f->buf[0] = ffmpeg().av_buffer_create(data, int(size - kHeader), &DecoderPictures::giveBack,
                                          pool, 0);
    if (!f->buf[0]) {
        giveBack(pool, data);
        return AVERROR(ENOMEM);
    }
    for (int i = 0; i < 4; ++i) {
        f->data[i] = planes[i] ? block + offsets[i] : nullptr;
        f->linesize[i] = planes[i] ? linesize[i] : 0;
    }
    f->extended_data = f->data;
    return 0;
}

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

// Not file-local: the reader's Impl, declared in its header, holds these,
// and a member of a file-local type would make it file-local too.
namespace reader_parts {

// Converts decoded pictures to 32-bit pictures of a given size; its
// converter contexts and scaled picture are kept from one picture to the
// next (making a context again costs tens of milliseconds). The 4:2:0
// planes H.264 decodes to go to the size drawn in one pass at any size
// (planar); pictures of other formats through FFmpeg's scaler.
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

// A camera sends its parameter sets again before every key frame; the
// decoder keeps a copy of each it is given, made anew for every repeat (the
// H.264 decoder's picture parameter set alone is 170 KB, zeroed, and its
// free makes the C library merge its free lists): a live stream's repeats
// of the sets the decoder has are taken out of its packets. The packets so
// trimmed are written into buffers of the reader's own pool.
struct RepeatedParameterSets
{
    // The sets given to the decoder since the last replacement: a set that
    // replaces one of its kind may make the decoder drop those that refer
    // to the one replaced, so after it every set is given again once.
    std::vector<std::string> given;
    PacketBuffers buffers;
    AVPacket* trimmed = nullptr;

    RepeatedParameterSets() = default;
    RepeatedParameterSets(const RepeatedParameterSets&) = delete;
    RepeatedParameterSets& operator=(const RepeatedParameterSets&) = delete;
    ~RepeatedParameterSets()
    {
        if (trimmed)
            ffmpeg().av_packet_free(&trimmed);
    }

    static int kind(AVCodecID codec, uint8_t header)
    {
        return codec == AV_CODEC_ID_H264 ? header & 0x1f : (header >> 1) & 0x3f;
    }
    static bool parameterSet(AVCodecID codec, uint8_t header)
    {
        const int k = kind(codec, header);
        return codec == AV_CODEC_ID_H264 ? k == 7 || k == 8 : k >= 32 && k <= 34;
    }

    // Whether the unit at p (its bytes after the start code) is a set the
    // decoder has; notes it as given when it is a new one.
    bool repeated(AVCodecID codec, const uint8_t* p, int size)
    {
        if (size <= 0 || !parameterSet(codec, p[0]))
            return false;
        const std::string unit(reinterpret_cast<const char*>(p), size_t(size));
        if (std::find(given.begin(), given.end(), unit) != given.end())
            return true;
        // One of its kind given before is replaced (or the stream has
        // several of a kind, which are then all given every time).
        for (const std::string& g : given)
            if (kind(codec, uint8_t(g[0])) == kind(codec, p[0])) {
                given.clear();
                break;
            }
        given.push_back(unit);
        return false;
    }

    // packet without the repeated sets; packet itself when it has none (or
    // is not in the start-code form, or its trimmed copy cannot be made).
    const AVPacket* trim(AVCodecID codec, const AVPacket* packet);
};

// A recorded MP4's video read sample by sample from the index its demuxer
// makes when the file opens (where it holds every sample, in the order they
// are shown), each into a buffer of the reader's own pool: the demuxer
// makes a buffer for every packet it reads, a request large enough that the
// C library merges its free lists first, at 25 a second a pane. Taken on
// once the demuxer's first packet proves the index to be what it reads
// (the same bytes, time and kind); until then, and for every other file,
// the demuxer reads.
struct IndexedSamples
{
    enum class State { Undecided, Indexed, Demuxer };
    State state = State::Demuxer;
    int count = 0;
    int next = 0; // the sample read next
    PacketBuffers buffers;

    // Whether the index of the stream may serve: every sample in it, none
    // to be decoded and dropped, the times rising.
    static bool servable(AVFormatContext* in, AVStream* st)
    {
        const char* name = in->iformat ? in->iformat->name : "";
        const int count = ffmpeg().avformat_index_get_entries_count(st);
        if (!std::strstr(name, "mp4") || !in->pb || st->codecpar->video_delay != 0 || count <= 0
            || st->nb_frames != count)
            return false;
        qint64 last = AV_NOPTS_VALUE;
        for (int i = 0; i < count; ++i) {
            const AVIndexEntry* e = ffmpeg().avformat_index_get_entry(st, i);
            if (!e || e->size <= 0 || (e->flags & AVINDEX_DISCARD_FRAME)
                || (last != AV_NOPTS_VALUE && e->timestamp <= last))
                return false;
            last = e->timestamp;
        }
        return true;
    }
    // Sample k of st into out; 0, or FFmpeg's error.
    int read(AVFormatContext* in, AVStream* st, int k, AVPacket* out)
    {
        if (k >= count)
            return AVERROR_EOF;
        const AVIndexEntry* e = ffmpeg().avformat_index_get_entry(st, k);
        if (!e)
            return AVERROR_INVALIDDATA;
        const int size = e->size;
        AVBufferRef* buf = buffers.get(size + AV_INPUT_BUFFER_PADDING_SIZE);
        if (!buf)
            return AVERROR(ENOMEM);
        if (ffmpeg().avio_seek(in->pb, e->pos, SEEK_SET) < 0
            || ffmpeg().avio_read(in->pb, buf->data, size) != size) {
            ffmpeg().av_buffer_unref(&buf);
            return AVERROR_INVALIDDATA;
        }
        std::memset(buf->data + size, 0, AV_INPUT_BUFFER_PADDING_SIZE);
        ffmpeg().av_packet_unref(out);
        out->buf = buf;
        out->data = buf->data;
        out->size = size;
        out->pts = out->dts = e->timestamp;
        out->flags = (e->flags & AVINDEX_KEYFRAME) ? AV_PKT_FLAG_KEY : 0;
        out->stream_index = st->index;
        out->pos = e->pos;
        out->time_base = st->time_base;
        return 0;
    }
    // The demuxer's packet read first: the index serves from the sample
    // after it when the sample it names holds the same.
    void decide(AVFormatContext* in, AVStream* st, const AVPacket* packet)
    {
        state = State::Demuxer;
        if (packet->pts != packet->dts || packet->dts == AV_NOPTS_VALUE)
            return;
        const int k = ffmpeg().av_index_search_timestamp(st, packet->dts, AVSEEK_FLAG_ANY);
        const AVIndexEntry* e = k >= 0 ? ffmpeg().avformat_index_get_entry(st, k) : nullptr;
        if (!e || e->timestamp != packet->dts || e->pos != packet->pos || e->size != packet->size
            || bool(e->flags & AVINDEX_KEYFRAME) != bool(packet->flags & AV_PKT_FLAG_KEY))
            return;
        AVPacket* mine = ffmpeg().av_packet_alloc();
        const int64_t at = ffmpeg().avio_seek(in->pb, 0, SEEK_CUR);
        const bool same = mine && read(in, st, k, mine) == 0
                          && std::memcmp(mine->data, packet->data, size_t(packet->size)) == 0;
        ffmpeg().av_packet_free(&mine);
        // Where the demuxer would read on, had it to.
        if (at >= 0)
            ffmpeg().avio_seek(in->pb, at, SEEK_SET);
        if (same) {
            state = State::Indexed;
            next = k + 1;
        }
    }
    // The key sample at or before ts, as the demuxer seeks; false when
    // there is none.
    bool seek(AVStream* st, qint64 ts)
    {
        int k = ffmpeg().av_index_search_timestamp(st, ts, AVSEEK_FLAG_BACKWARD);
        const AVIndexEntry* first = ffmpeg().avformat_index_get_entry(st, 0);
        if (k < 0 && first && ts < first->timestamp)
            k = 0;
        if (k < 0)
            return false;
        next = k;
        return true;
    }
};

// A picture converted as it is decoded: the memory it goes to, and the
// decoded rows it is made from so far. The H.264 decoder hands each row of
// macroblocks out once it is final (its loop filter done), from the top;
// the rows of the result over them are made then, while the decoder's rows
// are still in the cache, where converting the whole picture afterwards
// reads all of it back from memory.
struct RowsAsDecoded
{
    // Where the next picture goes (null: nowhere).
    uchar* bits = nullptr;
    int bytesPerLine = 0;
    QSize size;
    // The picture whose rows come now, as the decoder laid it out.
    const uint8_t* planes[3] = {};
    int strides[3] = {};
    int width = 0;
    int height = 0;
    int format = -1;
    bool fullRange = false;
    int ready = 0; // its luma rows from the top that are final
    int made = 0;  // the rows of the result made from them
    bool going = false;
    bool touched = false; // rows were made into bits since it was given
    // Once the decoded picture is handed out: the memory that holds it
    // converted (null: none does).
    const uchar* holding = nullptr;
    QSize holdingSize;

    void stop()
    {
        going = false;
        made = 0;
    }
    // Whether frame is the picture whose rows were all made, as it was
    // laid out and coloured then.
    bool madeAll(const AVFrame* frame) const
    {
        return made > 0 && made == size.height() && frame->data[0] == planes[0]
               && frame->data[1] == planes[1] && frame->data[2] == planes[2]
               && frame->linesize[0] == strides[0] && frame->linesize[1] == strides[1]
               && frame->linesize[2] == strides[2] && frame->width == width
               && frame->height == height && frame->format == format
               && fullRangeOf(frame) == fullRange && frame->decode_error_flags == 0
               && !(frame->flags & AV_FRAME_FLAG_CORRUPT);
    }
    static bool fullRangeOf(const AVFrame* frame)
    {
        return frame->format == AV_PIX_FMT_YUVJ420P || frame->color_range == AVCOL_RANGE_JPEG;
    }
};

} // namespace reader_parts

namespace {
using reader_parts::FrameConverter;
using reader_parts::IndexedSamples;
using reader_parts::PictureAssembly;
using reader_parts::RepeatedParameterSets;
using reader_parts::RowsAsDecoded;

// The units of a packet in the start-code form (Annex B): where each one's
// start code begins (its leading zeros included) and where its own bytes
// do.
struct Units
{
    static constexpr int kMost = 64;
    int count = 0;
    int from[kMost];
    int bytes[kMost];
};

// False when the packet does not start with a start code, or has more
// units than kept.
bool splitUnits(const uint8_t* p, int size, Units& units)
{
    units.count = 0;
    int i = 0;
    while (i + 2 < size) {
        if (p[i] != 0 || p[i + 1] != 0 || p[i + 2] > 1) {
            i += p[i + 2] > 1 ? 3 : 1;
            continue;
        }
        if (p[i + 2] == 0) {
            ++i;
            continue;
        }
        if ((units.count == 0 && i > 1) || units.count == Units::kMost)
            return false;
        int from = i;
        while (from > 0 && p[from - 1] == 0
               && (units.count == 0 || from > units.bytes[units.count - 1]))
            --from;
        units.from[units.count] = from;
        units.bytes[units.count] = i + 3;
        ++units.count;
        i += 3;
    }
    return units.count > 0 && units.from[0] == 0;
}

} // namespace

namespace reader_parts {

namespace {

std::atomic<int> g_packetBuffers{0};
// Bytes the pools gave back since the heap was last asked to return them.
std::atomic<size_t> g_packetBytesFreed{0};
constexpr size_t kPacketBytesReturned = 1 << 20;

// Packets of a stream between two looks at what it holds, and the looks a
// pool keeps for: some ten seconds of pictures.
constexpr int kPacketsALook = 64;
constexpr int kPacketLooksKept = 4;

} // namespace

struct PacketBuffers::Pool
{
    explicit Pool(size_t size)
        : bytes(size)
    {}

    const size_t bytes;
    std::mutex mutex;
    std::vector<uint8_t*> spare;
    int held = 0;                     // handed out and not back
    int heldMost = 0;                 // since the last look
    int looks[kPacketLooksKept] = {}; // held at most between the looks before
    bool closed = false;

    // Handed out and kept at most: what the stream held lately, and one
    // more for a picture a little late.
    int keptMost() const
    {
        int most = heldMost;
        for (const int l : looks)
            most = std::max(most, l);
        return most + 1;
    }

    // Frees what is kept beyond what the stream held lately; the bytes freed.
    size_t look()
    {
        std::vector<uint8_t*> extra;
        {
            std::lock_guard<std::mutex> lock(mutex);
            std::copy_backward(looks, looks + kPacketLooksKept - 1, looks + kPacketLooksKept);
            looks[0] = heldMost;
            heldMost = held;
            while (!spare.empty() && held + int(spare.size()) > keptMost()) {
                extra.push_back(spare.back());
                spare.pop_back();
            }
        }
        for (uint8_t* b : extra)
            freeBuffer(b);
        return extra.size() * bytes;
    }

    AVBufferRef* get()
    {
        uint8_t* data = nullptr;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (!spare.empty()) {
                data = spare.back();
                spare.pop_back();
            }
            ++held;
            heldMost = std::max(heldMost, held);
        }
        if (!data) {
            data = static_cast<uint8_t*>(ffmpeg().av_malloc(bytes));
            if (!data) {
                std::lock_guard<std::mutex> lock(mutex);
                --held;
                return nullptr;
            }
            ++g_packetBuffers;
        }
        AVBufferRef* buf = ffmpeg().av_buffer_create(data, int(bytes), &Pool::giveBack, this, 0);
        if (!buf)
            giveBack(this, data);
        return buf;
    }

    // A buffer's last reference went, on whichever thread let it go.
    static void giveBack(void* opaque, uint8_t* data)
    {
        auto* pool = static_cast<Pool*>(opaque);
        giveBackBlock(
            pool, data, [pool] { return pool->held + int(pool->spare.size()) < pool->keptMost(); },
            &Pool::freeBuffer);
    }

    void close() { closeBlockPool(this, &Pool::freeBuffer); }

    static void freeBuffer(uint8_t* data)
    {
        ffmpeg().av_free(data);
        --g_packetBuffers;
    }
};

PacketBuffers::~PacketBuffers()
{
    for (Pool* pool : pools)
        if (pool)
            pool->close();
}

int PacketBuffers::buffers()
{
    return g_packetBuffers;
}

void PacketBuffers::passed()
{
    if (++packets < kPacketsALook)
        return;
    packets = 0;
    size_t freed = 0;
    for (Pool* pool : pools)
        if (pool)
            freed += pool->look();
    // Blocks of a packet's size among the heap's others: the system has
    // their pages back only when the heap is asked to return what it holds
    // free.
    if (freed && (g_packetBytesFreed += freed) >= kPacketBytesReturned) {
        g_packetBytesFreed = 0;
        returnFreedHeapSoon();
    }
}

AVBufferRef* PacketBuffers::get(int bytes)
{
    passed();
    int k = 0;
    while (k < kSizes && (1 << (kSmallest + k)) < bytes)
        ++k;
    if (k == kSizes)
        return nullptr;
    if (!pools[k])
        pools[k] = new (std::nothrow) Pool(size_t(1) << (kSmallest + k));
    return pools[k] ? pools[k]->get() : nullptr;
}

bool PictureAssembly::add(AVCodecID codec, const AVPacket* piece, const AVRational& timeBase)
{
    bool whole = false;
    if (open && piece->pts != pts) {
        if (!done)
            done = ffmpeg().av_packet_alloc();
        if (done && gathering) {
            ffmpeg().av_packet_unref(done);
            std::memset(gathering->data + size, 0, AV_INPUT_BUFFER_PADDING_SIZE);
            done->buf = gathering;
            gathering = nullptr;
            done->data = done->buf->data;
            done->size = size;
            done->pts = pts;
            done->dts = AV_NOPTS_VALUE;
            done->time_base = timeBase;
            done->stream_index = piece->stream_index;
            if (keyPicture(codec, done->data, done->size))
                done->flags |= AV_PKT_FLAG_KEY;
            whole = true;
        }
        ffmpeg().av_buffer_unref(&gathering);
        open = false;
    }
    if (!open) {
        size = 0;
        pts = piece->pts;
        open = true;
    }
    const int room = size + piece->size + AV_INPUT_BUFFER_PADDING_SIZE;
    if (!gathering || room > int(gathering->size)) {
        AVBufferRef* larger = buffers.get(room);
        if (!larger) {
            open = false; // the picture is lost; the next starts afresh
            return whole;
        }
        if (gathering && size > 0)
            std::memcpy(larger->data, gathering->data, size_t(size));
        ffmpeg().av_buffer_unref(&gathering);
        gathering = larger;
    }
    std::memcpy(gathering->data + size, piece->data, size_t(piece->size));
    size += piece->size;
    return whole;
}

const AVPacket* RepeatedParameterSets::trim(AVCodecID codec, const AVPacket* packet)
{
    if ((codec != AV_CODEC_ID_H264 && codec != AV_CODEC_ID_HEVC) || !packet->data
        || packet->size <= 0)
        return packet;
    // What the decoder reads beside the data (new extradata, say) keeps the
    // packet whole; the sender's clock, which RTP packets carry once the
    // camera has reported it, is not the decoder's and stays behind.
    for (int i = 0; i < packet->side_data_elems; ++i)
        if (packet->side_data[i].type != AV_PKT_DATA_PRFT)
            return packet;
    Units units;
    if (!splitUnits(packet->data, packet->size, units))
        return packet;
    bool drop[Units::kMost] = {};
    bool any = false;
    int kept = packet->size;
    for (int u = 0; u < units.count; ++u) {
        const int end = u + 1 < units.count ? units.from[u + 1] : packet->size;
        if (repeated(codec, packet->data + units.bytes[u], end - units.bytes[u])) {
            drop[u] = true;
            any = true;
            kept -= end - units.from[u];
        }
    }
    if (!any || kept <= 0)
        return packet;
    if (!trimmed && !(trimmed = ffmpeg().av_packet_alloc()))
        return packet;
    ffmpeg().av_packet_unref(trimmed);
    trimmed->buf = buffers.get(kept + AV_INPUT_BUFFER_PADDING_SIZE);
    if (!trimmed->buf)
        return packet;
    uint8_t* out = trimmed->buf->data;
    int at = 0;
    for (int u = 0; u < units.count; ++u) {
        const int end = u + 1 < units.count ? units.from[u + 1] : packet->size;
        if (drop[u])
            continue;
        std::memcpy(out + at, packet->data + units.from[u], size_t(end - units.from[u]));
        at += end - units.from[u];
    }
    std::memset(out + at, 0, AV_INPUT_BUFFER_PADDING_SIZE);
    trimmed->data = out;
    trimmed->size = at;
    trimmed->pts = packet->pts;
    trimmed->dts = packet->dts;
    trimmed->flags = packet->flags;
    trimmed->stream_index = packet->stream_index;
    trimmed->duration = packet->duration;
    trimmed->pos = packet->pos;
    trimmed->time_base = packet->time_base;
    return trimmed;
}

} // namespace reader_parts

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
    // A live stream pushed to the reader: a damaged packet is passed over,
    // not an end.
    bool live = false;
    std::function<void(const AVPacket*, const AVStream*, const QSize&)> observer;
    // A live stream's: its camera's repeated parameter sets.
    std::unique_ptr<RepeatedParameterSets> repeats;
    // A live stream's video since its last key frame (references to the
    // packets read), what decoding goes on from after a time without it;
    // replay: what of it the decoder is given next.
    std::deque<AVPacket*> kept;
    qint64 keptBytes = 0;
    bool keptOverflow = false; // too much since the key frame: kept again from the next
    std::deque<AVPacket*> replay;
    // Read on without decoding (pass()): the pictures' size is the one the
    // key frames' parameter sets give, found by FFmpeg's parser. Closed once
    // decoding goes on: it keeps parameter sets of its own beside the
    // decoder's (an H.264 picture parameter set alone is some 170 KB), which
    // every pane whose stream came before its size would hold for as long
    // as it plays.
    bool passing = false;
    AVCodecParserContext* parser = nullptr;
    AVCodecContext* parserContext = nullptr;
    bool parserMade = false; // counted in parsersOpen, whether or not FFmpeg gave both
    static std::atomic<int> parsersOpen;
    QSize parsed;
    qint64 decoded = 0; // pictures given
    // Pushed to the reader (openPushed): the picture given next, if any.
    AVPacket* pending = nullptr;
    RowsAsDecoded rows;
    std::unique_ptr<IndexedSamples> samples; // a recorded MP4's, read from its index
    // The decoded pictures' memory (the decoder's opaque).
    DecoderPictures* pictures = nullptr;

    // The decoded picture scaled to ow x oh and converted into bits.
    bool convertInto(uchar* bits, int bytesPerLine, int ow, int oh)
    {
        // Drawn smaller than decoded, the block edges that the loop filter
        // smooths are smaller than a pixel: it is left out of the pictures
        // no other picture is predicted from (leaving it out of the others
        // would carry their edges into the pictures after them). Drawn at
        // half the size or less, a pixel averages at least two samples each
        // way, over the edges and what they carry on: left out of every
        // picture.
        if (!dec)
            return false;
        filterFor(ow, oh);
        rows.stop(); // the converter's rows are this picture's now
        return converter.convert(frame, bits, bytesPerLine, ow, oh);
    }
    void filterFor(int ow, int oh)
    {
        const bool halved = 2 * ow <= dec->width && 2 * oh <= dec->height;
        const AVDiscard skip = halved                                ? AVDISCARD_ALL
                               : ow < dec->width && oh < dec->height ? AVDISCARD_NONREF
                                                                     : AVDISCARD_DEFAULT;
        if (dec->skip_loop_filter != skip)
            dec->skip_loop_filter = skip;
    }
    // The live decoder's get_buffer2: its pictures from its pool.
    static int getPicture(AVCodecContext* decoder, AVFrame* frame, int flags)
    {
        const auto* self = static_cast<const Impl*>(decoder->opaque);
        return DecoderPictures::get(self ? self->pictures : nullptr, decoder, frame, flags);
    }
    // The decoder's rows y to y + height of src are final (its
    // draw_horiz_band).
    static void rowsDecoded(AVCodecContext* decoder, const AVFrame* src,
                            int offset[AV_NUM_DATA_POINTERS], int y, int type, int height);
    // Opens the decoder of the input's video stream.
    int openDecoder(bool needSize);
    // Reads up to the video stream's next packet (a whole picture), into
    // packet; the sound's on the way go to its observer. 0, or FFmpeg's
    // error.
    int nextVideoPacket();
    // The packet read last joins the kept run (a key frame starts it again).
    void keep();
    // A packet pushed and not taken goes to the observer.
    void observePending();
    static void freeAll(std::deque<AVPacket*>& packets);
    // The pictures' size as far as it is known.
    QSize pictureSize() const;
    // The size a key frame's parameter sets give, into parsed.
    void parseSize();
    void closeParser()
    {
        if (!parserMade)
            return;
        parserMade = false;
        if (parser)
            ffmpeg().av_parser_close(parser);
        if (parserContext)
            ffmpeg().avcodec_free_context(&parserContext);
        parser = nullptr;
        --parsersOpen;
    }

    ~Impl()
    {
        if (buffers)
            buffers->close();
        freeAll(kept);
        freeAll(replay);
        if (pending)
            ffmpeg().av_packet_free(&pending);
        closeParser();
        if (frame || packet || dec) {
            ffmpeg().av_frame_free(&frame);
            ffmpeg().av_packet_free(&packet);
            ffmpeg().avcodec_free_context(&dec);
        }
        // After the decoder, which gives its pictures back as it goes.
        if (pictures)
            pictures->close();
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
    const int rc = d->openDecoder(true);
    AVStream* st = d->in->streams[d->index];
    if (rc == SvcErr::OK && IndexedSamples::servable(d->in.get(), st)) {
        d->samples = std::make_unique<IndexedSamples>();
        d->samples->state = IndexedSamples::State::Undecided;
        d->samples->count = ffmpeg().avformat_index_get_entries_count(st);
    }
    return rc;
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
    pictures = new DecoderPictures;
    pictures->live = live;
    dec->opaque = this;
    dec->get_buffer2 = &Impl::getPicture;
    // H.264 pictures hand their rows out as they are decoded, for the
    // picture converted while it is decoded.
    if (codec->id == AV_CODEC_ID_H264) {
        dec->opaque = this;
        dec->draw_horiz_band = &Impl::rowsDecoded;
    }
    if (ffmpeg().avcodec_open2(dec, codec, nullptr) < 0)
        return SvcErr::NOT_SUPPORTED;
    // The H.264 and H.265 decoders' own state holds, zeroed when it is
    // made, the tables for a film grain that only a stream asking for it
    // ever fills: some 700 KB of a decoder's 770, and 64 panes' decoders
    // held 44 MB of zeros. Not yet decoding, the decoder is this thread's.
    returnZeroPages(dec->priv_data);
    frame = ffmpeg().av_frame_alloc();
    packet = ffmpeg().av_packet_alloc();
    return SvcErr::OK;
}

namespace {

// The streams of from, as new streams of to; false when one cannot be made.
bool copyStreams(AVFormatContext* to, const AVFormatContext* from)
{
    for (unsigned i = 0; i < from->nb_streams; ++i) {
        const AVStream* in = from->streams[i];
        AVStream* out = ffmpeg().avformat_new_stream(to, nullptr);
        if (!out || ffmpeg().avcodec_parameters_copy(out->codecpar, in->codecpar) < 0)
            return false;
        out->time_base = in->time_base;
        out->start_time = in->start_time;
    }
    return true;
}

} // namespace

std::shared_ptr<AVFormatContext> copyTracks(const AVFormatContext* tracks)
{
    if (!tracks || !videoLibrariesReady())
        return nullptr;
    AVFormatContext* raw = ffmpeg().avformat_alloc_context();
    if (!raw)
        return nullptr;
    std::shared_ptr<AVFormatContext> copy(
        raw, [](AVFormatContext* c) { ffmpeg().avformat_free_context(c); });
    return copyStreams(raw, tracks) ? copy : nullptr;
}

int firstTrackOf(const AVFormatContext* tracks, int type)
{
    if (!tracks)
        return -1;
    for (unsigned i = 0; i < tracks->nb_streams; ++i)
        if (tracks->streams[i]->codecpar->codec_type == type)
            return int(i);
    return -1;
}

int VideoReader::openPushed(const AVFormatContext* tracks)
{
    auto observer = std::move(d->observer);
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
    if (!tracks)
        return SvcErr::NOT_SUPPORTED;
    // The copy has no input to close: the closer frees what it holds alone.
    AVFormatContext* raw = ffmpeg().avformat_alloc_context();
    if (!raw)
        return SvcErr::FAILED;
    d->in = Input(raw, InputCloser{});
    if (!copyStreams(raw, tracks))
        return SvcErr::FAILED;
    d->index = firstTrackOf(raw, AVMEDIA_TYPE_VIDEO);
    if (d->index < 0)
        return SvcErr::NOT_SUPPORTED;
    d->live = true;
    d->pending = ffmpeg().av_packet_alloc();
    if (!d->pending)
        return SvcErr::FAILED;
    d->needKey = true;
    d->repeats = std::make_unique<RepeatedParameterSets>();
    return d->openDecoder(false);
}

void VideoReader::push(const AVPacket* packet)
{
    if (!d->pending || !packet)
        return;
    d->observePending();
    if (ffmpeg().av_packet_ref(d->pending, packet) < 0)
        ffmpeg().av_packet_unref(d->pending);
}

void VideoReader::skip(const AVPacket* packet)
{
    if (!d->pending || !packet)
        return;
    d->observePending();
    d->needKey = true; // the decoder has not had it
    if (ffmpeg().av_packet_ref(d->pending, packet) >= 0)
        d->observePending();
}

void VideoReader::Impl::observePending()
{
    if (!pending->data)
        return;
    // Neither decoded nor passed: its recordings have it all the same, and
    // decoding may go on from it.
    ffmpeg().av_packet_move_ref(packet, pending);
    if (passing && (packet->flags & AV_PKT_FLAG_KEY))
        parseSize();
    keep();
    if (observer)
        observer(packet, in->streams[index], pictureSize());
    ffmpeg().av_packet_unref(packet);
}

int VideoReader::Impl::nextVideoPacket()
{
    if (pending) {
        if (!pending->data)
            return AVERROR(EAGAIN);
        ffmpeg().av_packet_move_ref(packet, pending);
        return 0;
    }
    if (samples && samples->state == IndexedSamples::State::Indexed) {
        const int err = samples->read(in.get(), in->streams[index], samples->next, packet);
        if (err == 0)
            ++samples->next;
        return err;
    }
    for (;;) {
        const int err = ffmpeg().av_read_frame(in.get(), packet);
        if (err < 0)
            return err;
        if (packet->stream_index == index) {
            if (samples && samples->state == IndexedSamples::State::Undecided)
                samples->decide(in.get(), in->streams[index], packet);
            return 0;
        }
        ffmpeg().av_packet_unref(packet);
    }
}

void VideoReader::setPacketObserver(
    std::function<void(const AVPacket*, const AVStream*, const QSize&)> observer)
{
    d->observer = std::move(observer);
}

void VideoReader::Impl::freeAll(std::deque<AVPacket*>& packets)
{
    for (AVPacket*& p : packets)
        ffmpeg().av_packet_free(&p);
    packets.clear();
}

void VideoReader::Impl::keep()
{
    if (!live)
        return;
    if (packet->flags & AV_PKT_FLAG_KEY) {
        freeAll(kept);
        keptBytes = 0;
        keptOverflow = false;
    } else if (kept.empty() || keptOverflow) {
        return; // a run starts with a key frame
    }
    // Bounded as the recordings' held run is, for a stream that never sends
    // another key frame.
    if (kept.size() >= 3000 || keptBytes + packet->size > 48 * 1024 * 1024) {
        freeAll(kept);
        keptBytes = 0;
        keptOverflow = true;
        return;
    }
    AVPacket* ref = ffmpeg().av_packet_alloc();
    if (!ref || ffmpeg().av_packet_ref(ref, packet) < 0) {
        ffmpeg().av_packet_free(&ref);
        return;
    }
    keptBytes += packet->size;
    kept.push_back(ref);
}

QSize VideoReader::Impl::pictureSize() const
{
    const QSize decoder = dec ? QSize(dec->width, dec->height) : QSize();
    if ((passing || decoder.isEmpty()) && !parsed.isEmpty())
        return parsed;
    return decoder;
}

void VideoReader::Impl::parseSize()
{
    if (!parserMade) {
        parserMade = true;
        ++parsersOpen;
        parser = ffmpeg().av_parser_init(int(dec->codec_id));
        parserContext = ffmpeg().avcodec_alloc_context3(nullptr);
        if (!parser || !parserContext)
            return;
        parser->flags |= PARSER_FLAG_COMPLETE_FRAMES;
        // The parameter sets of the stream's announcement, where the key
        // frames bring none of their own.
        ffmpeg().avcodec_parameters_to_context(parserContext, in->streams[index]->codecpar);
    }
    if (!parser || !parserContext)
        return;
    uint8_t* out = nullptr;
    int outSize = 0;
    ffmpeg().av_parser_parse2(parser, parserContext, &out, &outSize, packet->data, packet->size,
                              AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
    if (parser->width > 0 && parser->height > 0)
        parsed = QSize(parser->width, parser->height);
}

bool VideoReader::pass()
{
    if (!d->dec || !d->live)
        return false;
    d->passing = true;
    if (d->nextVideoPacket() < 0)
        return false;
    if (d->packet->flags & AV_PKT_FLAG_KEY)
        d->parseSize();
    d->keep();
    if (d->observer)
        d->observer(d->packet, d->in->streams[d->index], d->pictureSize());
    ffmpeg().av_packet_unref(d->packet);
    return true;
}

void VideoReader::resumeDecoding()
{
    if (!d->dec)
        return;
    d->passing = false;
    d->closeParser();
    ffmpeg().avcodec_flush_buffers(d->dec);
    Impl::freeAll(d->replay);
    d->replay.swap(d->kept);
    d->keptBytes = 0;
    d->needKey = true;
    d->skipUntil = -1;
    if (d->replay.empty())
        return;
    // The newest packet kept is the first picture shown; with B-frames the
    // one of the next packet may be shown before it, and is then decoded
    // only.
    const AVStream* s = d->in->streams[d->index];
    const qint64 start = s->start_time == AV_NOPTS_VALUE ? 0 : s->start_time;
    const qint64 pts = d->replay.back()->pts;
    if (pts != AV_NOPTS_VALUE)
        d->skipUntil = (pts - start) * av_q2d(s->time_base);
}

qint64 VideoReader::picturesDecoded() const
{
    return d->decoded;
}

void VideoReader::decoderPictures(int& largest, int& needed) const
{
    largest = 0;
    needed = 0;
    if (!d->pictures || !d->dec || !d->live)
        return;
    {
        std::lock_guard<std::mutex> lock(d->pictures->mutex);
        largest = d->pictures->largest;
    }
    needed = picturesNeeded(d->dec);
}

int VideoReader::livePicturesKept()
{
    return DecoderPictures::blocks;
}

std::atomic<int> VideoReader::Impl::parsersOpen{0};

int VideoReader::liveSizeParsers()
{
    return Impl::parsersOpen;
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

void VideoReader::holdPicture(std::shared_ptr<AVFrame>& held) const
{
    if (!held || held.use_count() != 1 || !d->frame || !d->frame->data[0] || d->frame->width <= 0) {
        held = heldPicture();
        return;
    }
    ffmpeg().av_frame_unref(held.get());
    if (ffmpeg().av_frame_ref(held.get(), d->frame) < 0)
        held = nullptr;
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

namespace {

// The stream's time sec from its start, within what its clock holds: a time
// past any file's end is its end, never one converted past the clock's range.
qint64 streamTimeAt(const AVStream* s, double sec)
{
    const qint64 start = s->start_time == AV_NOPTS_VALUE ? 0 : s->start_time;
    const double tick = av_q2d(s->time_base);
    constexpr double kMostTicks = 4611686018427387904.0; // 2^62: room for any start after it
    const double ticks = tick > 0 ? std::min(std::floor(std::max(0.0, sec) / tick), kMostTicks) : 0;
    const auto t = qint64(ticks);
    return start > std::numeric_limits<qint64>::max() - t ? std::numeric_limits<qint64>::max()
                                                          : start + t;
}

} // namespace

int VideoReader::width() const
{
    return d->pictureSize().width();
}

int VideoReader::height() const
{
    return d->pictureSize().height();
}

int VideoReader::seek(double sec)
{
    if (!d->dec)
        return SvcErr::FAILED;
    if (std::isnan(sec))
        return SvcErr::INVALID_PARAM;
    const AVStream* s = d->in->streams[d->index];
    // A transport stream is sought by its times, not by its key frames:
    // from a little before, the key frame before sec is among what follows.
    const bool byTime = d->in->iformat && std::strcmp(d->in->iformat->name, "mpegts") == 0;
    const qint64 ts = streamTimeAt(s, byTime ? sec - kTransportSeekMargin : sec);
    if (d->samples && d->samples->state == IndexedSamples::State::Indexed) {
        if (!d->samples->seek(d->in->streams[d->index], ts))
            return SvcErr::FAILED;
    } else if (ffmpeg().av_seek_frame(d->in.get(), d->index, ts, AVSEEK_FLAG_BACKWARD) < 0) {
        return SvcErr::FAILED;
    }
    ffmpeg().avcodec_flush_buffers(d->dec);
    d->rows.stop();
    d->rows.holding = nullptr;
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
    d->rows.holding = nullptr;
    for (;;) {
        ffmpeg().av_frame_unref(d->frame);
        const int got = ffmpeg().avcodec_receive_frame(d->dec, d->frame);
        if (got == 0) {
            ++d->decoded;
            const qint64 pts = d->frame->best_effort_timestamp;
            const double t = pts == AV_NOPTS_VALUE ? 0 : (pts - start) * av_q2d(s->time_base);
            // From the key frame before a seek's time up to it: decoded only.
            if (t + 1e-3 < d->skipUntil)
                continue;
            d->skipUntil = -1;
            // The memory given serves this picture, made or not.
            RowsAsDecoded& rows = d->rows;
            if (rows.bits && rows.madeAll(d->frame)) {
                rows.holding = rows.bits;
                rows.holdingSize = rows.size;
            }
            rows.stop();
            rows.bits = nullptr;
            sec = t;
            return true;
        }
        if (got == AVERROR_EOF)
            return false;
        if (got != AVERROR(EAGAIN))
            return false;
        if (d->flushed)
            return false;
        // The decoder wants more: the next packet of the video stream, or
        // of what was kept while it was not decoded.
        const bool replayed = !d->replay.empty();
        int err = 0;
        if (replayed) {
            AVPacket* next = d->replay.front();
            d->replay.pop_front();
            ffmpeg().av_packet_move_ref(d->packet, next);
            ffmpeg().av_packet_free(&next);
        } else {
            err = d->nextVideoPacket();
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
        const bool key = (d->packet->flags & AV_PKT_FLAG_KEY) != 0;
        if (d->needKey && !key) {
            if (d->observer && !replayed)
                d->observer(d->packet, d->in->streams[d->index], d->pictureSize());
            ffmpeg().av_packet_unref(d->packet);
            continue;
        }
        d->needKey = false;
        const AVPacket* given = d->repeats ? d->repeats->trim(d->dec->codec_id, d->packet)
                                           : d->packet;
        err = ffmpeg().avcodec_send_packet(d->dec, given);
        if (given != d->packet)
            ffmpeg().av_packet_unref(d->repeats->trimmed);
        d->keep();
        if (d->observer && !replayed)
            d->observer(d->packet, d->in->streams[d->index], d->pictureSize());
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
    // Converted while it was decoded.
    if (d->rows.holding && into.constBits() == d->rows.holding
        && into.size() == d->rows.holdingSize)
        return true;
    return d->convertInto(into.bits(), bytesPerLine, into.width(), into.height());
}

void VideoReader::Impl::rowsDecoded(AVCodecContext* decoder, const AVFrame* src, int* /*offset*/,
                                    int y, int type, int height)
{
    constexpr int kWholePicture = 3; // a frame, not one of its fields
    auto* self = static_cast<Impl*>(decoder->opaque);
    if (!self || !src)
        return;
    RowsAsDecoded& r = self->rows;
    // Pictures decoded up to the time sought are not shown.
    if (!r.bits || self->skipUntil >= 0)
        return;
    if (y == 0) {
        // A picture's first rows. Whole pictures (not fields) of 4:2:0
        // planes whose rows start where the picture handed out will.
        r.stop();
        const AVPixelFormat format = AVPixelFormat(src->format);
        r.going = type == kWholePicture
                  && (format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P)
                  && src->crop_top == 0 && src->crop_left == 0 && decoder->width > 0
                  && decoder->height > 0 && src->width >= decoder->width
                  && src->height >= decoder->height && src->linesize[0] > 0 && src->linesize[1] > 0
                  && src->linesize[2] > 0
                  && PlanarScaler::takes(decoder->width, decoder->height, r.size.width(),
                                         r.size.height());
        if (!r.going)
            return;
        for (int p = 0; p < 3; ++p) {
            r.planes[p] = src->data[p];
            r.strides[p] = src->linesize[p];
        }
        r.width = decoder->width;
        r.height = decoder->height;
        r.format = src->format;
        r.fullRange = RowsAsDecoded::fullRangeOf(src);
        r.ready = 0;
    }
    // Rows of another picture, or past a gap (a slice lost): the picture is
    // converted whole once it is out.
    if (!r.going || src->data[0] != r.planes[0] || y > r.ready) {
        r.stop();
        return;
    }
    r.ready = std::max(r.ready, std::min(r.height, y + height));
    r.touched = true;
    if (!self->converter.planar.scaleRows(r.planes, r.strides, r.width, r.height, r.fullRange,
                                          r.bits, r.bytesPerLine, r.size.width(), r.size.height(),
                                          r.ready, r.made))
        r.stop();
}

void VideoReader::convertWhileDecoding(uchar* bits, int bytesPerLine, const QSize& size)
{
    d->rows.stop();
    d->rows.touched = false;
    d->rows.bits = nullptr;
    int layoutBytes = 0;
    size_t bytes = 0;
    pictureLayout(size, layoutBytes, bytes);
    if (!bits || size.isEmpty() || bytesPerLine != layoutBytes)
        return;
    d->rows.bits = bits;
    d->rows.bytesPerLine = bytesPerLine;
    d->rows.size = size;
    // The loop filter as the conversion after the decode would have it.
    if (d->dec)
        d->filterFor(size.width(), size.height());
}

bool VideoReader::packetWaiting() const
{
    return (d->pending && d->pending->data) || !d->replay.empty();
}

bool VideoReader::convertedWhileDecoding() const
{
    return d->rows.bits && d->rows.touched;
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
