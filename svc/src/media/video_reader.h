#pragma once

// VideoReader: a video file or a camera's live stream read picture by
// picture (playback, local file play, live panes), and what goes with it.

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;

namespace svc {
namespace media {

// The settings of an opened decoder that decide how much of each picture it
// decodes and on how many threads, as one line (empty for none): what a
// reader and a plain decode of the same file can be compared by.
QString decoderSettingsOf(const AVCodecContext* decoder);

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
    // Opens a live stream that is pushed to the reader (push()) instead of
    // read by it: the video of tracks (a StreamReceiver's), copied. 0, or
    // NOT_SUPPORTED for a stream without video or without its decoder.
    int openPushed(const AVFormatContext* tracks);
    // The pushed stream's next whole picture (a reference is kept): taken
    // by the next decode() or pass(), which give false once it is taken and
    // no picture is left to give.
    void push(const AVPacket* packet);
    // Called with each packet of the video stream once the decoder has it
    // (or pass() read it), before any picture of it is given, with the
    // pictures' size as far as it is known: what a recording of the stream
    // copies.
    void setPacketObserver(
        std::function<void(const AVPacket*, const AVStream*, const QSize&)> observer);
    // The decoder's codec: "H264", "H265", another FFmpeg name, or empty.
    QString codecName() const;
    // A reference to the decoded picture, at its own size, for another
    // thread to convert (pictureOf); null when nothing is decoded.
    std::shared_ptr<AVFrame> heldPicture() const;
    // The same into held, reusing its frame where nothing else holds it
    // (held is guarded by the caller's lock against copies meanwhile): a
    // stream that keeps its newest picture makes no frame a picture.
    void holdPicture(std::shared_ptr<AVFrame>& held) const;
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
    // A live stream read on without decoding (nothing shows its pictures):
    // its next video packet goes to the observer alone; false when the
    // stream ends. The pictures' size comes from the parameter sets of its
    // key frames. The packets since the last key frame are kept whichever
    // way they were read, so that decoding goes on (resumeDecoding) from
    // there rather than from the next key frame.
    bool pass();
    // A pushed stream's packet that is not to be decoded (the stream fell
    // behind): it goes to the observer alone, after any packet pushed
    // before it, and decoding goes on from the next key frame.
    void skip(const AVPacket* packet);
    // The next decode() starts from the kept key frame: what was kept is
    // decoded first, and the first picture given is the one of the newest
    // packet kept (those before it are decoded only).
    void resumeDecoding();
    // Pictures the decoder has given since the reader was opened.
    qint64 picturesDecoded() const;
    // A live stream's decoded pictures' memory: the most pictures it held at
    // once since the reader was opened, and how many the stream needs (its
    // reference pictures and those it reorders, as the decoder set them from
    // its parameter sets, and two: the one decoded and the pane's newest),
    // beyond which none is kept. Both 0 for a file's reader; needed 0 for a
    // decoder that keeps its count to itself (H.265), whose memory keeps
    // what it held at most.
    void decoderPictures(int& largest, int& needed) const;
    // The live streams' decoded pictures that exist, in use or kept, in
    // every reader's memory and in what outlives its reader.
    static int livePicturesKept();
    // The parsers that find live streams' picture sizes while they are read
    // on without decoding (pass()), in every reader: one a stream passed on,
    // none once it is decoded again.
    static int liveSizeParsers();
    QImage picture(const QSize& size = QSize());
    // The decoded picture converted, scaled to into's size, straight into
    // into's own memory (a picture a display reads, say): no picture of the
    // reader's and no copy. into is Format_RGB32, held nowhere else, laid out
    // as pictureLayout() gives for its size. False when it is not, or when
    // nothing is decoded.
    bool pictureInto(QImage& into);
    // The next picture decoded is converted into the memory at bits (laid
    // out as pictureLayout() gives for size) while it is decoded: a few rows
    // at a time as the decoder finishes them, from the cache rather than
    // from memory. The pictureInto() of a picture over that memory that
    // follows the decode() finds it made. Where the decoder does not hand
    // its rows out, or the picture decoded is not the one whose rows came (a
    // stream whose pictures come out of their order, a damaged one, one
    // sought into), pictureInto() converts it whole as before. The memory
    // stays the caller's and free to write until the next picture is
    // decoded; null bits stop it.
    void convertWhileDecoding(uchar* bits, int bytesPerLine, const QSize& size);
    // Whether a pushed packet, or one kept to be decoded again, waits for
    // the next decode().
    bool packetWaiting() const;
    // Whether rows were made into the memory convertWhileDecoding() gave
    // since it gave it.
    bool convertedWhileDecoding() const;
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

// A stream's tracks (codec parameters, time base, start) copied into a
// context of their own, without an input; null when out of memory.
std::shared_ptr<AVFormatContext> copyTracks(const AVFormatContext* tracks);
// The index of the first track of the type (an AVMediaType), or -1.
int firstTrackOf(const AVFormatContext* tracks, int type);

// A decoded picture (VideoReader::heldPicture) as a picture of its own size.
QImage pictureOf(const AVFrame* frame);

// Whether the file is a video file this library can play (one decodable
// video stream of at least one picture).
bool isPlayableVideo(const QString& path);

} // namespace media
} // namespace svc
