#pragma once

// The wall canvas's work on threads of its own, each under a waiting
// overlay: a pane's live request, the batch plays and stops of whole
// walls, and moving the panes' sound to another audio output.

#include "app/waitingdlg.h"

#include "svc_beans_wall.h"
#include "svc_types.h"

#include <QList>
#include <QPair>

// The live request of a pane, on its own thread: the decoder is asked to
// play (not offline, where the request succeeds as it stands) and the
// pane's new record is filled for the pane to take.
class WallDropPlayThread : public TaskThread
{
    Q_OBJECT
public:
    WallDropPlayThread(const CVideoWallLiveParam& request, int canvasMode)
        : m_request(request)
        , m_mode(canvasMode)
    {}
    const CVideoWallSceneSubWndInfo& Result() const { return m_result; }

protected:
    int RunTask() override;

private:
    CVideoWallLiveParam m_request;
    CVideoWallSceneSubWndInfo m_result;
    int m_mode = 2;
};

// "Start All Decoding" and batch plays: each request stops the pane, then
// plays the channel; each result goes back to the canvas.
class WallBatchPlayThread : public TaskThread
{
    Q_OBJECT
public:
    explicit WallBatchPlayThread(const QList<CVideoWallLiveParam>& requests)
        : m_requests(requests)
    {}

signals:
    // The new pane record (the receiver deletes it), the window, the code.
    void play_finished(CVideoWallSceneSubWndInfo* record, int wndId, int result);

protected:
    int RunTask() override;

private:
    QList<CVideoWallLiveParam> m_requests;
};

// "Stop All Decoding": each pane stopped; the last failure is kept for one
// pop-up after the task.
class WallScreenStopAllThread : public TaskThread
{
    Q_OBJECT
public:
    WallScreenStopAllThread(long long wallId, const QList<QPair<int, int>>& panes)
        : m_wallId(wallId)
        , m_panes(panes)
    {}
    int FailureCode() const { return m_failure; }

signals:
    void stop_play_finished(int wndId, int subWndId);

protected:
    int RunTask() override;

private:
    long long m_wallId = -1;
    QList<QPair<int, int>> m_panes;
    int m_failure = 0;
};

// The wall's audio output moved to another channel: every pane with sound
// is set to it (on 1) or loses its sound (on 0), in order, on its own
// thread. The first refusal ends the task with its code and no signal.
class WallBatchOperateAudioThread : public TaskThread
{
    Q_OBJECT
public:
    WallBatchOperateAudioThread(const QList<CVideoWallAudioOut>& outs, int on)
        : m_outs(outs)
        , m_on(on)
    {}
    int On() const { return m_on; }
    // The code of the last library call.
    int Result() const { return m_result; }

signals:
    void opera_audio_finished(int on);

protected:
    int RunTask() override;

private:
    QList<CVideoWallAudioOut> m_outs;
    int m_on = 0;
    int m_result = 0;
};
