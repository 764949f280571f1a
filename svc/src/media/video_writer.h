#pragma once

// VideoWriter: pictures encoded as H.264 into a file (the simulated devices'
// recorded minutes and local recordings).

#include "media/video_container.h"

#include <QImage>
#include <QString>

#include <memory>

namespace svc {
namespace media {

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

} // namespace media
} // namespace svc
