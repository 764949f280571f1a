#pragma once

// FFmpeg's RTSP reader behind a StreamSource: a thread of its own reads the
// stream and pushes its whole pictures and sound frames to the receiver. It
// serves what the library's own RTSP client does not speak (TLS).

#include "media/stream_source.h"

#include <memory>

namespace svc {
namespace media {

// Starts reading request's stream; the receiver is told of it until the
// source is closed. The account is put into the address FFmpeg is given:
// the caller gives one only to a server that asks for it by Digest (or over
// TLS), as FFmpeg's reader cannot be told to refuse Basic.
std::unique_ptr<StreamSource> openFfmpegStream(const StreamRequest& request,
                                               StreamReceiver* receiver);

} // namespace media
} // namespace svc
