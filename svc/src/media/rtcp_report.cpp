/*
 * Walks a compound RTCP packet from header to header, checking each length against the bytes left,
 * and takes the first sender report it meets. The values stay in a local until the walk has
 * reached the end, so a bad packet later in the compound leaves the caller's report untouched. Two
 * such wallclocks can then be subtracted to give seconds.
 */
#include "media/rtcp_report.h"

namespace svc {
namespace media {

namespace rtcp {

namespace {

constexpr int kSenderReport = 200;
constexpr int kReceiverReport = 201;
constexpr size_t kHeaderBytes = 4;
constexpr size_t kSenderInfoBytes = 24; // the SSRC and the sender information
constexpr size_t kReportBlockBytes = 24;

uint32_t be32(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

} // namespace

bool senderReportIn(const uint8_t* data, size_t size, SenderReport* report)
{
    if (!data || size < kHeaderBytes || size % 4 != 0)
        return false;
    bool found = false;
    SenderReport sr;
    for (size_t at = 0; at < size;) {
        const uint8_t* p = data + at;
        if (size - at < kHeaderBytes || (p[0] >> 6) != 2)
            return false;
        // The length field counts 32-bit words less one: 6 gives 28 bytes, a sender report without
        // report blocks. The result is at least 4, so the walk always advances.
        const size_t bytes = (size_t((p[2] << 8) | p[3]) + 1) * 4;
        if (bytes > size - at)
            return false;
        const bool last = at + bytes == size;
        if ((p[0] & 0x20) && !last)
            return false; // only the last packet of a compound is padded
        const int type = p[1];
        if (at == 0 && type != kSenderReport && type != kReceiverReport)
            return false;
        if (type == kSenderReport) {
            const size_t reports = p[0] & 0x1f;
            if (bytes < kHeaderBytes + kSenderInfoBytes + reports * kReportBlockBytes)
                return false;
            if (!found) {
                sr.ssrc = be32(p + 4);
                sr.ntp = (uint64_t(be32(p + 8)) << 32) | be32(p + 12);
                sr.rtpTime = be32(p + 16);
                found = true;
            }
        }
        at += bytes;
    }
    // A sender with no notion of wallclock gives none.
    if (!found || sr.ntp == 0)
        return false;
    *report = sr;
    return true;
}

double secondsBetween(uint64_t a, uint64_t b)
{
    // The wrapped difference read as signed keeps the order: 0x80000000 apart gives 0.5.
    return double(int64_t(a - b)) / 4294967296.0;
}

} // namespace rtcp

} // namespace media
} // namespace svc
