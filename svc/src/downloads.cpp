// Recording downloads of the simulated site. A task takes the channel's
// recordings of its span and writes them, at the pace of its speed, into one
// file of the download folder of configuration record 3: while it runs the
// file lacks its final extension, which it gets when the download ends. What
// a span holds is what the simulated cameras recorded (sim/recordings.h), as
// real H.264 video in an MP4 or transport-stream file whose packets are
// copied from the recorded minutes (media/recorded_video.h) as the file
// grows: a minute is made when the copy reaches it. A few worker threads run
// the tasks oldest first; every change of a task is reported as task event 72.

#include "base/thread_name.h"
#include "svc_downloads.h"

#include "base/log.h"
#include "common_util.h"
#include "core/core.h"
#include "core/device_store.h"
#include "core/unfinished_files.h"
#include "media/recorded_video.h"
#include "oplog.h"
#include "sim/recordings.h"
#include "svc_clock.h"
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

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace svc;

namespace {

// How often a running download checks that its device still answers.
constexpr auto kStatusCheck = std::chrono::milliseconds(1000);
constexpr auto kRateWindow = std::chrono::milliseconds(250);

qint64 paceOf(int speed)
{
    switch (speed) {
    case DOWNLOAD_SPEED_TOP: return 1024 * 1024;
    case DOWNLOAD_SPEED_HIGH: return 256 * 1024;
    default: return 64 * 1024;
    }
}

struct Task
{
    CDownloadTaskBean rec;
    int src = SVC_RECORD_SRC_DEVICE;
    int type = RECORD_TYPE_ALL;
    int speed = DOWNLOAD_SPEED_NORMAL;
    int format = 0; // 0 mp4, 1 ts
    bool stopRequested = false;
    bool running = false; // a worker holds it
    int rate = 0;         // bits per second, measured
};

struct Downloads : FamilyState
{
    std::mutex mutex;
    std::condition_variable wake;           // workers: a task waits or stop
    std::condition_variable released;       // clear: a worker let a task go
    std::list<std::shared_ptr<Task>> tasks; // oldest first
    std::vector<std::thread> workers;
    unsigned int lastId = 0;
    quintptr lastHandle = 0;
    bool stopping = false;

    // Made first, so that it stops after the downloads that read it.
    explicit Downloads(Core& c) { c.family<media::RecordedVideo>(); }
    ~Downloads() override { stopAll(); }
    void stop() override { stopAll(); }

    void stopAll()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
            for (auto& t : tasks)
                t->stopRequested = true;
        }
        wake.notify_all();
        for (std::thread& w : workers)
            if (w.joinable())
                w.join();
        std::lock_guard<std::mutex> lock(mutex);
        workers.clear();
        stopping = false;
    }

    std::shared_ptr<Task> findLocked(unsigned int id)
    {
        for (auto& t : tasks)
            if (t->rec.taskId == id)
                return t;
        return nullptr;
    }
};

Downloads& dl()
{
    return core().family<Downloads>();
}

// Called under the family's lock, so that a task's reports keep their order.
void report(const CDownloadTaskBean& rec)
{
    auto* payload = new CDownloadTaskBean(rec);
    core().bus().postKept(CEventBean(SvcEvent::TASK_EVENT, 0, reinterpret_cast<long long>(payload),
                                     TASK_EVENT_DOWNLOAD),
                          payload);
}

int readChannel(CHN_ID chnId, ChannelState& out)
{
    return core().store().read([&](sqlite3* db) { return readChannelState(db, chnId, out); });
}

// A channel's name as a file-name part: no separators or characters that
// file systems refuse, so a name cannot lead the file out of its folder.
QString safeNamePart(const QString& name)
{
    QString out;
    for (const QChar c : name) {
        if (c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-')
            || c == QLatin1Char('_'))
            out += c;
        else
            out += QLatin1Char('_');
    }
    out = out.trimmed();
    return out.isEmpty() ? QStringLiteral("Channel") : out.left(64);
}

// A file name handed back by a caller: its last path part, without characters
// that would name another folder.
QString safeFileName(const QString& name)
{
    QString base = QFileInfo(QDir::fromNativeSeparators(name)).fileName();
    base.remove(QLatin1Char('\\'));
    if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String(".."))
        return QString();
    return base;
}

// The path written while the download runs: the final name without its
// last extension.
QString partialPath(const QString& folder, const QString& fileName)
{
    const QString path = QDir(folder).filePath(fileName);
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return dot > slash + 1 ? path.left(dot) : path + QStringLiteral(".part");
}

// A free final name in the folder that no other task writes either.
QString freeNameLocked(Downloads& d, const QString& folder, const QString& wanted,
                       unsigned int self)
{
    auto taken = [&](const QString& name) {
        if (QFileInfo::exists(QDir(folder).filePath(name))
            || QFileInfo::exists(partialPath(folder, name)))
            return true;
        for (auto& t : d.tasks)
            if (t->rec.taskId != self && t->rec.folder == folder && t->rec.fileName == name)
                return true;
        return false;
    };
    QString name = wanted;
    for (int i = 1; taken(name) && i < 100000; ++i)
        name = CCommonUtil::NumberedFileName(wanted, i);
    return name;
}

// The task's spans: its span cut to what was recorded.
std::vector<std::pair<qint64, qint64>> spansOf(const CDownloadTaskBean& rec)
{
    std::vector<std::pair<qint64, qint64>> spans;
    for (const CRecordBean& r : rec.records) {
        const qint64 b = std::max<qint64>(r.begin, rec.start);
        const qint64 e = std::min<qint64>(r.end, rec.end);
        if (e > b)
            spans.emplace_back(b, e);
    }
    return spans;
}

// Ends a run: the task leaves the worker in the given state.
void finishRun(Downloads& d, const std::shared_ptr<Task>& t, int state)
{
    {
        // Reported under the lock, so that a task queued again at once is
        // not reported waiting before this end.
        std::lock_guard<std::mutex> lock(d.mutex);
        t->rec.state = state;
        t->rec.handle = nullptr;
        t->rate = 0;
        t->running = false;
        t->stopRequested = false;
        if (state == DOWNLOAD_STATE_FINISHED)
            t->rec.progress = 100;
        report(t->rec);
    }
    d.released.notify_all();
}

void runTask(Downloads& d, const std::shared_ptr<Task>& t)
{
    ChannelState chn;
    CDownloadTaskBean rec;
    int src, type, speed, format;
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        rec = t->rec;
        src = t->src;
        type = t->type;
        speed = t->speed;
        format = t->format;
    }
    if (readChannel(rec.chnId, chn) != 0 || !SvcIsOnlineStatus(chn.state)) {
        svcLog(4, "svc/downloads", __LINE__,
               QStringLiteral("Download %1 stopped: channel %2 does not answer")
                   .arg(rec.taskId)
                   .arg(rec.chnId));
        finishRun(d, t, DOWNLOAD_STATE_STOPPED);
        return;
    }
    const RECORD_LIST records = simulatedRecordings(rec.chnId, src, type, rec.start, rec.end);
    if (records.empty()) {
        finishRun(d, t, DOWNLOAD_STATE_NO_RECORDING);
        return;
    }

    QString path;
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        t->rec.records = records;
        t->rec.handle = reinterpret_cast<void*>(++d.lastHandle);
        t->rec.state = DOWNLOAD_STATE_DOWNLOADING;
        t->rec.progress = 0;
        t->rec.segIndex = 0;
        rec = t->rec;
        report(rec);
    }
    QDir().mkpath(rec.folder);
    path = partialPath(rec.folder, rec.fileName);
    // Listed while it is not whole: a kill leaves it to be removed at the
    // next start instead of lying in the folder as if it were a download.
    if (svc::beginUnfinished(path, QDir(rec.folder).filePath(rec.fileName),
                             svc::UnfinishedKind::UnusableWhenCut)
        != 0) {
        svcLog(
            4, "svc/downloads", __LINE__,
            QStringLiteral("Download %1 stopped: the store cannot list its file").arg(rec.taskId));
        finishRun(d, t, DOWNLOAD_STATE_STOPPED);
        return;
    }
    const std::vector<std::pair<qint64, qint64>> spans = spansOf(rec);
    qint64 seconds = 0;
    for (const auto& span : spans)
        seconds += span.second - span.first;
    const qint64 pace = paceOf(speed);
    // Pace and measured speed follow the installed clock, which tests move themselves.
    const auto begun = SvcClock::Get().Now();
    auto due = begun;
    auto lastCheck = begun;
    auto rateSince = begun;
    qint64 rateBytes = 0;
    qint64 done = 0;
    double copied = 0; // seconds of video in the file so far
    int reported = 0;
    bool silent = false;
    // The file grows block by block while the recorded minutes are copied
    // into it, each made when the copy reaches it; every block waits for
    // the pace of the task's speed.
    auto writing = [&](qint64 n) -> bool {
        {
            std::unique_lock<std::mutex> lock(d.mutex);
            // A run held up (a busy machine, a minute being made) goes on
            // from now instead of catching up, so it never runs faster than
            // its speed, not even for a moment.
            const auto now = SvcClock::Get().Now();
            if (now > due)
                due = now;
            SvcClock::Get().WaitUntil(d.wake, lock, due, [&] { return t->stopRequested; });
            if (t->stopRequested)
                return false;
        }
        due += std::chrono::microseconds(n * 1000000 / pace);
        done += n;
        rateBytes += n;
        const auto now = SvcClock::Get().Now();
        if (now - lastCheck >= kStatusCheck) {
            lastCheck = now;
            if (readChannel(rec.chnId, chn) != 0 || !SvcIsOnlineStatus(chn.state)) {
                silent = true;
                return false;
            }
        }
        // By the video copied: the file's final size is known only at its end.
        const int percent = seconds > 0 ? int(std::min<double>(99, copied * 100 / seconds)) : 0;
        // Only a write closes a window: the check made before each recorded
        // minute carries no bytes, and closing on it would report a running
        // download at 0 while the next minute is being made.
        const bool newRate = n > 0 && now - rateSince >= kRateWindow;
        if (!newRate && percent == reported)
            return true;
        std::lock_guard<std::mutex> lock(d.mutex);
        if (newRate) {
            const auto us =
                std::chrono::duration_cast<std::chrono::microseconds>(now - rateSince).count();
            t->rate = int(
                std::min<qint64>(rateBytes * 8 * 1000000 / std::max<qint64>(us, 1), INT32_MAX));
            rateSince = now;
            rateBytes = 0;
        }
        // 100 is reported with the finished state only.
        if (percent != reported) {
            reported = percent;
            t->rec.progress = percent;
            // The recording being written, by its share of the video.
            t->rec.segIndex = int(qint64(records.size()) * percent / 100);
            report(t->rec);
        }
        return true;
    };
    const int rc = core().family<media::RecordedVideo>().streamSpans(
        rec.chnId, spans, format == 1 ? media::Container::Ts : media::Container::Mp4, path, writing,
        [&](double s) { copied = s; });
    if (rc != SvcErr::OK) {
        bool stopped = false;
        {
            std::lock_guard<std::mutex> lock(d.mutex);
            stopped = t->stopRequested;
        }
        if (!stopped)
            svcLog(4, "svc/downloads", __LINE__,
                   QStringLiteral("Download %1 stopped after %2 bytes (%3)")
                       .arg(rec.taskId)
                       .arg(done)
                       .arg(silent ? QStringLiteral("the channel does not answer")
                                   : QString::number(rc)));
        finishRun(d, t, DOWNLOAD_STATE_STOPPED);
        return;
    }
    const qint64 total = QFileInfo(path).size();
    bool failed = false;
    {
        // The final name may have been taken meanwhile by a file of the operator.
        std::lock_guard<std::mutex> lock(d.mutex);
        const QString name = CCommonUtil::GenSameFileName(rec.folder, rec.fileName);
        const QString target = QDir(rec.folder).filePath(name);
        if (!QFile::rename(path, target)) {
            failed = true;
        } else {
            t->rec.fileName = name;
        }
    }
    if (!failed)
        svc::endUnfinished(path);
    if (failed) {
        svcLog(4, "svc/downloads", __LINE__,
               QStringLiteral("Download %1: %2 cannot be renamed").arg(rec.taskId).arg(path));
        finishRun(d, t, DOWNLOAD_STATE_STOPPED);
        return;
    }
    svcLog(2, "svc/downloads", __LINE__,
           QStringLiteral("Download %1 finished, %2 bytes").arg(rec.taskId).arg(total));
    finishRun(d, t, DOWNLOAD_STATE_FINISHED);
}

void workerLoop(Downloads& d)
{
    for (;;) {
        std::shared_ptr<Task> next;
        {
            std::unique_lock<std::mutex> lock(d.mutex);
            SvcClock::Get().WaitIdle(d.wake, lock, [&] {
                if (d.stopping)
                    return true;
                for (auto& t : d.tasks)
                    if (!t->running && t->rec.state == DOWNLOAD_STATE_WAITING)
                        return true;
                return false;
            });
            if (d.stopping)
                return;
            for (auto& t : d.tasks) {
                if (!t->running && t->rec.state == DOWNLOAD_STATE_WAITING) {
                    next = t;
                    break;
                }
            }
            next->running = true;
        }
        runTask(d, next);
    }
}

// Starts the workers once; they wait for tasks until the library stops.
void ensureWorkersLocked(Downloads& d)
{
    if (!d.workers.empty())
        return;
    for (int i = 0; i < SVC_MAX_RUNNING_DOWNLOADS; ++i)
        d.workers.push_back(svc::namedThread("download", workerLoop, std::ref(d)));
}

// Whether the logged-in account may download the channel's recordings. An
// operator holds the right for the channels listed with it (none listed: all
// channels, as the session answers the right itself); for an administrator the
// listed channels are the ones left out.
bool mayDownload(CHN_ID chnId)
{
    UserAccount acc;
    if (actingAccount(acc) != 0 || !acc.bean.enabled)
        return false;
    const CUserBean& user = acc.bean;
    if (user.level == USER_LEVEL_SUPER_ADMIN)
        return true;
    const int right = CCommonUtil::ConvertPermToNormal(202, 0);
    if (std::find(user.menuRights.begin(), user.menuRights.end(), right) != user.menuRights.end())
        return true;
    const auto scope = user.scopedRights.find(right);
    const bool listed = scope != user.scopedRights.end()
                        && std::find(scope->second.ids.begin(), scope->second.ids.end(), chnId)
                               != scope->second.ids.end();
    if (user.level == USER_LEVEL_ADMIN)
        return !listed;
    return scope != user.scopedRights.end() && (scope->second.ids.empty() || listed);
}

} // namespace

namespace {

int startDownload(CHN_ID chnId, tagRecordSrc src, tagRecordType type, int start, int end,
                  tagDownloadSpeed speed, std::string& channel)
{
    if (const int rc = requireRight(SvcRight::DOWNLOAD_RECORDING))
        return rc;
    if (end <= start || start < 0
        || (src != SVC_RECORD_SRC_CENTER && src != SVC_RECORD_SRC_DEVICE
            && src != SVC_RECORD_SRC_BACKUP)
        || (type != RECORD_TYPE_NORMAL && type != RECORD_TYPE_EVENT && type != RECORD_TYPE_VCA
            && type != RECORD_TYPE_ALL)
        || speed < DOWNLOAD_SPEED_NORMAL || speed > DOWNLOAD_SPEED_TOP) {
        return SvcErr::INVALID_PARAM;
    }
    ChannelState chn;
    if (const int rc = readChannel(chnId, chn))
        return rc;
    channel = chn.name;
    if (chn.type != CHANNEL_TYPE_VIDEO)
        return SvcErr::NOT_SUPPORTED;
    if (const int rc = recordSourceServed(chnId, src))
        return rc;
    if (!mayDownload(chnId)) {
        svcLog(3, "svc/downloads", __LINE__,
               QStringLiteral("Download of channel %1 refused: no download right").arg(chnId));
        return SvcErr::NO_PERMISSION;
    }

    CRecordParam param;
    SvcConfig{}.GetSysConfig(SysConfigId::RECORD, &param);
    QString folder = QDir::fromNativeSeparators(param.downloadFolder.trimmed());
    if (folder.isEmpty())
        folder = CRecordParam().downloadFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const int format = param.downloadFormat == 1 ? 1 : 0;
    auto stamp = [](int t) {
        return QDateTime::fromSecsSinceEpoch(t, Qt::UTC).toString(QStringLiteral("yyyyMMddHHmmss"));
    };
    const QString wanted = QStringLiteral("%1_%2_%3.%4")
                               .arg(safeNamePart(QString::fromStdString(chn.name)), stamp(start),
                                    stamp(end),
                                    format == 1 ? QStringLiteral("ts") : QStringLiteral("mp4"));

    auto t = std::make_shared<Task>();
    t->src = src;
    t->type = type;
    t->speed = speed;
    t->format = format;
    t->rec.chnId = chnId;
    t->rec.start = start;
    t->rec.end = end;
    t->rec.state = DOWNLOAD_STATE_WAITING;
    t->rec.folder = folder;
    CDownloadTaskBean copy;
    Downloads& d = dl();
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        t->rec.taskId = ++d.lastId;
        t->rec.fileName = freeNameLocked(d, folder, wanted, t->rec.taskId);
        d.tasks.push_back(t);
        ensureWorkersLocked(d);
        copy = t->rec;
        // Reported before a worker can move it on, so the task is first seen waiting.
        report(copy);
    }
    d.wake.notify_all();
    svcLog(2, "svc/downloads", __LINE__,
           QStringLiteral("Download %1 of channel %2 queued").arg(copy.taskId).arg(chnId));
    return 0;
}

} // namespace

int SvcDownloads::AvRecordStartDownload(CHN_ID chnId, tagRecordSrc src, tagRecordType type,
                                        int start, int end, tagDownloadSpeed speed)
{
    std::string channel;
    const int rc = startDownload(chnId, src, type, start, end, speed, channel);
    if (!channel.empty())
        logVideoOperation(OPLOG_START_DOWNLOAD, channel, rc);
    return rc;
}

int SvcDownloads::BatchTaskStop(unsigned int taskId)
{
    if (const int rc = svc::requireSession())
        return rc;
    Downloads& d = dl();
    CDownloadTaskBean copy;
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        auto t = d.findLocked(taskId);
        if (!t)
            return SvcErr::NOT_FOUND;
        if (t->running) {
            t->stopRequested = true; // the worker reports the stop
            d.wake.notify_all();
            return 0;
        }
        if (t->rec.state != DOWNLOAD_STATE_WAITING)
            return 0; // over already
        t->rec.state = DOWNLOAD_STATE_STOPPED;
        report(t->rec);
    }
    return 0;
}

int SvcDownloads::AvRecordDownloadTaskClear(unsigned int taskId)
{
    if (const int rc = svc::requireSession())
        return rc;
    Downloads& d = dl();
    std::unique_lock<std::mutex> lock(d.mutex);
    auto t = d.findLocked(taskId);
    if (!t)
        return SvcErr::NOT_FOUND;
    if (t->running) {
        t->stopRequested = true;
        d.wake.notify_all();
        d.released.wait(lock, [&] { return !t->running; });
    }
    d.tasks.remove(t);
    const bool unfinished = t->rec.state != DOWNLOAD_STATE_FINISHED;
    const QString partial = partialPath(t->rec.folder, t->rec.fileName);
    lock.unlock();
    if (unfinished) {
        if (QFileInfo(partial).isFile())
            QFile::remove(partial);
        svc::endUnfinished(partial);
    }
    return 0;
}

int SvcDownloads::AvRecordReDownload(CDownloadTaskBean task)
{
    if (const int rc = requireRight(SvcRight::DOWNLOAD_RECORDING))
        return rc;
    const QString name = safeFileName(task.fileName);
    if (name.isEmpty())
        return SvcErr::INVALID_PARAM;
    Downloads& d = dl();
    CDownloadTaskBean copy;
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        auto t = d.findLocked(task.taskId);
        if (!t)
            return SvcErr::NOT_FOUND;
        if (t->running || t->rec.state == DOWNLOAD_STATE_WAITING)
            return 0; // queued already
        // The unfinished file of the last run is started afresh.
        if (t->rec.state != DOWNLOAD_STATE_FINISHED) {
            const QString partial = partialPath(t->rec.folder, t->rec.fileName);
            if (QFileInfo(partial).isFile())
                QFile::remove(partial);
            svc::endUnfinished(partial);
        }
        t->rec.fileName = freeNameLocked(d, t->rec.folder, name, t->rec.taskId);
        t->rec.state = DOWNLOAD_STATE_WAITING;
        t->rec.progress = 0;
        t->rec.handle = nullptr;
        t->rec.segIndex = 0;
        ++t->rec.retries;
        ensureWorkersLocked(d);
        report(t->rec);
    }
    d.wake.notify_all();
    return 0;
}

int SvcDownloads::AvGetRecordDownloadSpeed(void* handle, int& rate)
{
    rate = 0;
    if (const int rc = requireSession())
        return rc;
    if (!handle)
        return SvcErr::INVALID_PARAM;
    Downloads& d = dl();
    std::lock_guard<std::mutex> lock(d.mutex);
    for (auto& t : d.tasks) {
        if (t->running && t->rec.handle == handle) {
            rate = t->rate;
            return 0;
        }
    }
    return SvcErr::NOT_FOUND;
}
