#pragma once

// The PTZ panel docked in a live page beside its screen manager. It steers
// nothing itself: its steering buttons only emit signals, which the page
// connects to the floating panel of the same screen manager (bound to the
// same pane), so one panel sends the commands. It sets the speed and reads
// the pane's 3D state itself.
//
// What the live page connects (the floating panel is VideoManager's
// GetPtzPanel()):
//   sigBtnNPressed ... sigBtnSEPressed  -> VideoPtz::on_btnN_pressed ... on_btnSE_pressed
//   sigBtnZoomPlusPressed, ...SubPressed -> VideoPtz::on_btnZoomPlus_pressed, ...Sub_pressed
//   sigBtnFocusPlusPressed, ...SubPressed -> VideoPtz::on_btnFocusPlus_pressed, ...Sub_pressed
//   sigReleased -> VideoPtz::OnBtnReleased;   sigBtnStopClicked -> VideoPtz::on_btnStop_clicked
//   sigBtn3DClicked / sigBtn3DOffClicked -> VideoPtz::on_btn3D_clicked / on_btn3DOff_clicked
//   the ten switch signals -> the matching VideoPtz::on_btn..._2_clicked
//   sigBtnWatch_Clicked -> VideoPtz::on_btnWatch_clicked
//   VideoManager::sigUpdatePtzInfo -> slotSetInfo; VideoManager::sigMgrSet3DStatus -> slotSet3DState
//   sigSwitchPtzMode(true) -> the page's switch to the floating panel
//   sigCloseFixedPtz -> the page hides the panel and clears `shown`

#include "ptz/ptz_panel.h"

namespace Ui {
class VideoPtzFixed;
}

class VideoPtzFixed : public PtzPanel
{
    Q_OBJECT

public:
    explicit VideoPtzFixed(QWidget* parent = nullptr);
    ~VideoPtzFixed() override;

    // Kept equal to the panel's visibility by the live page.
    bool shown = false;

    static constexpr int kWidth = 252;
    static constexpr int kCollapsedHeight = 270;
    static constexpr int kExpandedHeight = 379;

public slots:
    void slotSet3DState(bool on);
    void slotBtnShowPtzClicked();
    void slotBtnHidePtzClicked();
    void slotBtnPtzMode();

signals:
    void sigSwitchPtzMode(bool floating);
    void sigCloseFixedPtz();
    void sigReleased();
    void sigBtnEPressed();
    void sigBtnWPressed();
    void sigBtnNWPressed();
    void sigBtnNPressed();
    void sigBtnNEPressed();
    void sigBtnSEPressed();
    void sigBtnSPressed();
    void sigBtnSWPressed();
    void sigBtnFocusPlusPressed();
    void sigBtnFocusSubPressed();
    void sigBtnZoomPlusPressed();
    void sigBtnZoomSubPressed();
    void sigBtnStopClicked();
    void sigBtn3DOffClicked();
    void sigBtn3DClicked();
    void sigBtnLightOn_2Clicked();
    void sigBtnLightOff_2Clicked();
    void sigBtnIROn_2Clicked();
    void sigBtnIROff_2Clicked();
    void sigBtnWiperOn_2Clicked();
    void sigBtnWiperOff_2Clicked();
    void sigBtnHeatOn_2Clicked();
    void sigBtnHeatOff_2Clicked();
    void sigBtnSnowOn_2Clicked();
    void sigBtnSnowOff_2_clicked();
    void sigBtnWatch_Clicked();

private:
    void BuildForm();
    void Show3D(bool on) override { slotSet3DState(on); }

    Ui::VideoPtzFixed* ui;
    QWidget* m_framePtz2 = nullptr;
    QWidget* m_widgetShow = nullptr;
    QWidget* m_widgetHide = nullptr;
};
