#pragma once

// Captures of the simulated face cameras and face terminals, as the
// simulator's thread makes them and as tests make them on demand. Only public
// headers are included.

#include "svc_export.h"

#include <QByteArray>
#include <QtGlobal>

#include <string>

namespace svc {

// Generated faces of strangers that come back now and then.
constexpr int kFaceStrangerPool = 40;

// What a capture shows: a stranger of the pool (stranger >= 0), a stored
// person's picture (personId > 0: a face person for a camera, an access
// person for a terminal), or, with neither, a face drawn with the seed. when
// is the capture time in seconds since 1970 (0: now).
struct FaceCaptureSpec
{
    unsigned int seed = 0;
    int stranger = -1;
    long long personId = 0;
    qint64 when = 0;
};

// One capture of a face camera's channel: a pass-through record and the
// alarms of the channel's monitoring tasks. 0 and the pass-through record's
// id in *recordId.
HALVERN_SVC_EXPORT int captureFace(long long chnId, const FaceCaptureSpec& spec,
                                   long long* recordId = nullptr);
// One pass at an access face terminal (its device id). 0 and the pass's id.
HALVERN_SVC_EXPORT int captureAccessPass(long long devId, const FaceCaptureSpec& spec,
                                         long long* passId = nullptr);
// The bytes of a picture id handed out with a record or a person.
HALVERN_SVC_EXPORT int pictureOfId(const std::string& id, QByteArray& bytes);

} // namespace svc
