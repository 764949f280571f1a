#pragma once

// The one check every face picture passes before a library or a terminal
// stores it: its size within the limits and its bytes a whole JPEG image.

#include <QByteArray>

namespace svc {

// Face-picture refusals beside I/O failure (6, also for bytes that do not
// decode as an image).
constexpr int kPictureNotJpeg = 2130;
constexpr int kPictureTooSmall = 2151;
constexpr int kPictureTooLarge = 2154;

// 0, or the code the picture is refused with: 6 empty or undecodable, 2151
// under 10240 bytes, 2154 over 524288 bytes, 2130 an image of another format.
int checkFacePicture(const QByteArray& bytes);

} // namespace svc
