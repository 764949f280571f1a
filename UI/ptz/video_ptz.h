#pragma once

// The floating PTZ panel of a screen manager: a small frameless stay-on-top
// tool window with which the operator steers the camera of the selected
// pane. Every press sends its command to the library at once and the release
// sends the stop code; the camera moves in between. The docked panel of the
// live page drives this panel's slots, so that one panel does the steering.

#include "ptz/ptz_panel.h"

#include <QPoint>

namespace Ui {
class VideoPtz;
}
class QPushButton;

class VideoPtz : public PtzPanel
{
    Q_OBJECT

public:
    explicit VideoPtz(QWidget* parent = nullptr);
    ~VideoPtz() override;

    void SetInfo(const QString& title, CHN_ID chnId, int paneIndex, N_HWND hWnd)
    {
        slotSetInfo(title, chnId, paneIndex, hWnd);
    }
    void SetPtzModeBtnVisible(bool visible);

    // Set by the host when it places the panel; cleared by the close button.
    bool shown = false;
    bool IsOpen() const { return shown; }
    void SetOpen(bool open) { shown = open; }

    bool IsExpanded() const { return m_expanded; }
    QPushButton* ModeButton() const { return m_btnPtzMode; }
    QPushButton* CloseButton() const { return m_btnClose; }
    // The preset and patrol buttons are wired by the panel base, not by
    // their form names.
    void on_btnPreset_clicked() { slotBtnPresetClicked(); }
    void on_btnPatrol_clicked() { slotBtnPatrolClicked(); }
    void on_btnGotoPreset_clicked() { slotGotoPreset(); }
    void on_btnAddPatrol_clicked() { slotAddPatrol(); }
    void on_btnPatrolEdit_clicked() { slotEditPatrol(); }

    static constexpr int kWidth = 426;
    static constexpr int kCollapsedHeight = 153;
    static constexpr int kExpandedHeight = 243;

public slots:
    void on_btnN_pressed() { SendPtzCommand(PTZ_CMD_UP); }
    void on_btnS_pressed() { SendPtzCommand(PTZ_CMD_DOWN); }
    void on_btnE_pressed() { SendPtzCommand(PTZ_CMD_RIGHT); }
    void on_btnW_pressed() { SendPtzCommand(PTZ_CMD_LEFT); }
    void on_btnNW_pressed() { SendPtzCommand(PTZ_CMD_LEFT_UP); }
    void on_btnSW_pressed() { SendPtzCommand(PTZ_CMD_LEFT_DOWN); }
    void on_btnNE_pressed() { SendPtzCommand(PTZ_CMD_RIGHT_UP); }
    void on_btnSE_pressed() { SendPtzCommand(PTZ_CMD_RIGHT_DOWN); }
    void on_btnZoomPlus_pressed();
    void on_btnZoomSub_pressed();
    void on_btnFocusPlus_pressed();
    void on_btnFocusSub_pressed();
    // The stop code of what was pressed: focus, else zoom, else the move.
    void OnBtnReleased();
    void on_btnStop_clicked() { SendPtzCommand(PTZ_CMD_STOP); }
    void on_btn3D_clicked();
    void on_btn3DOff_clicked();
    void on_btnLightOn_2_clicked();
    void on_btnLightOff_2_clicked();
    void on_btnWiperOn_2_clicked();
    void on_btnWiperOff_2_clicked();
    void on_btnIROn_2_clicked();
    void on_btnIROff_2_clicked();
    void on_btnHeatOn_2_clicked();
    void on_btnHeatOff_2_clicked();
    void on_btnSnowOn_2_clicked();
    void on_btnSnowOff_2_clicked();
    void on_btnShowPtz_clicked();
    void on_btnHidePtz_clicked();
    void on_btnClose_clicked();
    void slotBtnPtzPopup();
    void on_btnWatch_clicked();

signals:
    void ptzClosed();
    void sizeChanged();
    // Always false: the operator switched to the docked panel.
    void sigPtzSuspended(bool floating);
    void sigSet3DStatus(bool on);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void BuildForm();
    void Show3D(bool on) override;
    void SendPtzCommand(int cmd);
    void SwitchClicked(int cmd, const QString& hide, const QString& show);

    Ui::VideoPtz* ui;
    // Hidden while a modal window blocks it, to come back when that closes.
    bool m_hiddenWhileBlocked = false;
    QWidget* m_head = nullptr;
    QPushButton* m_btnPtzMode = nullptr;
    QPushButton* m_btnClose = nullptr;
    QWidget* m_ptzWidget = nullptr;
    QWidget* m_ptzWidget2 = nullptr;
    QWidget* m_widgetShow = nullptr;
    QWidget* m_widgetHide = nullptr;
    QPoint m_pressPos;
    int m_focusPressed = 0;
    int m_zoomPressed = 0;
    bool m_expanded = false;
};
