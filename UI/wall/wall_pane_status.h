#pragma once

// A strip of 16-pixel marks a pane lays over its corner: the alarm animation,
// an alarm button, the audio-output mark, the play status and a close button.
// The strip keeps no state; its owner shows what it needs and connects the
// buttons.

#include <QWidget>

class CustomBtn;
class QFrame;
class QLabel;
class QMovie;

class WallPaneStatus : public QWidget
{
    Q_OBJECT
public:
    explicit WallPaneStatus(QWidget* parent = nullptr);
    ~WallPaneStatus() override;

    // Returns the number of items shown; the strip is 19 px wide per item.
    int ShowItems(bool close, bool status, bool alarming, bool audioOut);

    QLabel* labelAlarming = nullptr;
    CustomBtn* btnAlarm = nullptr;
    QLabel* labelAudioOut = nullptr;
    QLabel* labelStatus = nullptr;
    CustomBtn* btnClose = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* m_frame = nullptr;
    QMovie* m_alarm = nullptr;
};
