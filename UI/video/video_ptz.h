#pragma once

// The floating PTZ panel of a screen manager: a small frameless stay-on-top
// tool window with which the operator steers the camera of the selected
// pane. Every press sends its command to the library at once and the release
// sends the stop code; the camera moves in between. The docked panel of the
// live page drives this panel's slots, so that one panel does the steering.

#include "common/observer_bridge.h"
#include "service_manager.h"

#include <QMap>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <atomic>
#include <initializer_list>

#include <list>

class LivePatrolRoute;
namespace Ui {
class VideoPtz;
}
class QLabel;
class QPushButton;
class QStandardItemModel;
class PatrolComboBoxInPtz;
class PresetComboBoxInPtz;
class SliderDisplay;

class VideoPtz : public QWidget
{
    Q_OBJECT

public:
    explicit VideoPtz(QWidget* parent = nullptr);
    ~VideoPtz() override;

    // Binds the panel to a pane. A negative channel is logged and ignored; a
    // channel without PTZ control closes 3D positioning and hides the panel,
    // keeping the previous binding.
    void SetInfo(const QString& title, CHN_ID chnId, int paneIndex, N_HWND hWnd);
    void SetPtzModeBtnVisible(bool visible);

    // Set by the host when it places the panel; cleared by the close button.
    bool shown = false;
    bool IsOpen() const { return shown; }
    void SetOpen(bool open) { shown = open; }

    int PaneIndex() const { return m_paneIndex; }
    CHN_ID Channel() const { return m_chnId; }
    N_HWND Handle() const { return m_hWnd; }
    // The title the host gave the binding ("Window%1").
    QString Title() const { return m_hostTitle; }
    // What the title bar shows: the camera's name once it is known.
    QString ShownTitle() const;
    bool IsExpanded() const { return m_expanded; }
    QPushButton* ModeButton() const { return m_btnPtzMode; }
    QPushButton* CloseButton() const { return m_btnClose; }
    // The panel's buttons by their form names ("btnN", "btnLightOn_2", ...).
    QPushButton* Button(const QString& name) const;
    SliderDisplay* SpeedSlider() const { return m_sldSpeed; }
    PresetComboBoxInPtz* PresetList() const { return m_cbxPreset; }
    PatrolComboBoxInPtz* PatrolList() const { return m_cbxPatrol; }
    int CurrentCruiseId() const { return m_curCruiseId; }
    QString CurrentCruiseName() const { return m_curCruiseName; }
    int RunningCruiseId() const { return m_runningCruiseId; }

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
    void OnSetSpeed(int value);

    // Presets and patrols of the bound camera.
    void on_btnPreset_clicked();
    void on_btnPatrol_clicked();
    void OnGetPresetList();
    void on_btnGotoPreset_clicked();
    void OnGotoPreset(int number, bool valid);
    void on_btnAddPreset_clicked();
    void OnNewPreset(QWidget* parent);
    void on_btnDelPreset_clicked();
    void OnGetPatrolList();
    void getCurrentInfo(int index = -1);
    void on_btnStartPatrol_clicked();
    int OnStartPatrol(int number);
    void on_stopBtn_clicked();
    void OnStopPatrol(int number, bool preview = false);
    void on_btnDelPatrol_clicked();
    void OnDelPatrol(int number);
    void on_btnAddPatrol_clicked();
    void on_btnPatrolEdit_clicked();
    void OnSetCruiseInfo(int number);
    void OnClosePatrolRoute();
    void on_btnRec_clicked();
    void on_stopRecordBtn_clicked();
    void updateCruiseStatus();
    void on_btnWatch_clicked();

signals:
    void ptzClosed();
    void sizeChanged();
    // Always false: the operator switched to the docked panel.
    void sigPtzSuspended(bool floating);
    void sigSet3DStatus(bool on);
    // Event 79 or 80 while the patrol tab is shown.
    void report_event();
    // The patrol state changed while a route editor is open.
    void lStopPreview(int cruiseId);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildForm();
    void OnSetInfoTimeOut();
    void SendPtzCommand(int cmd);
    void Sync3DState();
    void Close3DPosition();
    void SwitchClicked(int cmd, const QString& hide, const QString& show);
    void ResetSwitches();
    void ShowError(int code);
    void OnReportEvent(const CEventBean& event);
    void BuildPresetPatrolArea();
    void RefreshPresetPatrol();
    void SetPatrolCtrlEnabled(bool on);
    void SetRecordLock(bool lock);
    void SetVisible(std::initializer_list<const char*> names, bool visible);
    void SetEnabled(std::initializer_list<const char*> names, bool enabled);
    void SelectPatrol(int number);
    QString RecordedPatrolText() const;
    void Notice(int kind, const QString& text);
    QWidget* Named(const char* name) const;
    void OpenRouteEditor(const QString& routeText);

    Ui::VideoPtz* ui;
    QWidget* m_head = nullptr;
    QLabel* m_titleName = nullptr;
    QPushButton* m_btnPtzMode = nullptr;
    QPushButton* m_btnClose = nullptr;
    QWidget* m_ptzWidget = nullptr;
    QWidget* m_ptzWidget2 = nullptr;
    QWidget* m_widgetShow = nullptr;
    QWidget* m_widgetHide = nullptr;
    SliderDisplay* m_sldSpeed = nullptr;
    QMap<QString, QPushButton*> m_buttons;

    QString m_hostTitle;
    CHN_ID m_chnId = -1;
    int m_paneIndex = -1;
    N_HWND m_hWnd = nullptr;
    QPoint m_pressPos;
    int m_trackAbility = 0;
    int m_focusPressed = 0;
    int m_zoomPressed = 0;
    bool m_expanded = false;

    PresetComboBoxInPtz* m_cbxPreset = nullptr;
    PatrolComboBoxInPtz* m_cbxPatrol = nullptr;
    QStandardItemModel* m_patrolModel = nullptr;
    std::list<CCruiseBean> m_cruiseList;
    int m_curCruiseId = -1;
    QString m_curCruiseName;
    int m_runningCruiseId = -1;
    CTrackCruiseBean m_trackBean;
    int m_reloadPatrolList = 0;
    int m_startedHere = 0;
    LivePatrolRoute* m_routeDlg = nullptr;

public:
    LivePatrolRoute* RouteEditor() const { return m_routeDlg; }

private:
public:
    // 0 preset tab, 1 patrol tab; read by the library's event thread.
    std::atomic<int> curTab{0};
    std::atomic<int> eventRefresh{0};

private:
    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::PATROL_STATE, SvcEvent::PATROL_STATE2}, &VideoPtz::OnReportEvent};
};
