#include "media/recorded_video.h"

#include "common_util.h"
#include "core/log.h"
#include "media/test_picture.h"
#include "sim/recordings.h"
#include "svc_errors.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace svc {
namespace media {

RecordedVideo::RecordedVideo(Core& core)
    : m_core(core)
{}

QString RecordedVideo::cacheFolder()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("RecordCache/");
}

namespace {

// A whole minute: the file opens as video and lasts the minute.
bool segmentIntact(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    VideoReader r;
    return r.open(path) == SvcErr::OK && r.duration() >= kSegmentSeconds - 0.5;
}

} // namespace

int RecordedVideo::segment(CHN_ID chnId, qint64 minuteStart, QString& path)
{
    if (minuteStart % kSegmentSeconds != 0)
        return SvcErr::INVALID_PARAM;
    path = QStringLiteral("%1%2/%3.mp4").arg(cacheFolder()).arg(chnId).arg(minuteStart);
    // One maker per minute; other minutes are made at the same time.
    std::shared_ptr<std::mutex> lock;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        std::shared_ptr<std::mutex>& m = m_making[path];
        if (!m)
            m = std::make_shared<std::mutex>();
        lock = m;
    }
    int rc = SvcErr::OK;
    {
        std::lock_guard<std::mutex> making(*lock);
        if (segmentIntact(path)) {
            // Used now: the last to go when the cache is full.
            QFile f(path);
            if (f.open(QIODevice::ReadWrite))
                f.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
        } else {
            rc = make(chnId, minuteStart, path);
        }
    }
    if (rc == SvcErr::OK)
        prune(path);
    return rc;
}

int RecordedVideo::make(CHN_ID chnId, qint64 minuteStart, const QString& path)
{
    QString name;
    if (const int rc = checkRecordingChannel(chnId, &name))
        return rc;
    const SimStream st = m_core.settings().recordStream;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Written beside and renamed when whole, so that a stop half-way leaves
    // no damaged minute behind.
    const QString scratch = path + QStringLiteral(".part");
    QFile::remove(scratch);
    VideoWriter writer;
    int rc = writer.open(scratch, Container::Mp4, st.width, st.height, st.fps, st.kbps);
    PictureInfo info;
    info.chnId = chnId;
    info.name = name;
    info.stream = 0;
    info.streamWidth = st.width;
    info.streamHeight = st.height;
    info.recorded = true;
    QImage img(st.width, st.height, QImage::Format_RGB32);
    const int frames = kSegmentSeconds * st.fps;
    for (int i = 0; rc == SvcErr::OK && i < frames; ++i) {
        info.timeMs = minuteStart * 1000 + qint64(i) * 1000 / st.fps;
        drawTestPicture(img, info);
        rc = writer.write(img);
    }
    if (rc == SvcErr::OK)
        rc = writer.close();
    if (rc == SvcErr::OK) {
        QFile::remove(path);
        if (!QFile::rename(scratch, path))
            rc = SvcErr::IO_FAILED;
    }
    if (rc != SvcErr::OK) {
        QFile::remove(scratch);
        svcLog(4, "svc/media", __LINE__,
               QStringLiteral("Recorded minute %1 of channel [%2] not made (%3)")
                   .arg(minuteStart)
                   .arg(chnId)
                   .arg(rc));
    }
    return rc;
}

void RecordedVideo::prune(const QString& keep)
{
    const qint64 cap = qint64(m_core.settings().recordCacheMB) * 1024 * 1024;
    struct Entry
    {
        QString path;
        qint64 size;
        QDateTime used;
    };
    std::vector<Entry> files;
    qint64 total = 0;
    QDirIterator it(cacheFolder(), {QStringLiteral("*.mp4")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo fi(it.next());
        files.push_back({fi.absoluteFilePath(), fi.size(), fi.lastModified()});
        total += fi.size();
    }
    if (total <= cap)
        return;
    std::sort(files.begin(), files.end(),
              [](const Entry& a, const Entry& b) { return a.used < b.used; });
    const QString kept = QFileInfo(keep).absoluteFilePath();
    // Minutes used in the last two minutes may be read by a copy under way.
    const QDateTime recent = QDateTime::currentDateTime().addSecs(-120);
    std::lock_guard<std::mutex> guard(m_mutex);
    for (const Entry& e : files) {
        if (total <= cap)
            break;
        if (e.path == kept || e.used > recent)
            continue;
        // A minute being made or read right now stays.
        auto busy = m_making.find(e.path);
        if (busy != m_making.end() && busy->second.use_count() > 1)
            continue;
        if (QFile::remove(e.path))
            total -= e.size;
    }
}

int RecordedVideo::writeSpans(CHN_ID chnId, const std::vector<std::pair<qint64, qint64>>& spans,
                              Container container, const QString& outPath,
                              const std::function<bool()>& cancelled)
{
    std::vector<CopySpan> copies;
    for (const auto& span : spans) {
        for (qint64 t = span.first; t < span.second;) {
            const qint64 minute = t - ((t % kSegmentSeconds) + kSegmentSeconds) % kSegmentSeconds;
            const qint64 stop = std::min(span.second, minute + kSegmentSeconds);
            CopySpan c;
            if (const int rc = segment(chnId, minute, c.path))
                return rc;
            if (cancelled && cancelled())
                return SvcErr::FAILED;
            c.fromSec = double(t - minute);
            c.toSec = double(stop - minute);
            copies.push_back(c);
            t = stop;
        }
    }
    if (copies.empty())
        return SvcErr::NOT_FOUND;
    return copyVideo(copies, container, outPath, cancelled);
}

} // namespace media
} // namespace svc
