#include "media/live_recording.h"

#include "base/log.h"
#include "common_util.h"
#include "core/unfinished_files.h"
#include "media/ffmpeg_lib.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace svc {
namespace media {

namespace {

// How often a growing piece is reported (seconds of video).
constexpr double kLiveRecordingGrowth = 10.0;
// How far into a piece its pictures still tell when its first was taken:
// past a camera's longest distance of key frames, which is what one may
// send at once when it is asked to play; not so far that the drift of its
// clock from ours counts.
constexpr double kTakenWithinSeconds = 10.0;
// A piece is named again only when its first picture was taken this much
// before it came: a picture a moment late on the way keeps its name.
constexpr qint64 kRenamedFromMs = 100;

} // namespace

LiveRecording::LiveRecording(Setup setup)
    : m_setup(std::move(setup))
{}

LiveRecording::~LiveRecording()
{
    close();
}

void LiveRecording::packet(const AVPacket* packet, const AVStream* stream, const QSize& size,
                           const AVStream* sound)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_ended)
        return;
    if (!m_writing) {
        // A piece starts with a key frame: nothing before it can be decoded.
        if (!(packet->flags & AV_PKT_FLAG_KEY))
            return;
        // Its first packet may have come before the start (the stream's
        // key frame before it): the piece begins when that one came.
        const qint64 begin = (m_setup.nowMs ? m_setup.nowMs() : 0) - m_ageMs;
        const QString path = m_setup.reserve ? m_setup.reserve(begin) : QString();
        if (path.isEmpty()) {
            m_ended = true; // logged by reserve
            return;
        }
        m_piece = Piece();
        m_piece.path = path;
        m_piece.beginMs = begin;
        m_scratch = temporaryNameOf(path);
        m_grownAt = 0;
        m_takenMs = begin;
        m_firstPts = packet->pts;
        m_timing = packet->pts != AV_NOPTS_VALUE && bool(m_setup.nowMs);
        m_writer.open(m_scratch, m_setup.container);
        if (sound)
            m_writer.announceSound(sound->codecpar, sound->time_base.num, sound->time_base.den);
        m_writing = true;
        if (m_setup.begun)
            m_setup.begun(m_piece);
    } else if (m_timing) {
        timeLocked(packet, stream, m_setup.nowMs() - m_ageMs);
    }
    m_ageMs = 0;
    const int rc = m_writer.write(packet, stream->codecpar, size.width(), size.height(),
                                  stream->time_base.num, stream->time_base.den);
    if (rc != 0) {
        finishLocked();
        m_ended = true;
        return;
    }
    m_piece.seconds = m_writer.seconds();
    if (m_setup.grown && m_piece.seconds - m_grownAt >= kLiveRecordingGrowth) {
        m_grownAt = m_piece.seconds;
        m_setup.grown(m_piece);
    }
    if (m_setup.maxBytes > 0 && m_writer.bytesWritten() >= m_setup.maxBytes) {
        finishLocked();
        m_ended = true;
        if (m_setup.full)
            m_setup.full();
    }
}

void LiveRecording::sound(const AVPacket* packet, const AVStream* stream)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_ended || !m_writing)
        return;
    if (m_writer.writeSound(packet, stream->codecpar, stream->time_base.num, stream->time_base.den)
        != 0) {
        finishLocked();
        m_ended = true;
    }
}

void LiveRecording::timeLocked(const AVPacket* packet, const AVStream* stream, qint64 cameMs)
{
    if (packet->pts == AV_NOPTS_VALUE)
        return;
    const double since = double(packet->pts - m_firstPts) * av_q2d(stream->time_base);
    // A step of the times within it tells as the rest do: a camera asked to
    // play may send at once a picture it held back from seconds before the
    // others (its server kept the one its encoder made before anyone
    // played) and nothing of the time between, and the file places the
    // later pictures that far after the first. Named when the first came,
    // the piece would hold pictures of moments after they came, over the
    // next piece. Where the camera's clock jumped instead, the name goes
    // back by the jump, within the window, and still no picture is placed
    // later than it came.
    if (since > kTakenWithinSeconds) {
        m_timing = false;
        return;
    }
    // A picture held back and handed on replay came earlier than now: taken
    // for now, it only tells a later moment, never a wrong earlier one.
    if (since > 0)
        m_takenMs = std::min(m_takenMs, cameMs - qint64(std::llround(since * 1000.0)));
}

void LiveRecording::replayFrom(qint64 ageMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_ageMs = std::max<qint64>(0, ageMs);
}

void LiveRecording::lost()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    finishLocked();
}

void LiveRecording::close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    finishLocked();
    m_ended = true;
}

void LiveRecording::finishLocked()
{
    if (!m_writing)
        return;
    m_writing = false;
    const bool started = m_writer.started();
    bool whole = m_writer.close() == 0 && started;
    m_piece.seconds = m_writer.seconds();
    QString path = m_piece.path;
    if (whole && m_setup.rebegin && m_piece.beginMs - m_takenMs >= kRenamedFromMs) {
        const QString earlier = m_setup.rebegin(m_piece, m_takenMs);
        if (!earlier.isEmpty()) {
            svcLog(3, "svc/media", __LINE__,
                   QStringLiteral("Recording %1 of a live stream began with pictures %2 ms "
                                  "older than they came: kept as %3")
                       .arg(path, QString::number(m_piece.beginMs - m_takenMs), earlier));
            path = earlier;
            m_piece.beginMs = m_takenMs;
        }
    }
    // Only a whole file takes the final name; its temporary name kept it free.
    if (whole && !QFile::rename(m_scratch, path)) {
        const QString folder = CCommonUtil::GetFilePath(path);
        path = folder + CCommonUtil::GenSameFileName(folder, CCommonUtil::GetFileName(path));
        whole = QFile::rename(m_scratch, path);
    }
    if (!whole)
        QFile::remove(m_scratch);
    endUnfinished(m_scratch);
    m_piece.path = path;
    if (whole) {
        m_lastPath = path;
        ++m_pieces;
    } else if (started) {
        svcLog(4, "svc/media", __LINE__,
               QStringLiteral("Recording %1 of a live stream not finished").arg(path));
    }
    if (m_setup.finished)
        m_setup.finished(m_piece, whole);
}

QString LiveRecording::lastPath() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastPath;
}

int LiveRecording::pieces() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pieces;
}

} // namespace media
} // namespace svc
