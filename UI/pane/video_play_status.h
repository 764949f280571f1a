#pragma once

// The two small strips a pane lays over the top of its video area: the
// status strip (top right: instant playback, pause, local recording with its
// time, two-way audio, and the close button while the mouse is over the
// pane) and the central-recording strip (top left). Both size themselves to
// what they show, hide when there is nothing, and tell the pane by signals,
// so that the pane can move them and tell the library what they cover.

#include <QWidget>

class CustomBtn;
class QHBoxLayout;
class QLabel;

class video_playmanualstatus : public QWidget
{
    Q_OBJECT

public:
    explicit video_playmanualstatus(QWidget* parent = nullptr);
    ~video_playmanualstatus() override;

    void SetCentralRecording(bool on);
    bool IsCentralRecording() const { return m_central; }

    QLabel* IconLabel() const { return labelManualStaus; }
    QLabel* TextLabel() const { return labelManualExplain; }

signals:
    void size_changed();
    void setCtrlPanel();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Relayout();

    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* labelManualStaus = nullptr;
    QLabel* labelManualExplain = nullptr;
    bool m_central = false;
};

class VideoPlayStatus : public QWidget
{
    Q_OBJECT

public:
    explicit VideoPlayStatus(video_playmanualstatus* centralStrip, QWidget* parent = nullptr);
    ~VideoPlayStatus() override;

    void SetRecording(bool on);
    void SetPaused(bool on);
    void SetInstantPlayback(bool on);
    void SetIntercom(bool on);
    void SetMouseOver(bool on);
    bool IsMouseOver() const { return m_mouseOver; }

    // The elapsed local recording time ("hh:mm:ss") written by the pane.
    QLabel* RecTimeLabel() const { return labelRecTime; }
    CustomBtn* CloseButton() const { return btnClose; }

    // Labels and the close button, for the pane's layout and the tests.
    QLabel* InstantLabel() const { return labelInstant; }
    QLabel* PauseLabel() const { return labelPauseing; }
    QLabel* RecordLabel() const { return labelRecStatus; }
    QLabel* IntercomLabel() const { return labelIntercom; }

signals:
    void size_changed();
    void setCtrlPanel();

public slots:
    void OnTimeOut();

protected:
    void enterEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Relayout();

    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* labelInstant = nullptr;
    QLabel* labelPauseing = nullptr;
    QLabel* labelRecStatus = nullptr;
    QLabel* labelIntercom = nullptr;
    QLabel* labelRecTime = nullptr;
    CustomBtn* btnClose = nullptr;
    video_playmanualstatus* m_central = nullptr; // not owned
    bool m_mouseOver = false;
    bool m_recording = false;
    bool m_paused = false;
    bool m_instant = false;
    bool m_intercom = false;
};
