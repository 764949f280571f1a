#pragma once

// Sound on a video wall: one audio output of the wall's decoder plays the
// sound of one pane at a time. The volume pop-up switches the selected
// pane's sound on or off and sets its volume; "Audio Management" chooses
// which audio output the wall's panes send their sound to (the canvas keeps
// the choice and applies it).

#include "dialogs/dialog_ex.h"

#include <QString>
#include <QWidget>

#include <map>

class CustomBaseComboBox;
class CustomBtn;
class QPushButton;
class SliderDisplay;

// A frameless pop-up above the speaker button of the window strip: the
// speaker toggle and the volume slider. It hides itself when the pointer
// leaves it.
class WallAudioVolume : public QWidget
{
    Q_OBJECT
public:
    explicit WallAudioVolume(QWidget* parent = nullptr);

    // Sound on or off, and the volume (0 to 100).
    void SetState(bool on, int volume);

    CustomBtn* SpeakerButton() const { return btnSpeaker; }
    SliderDisplay* Slider() const { return sldSpeaker; }

signals:
    void setSpeaker(bool on);
    void setsldSpeakerValue(int volume);

public slots:
    void on_btnSpeaker_clicked(bool on);
    void OnSldSpeakerValueChanged(int value);

protected:
    void leaveEvent(QEvent* event) override;

private:
    void UpdateToolTip();

    CustomBtn* btnSpeaker = nullptr;
    SliderDisplay* sldSpeaker = nullptr;
};

// An audio output of a wall: its name, and whether it carries sound (for
// this wall or another).
struct WallAudioChannel
{
    QString name;
    bool taken = false;
};

// "Audio Management": the audio output the wall uses, or "No output".
class WallAudioInfo : public DialogEx
{
    Q_OBJECT
public:
    explicit WallAudioInfo(QWidget* parent = nullptr);

    void SetAudioChannels(qint64 currentId, const std::map<qint64, WallAudioChannel>& channels);
    // The chosen output; 0 for "No output".
    qint64 GetSelectedChannel() const;

    CustomBaseComboBox* Combo() const { return audioComBox; }
    QPushButton* OkButton() const { return btnOK; }
    QPushButton* CancelButton() const { return btnCancel; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    CustomBaseComboBox* audioComBox = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
};
