#pragma once

// What the floating PTZ panel (VideoPtz) and the docked one (VideoPtzFixed)
// share: the binding to a pane, the speed, the switches' start state, the 3D
// positioning read from the pane, and the preset and patrol area with its
// route editor. A panel builds its own form, hands the shared widgets over
// with AdoptForm and says how it shows the pane's 3D state.

#include "common/observer_bridge.h"
#include "service_manager.h"

#include <QMap>
#include <QString>
#include <QWidget>

#include <atomic>
#include <functional>
#include <initializer_list>
#include <list>

class PatrolRouteEditor;
class SupersedingWorker;
class QLabel;
class QPushButton;
class QStandardItemModel;
class PatrolComboBoxInPtz;
class PresetComboBoxInPtz;
class SliderDisplay;

class PtzPanel : public QWidget
{
    Q_OBJECT

public:
    ~PtzPanel() override;

    CHN_ID Channel() const { return m_chnId; }
    int PaneIndex() const { return m_paneIndex; }
    N_HWND Handle() const { return m_hWnd; }
    // The title the host gave the binding ("Window%1").
    QString Title() const { return m_hostTitle; }
    // What the title bar shows: the camera's name once it is known.
    QString ShownTitle() const;
    // The panel's widgets by their form names ("btnN", "btnLightOn_2",
    // "cbxPreset", ...); the skins' names replace the objects' own.
    QWidget* Named(const QString& name) const;
    QPushButton* Button(const QString& name) const;
    SliderDisplay* SpeedSlider() const { return m_sldSpeed; }
    PresetComboBoxInPtz* PresetList() const { return m_cbxPreset; }
    PatrolComboBoxInPtz* PatrolList() const { return m_cbxPatrol; }
    int CurrentCruiseId() const { return m_curCruiseId; }
    QString CurrentCruiseName() const { return m_curCruiseName; }
    int RunningCruiseId() const { return m_runningCruiseId; }
    PatrolRouteEditor* RouteEditor() const { return m_routeDlg; }
    // Requests sent to the camera (presets) whose answers have not come back.
    bool RequestsPending() const;

    // 0 preset tab, 1 patrol tab.
    std::atomic<int> curTab{0};
    // Set when a patrol state event asked for the refresh under way: the
    // state is then read without the error pop-up.
    std::atomic<int> eventRefresh{0};

public slots:
    // Binds the panel to a pane. A negative channel is logged and ignored; a
    // channel without PTZ control leaves 3D positioning and hides the panel,
    // keeping the previous binding, and says the camera has no PTZ.
    void slotSetInfo(const QString& title, CHN_ID channel, int pane, N_HWND handle);
    void slotSetSpeed(int value);

    // Presets and patrols of the bound camera. The presets are the camera's
    // (a real camera is asked over the network): read, set, gone to and
    // removed on the panel's own thread, their answers shown when they come.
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
    // Reads the chosen patrol's number and name from the list's text.
    void ReadSelectedPatrol();

signals:
    // A patrol state event while the patrol tab is shown.
    void report_event();
    // The patrol state changed while a route editor is open.
    void stopPreview(int cruiseId);
    // The camera took a preset added from the panel.
    void preset_added();

protected:
    // `logSource` names the panel in the log; `deleteQuestion` is what the
    // panel asks before deleting a patrol.
    PtzPanel(QWidget* parent, const char* logSource, const char* deleteQuestion);

    // Takes over the widgets both forms have, wires the speed, preset and
    // patrol controls and gives the widgets the skins' names (`modeStyle`
    // for the button that switches between the panels). Call after setupUi.
    void AdoptForm(QLabel* title, SliderDisplay* speed, QPushButton* speedDown,
                   QPushButton* speedUp, PresetComboBoxInPtz* presets, PatrolComboBoxInPtz* patrols,
                   const char* modeStyle);

    // Shows the pane's 3D positioning state.
    virtual void Show3D(bool on) = 0;
    // Reads the pane's 3D state and shows it.
    void Read3D();
    // Switches the pane out of 3D positioning if it is in it.
    void Leave3D();

    // What the start, stop and delete of a patrol do on the panel, from its
    // buttons and from the route editor alike; false when the library
    // refused.
    bool StartPatrol(int number);
    void StopPatrol(int number, bool preview);
    void DeletePatrol(int number);
    void GotoPreset(int number, bool valid);
    // Asks for a new preset over `parent` (once the camera's presets are
    // read, which the dialog checks the name against) and lists it alone.
    void AddPresetOver(QWidget* parent);
    void CloseRouteEditor();
    void SelectPatrol(int number);

    void ResetSwitches();
    void SetVisible(std::initializer_list<const char*> names, bool visible);
    void SetEnabled(std::initializer_list<const char*> names, bool enabled);
    void ShowError(int code);
    void Notice(int kind, const QString& text);
    // The panel's text in its own translation context.
    QString Text(const char* source) const;

    QLabel* m_titleName = nullptr;
    SliderDisplay* m_sldSpeed = nullptr;
    int m_runningCruiseId = -1;
    CHN_ID m_chnId = -1;
    int m_paneIndex = -1;
    N_HWND m_hWnd = nullptr;

private:
    void OnSetInfoTimeOut();
    void RefreshPresetPatrol();
    void SetPatrolCtrlEnabled(bool on);
    void SetRecordLock(bool lock);
    void ShowRecording(bool recording);
    void SelectRecordedPatrol();
    QString RecordedPatrolText() const;
    void OpenRouteEditor(const QString& routeText);
    void OnReportEvent(const CEventBean& event);
    // The presets read for chn: listed when the panel still shows chn.
    void ListPresets(CHN_ID chn, int rc, const std::list<CResourceBean>& presets);
    // Runs request on the panel's thread; then gets its code on the GUI
    // thread when the panel still shows the channel it was sent for.
    void Request(const std::function<int(CHN_ID chn)>& request,
                 const std::function<void(int rc)>& then);

    const char* m_logSource;
    const char* m_deleteQuestion;
    SupersedingWorker* m_requests = nullptr;
    QString m_hostTitle;
    QMap<QString, QWidget*> m_named;
    PresetComboBoxInPtz* m_cbxPreset = nullptr;
    PatrolComboBoxInPtz* m_cbxPatrol = nullptr;
    QStandardItemModel* m_patrolModel = nullptr;
    bool m_trackAllowed = false;
    std::list<CCruiseBean> m_cruiseList;
    int m_curCruiseId = -1;
    QString m_curCruiseName;
    CTrackCruiseBean m_trackBean;
    bool m_reloadPatrolList = false;
    bool m_startedHere = false;
    PatrolRouteEditor* m_routeDlg = nullptr;

    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::PATROL_STATE, SvcEvent::PATROL_STATE2}, &PtzPanel::OnReportEvent};
};
