#pragma once

// A camera's live stream as it arrives, pushed to its receiver rather than
// pulled by a thread of its own: the stream's tracks once it is open, then
// each packet as it comes, then its end. Many streams share a few I/O
// threads this way, and the pictures are decoded on the library's pool.
//
// The RTSP client (rtsp_client.h) is one source; FFmpeg's RTSP reader, on a
// thread of its own, stands in for what the client does not speak.

#include <QString>

#include <memory>

struct AVFormatContext;
struct AVPacket;

namespace svc {
namespace media {

// Told of a stream's arrivals, on the source's I/O thread: it must not
// block there (a slow receiver holds up every stream of that thread), so it
// queues what it keeps and hands the work on.
class StreamReceiver
{
public:
    virtual ~StreamReceiver() = default;
    // The stream is open. tracks: its streams as the announcement gives
    // them (codec, extradata from the parameter sets, time base, a sound's
    // rate and channels), held by the source until it is closed.
    virtual void opened(const AVFormatContext* tracks) = 0;
    // One packet of tracks->streams[packet->stream_index]: a whole picture
    // (an access unit in Annex B form, AV_PKT_FLAG_KEY on an IDR or IRAP
    // picture) or a sound frame, pts in its stream's time base and growing
    // across wraps of the camera's clock; dts unset, as the network carries
    // none. A sound's pts may step once, when the camera's clocks first tell
    // where it was taken beside the pictures. The receiver refs what it
    // keeps.
    virtual void packet(const AVPacket* packet) = 0;
    // The stream ended or could not be opened: SvcErr::WRONG_PASSWORD,
    // BASIC_AUTH_REFUSED, NOT_SUPPORTED (nothing the source can read),
    // IO_FAILED (dropped, refused, or silent for longer than the time-out).
    // Nothing follows.
    virtual void ended(int code) = 0;
};

struct StreamRequest
{
    QString uri;  // rtsp://host[:port]/path, without credentials
    QString name; // what the log says for it
    // In memory only; sent only by Digest, or by Basic where allowBasic.
    QString user;
    QString password;
    bool allowBasic = false;
    bool tcp = true;      // RTP inside the RTSP connection, else over UDP
    int timeoutMs = 3000; // nothing arriving for longer ends the stream
};

class StreamSource
{
public:
    virtual ~StreamSource() = default;
    // Ends the stream (TEARDOWN where it is up). When it returns, the
    // receiver is called no more and a call under way has returned; called
    // from within one of the receiver's calls, it returns at once and no
    // other call follows.
    virtual void close() = 0;
};

} // namespace media
} // namespace svc
