// Files made from what a pane shows: snapshots (JPEG or BMP of the picture
// at the stream's size) and local recordings (H.264 in MP4 or a transport
// stream, made on a library thread per recording from the live picture).

#include "base/thread_name.h"
#include "media/channel_look.h"
#include "svc_media.h"

#include "base/log.h"
#include "base/test_picture.h"
#include "common_util.h"
#include "core/core.h"
#include "core/device_driver.h"
#include "core/unfinished_files.h"
#include "media/frame_engine.h"
#include "media/live_recording.h"
#include "media/live_stream.h"
#include "media/local_recording.h"
#include "media/local_records.h"
#include "media/pane_view.h"
#include "media/picture_looks.h"
#include "media/play_registry.h"
#include "media/player.h"
#include "media/video_file.h"
#include "oplog.h"
#include "sim/ptz_motion.h"
#include "store/store.h"
#include "svc_codes.h"
#include "svc_config.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "svc_sys_config.h"
#include "user_accounts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QStorageInfo>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <thread>

#include <sqlite3.h>

using namespace svc;
using namespace svc::media;

namespace {

// How far a tracking view's dome zooms in on the point it follows.
constexpr int kTrackingZoom = 3;

// Below this a recording does not start, and a running one ends.
constexpr qint64 kMinFreeBytes = 64LL * 1024 * 1024;

// A channel's name as part of a file name: nothing that names another folder
// or that file systems refuse.
QString fileNamePart(const std::string& name)
{
    QString out;
    for (const QChar c : QString::fromStdString(name)) {
        if (c.isLetterOrNumber() || QStringLiteral(" -_$()").contains(c))
            out += c;
        else
            out += QLatin1Char('_');
    }
    out = out.trimmed();
    return out.isEmpty() ? QStringLiteral("Channel") : out.left(64);
}

QString folderOf(const QString& stored, const QString& fallback)
{
    QString folder = QDir::fromNativeSeparators(stored.trimmed());
    if (folder.isEmpty())
        folder = fallback;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

PictureInfo pictureOf(const PlayCtrl& ctrl, const SimStream& st)
{
    PictureInfo info;
    info.chnId = ctrl.chnId;
    info.name = QString::fromStdString(ctrl.chnName);
    info.stream = ctrl.stream;
    info.streamWidth = st.width;
    info.streamHeight = st.height;
    info.timeMs = FrameEngine::deviceNowMs();
    return info;
}

// What the dome of a tracking view shows: the part of the picture around
// the point the view follows (the middle until the operator points),
// enlarged to the picture's size.
QImage trackedPart(N_HWND hWnd, const QImage& img)
{
    CPaneViewState view;
    paneViewState(hWnd, view);
    const QPoint at = view.mouseMode >= 0 ? view.mousePoint : QPoint(5000, 5000);
    const int w = img.width() / kTrackingZoom;
    const int h = img.height() / kTrackingZoom;
    const int x = qBound(0, int(qint64(at.x()) * img.width() / 10000) - w / 2, img.width() - w);
    const int y = qBound(0, int(qint64(at.y()) * img.height() / 10000) - h / 2, img.height() - h);
    return img.copy(x, y, w, h).scaled(img.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// One local recording: a thread draws the live picture at the recording's
// frame rate and writes it until asked to stop.
struct Recording
{
    std::thread thread;
    std::mutex mutex;
    std::condition_variable cv;
    bool stop = false;
    QString path;    // the final name, taken when the file is whole
    QString scratch; // what is written until then
    // A real camera's recording: its packets copied as they come, in
    // pieces when its stream drops (no thread of its own).
    std::shared_ptr<LiveRecording> live;
};

struct LocalRecordings : FamilyState
{
    explicit LocalRecordings(Core& c)
        : core(c)
    {}
    ~LocalRecordings() override { stop(); }

    void stop() override
    {
        std::map<N_HWND, std::shared_ptr<Recording>> all;
        {
            std::lock_guard<std::mutex> lock(mutex);
            all.swap(running);
        }
        for (auto& r : all)
            finish(r.first, r.second, false);
    }

    // Stops the thread, which finishes the file; report: tell the pane.
    // whole: a real camera's file takes first what its stream received
    // before now and has not handed on yet (the pool is behind it), and is
    // finished and told of on the stream's job once it has; the pane shows
    // at once that it no longer records.
    void finish(N_HWND hWnd, const std::shared_ptr<Recording>& r, bool report, bool whole = false)
    {
        {
            std::lock_guard<std::mutex> lock(r->mutex);
            r->stop = true;
        }
        r->cv.notify_all();
        if (r->thread.joinable())
            r->thread.join();
        if (r->live && whole) {
            if (report)
                unmark(hWnd);
            LocalRecordings* self = this;
            leaveLiveStream(hWnd, r->live,
                            [self, hWnd, r, report] { self->finished(hWnd, *r, report, false); });
            return;
        }
        if (r->live)
            removeLiveSink(hWnd, r->live);
        finished(hWnd, *r, report, report);
    }

    void unmark(N_HWND hWnd)
    {
        PlayRegistry& reg = core.family<PlayRegistry>();
        std::lock_guard<std::mutex> lock(reg.mutex());
        if (PlayCtrl* c = const_cast<PlayCtrl*>(reg.findLocked(hWnd)))
            c->localRecord = false;
    }

    // The recording has all it takes: its file is finished and the pane
    // told (and its mark taken away, where it still shows).
    void finished(N_HWND hWnd, Recording& r, bool report, bool marked)
    {
        bool written = true;
        if (r.live) {
            r.live->close();
            r.path = r.live->lastPath();
            written = !r.path.isEmpty();
            // The name reserved at the start, when no key frame came to use it.
            if (QFile::exists(r.scratch)) {
                QFile::remove(r.scratch);
                endUnfinished(r.scratch);
            }
        }
        if (!report)
            return;
        if (marked)
            unmark(hWnd);
        PlayRegistry& reg = core.family<PlayRegistry>();
        if (written)
            reg.postPath(hWnd, CEventBean(SvcEvent::LOCAL_RECORD_DONE), r.path);
        else // no picture came while it ran: nothing to keep
            reg.post(hWnd, CEventBean(SvcEvent::PANE_RECORD_STATE, 0, 0, 25));
    }

    Core& core;
    std::mutex mutex;
    std::map<N_HWND, std::shared_ptr<Recording>> running;
    // Taken last: the names of the files being written are reserved under it.
    std::mutex names;
};

// A recording's file in folder, named after the channel and the time, with
// the final name free and its temporary file made and listed unfinished
// (so that a kill leaves nothing unknown); empty when it cannot be made.
QString reserveRecordingFile(LocalRecordings& recs, const QString& folder,
                             const std::string& channel, const QDateTime& at, Container container)
{
    std::lock_guard<std::mutex> lock(recs.names);
    const QString base = QStringLiteral("%1_%2.%3")
                             .arg(fileNamePart(channel),
                                  at.toString(QStringLiteral("yyyyMMddhhmmss")),
                                  container == Container::Ts ? QStringLiteral("ts")
                                                             : QStringLiteral("mp4"));
    // The final name must be free and not being written by another
    // recording, whose file has only its temporary name so far.
    QString name = CCommonUtil::GenSameFileName(folder, base);
    for (int i = 1; i < 100000 && QFileInfo::exists(temporaryNameOf(folder + name)); ++i)
        name = CCommonUtil::GenSameFileName(folder, CCommonUtil::NumberedFileName(base, i));
    const QString path = folder + name;
    const QString scratch = temporaryNameOf(path);
    // A transport stream plays up to where it stops, an MP4 in fragments up
    // to its last whole fragment; a plain MP4 lacks its index.
    const UnfinishedKind kind = container == Container::Ts ? UnfinishedKind::PlayableToTheCut
                                : container == Container::FragmentedMp4
                                    ? UnfinishedKind::PlayableFragments
                                    : UnfinishedKind::UnusableWhenCut;
    if (beginUnfinished(scratch, path, kind) != 0)
        return QString();
    // Made here, under the lock, so that two starts cannot take the same name.
    QFile placeholder(scratch);
    if (!placeholder.open(QIODevice::WriteOnly)) {
        endUnfinished(scratch);
        return QString();
    }
    return path;
}

void recordLoop(std::shared_ptr<Recording> r, PictureInfo info, SimStream st, Container container,
                qint64 maxBytes, N_HWND hWnd)
{
    VideoWriter writer;
    const qint64 beginMs = QDateTime::currentMSecsSinceEpoch();
    int rc = writer.open(r->scratch, container, st.width, st.height, st.fps, st.kbps);
    QImage img(st.width & ~1, st.height & ~1, QImage::Format_RGB32);
    const auto period = std::chrono::microseconds(1000000 / std::max(1, st.fps));
    const auto start = std::chrono::steady_clock::now();
    auto due = start;
    bool full = false;
    qint64 lastSlot = -1;
    while (rc == SvcErr::OK) {
        info.timeMs = FrameEngine::deviceNowMs();
        // Each picture takes the frame slot of the time it was drawn: on a
        // machine too slow to draw every picture the file keeps the recording's
        // length (with fewer pictures) instead of playing it faster.
        const qint64 slot = (std::chrono::steady_clock::now() - start) / period;
        drawTestPicture(img, info);
        rc = writer.write(img, slot);
        lastSlot = slot;
        if (writer.bytesWritten() >= maxBytes) {
            full = true; // record 3's file size reached
            break;
        }
        due += period;
        const auto slotEnd = start + (slot + 1) * period;
        if (due < slotEnd)
            due = slotEnd;
        std::unique_lock<std::mutex> lock(r->mutex);
        if (r->cv.wait_until(lock, due, [&] { return r->stop; }))
            break;
    }
    // A stop that finds the drawing behind (a slow machine) still ends the
    // file at the time of the stop: the last picture holds until then.
    if (rc == SvcErr::OK && !full && lastSlot >= 0) {
        const qint64 stopSlot = (std::chrono::steady_clock::now() - start) / period;
        if (stopSlot > lastSlot) {
            rc = writer.write(img, stopSlot);
            lastSlot = stopSlot;
        }
    }
    // What was written before a failure is kept when the file can be closed.
    bool whole = false;
    if (writer.framesWritten() > 0 || rc == SvcErr::OK) {
        const int closed = writer.close();
        whole = closed == SvcErr::OK && writer.framesWritten() > 0;
        rc = closed == SvcErr::OK ? rc : int(SvcErr::IO_FAILED);
    }
    // Only a whole file takes the final name; its temporary name kept it free.
    if (whole && !QFile::rename(r->scratch, r->path)) {
        const QString folder = CCommonUtil::GetFilePath(r->path);
        r->path = folder + CCommonUtil::GenSameFileName(folder, CCommonUtil::GetFileName(r->path));
        whole = QFile::rename(r->scratch, r->path);
        rc = whole ? rc : int(SvcErr::IO_FAILED);
    }
    if (!whole)
        QFile::remove(r->scratch);
    else
        listLocalRecording(info.chnId, r->path, beginMs,
                           double(lastSlot + 1) / double(std::max(1, st.fps)));
    if (rc != SvcErr::OK)
        svcLog(
            4, "svc/media", __LINE__,
            QStringLiteral("Local recording %1 ended with %2").arg(r->path, QString::number(rc)));
    endUnfinished(r->scratch);
    if (full) {
        // The pane's recording ends as if stopped; the file is reported.
        svc::namedThread("rec-end", [hWnd] { endLocalRecording(hWnd); }).detach();
    }
}

// whole: the user's stop, the file taking what came before it (finish()).
void endLocalRecordingOf(N_HWND hWnd, bool whole)
{
    Core* c = existingCore();
    if (!c)
        return;
    LocalRecordings& recs = c->family<LocalRecordings>();
    std::shared_ptr<Recording> r;
    {
        std::lock_guard<std::mutex> lock(recs.mutex);
        auto it = recs.running.find(hWnd);
        if (it == recs.running.end())
            return;
        r = it->second;
        recs.running.erase(it);
    }
    recs.finish(hWnd, r, true, whole);
}

} // namespace

void svc::media::endLocalRecording(N_HWND hWnd)
{
    endLocalRecordingOf(hWnd, false);
}

namespace {

// The snapshot of what the handle plays; channel: the name of what it plays.
int takeSnapshot(N_HWND hWnd, int review, QString& path, std::string& channel)
{
    path.clear();
    if (!hWnd)
        return SvcErr::INVALID_PARAM;
    PlayCtrl ctrl;
    if (!PlayRegistry::instance().snapshot(hWnd, ctrl) || !ctrl.playing)
        return SvcErr::NOT_FOUND;
    channel = ctrl.chnName;
    CSnapshotParam param;
    SvcConfig{}.GetSysConfig(SysConfigId::SNAPSHOT, &param);
    const QString folder = folderOf(param.folder, CSnapshotParam().folder);
    if (!QDir().mkpath(folder))
        return SvcErr::IO_FAILED;
    const SimStream st = channelStream(ctrl.chnId, ctrl.stream);
    PictureInfo info = pictureOf(ctrl, st);
    QImage img;
    if (ctrl.state == PlayState::LIVE && liveStreamOf(hWnd)) {
        // A real camera: its newest decoded picture, at its stream's size.
        img = liveSnapshot(hWnd);
        if (img.isNull())
            return SvcErr::FAILED; // no picture has come yet
    } else if (ctrl.state != PlayState::LIVE
               && (ctrl.filePlay || !driverOf(ctrl.chnId).makesUp(MadeUp::Pictures))) {
        // A file, or what a real camera's recording holds: the picture
        // decoded last, at the file's size.
        img = playerPicture(hWnd);
        if (img.isNull())
            return SvcErr::FAILED;
    } else {
        applyChannelLook(ctrl.chnId, info);
        img = QImage(st.width, st.height, QImage::Format_RGB32);
        drawTestPicture(img, info);
    }
    const bool jpeg = param.format == 1;
    const QString stamp =
        QDateTime::fromMSecsSinceEpoch(info.timeMs).toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    const QString base = QStringLiteral("%1_%2.%3")
                             .arg(fileNamePart(ctrl.chnName), stamp,
                                  jpeg ? QStringLiteral("jpg") : QStringLiteral("bmp"));
    const QString file = folder + CCommonUtil::GenSameFileName(folder, base);
    const auto write = [jpeg](const QString& path, const QImage& picture) {
        QImageWriter writer(path, jpeg ? "jpg" : "bmp");
        if (jpeg)
            writer.setQuality(90);
        if (writer.write(picture))
            return true;
        svcLog(4, "svc/media", __LINE__,
               QStringLiteral("Snapshot %1 not written: %2").arg(path, writer.errorString()));
        return false;
    };
    if (!write(file, img))
        return SvcErr::IO_FAILED;
    // A fisheye shown dewarped, and a tracking view, also get the picture
    // the view shows beside the whole one, named as the pane announces it;
    // both files or neither.
    QString variant;
    QImage shown;
    if ((ctrl.caps & PANE_CAP_FISHEYE) && ctrl.fisheyeMode != 0) {
        variant = QStringLiteral("_fisheye");
        shown = fisheyeLayout(img, ctrl.fisheyeMount, ctrl.fisheyeMode);
    } else if (ptzAreaStatus(hWnd) == VIDEO_AREA_TRACKING) {
        variant = QStringLiteral("_ptz");
        shown = trackedPart(hWnd, img);
    }
    if (!variant.isEmpty()) {
        const int dot = file.lastIndexOf(QLatin1Char('.'));
        if (!write(file.left(dot) + variant + file.mid(dot), shown)) {
            QFile::remove(file);
            return SvcErr::IO_FAILED;
        }
    }
    if (review)
        svcLog(2, "svc/media", __LINE__, QStringLiteral("Snapshot %1 for review").arg(file));
    // Pictures of a channel are found again by the playback page's search.
    if (ctrl.chnId > 0 && !ctrl.filePlay) {
        const long long now = QDateTime::currentSecsSinceEpoch();
        const int rc = core().store().write([&](sqlite3* db) -> int {
            Statement st(db, "INSERT INTO pane_snapshots(chn_id, time, name, path) "
                             "SELECT id, ?, ?, ? FROM channels WHERE id = ?");
            st.bind(1, now).bind(2, QFileInfo(file).fileName()).bind(3, file).bind(4, ctrl.chnId);
            return st.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
        });
        if (rc != 0)
            svcLog(3, "svc/media", __LINE__, QStringLiteral("Snapshot %1 not listed").arg(file));
    }
    path = file;
    return SvcErr::OK;
}

int startRecord(N_HWND hWnd, std::string& channel)
{
    if (!hWnd)
        return SvcErr::INVALID_PARAM;
    PlayCtrl ctrl;
    if (!PlayRegistry::instance().snapshot(hWnd, ctrl) || ctrl.state != PlayState::LIVE
        || !ctrl.playing)
        return SvcErr::NOT_FOUND;
    channel = ctrl.chnName;
    if (ctrl.playType == WND_PLAY_SEQUENCE_ITEM || ctrl.playType == WND_PLAY_CUSTOM_SEQUENCE
        || ctrl.playType == WND_PLAY_DEFAULT_SEQUENCE)
        return SvcErr::NOT_SUPPORTED;
    CRecordParam param;
    SvcConfig{}.GetSysConfig(SysConfigId::RECORD, &param);
    PlayRegistry& reg = PlayRegistry::instance();
    LocalRecordings& recs = core().family<LocalRecordings>();
    std::lock_guard<std::mutex> lock(recs.mutex);
    if (recs.running.count(hWnd))
        return SvcErr::OK; // already recording
    if (recs.running.size() >= param.maxLocalRecordings) {
        reg.post(hWnd, CEventBean(SvcEvent::PANE_RECORD_STATE, 0, 0, 24));
        return SvcErr::RANGE_EXCEEDED;
    }
    const QString folder = folderOf(param.localFolder, CRecordParam().localFolder);
    QDir().mkpath(folder);
    const QStorageInfo disk(folder);
    if (!disk.isValid() || disk.bytesAvailable() < kMinFreeBytes) {
        reg.post(hWnd, CEventBean(SvcEvent::PANE_RECORD_STATE, 0, 0, 23));
        return SvcErr::IO_FAILED;
    }
    // Either way a kill leaves a file that plays up to its last second.
    const Container container = param.localFormat == 1 ? Container::Ts : Container::FragmentedMp4;
    auto r = std::make_shared<Recording>();
    r->path = reserveRecordingFile(recs, folder, ctrl.chnName, QDateTime::currentDateTime(),
                                   container);
    if (r->path.isEmpty()) {
        reg.post(hWnd, CEventBean(SvcEvent::PANE_RECORD_STATE, 0, 0, 25));
        return SvcErr::IO_FAILED;
    }
    r->scratch = temporaryNameOf(r->path);
    const qint64 maxBytes = qint64(std::max(1u, param.fileSizeMB)) * 1024 * 1024;
    if (liveStreamOf(hWnd)) {
        // The camera's own video, copied as it comes; the first piece takes
        // the name reserved now, one after a drop a name of its own time.
        LiveRecording::Setup setup;
        setup.container = container;
        setup.maxBytes = maxBytes;
        setup.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
        LocalRecordings* all = &recs;
        const std::string channel = ctrl.chnName;
        auto first = std::make_shared<QString>(r->path);
        setup.reserve = [all, folder, channel, container, first](qint64 beginMs) {
            if (!first->isEmpty())
                return std::exchange(*first, QString());
            return reserveRecordingFile(*all, folder, channel,
                                        QDateTime::fromMSecsSinceEpoch(beginMs), container);
        };
        // A file keeps the name the operator's press gave it; only where
        // playback finds it moves to its first picture's moment.
        setup.rebegin = [](const LiveRecording::Piece& reserved, qint64) { return reserved.path; };
        setup.full = [hWnd] {
            svc::namedThread("rec-end", [hWnd] { endLocalRecording(hWnd); }).detach();
        };
        const CHN_ID chnId = ctrl.chnId;
        setup.finished = [chnId](const LiveRecording::Piece& p, bool whole) {
            if (whole)
                listLocalRecording(chnId, p.path, p.beginMs, p.seconds);
        };
        r->live = std::make_shared<LiveRecording>(std::move(setup));
        if (!addLiveSink(hWnd, r->live)) {
            r->live->close();
            QFile::remove(r->scratch);
            endUnfinished(r->scratch);
            return SvcErr::NOT_FOUND;
        }
        // The reserved first name is written only once a key frame comes.
    } else {
        // The file holds the picture the pane shows, at the size its
        // information names, not the recorders' size of recorded minutes.
        const SimStream st = channelStream(ctrl.chnId, ctrl.stream);
        r->thread = svc::namedThread("local-rec", recordLoop, r, pictureOf(ctrl, st), st, container,
                                     maxBytes, hWnd);
    }
    recs.running[hWnd] = r;
    {
        std::lock_guard<std::mutex> regLock(reg.mutex());
        if (PlayCtrl* c = const_cast<PlayCtrl*>(reg.findLocked(hWnd)))
            c->localRecord = true;
    }
    reg.post(hWnd, CEventBean(SvcEvent::PANE_RECORD_STATE, 0, 0, 0));
    return SvcErr::OK;
}

} // namespace

int SvcMedia::AvSnapshot(N_HWND hWnd, int review, QString& path)
{
    if (const int rc = svc::requireRight(SvcRight::SNAPSHOT))
        return rc;
    std::string channel;
    const int rc = takeSnapshot(hWnd, review, path, channel);
    if (hWnd && rc != SvcErr::NOT_FOUND)
        logVideoOperation(OPLOG_SNAPSHOT, channel, rc);
    return rc;
}

int SvcMedia::AvStartRecord(N_HWND hWnd)
{
    if (const int rc = svc::requireRight(SvcRight::LOCAL_RECORDING))
        return rc;
    bool recording = false;
    {
        LocalRecordings& recs = core().family<LocalRecordings>();
        std::lock_guard<std::mutex> lock(recs.mutex);
        recording = recs.running.count(hWnd) > 0;
    }
    std::string channel;
    const int rc = startRecord(hWnd, channel);
    if (!recording && hWnd && rc != SvcErr::NOT_FOUND)
        logVideoOperation(OPLOG_START_LOCAL_RECORD, channel, rc);
    return rc;
}

int SvcMedia::AvStopRecord(N_HWND hWnd)
{
    if (!hWnd)
        return SvcErr::INVALID_PARAM;
    bool recording = false;
    {
        LocalRecordings& recs = core().family<LocalRecordings>();
        std::lock_guard<std::mutex> lock(recs.mutex);
        recording = recs.running.count(hWnd) > 0;
    }
    PlayCtrl ctrl;
    PlayRegistry::instance().snapshot(hWnd, ctrl);
    endLocalRecordingOf(hWnd, true);
    if (recording)
        logVideoOperation(OPLOG_STOP_LOCAL_RECORD, ctrl.chnName, SvcErr::OK);
    return SvcErr::OK;
}
