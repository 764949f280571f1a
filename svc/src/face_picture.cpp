#include "svc_face_picture.h"

#include "base/picture_check.h"
#include "svc_errors.h"
#include "svc_face_libs.h"

int SvcFacePicture::Check(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return SvcErr::IO_FAILED;
    if (bytes.size() < SvcFaceLibs::kMinPictureBytes)
        return kTooSmall;
    if (bytes.size() > SvcFaceLibs::kMaxPictureBytes)
        return kTooLarge;
    // The content decides, never a name: a PNG called .jpg is a PNG. Decoded
    // whole, so that a cut or damaged file is refused here and not on the
    // camera.
    switch (svc::checkPicture(bytes, svc::kPhotoRule).verdict) {
    case svc::PictureVerdict::Ok: return 0;
    case svc::PictureVerdict::OtherFormat: return kNotJpeg;
    case svc::PictureVerdict::TooManyPixels: return kTooLarge;
    case svc::PictureVerdict::Unreadable: break;
    }
    return SvcErr::IO_FAILED;
}
