#pragma once

// The packets of a live stream as its recordings take them: the interface
// the stream (live_stream.h) and the recordings it feeds (live_sinks.h) share.

#include <QSize>

struct AVPacket;
struct AVStream;

namespace svc {
namespace media {

// What a recording of a live stream is handed, in the stream's job.
class LivePacketSink
{
public:
    virtual ~LivePacketSink() = default;
    // A packet of the stream's video, in its stream's time base; size: the
    // pictures' as far as the stream has seen (empty while unknown); sound:
    // the stream's sound track as the camera announced it, null without one
    // (a file begun has it from the start, whenever its first packet comes).
    virtual void packet(const AVPacket* packet, const AVStream* stream, const QSize& size,
                        const AVStream* sound) = 0;
    // The stream dropped: what is being written ends, whole.
    virtual void lost() = 0;
    // A packet of the stream's sound, in its stream's time base.
    virtual void sound(const AVPacket* packet, const AVStream* stream)
    {
        (void)packet;
        (void)stream;
    }
    // The packets handed next, up to the stream's newest, came from ageMs
    // ago on: what the stream held since its last key frame (live_sinks.h).
    virtual void replayFrom(qint64 ageMs) { (void)ageMs; }
};

} // namespace media
} // namespace svc
