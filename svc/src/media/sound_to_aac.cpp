#include "media/sound_to_aac.h"

#include "base/log.h"
#include "media/ffmpeg_lib.h"

#include <algorithm>
#include <cstdlib>

namespace svc {
namespace media {

namespace {

// One sample of a decoded frame as a float, from the formats G.711's and
// G.726's decoders give (16-bit, interleaved or planar) and float.
float sampleOf(const AVFrame* f, int channel, int channels, int i)
{
    switch (AVSampleFormat(f->format)) {
    case AV_SAMPLE_FMT_S16:
        return reinterpret_cast<const int16_t*>(f->extended_data[0])[i * channels + channel]
               / 32768.0f;
    case AV_SAMPLE_FMT_S16P:
        return reinterpret_cast<const int16_t*>(f->extended_data[channel])[i] / 32768.0f;
    case AV_SAMPLE_FMT_FLT:
        return reinterpret_cast<const float*>(f->extended_data[0])[i * channels + channel];
    case AV_SAMPLE_FMT_FLTP: return reinterpret_cast<const float*>(f->extended_data[channel])[i];
    default: return 0.0f;
    }
}

// A step of the sound's times that is filled with silence: as far as the
// RTSP session moves a track to place it beside the pictures. A clock that
// jumps further leaves a gap instead of minutes of silence.
constexpr long long kMostSilenceSeconds = 10;

} // namespace

SoundToAac::~SoundToAac()
{
    if (!m_dec && !m_enc)
        return;
    ffmpeg().avcodec_free_context(&m_dec);
    ffmpeg().avcodec_free_context(&m_enc);
    ffmpeg().av_frame_free(&m_decoded);
    ffmpeg().av_frame_free(&m_frame);
    ffmpeg().av_packet_free(&m_packet);
}

bool SoundToAac::open(const AVCodecParameters* par)
{
    const AVCodec* decoder = ffmpeg().avcodec_find_decoder(par->codec_id);
    const AVCodec* encoder = ffmpeg().avcodec_find_encoder(AV_CODEC_ID_AAC);
    const int channels = std::clamp(par->ch_layout.nb_channels, 1, 2);
    if (!decoder || !encoder || par->sample_rate <= 0)
        return false;
    m_dec = ffmpeg().avcodec_alloc_context3(decoder);
    if (!m_dec || ffmpeg().avcodec_parameters_to_context(m_dec, par) < 0
        || ffmpeg().avcodec_open2(m_dec, decoder, nullptr) < 0)
        return false;
    m_enc = ffmpeg().avcodec_alloc_context3(encoder);
    if (!m_enc)
        return false;
    m_enc->sample_rate = par->sample_rate;
    m_enc->sample_fmt = AV_SAMPLE_FMT_FLTP; // the only one FFmpeg's AAC encoder takes
    ffmpeg().av_channel_layout_default(&m_enc->ch_layout, channels);
    m_enc->bit_rate = 32000 * channels;
    m_enc->time_base = AVRational{1, par->sample_rate};
    // The set-up in the header: MP4 wants it there, and a transport stream's
    // muxer frames each packet from it.
    m_enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (ffmpeg().avcodec_open2(m_enc, encoder, nullptr) < 0) {
        svcLog(3, "svc/media", __LINE__,
               QStringLiteral("No AAC encoder for sound at %1 Hz").arg(par->sample_rate));
        return false;
    }
    m_decoded = ffmpeg().av_frame_alloc();
    m_frame = ffmpeg().av_frame_alloc();
    m_packet = ffmpeg().av_packet_alloc();
    if (!m_decoded || !m_frame || !m_packet)
        return false;
    m_waiting.assign(size_t(channels), {});
    return true;
}

void SoundToAac::encode(const AVFrame* frame, const std::function<void(AVPacket*)>& out)
{
    if (ffmpeg().avcodec_send_frame(m_enc, frame) < 0)
        return;
    while (ffmpeg().avcodec_receive_packet(m_enc, m_packet) == 0) {
        out(m_packet);
        ffmpeg().av_packet_unref(m_packet);
    }
}

// The samples from `sample` on, the next packet's, against the samples
// already taken. A camera's RTP times count its samples, so a steady camera's
// differ from the count only by rounding; one that stamps a packet when it
// sends it is off by up to a packet (20 to 40 ms). Past 50 ms, about where a
// viewer sees sound out of step with the pictures, the sound has stepped
// (the session placed it by the tracks' sender reports, once), and is timed
// from there as copied AAC is: silence up to a step ahead, the samples that
// would be heard again left out of a step back.
void SoundToAac::place(long long sample)
{
    if (m_next < 0) {
        m_next = std::max(0LL, sample);
        return;
    }
    const long long due = m_next + static_cast<long long>(m_waiting[0].size()) - m_skip;
    const long long off = sample - due;
    const int rate = m_enc->sample_rate;
    if (std::llabs(off) <= rate / 20)
        return;
    if (off < 0) {
        m_skip -= off;
        return;
    }
    const long long ahead = off - std::min(m_skip, off);
    m_skip -= off - ahead;
    if (ahead <= kMostSilenceSeconds * rate) {
        for (std::vector<float>& w : m_waiting)
            w.insert(w.end(), size_t(ahead), 0.0f);
        return;
    }
    for (std::vector<float>& w : m_waiting)
        w.clear();
    m_skip = 0;
    m_next = sample;
}

void SoundToAac::put(const AVPacket* packet, long long sample,
                     const std::function<void(AVPacket*)>& out)
{
    if (!m_enc || ffmpeg().avcodec_send_packet(m_dec, packet) < 0)
        return; // a packet the decoder refuses is passed over, as a lost one
    const int channels = int(m_waiting.size());
    const int frameSize = m_enc->frame_size > 0 ? m_enc->frame_size : 1024;
    bool placed = false;
    while (ffmpeg().avcodec_receive_frame(m_dec, m_decoded) == 0) {
        const int inChannels = std::max(1, m_decoded->ch_layout.nb_channels);
        // The encoder's times follow the samples; a camera's first packet
        // sets where they start, and a step of its times moves them.
        if (!placed)
            place(sample);
        placed = true;
        const int from = int(std::min<long long>(m_skip, m_decoded->nb_samples));
        m_skip -= from;
        for (int c = 0; c < channels; ++c)
            for (int i = from; i < m_decoded->nb_samples; ++i)
                m_waiting[size_t(c)].push_back(
                    sampleOf(m_decoded, std::min(c, inChannels - 1), inChannels, i));
        ffmpeg().av_frame_unref(m_decoded);
        while (int(m_waiting[0].size()) >= frameSize) {
            m_frame->nb_samples = frameSize;
            m_frame->format = m_enc->sample_fmt;
            m_frame->sample_rate = m_enc->sample_rate;
            ffmpeg().av_channel_layout_copy(&m_frame->ch_layout, &m_enc->ch_layout);
            if (ffmpeg().av_frame_get_buffer(m_frame, 0) < 0)
                return;
            for (int c = 0; c < channels; ++c) {
                std::vector<float>& w = m_waiting[size_t(c)];
                std::copy(w.begin(), w.begin() + frameSize,
                          reinterpret_cast<float*>(m_frame->extended_data[c]));
                w.erase(w.begin(), w.begin() + frameSize);
            }
            m_frame->pts = m_next;
            m_next += frameSize;
            encode(m_frame, out);
            ffmpeg().av_frame_unref(m_frame);
        }
    }
}

void SoundToAac::finish(const std::function<void(AVPacket*)>& out)
{
    if (m_enc)
        encode(nullptr, out);
}

} // namespace media
} // namespace svc
