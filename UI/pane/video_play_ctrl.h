#pragma once

// The control bar a pane lays over the bottom of its video area while the
// mouse is over a playing pane: its tool buttons, the playback speed button
// and a camera text (stream, bit rate and picture size) refreshed every
// 200 ms while it is shown. Which buttons show is set by the pane's status
// record; the pane connects the clicks to its feature slots. The bar owns
// the speaker and two-way audio volume pop-ups, the speed pop-up and the
// box-dome linkage pop-up, and opens them above their buttons.

#include "pane/pane_bar_part.h"
#include "pane/video_link_ball.h"
#include "svc_types.h"
#include "widgets/custom_btn.h"

#include <QWidget>

class QAbstractButton;
class QHBoxLayout;
class QFrame;
class QLabel;
class QTimer;
class VideoSpeed;
class VideoVolume;

// The skin's selector class of the bar's icon buttons.
class VideoPlayBtn : public CustomBtn
{
    Q_OBJECT
public:
    explicit VideoPlayBtn(QWidget* parent = nullptr)
        : CustomBtn(parent)
    {}
};

class VideoPlayCtrl : public QWidget
{
    Q_OBJECT

public:
    // The bar's fixed height, also what it covers of a pane that has not
    // made it yet.
    static constexpr int kHeight = 22;

    VideoPlayCtrl(N_HWND handle, bool live, QWidget* parent = nullptr);
    ~VideoPlayCtrl() override;

    // The widget a part's shown state applies to, and the button its checked
    // state and tip apply to (they differ for the tracking frame).
    QWidget* PartWidget(BarPart part) const;
    QAbstractButton* PartButton(BarPart part) const;

    // The mouse entered a playing pane (the pane has shown the bar).
    void OnEnter();
    // The cursor left the pane: the bar and its pop-ups hide.
    void OnLeave();
    bool IsHidden() const { return m_hidden; }
    void SetLivePlaying(bool live) { m_livePlaying = live; }
    bool IsLivePlaying() const { return m_livePlaying; }
    // Shows an accepted playback speed (3 to 7); other values change nothing.
    // Unless relay is false, a speed the speed pop-up was not at is relayed
    // as its slider would relay it.
    void SetSpeedButton(int speed, bool relay = true);
    void SetLinkBallButton(VIDEO_LINK_BALL_E type);
    // The "Track" linkage needs the VCA rule display on.
    void SetIvaState(bool on);

    // The camera text for a stream (0 main, 1 sub, 2 third, else nameless),
    // a rate text and a size text; empty without a rate.
    static QString CamInfoText(bool livePlaying, int stream, const QString& rateText,
                               const QString& sizeText);

    VideoPlayBtn* btnPlay = nullptr;
    VideoPlayBtn* btnSnap = nullptr;
    VideoPlayBtn* btnRec = nullptr;
    VideoPlayBtn* btnFisheye = nullptr;
    VideoPlayBtn* btnPtz = nullptr;
    VideoPlayBtn* btnZoom = nullptr;
    VideoPlayBtn* btnCut = nullptr;
    VideoPlayBtn* btnSound = nullptr;
    VideoPlayBtn* btnIntercom = nullptr;
    VideoPlayBtn* btnPlayBack = nullptr;
    VideoPlayBtn* btnStop = nullptr;
    VideoPlayBtn* btnAlarmOut = nullptr;
    VideoPlayBtn* btnImageEnhance = nullptr;
    VideoPlayBtn* btnAccess = nullptr;
    QFrame* Frm5ePTZ = nullptr;
    VideoPlayBtn* btn5ePTZ = nullptr;
    VideoPlayBtn* btnLinkBall = nullptr;
    CustomBtn* btnSpeed = nullptr;
    QLabel* labCamInfo = nullptr;

    // The bar's pop-ups, made when first asked for: every pane has a bar,
    // few ever open one.
    VideoVolume* SpeakerPopup();
    VideoVolume* IntercomPopup();
    VideoSpeed* SpeedPopup();
    VideoLinkBall* LinkBallPopup();

signals:
    void set_intercom(bool on);
    void set_sound(bool on);
    void setPlaySpeed(int speed);
    void sigSelLinkType(VIDEO_LINK_BALL_E type);

public slots:
    void on_btnSpeed_clicked();
    void OnSoundClicked(bool checked);
    void OnIntercomClicked(bool checked);
    void OnUpdateCamInfo();
    void OnSelLinkType(VIDEO_LINK_BALL_E type);
    void on_btnLinkBall_clicked();

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void PlaceVolumePopup(QWidget* popup, QWidget* button);
    void HidePopups();

    QHBoxLayout* horizontalLayout = nullptr;
    VideoVolume* m_speakerPopup = nullptr;
    VideoVolume* m_intercomPopup = nullptr;
    VideoSpeed* m_speedPopup = nullptr;
    VideoLinkBall* m_linkBall = nullptr;
    // What the pop-ups show once made (the speed's slider starts at 1x).
    int m_speedPosition = 0;
    bool m_ivaOn = false;
    // The link button's picture shown: every status refresh asks for one, and
    // a style sheet set again is parsed and the button restyled again.
    int m_linkBallShown = -1;
    QTimer* m_timer = nullptr;
    N_HWND m_handle = nullptr;
    bool m_hidden = true;
    bool m_livePlaying = false;
};
