/*
 * Fits a picture into the thumbnail box with truncating integer arithmetic.
 */
#include "common/thumbnail_size.h"

void fitThumbnailSize(int w, int h, int& outW, int& outH)
{
    if (w <= kThumbW && h <= kThumbH) {
        outW = w;
        outH = h;
        return;
    }
    // 336 x 105 gives k = 210, above h, so width limits: 168 x 52.
    const int k = w * kThumbH / kThumbW;
    if (k > h) {
        outW = kThumbW;
        outH = h * kThumbW / w;
    } else if (k == h) {
        outW = kThumbW;
        outH = kThumbH;
    } else {
        outW = w * kThumbH / h;
        outH = kThumbH;
    }
}
