#include "media/recorded_video.h"

#include "base/log.h"
#include "base/private_files.h"
#include "base/test_picture.h"
#include "common_util.h"
#include "core/device_driver.h"
#include "media/kept_recordings.h"
#include "sim/recordings.h"
#include "store/store.h"
#include "svc_errors.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace svc {
namespace media {

RecordedVideo::RecordedVideo(Core& core)
    : m_core(core)
{}

QString RecordedVideo::cacheFolder()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("RecordCache/");
}

QString RecordedVideo::minutePath(CHN_ID chnId, qint64 minuteStart)
{
    return QStringLiteral("%1%2/%3.mp4")
        .arg(cacheFolder(), QString::number(chnId), QString::number(minuteStart));
}

namespace {

// Set on the thread that makes minutes ahead of the players.
thread_local bool t_aheadThread = false;

std::atomic<PieceStartHook> g_pieceStartHook{nullptr};

// The start of the recorded minute that holds t, for times before 1970 too.
qint64 minuteOf(qint64 t)
{
    return t - ((t % kSegmentSeconds) + kSegmentSeconds) % kSegmentSeconds;
}

// The name a minute is listed under in the store: its path in the cache.
QString cacheName(const QString& path)
{
    return path.mid(RecordedVideo::cacheFolder().size());
}

// The digest of a minute's bytes; empty when it cannot be read.
QByteArray digestOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!h.addData(&f))
        return QByteArray();
    return h.result().toHex();
}

// The time of picture n, counted at fps from 1970, in milliseconds: the
// instants of a minute's own pictures, which a piece and a picture drawn for
// a seek show too.
qint64 recordedPictureMs(qint64 picture, qint64 fps)
{
    const qint64 second = picture >= 0 ? picture / fps : -((fps - 1 - picture) / fps);
    return second * 1000 + (picture - second * fps) * 1000 / fps;
}

// Draws a channel's recorded pictures one after the other. The picture's
// still layer changes once a second: it is drawn once and the moving parts
// go over a copy of it, the same pixels as drawing the whole picture every
// time at a fraction of the cost.
class RecordedPictureDrawer
{
public:
    RecordedPictureDrawer(CHN_ID chnId, const QString& name, const SimStream& st)
        : m_info(PictureInfo::recordedOf(chnId, name, st.width, st.height))
        , m_img(st.width, st.height, QImage::Format_RGB32)
        , m_still(st.width, st.height, QImage::Format_RGB32)
        , m_fps(std::max(1, st.fps))
    {}

    // Picture n counted at the recorded frame rate from 1970; valid until
    // the next call.
    const QImage& draw(qint64 picture)
    {
        m_info.timeMs = recordedPictureMs(picture, m_fps);
        // Keyed by the whole second both ways it is rounded in the picture
        // (its text floors, its strip truncates), so that times before 1970
        // never share a still layer drawn for another second.
        const qint64 floorSec = m_info.timeMs >= 0 ? m_info.timeMs / 1000
                                                   : -((999 - m_info.timeMs) / 1000);
        if (floorSec != m_info.timeMs / 1000) {
            drawTestPicture(m_img, m_info);
        } else {
            if (floorSec != m_stillAt) {
                drawStill(m_still, m_info);
                m_stillAt = floorSec;
            }
            if (m_still.format() == m_img.format() && m_still.size() == m_img.size()) {
                std::memcpy(m_img.bits(), m_still.constBits(), size_t(m_img.sizeInBytes()));
                drawMotion(m_img, m_info.timeMs);
            } else {
                drawTestPicture(m_img, m_info);
            }
        }
        return m_img;
    }

private:
    PictureInfo m_info;
    QImage m_img;
    QImage m_still;
    qint64 m_stillAt = std::numeric_limits<qint64>::min();
    qint64 m_fps;
};

} // namespace

void setPieceStartHookForTests(PieceStartHook hook)
{
    g_pieceStartHook = hook;
}

bool RecordedVideo::minuteMatches(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    qint64 size = -1;
    QByteArray digest;
    m_core.store().read([&](sqlite3* db) {
        Statement st(db, "SELECT size, digest FROM record_cache WHERE name = ?");
        st.bind(1, cacheName(path));
        if (st.next()) {
            size = st.int64(0);
            digest = QByteArray::fromStdString(st.text(1));
        }
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    // What was made here, byte for byte: a file changed or put in its place
    // (whole and valid video included) is made again.
    return size >= 0 && info.size() == size && !digest.isEmpty() && digestOf(path) == digest;
}

void RecordedVideo::listMinute(const QString& path)
{
    const qint64 size = QFileInfo(path).size();
    const QByteArray digest = digestOf(path);
    const int rc = m_core.store().write([&](sqlite3* db) {
        Statement st(db, "INSERT OR REPLACE INTO record_cache(name, size, digest) VALUES(?, ?, ?)");
        st.bind(1, cacheName(path)).bind(2, size).bind(3, digest.toStdString());
        return st.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc != 0)
        svcLog(3, "svc/media", __LINE__,
               QStringLiteral("Recorded minute %1 not listed (%2): it is made again when read")
                   .arg(path, QString::number(rc)));
}

void RecordedVideo::unlistMinutes(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    m_core.store().write([&](sqlite3* db) {
        Statement st(db, "DELETE FROM record_cache WHERE name = ?");
        for (const QString& p : paths) {
            st.bind(1, cacheName(p));
            if (!st.exec())
                return int(SvcErr::DB_OPERATION_FAILED);
            st.reset();
        }
        return 0;
    });
}

RecordedVideo::~RecordedVideo()
{
    stop();
}

void RecordedVideo::stop()
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_stopping = true;
        m_ahead.clear();
    }
    m_aheadWake.notify_all();
    if (m_aheadThread.joinable())
        m_aheadThread.join();
    // The family outlives a stop of the library: a later start reads again.
    std::lock_guard<std::mutex> guard(m_mutex);
    m_stopping = false;
}

std::shared_ptr<std::mutex> RecordedVideo::makerLock(const QString& path)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    std::shared_ptr<std::mutex>& m = m_making[path];
    if (!m)
        m = std::make_shared<std::mutex>();
    return m;
}

int RecordedVideo::segment(CHN_ID chnId, qint64 minuteStart, QString& path)
{
    if (minuteStart % kSegmentSeconds != 0)
        return SvcErr::INVALID_PARAM;
    path = minutePath(chnId, minuteStart);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // One maker per minute; other minutes are made at the same time.
    const std::shared_ptr<std::mutex> lock = makerLock(path);
    int rc = SvcErr::OK;
    bool made = false;
    {
        std::lock_guard<std::mutex> making(*lock);
        // Checked at every use, so that what is copied or played is what was
        // made here; anything else is made again.
        if (minuteMatches(path)) {
            // Used now: the last to go when the cache is full. Marked at
            // most once a minute, not on every seek.
            bool mark = false;
            {
                std::lock_guard<std::mutex> guard(m_mutex);
                auto known = m_intact.find(path);
                mark = known == m_intact.end() || now - known->second >= 60;
                if (mark)
                    m_intact[path] = now;
            }
            QFile f(path);
            if (mark && f.open(QIODevice::ReadWrite))
                f.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
        } else {
            {
                std::lock_guard<std::mutex> guard(m_mutex);
                m_intact.erase(path);
            }
            if (QFileInfo::exists(path))
                svcLog(
                    3, "svc/media", __LINE__,
                    QStringLiteral("Recorded minute %1 is not the one made; made again").arg(path));
            rc = make(chnId, minuteStart, path);
            made = rc == SvcErr::OK;
            if (made) {
                std::lock_guard<std::mutex> guard(m_mutex);
                m_intact[path] = now;
            }
        }
    }
    if (made) {
        dropPieces(chnId, minuteStart);
        prune(path);
    }
    return rc;
}

QString RecordedVideo::pieceFolder(CHN_ID chnId)
{
    return QStringLiteral("%1pieces/%2/").arg(cacheFolder(), QString::number(chnId));
}

int RecordedVideo::playable(CHN_ID chnId, double t, bool soon, QString& path, double& base,
                            double& length, const std::function<bool()>& cancelled)
{
    if (!driverOf(chnId).makesUp(MadeUp::Recordings)) {
        // The kept piece that holds t, or the next after a gap.
        return firstPiece(keptPieces(chnId, t, t + 366.0 * 86400), path, base, length);
    }
    const qint64 minute = minuteOf(qint64(std::floor(t)));
    const QString wholeMinute = minutePath(chnId, minute);
    bool known = false;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        known = m_intact.count(wholeMinute) != 0;
    }
    if (known || QFileInfo::exists(wholeMinute)) {
        base = minute;
        length = kSegmentSeconds;
        return segment(chnId, minute, path);
    }
    // Not made yet: the pictures asked for are made at once as a piece of
    // their own, with the background maker held meanwhile so that the piece
    // has the processor to itself; the minute is made behind it.
    const qint64 fps = std::max(1, m_core.settings().recordStream.fps);
    // The picture at or after t (a time computed from a piece's end may
    // fall a hair before its picture).
    const qint64 first = qint64(std::ceil(t * double(fps) - 1e-3));
    const qint64 second = first >= 0 ? first / fps : -((fps - 1 - first) / fps);
    const qint64 inSecond = first - second * fps;
    const qint64 pictures = soon ? 1 : fps * kPieceSeconds - inSecond;
    base = double(second) + double(inSecond) / double(fps);
    length = double(pictures) / double(fps);
    path = QStringLiteral("%1%2_%3.mp4")
               .arg(pieceFolder(chnId), QString::number(first), QString::number(pictures));
    int rc = SvcErr::OK;
    {
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            ++m_piecesMaking;
        }
        const std::shared_ptr<std::mutex> lock = makerLock(path);
        {
            std::lock_guard<std::mutex> making(*lock);
            if (!QFileInfo::exists(path))
                rc = make(chnId, first, int(pictures), false, path, cancelled);
        }
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            --m_piecesMaking;
        }
        m_aheadWake.notify_all();
    }
    makeAhead(chnId, minute);
    return rc;
}

int RecordedVideo::unmadePicture(CHN_ID chnId, double t, const QSize& size, QImage& picture,
                                 double& at)
{
    if (!driverOf(chnId).makesUp(MadeUp::Recordings))
        return SvcErr::NOT_FOUND; // decoded from the kept pieces
    const qint64 minute = minuteOf(qint64(std::floor(t)));
    const QString wholeMinute = minutePath(chnId, minute);
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (m_intact.count(wholeMinute))
            return SvcErr::NOT_FOUND;
    }
    if (QFileInfo::exists(wholeMinute))
        return SvcErr::NOT_FOUND;
    QString name;
    if (const int rc = checkRecordingChannel(chnId, &name))
        return rc;
    const SimStream st = m_core.settings().recordStream;
    const qint64 fps = std::max(1, st.fps);
    // The picture at or after t, as playable() counts it.
    const qint64 first = qint64(std::ceil(t * double(fps) - 1e-3));
    {
        // Drawn with the processor to itself, as a piece is made.
        std::lock_guard<std::mutex> guard(m_mutex);
        ++m_piecesMaking;
    }
    RecordedPictureDrawer drawer(chnId, name, st);
    picture = drawer.draw(first);
    if (!size.isEmpty() && picture.size() != size)
        picture = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        --m_piecesMaking;
    }
    m_aheadWake.notify_all();
    if (picture.isNull())
        return SvcErr::FAILED;
    at = double(first) / double(fps); // as a decoder gives its time
    makeAhead(chnId, minute);
    return SvcErr::OK;
}

void RecordedVideo::yieldToPieces()
{
    std::unique_lock<std::mutex> guard(m_mutex);
    m_aheadWake.wait(guard, [this] { return m_piecesMaking == 0 || m_stopping || m_dropAhead; });
}

void RecordedVideo::dropPieces(CHN_ID chnId, qint64 minuteStart)
{
    const qint64 fps = std::max(1, m_core.settings().recordStream.fps);
    QDir folder(pieceFolder(chnId));
    for (const QString& name : folder.entryList({QStringLiteral("*.mp4")}, QDir::Files)) {
        bool ok = false;
        const qint64 first = name.section(QLatin1Char('_'), 0, 0).toLongLong(&ok);
        if (ok && first >= minuteStart * fps && first < (minuteStart + kSegmentSeconds) * fps)
            folder.remove(name); // a player reading it keeps it open
    }
}

void RecordedVideo::makeAhead(CHN_ID chnId, qint64 minuteStart)
{
    if (minuteStart % kSegmentSeconds != 0 || !driverOf(chnId).makesUp(MadeUp::Recordings))
        return; // a real camera's pieces are there or not: nothing to make
    const QString path = minutePath(chnId, minuteStart);
    std::lock_guard<std::mutex> guard(m_mutex);
    if (m_stopping || m_intact.count(path))
        return;
    for (auto it = m_ahead.begin(); it != m_ahead.end(); ++it)
        if (it->first == chnId && it->second == minuteStart) {
            m_ahead.erase(it);
            break;
        }
    // The newest wish first: it is the minute a player reaches soonest.
    m_ahead.emplace_front(chnId, minuteStart);
    m_dropAhead = false;
    while (m_ahead.size() > 64)
        m_ahead.pop_back();
    if (!m_aheadThread.joinable())
        m_aheadThread = std::thread([this] { runAhead(); });
    m_aheadWake.notify_all();
}

void RecordedVideo::dropAhead()
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_ahead.clear();
        m_dropAhead = true;
    }
    m_aheadWake.notify_all(); // a maker held for a piece gives up too
}

void RecordedVideo::runAhead()
{
    // At the players' own priority: a player that needs the minute being
    // made here waits for it, and must not wait behind the rest of the
    // machine.
    t_aheadThread = true;
    std::unique_lock<std::mutex> guard(m_mutex);
    for (;;) {
        m_aheadWake.wait(guard, [this] { return m_stopping || !m_ahead.empty(); });
        if (m_stopping)
            return;
        const std::pair<CHN_ID, qint64> next = m_ahead.front();
        m_ahead.pop_front();
        guard.unlock();
        QString path;
        segment(next.first, next.second, path);
        guard.lock();
    }
}

int RecordedVideo::make(CHN_ID chnId, qint64 minuteStart, const QString& path)
{
    const qint64 fps = std::max(1, m_core.settings().recordStream.fps);
    return make(chnId, minuteStart * fps, int(kSegmentSeconds * fps), true, path);
}

int RecordedVideo::make(CHN_ID chnId, qint64 firstPicture, int pictures, bool wholeMinute,
                        const QString& path, const std::function<bool()>& cancelled)
{
    QString name;
    if (const int rc = checkRecordingChannel(chnId, &name))
        return rc;
    const SimStream st = m_core.settings().recordStream;
    makePrivateFolder(CCommonUtil::GetDefaultDataPath(), QFileInfo(path).absolutePath());
    // Written beside and renamed when whole, so that a stop half-way leaves
    // no damaged minute behind.
    const QString scratch = path + QStringLiteral(".part");
    QFile::remove(scratch);
    if (!wholeMinute)
        if (const PieceStartHook hook = g_pieceStartHook)
            hook();
    VideoWriter writer;
    int rc = writer.open(scratch, Container::Mp4, st.width, st.height, st.fps, st.kbps);
    RecordedPictureDrawer drawer(chnId, name, st);
    for (int i = 0; rc == SvcErr::OK && i < pictures; ++i) {
        if (t_aheadThread)
            yieldToPieces();
        if (m_stopping || (t_aheadThread && m_dropAhead) || (cancelled && cancelled())) {
            rc = SvcErr::FAILED;
            break;
        }
        const QImage& img = drawer.draw(firstPicture + i);
        rc = writer.write(img);
    }
    if (rc == SvcErr::OK)
        rc = writer.close();
    else
        writer.discard(); // not finished: its file goes
    if (rc == SvcErr::OK) {
        restrictToOwner(scratch);
        QFile::remove(path);
        if (!QFile::rename(scratch, path))
            rc = SvcErr::IO_FAILED;
    }
    // A whole minute is listed with its size and digest, checked at each use;
    // a piece is made once and never looked up again.
    if (rc == SvcErr::OK && wholeMinute)
        listMinute(path);
    if (rc != SvcErr::OK)
        QFile::remove(scratch);
    // A piece given up because its player moved on is no failure.
    if (rc != SvcErr::OK && !(cancelled && cancelled())) {
        svcLog(4, "svc/media", __LINE__,
               QStringLiteral("Recorded video from %1 of channel [%2] not made (%3)")
                   .arg(double(firstPicture) / double(std::max(1, st.fps)))
                   .arg(chnId)
                   .arg(rc));
    }
    return rc;
}

void RecordedVideo::prune(const QString& keep, bool recentToo)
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
    const QString kept = keep.isEmpty() ? QString() : QFileInfo(keep).absoluteFilePath();
    // Minutes used in the last two minutes may be about to be opened by a
    // player; a copy holds the minute it reads.
    const QDateTime recent = QDateTime::currentDateTime().addSecs(-120);
    QStringList removed;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        for (const Entry& e : files) {
            if (total <= cap)
                break;
            if (e.path == kept || (!recentToo && e.used > recent) || m_reading.count(e.path))
                continue;
            // A minute being made right now stays.
            auto busy = m_making.find(e.path);
            if (busy != m_making.end() && busy->second.use_count() > 1)
                continue;
            if (QFile::remove(e.path)) {
                total -= e.size;
                m_intact.erase(e.path);
                removed << e.path;
            }
        }
    }
    unlistMinutes(removed);
}

int RecordedVideo::writeSpans(CHN_ID chnId, const std::vector<std::pair<qint64, qint64>>& spans,
                              Container container, const QString& outPath,
                              const std::function<bool()>& cancelled)
{
    return streamSpans(chnId, spans, container, outPath,
                       [&](qint64) { return !cancelled || !cancelled(); }, {});
}

int RecordedVideo::streamSpans(CHN_ID chnId, const std::vector<std::pair<qint64, qint64>>& spans,
                               Container container, const QString& outPath,
                               const std::function<bool(qint64 bytes)>& writing,
                               const std::function<void(double seconds)>& copied)
{
    if (!driverOf(chnId).makesUp(MadeUp::Recordings))
        return streamKept(chnId, spans, container, outPath, writing, copied);
    // The spans cut at minute boundaries, in order.
    std::vector<std::pair<qint64, qint64>> pieces;
    for (const auto& span : spans) {
        for (qint64 t = span.first; t < span.second;) {
            const qint64 stop = std::min(span.second, minuteOf(t) + kSegmentSeconds);
            pieces.emplace_back(t, stop);
            t = stop;
        }
    }
    if (pieces.empty())
        return SvcErr::NOT_FOUND;
    size_t at = 0;
    QString held; // the minute the copy reads: no prune removes it meanwhile
    auto hold = [&](const QString& path) {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (!held.isEmpty()) {
            auto it = m_reading.find(held);
            if (it != m_reading.end() && --it->second == 0)
                m_reading.erase(it);
        }
        // Named as prune() names the files it finds.
        held = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
        if (!held.isEmpty())
            ++m_reading[held];
    };
    CopyStream stream;
    stream.next = [&](CopySpan& c) -> int {
        if (at == pieces.size())
            return SvcErr::NOT_FOUND;
        const auto piece = pieces[at++];
        const qint64 minute = minuteOf(piece.first);
        if (at < pieces.size())
            makeAhead(chnId, minuteOf(pieces[at].first));
        if (writing && !writing(0))
            return SvcErr::FAILED;
        hold(minutePath(chnId, minute));
        if (const int rc = segment(chnId, minute, c.path))
            return rc;
        c.fromSec = double(piece.first - minute);
        c.toSec = double(piece.second - minute);
        return SvcErr::OK;
    };
    stream.writing = writing;
    stream.copied = copied;
    const int rc = streamVideo(stream, container, outPath);
    hold(QString());
    // A long copy uses every minute recently: the cache is brought back
    // within its size once the copy no longer reads them.
    prune(QString(), true);
    return rc;
}

int RecordedVideo::streamKept(CHN_ID chnId, const std::vector<std::pair<qint64, qint64>>& spans,
                              Container container, const QString& outPath,
                              const std::function<bool(qint64 bytes)>& writing,
                              const std::function<void(double seconds)>& copied)
{
    std::vector<CopySpan> pieces;
    for (const auto& span : spans)
        for (const KeptPiece& p : keptPieces(chnId, double(span.first), double(span.second))) {
            CopySpan c;
            c.path = p.path;
            c.fromSec = std::max(0.0, double(span.first) - p.begin);
            c.toSec = std::min(p.end, double(span.second)) - p.begin;
            if (c.toSec > c.fromSec)
                pieces.push_back(c);
        }
    if (pieces.empty())
        return SvcErr::NOT_FOUND;
    size_t at = 0;
    CopyStream stream;
    stream.next = [&](CopySpan& c) -> int {
        if (at == pieces.size())
            return SvcErr::NOT_FOUND;
        if (writing && !writing(0))
            return SvcErr::FAILED;
        c = pieces[at++];
        return SvcErr::OK;
    };
    stream.writing = writing;
    stream.copied = copied;
    return streamVideo(stream, container, outPath);
}

} // namespace media
} // namespace svc
