#pragma once

// Our own RTSP/1.0 client (RTP inside the RTSP connection, or over UDP): DESCRIBE,
// SETUP of the video track and one sound track, PLAY, keep-alives and
// TEARDOWN, on the few I/O threads of rtsp_io.h rather than a thread a
// stream. A password crosses only as a Digest answer, or as Basic where the
// request allows it; every URL the server names stays on the request's
// host and port.

#include "media/stream_source.h"

#include <memory>

namespace svc {
namespace media {

// Opens request's stream; the receiver hears of it on an I/O thread. A host
// given by name is looked up here (the caller is off the GUI thread, as
// every call that may reach a camera is). rtsps:// is not spoken: the
// caller keeps FFmpeg's reader for it.
std::unique_ptr<StreamSource> openRtspStream(const StreamRequest& request,
                                             std::shared_ptr<StreamReceiver> receiver);

} // namespace media
} // namespace svc
