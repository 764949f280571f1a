#pragma once

// What a canvas plays on many panes at once: channels dropped on a pane
// spread over its window and the windows numbered after it, "Start All
// Decoding" and "Stop All Decoding", each on a task under the canvas's
// waiting overlay, and a local pane's stream handed on to a wall pane.

#include "svc_beans_wall.h"
#include "svc_types.h"

#include <QList>
#include <QObject>

class TaskThread;
class WallSceneContext;
class WallScreen;

class WallSceneDecoding : public QObject
{
    Q_OBJECT
public:
    explicit WallSceneDecoding(WallSceneContext& canvas, QObject* parent = nullptr);

    // Every pane that holds a channel and does not play live plays it again
    // (offline: only the records change).
    void StartAllDecoding();
    // Every pane that plays stops and every window that shows a sequence
    // leaves its binding; failures make one pop-up after the task.
    void StopAllDecoding();
    // The pane's record as a live play of the channel.
    void StorePane(WallScreen* window, int index, CHN_ID channel, int stream, int channelType);
    // A stop task's last failure is shown.
    void OnTaskFinished(int result, TaskThread* thread);

public slots:
    void OnBatchPlay(int wndId, int index, QList<CHN_ID> channels, int stream, bool selectedOnly);
    // The library hands the local pane's stream to the wall window; a
    // refusal is shown with its error text.
    void OnPlayTrans(int wndId, int index, N_HWND handle);

private slots:
    void OnPlayFinished(CVideoWallSceneSubWndInfo* record, int wndId, int result);
    void OnStopPlayFinished(int wndId, int subWndId);

private:
    WallSceneContext& m_canvas;
};
