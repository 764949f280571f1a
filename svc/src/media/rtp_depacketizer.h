#pragma once

// RTP packets of one track back into what a decoder takes: whole pictures
// in Annex B form (H.264, H.265) and sound frames (AAC, G.711), their pts the
// RTP timestamp grown to 64 bits. A camera is untrusted: every length is
// checked against the packet, a picture is bounded, and what is damaged or
// lost is dropped (for video up to the next key picture) rather than passed.

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace svc {
namespace media {

class RtpDepacketizer
{
public:
    enum class Kind { H264, H265, AAC, G711 };
    // A picture larger than this is dropped, and the rest up to the next key
    // picture with it.
    static constexpr size_t kPictureLimit = 8u * 1024 * 1024;

    struct Unit
    {
        const uint8_t* data;
        size_t size;
        int64_t pts;
        bool key;
    };
    using Out = std::function<void(const Unit&)>;

    // parameterSets: the announcement's, in Annex B form, put before a key
    // picture that comes without its own. The AAC lengths are fmtp's.
    RtpDepacketizer(Kind kind, int payloadType, QByteArray parameterSets = QByteArray(),
                    int sizeLength = 13, int indexLength = 3, int indexDeltaLength = 3);

    // The RTP time of the play's start, which the server gives for each of
    // its tracks: the units' pts count from it, so that the tracks' pts
    // share one origin however late one's first packet comes. Without it,
    // or when the first packet is more than `within` from it, they count
    // from the track's first packet. Before the first packet.
    void startAt(uint32_t timestamp, uint32_t within);
    // Whether the units' pts count from the start given above (its first
    // packet was near it).
    bool countsFromStart() const { return m_fromStart; }
    // Whether a packet has come, and with it the times below.
    bool timed() const { return m_haveTs; }
    // The last packet's pts (for video, the last picture's).
    int64_t lastPts() const { return m_extTs; }
    // The pts a unit of that RTP time has, taken as near the last packet's
    // (within half the clock's range).
    int64_t ptsAt(uint32_t timestamp) const { return m_extTs + int32_t(timestamp - m_lastTs); }

    // One RTP packet (header included) as it came off the wire.
    void push(const uint8_t* packet, size_t size, const Out& out);

    // Pictures dropped so far because they were damaged, lost or too big.
    int droppedPictures() const { return m_dropped; }

private:
    void pushVideo(const uint8_t* payload, size_t size, uint32_t timestamp, bool marker,
                   const Out& out);
    void pushH264(const uint8_t* p, size_t n);
    void pushH265(const uint8_t* p, size_t n);
    void pushAac(const uint8_t* p, size_t n, int64_t pts, const Out& out);
    void appendNal(const uint8_t* header, size_t headerSize, const uint8_t* body, size_t bodySize,
                   bool startCode);
    void noteNalType(int type);
    void finishPicture(const Out& out);
    void breakPicture();
    int64_t unwrap(uint32_t timestamp);

    Kind m_kind;
    int m_payloadType;
    QByteArray m_parameterSets;
    int m_sizeLength;
    int m_indexLength;
    int m_indexDeltaLength;

    bool m_haveSeq = false;
    uint16_t m_nextSeq = 0;
    int m_restartSeq = -1; // the packet after one far behind, which would confirm a restart
    bool m_haveTs = false;
    uint32_t m_lastTs = 0;
    bool m_haveStart = false;
    bool m_fromStart = false;
    uint32_t m_startTs = 0;
    uint32_t m_startWithin = 0;
    int64_t m_extTs = 0;

    std::vector<uint8_t> m_picture;
    bool m_pictureOpen = false;
    uint32_t m_pictureTs = 0;
    int64_t m_picturePts = 0;
    bool m_pictureKey = false;
    int m_paramMask = 0; // parameter sets the picture carries itself
    bool m_broken = false;
    bool m_inFragment = false;
    bool m_waitKey = true;
    bool m_gap = false; // packets were lost before the next one
    int m_dropped = 0;
};

} // namespace media
} // namespace svc
