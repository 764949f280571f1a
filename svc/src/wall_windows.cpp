// The current scene of a wall: its windows, the panes' live streams and the
// LEDs, each change made in one transaction of the store and announced.

#include "svc_video_walls.h"

#include "common_util.h"
#include "core/core.h"
#include "core/wall_scene_codec.h"
#include "media/channel_look.h"
#include "media/play_registry.h"
#include "service_manager.h"
#include "store/store.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "user_accounts.h"
#include "wall_panes.h"
#include "wall_records.h"

#include <QString>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <set>

using namespace svc;

namespace {

constexpr int kLivePlayType = 2; // a pane's play type: live video

// Panes of a window's split layout (0 to 20); layout 5 is a 2 x 2 split.
// The built-in table only, so that a store transaction never reads custom
// layout records.
constexpr int kWallLayoutPanes[] = {1, 2,  3,  4,  4,  4,  5,  5,  6,  7, 8,
                                    9, 10, 10, 13, 16, 17, 25, 32, 36, 64};

int paneCount(int layout)
{
    if (layout < 0 || layout >= int(sizeof(kWallLayoutPanes) / sizeof(kWallLayoutPanes[0])))
        return 0;
    return kWallLayoutPanes[layout];
}

// The decoders' task numbers of the streams handed to wall panes this run.
class WallStreamTasks : public FamilyState
{
public:
    explicit WallStreamTasks(Core&) {}
    std::atomic<unsigned int> last{0};
};

using SceneChange =
    std::function<int(const CVideoWallInfo&, const CADUCapability&,
                      std::list<CVideoWallSceneWndBean>&, std::list<CVideoWallLEDBean>&)>;

// Reads, changes and writes back a wall's current scene in one transaction,
// the change seeing what the wall's decoder can do.
int changeSceneCap(long long wallId, const SceneChange& change)
{
    return editWallScene(
        wallId, [&](const CVideoWallInfo& wall, const CADUCapability& cap,
                    std::list<CVideoWallSceneWndBean>& windows, std::list<CVideoWallLEDBean>& leds,
                    WallSceneSequences&) { return change(wall, cap, windows, leds); });
}

int changeScene(long long wallId,
                const std::function<int(const CVideoWallInfo&, std::list<CVideoWallSceneWndBean>&,
                                        std::list<CVideoWallLEDBean>&)>& change)
{
    return changeSceneCap(
        wallId, [&](const CVideoWallInfo& wall, const CADUCapability&,
                    std::list<CVideoWallSceneWndBean>& windows,
                    std::list<CVideoWallLEDBean>& leds) { return change(wall, windows, leds); });
}

int scenePanes(const std::list<CVideoWallSceneWndBean>& windows)
{
    int n = 0;
    for (const CVideoWallSceneWndBean& w : windows)
        n += paneCount(w.nLayout);
    return n;
}

// Two wall rectangles overlap when they share more than a border line:
// neighbouring windows of a split share their edge coordinate.
bool wallRectsOverlap(const QRect& a, const QRect& b)
{
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom()
           && b.top() < a.bottom();
}

// Checks the window with id wndId of the scene against the wall's extent and
// the decoder's smallest window and overlap rule, and the scene's panes
// against the decoder's limit.
int checkWindowInScene(const CVideoWallInfo& wall, const CADUCapability& cap,
                       const std::list<CVideoWallSceneWndBean>& windows, int wndId)
{
    if (cap.nMaxWnd > 0 && scenePanes(windows) > cap.nMaxWnd)
        return SvcErr::RANGE_EXCEEDED;
    auto it = std::find_if(windows.begin(), windows.end(),
                           [&](const CVideoWallSceneWndBean& w) { return w.nWndId == wndId; });
    if (it == windows.end())
        return SvcErr::NOT_FOUND;
    const QRect r = it->rcPos;
    if (paneCount(it->nLayout) <= 0 || !r.isValid() || r.left() < 0 || r.top() < 0
        || r.right() > wall.nCols * WALL_SCREEN_UNITS
        || r.bottom() > wall.nRows * WALL_SCREEN_UNITS)
        return SvcErr::INVALID_PARAM;
    int pw = 1;
    int ph = 1;
    if (CCommonUtil::GetRealPixel(wall.nVideoFmt, pw, ph) && pw > 0 && ph > 0) {
        // The smallest size is in output pixels of one screen.
        const long long minW = static_cast<long long>(cap.nMinWndWidth) * WALL_SCREEN_UNITS / pw;
        const long long minH = static_cast<long long>(cap.nMinWndHeight) * WALL_SCREEN_UNITS / ph;
        if (r.right() - r.left() + 1 < minW || r.bottom() - r.top() + 1 < minH)
            return SvcErr::INVALID_PARAM;
    }
    if (!cap.bWndOverlap)
        for (const CVideoWallSceneWndBean& o : windows)
            if (o.nWndId != wndId && !o.bDcOnly && wallRectsOverlap(o.rcPos, r))
                return SvcErr::INVALID_PARAM;
    return 0;
}

} // namespace

namespace svc {

int editWallScene(long long wallId, const WallSceneEdit& edit)
{
    return core().store().write([&](sqlite3* db) -> int {
        CVideoWallInfo wall;
        std::string json;
        int usable = 0;
        int freeWnd = 0;
        if (const int r = readWallRow(db, wallId, wall, &usable, &freeWnd, &json))
            return r;
        CADUCapability cap;
        if (const int r = wallCapability(db, wall, usable, freeWnd, cap))
            return r;
        std::list<CVideoWallSceneWndBean> windows;
        std::list<CVideoWallLEDBean> leds;
        WallSceneSequences sequences;
        decodeScene(json, windows, &leds, &sequences);
        if (const int r = edit(wall, cap, windows, leds, sequences))
            return r;
        Statement up(db, "UPDATE video_walls SET scene = ? WHERE id = ?");
        up.bind(1, encodeScene(windows, leds, &sequences)).bind(2, wallId);
        return up.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
}

int wallLayoutPanes(int layout)
{
    return paneCount(layout);
}

int nextWallStreamTask()
{
    return static_cast<int>(++core().family<WallStreamTasks>().last & 0x7fffffff);
}

void announceWallPanes(long long wallId, const std::list<long long>& windows)
{
    announceWallScene(wallId);
    if (!windows.empty())
        announceWallItems(SvcEvent::WALL_WINDOWS, wallId, windows, 2);
}

} // namespace svc

int SvcVideoWalls::VideoWallGetSceneWndList(long long wallId,
                                            std::list<CVideoWallSceneWndBean>& windows)
{
    windows.clear();
    if (const int rc = requireSession())
        return rc;
    std::list<CVideoWallSceneWndBean> found;
    const int rc = core().store().read([&](sqlite3* db) -> int {
        CVideoWallInfo wall;
        std::string json;
        if (const int r = readWallRow(db, wallId, wall, nullptr, nullptr, &json))
            return r;
        decodeScene(json, found);
        return 0;
    });
    if (rc == 0)
        windows.swap(found);
    return rc;
}

int SvcVideoWalls::VideoWallAddSceneWnds(long long wallId,
                                         std::list<CVideoWallSceneWndInfo>& windows)
{
    if (const int rc = requireRight(SvcRight::WALL_CONTROL))
        return rc;
    if (windows.empty())
        return SvcErr::INVALID_PARAM;
    std::list<CVideoWallSceneWndInfo> added = windows;
    const int rc = changeSceneCap(
        wallId,
        [&](const CVideoWallInfo& wall, const CADUCapability& cap,
            std::list<CVideoWallSceneWndBean>& scene, std::list<CVideoWallLEDBean>&) -> int {
            int panes = scenePanes(scene);
            for (const CVideoWallSceneWndInfo& w : added)
                panes += paneCount(w.nLayout);
            if (cap.nMaxWnd > 0 && panes > cap.nMaxWnd)
                return int(SvcErr::RANGE_EXCEEDED);
            if (scene.size() + added.size() > size_t(kMaxWallWindows))
                return int(SvcErr::RANGE_EXCEEDED);
            const QRect extent(0, 0, wall.nCols * WALL_SCREEN_UNITS,
                               wall.nRows * WALL_SCREEN_UNITS);
            int nextId = 1;
            int nextNo = 1;
            for (const CVideoWallSceneWndBean& w : scene) {
                nextId = std::max(nextId, w.nWndId + 1);
                nextNo = std::max(nextNo, w.nWndNo + 1);
            }
            for (CVideoWallSceneWndInfo& w : added) {
                if (paneCount(w.nLayout) <= 0 || !w.rcPos.isValid() || w.rcPos.left() < 0
                    || w.rcPos.top() < 0 || w.rcPos.right() > extent.width()
                    || w.rcPos.bottom() > extent.height())
                    return int(SvcErr::INVALID_PARAM);
                w.nWndId = nextId++;
                if (w.nWndNo <= 0)
                    w.nWndNo = nextNo++;
                CVideoWallSceneWndBean bean;
                static_cast<CVideoWallSceneWndInfo&>(bean) = w;
                scene.push_back(bean);
            }
            return 0;
        });
    if (rc != 0)
        return rc;
    windows.swap(added);
    std::list<long long> ids;
    for (const CVideoWallSceneWndInfo& w : windows)
        ids.push_back(w.nWndId);
    announceWallItems(SvcEvent::WALL_WINDOWS, wallId, ids, 0);
    return 0;
}

namespace {

// Removes the listed items from one of the wall's scene lists (windows or
// LEDs), each item answered 0 or NOT_FOUND, and announces those removed.
template<class Bean, class IdOf, class ListOf>
int removeSceneItems(long long wallId, std::list<CBatchTaskResult>& items, int eventCode, IdOf idOf,
                     ListOf listOf)
{
    if (const int rc = requireRight(SvcRight::WALL_CONTROL))
        return rc;
    if (items.empty())
        return SvcErr::INVALID_PARAM;
    std::list<CBatchTaskResult> answered = items;
    std::list<long long> gone;
    const int rc = changeScene(
        wallId,
        [&](const CVideoWallInfo&, std::list<CVideoWallSceneWndBean>& windows,
            std::list<CVideoWallLEDBean>& leds) -> int {
            std::list<Bean>& list = listOf(windows, leds);
            for (CBatchTaskResult& item : answered) {
                const auto before = list.size();
                list.remove_if([&](const Bean& b) { return idOf(b) == item.lId; });
                item.nResult = list.size() < before ? 0 : int(SvcErr::NOT_FOUND);
                if (item.nResult == 0)
                    gone.push_back(item.lId);
            }
            return 0;
        });
    if (rc != 0)
        return rc;
    items.swap(answered);
    if (!gone.empty())
        announceWallItems(eventCode, wallId, gone, 1);
    return 0;
}

} // namespace

int SvcVideoWalls::VideoWallDelSceneWnd(long long wallId, std::list<CBatchTaskResult>& items)
{
    return removeSceneItems<CVideoWallSceneWndBean>(
        wallId, items, SvcEvent::WALL_WINDOWS,
        [](const CVideoWallSceneWndBean& w) { return static_cast<long long>(w.nWndId); },
        [](std::list<CVideoWallSceneWndBean>& windows, std::list<CVideoWallLEDBean>&)
            -> std::list<CVideoWallSceneWndBean>& { return windows; });
}

int SvcVideoWalls::VideoWallGetLEDList(long long wallId, std::list<CVideoWallLEDBean>& leds)
{
    leds.clear();
    if (const int rc = requireSession())
        return rc;
    std::list<CVideoWallLEDBean> found;
    const int rc = core().store().read([&](sqlite3* db) -> int {
        CVideoWallInfo wall;
        std::string json;
        if (const int r = readWallRow(db, wallId, wall, nullptr, nullptr, &json))
            return r;
        std::list<CVideoWallSceneWndBean> windows;
        decodeScene(json, windows, &found);
        return 0;
    });
    if (rc == 0)
        leds.swap(found);
    return rc;
}

int SvcVideoWalls::VideoWallDelLED(long long wallId, std::list<CBatchTaskResult>& items)
{
    return removeSceneItems<CVideoWallLEDBean>(
        wallId, items, SvcEvent::WALL_LEDS,
        [](const CVideoWallLEDBean& l) { return static_cast<long long>(l.lLedId); },
        [](std::list<CVideoWallSceneWndBean>&,
           std::list<CVideoWallLEDBean>& leds) -> std::list<CVideoWallLEDBean>& { return leds; });
}

int SvcVideoWalls::VideoWallGetCurScene(long long wallId, int wallType, CVideoWallScene& scene)
{
    Q_UNUSED(wallType);
    if (const int rc = requireSession())
        return rc;
    CVideoWallScene found;
    const int rc = core().store().read([&](sqlite3* db) -> int {
        CVideoWallInfo wall;
        std::string json;
        if (const int r = readWallRow(db, wallId, wall, nullptr, nullptr, &json))
            return r;
        found.lSceneId = 0;
        found.lWallId = wallId;
        found.strName = wall.strName;
        WallSceneSequences sequences;
        decodeScene(json, found.listWnd, &found.listLed, &sequences);
        // One whole-wall sequence display per wall.
        found.lSeqDisplayId = 1;
        found.groupWnd.nState = sequences.groupPatrol;
        found.lWndPatrolId = sequences.wall.state != 0 ? sequences.wall.resource : 0;
        for (const WallSceneSequences::Binding& b : sequences.bindings) {
            found.vecPatrolBind.push_back(b.info);
            if (b.state == 0)
                continue;
            for (CVideoWallSceneWndBean& w : found.listWnd)
                if (std::find(b.info.vecWndId.begin(), b.info.vecWndId.end(), w.nWndId)
                    != b.info.vecWndId.end()) {
                    w.lPatrolId = b.info.lBindId;
                    w.bSeqPaused = b.state == 2;
                }
        }
        found.nPatrolBindCount = int(found.vecPatrolBind.size());
        for (CVideoWallSceneWndBean& w : found.listWnd) {
            auto d = sequences.windows.find(w.nWndId);
            if (d != sequences.windows.end() && d->second.state != 0) {
                w.nSeqDisplay = 1;
                w.bSeqPaused = d->second.state == 2;
                w.lPatrolId = d->second.resource;
            }
        }
        return 0;
    });
    if (rc == 0)
        scene = found;
    return rc;
}

int SvcVideoWalls::AvPlayTransByWnd(N_HWND hWnd, long long wallId, int wndId, int subWnd,
                                    unsigned int& taskNo)
{
    if (const int rc = requireRight(SvcRight::WALL_CONTROL))
        return rc;
    media::PlayCtrl play;
    if (!hWnd || !media::PlayRegistry::instance().snapshot(hWnd, play) || play.chnId <= 0)
        return SvcErr::NOT_FOUND;
    // A recording has no stream of the device that a decoder could take over.
    if (play.state != PlayState::LIVE || !play.playing)
        return SvcErr::NOT_SUPPORTED;
    const unsigned int task = ++core().family<WallStreamTasks>().last;
    const int rc = core().store().write([&](sqlite3* db) -> int {
        CVideoWallInfo wall;
        int usable = 0;
        std::string json;
        if (const int r = readWallRow(db, wallId, wall, &usable, nullptr, &json))
            return r;
        if (!usable)
            return SvcErr::NOT_SUPPORTED;
        std::list<CVideoWallSceneWndBean> windows;
        decodeWindows(json, windows);
        auto window = std::find_if(
            windows.begin(), windows.end(),
            [&](const CVideoWallSceneWndBean& w) { return w.nWndId == wndId; });
        if (window == windows.end())
            return SvcErr::NOT_FOUND;
        if (subWnd < 0 || subWnd >= paneCount(window->nLayout))
            return SvcErr::INVALID_PARAM;
        CVideoWallSceneSubWndInfo& pane = window->mapSubWnd[subWnd];
        pane.nSubWndId = subWnd;
        pane.lChnId = play.chnId;
        pane.nChnType = 0;
        pane.nStream = play.stream;
        pane.nPlayType = kLivePlayType;
        pane.nTaskNo = static_cast<int>(task);
        Statement up(db, "UPDATE video_walls SET scene = ? WHERE id = ?");
        up.bind(1, encodeWindows(windows)).bind(2, wallId);
        return up.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc != 0)
        return rc;
    taskNo = task;
    announceWallScene(wallId);
    return 0;
}

namespace {

CVideoWallSceneWndBean* findWindow(std::list<CVideoWallSceneWndBean>& windows, int wndId)
{
    for (CVideoWallSceneWndBean& w : windows)
        if (w.nWndId == wndId)
            return &w;
    return nullptr;
}

// Changes one window of a wall's current scene and posts 48 for it.
int changeWindow(
    long long wallId, int wndId,
    const std::function<int(const CVideoWallInfo&, const CADUCapability&,
                            std::list<CVideoWallSceneWndBean>&, CVideoWallSceneWndBean&)>& change)
{
    if (const int rc = requireRight(SvcRight::WALL_CONTROL))
        return rc;
    const int rc = changeSceneCap(wallId,
                                  [&](const CVideoWallInfo& wall, const CADUCapability& cap,
                                      std::list<CVideoWallSceneWndBean>& windows,
                                      std::list<CVideoWallLEDBean>&) -> int {
                                      CVideoWallSceneWndBean* w = findWindow(windows, wndId);
                                      if (!w)
                                          return int(SvcErr::NOT_FOUND);
                                      return change(wall, cap, windows, *w);
                                  });
    if (rc == 0)
        announceWallItems(SvcEvent::WALL_WINDOWS, wallId, {wndId}, 2);
    return rc;
}

// Puts a live channel in a pane of the current scene, after the rights: the
// user's live view and video wall rights and the channel's own live right.
int startWallLive(CVideoWallLiveParam& param, int playType)
{
    if (const int rc = requireRight(SvcRight::WALL_CONTROL))
        return rc;
    if (const int rc = requireRight(SvcRight::LIVE_VIEW))
        return rc;
    CChannelBean chn;
    if (param.lChnId <= 0 || CServiceManager::GetInstance()->GetChnInfo(param.lChnId, chn) != 0)
        return SvcErr::NOT_FOUND;
    if (!(chn.rights & 0x1u))
        return SvcErr::NO_PERMISSION;
    const int task = nextWallStreamTask();
    const int rc = changeSceneCap(
        param.lWallId,
        [&](const CVideoWallInfo&, const CADUCapability& cap,
            std::list<CVideoWallSceneWndBean>& windows, std::list<CVideoWallLEDBean>&) -> int {
            if (!cap.bSupportDecode || !cap.bUsable)
                return int(SvcErr::NOT_SUPPORTED);
            CVideoWallSceneWndBean* w = findWindow(windows, param.nWndId);
            if (!w)
                return int(SvcErr::NOT_FOUND);
            if (param.nSubWndId < 0 || param.nSubWndId >= paneCount(w->nLayout))
                return int(SvcErr::INVALID_PARAM);
            CVideoWallSceneSubWndInfo& pane = w->mapSubWnd[param.nSubWndId];
            const CAudioOutInfo audio = pane.audio;
            pane = CVideoWallSceneSubWndInfo();
            pane.audio = audio;
            pane.nSubWndId = param.nSubWndId;
            pane.lChnId = param.lChnId;
            pane.nChnType = param.nChnType;
            pane.nStream = param.nStream;
            pane.nPlayType = playType;
            pane.nTaskNo = task;
            return 0;
        });
    if (rc != 0)
        return rc;
    param.nTaskNo = task;
    param.nPlayType = playType;
    announceWallScene(param.lWallId);
    announceWallItems(SvcEvent::WALL_WINDOWS, param.lWallId, {param.nWndId}, 2);
    return 0;
}

// Empties a pane; with taskNo >= 0 only while it still plays that task.
int stopWallPane(long long wallId, int wndId, int subWnd, int taskNo)
{
    if (const int rc = requireRight(SvcRight::WALL_CONTROL))
        return rc;
    bool stopped = false;
    const int rc = changeScene(
        wallId,
        [&](const CVideoWallInfo&, std::list<CVideoWallSceneWndBean>& windows,
            std::list<CVideoWallLEDBean>&) -> int {
            CVideoWallSceneWndBean* w = findWindow(windows, wndId);
            if (!w)
                return int(SvcErr::NOT_FOUND);
            if (subWnd < 0 || subWnd >= paneCount(w->nLayout))
                return int(SvcErr::INVALID_PARAM);
            auto it = w->mapSubWnd.find(subWnd);
            if (it == w->mapSubWnd.end() || (taskNo >= 0 && it->second.nTaskNo != taskNo))
                return 0;
            const CAudioOutInfo audio = it->second.audio;
            it->second = CVideoWallSceneSubWndInfo();
            it->second.nSubWndId = subWnd;
            it->second.audio = audio;
            stopped = true;
            return 0;
        });
    if (rc == 0 && stopped) {
        announceWallScene(wallId);
        announceWallItems(SvcEvent::WALL_WINDOWS, wallId, {wndId}, 2);
    }
    return rc;
}

// A new LED or a changed one against the wall and the decoder's limits.
int checkLed(const CVideoWallInfo& wall, const CADUCapability& cap,
             const std::list<CVideoWallLEDBean>& leds, const CVideoWallLEDBean& led)
{
    const QRect r = led.rcArea;
    if (!r.isValid() || r.left() < 0 || r.top() < 0 || r.right() > wall.nCols * WALL_SCREEN_UNITS
        || r.bottom() > wall.nRows * WALL_SCREEN_UNITS)
        return SvcErr::INVALID_PARAM;
    if (cap.nMaxLedText > 0 && QString::fromStdString(led.strText).size() > cap.nMaxLedText)
        return SvcErr::INVALID_PARAM;
    for (const CVideoWallLEDBean& o : leds)
        if (o.lLedId != led.lLedId && wallRectsOverlap(o.rcArea, r))
            return SvcErr::INVALID_PARAM;
    return 0;
}

} // namespace

int SvcVideoWalls::VideoWallGetSceneWnd(long long wallId, int wndId, CVideoWallSceneWndBean& window)
{
    std::list<CVideoWallSceneWndBean> windows;
    if (const int rc = VideoWallGetSceneWndList(wallId, windows))
        return rc;
    CVideoWallSceneWndBean* w = findWindow(windows, wndId);
    if (!w)
        return SvcErr::NOT_FOUND;
    window = *w;
    return 0;
}

int SvcVideoWalls::VideoWallAddSceneWnd(long long wallId, CVideoWallSceneWndInfo& window)
{
    if (const int rc = requireRight(SvcRight::WALL_CONTROL))
        return rc;
    CVideoWallSceneWndInfo added = window;
    const int rc = changeSceneCap(wallId,
                                  [&](const CVideoWallInfo& wall, const CADUCapability& cap,
                                      std::list<CVideoWallSceneWndBean>& windows,
                                      std::list<CVideoWallLEDBean>&) -> int {
                                      if (windows.size() >= size_t(kMaxWallWindows))
                                          return int(SvcErr::RANGE_EXCEEDED);
                                      int nextId = 1;
                                      std::set<int> numbers;
                                      for (const CVideoWallSceneWndBean& w : windows) {
                                          nextId = std::max(nextId, w.nWndId + 1);
                                          numbers.insert(w.nWndNo);
                                      }
                                      added.nWndId = nextId;
                                      if (added.nWndNo <= 0) {
                                          added.nWndNo = 1;
                                          while (numbers.count(added.nWndNo))
                                              ++added.nWndNo;
                                      }
                                      CVideoWallSceneWndBean bean;
                                      static_cast<CVideoWallSceneWndInfo&>(bean) = added;
                                      windows.push_back(bean);
                                      return checkWindowInScene(wall, cap, windows, added.nWndId);
                                  });
    if (rc != 0)
        return rc;
    window = added;
    announceWallItems(SvcEvent::WALL_WINDOWS, wallId, {added.nWndId}, 0);
    return 0;
}

int SvcVideoWalls::VideoWallEditSceneWnd(long long wallId, CVideoWallSceneWndInfo& window)
{
    return changeWindow(wallId, window.nWndId,
                        [&](const CVideoWallInfo& wall, const CADUCapability& cap,
                            std::list<CVideoWallSceneWndBean>& windows,
                            CVideoWallSceneWndBean& w) -> int {
                            w.rcPos = window.rcPos;
                            if (window.nWndNo > 0)
                                w.nWndNo = window.nWndNo;
                            w.nLayer = window.nLayer;
                            w.bLocked = window.bLocked;
                            w.strName = window.strName;
                            return checkWindowInScene(wall, cap, windows, w.nWndId);
                        });
}

int SvcVideoWalls::VideoWallSetLayer(long long wallId, int wndId, int layer)
{
    return changeWindow(wallId, wndId,
                        [&](const CVideoWallInfo&, const CADUCapability&,
                            std::list<CVideoWallSceneWndBean>&, CVideoWallSceneWndBean& w) {
                            w.nLayer = layer;
                            return 0;
                        });
}

int SvcVideoWalls::VideoWallSetLayout(long long wallId, int wndId, int layout)
{
    bool panesStopped = false;
    const int rc = changeWindow(wallId, wndId,
                                [&](const CVideoWallInfo& wall, const CADUCapability& cap,
                                    std::list<CVideoWallSceneWndBean>& windows,
                                    CVideoWallSceneWndBean& w) -> int {
                                    const int count = paneCount(layout);
                                    if (count <= 0)
                                        return int(SvcErr::INVALID_PARAM);
                                    w.nLayout = layout;
                                    for (auto it = w.mapSubWnd.begin(); it != w.mapSubWnd.end();) {
                                        if (it->first >= count) {
                                            panesStopped = panesStopped || it->second.lChnId > 0;
                                            it = w.mapSubWnd.erase(it);
                                        } else {
                                            ++it;
                                        }
                                    }
                                    if (w.nMaxSubWnd >= count) {
                                        w.nMaxSubWnd = 0;
                                        w.nMaxState = 0;
                                    }
                                    return checkWindowInScene(wall, cap, windows, w.nWndId);
                                });
    if (rc == 0 && panesStopped)
        announceWallScene(wallId);
    return rc;
}

int SvcVideoWalls::VideoWallSetLocked(long long wallId, int wndId, int locked)
{
    return changeWindow(wallId, wndId,
                        [&](const CVideoWallInfo&, const CADUCapability&,
                            std::list<CVideoWallSceneWndBean>&, CVideoWallSceneWndBean& w) {
                            w.bLocked = locked ? 1 : 0;
                            return 0;
                        });
}

int SvcVideoWalls::VideoWallMaxWnd(long long wallId, int wndId, int on)
{
    return changeWindow(wallId, wndId,
                        [&](const CVideoWallInfo&, const CADUCapability&,
                            std::list<CVideoWallSceneWndBean>&, CVideoWallSceneWndBean& w) {
                            w.nMaxState = on ? 2 : 0;
                            w.nMaxSubWnd = 0;
                            return 0;
                        });
}

int SvcVideoWalls::VideoWallMaxSubWnd(long long wallId, int wndId, int subWnd, int on)
{
    return changeWindow(wallId, wndId,
                        [&](const CVideoWallInfo&, const CADUCapability&,
                            std::list<CVideoWallSceneWndBean>&, CVideoWallSceneWndBean& w) -> int {
                            if (subWnd < 0 || subWnd >= paneCount(w.nLayout))
                                return int(SvcErr::INVALID_PARAM);
                            w.nMaxState = on ? 1 : 0;
                            w.nMaxSubWnd = on ? subWnd : 0;
                            return 0;
                        });
}

int SvcVideoWalls::VideoWallRealPlay(CVideoWallLiveParam& param)
{
    // A signal source keeps its own play type; everything else plays as live.
    const int type = param.nPlayType == 12 ? 12 : kLivePlayType;
    return startWallLive(param, type);
}

int SvcVideoWalls::VideoWallStartLive(CVideoWallLiveParam& param)
{
    return startWallLive(param, 11);
}

int SvcVideoWalls::VideoWallStopPlay(long long wallId, int wndId, int subWnd)
{
    return stopWallPane(wallId, wndId, subWnd, -1);
}

int SvcVideoWalls::VideoWallStopLinkLive(long long wallId, int wndId, int subWnd, int taskNo)
{
    return stopWallPane(wallId, wndId, subWnd, std::max(0, taskNo));
}

int SvcVideoWalls::VideoWallGetWndDecodeInfo(long long wallId, int wndId, int subWnd,
                                             CVideoWallWndDeCodeInfo& info)
{
    CVideoWallScene scene;
    if (const int rc = VideoWallGetCurScene(wallId, 0, scene))
        return rc;
    CVideoWallSceneWndBean* w = findWindow(scene.listWnd, wndId);
    if (!w)
        return SvcErr::NOT_FOUND;
    if (subWnd < 0 || subWnd >= paneCount(w->nLayout))
        return SvcErr::INVALID_PARAM;
    CVideoWallInfo wall;
    if (const int rc = VideoWallGetWall(wallId, wall))
        return rc;
    CADUCapability cap;
    VideoWallGetCap(wall, cap);
    CServiceManager* svcMgr = CServiceManager::GetInstance();

    CVideoWallWndDeCodeInfo out;
    out.nWndId = wndId;
    out.nSplitId = subWnd;
    CDeviceBean decoder;
    if (wall.lDevId > 0 && svcMgr->DevGetElement(wall.lDevId, decoder) == 0)
        out.strDecodeDev = decoder.name;
    else
        out.strDecodeDev = wall.strName;

    auto pane = w->mapSubWnd.find(subWnd);
    if (pane == w->mapSubWnd.end() || pane->second.lChnId <= 0 || pane->second.nPlayType == 0) {
        info = out; // idle: no stream
        return 0;
    }
    const CVideoWallSceneSubWndInfo& p = pane->second;
    CChannelBean chn;
    CDeviceBean source;
    if (svcMgr->GetChnInfo(p.lChnId, chn) == 0) {
        out.strEncodeChn = chn.name;
        if (svcMgr->DevGetElement(chn.deviceId, source) == 0) {
            out.strEncodeDev = source.name;
            out.strStreamSrc = source.address;
        }
    }
    const int stream = p.nStream >= 0 && p.nStream < 3 ? p.nStream : 0;
    const SimStream st = channelStream(p.lChnId, stream);
    out.nTaskId = p.nTaskNo;
    out.nSrcPort = 30000 + (p.nTaskNo & 0x3fff) * 2;
    out.nDstPort = out.nSrcPort + 1;
    out.strProtocol = "TCP";
    out.strVideo = "H.264";
    out.strAudio = chn.audio ? "G.711A" : "";
    out.strStreamType = stream == 0 ? "Main Stream" : stream == 1 ? "Sub Stream" : "Third Stream";
    out.nFrameRate = st.fps;
    out.nWidth = st.width;
    out.nHeight = st.height;
    out.nStreamStatus = 1;

    // The simulated decoder decodes a quarter of its pane limit at 1080p25;
    // panes past that, in window and pane order, wait for capacity.
    const double unit = 1920.0 * 1080.0 * 25.0;
    const double capacity = std::max(1, cap.nMaxWnd / 4);
    double load = 0;
    for (const CVideoWallSceneWndBean& win : scene.listWnd)
        for (const auto& kv : win.mapSubWnd) {
            const CVideoWallSceneSubWndInfo& q = kv.second;
            if (q.lChnId <= 0 || q.nPlayType == 0)
                continue;
            const SimStream qs = channelStream(q.lChnId,
                                               q.nStream >= 0 && q.nStream < 3 ? q.nStream : 0);
            load += double(qs.width) * qs.height * qs.fps / unit;
            if (win.nWndId == wndId && kv.first == subWnd && load > capacity + 1e-9)
                out.nStreamStatus = 5;
        }
    info = out;
    return 0;
}

int SvcVideoWalls::VideoWallAddLED(long long wallId, CVideoWallLEDBean& led)
{
    if (const int rc = requireRight(SvcRight::WALL_CONTROL))
        return rc;
    CVideoWallLEDBean added = led;
    const int rc = changeSceneCap(wallId,
                                  [&](const CVideoWallInfo& wall, const CADUCapability& cap,
                                      std::list<CVideoWallSceneWndBean>&,
                                      std::list<CVideoWallLEDBean>& leds) -> int {
                                      if (int(leds.size()) >= cap.nMaxLed)
                                          return int(SvcErr::RANGE_EXCEEDED);
                                      long long next = 1;
                                      for (const CVideoWallLEDBean& l : leds)
                                          next = std::max(next, l.lLedId + 1);
                                      added.lLedId = next;
                                      if (const int r = checkLed(wall, cap, leds, added))
                                          return r;
                                      leds.push_back(added);
                                      return 0;
                                  });
    if (rc != 0)
        return rc;
    led.lLedId = added.lLedId;
    announceWallItems(SvcEvent::WALL_LEDS, wallId, {added.lLedId}, 0);
    return 0;
}

int SvcVideoWalls::VideoWallEditLED(long long wallId, CVideoWallLEDBean& led)
{
    if (const int rc = requireRight(SvcRight::WALL_CONTROL))
        return rc;
    const int rc = changeSceneCap(
        wallId,
        [&](const CVideoWallInfo& wall, const CADUCapability& cap,
            std::list<CVideoWallSceneWndBean>&, std::list<CVideoWallLEDBean>& leds) -> int {
            auto it = std::find_if(leds.begin(), leds.end(), [&](const CVideoWallLEDBean& l) {
                return l.lLedId == led.lLedId;
            });
            if (it == leds.end())
                return int(SvcErr::NOT_FOUND);
            if (const int r = checkLed(wall, cap, leds, led))
                return r;
            *it = led;
            return 0;
        });
    if (rc == 0)
        announceWallItems(SvcEvent::WALL_LEDS, wallId, {led.lLedId}, 2);
    return rc;
}

int SvcVideoWalls::VideoWallLEDSetEnable(long long wallId, long long ledId, int enable)
{
    if (const int rc = requireRight(SvcRight::WALL_CONTROL))
        return rc;
    const int rc = changeScene(wallId,
                               [&](const CVideoWallInfo&, std::list<CVideoWallSceneWndBean>&,
                                   std::list<CVideoWallLEDBean>& leds) -> int {
                                   for (CVideoWallLEDBean& l : leds)
                                       if (l.lLedId == ledId) {
                                           l.bEnable = enable ? 1 : 0;
                                           return 0;
                                       }
                                   return int(SvcErr::NOT_FOUND);
                               });
    if (rc == 0)
        announceWallItems(SvcEvent::WALL_LEDS, wallId, {ledId}, 2);
    return rc;
}
