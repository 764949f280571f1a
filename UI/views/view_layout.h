#pragma once

// The layout strip of the view configuration dialog: quick buttons for 1, 4,
// 9 and 16 windows and a button that opens the full layout chooser with the
// built-in and the custom layouts. The owner connects the chooser's own
// OnClickLayout too; the strip does not forward it.

#include "video/layout_manager.h"

#include <QWidget>

class PlayCtrlLayout;
class QPushButton;

namespace Ui {
class ViewLayout;
}

class ViewLayout : public QWidget
{
    Q_OBJECT
public:
    explicit ViewLayout(QWidget* parent = nullptr);
    ~ViewLayout() override;

    PlayCtrlLayout* chooser;

signals:
    void OnClickLayout(VIDEO_LAYOUT_E layout);

public slots:
    void on_btn1_clicked() { emit OnClickLayout(0); }
    void on_btn4_clicked() { emit OnClickLayout(3); }
    void on_btn9_clicked() { emit OnClickLayout(11); }
    void on_btn16_clicked() { emit OnClickLayout(15); }
    void on_btnLayout_clicked();

private:
    Ui::ViewLayout* ui;
};
