#pragma once

// A live stream's sound (the camera's audio track) decoded into the 16-bit
// mono PCM the pane's sound plays, at the track's own rate.

#include <cstdint>
#include <functional>
#include <vector>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct AVStream;

namespace svc {
namespace media {

class LiveSoundDecoder
{
public:
    using Output = std::function<void(const int16_t* samples, int count, int sampleRate)>;

    LiveSoundDecoder() = default;
    LiveSoundDecoder(const LiveSoundDecoder&) = delete;
    LiveSoundDecoder& operator=(const LiveSoundDecoder&) = delete;
    ~LiveSoundDecoder();

    // Hands out what the packet decodes to. A track whose codec cannot be
    // decoded is logged once and given up.
    void decode(const AVPacket* packet, const AVStream* stream, const Output& out);

private:
    bool open(const AVStream* stream);

    AVCodecContext* m_dec = nullptr;
    AVFrame* m_frame = nullptr;
    int m_index = -1;
    bool m_failed = false;
    std::vector<int16_t> m_mono;
};

} // namespace media
} // namespace svc
