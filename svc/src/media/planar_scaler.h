#pragma once

// Pictures of 8-bit 4:2:0 planes, as H.264 decoders give them, scaled and
// converted to 32-bit RGB (QImage::Format_RGB32) in one pass: each row of
// the result is blended from the two nearest rows of each plane and the two
// nearest samples of each row, and converted while those rows are still in
// the cache. FFmpeg's scaler does the same work in two passes, scaling the
// planes into a picture of their own first, with a four-tap filter where
// two taps do (its bilinear filter is padded to four on this processor),
// at about the cost of decoding the picture. Shrunk by more than two in a
// direction, two samples would skip those between them: there each sample
// of the result averages the source samples its area covers (a row of each
// plane summed from the rows under it, then the samples under each pixel),
// in the same pass. The tables of a pair of sizes (each sample's sources
// and weights) are kept from picture to picture and made again only when a
// size changes.

#include <QtGlobal>

#include <cstdint>
#include <vector>

namespace svc {
namespace media {

class PlanarScaler
{
public:
    // Whether a picture of srcW x srcH goes to dstW x dstH this way: any
    // sizes of at least a pixel.
    static bool takes(int srcW, int srcH, int dstW, int dstH);
    // Whether that goes by areas (shrunk by more than two in a direction)
    // rather than by blending the nearest two samples each way.
    static bool byArea(int srcW, int srcH, int dstW, int dstH);

    // planes and strides: Y, U and V (U and V of (srcW + 1) / 2 x (srcH + 1)
    // / 2 samples); fullRange: samples from 0 to 255 (JPEG), else from 16 to
    // 235. Writes dstH rows of dstW pixels at dst, rows dstStride bytes
    // apart; a row's pixels past dstW, up to the next multiple of 8, may be
    // written too where the stride leaves room for them, nothing past the
    // stride. BT.601 colours, as FFmpeg's converter takes them by default.
    // False when takes() is false.
    bool scale(const uint8_t* const planes[3], const int strides[3], int srcW, int srcH,
               bool fullRange, uchar* dst, int dstStride, int dstW, int dstH);
    // The same picture made a run of rows at a time, as a decoder finishes
    // the rows of its planes from the top: the rows of the result from made
    // on whose source rows lie within the first readyRows rows of luma (and
    // the chroma rows under them), made now while those are in the cache;
    // made is moved past them. Rows already made are not read again, so the
    // planes' rows above readyRows must not change in between. The same
    // pixels as scale() once every row is made (readyRows at srcH makes
    // all that are left).
    bool scaleRows(const uint8_t* const planes[3], const int strides[3], int srcW, int srcH,
                   bool fullRange, uchar* dst, int dstStride, int dstW, int dstH, int readyRows,
                   int& made);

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

    // One axis shrunk by areas, for each sample of the result: its first
    // source sample and the weights of that and the following ones, summing
    // to a whole (16384 across, 128 down; taps of sample i from offset[i]
    // up to offset[i + 1]).
    struct Taps
    {
        static constexpr int kBlock = 8;
        std::vector<int> first;
        std::vector<int> offset;
        std::vector<int16_t> weights;
        // The same weights in a block of kBlock a sample, zeros past its
        // own; empty where a sample has more.
        std::vector<int16_t> blocks;
        // And in a block of kShortBlock, where no sample has more (shrunk
        // by at most three, or by four on whole samples): half the products
        // of the longer blocks.
        static constexpr int kShortBlock = 4;
        std::vector<int16_t> shortBlocks;
        // And in a block of kLongBlock, where a sample has more than
        // kBlock but none more than this (shrunk by up to fifteen): a main
        // stream in a small pane.
        static constexpr int kLongBlock = 16;
        std::vector<int16_t> longBlocks;
        // How many samples from the first take the four source samples from
        // four times their own index on, a quarter each (shrunk by four on
        // whole samples): a 4x4 square a pixel, summed in one pass.
        int quarters = 0;
    };

private:
    void prepare(int srcW, int srcH, int dstW, int dstH);
    void prepareBlends(int srcW, int srcH, int dstW, int dstH);
    void prepareAreas(int srcW, int srcH, int dstW, int dstH);
    void scaleByArea(const uint8_t* const planes[3], const int strides[3], bool fullRange,
                     uchar* dst, int dstStride, int written, Code code, int from, int to);

    int m_srcW = 0;
    int m_srcH = 0;
    int m_dstW = 0;
    int m_dstH = 0;
    bool m_byArea = false;
    // For each row of the result, the rows of luma from the top it is made
    // from (with the chroma rows under them).
    std::vector<int> m_rowsNeeded;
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
    // By areas: each axis of each plane, the rows under a row of the result
    // summed (in 128ths) and the source rows it sums.
    Taps m_lumaAcross;
    Taps m_lumaDown;
    Taps m_chromaAcross;
    Taps m_chromaDown;
    std::vector<uint16_t> m_summed;
    std::vector<const uint8_t*> m_sourceRows;
    // Each chroma sample's share of red, green and blue.
    std::vector<int16_t> m_red;
    std::vector<int16_t> m_green;
    std::vector<int16_t> m_blue;
};

} // namespace media
} // namespace svc
