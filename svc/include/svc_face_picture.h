#pragma once

// The one check every face picture passes before a library or a terminal
// stores it, and before a dialog takes a chosen file: its size within the
// limits and its bytes a whole JPEG image of at most 16 megapixels.

#include "svc_export.h"

#include <QByteArray>

class HALVERN_SVC_EXPORT SvcFacePicture
{
public:
    // Refusals beside I/O failure (6, also for bytes that do not decode as
    // an image).
    static constexpr int kNotJpeg = 2130;
    static constexpr int kTooSmall = 2151;
    static constexpr int kTooLarge = 2154;

    // 0, or the code the picture is refused with: 6 empty, undecodable, cut
    // short or damaged, 2151 under 10240 bytes, 2154 over 524288 bytes or
    // 16 megapixels, 2130 an image of another format.
    static int Check(const QByteArray& bytes);
};
