#pragma once

// The playback speed pop-up: a vertical slider of five forward speeds (1x to
// 16x) that announces the chosen speed; it hides when another window
// becomes active.

#include <QWidget>

class QFrame;
class QHBoxLayout;
class QLabel;
class QSlider;

class VideoSpeed : public QWidget
{
    Q_OBJECT

public:
    explicit VideoSpeed(QWidget* parent = nullptr);
    ~VideoSpeed() override;

    // The playback speed (tagPlaybackSpeed) of a slider position, 0 when the
    // position is outside 0 to 4.
    static int SpeedAt(int position);
    // The slider's position of a speed, -1 for other speeds.
    static int PositionOf(int speed);

    // Moves the slider; a new position announces its speed.
    void SetSliderValue(int position);

    QSlider* verticalSlider = nullptr;
    QLabel* labelSpeed = nullptr;

signals:
    void setPlaySpeed(int speed);

public slots:
    void on_verticalSlider_valueChanged(int position);

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    QHBoxLayout* horizontalLayout = nullptr;
    QFrame* frame = nullptr;
};
