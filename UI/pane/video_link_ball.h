#pragma once

// The pop-up of a box camera linked with a PTZ dome: one button per linkage
// mode; a click announces the mode and closes the pop-up, and so does
// activating another window (without a mode).

#include <QWidget>

class QFrame;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// How a box camera steers its linked dome.
enum VIDEO_LINK_BALL_E : int {
    VIDEO_LINK_BALL_AUTO = 0,  // the dome tracks by itself
    VIDEO_LINK_BALL_TRACK = 1, // tracks what the operator marks
    VIDEO_LINK_BALL_LINK = 2,  // turns to a clicked point
    VIDEO_LINK_BALL_RECT = 3   // zooms to a dragged rectangle
};

class VideoLinkBall : public QWidget
{
    Q_OBJECT

public:
    explicit VideoLinkBall(QWidget* parent = nullptr);
    ~VideoLinkBall() override;

    // The "Track" mode needs the VCA rule display on.
    void SetTrackVisible(bool visible);

    QPushButton* btnAuto = nullptr;
    QPushButton* btnManual = nullptr;
    QPushButton* btnRect = nullptr;
    QPushButton* btnClick = nullptr;

signals:
    void sig_SelLinkType(VIDEO_LINK_BALL_E type);

public slots:
    void on_btnAuto_clicked();
    void on_btnManual_clicked();
    void on_btnRect_clicked();
    void on_btnClick_clicked();

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    void Choose(VIDEO_LINK_BALL_E type);

    QHBoxLayout* horizontalLayout = nullptr;
    QFrame* frame = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
};
