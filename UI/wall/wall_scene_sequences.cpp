// The sequence bindings of the canvas's windows, kept in the scene record
// and in the library.

#include "wall/wall_scene_sequences.h"

#include "common/service.h"
#include "dialogs/page_messages.h"
#include "wall/wall_scene_context.h"
#include "wall/wall_screen.h"

#include "service_manager.h"
#include "svc_codes.h"

#include <algorithm>

namespace {

// A library code shown as a pop-up; true for 0.
bool wallSequencesShown(int rc)
{
    if (rc != 0)
        PageMessages::ShowError(rc);
    return rc == 0;
}

} // namespace

// Only a reference to the canvas is kept, so the canvas must outlive this object. No binding is
// cached here: the methods read the scene record through the canvas each time.
WallSceneSequences::WallSceneSequences(WallSceneContext& canvas)
    : m_canvas(canvas)
{}

// Searches the window lists of the bindings in order and returns the id of the first one that
// holds the window, or -1 when none does. A binding whose nWndCount is 0 is passed over even if
// its list has ids, so the count must be set along with vecWndId.
long long WallSceneSequences::GetBindingOfWindow(int wndId) const
{
    // The lookup trusts nPatrolBindCount before it looks at the list. A method that adds or erases
    // records therefore has to write the new size back, or the bindings would not be found here.
    if (m_canvas.Scene().nPatrolBindCount <= 0)
        return -1;
    for (const CPatrolSceneWndsBindInfo& b : m_canvas.Scene().vecPatrolBind)
        if (b.nWndCount != 0
            && std::find(b.vecWndId.begin(), b.vecWndId.end(), wndId) != b.vecWndId.end())
            return b.lBindId;
    return -1;
}

// Appends to out without clearing it, in the order of the canvas's windows and not of the binding.
// Ids in the binding with no window on the canvas are left out, and if no binding is found out
// stays as it was.
void WallSceneSequences::GetBoundWindows(WallScreen* window, QList<WallScreen*>& out) const
{
    if (!window)
        return;
    CPatrolSceneWndsBindInfo bind;
    if (GetPatrolBind(GetBindingOfWindow(window->WndId()), bind) != 0)
        return;
    for (WallScreen* w : m_canvas.Windows())
        if (std::find(bind.vecWndId.begin(), bind.vecWndId.end(), w->WndId())
            != bind.vecWndId.end())
            out << w;
}

// Hands out a copy: a change to it reaches the scene only through UpdatePatrolBind. On -1 out is
// not touched.
int WallSceneSequences::GetPatrolBind(long long bindId, CPatrolSceneWndsBindInfo& out) const
{
    for (const CPatrolSceneWndsBindInfo& b : m_canvas.Scene().vecPatrolBind)
        if (b.lBindId == bindId) {
            out = b;
            return 0;
        }
    return -1;
}

// Two records count as the same binding when their lBindId is equal; the other fields are not
// compared.
bool WallSceneSequences::HasPatrolBind(const CPatrolSceneWndsBindInfo& bind) const
{
    CPatrolSceneWndsBindInfo found;
    return !m_canvas.Scene().vecPatrolBind.empty() && GetPatrolBind(bind.lBindId, found) == 0;
}

// A record whose id is already listed is ignored, new field values included; UpdatePatrolBind is
// the way to change one.
void WallSceneSequences::AddPatrolBind(const CPatrolSceneWndsBindInfo& bind)
{
    if (HasPatrolBind(bind))
        return;
    m_canvas.Scene().vecPatrolBind.push_back(bind);
    m_canvas.Scene().nPatrolBindCount = int(m_canvas.Scene().vecPatrolBind.size());
}

// Overwrites the record with the same id. An empty list takes the record as a new one, while a
// list that holds other ids only is left unchanged.
void WallSceneSequences::UpdatePatrolBind(const CPatrolSceneWndsBindInfo& bind)
{
    if (m_canvas.Scene().vecPatrolBind.empty()) {
        AddPatrolBind(bind);
        return;
    }
    for (CPatrolSceneWndsBindInfo& b : m_canvas.Scene().vecPatrolBind)
        if (b.lBindId == bind.lBindId)
            b = bind;
}

bool WallSceneSequences::DeletePatrolBind(long long bindId)
{
    return DropPatrolBind(bindId) == 0;
}

int WallSceneSequences::DropPatrolBind(long long bindId)
{
    // No binding counts as success, so a caller can pass on what GetBindingOfWindow returned
    // without testing it. An id that is not in the list also ends in 0, with no library call.
    if (bindId == -1)
        return 0;
    auto& binds = m_canvas.Scene().vecPatrolBind;
    for (auto it = binds.begin(); it != binds.end();) {
        if (it->lBindId != bindId) {
            ++it;
            continue;
        }
        // A binding the decoder still runs stays on the canvas.
        if (m_canvas.CanvasMode() != 2) {
            // The library is asked before the record is erased, so that after a refusal the scene
            // still lists what the library still has.
            const int rc = svc()->VideoWallDeletePatrolToScene(m_canvas.Wall().lWallId, bindId);
            if (!wallSequencesShown(rc)) {
                m_canvas.Scene().nPatrolBindCount = int(binds.size());
                return rc;
            }
        }
        // erase returns the element after the erased one, so the loop must not step forward here
        // as well.
        it = binds.erase(it);
    }
    m_canvas.Scene().nPatrolBindCount = int(binds.size());
    return 0;
}

// Appends to out without clearing it, so results of several calls can be collected in one list.
void WallSceneSequences::GetBindsOfPatrol(long long patrolId,
                                          std::vector<CPatrolSceneWndsBindInfo>& out) const
{
    for (const CPatrolSceneWndsBindInfo& b : m_canvas.Scene().vecPatrolBind)
        if (b.lPatrolId == patrolId)
            out.push_back(b);
}

void WallSceneSequences::RemoveOrphanBindings(long long patrolId)
{
    // Only -1 gets past this test. What goes then are the records whose own lPatrolId is already
    // -1, so that field has to be set in the scene before the call.
    if (patrolId != -1)
        return;
    auto& binds = m_canvas.Scene().vecPatrolBind;
    for (auto it = binds.begin(); it != binds.end();) {
        if (it->lPatrolId != -1) {
            ++it;
            continue;
        }
        if (m_canvas.CanvasMode() != 2)
            svc()->VideoWallDeletePatrolToScene(m_canvas.Wall().lWallId, it->lBindId);
        it = binds.erase(it);
    }
    m_canvas.Scene().nPatrolBindCount = int(binds.size());
}

void WallSceneSequences::ReapplySequenceBindings(long long patrolId)
{
    if (patrolId == -1 || m_canvas.CanvasMode() == 2)
        return;
    std::vector<CPatrolSceneWndsBindInfo> binds;
    // The loop works on copies, so nothing in it changes the scene's records.
    GetBindsOfPatrol(patrolId, binds);
    for (CPatrolSceneWndsBindInfo& bind : binds) {
        // The decoder takes the dwell times from the sequence itself when
        // the binding is sent again; a sequence it cannot read is skipped.
        CPatrolBean patrol;
        if (svc()->PatrolGetElement(bind.lPatrolId, patrol) != 0)
            continue;
        // The binding is sent first and played after that. A refusal of either call ends the loop:
        // the bindings before it stay as sent, those after it are not sent.
        if (!wallSequencesShown(svc()->VideoWallModifyPatrolToScene(m_canvas.Wall().lWallId, bind)))
            return;
        if (!wallSequencesShown(
                svc()->VideoWallPatrolPlayControl(m_canvas.Wall().lWallId, bind.lBindId, 1)))
            return;
    }
}

// Adds to the window list but sets the count to the number of windows passed, so bind must come
// with an empty list. With 2 ids already in it and 3 windows passed, it would hold 5 ids and a
// count of 3.
void WallSceneSequences::FillBindingWindows(CPatrolSceneWndsBindInfo& bind,
                                            const QList<WallScreen*>& windows) const
{
    for (WallScreen* w : windows)
        bind.vecWndId.push_back(w->WndId());
    bind.nWndCount = windows.size();
}

// The window's lPatrolId takes the id of the binding, not that of the sequence;
// WallScreen::RunningPatrolId turns it back. With -1 the field is left alone and the window is
// only laid out again, which replaces its panes, so pane pointers taken before are no longer
// valid.
void WallSceneSequences::MarkBoundWindows(long long bindId, const QList<WallScreen*>& windows)
{
    for (WallScreen* w : windows) {
        if (bindId != -1)
            w->Window().lPatrolId = bindId;
        w->RefreshLayout();
    }
}

int WallSceneSequences::DetachWindowsFromPatrols(const QList<WallScreen*>& windows)
{
    if (m_canvas.CanvasMode() == 2)
        return 0;
    // Several windows of one binding add its id once, so that the binding is changed in a single
    // step and not once per window.
    QList<long long> touched;
    for (WallScreen* w : windows) {
        const long long bind = GetBindingOfWindow(w->WndId());
        if (bind != -1 && !touched.contains(bind))
            touched << bind;
    }
    // Bindings are handled one after the other; the first refusal ends the
    // whole change, so the windows of the bindings not reached yet keep
    // showing their sequences as the decoder still runs them.
    int rc = 0;
    for (long long id : qAsConst(touched)) {
        CPatrolSceneWndsBindInfo bind;
        if (GetPatrolBind(id, bind) != 0)
            continue;
        // Keeps the binding's windows that are not being taken out: with windows 1, 2 and 3 bound
        // and 1 and 2 passed, kept is 3 alone.
        std::vector<int> kept;
        for (int wnd : bind.vecWndId)
            if (std::none_of(windows.begin(), windows.end(),
                             [wnd](WallScreen* w) { return w->WndId() == wnd; }))
                kept.push_back(wnd);
        if (kept.empty()) {
            rc = DropPatrolBind(id);
            // DropPatrolBind has already shown this code.
            if (rc != 0)
                break;
            continue;
        }
        bind.vecWndId = kept;
        bind.nWndCount = int(kept.size());
        rc = svc()->VideoWallModifyPatrolToScene(m_canvas.Wall().lWallId, bind);
        if (!wallSequencesShown(rc))
            break;
        // The scene takes the change before the play call, so if playing is refused the record
        // still matches what the library accepted.
        UpdatePatrolBind(bind);
        rc = svc()->VideoWallPatrolPlayControl(m_canvas.Wall().lWallId, id, 1);
        if (!wallSequencesShown(rc))
            break;
    }
    // This also runs after a refusal. It goes by the bindings as they now stand, so a window whose
    // binding was not changed keeps its lPatrolId.
    for (WallScreen* w : windows)
        if (GetBindingOfWindow(w->WndId()) == -1)
            w->Window().lPatrolId = 0;
    return rc;
}

void WallSceneSequences::PreviousPatrol(WallScreen* window)
{
    if (window)
        wallSequencesShown(svc()->VideoWallPatrolPlayControl(
            m_canvas.Wall().lWallId, GetBindingOfWindow(window->WndId()), 4));
}

void WallSceneSequences::NextPatrol(WallScreen* window)
{
    if (window)
        wallSequencesShown(svc()->VideoWallPatrolPlayControl(
            m_canvas.Wall().lWallId, GetBindingOfWindow(window->WndId()), 5));
}

void WallSceneSequences::PausePatrol(WallScreen* window, bool pause)
{
    if (!window)
        return;
    // The id and the copy of the record are taken first, but the record and the windows change
    // only once the library has accepted the command.
    const long long id = GetBindingOfWindow(window->WndId());
    CPatrolSceneWndsBindInfo bind;
    GetPatrolBind(id, bind);
    if (!wallSequencesShown(
            svc()->VideoWallPatrolPlayControl(m_canvas.Wall().lWallId, id, pause ? 2 : 3)))
        return;
    bind.nPatrolParam = pause ? 2 : 3;
    UpdatePatrolBind(bind);
    // The strip shows the state of the window's sequence from the window.
    for (int wnd : bind.vecWndId)
        if (WallScreen* w = m_canvas.WindowById(wnd))
            w->Window().bSeqPaused = pause ? 1 : 0;
}

bool WallSceneSequences::SetGroupPatrolStatus(bool running)
{
    return wallSequencesShown(svc()->VideoWallSetGroupPatrolStatus(
        m_canvas.Wall().lWallId, int(m_canvas.Scene().lSeqDisplayId), running ? 1 : 0));
}

// The display is addressed by the wall and the scene's lSeqDisplayId with the wall group type.
// StartPatrol uses the same library call for one window, with the window's id and the window type.
bool WallSceneSequences::StartWallSeqDisplay(COMMON_ID patrolId)
{
    return wallSequencesShown(svc()->VideoWallStartSeqDisplay(m_canvas.Wall().lWallId,
                                                              m_canvas.Scene().lSeqDisplayId,
                                                              patrolId, RESOURCE_TYPE_WALL_GROUP));
}

bool WallSceneSequences::PauseWallSeqDisplay(bool pause)
{
    CServiceManager& ops = *svc();
    return wallSequencesShown(
        pause
            ? ops.VideoWallPauseSeqDisplay(m_canvas.Wall().lWallId, m_canvas.Scene().lSeqDisplayId,
                                           RESOURCE_TYPE_WALL_GROUP)
            : ops.VideoWallResumeSeqDisplay(m_canvas.Wall().lWallId, m_canvas.Scene().lSeqDisplayId,
                                            RESOURCE_TYPE_WALL_GROUP));
}

bool WallSceneSequences::StopWallSeqDisplay()
{
    return wallSequencesShown(svc()->VideoWallStopSeqDisplay(
        m_canvas.Wall().lWallId, m_canvas.Scene().lSeqDisplayId, RESOURCE_TYPE_WALL_GROUP));
}

int WallSceneSequences::StartPatrol(WallScreen* window, COMMON_ID patrolId)
{
    // Nothing to do returns 0 just as success does, so the caller can't tell the two apart.
    if (!window || m_canvas.CanvasMode() == 2 || !m_canvas.HasWall())
        return 0;
    auto shown = [](int rc) {
        if (rc != 0)
            PageMessages::ShowError(rc);
        return rc;
    };
    const long long wallId = m_canvas.Wall().lWallId;
    // On this kind of wall no binding is made, so the scene record, the windows' lPatrolId and the
    // selection stay as they are.
    if (m_canvas.Wall().nWallType == VIDEO_WALL_CARD)
        return shown(svc()->VideoWallStartSeqDisplay(wallId, window->WndId(), patrolId,
                                                     RESOURCE_TYPE_WINDOW));
    QList<WallScreen*> group;
    // The group must be read before the old binding is deleted, as it is found through that
    // binding. If windows 1 and 2 are bound and a new sequence goes to 1, both end up in the new
    // binding.
    GetBoundWindows(window, group);
    CPatrolSceneWndsBindInfo bind;
    bind.lPatrolId = patrolId;
    if (group.isEmpty())
        group << window;
    FillBindingWindows(bind, group);
    DeletePatrolBind(GetBindingOfWindow(window->WndId()));
    if (const int rc = shown(svc()->VideoWallStartPatrolToScene(wallId, bind)))
        return rc;
    // Recorded before playing starts, so the scene knows the accepted binding even if the play
    // call is refused; the windows are then not marked.
    AddPatrolBind(bind);
    if (const int rc = shown(svc()->VideoWallPatrolPlayControl(wallId, bind.lBindId, 1)))
        return rc;
    MarkBoundWindows(bind.lBindId, group);
    // Marking has rebuilt the panes, so the selection has to come after it to land on a pane that
    // still exists.
    m_canvas.SelectPane(window->WndId(), 0);
    return 0;
}
