#pragma once

// The client's slider: while the operator holds it, the current value floats
// in a tip just above it and follows every change.

#include <QSlider>

class CommonTipWdt;

class SliderDisplay : public QSlider
{
    Q_OBJECT

public:
    explicit SliderDisplay(QWidget* parent = nullptr, bool showTip = true);
    ~SliderDisplay() override;

    // Read at every press, release and change; set it while no press runs.
    void SetShowValueTip(bool on) { bShowTip = on; }
    bool IsShowValueTip() const { return bShowTip; }
    CommonTipWdt* ValueTip() const { return pTip; }

    // Where the tip's top-left corner goes for a text of width textWidth,
    // for a horizontal slider whose top-left corner is at origin.
    static QPoint TipPosition(const QPoint& origin, int width, int value, int minimum, int maximum,
                              int textWidth);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private slots:
    void slotValueChanged();

private:
    void PlaceTip();

    // Without a parent, so that it floats over other windows in screen
    // coordinates; deleted with the slider.
    CommonTipWdt* pTip = nullptr;
    bool bShowTip = true;
};

// A slider that ignores the mouse wheel, so that scrolling a page over it does
// not change a setting by accident.
class ImageSlider : public SliderDisplay
{
    Q_OBJECT

public:
    explicit ImageSlider(QWidget* parent = nullptr, bool showTip = true);

protected:
    void wheelEvent(QWheelEvent* event) override;
};
