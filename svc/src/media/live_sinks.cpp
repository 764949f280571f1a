#include "media/live_sinks.h"

#include "media/ffmpeg_lib.h"
#include "media/live_packet_sink.h"

#include <algorithm>
#include <chrono>

namespace svc {
namespace media {

namespace {

// What one stream may hold between key frames: more than a camera's longest
// distance of key frames at its largest size, bounded for a broken stream
// that never sends another.
constexpr qint64 kHeldBytesMost = 48 * 1024 * 1024;
constexpr size_t kHeldPacketsMost = 3000;

qint64 steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

struct LiveSinks::Held
{
    AVPacket* packet = nullptr; // a reference to the stream's own
    const AVStream* stream = nullptr;
    bool video = true;
    qint64 atMs = 0; // when it came, on the steady clock
};

LiveSinks::LiveSinks() = default;

LiveSinks::~LiveSinks()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    clearLocked();
}

void LiveSinks::add(const std::shared_ptr<LivePacketSink>& sink, bool replay)
{
    if (!sink)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    (replay ? m_joining : m_sinks).push_back(sink);
    m_taken = m_sinks.size() + m_joining.size();
}

void LiveSinks::remove(const std::shared_ptr<LivePacketSink>& sink)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sinks.erase(std::remove(m_sinks.begin(), m_sinks.end(), sink), m_sinks.end());
    m_joining.erase(std::remove(m_joining.begin(), m_joining.end(), sink), m_joining.end());
    m_taken = m_sinks.size() + m_joining.size();
}

void LiveSinks::clearLocked()
{
    for (Held& h : m_held)
        ffmpeg().av_packet_free(&h.packet);
    m_held.clear();
    m_heldBytes = 0;
}

void LiveSinks::holdLocked(const AVPacket* packet, const AVStream* stream, bool video)
{
    // A reopened stream is another stream: what was held of the last one
    // goes (its streams went with its reader).
    if (!m_held.empty() && video && m_held.front().stream != stream)
        clearLocked();
    if (video && (packet->flags & AV_PKT_FLAG_KEY)) {
        clearLocked();
        m_overflow = false;
    }
    if (m_overflow || (m_held.empty() && !video))
        return; // sound is held only after a key frame
    if (m_held.size() >= kHeldPacketsMost || m_heldBytes + packet->size > kHeldBytesMost) {
        clearLocked();
        m_overflow = true;
        return;
    }
    Held h;
    h.packet = ffmpeg().av_packet_alloc();
    if (!h.packet || ffmpeg().av_packet_ref(h.packet, packet) < 0) {
        ffmpeg().av_packet_free(&h.packet);
        return;
    }
    h.stream = stream;
    h.video = video;
    h.atMs = steadyMs();
    m_heldBytes += packet->size;
    m_held.push_back(h);
}

void LiveSinks::video(const AVPacket* packet, const AVStream* stream, const QSize& size,
                      const AVStream* sound)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_joining.empty()) {
        // Handed what came since the key frame before they joined, in order.
        const qint64 now = steadyMs();
        const bool sameStream = !m_held.empty() && m_held.front().stream == stream;
        for (const auto& sink : m_joining) {
            if (sameStream) {
                sink->replayFrom(now - m_held.front().atMs);
                for (const Held& h : m_held) {
                    if (h.video)
                        sink->packet(h.packet, h.stream, size, sound);
                    else
                        sink->sound(h.packet, h.stream);
                }
            }
            m_sinks.push_back(sink);
        }
        m_joining.clear();
    }
    holdLocked(packet, stream, true);
    for (const auto& sink : m_sinks)
        sink->packet(packet, stream, size, sound);
}

void LiveSinks::sound(const AVPacket* packet, const AVStream* stream)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    holdLocked(packet, stream, false);
    for (const auto& sink : m_sinks)
        sink->sound(packet, stream);
}

void LiveSinks::lost()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    clearLocked();
    for (const auto& sink : m_sinks)
        sink->lost();
    // A sink that joined while the stream was down starts with its return.
    for (const auto& sink : m_joining)
        m_sinks.push_back(sink);
    m_joining.clear();
}

} // namespace media
} // namespace svc
