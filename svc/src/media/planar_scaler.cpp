#include "media/planar_scaler.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#define HALVERN_PLANAR_SCALER_X86 1
#include <immintrin.h>
#endif

namespace svc {
namespace media {

namespace {

// The widest code the tests allow (the processor's widest by default).
std::atomic<int> g_planarScalerWidestAllowed{int(PlanarScaler::Code::Avx2)};

// The colours of BT.601 in 8192ths, for samples scaled by 8 (so that a
// product's high half is the result): Y's offset and gain, V's share of
// red, U's and V's of green, U's of blue.
struct PlanarScalerColours
{
    int16_t yOffset;
    int16_t yGain;
    int16_t vRed;
    int16_t uGreen;
    int16_t vGreen;
    int16_t uBlue;
};

constexpr PlanarScalerColours kPlanarScalerLimited{16, 9539, 13075, 3209, 6660, 16525};
constexpr PlanarScalerColours kPlanarScalerFull{0, 8192, 11485, 2819, 5850, 14516};

constexpr int kPlanarScalerBlock = 8;

// For each of `count` samples of the result (dst of them along the axis,
// the rest repeating the last), the two source samples it blends and the
// second one's weight in 64ths, found from the sample's centre.
void planarScalerAxis(int src, int dst, int count, PlanarScaler::Axis& axis)
{
    axis.first.resize(size_t(count));
    axis.second.resize(size_t(count));
    axis.weight.resize(size_t(count));
    const double step = double(src) / double(dst);
    for (int i = 0; i < count; ++i) {
        const double at = std::max(0.0, (std::min(i, dst - 1) + 0.5) * step - 0.5);
        int first = int(std::floor(at));
        int weight = int(std::lround((at - first) * 64.0));
        if (weight >= 64) {
            ++first;
            weight = 0;
        }
        if (first >= src - 1) {
            first = src - 1;
            weight = 0;
        }
        axis.first[size_t(i)] = first;
        axis.second[size_t(i)] = std::min(first + 1, src - 1);
        axis.weight[size_t(i)] = uint8_t(weight);
    }
}

void planarScalerColumns(int src, int dst, PlanarScaler::Columns& columns)
{
    const int count = (dst + kPlanarScalerBlock - 1) / kPlanarScalerBlock * kPlanarScalerBlock;
    planarScalerAxis(src, dst, count, columns.axis);
    columns.blocks = count / kPlanarScalerBlock;
    columns.base.assign(size_t(columns.blocks), 0);
    columns.order.assign(size_t(columns.blocks) * 16, 0);
    columns.weights.assign(size_t(columns.blocks) * 16, 0);
    columns.vector = true;
    for (int b = 0; b < columns.blocks; ++b) {
        const int base = columns.axis.first[size_t(b * kPlanarScalerBlock)];
        columns.base[size_t(b)] = base;
        for (int j = 0; j < kPlanarScalerBlock; ++j) {
            const size_t i = size_t(b * kPlanarScalerBlock + j);
            const int first = columns.axis.first[i] - base;
            const int second = columns.axis.second[i] - base;
            if (second > 15)
                columns.vector = false;
            const size_t at = size_t(b) * 16 + size_t(2 * j);
            columns.order[at] = uint8_t(std::min(15, first));
            columns.order[at + 1] = uint8_t(std::min(15, second));
            columns.weights[at] = int8_t(64 - columns.axis.weight[i]);
            columns.weights[at + 1] = int8_t(columns.axis.weight[i]);
        }
    }
}

// The weights' whole: across in 16384ths (summed rows are weighed in pairs
// of 16-bit samples), down in 128ths (source samples are weighed in pairs of
// bytes, the sum of a column fitting 16 bits).
constexpr int kPlanarScalerAcrossOne = 16384;
constexpr int kPlanarScalerDownOne = 128;

// For each of `count` samples of the result (dst of them along the axis, the
// rest repeating the last), the source samples it takes and their weights:
// those its area covers, each by how much of it, where the axis is shrunk by
// more than two; else the two nearest its centre, as planarScalerAxis blends.
void planarScalerTapsOf(int src, int dst, int count, int one, PlanarScaler::Taps& taps)
{
    taps.first.assign(size_t(count), 0);
    taps.offset.assign(size_t(count) + 1, 0);
    taps.weights.clear();
    if (src <= 2 * dst) {
        PlanarScaler::Axis axis;
        planarScalerAxis(src, dst, count, axis);
        for (size_t i = 0; i < size_t(count); ++i) {
            const int weight = axis.weight[i];
            taps.first[i] = axis.first[i];
            if (weight == 0 || axis.second[i] == axis.first[i]) {
                taps.weights.push_back(int16_t(one));
            } else {
                taps.weights.push_back(int16_t((64 - weight) * (one / 64)));
                taps.weights.push_back(int16_t(weight * (one / 64)));
            }
            taps.offset[i + 1] = int(taps.weights.size());
        }
        return;
    }
    const double step = double(src) / double(dst);
    for (int i = 0; i < count; ++i) {
        const int at = std::min(i, dst - 1);
        const double from = at * step;
        const double to = std::min(double(src), (at + 1) * step);
        const int first = std::min(src - 1, int(std::floor(from)));
        const int last = std::max(first, std::min(src - 1, int(std::ceil(to)) - 1));
        const size_t start = taps.weights.size();
        // Each source sample's share is where its end falls in the area,
        // rounded, less where its start does: the shares come to a whole and
        // none is off by more than one. Rounded each by itself, many small
        // shares could come to far more or less than a whole (rows shrunk by
        // a hundred, each under one 128th), which left the rest on one of
        // them, beyond a byte's weight or below nothing.
        int sum = 0;
        size_t biggest = start;
        for (int j = first; j <= last; ++j) {
            const double end = std::min(to, double(j + 1)) - from;
            const double begin = std::max(from, double(j)) - from;
            const int weight = int(std::lround(end / step * one) - std::lround(begin / step * one));
            taps.weights.push_back(int16_t(weight));
            sum += weight;
            if (weight > taps.weights[biggest])
                biggest = taps.weights.size() - 1;
        }
        // What rounding leaves on the largest share, so that a plane of one
        // value stays that value.
        taps.weights[biggest] = int16_t(taps.weights[biggest] + one - sum);
        taps.first[size_t(i)] = first;
        taps.offset[size_t(i) + 1] = int(taps.weights.size());
    }
}

// The taps, and each sample's weights again in a block of 8 (zeros past its
// own) where no sample has more: what the vector code across reads.
void planarScalerTaps(int src, int dst, int count, int one, PlanarScaler::Taps& taps)
{
    planarScalerTapsOf(src, dst, count, one, taps);
    int most = 0;
    for (size_t i = 0; i < size_t(count); ++i)
        most = std::max(most, taps.offset[i + 1] - taps.offset[i]);
    taps.blocks.clear();
    taps.shortBlocks.clear();
    taps.longBlocks.clear();
    const auto blocksOf = [&](int block, std::vector<int16_t>& out) {
        out.assign(size_t(count) * size_t(block), 0);
        for (size_t i = 0; i < size_t(count); ++i)
            std::copy(taps.weights.begin() + taps.offset[i],
                      taps.weights.begin() + taps.offset[i + 1],
                      out.begin() + qsizetype(i) * block);
    };
    if (most <= PlanarScaler::Taps::kBlock)
        blocksOf(PlanarScaler::Taps::kBlock, taps.blocks);
    if (most <= PlanarScaler::Taps::kShortBlock)
        blocksOf(PlanarScaler::Taps::kShortBlock, taps.shortBlocks);
    if (most > PlanarScaler::Taps::kBlock && most <= PlanarScaler::Taps::kLongBlock)
        blocksOf(PlanarScaler::Taps::kLongBlock, taps.longBlocks);
    taps.quarters = 0;
    while (taps.quarters < count && taps.first[size_t(taps.quarters)] == 4 * taps.quarters
           && taps.offset[size_t(taps.quarters) + 1] - taps.offset[size_t(taps.quarters)] == 4
           && std::all_of(taps.weights.begin() + taps.offset[size_t(taps.quarters)],
                          taps.weights.begin() + taps.offset[size_t(taps.quarters) + 1],
                          [one](int16_t w) { return w == one / 4; }))
        ++taps.quarters;
}

// A row summed from source rows by their weights, in 128ths of a level (a
// sum fits a signed 16-bit lane of the vector code, down and across).
void planarScalerSumPlain(const uint8_t* const* rows, const int16_t* weights, int taps,
                          uint16_t* out, int from, int n)
{
    for (int x = from; x < n; ++x) {
        int sum = 0;
        for (int k = 0; k < taps; ++k)
            sum += rows[k][x] * weights[k];
        out[x] = uint16_t(sum);
    }
}

// A summed row (in 128ths) taken across by the taps of each sample.
void planarScalerAcrossPlain(const uint16_t* summed, const PlanarScaler::Taps& taps, int16_t* out)
{
    const size_t count = taps.first.size();
    for (size_t i = 0; i < count; ++i) {
        const uint16_t* from = summed + taps.first[i];
        const int16_t* weights = taps.weights.data() + taps.offset[i];
        const int n = taps.offset[i + 1] - taps.offset[i];
        int sum = 1 << 20;
        for (int k = 0; k < n; ++k)
            sum += from[k] * weights[k];
        out[i] = int16_t(sum >> 21);
    }
}

// Samples from `at` on, each over its block of weights: what a vector
// loop leaves at a row's end.
template<int kBlock> inline void planarScalerAcrossRest(const uint16_t* summed, const int* first,
                                                        const int16_t* weights, size_t at,
                                                        size_t count, int16_t* out)
{
    for (; at < count; ++at) {
        const uint16_t* from = summed + first[at];
        const int16_t* w = weights + at * kBlock;
        int sum = 1 << 20;
        for (int k = 0; k < kBlock; ++k)
            sum += from[k] * w[k];
        out[at] = int16_t(sum >> 21);
    }
}

// Samples from `at` on of a row whose four source rows weigh a quarter
// each, straight from the rows: the sums planarScalerSum and
// planarScalerAcross would make, in the same order of operations' results
// (whole numbers, nothing rounded before the last shift).
void planarScalerQuartersRest(const uint8_t* const* rows, const int16_t* down,
                              const PlanarScaler::Taps& across, size_t at, int16_t* out)
{
    const size_t count = across.first.size();
    for (; at < count; ++at) {
        const int16_t* weights = across.weights.data() + across.offset[at];
        const int n = across.offset[at + 1] - across.offset[at];
        int sum = 1 << 20;
        for (int j = 0; j < n; ++j) {
            const int x = across.first[at] + j;
            sum += (rows[0][x] * down[0] + rows[1][x] * down[1] + rows[2][x] * down[2]
                    + rows[3][x] * down[3])
                   * weights[j];
        }
        out[at] = int16_t(sum >> 21);
    }
}

inline int planarScalerHigh(int a, int b)
{
    return (a * b) >> 16; // the high half of the product, as the vector code takes it
}

inline uint32_t planarScalerClamp(int v)
{
    return uint32_t(std::min(255, std::max(0, v)));
}

// out = a and b blended, b weighing weight 64ths.
void planarScalerBlendPlain(const uint8_t* a, const uint8_t* b, int weight, uint8_t* out, int from,
                            int n)
{
    for (int i = from; i < n; ++i)
        out[i] = uint8_t((a[i] * (64 - weight) + b[i] * weight + 32) >> 6);
}

// One row scaled along its samples.
void planarScalerRowPlain(const uint8_t* row, const PlanarScaler::Columns& columns, int16_t* out)
{
    const PlanarScaler::Axis& axis = columns.axis;
    for (size_t i = 0; i < axis.first.size(); ++i) {
        const int weight = axis.weight[i];
        out[i] = int16_t((row[axis.first[i]] * (64 - weight) + row[axis.second[i]] * weight + 32)
                         >> 6);
    }
}

// Each chroma sample's share of red, green and blue.
void planarScalerTermsPlain(const int16_t* u, const int16_t* v, const PlanarScalerColours& c,
                            int16_t* red, int16_t* green, int16_t* blue, int from, int n)
{
    for (int i = from; i < n; ++i) {
        const int us = (u[i] - 128) * 8;
        const int vs = (v[i] - 128) * 8;
        red[i] = int16_t(planarScalerHigh(vs, c.vRed));
        green[i] = int16_t(planarScalerHigh(us, c.uGreen) + planarScalerHigh(vs, c.vGreen));
        blue[i] = int16_t(planarScalerHigh(us, c.uBlue));
    }
}

// A row of pixels from its luma and the shares of its chroma samples, one
// sample for two pixels.
void planarScalerConvertPlain(const int16_t* y, const int16_t* red, const int16_t* green,
                              const int16_t* blue, const PlanarScalerColours& c, uint32_t* out,
                              int from, int n)
{
    for (int i = from; i < n; ++i) {
        const int luma = planarScalerHigh((y[i] - c.yOffset) * 8 + 4, c.yGain);
        out[i] = 0xFF000000u | planarScalerClamp(luma + red[i / 2]) << 16
                 | planarScalerClamp(luma - green[i / 2]) << 8
                 | planarScalerClamp(luma + blue[i / 2]);
    }
}

#if defined(HALVERN_PLANAR_SCALER_X86)

// The vector code in two widths: 16 bytes at a time (SSSE3) and 32 (AVX2),
// the wider one leaving the rest of a row to the narrower, and that to the
// plain code. Each takes where to start, so that it can go on from the
// other's stop.

__attribute__((target("ssse3"))) void planarScalerBlendSsse3(const uint8_t* a, const uint8_t* b,
                                                             int weight, uint8_t* out, int from,
                                                             int n)
{
    const __m128i weights = _mm_set1_epi16(int16_t((weight << 8) | (64 - weight)));
    const __m128i half = _mm_set1_epi16(32);
    int i = from;
    for (; i + 16 <= n; i += 16) {
        const __m128i ra = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i rb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        __m128i lo = _mm_maddubs_epi16(_mm_unpacklo_epi8(ra, rb), weights);
        __m128i hi = _mm_maddubs_epi16(_mm_unpackhi_epi8(ra, rb), weights);
        lo = _mm_srli_epi16(_mm_add_epi16(lo, half), 6);
        hi = _mm_srli_epi16(_mm_add_epi16(hi, half), 6);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
    planarScalerBlendPlain(a, b, weight, out, i, n);
}

__attribute__((target("ssse3"))) void planarScalerRowSsse3(const uint8_t* row,
                                                           const PlanarScaler::Columns& columns,
                                                           int16_t* out, int fromBlock)
{
    const __m128i half = _mm_set1_epi16(32);
    for (int b = fromBlock; b < columns.blocks; ++b) {
        const __m128i samples = _mm_loadu_si128(
            reinterpret_cast<const __m128i*>(row + columns.base[size_t(b)]));
        const __m128i pairs = _mm_shuffle_epi8(
            samples,
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(columns.order.data() + b * 16)));
        __m128i blended = _mm_maddubs_epi16(pairs, _mm_loadu_si128(reinterpret_cast<const __m128i*>(
                                                       columns.weights.data() + b * 16)));
        blended = _mm_srli_epi16(_mm_add_epi16(blended, half), 6);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + b * kPlanarScalerBlock), blended);
    }
}

__attribute__((target("ssse3"))) void planarScalerTermsSsse3(const int16_t* u, const int16_t* v,
                                                             const PlanarScalerColours& c,
                                                             int16_t* red, int16_t* green,
                                                             int16_t* blue, int from, int n)
{
    const __m128i middle = _mm_set1_epi16(128);
    const __m128i vRed = _mm_set1_epi16(c.vRed);
    const __m128i uGreen = _mm_set1_epi16(c.uGreen);
    const __m128i vGreen = _mm_set1_epi16(c.vGreen);
    const __m128i uBlue = _mm_set1_epi16(c.uBlue);
    int i = from;
    for (; i + 8 <= n; i += 8) {
        const __m128i us = _mm_slli_epi16(
            _mm_sub_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(u + i)), middle), 3);
        const __m128i vs = _mm_slli_epi16(
            _mm_sub_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(v + i)), middle), 3);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(red + i), _mm_mulhi_epi16(vs, vRed));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(green + i),
                         _mm_add_epi16(_mm_mulhi_epi16(us, uGreen), _mm_mulhi_epi16(vs, vGreen)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(blue + i), _mm_mulhi_epi16(us, uBlue));
    }
    planarScalerTermsPlain(u, v, c, red, green, blue, i, n);
}

__attribute__((target("ssse3"))) void planarScalerConvertSsse3(const int16_t* y, const int16_t* red,
                                                               const int16_t* green,
                                                               const int16_t* blue,
                                                               const PlanarScalerColours& c,
                                                               uint32_t* out, int from, int n)
{
    const __m128i yOffset = _mm_set1_epi16(c.yOffset);
    const __m128i four = _mm_set1_epi16(4);
    const __m128i yGain = _mm_set1_epi16(c.yGain);
    const __m128i opaque = _mm_set1_epi8(char(0xFF));
    int i = from;
    for (; i + 8 <= n; i += 8) {
        const __m128i ys = _mm_add_epi16(
            _mm_slli_epi16(
                _mm_sub_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(y + i)), yOffset),
                3),
            four);
        const __m128i luma = _mm_mulhi_epi16(ys, yGain);
        const __m128i rs = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(red + i / 2));
        const __m128i gs = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(green + i / 2));
        const __m128i bs = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(blue + i / 2));
        const __m128i r = _mm_add_epi16(luma, _mm_unpacklo_epi16(rs, rs));
        const __m128i g = _mm_sub_epi16(luma, _mm_unpacklo_epi16(gs, gs));
        const __m128i b = _mm_add_epi16(luma, _mm_unpacklo_epi16(bs, bs));
        const __m128i bg = _mm_unpacklo_epi8(_mm_packus_epi16(b, b), _mm_packus_epi16(g, g));
        const __m128i ra = _mm_unpacklo_epi8(_mm_packus_epi16(r, r), opaque);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi16(bg, ra));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 4), _mm_unpackhi_epi16(bg, ra));
    }
    planarScalerConvertPlain(y, red, green, blue, c, out, i, n);
}

// The weights of source rows k and k + 1 as the vector code multiplies a pair
// of bytes by them: each a signed byte, the first in the low one. A row
// alone pairs with itself at half its weight each, since it may weigh a
// whole (128, one past a signed byte): a row of the result that falls on a
// source row where the rows are not shrunk by more than two.
inline int16_t planarScalerPairWeights(const int16_t* weights, int k, int taps)
{
    const int first = k + 1 < taps ? weights[k] : weights[k] / 2;
    const int second = k + 1 < taps ? weights[k + 1] : weights[k] - first;
    return int16_t((second << 8) | first);
}

// 16 samples of a row summed from its source rows two rows at a time.
__attribute__((target("ssse3"))) void planarScalerSumSsse3(const uint8_t* const* rows,
                                                           const int16_t* weights, int taps,
                                                           uint16_t* out, int n)
{
    const __m128i zero = _mm_setzero_si128();
    int x = 0;
    for (; x + 16 <= n; x += 16) {
        __m128i lo = zero;
        __m128i hi = zero;
        for (int k = 0; k < taps; k += 2) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[k] + x));
            const bool pair = k + 1 < taps;
            const __m128i b = pair ? _mm_loadu_si128(
                                  reinterpret_cast<const __m128i*>(rows[k + 1] + x))
                                   : a;
            const __m128i w = _mm_set1_epi16(planarScalerPairWeights(weights, k, taps));
            lo = _mm_add_epi16(lo, _mm_maddubs_epi16(_mm_unpacklo_epi8(a, b), w));
            hi = _mm_add_epi16(hi, _mm_maddubs_epi16(_mm_unpackhi_epi8(a, b), w));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), lo);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x + 8), hi);
    }
    planarScalerSumPlain(rows, weights, taps, out, x, n);
}

// A sample across from the 8 summed samples at its first (its weights in a
// block of 8, zeros past its own), weighed in pairs and the pairs added.
__attribute__((target("ssse3"))) void planarScalerAcrossSsse3(const uint16_t* summed,
                                                              const PlanarScaler::Taps& taps,
                                                              int16_t* out)
{
    const __m128i half = _mm_set1_epi32(1 << 20);
    const size_t count = taps.first.size();
    const int16_t* weights = taps.blocks.data();
    size_t i = 0;
    // Four samples at a time, their sums gathered into one register.
    for (; i + 4 <= count; i += 4) {
        __m128i sums[4];
        for (int j = 0; j < 4; ++j) {
            const __m128i samples = _mm_loadu_si128(
                reinterpret_cast<const __m128i*>(summed + taps.first[i + size_t(j)]));
            const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(
                weights + (i + size_t(j)) * PlanarScaler::Taps::kBlock));
            sums[j] = _mm_madd_epi16(samples, w);
        }
        const __m128i total = _mm_hadd_epi32(_mm_hadd_epi32(sums[0], sums[1]),
                                             _mm_hadd_epi32(sums[2], sums[3]));
        const __m128i levels = _mm_srai_epi32(_mm_add_epi32(total, half), 21);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packs_epi32(levels, levels));
    }
    planarScalerAcrossRest<PlanarScaler::Taps::kBlock>(summed, taps.first.data(), weights, i, count,
                                                       out);
}

// The AVX2 forms work on the two 16-byte halves of a register apart (as
// its unpacking and shuffling do): two blocks of a row, or two runs of 8
// pixels, side by side, put back in order where they are stored. Each
// clears the registers' upper halves before the 16-byte code goes on: the
// compiler leaves them set across the call, and the older encoding of the
// 16-byte code then runs at half its speed or less.

__attribute__((target("avx2"))) void planarScalerBlendAvx2(const uint8_t* a, const uint8_t* b,
                                                           int weight, uint8_t* out, int n)
{
    const __m256i weights = _mm256_set1_epi16(int16_t((weight << 8) | (64 - weight)));
    const __m256i half = _mm256_set1_epi16(32);
    int i = 0;
    for (; i + 32 <= n; i += 32) {
        const __m256i ra = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i));
        const __m256i rb = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i));
        __m256i lo = _mm256_maddubs_epi16(_mm256_unpacklo_epi8(ra, rb), weights);
        __m256i hi = _mm256_maddubs_epi16(_mm256_unpackhi_epi8(ra, rb), weights);
        lo = _mm256_srli_epi16(_mm256_add_epi16(lo, half), 6);
        hi = _mm256_srli_epi16(_mm256_add_epi16(hi, half), 6);
        // Each half packs its own bytes back in their order.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_packus_epi16(lo, hi));
    }
    _mm256_zeroupper();
    planarScalerBlendSsse3(a, b, weight, out, i, n);
}

__attribute__((target("avx2"))) void planarScalerRowAvx2(const uint8_t* row,
                                                         const PlanarScaler::Columns& columns,
                                                         int16_t* out)
{
    const __m256i half = _mm256_set1_epi16(32);
    // The tables read through pointers of their own: a store through out
    // could otherwise be one into the vectors' own fields, and the compiler
    // would read those again for every block.
    const int* base = columns.base.data();
    const uint8_t* order = columns.order.data();
    const int8_t* weights = columns.weights.data();
    const int blocks = columns.blocks;
    int b = 0;
    for (; b + 2 <= blocks; b += 2) {
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + base[b]));
        const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + base[b + 1]));
        const __m256i samples = _mm256_inserti128_si256(_mm256_castsi128_si256(first), second, 1);
        const __m256i pairs = _mm256_shuffle_epi8(
            samples, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(order + b * 16)));
        __m256i blended = _mm256_maddubs_epi16(
            pairs, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + b * 16)));
        blended = _mm256_srli_epi16(_mm256_add_epi16(blended, half), 6);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + b * kPlanarScalerBlock), blended);
    }
    _mm256_zeroupper();
    planarScalerRowSsse3(row, columns, out, b);
}

__attribute__((target("avx2"))) void planarScalerTermsAvx2(const int16_t* u, const int16_t* v,
                                                           const PlanarScalerColours& c,
                                                           int16_t* red, int16_t* green,
                                                           int16_t* blue, int n)
{
    const __m256i middle = _mm256_set1_epi16(128);
    const __m256i vRed = _mm256_set1_epi16(c.vRed);
    const __m256i uGreen = _mm256_set1_epi16(c.uGreen);
    const __m256i vGreen = _mm256_set1_epi16(c.vGreen);
    const __m256i uBlue = _mm256_set1_epi16(c.uBlue);
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m256i us = _mm256_slli_epi16(
            _mm256_sub_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(u + i)), middle),
            3);
        const __m256i vs = _mm256_slli_epi16(
            _mm256_sub_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(v + i)), middle),
            3);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(red + i), _mm256_mulhi_epi16(vs, vRed));
        _mm256_storeu_si256(
            reinterpret_cast<__m256i*>(green + i),
            _mm256_add_epi16(_mm256_mulhi_epi16(us, uGreen), _mm256_mulhi_epi16(vs, vGreen)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(blue + i), _mm256_mulhi_epi16(us, uBlue));
    }
    _mm256_zeroupper();
    planarScalerTermsSsse3(u, v, c, red, green, blue, i, n);
}

// Samples i and i + 4 across, one a half: their taps' products in pairs.
__attribute__((target("avx2"))) inline __m256i planarScalerPairAvx2(const uint16_t* summed,
                                                                    const PlanarScaler::Taps& taps,
                                                                    size_t i)
{
    constexpr int kBlock = PlanarScaler::Taps::kBlock;
    const int16_t* weights = taps.blocks.data();
    const __m256i samples = _mm256_inserti128_si256(
        _mm256_castsi128_si256(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(summed + taps.first[i]))),
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(summed + taps.first[i + 4])), 1);
    const __m256i w = _mm256_inserti128_si256(
        _mm256_castsi128_si256(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + i * kBlock))),
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + (i + 4) * kBlock)), 1);
    return _mm256_madd_epi16(samples, w);
}

// 8 samples across at a time: each register two samples 4 apart, one a
// half, the sums of four registers gathered into one.
__attribute__((target("avx2"))) void planarScalerAcrossAvx2(const uint16_t* summed,
                                                            const PlanarScaler::Taps& taps,
                                                            int16_t* out)
{
    constexpr int kBlock = PlanarScaler::Taps::kBlock;
    const __m256i half = _mm256_set1_epi32(1 << 20);
    const size_t count = taps.first.size();
    const int16_t* weights = taps.blocks.data();
    size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i total = _mm256_hadd_epi32(
            _mm256_hadd_epi32(planarScalerPairAvx2(summed, taps, i),
                              planarScalerPairAvx2(summed, taps, i + 1)),
            _mm256_hadd_epi32(planarScalerPairAvx2(summed, taps, i + 2),
                              planarScalerPairAvx2(summed, taps, i + 3)));
        const __m256i levels = _mm256_srai_epi32(_mm256_add_epi32(total, half), 21);
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packs_epi32(levels, levels), 0x08);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm256_castsi256_si128(packed));
    }
    _mm256_zeroupper();
    planarScalerAcrossRest<kBlock>(summed, taps.first.data(), weights, i, count, out);
}

// The 4 summed samples at a sample's first, two samples a half: i and
// i + 1 in the low half, i + 2 and i + 3 in the high one.
__attribute__((target("avx2"))) inline __m256i planarScalerShortAvx2(const uint16_t* summed,
                                                                     const int* first)
{
    const auto at = [&](int k) {
        return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(summed + first[k]));
    };
    const __m128i low = _mm_unpacklo_epi64(at(0), at(1));
    const __m128i high = _mm_unpacklo_epi64(at(2), at(3));
    return _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1);
}

// Where no sample takes more than 4 summed samples: 8 samples across at a
// time from two registers of four, their weights read as they lie.
__attribute__((target("avx2"))) void planarScalerAcrossShortAvx2(const uint16_t* summed,
                                                                 const PlanarScaler::Taps& taps,
                                                                 int16_t* out)
{
    constexpr int kBlock = PlanarScaler::Taps::kShortBlock;
    const __m256i half = _mm256_set1_epi32(1 << 20);
    // Each half's pairs of samples put back in order: i, i + 1 (low half),
    // i + 2, i + 3 (high half), i + 4, i + 5 (low), i + 6, i + 7 (high).
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    const size_t count = taps.first.size();
    const int16_t* weights = taps.shortBlocks.data();
    const int* first = taps.first.data();
    size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i a = _mm256_madd_epi16(
            planarScalerShortAvx2(summed, first + i),
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + i * kBlock)));
        const __m256i b = _mm256_madd_epi16(
            planarScalerShortAvx2(summed, first + i + 4),
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + (i + 4) * kBlock)));
        // Low half: i, i + 1, i + 4, i + 5; high: i + 2, i + 3, i + 6, i + 7.
        const __m256i levels = _mm256_srai_epi32(_mm256_add_epi32(_mm256_hadd_epi32(a, b), half),
                                                 21);
        const __m256i packed = _mm256_permutevar8x32_epi32(_mm256_packs_epi32(levels, levels),
                                                           order);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm256_castsi256_si128(packed));
    }
    _mm256_zeroupper();
    planarScalerAcrossRest<kBlock>(summed, first, weights, i, count, out);
}

// A sample's 16 summed samples weighed, in pairs.
__attribute__((target("avx2"))) inline __m256i planarScalerLongAvx2(const uint16_t* summed,
                                                                    const int* first,
                                                                    const int16_t* weights,
                                                                    size_t at)
{
    constexpr int kBlock = PlanarScaler::Taps::kLongBlock;
    return _mm256_madd_epi16(
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(summed + first[at])),
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + at * kBlock)));
}

// Where a sample takes up to 16 summed samples: each sample's 16 weighed in
// pairs in one register, 8 samples' registers added down to one.
__attribute__((target("avx2"))) void planarScalerAcrossLongAvx2(const uint16_t* summed,
                                                                const PlanarScaler::Taps& taps,
                                                                int16_t* out)
{
    constexpr int kBlock = PlanarScaler::Taps::kLongBlock;
    const __m256i half = _mm256_set1_epi32(1 << 20);
    const size_t count = taps.first.size();
    const int16_t* weights = taps.longBlocks.data();
    const int* first = taps.first.data();
    size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        // Each half: the four sums of samples i to i + 3 (and i + 4 to
        // i + 7) over that half's eight summed samples.
        const __m256i low = _mm256_hadd_epi32(
            _mm256_hadd_epi32(planarScalerLongAvx2(summed, first, weights, i),
                              planarScalerLongAvx2(summed, first, weights, i + 1)),
            _mm256_hadd_epi32(planarScalerLongAvx2(summed, first, weights, i + 2),
                              planarScalerLongAvx2(summed, first, weights, i + 3)));
        const __m256i high = _mm256_hadd_epi32(
            _mm256_hadd_epi32(planarScalerLongAvx2(summed, first, weights, i + 4),
                              planarScalerLongAvx2(summed, first, weights, i + 5)),
            _mm256_hadd_epi32(planarScalerLongAvx2(summed, first, weights, i + 6),
                              planarScalerLongAvx2(summed, first, weights, i + 7)));
        const __m256i total = _mm256_add_epi32(_mm256_permute2x128_si256(low, high, 0x20),
                                               _mm256_permute2x128_si256(low, high, 0x31));
        const __m256i levels = _mm256_srai_epi32(_mm256_add_epi32(total, half), 21);
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packs_epi32(levels, levels), 0x08);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm256_castsi256_si128(packed));
    }
    _mm256_zeroupper();
    planarScalerAcrossRest<kBlock>(summed, first, weights, i, count, out);
}

// The 16 pixels of a run are worked on in the order 0-3, 8-11 (the low
// half) and 4-7, 12-15 (the high half): unpacked within the halves at the
// end, they come out as pixels 0-7 and 8-15, each register in its order.
// 8 chroma terms for those 16 pixels, each doubled, in that order: read
// into both halves, each half picking its own.
__attribute__((target("avx2"))) inline __m256i planarScalerDoubledAvx2(const int16_t* terms,
                                                                       __m256i pick)
{
    const __m256i t = _mm256_broadcastsi128_si256(
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(terms)));
    return _mm256_shuffle_epi8(t, pick);
}

__attribute__((target("avx2"))) void planarScalerConvertAvx2(const int16_t* y, const int16_t* red,
                                                             const int16_t* green,
                                                             const int16_t* blue,
                                                             const PlanarScalerColours& c,
                                                             uint32_t* out, int n)
{
    const __m256i yOffset = _mm256_set1_epi16(c.yOffset);
    const __m256i four = _mm256_set1_epi16(4);
    const __m256i yGain = _mm256_set1_epi16(c.yGain);
    const __m256i opaque = _mm256_set1_epi8(char(0xFF));
    // Terms 0, 0, 1, 1 and 4, 4, 5, 5 (bytes of 16-bit terms) for the low
    // half; 2, 2, 3, 3 and 6, 6, 7, 7 for the high one.
    const __m256i pick = _mm256_setr_epi8(0, 1, 0, 1, 2, 3, 2, 3, 8, 9, 8, 9, 10, 11, 10, 11, //
                                          4, 5, 4, 5, 6, 7, 6, 7, 12, 13, 12, 13, 14, 15, 14, 15);
    // A row on whole 32-byte lines (the display's and the reader's pictures
    // are) is stored past the cache: the picture is read next by the display
    // server or a paint, not by this thread, and a store that misses the
    // cache otherwise reads the line from memory first.
    const bool streamed = (reinterpret_cast<uintptr_t>(out) & 31) == 0;
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        // Pixels 0-3, 8-11 | 4-7, 12-15: the 64-bit parts 0, 2, 1, 3.
        const __m256i ys = _mm256_add_epi16(
            _mm256_slli_epi16(
                _mm256_sub_epi16(
                    _mm256_permute4x64_epi64(
                        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(y + i)), 0xD8),
                    yOffset),
                3),
            four);
        const __m256i luma = _mm256_mulhi_epi16(ys, yGain);
        const __m256i r = _mm256_add_epi16(luma, planarScalerDoubledAvx2(red + i / 2, pick));
        const __m256i g = _mm256_sub_epi16(luma, planarScalerDoubledAvx2(green + i / 2, pick));
        const __m256i b = _mm256_add_epi16(luma, planarScalerDoubledAvx2(blue + i / 2, pick));
        // Each half: its 8 pixels' blue and green, red and opaque, then
        // the pixels of 4 and 4 of them, in order.
        const __m256i bg = _mm256_unpacklo_epi8(_mm256_packus_epi16(b, b),
                                                _mm256_packus_epi16(g, g));
        const __m256i ra = _mm256_unpacklo_epi8(_mm256_packus_epi16(r, r), opaque);
        const __m256i first = _mm256_unpacklo_epi16(bg, ra);  // pixels 0-3 and 4-7
        const __m256i second = _mm256_unpackhi_epi16(bg, ra); // pixels 8-11 and 12-15
        if (streamed) {
            _mm256_stream_si256(reinterpret_cast<__m256i*>(out + i), first);
            _mm256_stream_si256(reinterpret_cast<__m256i*>(out + i + 8), second);
        } else {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), first);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i + 8), second);
        }
    }
    _mm256_zeroupper();
    planarScalerConvertSsse3(y, red, green, blue, c, out, i, n);
}

// 32 samples of a row summed from its source rows two rows at a time: the
// pairs of bytes interleaved and weighed in one step, the halves put back in
// order where they are stored.
__attribute__((target("avx2"))) void planarScalerSumAvx2(const uint8_t* const* rows,
                                                         const int16_t* weights, int taps,
                                                         uint16_t* out, int n)
{
    // Each pair's weights and rows made once for the row (a last row alone
    // pairs with itself).
    constexpr int kMostPairs = 16;
    constexpr int kAhead = 256;
    const int pairs = (taps + 1) / 2;
    if (pairs > kMostPairs)
        return planarScalerSumPlain(rows, weights, taps, out, 0, n);
    __m256i w[kMostPairs];
    const uint8_t* first[kMostPairs];
    const uint8_t* second[kMostPairs];
    for (int p = 0; p < pairs; ++p) {
        const int k = 2 * p;
        const bool pair = k + 1 < taps;
        w[p] = _mm256_set1_epi16(planarScalerPairWeights(weights, k, taps));
        first[p] = rows[k];
        second[p] = pair ? rows[k + 1] : rows[k];
    }
    int x = 0;
    for (; x + 32 <= n; x += 32) {
        __m256i lo = _mm256_setzero_si256(); // samples 0-7 and 16-23
        __m256i hi = _mm256_setzero_si256(); // 8-15 and 24-31
        for (int p = 0; p < pairs; ++p) {
            // The rows come from memory more often than from the cache (a
            // decoded main stream is larger than it): asked for a few
            // lines ahead, more of them are on their way at once.
            _mm_prefetch(reinterpret_cast<const char*>(first[p] + x + kAhead), _MM_HINT_T0);
            _mm_prefetch(reinterpret_cast<const char*>(second[p] + x + kAhead), _MM_HINT_T0);
            const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(first[p] + x));
            const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(second[p] + x));
            lo = _mm256_add_epi16(lo, _mm256_maddubs_epi16(_mm256_unpacklo_epi8(a, b), w[p]));
            hi = _mm256_add_epi16(hi, _mm256_maddubs_epi16(_mm256_unpackhi_epi8(a, b), w[p]));
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x),
                            _mm256_permute2x128_si256(lo, hi, 0x20));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x + 16),
                            _mm256_permute2x128_si256(lo, hi, 0x31));
    }
    _mm256_zeroupper();
    planarScalerSumPlain(rows, weights, taps, out, x, n);
}

// The means of the 4x4 squares of 32 columns from x of four rows: 8
// samples, 0-3 in the low half (adjacent bytes summed in pairs, the rows'
// pairs added, pairs of pairs summed, rounded).
__attribute__((target("avx2"))) inline __m256i planarScalerSquaresAvx2(const uint8_t* const* rows,
                                                                       int x)
{
    constexpr int kAhead = 256;
    const __m256i ones8 = _mm256_set1_epi8(1);
    __m256i pairs = _mm256_setzero_si256();
    for (int k = 0; k < 4; ++k) {
        _mm_prefetch(reinterpret_cast<const char*>(rows[k] + x + kAhead), _MM_HINT_T0);
        pairs = _mm256_add_epi16(
            pairs, _mm256_maddubs_epi16(
                       _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows[k] + x)), ones8));
    }
    const __m256i sums = _mm256_madd_epi16(pairs, _mm256_set1_epi16(1));
    return _mm256_srli_epi32(_mm256_add_epi32(sums, _mm256_set1_epi32(8)), 4);
}

// A row of a plane shrunk by four each way on whole samples: each of its
// samples the rounded mean of the 4x4 square under it, 16 at a time, with
// no summed row between. What summing down by quarters of 128 and across by
// quarters of 16384 comes to: the sixteen samples times 2^17 over 2^21,
// rounded.
__attribute__((target("avx2"))) void planarScalerQuartersAvx2(const uint8_t* const* rows,
                                                              const int16_t* down,
                                                              const PlanarScaler::Taps& across,
                                                              int16_t* out)
{
    const size_t count = size_t(across.quarters);
    size_t i = 0;
    for (; i + 16 <= count; i += 16) {
        // Samples i to i + 3 and i + 8 to i + 11 in the low half, the others
        // in the high one: put back in order where stored.
        const __m256i packed = _mm256_packs_epi32(planarScalerSquaresAvx2(rows, int(4 * i)),
                                                  planarScalerSquaresAvx2(rows, int(4 * i + 32)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                            _mm256_permute4x64_epi64(packed, 0xD8));
    }
    _mm256_zeroupper();
    planarScalerQuartersRest(rows, down, across, i, out);
}

#endif

void planarScalerBlend(const uint8_t* a, const uint8_t* b, int weight, uint8_t* out, int n,
                       PlanarScaler::Code code)
{
    if (weight == 0) {
        std::memcpy(out, a, size_t(n));
        return;
    }
#if defined(HALVERN_PLANAR_SCALER_X86)
    if (code == PlanarScaler::Code::Avx2)
        return planarScalerBlendAvx2(a, b, weight, out, n);
    if (code == PlanarScaler::Code::Ssse3)
        return planarScalerBlendSsse3(a, b, weight, out, 0, n);
#endif
    Q_UNUSED(code);
    planarScalerBlendPlain(a, b, weight, out, 0, n);
}

void planarScalerRow(const uint8_t* row, const PlanarScaler::Columns& columns, int16_t* out,
                     PlanarScaler::Code code)
{
#if defined(HALVERN_PLANAR_SCALER_X86)
    if (columns.vector && code == PlanarScaler::Code::Avx2)
        return planarScalerRowAvx2(row, columns, out);
    if (columns.vector && code == PlanarScaler::Code::Ssse3)
        return planarScalerRowSsse3(row, columns, out, 0);
#endif
    Q_UNUSED(code);
    planarScalerRowPlain(row, columns, out);
}

void planarScalerTerms(const int16_t* u, const int16_t* v, const PlanarScalerColours& c,
                       int16_t* red, int16_t* green, int16_t* blue, int n, PlanarScaler::Code code)
{
#if defined(HALVERN_PLANAR_SCALER_X86)
    if (code == PlanarScaler::Code::Avx2)
        return planarScalerTermsAvx2(u, v, c, red, green, blue, n);
    if (code == PlanarScaler::Code::Ssse3)
        return planarScalerTermsSsse3(u, v, c, red, green, blue, 0, n);
#endif
    Q_UNUSED(code);
    planarScalerTermsPlain(u, v, c, red, green, blue, 0, n);
}

void planarScalerConvert(const int16_t* y, const int16_t* red, const int16_t* green,
                         const int16_t* blue, const PlanarScalerColours& c, uint32_t* out, int n,
                         PlanarScaler::Code code)
{
#if defined(HALVERN_PLANAR_SCALER_X86)
    if (code == PlanarScaler::Code::Avx2)
        return planarScalerConvertAvx2(y, red, green, blue, c, out, n);
    if (code == PlanarScaler::Code::Ssse3)
        return planarScalerConvertSsse3(y, red, green, blue, c, out, 0, n);
#endif
    Q_UNUSED(code);
    planarScalerConvertPlain(y, red, green, blue, c, out, 0, n);
}

void planarScalerAcross(const uint16_t* summed, const PlanarScaler::Taps& taps, int16_t* out,
                        PlanarScaler::Code code)
{
#if defined(HALVERN_PLANAR_SCALER_X86)
    if (code == PlanarScaler::Code::Avx2 && !taps.shortBlocks.empty())
        return planarScalerAcrossShortAvx2(summed, taps, out);
    if (code == PlanarScaler::Code::Avx2 && !taps.blocks.empty())
        return planarScalerAcrossAvx2(summed, taps, out);
    if (code == PlanarScaler::Code::Avx2 && !taps.longBlocks.empty())
        return planarScalerAcrossLongAvx2(summed, taps, out);
    if (code == PlanarScaler::Code::Ssse3 && !taps.blocks.empty())
        return planarScalerAcrossSsse3(summed, taps, out);
#endif
    Q_UNUSED(code);
    planarScalerAcrossPlain(summed, taps, out);
}

void planarScalerSum(const uint8_t* const* rows, const int16_t* weights, int taps, uint16_t* out,
                     int n, PlanarScaler::Code code)
{
#if defined(HALVERN_PLANAR_SCALER_X86)
    if (code == PlanarScaler::Code::Avx2)
        return planarScalerSumAvx2(rows, weights, taps, out, n);
    if (code == PlanarScaler::Code::Ssse3)
        return planarScalerSumSsse3(rows, weights, taps, out, n);
#endif
    Q_UNUSED(code);
    planarScalerSumPlain(rows, weights, taps, out, 0, n);
}

} // namespace

bool PlanarScaler::takes(int srcW, int srcH, int dstW, int dstH)
{
    return srcW > 0 && srcH > 0 && dstW > 0 && dstH > 0;
}

bool PlanarScaler::byArea(int srcW, int srcH, int dstW, int dstH)
{
    return takes(srcW, srcH, dstW, dstH) && (srcW > 2 * dstW || srcH > 2 * dstH);
}

void PlanarScaler::setWidestCodeForTests(Code widest)
{
    g_planarScalerWidestAllowed = int(widest);
}

PlanarScaler::Code PlanarScaler::code()
{
#if defined(HALVERN_PLANAR_SCALER_X86)
    static const Code processorHas = __builtin_cpu_supports("avx2")    ? Code::Avx2
                                     : __builtin_cpu_supports("ssse3") ? Code::Ssse3
                                                                       : Code::Plain;
    return Code(std::min(int(processorHas), int(g_planarScalerWidestAllowed)));
#else
    return Code::Plain;
#endif
}

void PlanarScaler::prepare(int srcW, int srcH, int dstW, int dstH)
{
    m_srcW = srcW;
    m_srcH = srcH;
    m_dstW = dstW;
    m_dstH = dstH;
    m_byArea = byArea(srcW, srcH, dstW, dstH);
    if (m_byArea)
        prepareAreas(srcW, srcH, dstW, dstH);
    else
        prepareBlends(srcW, srcH, dstW, dstH);
    // The luma rows each row of the result waits for: its own, and those
    // over the chroma rows it takes (a chroma row lies over two).
    const auto lastOf = [](const Taps& down, size_t at) {
        return down.first[at] + down.offset[at + 1] - down.offset[at] - 1;
    };
    m_rowsNeeded.assign(size_t(dstH), 0);
    for (int y = 0; y < dstH; ++y) {
        const size_t row = size_t(y);
        const size_t c = row / 2;
        const int luma = m_byArea ? lastOf(m_lumaDown, row) : m_lumaRows.second[row];
        const int chroma = m_byArea ? lastOf(m_chromaDown, c) : m_chromaRows.second[c];
        m_rowsNeeded[row] = std::min(srcH, std::max(luma + 1, 2 * chroma + 2));
    }
}

void PlanarScaler::prepareBlends(int srcW, int srcH, int dstW, int dstH)
{
    const int chromaW = (srcW + 1) / 2;
    const int chromaH = (srcH + 1) / 2;
    const int chromaOut = (dstW + 1) / 2;
    planarScalerColumns(srcW, dstW, m_lumaColumns);
    planarScalerColumns(chromaW, chromaOut, m_chromaColumns);
    planarScalerAxis(srcH, dstH, dstH, m_lumaRows);
    // A chroma row serves two rows of pixels, as in the planes.
    planarScalerAxis(chromaH, (dstH + 1) / 2, (dstH + 1) / 2, m_chromaRows);
    // A block reads 16 bytes from its first sample.
    m_rowY.assign(size_t(srcW) + 32, 0);
    m_rowU.assign(size_t(chromaW) + 32, 0);
    m_rowV.assign(size_t(chromaW) + 32, 0);
    m_outY.assign(m_lumaColumns.axis.first.size(), 0);
    for (std::vector<int16_t>* chroma : {&m_outU, &m_outV, &m_red, &m_green, &m_blue})
        chroma->assign(m_chromaColumns.axis.first.size(), 0);
}

void PlanarScaler::prepareAreas(int srcW, int srcH, int dstW, int dstH)
{
    const int chromaW = (srcW + 1) / 2;
    const int chromaH = (srcH + 1) / 2;
    const int chromaOut = (dstW + 1) / 2;
    const int chromaRows = (dstH + 1) / 2;
    // Whole blocks of samples across, as the conversion takes them.
    const auto blocked = [](int n) {
        return (n + kPlanarScalerBlock - 1) / kPlanarScalerBlock * kPlanarScalerBlock;
    };
    planarScalerTaps(srcW, dstW, blocked(dstW), kPlanarScalerAcrossOne, m_lumaAcross);
    planarScalerTaps(srcH, dstH, dstH, kPlanarScalerDownOne, m_lumaDown);
    planarScalerTaps(chromaW, chromaOut, blocked(chromaOut), kPlanarScalerAcrossOne,
                     m_chromaAcross);
    planarScalerTaps(chromaH, chromaRows, chromaRows, kPlanarScalerDownOne, m_chromaDown);
    // A block across reads up to 16 summed samples from a sample's first.
    m_summed.assign(size_t(srcW) + Taps::kLongBlock, 0);
    size_t most = 1;
    for (const Taps* down : {&m_lumaDown, &m_chromaDown})
        for (size_t i = 0; i + 1 < down->offset.size(); ++i)
            most = std::max(most, size_t(down->offset[i + 1] - down->offset[i]));
    m_sourceRows.assign(most, nullptr);
    m_outY.assign(size_t(blocked(dstW)), 0);
    for (std::vector<int16_t>* chroma : {&m_outU, &m_outV, &m_red, &m_green, &m_blue})
        chroma->assign(size_t(blocked(chromaOut)), 0);
}

void PlanarScaler::scaleByArea(const uint8_t* const planes[3], const int strides[3], bool fullRange,
                               uchar* dst, int dstStride, int written, Code code, int from, int to)
{
    const PlanarScalerColours& colours = fullRange ? kPlanarScalerFull : kPlanarScalerLimited;
    const int chromaW = (m_srcW + 1) / 2;
    const int chromas = int(m_chromaAcross.first.size());
    // The plane's rows under row `at` of its result summed into m_summed.
    const auto sumDown = [&](int p, const Taps& down, size_t at, int width) {
        const int first = down.first[at];
        const int taps = down.offset[at + 1] - down.offset[at];
        for (int k = 0; k < taps; ++k)
            m_sourceRows[size_t(k)] = planes[p] + qsizetype(first + k) * strides[p];
        planarScalerSum(m_sourceRows.data(), down.weights.data() + down.offset[at], taps,
                        m_summed.data(), width, code);
    };
    // Row `at` of the plane's result into out: summed down, then across;
    // shrunk by four each way (every sample of the row but a last block's
    // padding), from the four source rows in one pass.
    const auto rowOf = [&](int p, const Taps& down, const Taps& across, size_t at, int width,
                           int16_t* out) {
#if defined(HALVERN_PLANAR_SCALER_X86)
        if (code == Code::Avx2 && int(at) < down.quarters
            && across.quarters + kPlanarScalerBlock > int(across.first.size())) {
            const uint8_t* rows[4];
            for (int k = 0; k < 4; ++k)
                rows[k] = planes[p] + qsizetype(4 * int(at) + k) * strides[p];
            return planarScalerQuartersAvx2(rows, down.weights.data() + down.offset[at], across,
                                            out);
        }
#endif
        sumDown(p, down, at, width);
        planarScalerAcross(m_summed.data(), across, out, code);
    };
    for (int y = from; y < to; ++y) {
        rowOf(0, m_lumaDown, m_lumaAcross, size_t(y), m_srcW, m_outY.data());
        // An odd row goes on with its even row's chroma, made again where
        // it starts a run.
        if (y % 2 == 0 || y == from) {
            for (int p = 1; p <= 2; ++p)
                rowOf(p, m_chromaDown, m_chromaAcross, size_t(y / 2), chromaW,
                      p == 1 ? m_outU.data() : m_outV.data());
            planarScalerTerms(m_outU.data(), m_outV.data(), colours, m_red.data(), m_green.data(),
                              m_blue.data(), chromas, code);
        }
        planarScalerConvert(m_outY.data(), m_red.data(), m_green.data(), m_blue.data(), colours,
                            reinterpret_cast<uint32_t*>(dst + qsizetype(y) * dstStride), written,
                            code);
    }
}

bool PlanarScaler::scale(const uint8_t* const planes[3], const int strides[3], int srcW, int srcH,
                         bool fullRange, uchar* dst, int dstStride, int dstW, int dstH)
{
    int made = 0;
    return scaleRows(planes, strides, srcW, srcH, fullRange, dst, dstStride, dstW, dstH, srcH, made)
           && made == dstH;
}

bool PlanarScaler::scaleRows(const uint8_t* const planes[3], const int strides[3], int srcW,
                             int srcH, bool fullRange, uchar* dst, int dstStride, int dstW,
                             int dstH, int readyRows, int& made)
{
    if (!takes(srcW, srcH, dstW, dstH) || !planes[0] || !planes[1] || !planes[2] || !dst
        || dstStride < dstW * 4 || made < 0 || made > dstH)
        return false;
    if (srcW != m_srcW || srcH != m_srcH || dstW != m_dstW || dstH != m_dstH)
        prepare(srcW, srcH, dstW, dstH);
    int to = made;
    while (to < dstH && m_rowsNeeded[size_t(to)] <= readyRows)
        ++to;
    if (to == made)
        return true;
    const Code code = PlanarScaler::code();
    const PlanarScalerColours& colours = fullRange ? kPlanarScalerFull : kPlanarScalerLimited;
    const int chromaW = (srcW + 1) / 2;
    const int chromas = int(m_chromaColumns.axis.first.size());
    // Whole blocks of pixels where the rows leave room for them.
    const int blocked = (dstW + kPlanarScalerBlock - 1) / kPlanarScalerBlock * kPlanarScalerBlock;
    const int written = dstStride >= blocked * 4 ? blocked : dstW;
    if (m_byArea)
        scaleByArea(planes, strides, fullRange, dst, dstStride, written, code, made, to);
    for (int y = made; !m_byArea && y < to; ++y) {
        const size_t row = size_t(y);
        planarScalerBlend(planes[0] + qsizetype(m_lumaRows.first[row]) * strides[0],
                          planes[0] + qsizetype(m_lumaRows.second[row]) * strides[0],
                          m_lumaRows.weight[row], m_rowY.data(), srcW, code);
        planarScalerRow(m_rowY.data(), m_lumaColumns, m_outY.data(), code);
        if (y % 2 == 0 || y == made) {
            const size_t c = row / 2;
            for (int p = 1; p <= 2; ++p) {
                uint8_t* blended = p == 1 ? m_rowU.data() : m_rowV.data();
                planarScalerBlend(planes[p] + qsizetype(m_chromaRows.first[c]) * strides[p],
                                  planes[p] + qsizetype(m_chromaRows.second[c]) * strides[p],
                                  m_chromaRows.weight[c], blended, chromaW, code);
                planarScalerRow(blended, m_chromaColumns, p == 1 ? m_outU.data() : m_outV.data(),
                                code);
            }
            planarScalerTerms(m_outU.data(), m_outV.data(), colours, m_red.data(), m_green.data(),
                              m_blue.data(), chromas, code);
        }
        planarScalerConvert(m_outY.data(), m_red.data(), m_green.data(), m_blue.data(), colours,
                            reinterpret_cast<uint32_t*>(dst + qsizetype(y) * dstStride), written,
                            code);
    }
    made = to;
#if defined(HALVERN_PLANAR_SCALER_X86)
    // The rows stored past the cache are in memory before the picture is
    // handed on: once, after its last rows (a fence waits for every store
    // before it; one a run of rows made as they are decoded kept the
    // decoder waiting for the stores of each).
    if (code == Code::Avx2 && made == dstH)
        _mm_sfence();
#endif
    return true;
}

} // namespace media
} // namespace svc
