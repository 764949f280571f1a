#pragma once

// The status bar along the bottom of the main window: the latest-alarm and
// alarm live view buttons, the recording download button, the task window's
// button, replaced while recordings download by an animated indicator with
// the download progress and speed, and the name of the logged-in user. It
// owns the task and recording download windows and follows the skin change
// for the indicator's animation.

#include "common/observer_bridge.h"

#include <QWidget>

class QLabel;
class QMovie;
class QProgressBar;
class MultiDownloadWindow;
class QPushButton;
class TaskWindow;

class FrameStatue : public QWidget
{
    Q_OBJECT
public:
    explicit FrameStatue(QWidget* parent = nullptr);
    ~FrameStatue() override;

    // The speed label's text: speed / 1000 with two decimals and "kbps", or,
    // above 1000, speed / 1000000 and "Mbps".
    static QString SpeedText(int speed);

    void refreshUserName();
    void loadDownloadingMovie();
    QString UserName() const;
    QPushButton* AlarmButton() const { return m_pAlarmBtn; }
    QPushButton* AlarmPageButton() const { return m_pAlarmPageBtn; }
    QPushButton* TaskButton() const { return m_pTaskBtn; }
    QPushButton* MultiDownButton() const { return m_pMultiDownBtn; }
    QLabel* DownloadIndicator() const { return m_pDownloading; }
    QWidget* DownloadStatus() const { return m_pStatusGroup; }
    QProgressBar* DownloadProgress() const { return m_pProgress; }
    QLabel* DownloadSpeed() const { return m_pSpeed; }
    TaskWindow* Tasks() const { return m_pTaskWindow; }
    MultiDownloadWindow* MultiDownload() const { return m_pMultiDownWindow; }

signals:
    void hide_frame_pop();

public slots:
    void showDownLoadWin_slot();
    void showMultiDownLoadWin_slot();
    void OnShowTask(int type);
    void OnUpdateDownloadStatus();
    void slotUpdateDownProgress(int done, int total);
    void slotUpdateDownSpeed(int speed);
    void onEventReport(const ServiceEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowOrHide(QWidget* window);

    QPushButton* m_pAlarmBtn;
    QPushButton* m_pAlarmPageBtn;
    QPushButton* m_pMultiDownBtn;
    QLabel* m_pDownloading;
    QPushButton* m_pTaskBtn;
    QWidget* m_pStatusGroup;
    QProgressBar* m_pProgress;
    QLabel* m_pSpeed;
    QLabel* m_pUser;
    TaskWindow* m_pTaskWindow = nullptr;
    MultiDownloadWindow* m_pMultiDownWindow = nullptr;
    QMovie* m_pMovie = nullptr;
    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::SKIN_CHANGED}, &FrameStatue::onEventReport};
};
