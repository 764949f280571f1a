#pragma once

// What a camera's RTCP tells of its track: the sender report's pairing of
// an RTP time with the camera's wallclock, by which tracks captured apart
// are put on one timeline. A camera is untrusted: a compound packet is
// taken only when every packet in it is whole and well formed.

#include <cstddef>
#include <cstdint>

namespace svc {
namespace media {

namespace rtcp {

struct SenderReport
{
    uint32_t ssrc = 0;
    // The wallclock: seconds since 1900 in the upper 32 bits, their
    // fraction in the lower.
    uint64_t ntp = 0;
    uint32_t rtpTime = 0; // the track's RTP time at that wallclock
};

// The sender report of one compound RTCP packet (a datagram, or an
// interleaved frame's payload). False when the compound is not valid RTCP
// (not version 2, a length past the end or short of it, padding before the
// last packet, a first packet neither a sender nor a receiver report), holds
// no sender report with its sender information, or gives no wallclock.
bool senderReportIn(const uint8_t* data, size_t size, SenderReport* report);

// Seconds from wallclock b to wallclock a (negative when a is earlier).
double secondsBetween(uint64_t a, uint64_t b);

} // namespace rtcp

} // namespace media
} // namespace svc
