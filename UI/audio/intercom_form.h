#pragma once

#include "svc_beans_device.h"
#include "svc_pane_tools.h"
#include "widgets/treemodel.h"

#include <QWidget>

class ClockTimer;
class IntercomPanel;
class IntercomPlayCtrl;
class QGridLayout;
class QLabel;
class VideoPlay;

// The status strip of two-way audio: the channel and "Two-way audio in use".
class IntercomStatus : public QWidget
{
    Q_OBJECT
public:
    explicit IntercomStatus(QWidget* parent = nullptr);
    QLabel* NameLabel() const { return m_name; }
    QLabel* StatusLabel() const { return m_status; }

private:
    QLabel* m_name = nullptr;
    QLabel* m_status = nullptr;
};

// What the video area shows while two-way audio runs on a channel without
// video; audio channels dropped on it are asked to talk.
class IntercomDevice : public QWidget
{
    Q_OBJECT
public:
    explicit IntercomDevice(QWidget* parent = nullptr);

signals:
    void play_audio(CHN_ID chnId);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// The two-way audio tab: the audio channel tree, one pane that talks and
// shows the channel's video, the status strip and the control bar. What it
// shows follows the voice state the library reports, not the request.
class IntercomForm : public QWidget
{
    Q_OBJECT
public:
    explicit IntercomForm(QWidget* parent = nullptr);

    void SetVoiceStatus(CVoiceStateInfo* state);
    void ResetPage();
    // endVoice: a new login, which stops what the form's voice does.
    void RefreshPage(bool endVoice = true);

    IntercomPanel* Panel() const { return m_panel; }
    IntercomPlayCtrl* PlayCtrl() const { return m_playCtrl; }
    IntercomStatus* Status() const { return m_status; }
    IntercomDevice* Placeholder() const { return m_device; }
    VideoPlay* Pane() const { return m_pane; }
    bool PlaceholderShown() const { return m_bPlaceholder; }

public slots:
    void OnCtrlIntercom(bool start, bool force);
    void OnPlayAudio(CHN_ID chnId);
    void OnSelChanged(TREE_NODE_TYPE_E kind, CHN_ID chnId);
    void OnSetMute(bool mute);
    void OnSetSilent(bool silent);
    void OnSetMicVol(int volume);
    void OnSetSpeakerVol(int volume);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void RefreshStatus();
    bool CheckAudioConflicts();
    bool Talking() const { return m_state.lTalkChnId > 0 && m_state.nTalkFlag; }
    void StopTalk();
    void SendMicVolume();
    void SendSpeakerVolume();

    IntercomPanel* m_panel = nullptr;
    IntercomPlayCtrl* m_playCtrl = nullptr;
    IntercomStatus* m_status = nullptr;
    IntercomDevice* m_device = nullptr;
    VideoPlay* m_pane = nullptr;
    QGridLayout* m_grid = nullptr;
    CChannelBean m_talkChannel;
    bool m_bPlaceholder = false;
    CVoiceStateInfo m_state;
    CHN_ID m_selected = -1;
    // A slider drag sends its volume once, 200 ms after its first move, with
    // the value it has by then.
    ClockTimer* m_micTimer = nullptr;
    ClockTimer* m_speakerTimer = nullptr;
    int m_micVolume = 0;
    int m_speakerVolume = 0;
};
