#pragma once

// The thumbnail size of a w x h picture: within 168 x 105, aspect ratio kept,
// never enlarged. The picture folder's thumbnails and the picture tiles of
// the e-map share it.

constexpr int kThumbW = 168;
constexpr int kThumbH = 105;

void fitThumbnailSize(int width, int height, int& outWidth, int& outHeight);
