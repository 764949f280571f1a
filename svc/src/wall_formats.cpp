// Pixel sizes of the decoder output formats and the wall size proposed for
// a number of free outputs.

#include "common_util.h"
#include "svc_beans_wall.h"

#include <algorithm>

namespace {

struct FormatSize
{
    int width;
    int height;
};

// By format code (tagVideoFmt 0 to 26).
const FormatSize kFormatSizes[VIDEO_FMT_COUNT] = {
    {720, 486},   {720, 576},   {1024, 768},  {1280, 720},  {1280, 720},  {1280, 720},
    {1280, 720},  {1280, 720},  {1280, 1024}, {1366, 768},  {1400, 1050}, {1440, 900},
    {1600, 1200}, {1920, 1080}, {1920, 1080}, {1920, 1080}, {1920, 1080}, {1920, 1080},
    {1920, 1080}, {1920, 1080}, {1920, 1080}, {1920, 1200}, {2048, 1536}, {2560, 1600},
    {2560, 1440}, {3840, 2160}, {3840, 2160},
};

constexpr int kMaxWallSide = 36;

} // namespace

int CCommonUtil::GetRealPixel(int fmt, int& width, int& height)
{
    if (fmt < 0 || fmt >= VIDEO_FMT_COUNT)
        return 0;
    width = kFormatSizes[fmt].width;
    height = kFormatSizes[fmt].height;
    return 1;
}

void CCommonUtil::GetDefaultWallLayout(unsigned int count, int& rows, int& cols)
{
    // The grid that uses the most outputs, the squarest of those, with no
    // more rows than columns; one screen when there is no output.
    rows = 1;
    cols = 1;
    const int n = int(std::min<unsigned int>(count, kMaxWallSide * kMaxWallSide));
    for (int r = 1; r <= kMaxWallSide; ++r) {
        for (int c = r; c <= kMaxWallSide && r * c <= n; ++c) {
            const int used = r * c;
            const int best = rows * cols;
            if (used > best || (used == best && c - r < cols - rows)) {
                rows = r;
                cols = c;
            }
        }
    }
}
