#pragma once

// Copying spans of video files into one file without decoding (downloads,
// clips), as a whole or as a stream that grows while it is copied.

#include "media/video_container.h"

#include <QString>

#include <functional>
#include <vector>

namespace svc {
namespace media {

// A span of one source file to copy: from the key frame at or before
// fromSec to toSec, both from the file's start.
struct CopySpan
{
    QString path;
    double fromSec = 0;
    double toSec = 0;
};

// Copies the spans' video packets (and the sound beside them, where the
// container takes it) in order into one file, each packet's composition
// kept and the spans made continuous; nothing is decoded or encoded. cancelled is asked between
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

} // namespace media
} // namespace svc
