#pragma once

// The sequence bindings of a canvas's windows: the windows that show one
// sequence resource together, started, stepped, paused and taken apart in
// the library, and the scene's whole-wall sequence display. The bindings
// live in the scene record the canvas holds; ids are 64-bit, -1 is none.

#include "svc_beans_wall.h"
#include "svc_types.h"

#include <QList>

#include <vector>

class WallSceneContext;
class WallScreen;

class WallSceneSequences
{
public:
    explicit WallSceneSequences(WallSceneContext& canvas);

    long long GetBindingOfWindow(int wndId) const;
    // Every window of the binding that shows the window, itself included.
    void GetBoundWindows(WallScreen* window, QList<WallScreen*>& out) const;
    int GetPatrolBind(long long bindId, CPatrolSceneWndsBindInfo& out) const;
    bool HasPatrolBind(const CPatrolSceneWndsBindInfo& bind) const;
    void AddPatrolBind(const CPatrolSceneWndsBindInfo& bind);
    void UpdatePatrolBind(const CPatrolSceneWndsBindInfo& bind);
    // Deleted in the library, then in the scene; a refusal is shown and the
    // binding kept (false, or the library's code).
    bool DeletePatrolBind(long long bindId);
    int DropPatrolBind(long long bindId);
    // Copies of the bindings that show a sequence, in list order.
    void GetBindsOfPatrol(long long patrolId, std::vector<CPatrolSceneWndsBindInfo>& out) const;
    // A deleted sequence (-1): the bindings left without one are deleted.
    void RemoveOrphanBindings(long long patrolId);
    // A changed sequence: its bindings take its dwell time and start again.
    void ReapplySequenceBindings(long long patrolId);
    void FillBindingWindows(CPatrolSceneWndsBindInfo& bind,
                            const QList<WallScreen*>& windows) const;
    void MarkBoundWindows(long long bindId, const QList<WallScreen*>& windows);
    // Takes the windows out of their bindings: a binding left without
    // windows is deleted, the others are changed and played again. The first
    // refusal is shown and ends it; 0 or that code.
    int DetachWindowsFromPatrols(const QList<WallScreen*>& windows);
    // A sequence resource shown in a window: on a decoding-card wall as the
    // window's own sequence, otherwise bound to the window (or to every
    // window of the binding it was in), which is then selected; 0 or the
    // code shown.
    int StartPatrol(WallScreen* window, COMMON_ID patrolId);
    // Play control of the window's binding; failures are shown.
    void PreviousPatrol(WallScreen* window);
    void NextPatrol(WallScreen* window);
    void PausePatrol(WallScreen* window, bool pause);
    // The whole-wall sequence display of the scene; true on success.
    bool SetGroupPatrolStatus(bool running);
    bool StartWallSeqDisplay(COMMON_ID patrolId);
    bool PauseWallSeqDisplay(bool pause);
    bool StopWallSeqDisplay();

private:
    WallSceneContext& m_canvas;
};
