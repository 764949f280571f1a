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

#include "common/observer_bridge.h"
#include "service_manager.h"

#include <QMap>
#include <QString>
#include <QWidget>

#include <atomic>
#include <initializer_list>
#include <list>

class LivePatrolRoute;
class QLabel;
class QPushButton;
namespace Ui {
class VideoPtzFixed;
}
class QStandardItemModel;
class PatrolComboBoxInPtz;
class PresetComboBoxInPtz;
class SliderDisplay;

class VideoPtzFixed : public QWidget
{
    Q_OBJECT

public:
    explicit VideoPtzFixed(QWidget* parent = nullptr);
    ~VideoPtzFixed() override;

    // Kept equal to the panel's visibility by the live page.
    bool shown = false;

    CHN_ID Channel() const { return m_chnId; }
    int PaneIndex() const { return m_paneIndex; }
    N_HWND Handle() const { return m_hWnd; }
    QString ShownTitle() const;
    // The panel's widgets by their form names ("btnN", "btnLightOn_2", ...).
    QWidget* Named(const QString& name) const;
    QPushButton* Button(const QString& name) const;
    SliderDisplay* SpeedSlider() const { return m_sldSpeed; }
    PresetComboBoxInPtz* PresetList() const { return m_cbxPreset; }
    PatrolComboBoxInPtz* PatrolList() const { return m_cbxPatrol; }

    static constexpr int kWidth = 252;
    static constexpr int kCollapsedHeight = 270;
    static constexpr int kExpandedHeight = 379;

public slots:
    // Binds the panel to a pane (title "Window%1"). A negative channel is
    // logged and ignored; a channel without PTZ hides the panel.
    void slotSetInfo(const QString& title, CHN_ID channel, int pane, N_HWND handle);
    void slotSet3DState(bool on);
    void slotSetSpeed(int value);
    void slotBtnShowPtzClicked();
    void slotBtnHidePtzClicked();
    void slotBtnPtzMode();

    // Presets and patrols.
    void slotBtnPresetClicked();
    void slotBtnPatrolClicked();
    void OnGetPresetList();
    void OnGetPatrolList();
    void slotGotoPreset();
    void slotAddPreset();
    void slotDelPreset();
    void slotStartPatrol();
    void slotStopPatrol();
    void slotDelPatrol();
    void slotAddPatrol();
    void slotEditPatrol();
    void slotRecord();
    void slotStopRecord();
    void UpdateCruiseStatus();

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
    void report_event();
    void sigStopPreview(int cruiseId);

private:
    void BuildForm();
    void OnSetInfoTimeOut();
    void Refresh3DButtons();
    void Leave3DOnReject();
    void RefreshAfterBind();
    void ResetSwitches();
    void SetRecordLock(bool lock);
    void SetVisible(std::initializer_list<const char*> names, bool visible);
    void SetEnabled(std::initializer_list<const char*> names, bool enabled);
    void SelectPatrol(int number);
    void ReadSelectedPatrol();
    void ShowError(int code);
    void Notice(int kind, const QString& text);
    void OnReportEvent(const CEventBean& event);
    void OpenRouteEditor(const QString& routeText);
    void AddPresetOver(QWidget* parent);

    Ui::VideoPtzFixed* ui;
    QWidget* m_framePtz2 = nullptr;
    QWidget* m_widgetShow = nullptr;
    QWidget* m_widgetHide = nullptr;
    QLabel* m_titleName = nullptr;
    SliderDisplay* m_sldSpeed = nullptr;
    PresetComboBoxInPtz* m_cbxPreset = nullptr;
    PatrolComboBoxInPtz* m_cbxPatrol = nullptr;
    QStandardItemModel* m_patrolModel = nullptr;
    QMap<QString, QWidget*> m_named;

    int m_paneIndex = -1;
    CHN_ID m_chnId = -1;
    std::list<CCruiseBean> m_cruiseList;
    int m_curCruiseId = -1;
    QString m_curCruiseName;
    int m_runningCruiseId = -1;
    N_HWND m_hWnd = nullptr;
    CTrackCruiseBean m_trackBean;
    std::atomic<bool> m_patrolTab{false};
    bool m_refreshPending = false;
    std::atomic<bool> m_stateEvent{false};
    bool m_startedHere = false;
    bool m_trackAllowed = false;
    LivePatrolRoute* m_routeDlg = nullptr;

    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::PATROL_STATE, SvcEvent::PATROL_STATE2}, &VideoPtzFixed::OnReportEvent};
};
