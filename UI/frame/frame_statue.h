#pragma once

// The status bar along the bottom of the main window: the latest-alarm and
// alarm live view buttons, the recording download button, the task window's
// button, replaced while recordings download by an animated indicator with
// the download progress and speed, and the name of the logged-in user. It
// owns the task and recording download windows (the latter made when first
// asked for) and follows the skin change for the indicator's animation.

#include "common/observer_bridge.h"

#include <QWidget>

class CustomProgressBar;
class QLabel;
class QMovie;
class MultiDownloadWindow;
class QPushButton;
class TaskWindow;

namespace Ui {
class FrameStatue;
}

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
    QPushButton* AlarmButton() const;
    QPushButton* AlarmPageButton() const;
    QPushButton* TaskButton() const;
    QPushButton* MultiDownButton() const;
    QLabel* DownloadIndicator() const;
    QWidget* DownloadStatus() const;
    CustomProgressBar* DownloadProgress() const;
    QLabel* DownloadSpeed() const;
    TaskWindow* Tasks() const { return m_pTaskWindow; }
    // The recording download window, hidden; made now if it was not yet.
    MultiDownloadWindow* MultiDownload();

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
    // The user's favourites flags for the download window's side bar and
    // channel tree, kept for a window made later.
    void OnHideShowCollectPanel(bool show);
    void OnShowColFlag(bool show);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowOrHide(QWidget* window);
    void ApplyProgressColour();

    Ui::FrameStatue* ui;
    int m_nProgressColour = 75;
    TaskWindow* m_pTaskWindow = nullptr;
    MultiDownloadWindow* m_pMultiDownWindow = nullptr;
    // -1 until the login sends a flag, else 0 or 1.
    int m_collectPanelShown = -1;
    int m_collectColumnShown = -1;
    QMovie* m_pMovie = nullptr;
    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::SKIN_CHANGED}, &FrameStatue::onEventReport};
};
