#include "media/hevc_sets.h"

#include "media/annex_b.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace svc {
namespace media {

namespace {

// The most bytes a set in an hvcC box may have: its length there is 16 bits.
constexpr int kMostSetBytes = 0xffff;
// Bounds the syntax sets on values that decide how much follows.
constexpr unsigned kMostSubLayersMinus1 = 6;
constexpr unsigned kMostSpsId = 15;
constexpr unsigned kMostChromaFormat = 3;
constexpr unsigned kMostBitDepthMinus8 = 8;
constexpr unsigned kMostPocLsbBitsMinus4 = 12;
constexpr unsigned kMostShortTermSets = 64;
constexpr unsigned kMostLongTermPictures = 31; // the header's writer refuses 32
constexpr unsigned kMostPictures = 16;         // of each direction in a set

// Bits of a unit's payload with its emulation prevention bytes taken out,
// read up to its end and never past it: a read past the end gives zeros and
// marks the reader spent.
class Bits
{
public:
    Bits(const uint8_t* unit, int size)
    {
        bytes_.reserve(size_t(size));
        int zeros = 0;
        for (int i = 0; i < size; ++i) {
            if (zeros >= 2 && unit[i] == 3) {
                zeros = 0;
                continue;
            }
            zeros = unit[i] == 0 ? zeros + 1 : 0;
            bytes_.push_back(unit[i]);
        }
    }

    bool spent() const { return spent_; }

    unsigned bit()
    {
        if (at_ >= bytes_.size() * 8) {
            spent_ = true;
            return 0;
        }
        const unsigned b = (bytes_[at_ / 8] >> (7 - at_ % 8)) & 1u;
        ++at_;
        return b;
    }

    uint64_t bits(int n)
    {
        uint64_t v = 0;
        for (int i = 0; i < n; ++i)
            v = v << 1 | bit();
        return v;
    }

    void skip(int n)
    {
        for (int i = 0; i < n && !spent_; ++i)
            bit();
    }

    // An unsigned Exp-Golomb value. 31 leading zeros hold the largest value
    // a set may carry; more are read otherwise by every reader (FFmpeg's
    // stops at 32 bits), and spend this one.
    uint64_t ue()
    {
        int zeros = 0;
        while (!spent_ && bit() == 0) {
            if (++zeros > 31) {
                spent_ = true;
                return 0;
            }
        }
        return spent_ ? 0 : (uint64_t(1) << zeros) - 1 + bits(zeros);
    }

    void skipUe() { ue(); }

private:
    std::vector<uint8_t> bytes_;
    size_t at_ = 0;
    bool spent_ = false;
};

void skipProfileTierLevel(Bits& b, unsigned subLayersMinus1)
{
    b.skip(2 + 1 + 5 + 32 + 48 + 8); // the general profile, tier and level
    bool profile[8] = {};
    bool level[8] = {};
    for (unsigned i = 0; i < subLayersMinus1; ++i) {
        profile[i] = b.bit() != 0;
        level[i] = b.bit() != 0;
    }
    if (subLayersMinus1 > 0)
        b.skip(2 * int(8 - subLayersMinus1));
    for (unsigned i = 0; i < subLayersMinus1; ++i) {
        if (profile[i])
            b.skip(2 + 1 + 5 + 32 + 48);
        if (level[i])
            b.skip(8);
    }
}

void skipScalingLists(Bits& b)
{
    for (int size = 0; size < 4; ++size)
        for (int matrix = 0; matrix < (size == 3 ? 2 : 6) && !b.spent(); ++matrix) {
            if (!b.bit()) {
                b.skipUe(); // the matrix it is predicted from
                continue;
            }
            const int coefficients = size == 0 ? 16 : 64;
            if (size > 1)
                b.skipUe(); // the DC coefficient (a signed value, read alike)
            for (int k = 0; k < coefficients && !b.spent(); ++k)
                b.skipUe();
        }
}

// The short-term reference sets, each predicted from the one before it or
// given as its own lists of pictures. False where a count is beyond what a
// set may hold.
bool readShortTermSets(Bits& b, unsigned count)
{
    unsigned deltaPocs[kMostShortTermSets] = {};
    for (unsigned i = 0; i < count && !b.spent(); ++i) {
        if (i > 0 && b.bit()) { // predicted from the set before
            b.skip(1);          // the sign of the difference
            b.skipUe();         // its size
            unsigned n = 0;
            for (unsigned j = 0; j <= deltaPocs[i - 1] && !b.spent(); ++j) {
                const bool used = b.bit() != 0;
                if (used || b.bit())
                    ++n;
            }
            deltaPocs[i] = n;
            continue;
        }
        const uint64_t before = b.ue();
        const uint64_t after = b.ue();
        if (before > kMostPictures || after > kMostPictures)
            return false;
        for (uint64_t j = 0; j < before + after && !b.spent(); ++j) {
            b.skipUe(); // the distance to the picture
            b.skip(1);  // whether the picture itself uses it
        }
        deltaPocs[i] = unsigned(before + after);
    }
    return true;
}

// The fields after the sequence's sizes, up to its VUI flag.
bool readCodingFields(Bits& b, unsigned subLayersMinus1)
{
    if (b.ue() > kMostBitDepthMinus8 || b.ue() > kMostBitDepthMinus8)
        return false;
    const uint64_t pocLsbBitsMinus4 = b.ue();
    if (pocLsbBitsMinus4 > kMostPocLsbBitsMinus4)
        return false;
    const unsigned first = b.bit() ? 0 : subLayersMinus1; // ordering of each sub-layer, or one
    for (unsigned i = first; i <= subLayersMinus1; ++i)
        for (int k = 0; k < 3; ++k)
            b.skipUe();
    for (int k = 0; k < 6; ++k) // block and transform sizes and depths
        b.skipUe();
    if (b.bit() && b.bit()) // scaling lists, given in the set
        skipScalingLists(b);
    b.skip(2);     // asymmetric partitions, sample adaptive offset
    if (b.bit()) { // PCM
        b.skip(8);
        b.skipUe();
        b.skipUe();
        b.skip(1);
    }
    const uint64_t shortTermSets = b.ue();
    if (shortTermSets > kMostShortTermSets || !readShortTermSets(b, unsigned(shortTermSets)))
        return false;
    if (b.bit()) { // long-term pictures
        const uint64_t longTerm = b.ue();
        if (longTerm > kMostLongTermPictures)
            return false;
        for (uint64_t i = 0; i < longTerm && !b.spent(); ++i)
            b.skip(int(pocLsbBitsMinus4) + 4 + 1);
    }
    b.skip(2); // temporal motion vectors, strong intra smoothing
    b.skip(1); // the VUI flag
    return true;
}

} // namespace

bool hevcSpsReadsWhole(const uint8_t* unit, int size)
{
    if (!unit || size < 3 || size > kMostSetBytes)
        return false;
    Bits b(unit, size);
    b.skip(16); // the unit's header
    b.skip(4);  // its VPS
    const auto subLayersMinus1 = unsigned(b.bits(3));
    if (subLayersMinus1 > kMostSubLayersMinus1)
        return false;
    b.skip(1); // temporal id nesting
    skipProfileTierLevel(b, subLayersMinus1);
    if (b.ue() > kMostSpsId)
        return false;
    const uint64_t chroma = b.ue();
    if (chroma > kMostChromaFormat)
        return false;
    if (chroma == 3)
        b.skip(1); // separate colour planes
    b.skipUe();    // width
    b.skipUe();    // height
    if (b.bit()) { // conformance window
        for (int k = 0; k < 4; ++k)
            b.skipUe();
    }
    return readCodingFields(b, subLayersMinus1) && !b.spent();
}

QByteArray hevcSetsReadingWhole(const uint8_t* p, int size, int* spsKept)
{
    QByteArray kept;
    *spsKept = 0;
    forEachAnnexBUnit(p, size, [&](const uint8_t* unit, int n) {
        const bool sps = ((unit[0] >> 1) & 0x3f) == 33;
        if (!sps || hevcSpsReadsWhole(unit, n)) {
            kept.append("\0\0\0\1", 4);
            kept.append(reinterpret_cast<const char*>(unit), n);
            *spsKept += sps;
        }
    });
    return kept;
}

} // namespace media
} // namespace svc
