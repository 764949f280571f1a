#include "media/kept_recordings.h"

#include "base/log.h"
#include "base/private_files.h"
#include "common_util.h"
#include "core/core.h"
#include "core/unfinished_files.h"
#include "media/live_recording.h"
#include "media/live_stream.h"
#include "media/video_reader.h"
#include "sim/recordings.h"
#include "store/store.h"
#include "svc_errors.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include <sqlite3.h>

namespace svc {
namespace media {

namespace {

QString keptFolder(CHN_ID chnId)
{
    return QStringLiteral("%1CentreRecordings/%2/")
        .arg(CCommonUtil::GetDefaultDataPath(), QString::number(chnId));
}

// The store's row of each piece being written, by its final name.
struct KeptRows
{
    std::mutex mutex;
    std::map<QString, long long> rows;
};

long long keptListPiece(CHN_ID chnId, long long begin)
{
    long long row = -1;
    core().store().write([&](sqlite3* db) -> int {
        Statement st(db, "INSERT INTO central_records(chn_id, begin, end) "
                         "SELECT id, ?, ? FROM channels WHERE id = ?");
        st.bind(1, begin).bind(2, begin).bind(3, chnId);
        if (!st.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        row = sqlite3_last_insert_rowid(db);
        return 0;
    });
    return row;
}

void keptSetEnd(long long row, long long end)
{
    core().store().write([&](sqlite3* db) -> int {
        Statement st(db, "UPDATE central_records SET end = MAX(begin, ?) WHERE id = ?");
        st.bind(1, end).bind(2, row);
        return st.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
}

// A piece found to begin earlier than it was listed: its row begins then.
void keptSetBegin(long long row, long long begin)
{
    core().store().write([&](sqlite3* db) -> int {
        Statement st(db, "UPDATE central_records SET begin = ?, end = MAX(end, ?) WHERE id = ?");
        st.bind(1, begin).bind(2, begin).bind(3, row);
        return st.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
}

void keptUnlist(long long row)
{
    core().store().write([&](sqlite3* db) -> int {
        Statement st(db, "DELETE FROM central_records WHERE id = ?");
        st.bind(1, row);
        return st.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
}

// Who hears a channel's pieces begin and end: each holder's own ear, by its
// handle. Taken on the stream's thread with the recording's lock held, and
// never with another lock under it.
struct KeptEars
{
    std::mutex mutex;
    // The pieces being written: two a moment at a handover, while the last
    // one takes what its stream had received before it was stopped.
    int writing = 0;
    std::map<N_HWND, std::function<void(bool)>> ears;

    void heard(bool on)
    {
        std::lock_guard<std::mutex> lock(mutex);
        const bool was = writing > 0;
        writing = std::max(0, writing + (on ? 1 : -1));
        if ((writing > 0) == was)
            return;
        for (auto& e : ears)
            e.second(writing > 0);
    }
};

// A channel's recording on the centre. One piece at a time a channel,
// whoever asks for it: a pane's hand-started recording and the schedule's
// at once are one recording, so that the timeline, playback and a download
// find the channel's time once, not twice over. It is written from the
// stream of the holder that started it (source); when that one lets go
// while others hold it, the piece ends there and the next begins at the
// next key frame of another holder's stream.
struct KeptChannel
{
    N_HWND source = nullptr;
    std::shared_ptr<LiveRecording> recording;
    std::shared_ptr<KeptEars> ears = std::make_shared<KeptEars>();
    std::vector<N_HWND> holders; // in the order they came, the source among them
};

struct KeptRecordings : FamilyState
{
    explicit KeptRecordings(Core&) {}
    ~KeptRecordings() override { stop(); }
    void stop() override
    {
        std::map<CHN_ID, KeptChannel> all;
        {
            std::lock_guard<std::mutex> lock(mutex);
            all.swap(channels);
            holders.clear();
        }
        for (auto& c : all) {
            removeLiveSink(c.second.source, c.second.recording);
            c.second.recording->close();
        }
    }
    std::mutex mutex;
    std::map<CHN_ID, KeptChannel> channels;
    std::map<N_HWND, CHN_ID> holders; // each holder's channel
};

} // namespace

std::vector<KeptPiece> keptPieces(CHN_ID chnId, double from, double to)
{
    std::vector<KeptPiece> out;
    // The spans listed, by their begin second.
    std::map<long long, long long> ends;
    core().store().read([&](sqlite3* db) {
        Statement st(db, "SELECT begin, end FROM central_records WHERE chn_id = ? AND end > ? "
                         "AND begin < ? + 1");
        st.bind(1, chnId).bind(2, qint64(std::floor(from))).bind(3, qint64(std::ceil(to)));
        while (st.next())
            ends[st.int64(0)] = std::max(ends[st.int64(0)], st.int64(1));
        return 0;
    });
    if (ends.empty())
        return out;
    const QString folder = keptFolder(chnId);
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.ts")}, QDir::Files,
                                                     QDir::Name);
    for (const QString& name : names) {
        bool ok = false;
        const qint64 beginMs = name.chopped(3).toLongLong(&ok);
        if (!ok)
            continue;
        const long long second = beginMs >= 0 ? beginMs / 1000 : -((999 - beginMs) / 1000);
        auto it = ends.find(second);
        if (it == ends.end())
            continue;
        KeptPiece p;
        p.path = folder + name;
        p.begin = double(beginMs) / 1000.0;
        p.end = std::max(p.begin, double(it->second));
        if (p.end > from && p.begin < to)
            out.push_back(p);
    }
    std::sort(out.begin(), out.end(),
              [](const KeptPiece& a, const KeptPiece& b) { return a.begin < b.begin; });
    return out;
}

int firstPiece(const std::vector<KeptPiece>& pieces, QString& path, double& base, double& length)
{
    if (pieces.empty())
        return SvcErr::NOT_FOUND;
    path = pieces.front().path;
    base = pieces.front().begin;
    length = pieces.front().end - pieces.front().begin;
    return SvcErr::OK;
}

namespace {

// A recording of the channel's stream on the centre, whose pieces' begins
// and ends ears hears.
std::shared_ptr<LiveRecording> keptRecordingOf(CHN_ID chnId, const std::shared_ptr<KeptEars>& ears)
{
    auto rows = std::make_shared<KeptRows>();
    LiveRecording::Setup setup;
    setup.container = Container::Ts;
    const long long shift = deviceClockShift(chnId);
    setup.nowMs = [shift] { return QDateTime::currentMSecsSinceEpoch() + shift * 1000; };
    setup.reserve = [chnId, rows](qint64 beginMs) -> QString {
        const QString folder = keptFolder(chnId);
        makePrivateFolder(CCommonUtil::GetDefaultDataPath(), folder);
        const QString path = folder + QString::number(beginMs) + QStringLiteral(".ts");
        const QString scratch = temporaryNameOf(path);
        // Plays up to where it stops: a kill leaves the piece to its name.
        if (beginUnfinished(scratch, path, UnfinishedKind::PlayableToTheCut) != 0)
            return QString();
        QFile placeholder(scratch);
        if (!placeholder.open(QIODevice::WriteOnly)) {
            endUnfinished(scratch);
            return QString();
        }
        restrictToOwner(scratch);
        const long long second = beginMs >= 0 ? beginMs / 1000 : -((999 - beginMs) / 1000);
        const long long row = keptListPiece(chnId, second);
        std::lock_guard<std::mutex> rowLock(rows->mutex);
        rows->rows[path] = row;
        return path;
    };
    const auto endOf = [](const LiveRecording::Piece& p) {
        return qint64(std::ceil(double(p.beginMs) / 1000.0 + p.seconds));
    };
    setup.grown = [rows, endOf](const LiveRecording::Piece& p) {
        std::lock_guard<std::mutex> rowLock(rows->mutex);
        auto it = rows->rows.find(p.path);
        if (it != rows->rows.end() && it->second > 0)
            keptSetEnd(it->second, endOf(p));
    };
    // Named by its first picture's moment, which its later pictures placed
    // earlier than it came: the name is free unless a piece has it.
    setup.rebegin = [chnId, rows](const LiveRecording::Piece& reserved, qint64 beginMs) -> QString {
        const QString path = keptFolder(chnId) + QString::number(beginMs) + QStringLiteral(".ts");
        if (QFileInfo::exists(path) || QFileInfo::exists(temporaryNameOf(path)))
            return QString();
        std::lock_guard<std::mutex> rowLock(rows->mutex);
        auto it = rows->rows.find(reserved.path);
        if (it == rows->rows.end() || rows->rows.count(path))
            return QString();
        const long long row = it->second;
        rows->rows.erase(it);
        rows->rows[path] = row;
        if (row > 0)
            keptSetBegin(row, beginMs >= 0 ? beginMs / 1000 : -((999 - beginMs) / 1000));
        return path;
    };
    setup.begun = [ears](const LiveRecording::Piece&) { ears->heard(true); };
    setup.finished = [rows, endOf, chnId, ears](const LiveRecording::Piece& p, bool whole) {
        ears->heard(false);
        long long row = -1;
        {
            std::lock_guard<std::mutex> rowLock(rows->mutex);
            for (auto it = rows->rows.begin(); it != rows->rows.end(); ++it)
                if (CCommonUtil::GetFilePath(it->first) == CCommonUtil::GetFilePath(p.path)
                    && QFileInfo(it->first).completeBaseName() == QString::number(p.beginMs)) {
                    row = it->second;
                    rows->rows.erase(it);
                    break;
                }
        }
        if (row <= 0)
            return;
        if (whole) {
            keptSetEnd(row, endOf(p));
            svcLog(2, "svc/media", __LINE__,
                   QStringLiteral("Centre recording of channel [%1] kept: %2 s")
                       .arg(chnId)
                       .arg(p.seconds, 0, 'f', 1));
        } else {
            keptUnlist(row);
        }
    };
    return std::make_shared<LiveRecording>(std::move(setup));
}

} // namespace

bool startKeptRecording(N_HWND hWnd, CHN_ID chnId, std::function<void(bool)> writing)
{
    KeptRecordings& all = core().family<KeptRecordings>();
    std::lock_guard<std::mutex> lock(all.mutex);
    if (all.holders.count(hWnd))
        return true;
    auto it = all.channels.find(chnId);
    if (it == all.channels.end()) {
        KeptChannel kept;
        kept.recording = keptRecordingOf(chnId, kept.ears);
        if (!addLiveSink(hWnd, kept.recording))
            return false;
        kept.source = hWnd;
        it = all.channels.emplace(chnId, std::move(kept)).first;
    } else {
        svcLog(2, "svc/media", __LINE__,
               QStringLiteral("Centre recording of channel [%1] joins the one running").arg(chnId));
    }
    it->second.holders.push_back(hWnd);
    all.holders[hWnd] = chnId;
    if (writing) {
        KeptEars& ears = *it->second.ears;
        std::lock_guard<std::mutex> earsLock(ears.mutex);
        ears.ears[hWnd] = writing;
        if (ears.writing > 0)
            writing(true); // joins a piece being written
    }
    return true;
}

namespace {

// whole, ended: as stopKeptRecording()'s.
bool endKept(N_HWND hWnd, bool whole, std::function<void()> ended)
{
    Core* c = existingCore();
    if (!c)
        return false;
    KeptRecordings& all = c->family<KeptRecordings>();
    std::lock_guard<std::mutex> lock(all.mutex);
    auto held = all.holders.find(hWnd);
    if (held == all.holders.end())
        return false;
    const CHN_ID chnId = held->second;
    all.holders.erase(held);
    auto it = all.channels.find(chnId);
    if (it == all.channels.end()) {
        if (ended)
            ended();
        return true;
    }
    KeptChannel& kept = it->second;
    kept.holders.erase(std::remove(kept.holders.begin(), kept.holders.end(), hWnd),
                       kept.holders.end());
    {
        KeptEars& ears = *kept.ears;
        std::lock_guard<std::mutex> earsLock(ears.mutex);
        auto ear = ears.ears.find(hWnd);
        if (ear != ears.ears.end()) {
            if (ears.writing > 0)
                ear->second(false); // no longer its piece
            ears.ears.erase(ear);
        }
    }
    if (kept.source != hWnd) {
        if (ended)
            ended();
        return true; // the others' piece goes on
    }
    if (whole) {
        const std::shared_ptr<LiveRecording> last = kept.recording;
        leaveLiveStream(hWnd, last, [last, ended] {
            last->close();
            if (ended)
                ended();
        });
    } else {
        removeLiveSink(hWnd, kept.recording);
        kept.recording->close();
    }
    // Handed over to the next holder's stream: its piece starts at the next
    // key frame that stream receives, after the one just finished rather
    // than over its end.
    while (!kept.holders.empty()) {
        const N_HWND next = kept.holders.front();
        kept.recording = keptRecordingOf(chnId, kept.ears);
        if (addLiveSink(next, kept.recording, false)) {
            kept.source = next;
            return true;
        }
        kept.holders.erase(kept.holders.begin()); // its stream is gone
        all.holders.erase(next);
    }
    all.channels.erase(it);
    return true;
}

} // namespace

bool endKeptRecording(N_HWND hWnd)
{
    return endKept(hWnd, false, nullptr);
}

bool stopKeptRecording(N_HWND hWnd, std::function<void()> ended)
{
    return endKept(hWnd, true, std::move(ended));
}

void settleKeptPieces(const QStringList& kept)
{
    const QString root =
        QStringLiteral("%1CentreRecordings/").arg(CCommonUtil::GetDefaultDataPath());
    for (const QString& path : kept) {
        if (!path.startsWith(root) || !path.endsWith(QLatin1String(".ts")))
            continue;
        const QFileInfo file(path);
        bool okChannel = false;
        bool okBegin = false;
        const CHN_ID chnId = file.dir().dirName().toLongLong(&okChannel);
        const qint64 beginMs = file.completeBaseName().toLongLong(&okBegin);
        if (!okChannel || !okBegin)
            continue;
        VideoReader reader;
        if (reader.open(path) != SvcErr::OK)
            continue;
        const long long second = beginMs >= 0 ? beginMs / 1000 : -((999 - beginMs) / 1000);
        const long long end = qint64(std::ceil(double(beginMs) / 1000.0 + reader.duration()));
        core().store().write([&](sqlite3* db) -> int {
            Statement st(db, "UPDATE central_records SET end = MAX(end, ?) "
                             "WHERE chn_id = ? AND begin = ?");
            st.bind(1, end).bind(2, chnId).bind(3, second);
            return st.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
        });
    }
}

} // namespace media
} // namespace svc
