#pragma once

// The "Window" page of the wall control panel: the selected window's split,
// layer, lock, full screen and close buttons, the selected pane's decoding
// buttons, the channel or sequence it shows, and for a pane in playback its
// timeline and speed. It does no library work: its buttons become signals
// that the control panel carries out on the canvas, the window or the pane;
// only the resource list's stream, preset and clear commands act on the pane
// directly.

#include "app/client_types.h"
#include "video/layout_manager.h"
#include "views/patrol_list.h"
#include "wall/wall_pane_playback.h"
#include "widgets/custom_btn.h"

#include "svc_beans_media.h"
#include "svc_beans_wall.h"
#include "svc_types.h"

#include <QDate>
#include <QMap>
#include <QPointer>
#include <QWidget>

class PlayBackTimelineForm;
class PlayCtrlLayout;
class WallAudioVolume;
class QFrame;
class QLabel;
class QSlider;
class WallPane;
class WallScreen;

// What the operator may do with a channel: bit 0 watch it live, bit 1 play
// its recordings; both the channel's own rights and the session's.
int WallChannelRights(CHN_ID channel);

// An icon button of the strip; its class name picks its pictures in the skins.
class WallCtrlWinPicBtn : public CustomBtn
{
    Q_OBJECT
public:
    explicit WallCtrlWinPicBtn(QWidget* parent = nullptr)
        : CustomBtn(parent)
    {}
};

class WallCtrlWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSpeedPositions = WallPlaybackSpeed::kPositions;

    explicit WallCtrlWindow(QWidget* parent = nullptr);
    ~WallCtrlWindow() override;

    // Shows, enables and checks every control for the pane and its window;
    // null: nothing is selected.
    void SetCurPane(WallPane* pane);
    void SetBarState(bool fullScreen, bool windowButtons, bool wallAudio, int canvasMode,
                     int wallKind);
    void SetPlayTime(N_TIME_T time);
    void SetAudioButtonVisible(bool visible);

    // The playback speed code a slider position stands for, -1 outside; the
    // position of a code, -1 for a code without one.
    static int SpeedOfPosition(int position);
    static int PositionOfSpeed(int speed);

    // The wall's decoder streams recordings and offers the pane's stream
    // choice; written by the control panel.
    bool streamFlag = false;

    int PaneKind() const { return m_paneKind; }
    PlayCtrlLayout* LayoutChooser() const { return m_chooser; }
    WallAudioVolume* AudioPopup() const { return m_audioPopup; }
    // The selected pane's audio as the strip copied it.
    const CAudioOutInfo& AudioValues() const { return m_audio; }

    WallCtrlWinPicBtn* btn1 = nullptr;
    WallCtrlWinPicBtn* btn4 = nullptr;
    WallCtrlWinPicBtn* btn9 = nullptr;
    WallCtrlWinPicBtn* btn16 = nullptr;
    WallCtrlWinPicBtn* btnLayout = nullptr;
    WallCtrlWinPicBtn* btnPlay = nullptr;
    WallCtrlWinPicBtn* btnStop = nullptr;
    WallCtrlWinPicBtn* btnAudio = nullptr;
    WallCtrlWinPicBtn* btnTop = nullptr;
    WallCtrlWinPicBtn* btnBottom = nullptr;
    WallCtrlWinPicBtn* btnLock = nullptr;
    WallCtrlWinPicBtn* btnFull = nullptr;
    CustomBtn* btnLive = nullptr;
    CustomBtn* btnPlayback = nullptr;
    CustomBtn* btnStatus = nullptr;
    CustomBtn* btnClose = nullptr;
    QSlider* sldSpeed = nullptr;
    QLabel* label_speed = nullptr;
    WallCtrlWinPicBtn* btn_PatrolPause = nullptr;
    WallCtrlWinPicBtn* btn_PatrolPrev = nullptr;
    WallCtrlWinPicBtn* btn_PatrolNext = nullptr;
    PatrolList* oPatrolList = nullptr;
    PlayBackTimelineForm* oTimeline = nullptr;

signals:
    void set_layout(VIDEO_LAYOUT_E layout);
    void set_bottom();
    void set_top();
    void set_lock();
    void pause_play(bool pause);
    void stop_play();
    void live_view();
    void play_back();
    // A playback speed code: 1 to 7 forwards, 101 to 107 backwards, 201 to
    // 208 fast forwards, 301 to 308 fast backwards.
    void speed_play(int speed);
    void close_wnd();
    void maximize();
    void play_record(N_TIME_T time, RECORD_SRC_E source);
    void get_play_time();
    void patrol_pause(bool pause);
    void patrol_prev();
    void patrol_next();
    void sig_Audio();
    void set_Sound(bool on);
    void set_SoundVolume(int volume);

private slots:
    void OnPlayClicked();
    void OnLockClicked();
    void OnLayoutClicked();
    void OnPatrolPauseClicked();
    void OnSpeedChanged(int position);
    void OnChangeStream(N_LPVOID pane, int stream);
    void OnChangePreset(N_LPVOID pane, CHN_ID chn, int preset);
    void OnDeleteAll(N_LPVOID pane);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void SetSequenceState(WallScreen* window);
    void SetPlaybackState(WallPane* pane, WallScreen* window);
    // The audio pop-up over "Audio" for the selected pane.
    void ShowAudioPopup();
    void SetLiveState();
    void SetIdleState(WallPane* pane);
    void ShowPlaybackButton();
    void SetPlayToolTip();
    void SetLockToolTip();
    void SetPatrolToolTips();
    // The pane a list command names, when it is still the selected one.
    WallPane* ListPane(N_LPVOID pane) const;

    PlayCtrlLayout* m_chooser = nullptr;
    WallAudioVolume* m_audioPopup = nullptr;
    QFrame* m_buttonFrame = nullptr;
    int m_canvasMode = 0;
    int m_wallKind = 0;
    int m_paneKind = 0;
    bool m_sequence = false;
    // Bit 0 live view allowed, bit 1 playback allowed, for the pane's channel.
    int m_rights = 0;
    CAudioOutInfo m_audio;
    QPointer<WallPane> m_pane;
};
