#pragma once

// The one check of a picture an operator hands the library to keep (a face,
// person, visitor or vehicle photo, a map picture): the bytes must be a whole
// picture of a format the family takes, of a size the family allows, before
// any of it is stored. The header's size is read before anything is decoded,
// and the decode reads the picture row by row (JPEG and PNG through their own
// libraries, which report a cut or damaged stream where Qt's reader fills the
// rest with grey), so that the check of any picture stays far below the
// memory a decoded picture of the allowed size would take.

#include "svc_picture_check.h"

#include <QByteArray>
#include <QtGlobal>

namespace svc {

// The largest map picture file: 20 MiB.
constexpr qint64 kMaxMapFileBytes = 20971520;

enum PictureFormat : unsigned {
    kPictureJpeg = 1,
    kPicturePng = 2,
    kPictureBmp = 4,
};

struct PictureRule
{
    unsigned formats = kPictureJpeg; // PictureFormat bits the family takes
    qint64 maxPixels = 0;            // width times height
    int maxSide = 0;                 // width and height each
};

// Photos of persons, visitors and vehicles: JPEG files from a camera or a
// scanner.
constexpr PictureRule kPhotoRule{kPictureJpeg, SvcPictureCheck::kMaxPhotoPixels,
                                 SvcPictureCheck::kMaxPhotoSide};
// Floor plans: JPEG, PNG or BMP.
constexpr PictureRule kMapPictureRule{kPictureJpeg | kPicturePng | kPictureBmp,
                                      SvcPictureCheck::kMaxMapPixels, SvcPictureCheck::kMaxMapSide};

enum class PictureVerdict {
    Ok,
    // Not a picture at all (text, a password file, nothing), or one that is
    // cut short or damaged.
    Unreadable,
    // A picture, of a format the family does not take (SVG, GIF, a PNG as a
    // photo, ...).
    OtherFormat,
    // Its header gives more pixels than the family allows.
    TooManyPixels,
};

struct PictureCheck
{
    PictureVerdict verdict = PictureVerdict::Unreadable;
    unsigned format = 0; // the PictureFormat found, 0 for none of them
    int width = 0;
    int height = 0;
};

PictureCheck checkPicture(const QByteArray& bytes, const PictureRule& rule);

// The codes of SvcPictureCheck::CheckPhoto and CheckMapFile; a map file's
// bytes are handed back for storing when it passes.
int photoRefusal(const QByteArray& bytes, qint64 maxBytes);
int mapFileRefusal(const QString& path, QByteArray& bytes, unsigned& format);

// The file name extension of a format: "jpg", "png", "bmp"; empty for 0.
const char* pictureExtension(unsigned format);

} // namespace svc
