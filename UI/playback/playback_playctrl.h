#pragma once

// The control bar under the playback page's panes: layout, close all,
// snapshot all, the motion-search tools, synchronous/normal switch, frame
// steps, play and pause, stop, the speed slider, download and full screen.
// It keeps no playback state beyond the page's family and the speed list
// its slider offers: clicks become signals to the page, and the page pushes
// the selected pane's state back with UpdateState.

#include "app/client_types.h"
#include "pane/video_ctrl_panel_btn.h"
#include "svc_beans_media.h"
#include "widgets/custom_btn.h"

#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class PlayCtrlLayout;
class SliderDisplay;

class PlaybackPlayctrl : public QWidget
{
    Q_OBJECT

public:
    explicit PlaybackPlayctrl(QWidget* parent = nullptr);
    ~PlaybackPlayctrl() override;

    // Shows the controls of a playback family and installs the normal speed
    // list (the local one for the local family) at 1x.
    void SetPlaybackType(int family);
    int PlaybackType() const { return m_family; }
    // Looks and enabled states from the selected pane.
    void UpdateState(bool sync, RECORD_SRC_E source, bool noRecords, const CPlayStatusBean& status,
                     bool lockPending);
    void SetFullScreenState(bool full);
    int GetSensitivity() const;
    void SetSmartEditChecked(bool on);
    // Moves the slider to the code's position; a code not offered is ignored.
    void SetSpeed(int code);
    void SetSyncPlay(bool sync);
    // The code under a slider position of the current list, -1 for none.
    int SpeedAt(int position) const;
    int SpeedCount() const { return m_speedCount; }
    PlayCtrlLayout* LayoutChooser() const { return m_layout; }

    // The form's widgets, by their form names; the page connects some of them.
    QFrame* frame = nullptr;
    VideoCtrlPanelBtn* btnLayout = nullptr;
    VideoCtrlPanelBtn* btnCloseAll = nullptr;
    VideoCtrlPanelBtn* btnSnapAll = nullptr;
    QLabel* divider = nullptr;
    VideoCtrlPanelBtn* btnLock = nullptr;
    VideoCtrlPanelBtn* btnTag = nullptr;
    VideoCtrlPanelBtn* btnTagDetail = nullptr;
    QFrame* smart_frame = nullptr;
    VideoCtrlPanelBtn* btnSmartEdit = nullptr;
    VideoCtrlPanelBtn* btnSmartAll = nullptr;
    VideoCtrlPanelBtn* btnSmartClear = nullptr;
    QLabel* label_sensitive = nullptr;
    QPushButton* btnSenMinus = nullptr;
    SliderDisplay* sldSmart = nullptr;
    QPushButton* btnSenPlus = nullptr;
    QLabel* divider_smart = nullptr;
    VideoCtrlPanelBtn* btnSmartSearch = nullptr;
    VideoCtrlPanelBtn* btnSync = nullptr;
    VideoCtrlPanelBtn* btnStepBack = nullptr;
    QLabel* divider_2 = nullptr;
    VideoCtrlPanelBtn* btnPlay = nullptr;
    QLabel* divider_3 = nullptr;
    VideoCtrlPanelBtn* btnStop = nullptr;
    VideoCtrlPanelBtn* btnStepForward = nullptr;
    SliderDisplay* sldSpeed = nullptr;
    QLabel* label_speed = nullptr;
    VideoCtrlPanelBtn* btnDownload = nullptr;
    QLabel* divider_4 = nullptr;
    VideoCtrlPanelBtn* btnFull = nullptr;

signals:
    void play_record(bool play);
    void changePlaySpeed(int code);
    void sync_play(bool sync);
    void download_event();
    void smart_area(bool on);
    void clear_all_area(bool set);
    void samrtrecord_search(bool start);
    void rec_lock(bool on);

public slots:
    void OnBtnPlayClicked();
    void OnBtnSyncClicked();
    void OnSpeedChanged(int position);
    void on_btnLayout_clicked();
    void OnBtnDownLoad();
    void OnBtnSmartCusotm(bool on);
    void OnBtnSmartAll();
    void OnBtnSmartClear();
    void OnSmartRecordSearch();
    void OnBtnLockRecord(bool checked);
    void OnSetBtnLockStatus(bool locked);

private:
    void SetSyncButton(bool sync);
    void SetPlayButton(bool idle);
    void UpdateSmartEditState();
    void EnableSmartButtons();
    void UpdateLockTip();
    void SwitchSpeedList(const int* list, int count);

    int m_family = 0;
    const int* m_speedList = nullptr;
    int m_speedCount = 0;
    bool m_keepSpeed = false;
    PlayCtrlLayout* m_layout = nullptr;
};
