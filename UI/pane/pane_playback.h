#pragma once

// Recorded video in a pane: instant playback, recordings handed over by the
// pane's owner, local recording files, steps, speed and the progress slider.

#include "app/client_types.h"
#include "svc_beans_media.h"

#include <QObject>
#include <QString>

class ActionManager;
class CustomSlider;
class PaneContext;
class VideoPlayCtrl;
struct PaneTools;
class VideoBackground;
class VideoPlaybackMgr;

class PanePlayback : public QObject
{
    Q_OBJECT

public:
    // Connects the worker, the pane's playback engine, the progress slider
    // and the bar's speed pop-up, where the context has them.
    explicit PanePlayback(PaneContext& pane, QObject* parent = nullptr);
    // The pane's control bar, once made, to what its buttons ask for.
    void ConnectBar(VideoPlayCtrl& ctrl);
    // The pane's context-menu actions, once made, to what they ask for.
    void ConnectActions(ActionManager& actions);
    // The pane's progress slider, once made, to the playback engine.
    void ConnectSlider(CustomSlider& slider);

    // Plays the channel's recordings of the list from start (device
    // seconds) on the pane's worker.
    void PlayRecordList(CHN_ID channel, const RECORD_LIST& records, N_TIME_T start, N_TIME_T end);
    // The channel and stream instant playback returns to; -1 and 255 before.
    CHN_ID ReturnChannel() const { return m_returnChannel; }
    int ReturnStream() const { return m_returnStream; }
    // One frame back or forward on the pane's worker.
    void StepBack();
    void StepForward();

signals:
    // Queued to the worker.
    void instant_playback(N_HWND hWnd, CHN_ID nChnId, qint32 nSpeed);
    void play_file(N_HWND hWnd, QString path);
    void play_record(CHN_ID lChnId, RECORD_LIST records, N_TIME_T lPlayTime, quint32 enSrc,
                     qint32 enType, N_HWND pPlayWnd, qint32 nSpeed, bool bSmart);
    void step_back(N_HWND hWnd);
    void step_forward(N_HWND hWnd);
    // To the pane: live video again after instant playback.
    void return_to_live(CHN_ID channel, int stream);
    // Asked of the screen before the recording replaces the live picture:
    // whether its view sequences run and are paused (both stay false on a
    // screen without them), then told to pause them, so that their next
    // step does not take the pane back to live video.
    void sigGetMultiSeqStatus(bool& running, bool& paused);
    void sigSetMultiSeqStatus(bool run, bool pause);
    // To the pane: its own sequence pauses for the recording.
    void hold_sequence();
    // To the screen: no PTZ panel serves a pane that plays a recording.
    void show_ptz(int paneIndex);
    // To the pane's audio: the two-way audio that ran over the live video
    // goes on over the recording.
    void resume_intercom();
    // To the pane's overlays: the slider is about to show, or it went and
    // covers no more of the video.
    void place_overlays();
    void covered_changed();

public slots:
    void OnClickPlayback();
    void OnFinishInstantPlayback(qint32 code, bool found);
    void OnPlayLocalVideo();
    void PlayLocalFile(const QString& path);
    void OnFinishFilePlay(qint32 code, QString path);
    void OnNoRecord();
    // The speed chosen in the bar's speed pop-up.
    void OnSetPlaySpeed(int speed);
    // The engine's slider position (0-1000), or below 0 when none shows.
    void OnRefreshSlider(int value);
    // A marked clip: the "Clip" dialog turns it into a download task.
    void OnRecordCut(N_TIME_T begin, N_TIME_T end);
    // Instant playback where the play offers it, else back to live video.
    void OnToggleInstant();

private:
    const PaneTools& Tools() const;
    void ConnectEngine(VideoPlaybackMgr* e, VideoBackground* w);

    PaneContext& m_pane;
    // Instant playback returns to this live channel and stream.
    CHN_ID m_returnChannel = -1;
    int m_returnStream = 255;
    // Two-way audio ran on the live video when instant playback was asked for.
    bool m_talkBeforeInstant = false;
};
