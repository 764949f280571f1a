#pragma once

// LiveSinks: the recordings of one live stream and what the stream keeps for
// the next one. The packets since the last key frame (video and sound, in
// the order they came) are held, so that a recording started between key
// frames begins with the key frame before its start rather than the one
// after it: a recording of a camera that sends a key frame every two seconds
// holds at least what was asked of it. A recording added is handed what is
// held by the stream's job, before the next packet.

#include <QSize>

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

struct AVPacket;
struct AVStream;

namespace svc {
namespace media {

class LivePacketSink;

class LiveSinks
{
public:
    LiveSinks();
    ~LiveSinks();
    LiveSinks(const LiveSinks&) = delete;
    LiveSinks& operator=(const LiveSinks&) = delete;

    // replay: the sink is handed what is held first; without, it starts
    // with the next packet.
    void add(const std::shared_ptr<LivePacketSink>& sink, bool replay = true);
    // After it returns the sink is handed nothing more.
    void remove(const std::shared_ptr<LivePacketSink>& sink);
    // Whether a recording takes the stream's packets now (without the lock:
    // for the stream's source, which must not wait on a recording).
    bool taken() const { return m_taken.load() > 0; }

    // In the stream's job: a packet of its video (sound: the stream's sound
    // track, null without one) and of its sound.
    void video(const AVPacket* packet, const AVStream* stream, const QSize& size,
               const AVStream* sound);
    void sound(const AVPacket* packet, const AVStream* stream);
    // The stream dropped: the sinks end their pieces, nothing is held.
    void lost();

private:
    struct Held;
    void holdLocked(const AVPacket* packet, const AVStream* stream, bool video);
    void clearLocked();

    std::mutex m_mutex;
    std::vector<std::shared_ptr<LivePacketSink>> m_sinks;
    std::vector<std::shared_ptr<LivePacketSink>> m_joining; // not yet handed what is held
    std::atomic<size_t> m_taken{0};                         // both together
    std::deque<Held> m_held;
    qint64 m_heldBytes = 0;
    bool m_overflow = false; // too much since the key frame: held again from the next
};

} // namespace media
} // namespace svc
