#pragma once

#include "svc_pane_tools.h"

#include <QWidget>

class CustomTranPicBtn;
class QFrame;
class QLabel;
class SliderDisplay;

// The strip under both audio forms: start and stop of two-way audio or of a
// broadcast, microphone and speaker mute with their volumes. It only turns
// clicks into signals and shows the voice state its form hands it.
class IntercomPlayCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit IntercomPlayCtrl(QWidget* parent = nullptr);

    // The two-way audio layout (true) or the broadcast one; set once.
    bool m_bIntercomMode = true;

    void SetVoiceStatus(const CVoiceStateInfo& state);
    // 1 gives the bar the broadcast look of the skin.
    void SetPaneKind(int kind) { m_nPaneKind = kind; }

    CustomTranPicBtn* MicButton() const { return m_btnMic; }
    CustomTranPicBtn* BroadcastButton() const { return m_btnSpeaker; }
    CustomTranPicBtn* MicMuteButton() const { return m_btnMicVol; }
    CustomTranPicBtn* SpeakerMuteButton() const { return m_btnSpeakerVol; }
    SliderDisplay* MicSlider() const { return m_sldMic; }
    SliderDisplay* SpeakerSlider() const { return m_sldSpeaker; }

signals:
    void ctrl_intercom(bool start, bool force);
    void ctrl_broadcast(bool start);
    void set_mute(bool mute);
    void set_silent(bool silent);
    void set_mic_vol(int volume);
    void set_speaker_vol(int volume);

private slots:
    void on_btnMic_clicked();
    void on_btnSpeaker_clicked();
    void on_btnMicVol_clicked();
    void on_btnSpeakerVol_clicked();
    void onMicVolChanged(int volume);
    void onSpeakerVolChanged(int volume);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Repolish(QWidget* widget);

    QFrame* m_frame = nullptr;
    QFrame* m_micFrame = nullptr;
    QFrame* m_speakerFrame = nullptr;
    QLabel* m_label = nullptr;
    QLabel* m_label2 = nullptr;
    CustomTranPicBtn* m_btnSpeakerVol = nullptr;
    SliderDisplay* m_sldSpeaker = nullptr;
    CustomTranPicBtn* m_btnMic = nullptr;
    CustomTranPicBtn* m_btnSpeaker = nullptr;
    CustomTranPicBtn* m_btnMicVol = nullptr;
    SliderDisplay* m_sldMic = nullptr;
    int m_nPaneKind = 0;
};
