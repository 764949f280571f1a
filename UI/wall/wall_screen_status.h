#pragma once

// The thin black strip along the top of a wall window. With a pane of the
// window selected it offers the window's edit and close buttons and shows a
// lock icon; while the canvas asks for coordinates it shows the window's
// corners in the wall's pixels instead. It is passive: the window shows,
// hides and fills its widgets.

#include <QWidget>

class CustomBtn;
class QFrame;
class QLabel;

class WallScreenStatus : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 17;

    explicit WallScreenStatus(QWidget* parent = nullptr);

    QFrame* frame = nullptr;
    QLabel* labelArea = nullptr;
    CustomBtn* btnEdit = nullptr;
    CustomBtn* btnLock = nullptr;
    CustomBtn* btnClose = nullptr;

protected:
    // Keeps the strip as wide as the window it lies on.
    bool eventFilter(QObject* watched, QEvent* event) override;
};
