#pragma once

// The playback page's control bar over its panes: play and pause, speed,
// steps and stop of the selected pane, and synchronous playback, in which
// every pane plays the same time from the timeline's common clock.

#include "app/client_types.h"

#include "svc_types.h"

#include <QDateTime>

class PlaybackContext;
struct PlaybackWidgets;

class PlaybackSyncBar
{
public:
    explicit PlaybackSyncBar(PlaybackContext& page);

    bool IsSync() const { return m_sync; }
    int Speed() const { return m_speed; }
    // A new page: normal play at normal speed, the common clock waiting.
    void Reset();
    // Another family: no synchronous play any more (the panes closed).
    void LeaveSync() { m_sync = false; }
    // Another source: normal speed.
    void ResetSpeed();

    void OnSyncPlay(bool sync);
    void OnSyncPlayTime(RECORD_SRC_E source, QDateTime& time, N_TIME_T threshold);
    void OnPlaySyncRecord(QDateTime& time, RECORD_SRC_E source);
    void OnPausePlay(bool play);
    void OnChangeSpeed(int code);
    void OnStop();
    void OnStepBack();
    void OnStepForward();
    // Synchronous playback stops: its clock halts and forgets its time.
    void StopSyncClock();
    // The bar shows the selected pane's state (the common clock's in
    // synchronous playback).
    void RefreshCtrlBar();

private:
    PlaybackContext& m_page;
    const PlaybackWidgets& m_w;
    bool m_sync = false;
    bool m_syncPaused = true;
    int m_speed = 0;
};
