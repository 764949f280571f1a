#pragma once

// A camera's H.265 sequence parameter set, checked before an MP4 header is
// made of it. FFmpeg's writer of that header (the hvcC box) reads each SPS
// up to its VUI to fill the box's summary, and trusts what it reads: a set
// cut short, or damaged in its first fields, makes it count reference
// pictures no set holds (a loop of some four thousand million steps, a
// minute and a half of the thread that writes the recording) or give up and
// write a box without any set (a file nothing opens). The check reads the
// same fields the same way, every one within the set.

#include <QByteArray>

#include <cstdint>

namespace svc {
namespace media {

// Whether the unit (an H.265 SPS NAL unit, its two-byte header first,
// emulation prevention bytes in, no start code) holds every field up to its
// VUI within its bytes, with the values a stream may have where they decide
// what follows. The VUI and what comes after it are not read: encoders in
// the field write them oddly, and nothing there stalls the header's writer.
bool hevcSpsReadsWhole(const uint8_t* unit, int size);

// An H.265 stream's parameter sets in Annex B form (its extradata, as a
// file's demuxer found them in its first key frame) without the SPS that do
// not read whole, each unit after a four-byte start code; spsKept gets the
// number of SPS kept.
QByteArray hevcSetsReadingWhole(const uint8_t* p, int size, int* spsKept);

} // namespace media
} // namespace svc
