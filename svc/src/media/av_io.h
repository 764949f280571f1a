#pragma once

// What the video files' readers and writers share inside the library: FFmpeg
// made ready, failures logged, files opened for reading within bounds and for
// writing without dates, each held by a pointer that closes it.

#include "media/ffmpeg_lib.h"
#include "media/video_container.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <memory>

namespace svc {
namespace media {
namespace av_io {

// FFmpeg loaded, its chatter quieted; false (logged by the loading) when
// video cannot be handled at all.
bool videoLibrariesReady();
const char* muxerName(Container c);
QString avText(int err);
void logFailure(int line, const QString& what, const QString& path, int err);

// Gives par a copy of bytes as its extradata, padded as FFmpeg reads it, in
// place of any it had; none for no bytes. False when memory runs out (par
// keeps what it had).
bool setExtradata(AVCodecParameters* par, const QByteArray& bytes);

// The largest picture a file may hold: refused before a decoder allocates it.
constexpr qint64 kMaxPictureWidth = 7680;
constexpr qint64 kMaxPictureHeight = 4320;
constexpr qint64 kMaxPicturePixels = kMaxPictureWidth * kMaxPictureHeight;

// The file's reader keeps its own copy of the interrupt callback for as long
// as the input is open: the deadline it points at lives as long.
struct InputCloser
{
    std::shared_ptr<void> deadline;
    void operator()(AVFormatContext* c) const { ffmpeg().avformat_close_input(&c); }
};

using Input = std::unique_ptr<AVFormatContext, InputCloser>;

// Opens a file for reading; null (logged) when it is not a media file.
Input openInput(const QString& path, int& videoIndex);

// Held by the writers.
struct OutputCloser
{
    void operator()(AVFormatContext* c) const
    {
        if (!c)
            return;
        if (c->pb && !(c->oformat->flags & AVFMT_NOFILE))
            ffmpeg().avio_closep(&c->pb);
        ffmpeg().avformat_free_context(c);
    }
};

using Output = std::unique_ptr<AVFormatContext, OutputCloser>;

// A muxer's context for path, writing no dates or versions; null (logged).
Output openOutput(const QString& path, Container container);
// Opens the context's file; FFmpeg's code (logged) when it fails.
int openOutputFile(AVFormatContext* out, const QString& path);
// Writes the file's header with the container's muxer options; FFmpeg's code.
int writeHeader(AVFormatContext* out, Container container);

// Gives the system back the pages of a block from the C library's allocator
// that hold nothing but zeros, and returns how many bytes went. Read again
// they are zeros as before; the first write gets a fresh page. Only pages
// wholly inside the block are looked at; no other thread may write the block
// meanwhile. A null block, or a C library that cannot tell a block's size,
// gives nothing back.
size_t returnZeroPages(void* block);

} // namespace av_io
} // namespace media
} // namespace svc
