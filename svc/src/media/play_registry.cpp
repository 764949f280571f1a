/*
 * Keeps per-handle play records, observers, live-stream marks and screen tables in maps guarded by
 * one mutex, and turns changes of a play into events for the handle's observer. The methods ending
 * in Locked rely on the caller holding that mutex; the others here that read or change the maps
 * take it themselves, so calling those with it held would deadlock. Events go out through the
 * observer list under the handle as key.
 */
#include "media/play_registry.h"

#include "core/core.h"
#include "svc_errors.h"
#include "svc_event_codes.h"

#include <memory>

namespace svc {
namespace media {

PlayRegistry::PlayRegistry(Core& core)
    : m_observers(core.bus())
{}

PlayRegistry& PlayRegistry::instance()
{
    return core().family<PlayRegistry>();
}

const PlayCtrl* PlayRegistry::findLocked(N_HWND hWnd) const
{
    auto it = m_ctrls.find(hWnd);
    // Points into the map: other handles may be added meanwhile, but erasing this one leaves it
    // dangling, so it is used only while the mutex is held.
    return it == m_ctrls.end() ? nullptr : &it->second;
}

bool PlayRegistry::dropLocked(N_HWND hWnd, PlayCtrl& c)
{
    // The playing test comes first, so a play already down for another reason keeps that error
    // instead of turning into a resuming one.
    return c.playing && downLocked(hWnd, c, kStreamResumeCode);
}

bool PlayRegistry::downLocked(N_HWND hWnd, PlayCtrl& c, int code)
{
    // A play down with 2167 is not reported again for 2167, but a different code is still posted
    // and replaces it.
    if (!c.playing && c.error == code)
        return false;
    c.playing = false;
    c.caps = 0;
    c.error = code;
    // The state itself stays as it was, such as LIVE; the error event after it tells the pane that
    // the stream is down.
    post(hWnd, CEventBean(SvcEvent::PLAY_STATE, 0, c.state, 0));
    post(hWnd, CEventBean(SvcEvent::PLAY_ERROR, 0, code, 0));
    return true;
}

void PlayRegistry::resumeLocked(N_HWND hWnd, PlayCtrl& c, unsigned int caps)
{
    c.playing = true;
    c.error = 0;
    c.caps = caps;
    post(hWnd, CEventBean(SvcEvent::PLAY_STATE, 0, c.state, 0));
    post(hWnd, CEventBean(SvcEvent::PLAY_ERROR, 0, 0, 0));
}

bool PlayRegistry::snapshot(N_HWND hWnd, PlayCtrl& out) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const PlayCtrl* c = findLocked(hWnd);
    out = c ? *c : PlayCtrl();
    return c != nullptr;
}

int PlayRegistry::attach(IObserver<CEventBean>* observer, N_HWND hWnd)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_observerOf.find(hWnd);
        // Attaching the same observer twice succeeds without a second entry in the list, so one
        // detach is enough.
        if (it != m_observerOf.end())
            return it->second == observer ? int(SvcErr::OK) : int(SvcErr::NAME_EXISTS);
        m_observerOf[hWnd] = observer;
    }
    m_observers.add(observer, hWnd);
    return SvcErr::OK;
}

void PlayRegistry::detach(N_HWND hWnd)
{
    IObserver<CEventBean>* observer = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_observerOf.find(hWnd);
        if (it == m_observerOf.end())
            return;
        // Taken out under the lock but removed from the list after it: an observer being delivered
        // to may call snapshot(), which needs this mutex, while the removal waits for it.
        observer = it->second;
        m_observerOf.erase(it);
    }
    // Waits for a delivery to this observer that is under way.
    m_observers.remove(observer, hWnd);
}

void PlayRegistry::post(N_HWND hWnd, const CEventBean& event)
{
    // A newer play state replaces an older one that the pane has not seen.
    m_observers.notifyKey(
        hWnd,
        [event](IObserver<CEventBean>* obs) {
            // Update takes a pointer it may write through, so it gets a copy, not the captured
            // event.
            CEventBean copy(event);
            obs->Update(&copy);
        },
        event.code == SvcEvent::PLAY_STATE ? event.code : -1);
}

void PlayRegistry::refreshLivePlaysOf(CHN_ID chnId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Posted under the lock, as every play state is: a newer state posted
    // meanwhile is not overtaken by this one.
    for (const auto& c : m_ctrls)
        if (c.second.chnId == chnId && c.second.state == PlayState::LIVE && c.second.playing)
            post(c.first, CEventBean(SvcEvent::PLAY_STATE, 0, c.second.state, 0));
}

void PlayRegistry::postPath(N_HWND hWnd, CEventBean event, const QString& path)
{
    auto kept = std::make_shared<QString>(path);
    // The event carries only an address; the captured shared pointer keeps the string alive for
    // the delivery.
    event.p2 = static_cast<long long>(reinterpret_cast<quintptr>(kept.get()));
    m_observers.notifyKey(hWnd, [event, kept](IObserver<CEventBean>* obs) {
        CEventBean copy(event);
        obs->Update(&copy);
    });
}

void PlayRegistry::setLiveStream(N_HWND hWnd, bool runs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A mark, not a count: one call with false clears it however many set it.
    if (runs)
        m_liveStreams.insert(hWnd);
    else
        m_liveStreams.erase(hWnd);
}

bool PlayRegistry::runsLiveStream(N_HWND hWnd) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_liveStreams.count(hWnd) != 0;
}

void PlayRegistry::setScreen(int screen, const std::array<N_HWND, kScreenPanes>& handles)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_screens[screen] = handles;
}

std::array<N_HWND, kScreenPanes> PlayRegistry::screen(int screen) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_screens.find(screen);
    if (it != m_screens.end())
        return it->second;
    std::array<N_HWND, kScreenPanes> none;
    // A default-made array of handles holds indeterminate values, so an unknown screen is filled
    // with nulls explicitly.
    none.fill(nullptr);
    return none;
}

void PlayRegistry::forgetInScreens(N_HWND hWnd)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& s : m_screens)
        for (N_HWND& h : s.second)
            if (h == hWnd)
                h = nullptr;
}

} // namespace media
} // namespace svc
