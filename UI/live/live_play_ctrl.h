#pragma once

// The bar of buttons under the live video grid: layout chooser, save view,
// close all, snapshot all, record all on and off, the sequence steps and
// full screen. The bar only shows the buttons and their states; the page
// connects them to what they do.

#include "pane/video_ctrl_panel_btn.h"
#include "widgets/custom_btn.h"

#include <QWidget>

class PlayCtrlLayout;
class QHideEvent;

namespace Ui {
class LivePlayCtrl;
}

class LivePlayCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit LivePlayCtrl(QWidget* parent = nullptr);
    ~LivePlayCtrl() override;

    void SetFullScreen(bool full);
    // Previous, next, pause and resume enabled together; paused shows resume.
    void UpdateSeqButtons(bool enabled, bool paused);
    void SetPaused(bool paused);
    bool IsPaused() const { return m_paused; }

    PlayCtrlLayout* LayoutChooser() const { return m_layout; }

    VideoCtrlPanelBtn* btnLayout = nullptr;
    VideoCtrlPanelBtn* btnSaveAs = nullptr;
    VideoCtrlPanelBtn* btnStop = nullptr;
    VideoCtrlPanelBtn* btnSnapAll = nullptr;
    VideoCtrlPanelBtn* btnRecAllOpen = nullptr;
    VideoCtrlPanelBtn* btnRecAllClose = nullptr;
    VideoCtrlPanelBtn* btnPrev = nullptr;
    VideoCtrlPanelBtn* btnResume = nullptr;
    VideoCtrlPanelBtn* btnPause = nullptr;
    VideoCtrlPanelBtn* btnNext = nullptr;
    VideoCtrlPanelBtn* btnFull = nullptr;

public slots:
    void on_btnLayout_clicked();
    void on_btnPause_clicked();
    void on_btnResume_clicked();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    Ui::LivePlayCtrl* ui;
    PlayCtrlLayout* m_layout = nullptr;
    bool m_paused = false;
};
