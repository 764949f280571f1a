#pragma once

// The sound and two-way audio of a pane: before a request goes out to the
// pane's worker the section checks that no voice request is still being
// processed and asks the operator about the audio that is in the way. The
// library starts and stops the audio and makes the sound, which plays
// through the machine's output device (PaneSoundOutput); the status record
// mirrors it.

#include "app/client_types.h"

#include "svc_pane_tools.h"

#include <QObject>

#include <functional>

class ActionManager;
class PaneContext;
class VideoPlayCtrl;

class PaneAudio : public QObject
{
    Q_OBJECT

public:
    // Connects the control bar's sound and two-way audio switches and the
    // worker, where the context has them.
    explicit PaneAudio(PaneContext& pane, QObject* parent = nullptr);
    // The pane's control bar, once made, to what its buttons ask for.
    void ConnectBar(VideoPlayCtrl& ctrl);
    // The pane's context-menu actions, once made, to what they ask for.
    void ConnectActions(ActionManager& actions);

    // True when a voice start or stop request is still being processed (the
    // operator has been told so).
    bool IsVoiceRequestPending();
    // Asks the operator about audio in the way of the pane's sound (mode 0)
    // or two-way audio (mode 1); true = go ahead.
    bool ConfirmAudioConflicts(int mode);
    // Asks the operator about a broadcast or a pane's sound that two-way
    // audio would end; true = go ahead. A pane-sound channel that cannot be
    // looked up goes to showError and stops the start.
    static bool ConfirmTalkOver(const CVoiceStateInfo& info,
                                const std::function<void(const QString&)>& showError);
    // Two-way audio with a channel, for the intercom page.
    void StartIntercom(CHN_ID channel);
    void StopIntercom();
    void StartIntercomOnHandle();
    void StartSoundOnHandle();

signals:
    // Queued to the worker.
    void start_sound(N_HWND hWnd);
    void stop_sound();
    void start_intercom(N_HWND hWnd);
    void start_intercom(CHN_ID chnId);
    void stop_intercom();

public slots:
    void OnSetSound(bool on);
    void OnSetIntercom(bool on);
    // The context action's toggle: on when no two-way audio runs.
    void OnToggleIntercom();
    void OnFinishPlaySound(int code);

private:
    // Hands the machine's audio output to the library, or says there is none.
    void PrepareOutput();

    PaneContext& m_pane;
};
