#pragma once

// PacketWriter: a live stream's packets copied into a file as they come
// (local and centre recordings of a camera).

#include "media/video_container.h"

#include <QString>

#include <memory>

struct AVCodecParameters;
struct AVPacket;

namespace svc {
namespace media {

// The packets of a live stream copied into a file as they come, without
// decoding: from the first key frame on, their times made to start at 0.
// The camera's presentation and decoding order are both kept (a stream with
// B-frames is written with its pictures' composition offsets, as FFmpeg
// writes them), and so is its sound: AAC as it comes, any other encoded
// again as AAC (neither container takes G.711 as it comes). The header waits
// for the first second of video and its first 17 pictures, which tell the
// stream's reordering; the sound track is in it when it was announced or its
// packets came by then.
class PacketWriter
{
public:
    PacketWriter();
    ~PacketWriter();
    PacketWriter(const PacketWriter&) = delete;
    PacketWriter& operator=(const PacketWriter&) = delete;

    // Nothing is written before the first key frame: the file is made then.
    void open(const QString& path, Container container);
    // The stream's sound track as announced (par, and its packets' time
    // base), before the first packet: the file has it from its header on,
    // however late its first packet comes.
    void announceSound(const AVCodecParameters* par, int timeBaseNum, int timeBaseDen);
    // The packet of a stream of the decoder's codec and size (par: the
    // stream's parameters, timeBase its packets' time base). 0 or a code
    // (logged); a packet before the first key frame is passed over.
    int write(const AVPacket* packet, const AVCodecParameters* par, int width, int height,
              int timeBaseNum, int timeBaseDen);
    // A packet of the stream's sound, on the same clock as its video. 0 or
    // a code (logged); sound before the first key frame, or a track that
    // begins after the file was started, is passed over.
    int writeSound(const AVPacket* packet, const AVCodecParameters* par, int timeBaseNum,
                   int timeBaseDen);
    // Finishes the file; 0 when it is whole (NOT_FOUND: nothing was written).
    int close();
    // Whether the file was made (a key frame came).
    bool started() const;
    qint64 bytesWritten() const;
    // Seconds of video written (from the first packet's time to the last's).
    double seconds() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace media
} // namespace svc
