/*
 * Turns the packets of one sound track into 16-bit mono blocks, handed to the caller's function as
 * they are decoded. The first packet opens the decoder from its stream's parameters and ties the
 * object to that track. A failed opening is remembered, so later packets return at once. Frames
 * are mixed down through one reused buffer, so a block's pointer holds only during the call that
 * hands it out.
 */
#include "media/live_sound.h"

#include "base/log.h"
#include "media/ffmpeg_lib.h"

#include <algorithm>
#include <cmath>

namespace svc {
namespace media {

namespace {

// One sample of a channel, from -1 to 1, in whichever layout the decoder
// gives (cameras send G.711, G.726 or AAC; their decoders differ).
double liveSoundSample(const AVFrame* f, int format, int channel, int channels, int i)
{
    const bool planar = format == AV_SAMPLE_FMT_U8P || format == AV_SAMPLE_FMT_S16P
                        || format == AV_SAMPLE_FMT_S32P || format == AV_SAMPLE_FMT_FLTP
                        || format == AV_SAMPLE_FMT_DBLP;
    const uint8_t* base = planar ? f->extended_data[channel] : f->extended_data[0];
    // Interleaved samples take turns by channel: with 2 channels, sample 3 of channel 1 is at 3 *
    // 2 + 1 = 7. A planar channel has its own array, indexed by i alone.
    const int at = planar ? i : i * channels + channel;
    switch (AVSampleFormat(format)) {
    case AV_SAMPLE_FMT_U8:
    // Unsigned bytes are silent at 128: 0 gives -1.0, 255 gives about 0.992.
    case AV_SAMPLE_FMT_U8P: return (int(base[at]) - 128) / 128.0;
    case AV_SAMPLE_FMT_S16:
    case AV_SAMPLE_FMT_S16P: return reinterpret_cast<const int16_t*>(base)[at] / 32768.0;
    case AV_SAMPLE_FMT_S32:
    case AV_SAMPLE_FMT_S32P: return reinterpret_cast<const int32_t*>(base)[at] / 2147483648.0;
    case AV_SAMPLE_FMT_FLT:
    case AV_SAMPLE_FMT_FLTP: return reinterpret_cast<const float*>(base)[at];
    case AV_SAMPLE_FMT_DBL:
    case AV_SAMPLE_FMT_DBLP: return reinterpret_cast<const double*>(base)[at];
    default: return 0.0;
    }
}

} // namespace

LiveSoundDecoder::~LiveSoundDecoder()
{
    if (m_frame)
        ffmpeg().av_frame_free(&m_frame);
    if (m_dec)
        ffmpeg().avcodec_free_context(&m_dec);
}

bool LiveSoundDecoder::open(const AVStream* stream)
{
    const AVCodec* codec = ffmpeg().avcodec_find_decoder(stream->codecpar->codec_id);
    if (codec)
        m_dec = ffmpeg().avcodec_alloc_context3(codec);
    // A failure partway keeps what was allocated in m_dec until the destructor frees it.
    if (!m_dec || ffmpeg().avcodec_parameters_to_context(m_dec, stream->codecpar) < 0
        || ffmpeg().avcodec_open2(m_dec, codec, nullptr) < 0
        || !(m_frame = ffmpeg().av_frame_alloc())) {
        svcLog(3, "svc/media", __LINE__,
               QStringLiteral("The camera's sound (codec %1) cannot be decoded")
                   .arg(int(stream->codecpar->codec_id)));
        return false;
    }
    m_index = stream->index;
    return true;
}

void LiveSoundDecoder::decode(const AVPacket* packet, const AVStream* stream, const Output& out)
{
    if (m_failed)
        return;
    if (!m_dec && !open(stream)) {
        m_failed = true;
        return;
    }
    if (stream->index != m_index || ffmpeg().avcodec_send_packet(m_dec, packet) < 0)
        return; // a packet the decoder refuses is skipped, as a camera's lost one
    // One packet may give no frame or several; taking them all leaves the decoder ready for the
    // next packet.
    while (ffmpeg().avcodec_receive_frame(m_dec, m_frame) == 0) {
        const int channels = std::max(1, m_frame->ch_layout.nb_channels);
        const int count = m_frame->nb_samples;
        const int rate = m_frame->sample_rate > 0 ? m_frame->sample_rate : m_dec->sample_rate;
        if (count > 0 && rate > 0) {
            m_mono.resize(size_t(count));
            for (int i = 0; i < count; ++i) {
                double sum = 0;
                for (int c = 0; c < channels; ++c)
                    sum += liveSoundSample(m_frame, m_frame->format, c, channels, i);
                // Averaging keeps a mix of full-scale channels in range: 1.0 and 0.5 give 0.75,
                // stored as 24575. Float samples may exceed 1, hence the clamp before narrowing to
                // 16 bits.
                const double v = std::clamp(sum / channels, -1.0, 1.0);
                m_mono[size_t(i)] = int16_t(std::lround(v * 32767.0));
            }
            out(m_mono.data(), count, rate);
        }
        ffmpeg().av_frame_unref(m_frame);
    }
}

} // namespace media
} // namespace svc
