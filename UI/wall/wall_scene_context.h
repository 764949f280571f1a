#pragma once

// What the parts of a wall canvas reach of it. The windows (WallScreen) and
// the canvas's sections (audio, sequence bindings, LEDs, batch play and
// decoding) see the canvas only through this, so that each can be built
// and tested against a small context of its own; the canvas implements it
// and keeps its public operations as forwards to the sections.

#include "svc_beans_wall.h"
#include "svc_types.h"

#include <QList>

#include <list>
#include <utility>

class QRect;
class QWidget;
class TaskThread;
class WallGeometry;
class WallPane;
class WallScreen;

class WallSceneContext
{
public:
    virtual ~WallSceneContext() = default;

    // --- The canvas and its wall ---
    // The canvas as a widget: parent of its windows, LEDs and dialogs.
    virtual QWidget* Widget() = 0;
    // 0 read-only selection, 1 live operation, 2 offline editing of a task.
    virtual int CanvasMode() const = 0;
    virtual bool HasWall() const = 0;
    virtual const CVideoWallInfo& Wall() const = 0;
    virtual const CADUCapability& Capability() const = 0;
    virtual const WallGeometry& Geometry() const = 0;

    // --- The scene and its windows ---
    // The scene record the canvas holds (sequence bindings, LEDs).
    virtual CVideoWallScene& Scene() = 0;
    virtual const QList<WallScreen*>& Windows() const = 0;
    virtual WallScreen* WindowById(int wndId) const = 0;
    virtual void SelectPane(int wndId, int index) = 0;
    // The selected pane is selected again (after its window changed).
    virtual void RefreshSelection() = 0;
    virtual bool IsSelectedPane(int wndId, int index) const = 0;
    virtual WallPane* CurrentPane() const = 0;
    // The scene's window list becomes the windows' records in canvas order.
    virtual void SyncSceneWindows() = 0;
    // Reads the wall's current scene again (live operation only).
    virtual void RefreshScene() = 0;
    virtual void MaxWindow(WallScreen* window) = 0;
    // Closes every window (on the decoder in live operation); the library's
    // code. Opens windows at the rectangles (positions), locked and numbered
    // in list order.
    virtual int CloseAllWindows() = 0;
    virtual int AddWindows(const QList<QRect>& rects, long long outputChnId) = 0;
    // A corner of the rectangle (positions) lies on a screen without output.
    virtual bool IsAreaUnbound(const QRect& pos) const = 0;
    // The panels hear that the selected pane's channel or the selection
    // changed.
    virtual void ChannelSelected(CHN_ID channel) = 0;
    virtual void SelectionChanged() = 0;
    // The preview frame of an area typed in a coordinate dialog: shown,
    // moved to an area in output pixels (an empty one keeps it empty), hidden.
    virtual void BeginAreaPreview() = 0;
    virtual void PreviewArea(QRect& px) = 0;
    virtual void EndAreaPreview() = 0;

    // --- Work on a thread under the canvas's waiting overlay ---
    virtual bool IsBusy() const = 0;
    virtual void StartTask(TaskThread* task) = 0;

    // --- Sequence bindings (64-bit ids, -1 none), as the windows use them ---
    virtual long long GetBindingOfWindow(int wndId) const = 0;
    virtual int GetPatrolBind(long long bindId, CPatrolSceneWndsBindInfo& out) const = 0;
    virtual void GetBoundWindows(WallScreen* window, QList<WallScreen*>& out) const = 0;
    virtual bool DeletePatrolBind(long long bindId) = 0;
    virtual int DetachWindowsFromPatrols(const QList<WallScreen*>& windows) = 0;
    virtual int StartPatrolIn(WallScreen* window, COMMON_ID patrolId) = 0;
    virtual void PausePatrol(WallScreen* window, bool pause) = 0;

    // --- The wall's audio output ---
    virtual qint64 CurAudioChannel() const = 0;
    virtual bool HasAudioOutputs() const = 0;
    virtual bool ChooseAudioChannel(qint64& chosen) = 0;
};

// (item id, wall id) pairs of a window or LED change; wall 0 is any wall.
using WallItemPairs = std::list<std::pair<qint64, qint64>>;
