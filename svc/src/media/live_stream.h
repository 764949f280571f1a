#pragma once

// The live video of a real camera in a pane: the stream's source (an RTSP
// reader, stream_source.h) pushes its pictures to the stream, whose jobs on
// the library's pool decode its H.264 or H.265 pictures and hand each, at
// the pane's size, to the pane's frame slot (pane_output.h); no thread is a
// stream's own. A stream that drops shows the pane's "resumes by itself"
// state and is opened again after 1, 2, 4 ... 30 seconds of the library's
// clock; the camera's device follows (onvif::reportRealStreamState).
// Recordings of the stream receive its packets as they come
// (LivePacketSink), from the last key frame before they start, so that the
// camera's own video and sound are written without decoding.

#include "media/live_packet_sink.h"
#include "svc_types.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace svc {
namespace media {

// Where the pane whose sound is on plays a real camera: handed the camera's
// own sound, decoded (16-bit mono PCM at the track's rate), on the pool
// thread of the stream's job.
class LiveSoundTarget
{
public:
    virtual ~LiveSoundTarget() = default;
    virtual void sound(const int16_t* samples, int count, int sampleRate) = 0;
    // The handle's stream was stopped: no sound follows.
    virtual void ended() = 0;
};

struct LiveStatistics
{
    bool up = false; // the stream is open and its pictures come
    QString codec;   // "H264", "H265"
    int width = 0;
    int height = 0;
    int frameRate = 0;  // pictures a second, over the last two seconds
    qint64 bitRate = 0; // bits a second, over the last two seconds
    // Pictures decoded since the stream was started, across its openings:
    // none while no pane shows it (its packets go to its recordings
    // undecoded).
    qint64 decoded = 0;
    // Packets dropped from the decoding, across its openings, because the
    // pool fell behind the stream (from where it did up to the next key
    // picture); its recordings are handed them all the same.
    qint64 dropped = 0;
    // The decoded pictures the stream's decoder held at once at most, in
    // its current opening, and how many the stream needs
    // (VideoReader::decoderPictures).
    int picturesHeld = 0;
    int picturesNeeded = 0;
};

// Starts the handle's live stream (replacing any): the channel's stream
// `stream` (SVC_ANY_STREAM: the one chooseRealStream() gives for the pane's
// size, once the pane has one); caps: what the play offers while its
// stream runs. The stream's address is looked up at each opening.
void startLiveStream(N_HWND hWnd, CHN_ID chnId, int stream, unsigned int caps);
// Starts a stream of the channel that no pane shows, for recordings alone
// (addLiveSink), under key, a handle of no pane; it drops and reopens as a
// pane's does, and stopLiveStream(key) ends it.
void startHeadlessStream(N_HWND key, CHN_ID chnId, int stream);
// Ends the handle's live stream, if one runs (at once: a read waiting on
// the network gives up).
void stopLiveStream(N_HWND hWnd);
// The handle's stream, when it waits to be opened again, is opened now (its
// camera answers again); when that opening fails, the waits start again
// from the shortest.
void retryLiveStream(N_HWND hWnd);
// Whether a live stream of the handle runs (up or waiting to reopen), and
// which.
bool liveStreamOf(N_HWND hWnd, CHN_ID* chnId = nullptr, int* stream = nullptr);
bool liveStatistics(N_HWND hWnd, LiveStatistics& out);
// The newest decoded picture at the stream's own size; null when none came.
QImage liveSnapshot(N_HWND hWnd);
// The size the handle's pane last drew at; empty when unknown.
QSize livePaneSize(N_HWND hWnd);
// Recordings of the handle's stream; false when no live stream runs.
// replay: handed first what the stream holds since its last key frame;
// without, from the next packet to come from the camera on (which, while
// the pool is behind the stream, is handed once the ones before it were).
bool addLiveSink(N_HWND hWnd, const std::shared_ptr<LivePacketSink>& sink, bool replay = true);
// After it returns the sink is handed nothing more.
void removeLiveSink(N_HWND hWnd, const std::shared_ptr<LivePacketSink>& sink);
// The sink is handed what came from the camera up to now, then nothing more,
// and left is called: at once when nothing of it waits, else on the
// stream's job once it has handed that on, or when the stream drops or is
// stopped first (the sink handed no more of it). Never waits for the pool.
void leaveLiveStream(N_HWND hWnd, const std::shared_ptr<LivePacketSink>& sink,
                     std::function<void()> left);

// The handle's sound goes to target from the stream's next audio packet on,
// across its reopenings and changes of stream, until the handle's stream is
// stopped or the sound is ended (one handle at a time: another's ends).
// A stream without sound gives none.
void setLiveSound(N_HWND hWnd, const std::shared_ptr<LiveSoundTarget>& target);
// After it returns the target is handed nothing more.
void endLiveSound();

// The stream of a real channel to play for a pane of the given size: the
// smallest that covers it, else the largest (main); wanted when it is one
// of the channel's and not automatic (255).
int chooseRealStream(CHN_ID chnId, int wanted, const QSize& paneSize);

} // namespace media
} // namespace svc
