#pragma once

// Real video files of the simulated devices, through FFmpeg's libraries:
// H.264 written from pictures (recorded minutes, local recordings), packets
// copied between containers without decoding (downloads, clips), and files
// read back picture by picture (playback, local file play).

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

struct AVCodecContext;
struct AVCodecParameters;
struct AVFrame;
struct AVPacket;
struct AVStream;

namespace svc {
namespace media {

// The settings of an opened decoder that decide how much of each picture it
// decodes and on how many threads, as one line (empty for none): what a
// reader and a plain decode of the same file can be compared by.
QString decoderSettingsOf(const AVCodecContext* decoder);

enum class Container {
    Mp4 = 0,
    Ts = 1,
};

// Writes pictures as H.264 (a key frame every second, no B-frames) into an
// MP4 or transport-stream file. Output is the same for the same pictures:
// no creation times, one encoder thread.
class VideoWriter
{
public:
    VideoWriter();
    ~VideoWriter();
    VideoWriter(const VideoWriter&) = delete;
    VideoWriter& operator=(const VideoWriter&) = delete;

    // 0, or a non-zero code (logged) when the file cannot be made.
    int open(const QString& path, Container container, int width, int height, int fps, int kbps);
    // The picture is scaled to the writer's size when it differs.
    int write(const QImage& picture);
    // The same, for the picture of frame slot `slot` (counted at the file's
    // frame rate from its start): slots skipped leave a gap in the file's
    // time, so a recording that could not draw every picture still lasts as
    // long as it ran. A slot already written takes the next one.
    int write(const QImage& picture, qint64 slot);
    // Flushes and closes; 0 when the whole file is written.
    int close();
    // Closes without flushing or finishing the file (it is not wanted):
    // a player moved on needs the writer gone at once.
    void discard();
    qint64 framesWritten() const;
    qint64 bytesWritten() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// A span of one source file to copy: from the key frame at or before
// fromSec to toSec, both from the file's start.
struct CopySpan
{
    QString path;
    double fromSec = 0;
    double toSec = 0;
};

// Copies the spans' video packets in order into one file, timestamps made
// continuous; nothing is decoded or encoded. cancelled is asked between
// packets. 0, or a non-zero code (logged).
int copyVideo(const std::vector<CopySpan>& spans, Container container, const QString& outPath,
              const std::function<bool()>& cancelled = {});

// The same as a stream: the file grows while the copy runs.
struct CopyStream
{
    // Gives the next span (its source is read only then, so it may be made
    // just in time): 0, NOT_FOUND after the last span, or another code to
    // give up.
    std::function<int(CopySpan& span)> next;
    // Each block of at most 4 KiB as it goes to the file, before it is
    // written; false stops the copy (a stop, or a wait for the pace).
    std::function<bool(qint64 bytes)> writing;
    // After each packet: the seconds of video copied so far, all spans.
    std::function<void(double seconds)> copied;
};
int streamVideo(const CopyStream& stream, Container container, const QString& outPath);

// How a live stream is opened.
struct LiveSource
{
    QString url;  // rtsp://[user:password@]host[:port]/path: in memory only
    QString name; // what the log says for it: the URL without credentials
    bool tcp = true;
    int timeoutMs = 5000; // a network read that waits longer fails
    // Asked while the reader waits on the network: true ends the wait at
    // once (the stream is stopped).
    std::function<bool()> stopped;
};

// Reads a video file picture by picture.
class VideoReader
{
public:
    VideoReader();
    ~VideoReader();
    VideoReader(const VideoReader&) = delete;
    VideoReader& operator=(const VideoReader&) = delete;

    // 0 when the file holds a video stream that can be decoded.
    int open(const QString& path);
    // Opens a camera's live stream instead (RTSP), without reading ahead of
    // its first picture: the stream's announcement names the codec, the
    // pictures' size comes with them. 0, or a code (logged under
    // source.name, never under the URL, which may hold credentials).
    int openLive(const LiveSource& source);
    // Called with each packet of the video stream once the decoder has it
    // (so that the decoder knows the size it announces), before any
    // picture of it is given: what a recording of the stream copies.
    void setPacketObserver(
        std::function<void(const AVPacket*, const AVStream*, const AVCodecContext*)> observer);
    // Called with each packet of a live stream's sound, where the camera
    // sends one, as it is read.
    void setSoundObserver(std::function<void(const AVPacket*, const AVStream*)> observer);
    // The decoder's codec: "H264", "H265", another FFmpeg name, or empty.
    QString codecName() const;
    // A reference to the decoded picture, at its own size, for another
    // thread to convert (pictureOf); null when nothing is decoded.
    std::shared_ptr<AVFrame> heldPicture() const;
    // Duration of the file in seconds (0 when unknown).
    double duration() const;
    int width() const;
    int height() const;
    // Seeks to the key frame at or before sec; the next read() gives the
    // first picture at or after sec.
    int seek(double sec);
    // The next picture and its time from the file's start; false at the end
    // or on a damaged file.
    bool read(QImage& picture, double& sec);
    // The same in two steps, so that a picture that will not be shown is
    // never converted: decode() moves to the next picture and gives its
    // time; picture() converts the decoded one, scaled to size (the file's
    // own size when size is empty).
    bool decode(double& sec);
    QImage picture(const QSize& size = QSize());
    // The decoded picture converted, scaled to into's size, straight into
    // into's own memory (a picture a display reads, say): no picture of the
    // reader's and no copy. into is Format_RGB32, held nowhere else, laid out
    // as pictureLayout() gives for its size. False when it is not, or when
    // nothing is decoded.
    bool pictureInto(QImage& into);
    // The memory a converted picture of size needs: its rows' bytes (whole
    // blocks of the converter's vector code) and the bytes in all (room for
    // the row and the block it may write past the picture).
    static void pictureLayout(const QSize& size, int& bytesPerLine, size_t& bytes);
    // Makes ready the conversion of pictures of size from to size to (what
    // pictureInto() and picture() need for them), ahead of the first: a live
    // stream does it while its first key frame is on its way.
    void prepareConversion(const QSize& from, const QSize& to);
    // The open decoder's settings (decoderSettingsOf); empty when none is.
    QString decoderSettings() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// A decoded picture (VideoReader::heldPicture) as a picture of its own size.
QImage pictureOf(const AVFrame* frame);

// The packets of a live stream copied into a file as they come, without
// decoding: from the first key frame on, their times made to start at 0.
class PacketWriter
{
public:
    PacketWriter();
    ~PacketWriter();
    PacketWriter(const PacketWriter&) = delete;
    PacketWriter& operator=(const PacketWriter&) = delete;

    // Nothing is written before the first key frame: the file is made then.
    void open(const QString& path, Container container);
    // The packet of a stream of the decoder's codec and size (par: the
    // stream's parameters, timeBase its packets' time base). 0 or a code
    // (logged); a packet before the first key frame is passed over.
    int write(const AVPacket* packet, const AVCodecParameters* par, int width, int height,
              int timeBaseNum, int timeBaseDen);
    // Finishes the file; 0 when it is whole (NOT_FOUND: nothing was written).
    int close();
    // Whether the file was made (a key frame came).
    bool started() const;
    qint64 bytesWritten() const;
    // Seconds of video written (from the first packet's time to the last's).
    double seconds() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Whether the file is a video file this library can play (one decodable
// video stream of at least one picture).
bool isPlayableVideo(const QString& path);

} // namespace media
} // namespace svc
