#pragma once

// A small player for the recording around an alarm: a title strip, one
// playback pane of its own (not part of any screen) and a control bar with
// frame back, play, pause, stop, frame forward, a speed slider, download and
// full screen. The owner hands it the recordings found and the recording to
// play; playing starts when the operator presses Play. Its full-screen button
// only tells the owner, which runs the full screen.

#include "app/client_types.h"

#include "svc_beans_media.h"
#include "svc_types.h"

#include <QDate>
#include <QMap>
#include <QStringList>
#include <QVector>
#include <QWidget>

class QFrame;
class QLabel;
class QSlider;
class VideoCtrlPanelBtn;
class VideoPlay;

class CommonVideoPlayWdt : public QWidget
{
    Q_OBJECT
public:
    // The slider's speed codes, slowest reverse to fastest forward.
    static const QVector<int>& DefaultSpeedCodes();
    // The speeds OnSpeedPlay(int) picks by index.
    static const QVector<int>& ShortSpeedCodes();

    explicit CommonVideoPlayWdt(QWidget* parent = nullptr);
    ~CommonVideoPlayWdt() override;

    void SetPlayRecord(const CRecordBean& record);
    // The recordings found for a channel's day, handed to the pane's engine.
    void SetSearchRecords(CHN_ID channel, int result, const QDate& date,
                          const QMap<RECORD_SRC_E, RECORD_LIST>& map);
    void SetPauseState(bool paused);
    void SetClipTimeEditable(bool editable) { m_clipTimeEditable = editable; }
    // The controls for a new recording (or none): Download only where the
    // channel allows downloads.
    void SetCtrlEnabled(bool on);
    void DisableDownload();
    void ClosePlay();
    void SetFullScreenState(bool on);
    void SetCtrlHidden(bool hide);
    Qt::WindowFlags GetCtrlBarWindowFlags() const;
    int GetCtrlBarHeight() const;
    void SetCtrlBarGeometry(int x, int y, int width, int height);
    void SetCtrlBarWindowFlags(Qt::WindowFlags flags);
    // Replaces the slider's codes (and labels, one per code) and selects
    // normal speed.
    void SetSpeedList(const QVector<int>& codes, const QStringList& labels = QStringList());
    void SelectSpeed(int code);

    VideoPlay* Pane() const { return m_pane; }
    const CRecordBean& PlayRecord() const { return m_record; }
    bool IsPaused() const { return m_paused; }
    bool IsFullScreen() const { return m_fullScreen; }
    bool IsClipTimeEditable() const { return m_clipTimeEditable; }
    QSlider* SpeedSlider() const { return m_slider; }
    QLabel* SpeedLabel() const { return m_speedLabel; }
    QFrame* CtrlBar() const { return m_ctrlBar; }
    QFrame* BlankFrame() const { return m_blank; }
    VideoCtrlPanelBtn* PlayButton() const { return m_btnPlay; }
    VideoCtrlPanelBtn* PauseButton() const { return m_btnPause; }
    VideoCtrlPanelBtn* StopButton() const { return m_btnStop; }
    VideoCtrlPanelBtn* PrevFrameButton() const { return m_btnPrev; }
    VideoCtrlPanelBtn* NextFrameButton() const { return m_btnNext; }
    VideoCtrlPanelBtn* DownloadButton() const { return m_btnDownload; }
    VideoCtrlPanelBtn* FullScreenButton() const { return m_btnFullScreen; }

signals:
    void changePlaySpeed(int code);
    void btnPlayBackFullScreenClicked();

public slots:
    void OnBtnPlayClicked();
    void OnBtnPauseClicked();
    void OnBtnStopClicked();
    void OnBtnPrevFrameClicked();
    void OnBtnNextFrameClicked();
    void OnBtnBackDownloadClicked();
    void OnBtnBackFullScreenClicked();
    void OnSpeedChanged(int position);
    void OnSpeedPlayCode(int code);
    // A speed of the short table by its index; others are ignored.
    void OnSpeedPlay(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StepFrame(bool forward);

    VideoPlay* m_pane = nullptr;
    QFrame* m_title = nullptr;
    QFrame* m_ctrlBar = nullptr;
    QFrame* m_blank = nullptr;
    VideoCtrlPanelBtn* m_btnPrev = nullptr;
    VideoCtrlPanelBtn* m_btnPlay = nullptr;
    VideoCtrlPanelBtn* m_btnPause = nullptr;
    VideoCtrlPanelBtn* m_btnStop = nullptr;
    VideoCtrlPanelBtn* m_btnNext = nullptr;
    VideoCtrlPanelBtn* m_btnDownload = nullptr;
    VideoCtrlPanelBtn* m_btnFullScreen = nullptr;
    QSlider* m_slider = nullptr;
    QLabel* m_speedLabel = nullptr;
    CRecordBean m_record;
    QVector<int> m_speedCodes;
    QStringList m_speedLabels;
    bool m_paused = false;
    bool m_fullScreen = false;
    bool m_clipTimeEditable = false;
};
