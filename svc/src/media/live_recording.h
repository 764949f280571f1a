#pragma once

// A recording of a live stream: the camera's own packets copied into files
// as they come, without decoding (packet_writer.h's PacketWriter), from the
// key frame before its start, with the camera's sound. A drop of
// the stream ends the file being written, whole; the first key frame after
// the stream is back starts the next one. Each file is written under its
// temporary name and takes its final name only when whole.

#include "media/live_stream.h"
#include "media/video_file.h"

#include <QString>

#include <functional>
#include <mutex>

namespace svc {
namespace media {

class LiveRecording : public LivePacketSink
{
public:
    struct Piece
    {
        QString path; // the final name
        // Of the clock nowMs gives: when its first packet came, or when its
        // later pictures placed it where rebegin named the piece again.
        qint64 beginMs = 0;
        double seconds = 0; // of video in it
    };
    struct Setup
    {
        Container container = Container::Mp4;
        // When a piece reaches it, the recording ends (full is called once).
        qint64 maxBytes = 0;
        // The clock a piece's begin is taken from (milliseconds).
        std::function<qint64()> nowMs;
        // The final name of a piece that starts at beginMs, its temporary
        // file made and listed as unfinished (core/unfinished_files.h);
        // empty when none can be made (the piece is not written).
        std::function<QString(qint64 beginMs)> reserve;
        // A piece began to be written, grew by some seconds more, and was
        // finished whole under its final name (or given up: whole false).
        std::function<void(const Piece&)> begun;
        std::function<void(const Piece&)> grown;
        std::function<void(const Piece&, bool whole)> finished;
        std::function<void()> full;
        // The piece's pictures, by their times, were taken earlier than its
        // first one came (the stream began with pictures held back and sent
        // at once): the final name for the piece beginning at beginMs (the
        // reserved one to keep it), its listing moved with it; empty keeps
        // the name and the moment it came. Unset, a piece keeps both.
        std::function<QString(const Piece& reserved, qint64 beginMs)> rebegin;
    };

    explicit LiveRecording(Setup setup);
    ~LiveRecording() override;

    void packet(const AVPacket* packet, const AVStream* stream, const QSize& size,
                const AVStream* sound) override;
    void lost() override;
    void sound(const AVPacket* packet, const AVStream* stream) override;
    void replayFrom(qint64 ageMs) override;
    // Ends the piece being written; nothing is written after it.
    void close();
    // The final name of the last piece finished whole; empty when none.
    QString lastPath() const;
    int pieces() const;

private:
    void timeLocked(const AVPacket* packet, const AVStream* stream, qint64 cameMs);
    void finishLocked();

    const Setup m_setup;
    mutable std::mutex m_mutex;
    PacketWriter m_writer;
    bool m_writing = false; // a piece is open (its first key frame may not have come)
    bool m_ended = false;
    Piece m_piece;
    QString m_scratch;
    double m_grownAt = 0; // seconds of the piece at its last growth report
    qint64 m_ageMs = 0;   // how long ago the packet handed next came
    // When the piece's first picture was taken, as its later pictures tell
    // (each came no sooner than it was taken), while they are still near it.
    qint64 m_takenMs = 0;
    qint64 m_firstPts = 0;
    bool m_timing = false;
    QString m_lastPath;
    int m_pieces = 0;
};

} // namespace media
} // namespace svc
