#pragma once

// The limits the library keeps pictures to, and the checks a dialog runs on a
// chosen file before it offers it: the same checks the families run before
// they store a picture (the face pictures': svc_face_picture.h).

#include "svc_export.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class HALVERN_SVC_EXPORT SvcPictureCheck
{
public:
    // Photos of persons, visitors and vehicles (JPEG only).
    static constexpr qint64 kMaxPhotoPixels = 16LL * 1024 * 1024;
    static constexpr int kMaxPhotoSide = 8192;
    // Map pictures (JPEG, PNG or BMP): an 8000 x 6000 floor plan fits.
    static constexpr qint64 kMaxMapPixels = 50000000LL;
    static constexpr int kMaxMapSide = 16384;

    // A visitor's or a vehicle's photo: 0, or IMAGE_OPEN_FAILED (not a
    // picture, cut short or damaged), 2130 (a picture, not a JPEG) or
    // IMAGE_TOO_LARGE (over maxBytes or the photo limits).
    static int CheckPhoto(const QByteArray& bytes, qint64 maxBytes);
    // A map picture file as PicAddElement takes it: 0, NOT_FOUND (no regular
    // file), IO_FAILED, IMAGE_TOO_LARGE (bytes or pixels) or IMAGE_OPEN_FAILED.
    static int CheckMapFile(const QString& path);
};
