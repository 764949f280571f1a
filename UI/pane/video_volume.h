#pragma once

// The volume pop-up of a pane's sound or two-way audio: a speaker row and a
// microphone row, each an on/off button and a volume slider (0 to 255),
// acting on the library's speaker and microphone at once. The speaker-only
// pop-up shows its slider alone. It hides when the mouse leaves it.

#include <QWidget>

class CustomBtn;
class QFrame;
class QGridLayout;
class QVBoxLayout;
class SliderDisplay;

class VideoVolume : public QWidget
{
    Q_OBJECT

public:
    VideoVolume(bool speaker, bool mic, QWidget* parent = nullptr);
    ~VideoVolume() override;

    // Fills the pop-up from the library's voice state before it is shown.
    void SetState(bool speakerOn, int speakerVolume, bool micOn, int micVolume);

    CustomBtn* btnSpeaker = nullptr;
    SliderDisplay* sldSpeaker = nullptr;
    CustomBtn* btnMic = nullptr;
    SliderDisplay* sldMic = nullptr;

public slots:
    void on_btnSpeaker_clicked(bool checked);
    void on_btnMic_clicked(bool checked);
    void OnSldSpeakerValueChanged(int value);
    void OnSldMicValueChanged(int value);

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void UpdateToolTips();

    QVBoxLayout* verticalLayout_2 = nullptr;
    QFrame* frame = nullptr;
    QGridLayout* gridLayout = nullptr;
};
