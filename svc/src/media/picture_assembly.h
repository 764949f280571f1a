#pragma once

// A live stream's whole pictures gathered from the pieces its RTP packets
// carry, and the pooled buffers they are written into: shared by the reader
// of a live stream and FFmpeg's RTSP reader behind a StreamSource.

#include "media/ffmpeg_lib.h"

#include <QtGlobal>

namespace svc {
namespace media {
namespace reader_parts {

// Buffers for packets of a live stream, in sizes of powers of two from 2 KB
// to 16 MB, each size from a pool of its own: once the stream's largest
// key frame has come, its packets are written into the same buffers over
// and over. Sized to the packet rather than to the largest: the second of
// packets a stream keeps for its recordings (from the last key frame on)
// holds small ones mostly. A pool keeps what its stream held at once over
// the last few hundred packets, not the most it ever held: a stream whose
// decoding fell behind for a moment (64 panes starting together on two
// cores) queues dozens of packets, and a pool that kept them all would hold
// them for as long as the stream plays.
struct PacketBuffers
{
    static constexpr int kSmallest = 11;
    static constexpr int kSizes = 14;
    struct Pool;
    Pool* pools[kSizes] = {};
    int packets = 0; // since the pools last looked at what their stream holds

    PacketBuffers() = default;
    PacketBuffers(const PacketBuffers&) = delete;
    PacketBuffers& operator=(const PacketBuffers&) = delete;
    ~PacketBuffers(); // each pool goes once its buffers are back
    // A buffer of at least bytes (its size: the buffer's own); null when
    // out of memory or larger than the largest size.
    AVBufferRef* get(int bytes);
    // A packet of the stream too small for a pool's buffer, counted with
    // those that take one.
    void passed();
    // Buffers of every stream's pools, handed out or kept.
    static int buffers();
};

// Whether a picture of H.264 or H.265 in the start-code form is one the
// stream can be decoded from: H.264's IDR picture or one after a recovery
// point, H.265's random access pictures.
inline bool keyPicture(AVCodecID codec, const uint8_t* p, int size)
{
    for (int i = 0; i + 3 < size; ++i) {
        if (p[i] != 0 || p[i + 1] != 0 || p[i + 2] != 1)
            continue;
        const uint8_t header = p[i + 3];
        if (codec == AV_CODEC_ID_HEVC) {
            const int type = (header >> 1) & 0x3f;
            if (type >= 16 && type <= 21)
                return true;
        } else {
            const int type = header & 0x1f;
            // An SEI whose first message is a recovery point (type 6).
            if (type == 5 || (type == 6 && i + 4 < size && p[i + 4] == 6))
                return true;
        }
        i += 2;
    }
    return false;
}

// A live stream's pictures gathered from the pieces its RTP packets carry
// (a NAL unit each, or a part of one), in place of FFmpeg's parser: that
// parser copies every picture into memory of its own, and every parameter
// set the camera repeats before its key frames into a block of 170 KB,
// zeroed. The pieces of a picture share its time; a piece of another time
// begins the next picture, as the parser's end of a picture is the next
// one's first slice.
struct PictureAssembly
{
    PacketBuffers buffers;
    AVBufferRef* gathering = nullptr;
    int size = 0;
    qint64 pts = AV_NOPTS_VALUE;
    bool open = false;
    AVPacket* done = nullptr; // the last whole picture

    PictureAssembly() = default;
    PictureAssembly(const PictureAssembly&) = delete;
    PictureAssembly& operator=(const PictureAssembly&) = delete;
    ~PictureAssembly()
    {
        ffmpeg().av_buffer_unref(&gathering);
        if (done)
            ffmpeg().av_packet_free(&done);
    }

    // Adds a piece; true when it began a picture after a whole one, which
    // is then in done (codec: to find whether it is a key frame).
    bool add(AVCodecID codec, const AVPacket* piece, const AVRational& timeBase);
};

} // namespace reader_parts
} // namespace media
} // namespace svc
