// The panes of the simulated walls beyond live channels: the pictures drawn
// into the client's pane views, recordings, pane audio, and the sequences
// that one library thread steps on the library's clock.

#include "base/thread_name.h"
#include "svc_wall_pane_ops.h"

#include "common_util.h"

#include "core/core.h"
#include "core/device_store.h"
#include "media/channel_look.h"
#include "media/frame_engine.h"
#include "media/frame_painter.h"
#include "patrol_store.h"
#include "store/store.h"
#include "svc_beans_device.h"
#include "svc_beans_media.h"
#include "svc_clock.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "user_accounts.h"
#include "wall_panes.h"

#include <sqlite3.h>

#include <QtGlobal>

#include <algorithm>
#include <climits>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <tuple>
#include <vector>

using namespace svc;

namespace {

// Names one pane of one wall: the window's id and the pane's zero-based index in its split. The
// ordering makes it usable as a map key, and since the wall compares first, a wall's panes lie
// together.
struct WallPaneKey
{
    long long wall = 0;
    int wnd = 0;
    int sub = 0;
    bool operator<(const WallPaneKey& o) const
    {
        return std::tie(wall, wnd, sub) < std::tie(o.wall, o.wnd, o.sub);
    }
};

// A recording a pane plays: its task and span (device seconds), and where
// it was at an instant of the device clock, with how it runs from there.
struct WallPanePlayback
{
    // Ties this record to the pane's nTaskNo in the stored scene. When the two differ, the pane
    // has moved on to something else and the record is treated as absent.
    int taskNo = -1;
    qint64 startS = 0;
    qint64 endS = 0;
    // The anchors are in milliseconds while the span above is in seconds, hence the factors of
    // 1000 wherever the two meet.
    qint64 anchorRecMs = 0;
    qint64 anchorDevMs = 0;
    bool paused = false;
    int speed = PLAYBACK_SPEED_NORMAL;

    // Recording time per device time: negative backwards.
    double rate() const
    {
        // The magnification carries no direction, so the sign is added here: a backward speed with
        // magnification 2 gives -2.
        const double m = CCommonUtil::GetPlaybackSpeedMagnification(speed);
        return CCommonUtil::IsPlayForward(speed) ? m : -m;
    }
    // The recording's time at the device instant, held within its span.
    qint64 recMsAt(qint64 devMs) const
    {
        // With the anchor at recording time 100000 and device time 5000, device time 8000 gives
        // 106000 at rate 2 and 94000 at rate -2. While paused, the anchor itself is the answer,
        // however much device time has passed.
        qint64 t = anchorRecMs;
        if (!paused)
            t += qint64(double(devMs - anchorDevMs) * rate());
        // A recording that runs past either end of its span stays at that end; nothing here stops
        // it or starts it over.
        return std::max(startS * 1000, std::min(endS * 1000, t));
    }
    // Goes on from where it is now under new settings.
    void reanchor(qint64 devMs)
    {
        // The recording time has to be taken first, since recMsAt measures from the old device
        // anchor. The other way round, the elapsed time would come out as 0 and the position would
        // fall back to the old anchor.
        anchorRecMs = recMsAt(devMs);
        anchorDevMs = devMs;
    }
};

// The client's pane views and the recordings the panes play.
class WallPaneViews : public FamilyState
{
public:
    explicit WallPaneViews(Core&) {}
    // Guards the three maps below. It is not recursive, and redrawWallPanes takes it, so it must
    // be released before any redraw. Store reads and drawing are done without it.
    std::mutex mutex;
    std::map<WallPaneKey, N_HWND> views;
    std::map<WallPaneKey, WallPanePlayback> playbacks;
    // What each view was last given: channel, stream, play type, task.
    std::map<WallPaneKey, std::tuple<long long, int, int, int>> drawn;
};

// Reads the channel from the store at each call, so its name and rights are current. out is
// written only when the answer is 0; otherwise it is NOT_FOUND or a store error.
int wallPaneChannel(long long chnId, CChannelBean& out)
{
    return core().store().read([&](sqlite3* db) -> int {
        const std::string sql = std::string("SELECT ") + kChannelColumns
                                + " FROM channels c JOIN devices d ON d.id = c.device_id "
                                  "WHERE c.id = ?";
        Statement st(db, sql.c_str());
        st.bind(1, chnId);
        if (st.next()) {
            out = readChannel(st);
            return 0;
        }
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
    });
}

// Hands out a copy of the stored scene; changing it has no effect on the wall, which is what
// editWallScene is for. The sequences and the device id are filled only when asked for.
int readWallSceneOf(long long wallId, std::list<CVideoWallSceneWndBean>& windows,
                    WallSceneSequences* sequences = nullptr, long long* devId = nullptr)
{
    return core().store().read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT scene, dev_id FROM video_walls WHERE id = ?");
        st.bind(1, wallId);
        if (!st.next())
            return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        decodeScene(st.text(0), windows, nullptr, sequences);
        if (devId)
            *devId = st.int64(1);
        return 0;
    });
}

// The result points into windows and lives no longer than that list. It is null for a window that
// is not open, for an index outside the current split even if the map still holds it, and for a
// pane without an entry.
const CVideoWallSceneSubWndInfo* wallPaneIn(const std::list<CVideoWallSceneWndBean>& windows,
                                            int wnd, int sub)
{
    for (const CVideoWallSceneWndBean& w : windows)
        if (w.nWndId == wnd) {
            if (sub < 0 || sub >= wallLayoutPanes(w.nLayout))
                return nullptr;
            auto it = w.mapSubWnd.find(sub);
            return it == w.mapSubWnd.end() ? nullptr : &it->second;
        }
    return nullptr;
}

CVideoWallSceneWndBean* wallWindowIn(std::list<CVideoWallSceneWndBean>& windows, int wnd)
{
    for (CVideoWallSceneWndBean& w : windows)
        if (w.nWndId == wnd)
            return &w;
    return nullptr;
}

// The window of a pane request and the pane's index checked against its
// split: 0, NOT_FOUND or INVALID_PARAM.
int wallPaneCheck(std::list<CVideoWallSceneWndBean>& windows, int wnd, int sub,
                  CVideoWallSceneWndBean*& out)
{
    // out is null only with NOT_FOUND. With INVALID_PARAM it already points to the window, so
    // callers go by the returned code.
    out = wallWindowIn(windows, wnd);
    if (!out)
        return SvcErr::NOT_FOUND;
    if (sub < 0 || sub >= wallLayoutPanes(out->nLayout))
        return SvcErr::INVALID_PARAM;
    return 0;
}

// What the decoder decodes in a pane, drawn into its view: the channel's
// live picture of that stream, the recording at its time, a signal source's
// test picture naming the input, or nothing.
void drawWallPane(N_HWND hWnd, const CVideoWallSceneSubWndInfo* pane,
                  const WallPanePlayback* playback)
{
    CChannelBean chn;
    // The channel is looked up last, so an idle pane costs no store read. A channel that no longer
    // exists blanks the view just as an empty pane does.
    if (!pane || pane->lChnId <= 0 || pane->nPlayType == 0
        || wallPaneChannel(pane->lChnId, chn) != 0) {
        media::showDecoded(hWnd, nullptr, 0, 0);
        return;
    }
    const bool signal = chn.type == CHANNEL_TYPE_SIGNAL_SOURCE;
    // Streams are held within 0 to 2, so 5 is drawn as 2. A signal source is drawn as stream 0
    // whatever the pane asks for.
    const int stream = signal ? 0 : std::min(2, std::max(0, pane->nStream));
    const SimStream st = channelStream(pane->lChnId, stream);
    media::PictureInfo info;
    info.chnId = pane->lChnId;
    info.name = QString::fromStdString(chn.name);
    info.stream = stream;
    info.streamWidth = st.width;
    info.streamHeight = st.height;
    if (!signal)
        applyChannelLook(pane->lChnId, info);
    // The task numbers must match, so that a playback record left from an earlier recording in
    // this pane does not set the time of this one.
    if (pane->nPlayType == 4 && playback && playback->taskNo == pane->nTaskNo) {
        info.recorded = true;
        // shown = device * rate + offset, from the anchor on.
        const double rate = playback->rate();
        // Rewrites the anchor as a line through device time 0. Anchored at recording 100000 and
        // device 5000 with rate 2, the offset is 90000; at device 8000 the picture shows 16000 +
        // 90000 = 106000, the same as recMsAt.
        const qint64 offsetMs = playback->anchorRecMs
                                - qint64(double(playback->anchorDevMs) * rate);
        info.timeMs = playback->anchorRecMs;
        media::showDecoded(hWnd, &info, st.fps, offsetMs, rate, !playback->paused);
        return;
    }
    media::showDecoded(hWnd, &info, st.fps, 0);
}

void announceWallAudio(long long wallId, int wndId, int subWnd)
{
    // The list travels as a pointer inside the event and has to outlive this call. It is therefore
    // made on the heap, handed to the bus along with the event, and not deleted here.
    auto* changes = new std::list<CVideoWallChange>(1);
    changes->front().v1 = wallId;
    changes->front().v2 = wndId;
    changes->front().v3 = subWnd;
    core().bus().postKept(
        CEventBean(SvcEvent::WALL_AUDIO_OUT, reinterpret_cast<long long>(changes), 0, 0), changes);
}

// Empties a pane; its audio output stays with it.
void clearWallPane(CVideoWallSceneWndBean& w, int sub)
{
    // Copied by value before the pane is overwritten. The index operator also creates a missing
    // entry, so the pane exists afterwards; callers have checked sub against the split by then.
    const CAudioOutInfo audio = w.mapSubWnd[sub].audio;
    w.mapSubWnd[sub] = CVideoWallSceneSubWndInfo();
    w.mapSubWnd[sub].nSubWndId = sub;
    w.mapSubWnd[sub].audio = audio;
}

// Draws what the wall's panes decode into their views: every view of the
// wall, or the one of key.
void redrawWallPanes(long long wallId, const WallPaneKey* only)
{
    // Without a running core there are no views to draw, and this must not bring one into being.
    Core* c = existingCore();
    if (!c)
        return;
    WallPaneViews& f = c->family<WallPaneViews>();
    std::vector<std::pair<WallPaneKey, N_HWND>> views;
    std::map<WallPaneKey, WallPanePlayback> playbacks;
    {
        // Views and playbacks are copied under the lock, so that the store read and the drawing
        // below do not hold up other callers.
        std::lock_guard<std::mutex> lock(f.mutex);
        for (const auto& kv : f.views)
            if (kv.first.wall == wallId
                && (!only || (kv.first.wnd == only->wnd && kv.first.sub == only->sub)))
                views.push_back(kv);
        playbacks = f.playbacks;
    }
    if (views.empty())
        return;
    std::list<CVideoWallSceneWndBean> windows;
    // A wall that cannot be read counts as one without windows, so its views go blank and do not
    // keep an outdated picture.
    if (readWallSceneOf(wallId, windows) != 0)
        windows.clear();
    for (const auto& kv : views) {
        const CVideoWallSceneSubWndInfo* pane = wallPaneIn(windows, kv.first.wnd, kv.first.sub);
        // All idle panes get the same zero tuple whatever channel or task they still carry, so a
        // change among those leftovers does not cause a redraw.
        const auto what = pane && pane->nPlayType != 0 ? std::make_tuple(
                              pane->lChnId, pane->nStream, pane->nPlayType, pane->nTaskNo)
                                                       : std::make_tuple(0LL, 0, 0, 0);
        {
            // A view that shows the same stream goes on as it is.
            std::lock_guard<std::mutex> lock(f.mutex);
            auto d = f.drawn.find(kv.first);
            // A request for one pane draws in any case: a pause, seek or speed change leaves
            // channel, stream, play type and task as they were, and comparing them would skip the
            // redraw it needs.
            if (!only && d != f.drawn.end() && d->second == what)
                continue;
            f.drawn[kv.first] = what;
        }
        auto pb = playbacks.find(kv.first);
        drawWallPane(kv.second, pane, pb == playbacks.end() ? nullptr : &pb->second);
    }
}

// ---- Sequences -----------------------------------------------------------

enum WallSeqKind { WALL_SEQ_BINDING = 0, WALL_SEQ_WALL = 1, WALL_SEQ_WINDOW = 2 };

// Names one sequence on one wall. The id is a binding id or a window id depending on the kind; the
// whole-wall display has just one entry and uses 1, so that scheduling and unscheduling meet on
// the same key.
struct WallSeqKey
{
    long long wall = 0;
    int kind = WALL_SEQ_BINDING;
    long long id = 0;
    bool operator<(const WallSeqKey& o) const
    {
        return std::tie(wall, kind, id) < std::tie(o.wall, o.kind, o.id);
    }
};

// The sequence entry a key names in a scene's sequences; null when gone.
WallSceneSequences::Display* wallSeqDisplay(WallSceneSequences& s, const WallSeqKey& key)
{
    // Meant for wall and window keys; a binding's id would be looked up as a window id here. The
    // wall display exists even when idle, so only a window's answer can be null.
    if (key.kind == WALL_SEQ_WALL)
        return &s.wall;
    auto it = s.windows.find(int(key.id));
    return it == s.windows.end() ? nullptr : &it->second;
}

// The result points into the scene's bindings, so it must not be used after detachWallBindWindows
// or another call that erases from them.
WallSceneSequences::Binding* wallSeqBinding(WallSceneSequences& s, long long bindId)
{
    for (WallSceneSequences::Binding& b : s.bindings)
        if (b.info.lBindId == bindId)
            return &b;
    return nullptr;
}

// The entry's resource, state and step, and the windows it plays on (the
// whole wall in window-number order for the wall display).
struct WallSeqEntry
{
    long long resource = 0;
    // State and step point into the scene passed to wallSeqEntry: inside editWallScene, writing
    // through them changes the wall. State 0 is stopped, 1 playing and 2 paused.
    int* state = nullptr;
    long long* step = nullptr;
    std::vector<int> windows;
};

// Gives the three kinds of sequence one shape, so that stepWallSequence need not tell them apart
// when it moves them. Answers false when the binding or the window's entry is gone.
bool wallSeqEntry(WallSceneSequences& s, std::list<CVideoWallSceneWndBean>& windows,
                  const WallSeqKey& key, WallSeqEntry& out)
{
    if (key.kind == WALL_SEQ_BINDING) {
        WallSceneSequences::Binding* b = wallSeqBinding(s, key.id);
        if (!b)
            return false;
        out.resource = b->info.lPatrolId;
        out.state = &b->state;
        out.step = &b->step;
        out.windows = b->info.vecWndId;
        return true;
    }
    WallSceneSequences::Display* d = wallSeqDisplay(s, key);
    if (!d)
        return false;
    out.resource = d->resource;
    out.state = &d->state;
    out.step = &d->step;
    if (key.kind == WALL_SEQ_WINDOW) {
        out.windows = {int(key.id)};
    } else {
        std::vector<const CVideoWallSceneWndBean*> sorted;
        for (const CVideoWallSceneWndBean& w : windows)
            sorted.push_back(&w);
        // Pointers are sorted, so the scene's own window order stays as it is. Windows with the
        // same number keep their order in the scene, which makes the filling order repeatable.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](auto* a, auto* b) { return a->nWndNo < b->nWndNo; });
        for (const CVideoWallSceneWndBean* w : sorted)
            out.windows.push_back(w->nWndId);
    }
    return true;
}

// Holds the time at which each playing sequence moves on, and the end of a running alarm, for one
// thread started on first use. The timetable is in memory only; resumeWallSequences rebuilds it
// from the stored states.
class WallSequencer : public FamilyState
{
public:
    explicit WallSequencer(Core&) {}
    ~WallSequencer() override { stop(); }

    void stop() override
    {
        {
            // Set under the mutex, so the thread cannot check the flag, miss the change and then
            // go to sleep past the notification.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_cv.notify_all();
        // Joined without the lock, because the thread needs the mutex to leave its wait and to end
        // its round. Holding it here would block both for good.
        if (m_thread.joinable())
            m_thread.join();
        // Once the thread has ended, everything returns to its starting state, so a later schedule
        // can start a new thread with an empty timetable.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = false;
        m_due.clear();
        m_alarmOver = false;
    }

    // Sets or replaces the key's next time; a time already past is taken up at once. While the
    // sequencer is stopping the request is dropped, since it would otherwise start work that stop
    // is about to clear.
    void schedule(const WallSeqKey& key, SvcClock::TimePoint at)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopping)
                return;
            m_due[key] = at;
            startLocked();
        }
        m_cv.notify_all();
    }

    // The thread is not woken: at worst it wakes at the old time, finds nothing due and goes back
    // to waiting.
    void unschedule(const WallSeqKey& key)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_due.erase(key);
    }

    // Only the latest end counts. With an end 10 seconds away, a call with 30 moves it out and a
    // call with 5 changes nothing, so overlapping alarms give one event, after the last of them.
    void alarmOverIn(int seconds)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopping)
                return;
            const SvcClock::TimePoint at = SvcClock::Get().Now() + std::chrono::seconds(seconds);
            if (!m_alarmOver || at > m_alarmAt)
                m_alarmAt = at;
            m_alarmOver = true;
            startLocked();
        }
        m_cv.notify_all();
    }

private:
    // The caller holds m_mutex. The thread stays joinable until stop joins it, so a second one is
    // not started beside it.
    void startLocked()
    {
        if (!m_thread.joinable())
            m_thread = svc::namedThread("wall-ops", [this] { run(); });
    }

    void run();

    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::thread m_thread;
    bool m_stopping = false;
    std::map<WallSeqKey, SvcClock::TimePoint> m_due;
    // True while an alarm's end is still awaited, not once it is over; m_alarmAt has a meaning
    // only during that time.
    bool m_alarmOver = false;
    SvcClock::TimePoint m_alarmAt;
};

// The stream a sequence item plays in a window of that layout.
int wallSeqStream(int itemStream, int layout)
{
    int stream = itemStream;
    // An item without a usable stream, such as the default 255, follows the window's split: stream
    // 0 up to four panes, 1 above. For an unknown layout SwitchStreamId writes nothing, and the 0
    // set here stays.
    if (stream < 0 || stream > 2) {
        stream = 0;
        SvcWallPaneOps::SwitchStreamId(layout, stream);
    }
    return stream;
}

// Moves the entry by delta pages and, when it plays (or moved), puts the
// page's channels in its windows' panes; newState >= 0 sets its state
// first. A timed step moves only an entry that plays. Answers the dwell time
// in seconds (0: nothing more to step), or a negative error code.
int stepWallSequence(const WallSeqKey& key, int delta, int newState, bool timed = false)
{
    // Works in three stages: read the scene to learn the resource, read the resource and its
    // channels, then edit the scene. The edit looks the entry up afresh, because it may have gone
    // in the meantime.
    long long resource = 0;
    {
        std::list<CVideoWallSceneWndBean> windows;
        WallSceneSequences s;
        // Errors are returned negated to keep them apart from dwell times; controlWallSequence
        // turns them back.
        if (const int rc = readWallSceneOf(key.wall, windows, &s))
            return -rc;
        WallSeqEntry e;
        if (!wallSeqEntry(s, windows, key, e))
            return -int(SvcErr::NOT_FOUND);
        resource = e.resource;
    }
    CPatrolBean patrol;
    // A failure is kept and not returned at once, because the edit below still has to set the
    // sequence's state to stopped.
    const int prc = readPatrolResource(resource, patrol);
    // Each item's channel as it is now; a channel gone since plays nothing.
    struct Item
    {
        CChannelBean chn;
        bool found = false;
        int stream = 255;
    };
    std::vector<Item> items;
    for (const CPatrolRes& r : patrol.resList) {
        Item item;
        // A missing channel keeps its place in the list. Leaving it out would shift the items
        // after it to other panes and pages.
        item.found = wallPaneChannel(r.chnId, item.chn) == 0;
        item.stream = r.streamType;
        items.push_back(item);
    }
    int refused = 0;
    std::list<long long> touched;
    int interval = 0;
    const int rc = editWallScene(
        key.wall,
        [&](const CVideoWallInfo&, const CADUCapability&,
            std::list<CVideoWallSceneWndBean>& windows, std::list<CVideoWallLEDBean>&,
            WallSceneSequences& s) -> int {
            WallSeqEntry e;
            if (!wallSeqEntry(s, windows, key, e))
                return int(SvcErr::NOT_FOUND);
            if (prc != 0 || items.empty()) {
                *e.state = 0; // the resource went: the sequence stops
                refused = prc != 0 ? prc : int(SvcErr::NOT_FOUND);
                return 0;
            }
            // The sequence may have been paused or stopped between falling due and this edit. The
            // interval then stays 0, so the thread does not put it back on the timetable.
            if (timed && *e.state != 1)
                return 0;
            if (newState >= 0)
                *e.state = newState;
            *e.step += delta;
            std::vector<std::pair<CVideoWallSceneWndBean*, int>> panes;
            for (int id : e.windows)
                if (CVideoWallSceneWndBean* w = wallWindowIn(windows, id)) {
                    // A window of a binding or of its own sequence shows it in
                    // one pane; the whole-wall display fills every pane.
                    const int count = key.kind == WALL_SEQ_WALL ? wallLayoutPanes(w->nLayout) : 1;
                    for (int p = 0; p < count; ++p)
                        panes.emplace_back(w, p);
                    // Windows closed since the sequence was set up are passed over, and only those
                    // found are announced as changed.
                    touched.push_back(id);
                }
            // With none of its windows open there is nothing to fill, and the interval left at 0
            // takes the sequence off the timetable.
            if (panes.empty())
                return 0;
            const long long n = static_cast<long long>(items.size());
            const long long per = static_cast<long long>(panes.size());
            // Rounded up so that a part-filled last page counts: 10 items on 4 panes give (10 + 3)
            // / 4 = 3 pages.
            const long long pageCount = (n + per - 1) / per;
            // The step runs on without bounds in both directions and is folded into the pages
            // here. In C++ the remainder of a negative number is negative, hence the second round:
            // step -1 of 3 pages gives (-1 + 3) % 3 = 2, the last page.
            const long long page = ((*e.step % pageCount) + pageCount) % pageCount;
            for (size_t j = 0; j < panes.size(); ++j) {
                CVideoWallSceneWndBean& w = *panes[j].first;
                const int sub = panes[j].second;
                // Cleared before the item is looked at, so a pane with no item, a missing channel
                // or a refused one ends up empty and does not keep the previous page. With 10
                // items on 4 panes, page 2 fills two panes and empties the other two.
                clearWallPane(w, sub);
                const long long at = page * per + static_cast<long long>(j);
                if (at >= n)
                    continue;
                const Item& item = items[size_t(at)];
                // Sequences are live paths too: the channel's live right.
                if (!item.found || !(item.chn.rights & 0x1u)) {
                    // One refused item does not hold up the rest of the page. If several are
                    // refused, the last reason is the one reported.
                    refused = item.found ? int(SvcErr::NO_PERMISSION) : int(SvcErr::NOT_FOUND);
                    continue;
                }
                CVideoWallSceneSubWndInfo& pane = w.mapSubWnd[sub];
                pane.lChnId = item.chn.chnId;
                pane.nChnType = item.chn.type == CHANNEL_TYPE_SIGNAL_SOURCE ? 9 : 0;
                pane.nStream = wallSeqStream(item.stream, w.nLayout);
                pane.nPlayType = 2;
                // A new task number makes the pane differ from what its view was last given, so
                // redrawWallPanes draws it even when the channel is the same as before.
                pane.nTaskNo = nextWallStreamTask();
            }
            // At least one second while playing, since 0 tells the callers that nothing more is to
            // be stepped. A paused sequence answers 0 even though its page was just drawn.
            interval = *e.state == 1 ? std::max(1, patrol.interval) : 0;
            return 0;
        });
    if (rc != 0)
        return -rc;
    // Posted although the edit succeeded: the page change, or the stop of a sequence whose
    // resource went, is already stored by now.
    if (refused != 0)
        core().bus().post(CEventBean(SvcEvent::WALL_ERROR, key.wall, 2, refused));
    announceWallPanes(key.wall, touched);
    return interval;
}

// Each round takes what is due out of the timetable under the lock, steps it without the lock,
// then puts back what goes on playing. With nothing due, it waits for the earliest time it knows.
void WallSequencer::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopping) {
        const SvcClock::TimePoint now = SvcClock::Get().Now();
        std::vector<WallSeqKey> due;
        // An upper limit for the wait when nothing is pending; after it the loop simply looks
        // again.
        SvcClock::TimePoint next = now + std::chrono::hours(1);
        for (auto it = m_due.begin(); it != m_due.end();) {
            if (it->second <= now) {
                due.push_back(it->first);
                // Taken out before the step, so that a key found in the timetable afterwards must
                // have been scheduled anew meanwhile. That newer time then stands and is not
                // overwritten.
                it = m_due.erase(it);
            } else {
                next = std::min(next, it->second);
                ++it;
            }
        }
        bool alarmOver = false;
        if (m_alarmOver) {
            if (m_alarmAt <= now) {
                alarmOver = true;
                m_alarmOver = false;
            } else {
                next = std::min(next, m_alarmAt);
            }
        }
        if (due.empty() && !alarmOver) {
            // The wait ends early only for a stop or for something due before the time it was set
            // for. An entry moved later or removed needs no wake: the loop recomputes the earliest
            // time when this one passes.
            SvcClock::Get().WaitUntil(m_cv, lock, next, [&] {
                if (m_stopping)
                    return true;
                if (m_alarmOver && m_alarmAt < next)
                    return true;
                return std::any_of(m_due.begin(), m_due.end(),
                                   [&](const auto& kv) { return kv.second < next; });
            });
            continue;
        }
        // Steps read and write the store and post events. With the lock held, callers of schedule,
        // unschedule and stop would have to wait for all of that.
        lock.unlock();
        if (alarmOver)
            core().bus().post(CEventBean(SvcEvent::WALL_ALARM_OVER, 0, 0, 0));
        // Results of 0 or below are not put back: the sequence was paused, stopped or deleted, or
        // the step failed.
        std::vector<std::pair<WallSeqKey, int>> again;
        for (const WallSeqKey& key : due)
            again.emplace_back(key, stepWallSequence(key, 1, -1, true));
        lock.lock();
        // The next page is due a dwell time after this one was: counted from
        // a clock read after the step, it would slip by however long the
        // step took, and a clock moved meanwhile would push it a whole dwell
        // past the move.
        for (const auto& kv : again)
            if (kv.second > 0 && !m_due.count(kv.first))
                m_due[kv.first] = now + std::chrono::seconds(kv.second);
    }
}

WallSequencer& wallSequencer()
{
    return core().family<WallSequencer>();
}

// Applies an action to a sequence entry and keeps the thread's timetable in
// step: 0 or the error code.
int controlWallSequence(const WallSeqKey& key, int delta, int newState)
{
    const int r = stepWallSequence(key, delta, newState);
    if (r < 0)
        return -r;
    // An action by hand starts a full dwell time from now: a page turned with 2 of 10 seconds left
    // stays for 10 seconds, not 2. On an error, above, the timetable is left as it was.
    if (r > 0)
        wallSequencer().schedule(key, SvcClock::Get().Now() + std::chrono::seconds(r));
    else
        wallSequencer().unschedule(key);
    return 0;
}

// Windows of a binding: at least one, each open in the scene.
int checkWallBindWindows(const std::list<CVideoWallSceneWndBean>& windows,
                         const CPatrolSceneWndsBindInfo& bind)
{
    if (bind.vecWndId.empty())
        return SvcErr::INVALID_PARAM;
    for (int id : bind.vecWndId)
        if (std::none_of(windows.begin(), windows.end(),
                         [id](const CVideoWallSceneWndBean& w) { return w.nWndId == id; }))
            return SvcErr::NOT_FOUND;
    return 0;
}

// A window is in one binding at a time: the others let it go.
void detachWallBindWindows(WallSceneSequences& s, const std::vector<int>& ids, long long except)
{
    // With bindings of windows {1, 2} and {3}, claiming {2, 3} leaves the first with {1} and drops
    // the second as empty. The claiming binding passes its own id as the exception; one not yet
    // added passes -1.
    for (WallSceneSequences::Binding& b : s.bindings) {
        if (b.info.lBindId == except)
            continue;
        auto& v = b.info.vecWndId;
        v.erase(std::remove_if(
                    v.begin(), v.end(),
                    [&](int w) { return std::find(ids.begin(), ids.end(), w) != ids.end(); }),
                v.end());
        b.info.nWndCount = int(v.size());
    }
    // Erasing moves or destroys bindings, so pointers into the list from wallSeqBinding must not
    // be used after this.
    s.bindings.erase(std::remove_if(s.bindings.begin(), s.bindings.end(),
                                    [](const WallSceneSequences::Binding& b) {
                                        return b.info.vecWndId.empty();
                                    }),
                     s.bindings.end());
}

} // namespace

namespace svc {

void wallPanesChanged(long long wallId)
{
    // No key means all views of the wall, of which those still showing the same stream are left
    // running.
    redrawWallPanes(wallId, nullptr);
}

// Puts sequences stored as playing back on the timetable. Paused ones need no entry: they keep
// their page until someone acts on them.
void resumeWallSequences()
{
    std::list<long long> walls;
    core().store().read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT id FROM video_walls");
        while (st.next())
            walls.push_back(st.int64(0));
        return 0;
    });
    // The page each sequence showed stays for a dwell time, then it goes on.
    const SvcClock::TimePoint now = SvcClock::Get().Now();
    const auto resume = [&](const WallSeqKey& key, long long resource) {
        CPatrolBean patrol;
        // A resource that cannot be read still gets an entry, one second ahead. The step then
        // finds it missing, sets the sequence to stopped and posts the error.
        const int secs = readPatrolResource(resource, patrol) == 0 ? patrol.interval : 0;
        wallSequencer().schedule(key, now + std::chrono::seconds(std::max(1, secs)));
    };
    // The scenes are read after the list of walls is complete, so no store read is started inside
    // another. A wall that fails to read is skipped and the others go on.
    for (long long wall : walls) {
        std::list<CVideoWallSceneWndBean> windows;
        WallSceneSequences s;
        if (readWallSceneOf(wall, windows, &s) != 0)
            continue;
        for (const WallSceneSequences::Binding& b : s.bindings)
            if (b.state == 1)
                resume({wall, WALL_SEQ_BINDING, b.info.lBindId}, b.info.lPatrolId);
        if (s.wall.state == 1)
            resume({wall, WALL_SEQ_WALL, 1}, s.wall.resource);
        for (const auto& kv : s.windows)
            if (kv.second.state == 1)
                resume({wall, WALL_SEQ_WINDOW, kv.first}, kv.second.resource);
    }
}

void wallAlarmTookWindow(int seconds)
{
    // Zero or negative times become one second, so that a taken window is followed by an end event
    // on the thread and not within this call.
    wallSequencer().alarmOverIn(std::max(1, seconds));
}

} // namespace svc

// Ties a widget to a pane, or with a null handle releases the pane. Only the wall has to exist: a
// view of a window not yet open stays blank and is drawn once the window shows something.
int SvcWallPaneOps::VideoWallSetPaneView(long long wallId, int wndId, int subWnd, N_HWND hWnd)
{
    if (const int rc = requireSession())
        return rc;
    std::list<CVideoWallSceneWndBean> windows;
    if (const int rc = readWallSceneOf(wallId, windows))
        return rc;
    WallPaneViews& f = core().family<WallPaneViews>();
    const WallPaneKey key{wallId, wndId, subWnd};
    std::vector<N_HWND> released;
    {
        std::lock_guard<std::mutex> lock(f.mutex);
        auto it = f.views.find(key);
        // The widget that showed this pane before is remembered for blanking after the lock is
        // released. Setting the same widget again does not blank it first.
        if (it != f.views.end() && it->second != hWnd) {
            released.push_back(it->second);
            f.views.erase(it);
        }
        f.drawn.erase(key);
        if (hWnd) {
            // A widget shows one pane.
            for (auto v = f.views.begin(); v != f.views.end();) {
                if (v->second == hWnd) {
                    // The widget leaves the pane it showed until now, whose drawn record goes too.
                    // Otherwise two panes would take turns drawing into one widget.
                    f.drawn.erase(v->first);
                    v = f.views.erase(v);
                } else {
                    ++v;
                }
            }
            f.views[key] = hWnd;
        }
    }
    for (N_HWND h : released)
        media::showDecoded(h, nullptr, 0, 0);
    if (hWnd)
        redrawWallPanes(wallId, &key);
    return 0;
}

// Starts a recording in a pane from its start time, in device seconds. It takes two rights of the
// user and the channel's own right for recordings; the task number goes back to the caller, who
// needs it for the control calls.
int SvcWallPaneOps::VideoWallPlaybackByTime(CVideoWallPlaybackParam& param)
{
    if (const int rc = requireRight(SvcRight::WALL_CONTROL))
        return rc;
    if (const int rc = requireRight(SvcRight::PLAYBACK))
        return rc;
    if (param.nEndTime <= param.nStartTime || param.nStartTime < 0)
        return SvcErr::INVALID_PARAM;
    CChannelBean chn;
    if (param.lChnId <= 0 || wallPaneChannel(param.lChnId, chn) != 0)
        return SvcErr::NOT_FOUND;
    if (!(chn.rights & 0x2u))
        return SvcErr::NO_PERMISSION;
    // Drawn before the edit, because the scene's pane and the playback record must carry the same
    // number to be recognised as one.
    const int task = nextWallStreamTask();
    const int rc = editWallScene(
        param.lWallId,
        [&](const CVideoWallInfo&, const CADUCapability& cap,
            std::list<CVideoWallSceneWndBean>& windows, std::list<CVideoWallLEDBean>&,
            WallSceneSequences&) -> int {
            if (!cap.bSupportDecode || !cap.bUsable)
                return int(SvcErr::NOT_SUPPORTED);
            CVideoWallSceneWndBean* w = nullptr;
            if (const int r = wallPaneCheck(windows, param.nWndId, param.nSubWndId, w))
                return r;
            clearWallPane(*w, param.nSubWndId);
            CVideoWallSceneSubWndInfo& pane = w->mapSubWnd[param.nSubWndId];
            pane.lChnId = param.lChnId;
            pane.nPlayType = 4;
            pane.nTaskNo = task;
            return 0;
        });
    if (rc != 0)
        return rc;
    {
        // Stored before the panes are announced, so that a redraw following the announcement finds
        // the record and draws the recording at its time.
        WallPaneViews& f = core().family<WallPaneViews>();
        std::lock_guard<std::mutex> lock(f.mutex);
        WallPanePlayback pb;
        pb.taskNo = task;
        pb.startS = param.nStartTime;
        pb.endS = param.nEndTime;
        pb.anchorRecMs = param.nStartTime * 1000;
        pb.anchorDevMs = media::FrameEngine::deviceNowMs();
        f.playbacks[{param.lWallId, param.nWndId, param.nSubWndId}] = pb;
    }
    param.nTaskNo = task;
    announceWallPanes(param.lWallId, {param.nWndId});
    return 0;
}

int SvcWallPaneOps::VideoWallStopPlayback(long long wallId, int wndId, int subWnd, int taskNo)
{
    if (const int rc = requireRight(SvcRight::WALL_CONTROL))
        return rc;
    bool stopped = false;
    const int rc = editWallScene(wallId,
                                 [&](const CVideoWallInfo&, const CADUCapability&,
                                     std::list<CVideoWallSceneWndBean>& windows,
                                     std::list<CVideoWallLEDBean>&, WallSceneSequences&) -> int {
                                     CVideoWallSceneWndBean* w = nullptr;
                                     if (const int r = wallPaneCheck(windows, wndId, subWnd, w))
                                         return r;
                                     auto it = w->mapSubWnd.find(subWnd);
                                     // Stopping a task the pane no longer plays succeeds without a
                                     // change, so a late or repeated stop does not end whatever
                                     // has taken its place.
                                     if (it == w->mapSubWnd.end() || it->second.nPlayType != 4
                                         || it->second.nTaskNo != taskNo)
                                         return 0;
                                     clearWallPane(*w, subWnd);
                                     stopped = true;
                                     return 0;
                                 });
    if (rc != 0)
        return rc;
    if (stopped) {
        WallPaneViews& f = core().family<WallPaneViews>();
        {
            std::lock_guard<std::mutex> lock(f.mutex);
            f.playbacks.erase({wallId, wndId, subWnd});
        }
        announceWallPanes(wallId, {wndId});
    }
    return 0;
}

namespace {

// Changes the recording a pane plays while it plays task; the pane's view
// is drawn again from where the recording is now.
int controlWallPlayback(long long wallId, int wndId, int subWnd, int taskNo,
                        const std::function<int(WallPanePlayback&, qint64 nowMs)>& change)
{
    if (const int rc = requireRight(SvcRight::WALL_CONTROL))
        return rc;
    std::list<CVideoWallSceneWndBean> windows;
    if (const int rc = readWallSceneOf(wallId, windows))
        return rc;
    const CVideoWallSceneSubWndInfo* pane = wallPaneIn(windows, wndId, subWnd);
    // The scene decides what a pane plays. A sequence step can replace the recording and leave its
    // playback record behind, so both the pane and the record are checked for the task.
    if (!pane || pane->nPlayType != 4 || pane->nTaskNo != taskNo)
        return SvcErr::NOT_FOUND;
    WallPaneViews& f = core().family<WallPaneViews>();
    const WallPaneKey key{wallId, wndId, subWnd};
    {
        std::lock_guard<std::mutex> lock(f.mutex);
        auto it = f.playbacks.find(key);
        if (it == f.playbacks.end() || it->second.taskNo != taskNo)
            return SvcErr::NOT_FOUND;
        const qint64 now = media::FrameEngine::deviceNowMs();
        // The change is tried on a copy, so a refused one leaves the running playback, anchors
        // included, as it was.
        WallPanePlayback changed = it->second;
        // Brought up to now before the setting changes, so that the new one applies from here on.
        // Without it, going from normal to 4 times speed after 10 seconds would jump from second
        // 10 to second 40.
        changed.reanchor(now);
        if (const int rc = change(changed, now))
            return rc;
        it->second = changed;
    }
    // Called after the lock is released, since it takes the same mutex. The key forces the draw,
    // as the pane's task and channel have not changed.
    redrawWallPanes(wallId, &key);
    return 0;
}

} // namespace

int SvcWallPaneOps::VideoWallPausePlayback(long long wallId, int wndId, int subWnd, int taskNo,
                                           int pause)
{
    return controlWallPlayback(wallId, wndId, subWnd, taskNo,
                               [pause](WallPanePlayback& pb, qint64) {
                                   // The caller has just moved both anchors to now. A pause
                                   // therefore freezes the present position, and a resume goes on
                                   // from it without counting the time spent paused.
                                   pb.paused = pause != 0;
                                   return 0;
                               });
}

int SvcWallPaneOps::VideoWallSetPlaybackSpeed(long long wallId, int wndId, int subWnd, int taskNo,
                                              int speed)
{
    return controlWallPlayback(wallId, wndId, subWnd, taskNo,
                               [speed](WallPanePlayback& pb, qint64) -> int {
                                   // A speed without a positive magnification is refused, since it
                                   // would leave the recording standing still while marked as
                                   // running.
                                   if (CCommonUtil::GetPlaybackSpeedMagnification(speed) <= 0)
                                       return SvcErr::INVALID_PARAM;
                                   pb.speed = speed;
                                   return 0;
                               });
}

int SvcWallPaneOps::VideoWallSeekPlayback(long long wallId, int wndId, int subWnd, int taskNo,
                                          long long time)
{
    return controlWallPlayback(wallId, wndId, subWnd, taskNo,
                               [time](WallPanePlayback& pb, qint64) -> int {
                                   // Both ends of the span are valid targets. The device anchor
                                   // was set to now just before, so only the recording's side
                                   // needs to change.
                                   if (time < pb.startS || time > pb.endS)
                                       return SvcErr::INVALID_PARAM;
                                   pb.anchorRecMs = time * 1000;
                                   return 0;
                               });
}

int SvcWallPaneOps::VideoWallGetPlaybackState(long long wallId, int wndId, int subWnd,
                                              CVideoWallPlaybackState& state)
{
    state = CVideoWallPlaybackState();
    if (const int rc = requireSession())
        return rc;
    std::list<CVideoWallSceneWndBean> windows;
    if (const int rc = readWallSceneOf(wallId, windows))
        return rc;
    const CVideoWallSceneSubWndInfo* pane = wallPaneIn(windows, wndId, subWnd);
    if (!pane || pane->nPlayType != 4)
        return SvcErr::NOT_FOUND;
    WallPaneViews& f = core().family<WallPaneViews>();
    std::lock_guard<std::mutex> lock(f.mutex);
    auto it = f.playbacks.find({wallId, wndId, subWnd});
    if (it == f.playbacks.end() || it->second.taskNo != pane->nTaskNo)
        return SvcErr::NOT_FOUND;
    const WallPanePlayback& pb = it->second;
    state.nTaskNo = pb.taskNo;
    // Rounded down to whole seconds: 106999 milliseconds are reported as 106.
    state.nTime = pb.recMsAt(media::FrameEngine::deviceNowMs()) / 1000;
    state.nStartTime = pb.startS;
    state.nEndTime = pb.endS;
    state.bPaused = pb.paused ? 1 : 0;
    state.nSpeed = pb.speed;
    return 0;
}

namespace {

// The audio outputs of the wall's decoder.
int wallAudioOutputs(long long wallId, std::list<CChannelBean>& outputs)
{
    outputs.clear();
    return core().store().read([&](sqlite3* db) -> int {
        // The wall leads to its decoder, and the decoder's channels of audio type are the outputs,
        // in id order. A decoder without one gives an empty list and 0, not an error.
        Statement w(db, "SELECT dev_id FROM video_walls WHERE id = ?");
        w.bind(1, wallId);
        if (!w.next())
            return w.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        const long long dev = w.int64(0);
        const std::string sql = std::string("SELECT ") + kChannelColumns
                                + " FROM channels c JOIN devices d ON d.id = c.device_id "
                                  "WHERE c.device_id = ? AND c.type = ? ORDER BY c.id";
        Statement st(db, sql.c_str());
        st.bind(1, dev).bind(2, int(CHANNEL_TYPE_AUDIO));
        while (st.next())
            outputs.push_back(readChannel(st));
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
}

} // namespace

int SvcWallPaneOps::VideoWallGetAudioOutChnlList(long long wallId, std::list<long long>& channels)
{
    channels.clear();
    if (const int rc = requireSession())
        return rc;
    std::list<CChannelBean> outputs;
    if (const int rc = wallAudioOutputs(wallId, outputs))
        return rc;
    for (const CChannelBean& c : outputs)
        channels.push_back(c.chnId);
    return 0;
}

// Finds only outputs of this wall's own decoder; another device's audio channel is NOT_FOUND. name
// is written only on success.
int SvcWallPaneOps::GetWallAudioChnName(long long wallId, long long chn, std::string& name)
{
    if (const int rc = requireSession())
        return rc;
    std::list<CChannelBean> outputs;
    if (const int rc = wallAudioOutputs(wallId, outputs))
        return rc;
    for (const CChannelBean& c : outputs)
        if (c.chnId == chn) {
            name = c.name;
            return 0;
        }
    return SvcErr::NOT_FOUND;
}

int SvcWallPaneOps::VideoWallGetAudioOutInfoList(
    std::map<long long, std::list<CVideoWallAudioOut>>& outs)
{
    outs.clear();
    if (const int rc = requireSession())
        return rc;
    return core().store().read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT id, scene FROM video_walls ORDER BY id");
        while (st.next()) {
            std::list<CVideoWallSceneWndBean> windows;
            decodeScene(st.text(1), windows);
            for (const CVideoWallSceneWndBean& w : windows)
                for (const auto& kv : w.mapSubWnd)
                    if (kv.second.audio.lAudioChnId > 0) {
                        CVideoWallAudioOut out;
                        out.lWallId = st.int64(0);
                        out.nWndId = w.nWndId;
                        out.nSubWndId = kv.first;
                        out.audio = kv.second.audio;
                        outs[out.lWallId].push_back(out);
                    }
        }
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
}

int SvcWallPaneOps::VideoWallSetSubWndAudioOut(long long wallId, int wndId, int subWnd,
                                               CAudioOutInfo& audio)
{
    if (const int rc = requireRight(SvcRight::WALL_CONTROL))
        return rc;
    if (audio.nVolume < 0 || audio.nVolume > 100)
        return SvcErr::INVALID_PARAM;
    std::list<CChannelBean> outputs;
    if (const int rc = wallAudioOutputs(wallId, outputs))
        return rc;
    // The output has to belong to the wall's decoder, which also rules out channel 0, the mark of
    // a pane without an output.
    if (std::none_of(outputs.begin(), outputs.end(),
                     [&](const CChannelBean& c) { return c.chnId == audio.lAudioChnId; }))
        return SvcErr::INVALID_PARAM;
    const int rc = editWallScene(wallId,
                                 [&](const CVideoWallInfo&, const CADUCapability&,
                                     std::list<CVideoWallSceneWndBean>& windows,
                                     std::list<CVideoWallLEDBean>&, WallSceneSequences&) -> int {
                                     CVideoWallSceneWndBean* w = nullptr;
                                     if (const int r = wallPaneCheck(windows, wndId, subWnd, w))
                                         return r;
                                     // An output plays one pane at a time, so it is taken from
                                     // whichever pane of the wall holds it. This comes after the
                                     // pane check, so that a refused request does not silence the
                                     // pane playing now.
                                     for (CVideoWallSceneWndBean& o : windows)
                                         for (auto& kv : o.mapSubWnd)
                                             if (kv.second.audio.lAudioChnId == audio.lAudioChnId)
                                                 kv.second.audio = CAudioOutInfo();
                                     CVideoWallSceneSubWndInfo& pane = w->mapSubWnd[subWnd];
                                     // The pane may have had no entry until now, since an empty
                                     // pane can be given an output too; its index is therefore set
                                     // here.
                                     pane.nSubWndId = subWnd;
                                     pane.audio.lAudioChnId = audio.lAudioChnId;
                                     pane.audio.nVolume = audio.nVolume;
                                     pane.audio.bMute = audio.bMute ? 1 : 0;
                                     return 0;
                                 });
    if (rc == 0)
        announceWallAudio(wallId, wndId, subWnd);
    return rc;
}

int SvcWallPaneOps::VideoWallDeleteSubWndAudioOut(long long wallId, int wndId, int subWnd,
                                                  CAudioOutInfo& audio)
{
    if (const int rc = requireRight(SvcRight::WALL_CONTROL))
        return rc;
    bool changed = false;
    const int rc = editWallScene(
        wallId,
        [&](const CVideoWallInfo&, const CADUCapability&,
            std::list<CVideoWallSceneWndBean>& windows, std::list<CVideoWallLEDBean>&,
            WallSceneSequences&) -> int {
            CVideoWallSceneWndBean* w = nullptr;
            if (const int r = wallPaneCheck(windows, wndId, subWnd, w))
                return r;
            auto it = w->mapSubWnd.find(subWnd);
            if (it == w->mapSubWnd.end() || it->second.audio.lAudioChnId <= 0)
                return 0;
            // A channel named by the caller limits the call to that output: if the pane has
            // another, nothing changes and the answer is 0. With 0 or less, whatever output the
            // pane has is removed.
            if (audio.lAudioChnId > 0 && it->second.audio.lAudioChnId != audio.lAudioChnId)
                return 0;
            it->second.audio = CAudioOutInfo();
            changed = true;
            return 0;
        });
    if (rc == 0 && changed)
        announceWallAudio(wallId, wndId, subWnd);
    return rc;
}

// Only binds the sequence to its windows; showing pages starts with VideoWallPatrolPlayControl.
// The windows are taken from bindings that held them, and a binding left without windows
// disappears.
int SvcWallPaneOps::VideoWallStartPatrolToScene(long long wallId, CPatrolSceneWndsBindInfo& bind)
{
    if (const int rc = requireRight(SvcRight::WALL_CONTROL))
        return rc;
    CPatrolBean patrol;
    if (const int rc = readPatrolResource(bind.lPatrolId, patrol))
        return rc;
    std::list<long long> stopped;
    long long id = -1;
    const int rc = editWallScene(wallId,
                                 [&](const CVideoWallInfo&, const CADUCapability&,
                                     std::list<CVideoWallSceneWndBean>& windows,
                                     std::list<CVideoWallLEDBean>&, WallSceneSequences& s) -> int {
                                     if (const int r = checkWallBindWindows(windows, bind))
                                         return r;
                                     // Collects the ids present before and strikes out those left
                                     // after, so the dropped ones remain. With bindings 1 and 2,
                                     // where 2 loses its last window and 3 is added, the list ends
                                     // as {2}.
                                     for (const WallSceneSequences::Binding& b : s.bindings)
                                         stopped.push_back(b.info.lBindId);
                                     detachWallBindWindows(s, bind.vecWndId, -1);
                                     WallSceneSequences::Binding b;
                                     b.info = bind;
                                     // The counter is kept with the scene and only goes up, so the
                                     // id of a deleted binding is not given to a new one.
                                     b.info.lBindId = id = s.nextBindId++;
                                     b.info.nWndCount = int(b.info.vecWndId.size());
                                     s.bindings.push_back(b);
                                     for (const WallSceneSequences::Binding& kept : s.bindings)
                                         stopped.remove(kept.info.lBindId);
                                     return 0;
                                 });
    if (rc != 0)
        return rc;
    // Done only after the edit has succeeded; if it failed, those bindings still exist and must
    // keep their times.
    for (long long gone : stopped)
        wallSequencer().unschedule({wallId, WALL_SEQ_BINDING, gone});
    bind.lBindId = id;
    bind.nWndCount = int(bind.vecWndId.size());
    announceWallPanes(wallId, {});
    return 0;
}

int SvcWallPaneOps::VideoWallModifyPatrolToScene(long long wallId, CPatrolSceneWndsBindInfo& bind)
{
    if (const int rc = requireRight(SvcRight::WALL_CONTROL))
        return rc;
    CPatrolBean patrol;
    if (const int rc = readPatrolResource(bind.lPatrolId, patrol))
        return rc;
    const int rc = editWallScene(wallId,
                                 [&](const CVideoWallInfo&, const CADUCapability&,
                                     std::list<CVideoWallSceneWndBean>& windows,
                                     std::list<CVideoWallLEDBean>&, WallSceneSequences& s) -> int {
                                     WallSceneSequences::Binding* b = wallSeqBinding(s,
                                                                                     bind.lBindId);
                                     if (!b)
                                         return int(SvcErr::NOT_FOUND);
                                     if (const int r = checkWallBindWindows(windows, bind))
                                         return r;
                                     b->info.lPatrolId = bind.lPatrolId;
                                     b->info.nPatrolParam = bind.nPatrolParam;
                                     b->info.vecWndId = bind.vecWndId;
                                     b->info.nWndCount = int(bind.vecWndId.size());
                                     // Back to the first page, as the old step counted pages of
                                     // another resource or another number of panes. The state is
                                     // left alone, so a playing binding goes on playing.
                                     b->step = 0;
                                     // Comes last because it may erase other bindings, after which
                                     // b can no longer be relied on.
                                     detachWallBindWindows(s, bind.vecWndId, bind.lBindId);
                                     return 0;
                                 });
    if (rc == 0)
        announceWallPanes(wallId, {});
    return rc;
}

int SvcWallPaneOps::VideoWallDeletePatrolToScene(long long wallId, long long bindId)
{
    if (const int rc = requireRight(SvcRight::WALL_CONTROL))
        return rc;
    const int rc = editWallScene(
        wallId,
        [&](const CVideoWallInfo&, const CADUCapability&, std::list<CVideoWallSceneWndBean>&,
            std::list<CVideoWallLEDBean>&, WallSceneSequences& s) -> int {
            const auto before = s.bindings.size();
            s.bindings.erase(std::remove_if(s.bindings.begin(), s.bindings.end(),
                                            [&](const WallSceneSequences::Binding& b) {
                                                return b.info.lBindId == bindId;
                                            }),
                             s.bindings.end());
            // An unchanged count means that no binding had this id.
            return s.bindings.size() == before ? int(SvcErr::NOT_FOUND) : 0;
        });
    if (rc != 0)
        return rc;
    wallSequencer().unschedule({wallId, WALL_SEQ_BINDING, bindId});
    announceWallPanes(wallId, {});
    return 0;
}

namespace {

// Play, pause, resume, previous and next page of a sequence entry.
int wallSequenceAction(const WallSeqKey& key, int action)
{
    switch (action) {
    case 1: return controlWallSequence(key, 0, 1);
    case 2: return controlWallSequence(key, 0, 2);
    case 3: return controlWallSequence(key, 0, 1);
    // Turning a page passes -1 as the state and so leaves it alone: a paused sequence shows the
    // other page and stays paused.
    case 4: return controlWallSequence(key, -1, -1);
    case 5: return controlWallSequence(key, 1, -1);
    default: return SvcErr::INVALID_PARAM;
    }
}

} // namespace

int SvcWallPaneOps::VideoWallPatrolPlayControl(long long wallId, long long bindId, int action)
{
    if (const int rc = requireRight(SvcRight::WALL_CONTROL))
        return rc;
    if (action == 1) {
        // Playing starts from the first page.
        const int rc = editWallScene(
            wallId,
            [&](const CVideoWallInfo&, const CADUCapability&, std::list<CVideoWallSceneWndBean>&,
                std::list<CVideoWallLEDBean>&, WallSceneSequences& s) -> int {
                WallSceneSequences::Binding* b = wallSeqBinding(s, bindId);
                if (!b)
                    return int(SvcErr::NOT_FOUND);
                // Play and resume both end in state 1; this reset is what sets them apart. Resume
                // keeps the step and goes on from the page it was paused on.
                b->step = 0;
                return 0;
            });
        if (rc != 0)
            return rc;
    }
    return wallSequenceAction({wallId, WALL_SEQ_BINDING, bindId}, action);
}

// Switching on only allows a whole-wall sequence, which VideoWallStartSeqDisplay then starts.
// Switching off also drops the one set up and takes it off the timetable.
int SvcWallPaneOps::VideoWallSetGroupPatrolStatus(long long wallId, int seqId, int on)
{
    Q_UNUSED(seqId);
    if (const int rc = requireRight(SvcRight::WALL_CONTROL))
        return rc;
    const int rc = editWallScene(wallId,
                                 [&](const CVideoWallInfo&, const CADUCapability&,
                                     std::list<CVideoWallSceneWndBean>&,
                                     std::list<CVideoWallLEDBean>&, WallSceneSequences& s) -> int {
                                     s.groupPatrol = on ? 1 : 0;
                                     if (!on)
                                         s.wall = WallSceneSequences::Display();
                                     return 0;
                                 });
    if (rc != 0)
        return rc;
    if (!on)
        wallSequencer().unschedule({wallId, WALL_SEQ_WALL, 1});
    announceWallPanes(wallId, {});
    return 0;
}

namespace {

// The whole wall has a single entry, so the caller's id is ignored for it and 1 is used, as it is
// everywhere else that key is built.
WallSeqKey wallSeqKeyOf(long long wallId, long long id, int type)
{
    if (type == RESOURCE_TYPE_WALL_GROUP)
        return {wallId, WALL_SEQ_WALL, 1};
    return {wallId, WALL_SEQ_WINDOW, id};
}

} // namespace

int SvcWallPaneOps::VideoWallStartSeqDisplay(long long wallId, long long id, long long seqId,
                                             int type)
{
    if (const int rc = requireRight(SvcRight::WALL_CONTROL))
        return rc;
    if (type != RESOURCE_TYPE_WINDOW && type != RESOURCE_TYPE_WALL_GROUP)
        return SvcErr::INVALID_PARAM;
    CPatrolBean patrol;
    if (const int rc = readPatrolResource(seqId, patrol))
        return rc;
    const int rc = editWallScene(wallId,
                                 [&](const CVideoWallInfo&, const CADUCapability&,
                                     std::list<CVideoWallSceneWndBean>& windows,
                                     std::list<CVideoWallLEDBean>&, WallSceneSequences& s) -> int {
                                     // A new entry replaces the old one entirely, so neither state
                                     // nor step carries over from the sequence shown there before.
                                     WallSceneSequences::Display d;
                                     d.resource = seqId;
                                     if (type == RESOURCE_TYPE_WALL_GROUP) {
                                         // The wall is switched to sequence display first.
                                         if (!s.groupPatrol)
                                             return int(SvcErr::INVALID_PARAM);
                                         if (windows.empty())
                                             return int(SvcErr::NOT_FOUND);
                                         s.wall = d;
                                         return 0;
                                     }
                                     // Checked before narrowing: 4294967297 cut to an int would be
                                     // 1 and start the sequence in window 1.
                                     if (id > INT_MAX || !wallWindowIn(windows, int(id)))
                                         return int(SvcErr::NOT_FOUND);
                                     s.windows[int(id)] = d;
                                     return 0;
                                 });
    if (rc != 0)
        return rc;
    // The edit above only stores the entry. This sets it playing, fills the panes with the first
    // page, since the delta is 0, and puts the next page on the timetable.
    return controlWallSequence(wallSeqKeyOf(wallId, id, type), 0, 1);
}

namespace {

int wallSeqDisplayAction(long long wallId, long long id, int type, int action)
{
    if (const int rc = requireRight(SvcRight::WALL_CONTROL))
        return rc;
    if (type != RESOURCE_TYPE_WINDOW && type != RESOURCE_TYPE_WALL_GROUP)
        return SvcErr::INVALID_PARAM;
    const WallSeqKey key = wallSeqKeyOf(wallId, id, type);
    std::list<CVideoWallSceneWndBean> windows;
    WallSceneSequences s;
    if (const int rc = readWallSceneOf(wallId, windows, &s))
        return rc;
    WallSceneSequences::Display* d = wallSeqDisplay(s, key);
    // Pause and resume act only on a sequence that has been started; a stopped one is NOT_FOUND,
    // so a resume cannot be used to start it.
    if (!d || d->state == 0)
        return SvcErr::NOT_FOUND;
    return wallSequenceAction(key, action);
}

} // namespace

int SvcWallPaneOps::VideoWallPauseSeqDisplay(long long wallId, long long id, int type)
{
    return wallSeqDisplayAction(wallId, id, type, 2);
}

int SvcWallPaneOps::VideoWallResumeSeqDisplay(long long wallId, long long id, int type)
{
    return wallSeqDisplayAction(wallId, id, type, 3);
}

// Removes the entry together with its step, so it cannot be resumed, only started anew. The panes
// are not cleared here.
int SvcWallPaneOps::VideoWallStopSeqDisplay(long long wallId, long long id, int type)
{
    if (const int rc = requireRight(SvcRight::WALL_CONTROL))
        return rc;
    if (type != RESOURCE_TYPE_WINDOW && type != RESOURCE_TYPE_WALL_GROUP)
        return SvcErr::INVALID_PARAM;
    const WallSeqKey key = wallSeqKeyOf(wallId, id, type);
    const int rc = editWallScene(wallId,
                                 [&](const CVideoWallInfo&, const CADUCapability&,
                                     std::list<CVideoWallSceneWndBean>&,
                                     std::list<CVideoWallLEDBean>&, WallSceneSequences& s) -> int {
                                     if (type == RESOURCE_TYPE_WALL_GROUP) {
                                         if (s.wall.state == 0)
                                             return int(SvcErr::NOT_FOUND);
                                         s.wall = WallSceneSequences::Display();
                                         return 0;
                                     }
                                     return s.windows.erase(int(id)) ? 0 : int(SvcErr::NOT_FOUND);
                                 });
    if (rc != 0)
        return rc;
    wallSequencer().unschedule(key);
    announceWallPanes(wallId, {});
    return 0;
}

int SvcWallPaneOps::GetPatrolStatus(long long wallId, int& running, int& status)
{
    if (const int rc = requireSession())
        return rc;
    std::list<CVideoWallSceneWndBean> windows;
    WallSceneSequences s;
    if (const int rc = readWallSceneOf(wallId, windows, &s))
        return rc;
    // Reports the whole-wall display only, not bindings or single windows. A paused one counts as
    // running, with status 2 to tell it from a playing one.
    running = s.wall.state != 0 ? 1 : 0;
    status = s.wall.state;
    return 0;
}

namespace {

// Main stream up to mainUpTo panes, sub stream above.
int wallStreamForPanes(int layout, int mainUpTo, int& stream)
{
    const int panes = wallLayoutPanes(layout);
    // An unknown layout answers 2 and leaves stream as the caller set it, which wallSeqStream
    // relies on for its default.
    if (panes <= 0)
        return 2;
    stream = panes <= mainUpTo ? 0 : 1;
    return 0;
}

} // namespace

int SvcWallPaneOps::SwitchStreamId(int layout, int& stream)
{
    // The two limits differ between four and nine panes: for a split of nine, this one gives
    // stream 1 and SwitchWallStreamId gives 0.
    return wallStreamForPanes(layout, 4, stream);
}

int SvcWallPaneOps::SwitchWallStreamId(int layout, int& stream)
{
    return wallStreamForPanes(layout, 9, stream);
}
