#pragma once

// The pictures of a plate recognition: the plate as the camera cut it out (the
// plate text on the plate's colour) and the camera's scene at the moment with
// the plate drawn in. Both are drawn from the record alone, so a stored record
// gives the same pictures whenever it is read. Real JPEG bytes.

#include "svc_types.h"

#include <QByteArray>

#include <string>

namespace svc {

QByteArray platePicture(const std::string& plate, int plateColor);
QByteArray scenePicture(CHN_ID chnId, const std::string& chnName, N_TIME_T when,
                        const std::string& plate, int plateColor);

} // namespace svc
