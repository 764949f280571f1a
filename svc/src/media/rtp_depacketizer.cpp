/*
 * Turns RTP packets into whole coded pictures or sound frames, handed to the caller's out. push()
 * checks the header, strips extension and padding and follows the sequence numbers; video then
 * gathers in m_picture as start-code-separated units until the marker or a new timestamp ends the
 * picture, while sound goes out from the packet itself. A gap in the sequence spoils the open
 * picture and holds video back until a whole key picture arrives. Packets must be pushed in the
 * order received, since sequence, timestamp and picture state carry over from one call to the
 * next.
 */
#include "media/rtp_depacketizer.h"

#include <cstring>

namespace svc {
namespace media {

namespace {

constexpr uint8_t kStartCode[] = {0, 0, 0, 1};
// The parameter sets a key picture needs: H.264 SPS and PPS; H.265 VPS, SPS
// and PPS.
constexpr int kH264Params = 0x3;
constexpr int kH265Params = 0x7;
// Sound frames in one AAC packet at most; a camera sends one to a few.
constexpr int kAacUnitLimit = 64;
constexpr int kAacFrameSamples = 1024;
// How far behind the sequence a packet is taken for a late one; further
// behind, it may be the camera's restarted sequence (or the sequence a stray
// packet far ahead put us past), and the one after it in order confirms so.
constexpr int kMisorderLimit = 100;

uint16_t be16(const uint8_t* p)
{
    return uint16_t((p[0] << 8) | p[1]);
}

uint32_t be32(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

// Bits of the AU header section, most significant first.
class BitReader
{
public:
    BitReader(const uint8_t* data, size_t bits)
        : m_data(data)
        , m_bits(bits)
    {}
    // Fails without moving when fewer than count bits are left, so a short header section is never
    // read past its end.
    bool read(int count, uint32_t* value)
    {
        if (count < 0 || count > 32 || m_pos + size_t(count) > m_bits)
            return false;
        uint32_t v = 0;
        for (int i = 0; i < count; ++i, ++m_pos)
            v = (v << 1) | ((m_data[m_pos / 8] >> (7 - m_pos % 8)) & 1);
        *value = v;
        return true;
    }
    size_t left() const { return m_bits - m_pos; }

private:
    const uint8_t* m_data;
    size_t m_bits;
    size_t m_pos = 0;
};

} // namespace

RtpDepacketizer::RtpDepacketizer(Kind kind, int payloadType, QByteArray parameterSets,
                                 int sizeLength, int indexLength, int indexDeltaLength)
    : m_kind(kind)
    , m_payloadType(payloadType)
    , m_parameterSets(std::move(parameterSets))
    , m_sizeLength(sizeLength)
    , m_indexLength(indexLength)
    , m_indexDeltaLength(indexDeltaLength)
{}

// Has to come before the first packet that is taken, because unwrap() looks at the start only for
// its first timestamp. With start 1000 and within 90000, a first timestamp of 4600 begins at 3600;
// one further off than 90000 either way begins at 0.
void RtpDepacketizer::startAt(uint32_t timestamp, uint32_t within)
{
    m_haveStart = true;
    m_startTs = timestamp;
    m_startWithin = within;
}

int64_t RtpDepacketizer::unwrap(uint32_t timestamp)
{
    if (!m_haveTs) {
        m_haveTs = true;
        const int64_t fromStart = int32_t(timestamp - m_startTs);
        const bool near = fromStart >= -int64_t(m_startWithin) && fromStart <= m_startWithin;
        m_fromStart = m_haveStart && near;
        m_extTs = m_fromStart ? fromStart : 0;
    } else {
        // The signed step carries the 64-bit time over a wrap: from 0xFFFFFFF0 to 0x10 adds 32. It
        // may also be negative, as when pictures are sent in another order than they are shown.
        m_extTs += int32_t(timestamp - m_lastTs);
    }
    m_lastTs = timestamp;
    return m_extTs;
}

void RtpDepacketizer::push(const uint8_t* packet, size_t size, const Out& out)
{
    if (size < 12 || (packet[0] >> 6) != 2)
        return;
    const bool padding = packet[0] & 0x20;
    const bool extension = packet[0] & 0x10;
    const int csrcs = packet[0] & 0x0f;
    const bool marker = packet[1] & 0x80;
    const int payloadType = packet[1] & 0x7f;
    const uint16_t seq = be16(packet + 2);
    const uint32_t timestamp = be32(packet + 4);
    size_t offset = 12 + size_t(csrcs) * 4;
    if (offset > size || payloadType != m_payloadType)
        return;
    if (extension) {
        if (offset + 4 > size)
            return;
        // The extension's own length counts 32-bit words after its 4-byte header, so a length of 2
        // skips 12 bytes.
        offset += 4 + size_t(be16(packet + offset + 2)) * 4;
        if (offset > size)
            return;
    }
    size_t end = size;
    if (padding) {
        // The last byte gives the padding's size, itself included, so 0 is malformed; more than
        // the payload holds would make end fall before offset.
        const size_t pad = packet[size - 1];
        if (pad == 0 || pad > end - offset)
            return;
        end -= pad;
    }
    if (m_haveSeq && seq != m_nextSeq) {
        // The 16-bit signed distance survives the wrap: 65530 when 10 is expected is 16 behind, a
        // late packet. When 5000 is expected, 100 is dropped but noted, and if 101 is the next
        // packet it is taken as the restarted sequence and handled below as a loss.
        const int ahead = int16_t(seq - m_nextSeq);
        if (ahead < 0 && (ahead >= -kMisorderLimit || seq != m_restartSeq)) {
            if (ahead < -kMisorderLimit)
                m_restartSeq = uint16_t(seq + 1);
            return; // late or repeated: already given up on
        }
        // Lost packets: the picture they belonged to (which may be this
        // packet's) cannot be whole, nor can the pictures that refer to it.
        breakPicture();
        m_waitKey = true;
        m_gap = true;
    }
    m_haveSeq = true;
    m_nextSeq = uint16_t(seq + 1);
    m_restartSeq = -1;
    const uint8_t* payload = packet + offset;
    const size_t payloadSize = end - offset;
    if (m_kind == Kind::H264 || m_kind == Kind::H265) {
        pushVideo(payload, payloadSize, timestamp, marker, out);
        return;
    }
    const int64_t pts = unwrap(timestamp);
    if (m_kind == Kind::AAC) {
        pushAac(payload, payloadSize, pts, out);
    } else if (payloadSize > 0) {
        out(Unit{payload, payloadSize, pts, true});
    }
}

// Counts a picture as dropped once, however often it is broken. The picture stays open, so its
// remaining packets are swallowed until the marker or a new timestamp closes it.
void RtpDepacketizer::breakPicture()
{
    if (m_pictureOpen && !m_broken)
        ++m_dropped;
    m_broken = true;
    m_inFragment = false;
    m_picture.clear();
}

void RtpDepacketizer::pushVideo(const uint8_t* payload, size_t size, uint32_t timestamp,
                                bool marker, const Out& out)
{
    if (m_pictureOpen && timestamp != m_pictureTs)
        finishPicture(out); // its last packet (with the marker) was lost or never marked
    if (!m_pictureOpen) {
        m_pictureOpen = true;
        m_pictureTs = timestamp;
        m_picturePts = unwrap(timestamp);
        m_pictureKey = false;
        m_paramMask = 0;
        m_inFragment = false;
        m_picture.clear();
        // The lost packets may have been this picture's first.
        m_broken = m_gap;
    }
    // Cleared only after the new picture has copied it: a gap can spoil the first picture opened
    // after it, not the ones that follow.
    m_gap = false;
    if (!m_broken && size > 0) {
        if (m_kind == Kind::H264)
            pushH264(payload, size);
        else
            pushH265(payload, size);
        if (m_picture.size() > kPictureLimit) {
            breakPicture();
            m_waitKey = true;
        }
    }
    if (marker)
        finishPicture(out);
}

void RtpDepacketizer::appendNal(const uint8_t* header, size_t headerSize, const uint8_t* body,
                                size_t bodySize, bool startCode)
{
    // Growing to one byte past the limit, without copying the body, is the signal pushVideo()
    // checks for after each packet; the memory used for a picture thus stays bounded.
    if (m_picture.size() + headerSize + bodySize + 4 > kPictureLimit + 1) {
        m_picture.resize(kPictureLimit + 1); // over the limit: the caller drops it
        return;
    }
    if (startCode)
        m_picture.insert(m_picture.end(), kStartCode, kStartCode + 4);
    m_picture.insert(m_picture.end(), header, header + headerSize);
    m_picture.insert(m_picture.end(), body, body + bodySize);
}

// Gathers what finishPicture() decides by: whether the picture is a key picture, and which
// parameter sets came with it, one bit each. For H.265, types 32, 33 and 34 set 1, 2 and 4,
// together kH265Params.
void RtpDepacketizer::noteNalType(int type)
{
    if (m_kind == Kind::H264) {
        if (type == 5)
            m_pictureKey = true;
        else if (type == 7)
            m_paramMask |= 1;
        else if (type == 8)
            m_paramMask |= 2;
    } else {
        if (type >= 16 && type <= 23)
            m_pictureKey = true;
        else if (type >= 32 && type <= 34)
            m_paramMask |= 1 << (type - 32);
    }
}

void RtpDepacketizer::pushH264(const uint8_t* p, size_t n)
{
    const int type = p[0] & 0x1f;
    if (type >= 1 && type <= 23) {
        noteNalType(type);
        appendNal(p, 1, p + 1, n - 1, true);
    } else if (type == 24) { // STAP-A: 16-bit sizes, each before its unit
        size_t at = 1;
        while (at + 2 <= n) {
            const size_t unit = be16(p + at);
            at += 2;
            // A size that is zero or runs past the packet spoils the whole picture, units already
            // appended included.
            if (unit == 0 || at + unit > n) {
                breakPicture();
                return;
            }
            noteNalType(p[at] & 0x1f);
            appendNal(p + at, 1, p + at + 1, unit - 1, true);
            at += unit;
        }
    } else if (type == 28) { // FU-A
        if (n < 2) {
            breakPicture();
            return;
        }
        const bool start = p[1] & 0x80;
        const bool end = p[1] & 0x40;
        // The unit's header is put together again from the top three bits of the first byte and
        // the type in the second: 0x7c and 0x85 give 0x65, a key picture's slice. Later fragments
        // add only their bodies, without a start code.
        const uint8_t header = uint8_t((p[0] & 0xe0) | (p[1] & 0x1f));
        if (start) {
            m_inFragment = true;
            noteNalType(header & 0x1f);
            appendNal(&header, 1, p + 2, n - 2, true);
        } else if (m_inFragment) {
            appendNal(nullptr, 0, p + 2, n - 2, false);
        } else {
            breakPicture(); // the fragment's start never came
            return;
        }
        if (end)
            m_inFragment = false;
    } else {
        breakPicture(); // STAP-B, MTAP, FU-B: not sent by cameras in this mode
    }
}

void RtpDepacketizer::pushH265(const uint8_t* p, size_t n)
{
    if (n < 2) {
        breakPicture();
        return;
    }
    const int type = (p[0] >> 1) & 0x3f;
    if (type < 48) {
        noteNalType(type);
        appendNal(p, 2, p + 2, n - 2, true);
    } else if (type == 48) { // aggregation packet
        size_t at = 2;
        while (at + 2 <= n) {
            const size_t unit = be16(p + at);
            at += 2;
            if (unit < 2 || at + unit > n) {
                breakPicture();
                return;
            }
            noteNalType((p[at] >> 1) & 0x3f);
            appendNal(p + at, 2, p + at + 2, unit - 2, true);
            at += unit;
        }
    } else if (type == 49) { // fragmentation unit
        if (n < 3) {
            breakPicture();
            return;
        }
        const bool start = p[2] & 0x80;
        const bool end = p[2] & 0x40;
        const int fuType = p[2] & 0x3f;
        // The type sits one bit up in H.265's two-byte header: a first byte of 0x62 with fragment
        // type 19 gives 0x26. The second byte is carried over as it is.
        const uint8_t header[2] = {uint8_t((p[0] & 0x81) | (fuType << 1)), p[1]};
        if (start) {
            m_inFragment = true;
            noteNalType(fuType);
            appendNal(header, 2, p + 3, n - 3, true);
        } else if (m_inFragment) {
            appendNal(nullptr, 0, p + 3, n - 3, false);
        } else {
            breakPicture();
            return;
        }
        if (end)
            m_inFragment = false;
    } else {
        breakPicture();
    }
}

void RtpDepacketizer::finishPicture(const Out& out)
{
    // A fragment still open here means its end never came, so the picture is not whole.
    const bool whole = m_pictureOpen && !m_broken && !m_picture.empty() && !m_inFragment
                       && m_picture.size() <= kPictureLimit;
    if (m_pictureOpen && !m_broken && !whole)
        ++m_dropped;
    m_pictureOpen = false;
    m_broken = false;
    m_inFragment = false;
    if (!whole)
        return;
    if (m_waitKey && !m_pictureKey) {
        ++m_dropped;
        m_picture.clear();
        return;
    }
    m_waitKey = false;
    const int needed = m_kind == Kind::H264 ? kH264Params : kH265Params;
    // Decoding can only start at a key picture that has its parameter sets. When any is missing
    // from the stream, the complete stored sets go in front, even if some are then there twice.
    if (m_pictureKey && (m_paramMask & needed) != needed && !m_parameterSets.isEmpty()) {
        const auto* sets = reinterpret_cast<const uint8_t*>(m_parameterSets.constData());
        m_picture.insert(m_picture.begin(), sets, sets + m_parameterSets.size());
    }
    // The unit points into m_picture, which is emptied right afterwards, so out must use or copy
    // the bytes before it returns.
    out(Unit{m_picture.data(), m_picture.size(), m_picturePts, m_pictureKey});
    m_picture.clear();
}

// Without a size length the payload is one frame. Otherwise it starts with the header section's
// length in bits, then one size and index per frame, then the frames: 32 bits of headers take 4
// bytes, and the first frame begins at byte 6.
void RtpDepacketizer::pushAac(const uint8_t* p, size_t n, int64_t pts, const Out& out)
{
    if (m_sizeLength <= 0) {
        if (n > 0)
            out(Unit{p, n, pts, true});
        return;
    }
    if (n < 2)
        return;
    const size_t headerBits = be16(p);
    const size_t headerBytes = (headerBits + 7) / 8;
    if (2 + headerBytes > n)
        return;
    BitReader bits(p + 2, headerBits);
    size_t dataAt = 2 + headerBytes;
    for (int i = 0; i < kAacUnitLimit; ++i) {
        uint32_t unitSize = 0;
        uint32_t index = 0;
        // The first header may use another index width than the rest. The index is read only to
        // get past its bits; the time comes from the frame's place, so the third frame is 2048
        // samples after the packet's timestamp.
        const int indexBits = i == 0 ? m_indexLength : m_indexDeltaLength;
        if (bits.left() < size_t(m_sizeLength + indexBits) || !bits.read(m_sizeLength, &unitSize)
            || !bits.read(indexBits, &index))
            return;
        // A frame split over packets is not taken: cameras send whole ones.
        if (unitSize == 0 || dataAt + unitSize > n)
            return;
        out(Unit{p + dataAt, unitSize, pts + int64_t(i) * kAacFrameSamples, true});
        dataAt += unitSize;
    }
}

} // namespace media
} // namespace svc
