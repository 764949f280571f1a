#pragma once

// The status bar along the bottom of the main window: the latest-alarm and
// alarm live view buttons, the download progress and speed, and the name of
// the logged-in user.

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

class FrameStatue : public QWidget
{
    Q_OBJECT
public:
    explicit FrameStatue(QWidget* parent = nullptr);

    // The speed label's text: speed / 1000 with two decimals and "kbps", or,
    // above 1000, speed / 1000000 and "Mbps".
    static QString SpeedText(int speed);

    void refreshUserName();
    QString UserName() const;
    QPushButton* AlarmButton() const { return m_pAlarmBtn; }
    QPushButton* AlarmPageButton() const { return m_pAlarmPageBtn; }

signals:
    void hide_frame_pop();

public slots:
    void slotUpdateDownProgress(int done, int total);
    void slotUpdateDownSpeed(int speed);

private:
    QPushButton* m_pAlarmBtn;
    QPushButton* m_pAlarmPageBtn;
    QWidget* m_pStatusGroup;
    QProgressBar* m_pProgress;
    QLabel* m_pSpeed;
    QLabel* m_pUser;
};
