#pragma once

// Pictures of 8-bit 4:2:0 planes, as H.264 decoders give them, scaled and
// converted to 32-bit RGB (QImage::Format_RGB32) in one pass: each row of
// the result is blended from the two nearest rows of each plane and the two
// nearest samples of each row, and converted while those rows are still in
// the cache. FFmpeg's scaler does the same work in two passes, scaling the
// planes into a picture of their own first, with a four-tap filter where
// two taps do (its bilinear filter is padded to four on this processor),
// at about the cost of decoding the picture. The tables of a pair of sizes
// (each sample's two sources and weights) are kept from picture to picture
// and made again only when a size changes.

#include <QtGlobal>

#include <cstdint>
#include <vector>

namespace svc {
namespace media {

class PlanarScaler
{
public:
    // Whether a picture of srcW x srcH goes to dstW x dstH this way: at
    // most halved in either direction. A smaller result would skip whole
    // samples between the two it blends, where FFmpeg's wider filter
    // averages them.
    static bool takes(int srcW, int srcH, int dstW, int dstH);

    // planes and strides: Y, U and V (U and V of (srcW + 1) / 2 x (srcH + 1)
    // / 2 samples); fullRange: samples from 0 to 255 (JPEG), else from 16 to
    // 235. Writes dstH rows of dstW pixels at dst, rows dstStride bytes
    // apart; a row's pixels past dstW, up to the next multiple of 8, may be
    // written too where the stride leaves room for them, nothing past the
    // stride. BT.601 colours, as FFmpeg's converter takes them by default.
    // False when takes() is false.
    bool scale(const uint8_t* const planes[3], const int strides[3], int srcW, int srcH,
               bool fullRange, uchar* dst, int dstStride, int dstW, int dstH);

    // The code that computes the pixels: plain, or the processor's vector
    // code 16 or 32 bytes at a time. Each gives the same pixels; the widest
    // the processor has is used.
    enum class Code {
        Plain = 0,
        Ssse3 = 1,
        Avx2 = 2,
    };
    static Code code();
    // For tests: the widest code used from now on (the processor's own
    // widest where it has less).
    static void setWidestCodeForTests(Code widest);

    // One axis of a size pair, for each sample of the result: the two
    // source samples it blends and the second one's weight in 64ths.
    struct Axis
    {
        std::vector<int> first;
        std::vector<int> second;
        std::vector<uint8_t> weight;
    };
    // The samples of a row in blocks of 8, blended at once: each block's
    // first source sample, the order its source bytes take from there, and
    // their weights, 16 bytes a block.
    struct Columns
    {
        Axis axis; // padded to whole blocks with the last sample
        int blocks = 0;
        bool vector = false; // every block's samples lie within 16 bytes
        std::vector<int> base;
        std::vector<uint8_t> order;
        std::vector<int8_t> weights;
    };

private:
    void prepare(int srcW, int srcH, int dstW, int dstH);

    int m_srcW = 0;
    int m_srcH = 0;
    int m_dstW = 0;
    int m_dstH = 0;
    Columns m_lumaColumns;
    Columns m_chromaColumns;
    Axis m_lumaRows;
    Axis m_chromaRows;
    // A row of each plane blended from its two source rows (padded so that
    // a block's 16 bytes never reach past it), and each plane's row scaled.
    std::vector<uint8_t> m_rowY;
    std::vector<uint8_t> m_rowU;
    std::vector<uint8_t> m_rowV;
    std::vector<int16_t> m_outY;
    std::vector<int16_t> m_outU;
    std::vector<int16_t> m_outV;
    // Each chroma sample's share of red, green and blue.
    std::vector<int16_t> m_red;
    std::vector<int16_t> m_green;
    std::vector<int16_t> m_blue;
};

} // namespace media
} // namespace svc
