#pragma once

// SoundToAac: a camera's sound that the recording's container cannot hold as
// it comes (G.711, G.726: neither MP4 nor a transport stream takes them)
// decoded and encoded again as AAC with FFmpeg's own encoder, at the track's
// rate and channels, so that a recording keeps the camera's sound.

#include <functional>
#include <vector>

struct AVCodecContext;
struct AVCodecParameters;
struct AVFrame;
struct AVPacket;

namespace svc {
namespace media {

class SoundToAac
{
public:
    SoundToAac() = default;
    ~SoundToAac();
    SoundToAac(const SoundToAac&) = delete;
    SoundToAac& operator=(const SoundToAac&) = delete;

    // Ready for packets of the track par describes; false when either codec
    // cannot be had.
    bool open(const AVCodecParameters* par);
    // The encoder's parameters, for the recording's stream.
    const AVCodecContext* encoder() const { return m_enc; }
    // A packet of the camera's sound whose first sample is at `sample` (in
    // samples from the recording's start); out is handed each AAC packet,
    // its times in samples. A packet placed off the samples before it by
    // more than jitter (the camera's sound stepped) is heard where it was
    // placed: ahead, after silence; back, without what was already heard.
    void put(const AVPacket* packet, long long sample, const std::function<void(AVPacket*)>& out);
    // What the encoder still holds.
    void finish(const std::function<void(AVPacket*)>& out);

private:
    void place(long long sample);
    void encode(const AVFrame* frame, const std::function<void(AVPacket*)>& out);

    AVCodecContext* m_dec = nullptr;
    AVCodecContext* m_enc = nullptr;
    AVFrame* m_decoded = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_packet = nullptr;
    std::vector<std::vector<float>> m_waiting; // per channel, less than a frame
    long long m_next = -1;                     // the sample of m_waiting's first
    long long m_skip = 0;                      // decoded samples to leave out: a step back
};

} // namespace media
} // namespace svc
