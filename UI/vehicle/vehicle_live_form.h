#pragma once

// Real-time vehicle monitoring: plate cameras play in up to four panes of
// screen 12; each playing pane subscribes its camera's plate recognitions,
// and every recognition arrives as event 99: passing snapshots in a strip
// (newest first, at most 20), matched and unmatched alarms in two tables
// (newest first, at most 100 each), with a detail view of the chosen one.

#include "common/observer_bridge.h"
#include "panels/live_video_chn_panel.h"
#include "video/playing_windows.h"

#include "svc_beans_vehicle.h"

#include <QElapsedTimer>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QWidget>

class CustomBaseComboBox;
class CustomCheck;
class LiveVideoManager;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTableWidget;
class QTimer;
class VehicleLiveAlarmDetail;
class VehicleLiveSnapDetail;

// The live channel tree narrowed to cameras that recognise plates.
class VehicleLiveChnPanel : public LiveVideoChnPanel
{
    Q_OBJECT
public:
    explicit VehicleLiveChnPanel(QWidget* parent = nullptr);

protected:
    bool AcceptDevice(const CDeviceBean& device, bool& alwaysShow) override;
    bool AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures) override;
    bool GetChannelButtons(const CChannelBean& channel, ButtonList& buttons,
                           QStringList& hoverPictures) override;
};

class RecordsNotShown;

class VehicleLiveForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxAlarms = 100;
    static constexpr int kMaxSnapshots = 20;
    // Shortest time between two automatic refreshes of the details frame.
    static constexpr int kDetailRefreshMs = 250;

    explicit VehicleLiveForm(QWidget* parent = nullptr);
    ~VehicleLiveForm() override;

    // Empties the lists (after each login).
    void ClearPage();
    // Ends every subscription and stops the panes (the module tab closes).
    void ResetPage();

    VehicleLiveChnPanel* Panel() const { return m_panel; }
    LiveVideoManager* Grid() const { return m_grid; }
    QListWidget* Strip() const { return m_strip; }
    QTableWidget* MatchTable() const { return m_match; }
    QTableWidget* NoMatchTable() const { return m_noMatch; }
    CustomBaseComboBox* FilterBox() const { return m_filter; }
    QLabel* DetailPicture() const { return m_detailPic; }
    QLabel* DetailText() const { return m_detailText; }
    CustomCheck* RefreshCheck() const { return m_autoShow; }
    QPushButton* HideDownButton() const { return m_hideDown; }
    const QList<CVehicleRecordLogInfo>& Matched() const { return m_shownMatched; }
    const QList<CVehicleRecordLogInfo>& Unmatched() const { return m_shownUnmatched; }
    const QList<CVehicleRecordLogInfo>& Snapshots() const { return m_snapshots; }
    VehicleLiveAlarmDetail* AlarmDetail() const { return m_alarmDetail; }
    VehicleLiveSnapDetail* SnapDetail() const { return m_snapDetail; }

public slots:
    void OnPanelPlayChange(VIDEO_PLAY_TYPE_E state, CHN_ID channel, N_HWND hWnd);
    // A record as event 99 brings it.
    void AddRecord(const CVehicleRecordLogInfo& record);
    // The chosen row of the shown table in its dialog (a double click, "View
    // Details").
    void OnDetailsShow();
    // The open dialog asks for the older (previous) or newer (next) record.
    void OnAlarmPreDetailShow(COMMON_ID id, int kind, bool fromPassing);
    void OnAlarmNextDetailShow(COMMON_ID id, int kind, bool fromPassing);

private:
    void OnReportEvent(const ServiceEvent& event);
    void OnAlarmFilter();
    // A tab button shows its table and the newest record of it.
    void OnSetCurrentAlarmRecord(bool match);
    void OnRefreshChkChanged();
    // The visible table and its list.
    QTableWidget* ShownTable(QList<CVehicleRecordLogInfo>*& shown);
    // Selects row 0 of the visible table and shows its record in the details
    // frame; false when the table is empty.
    bool SelectNewest();
    void ClearDetail();
    void FillTable(QTableWidget* table, const QList<CVehicleRecordLogInfo>& records, bool match);
    void FillRow(QTableWidget* table, int row, const CVehicleRecordLogInfo& r, bool match);
    QIcon PlateIcon(const QByteArray& bytes, const QString& placeholder);
    void ShowNewestDetail();
    void OnDetailTimer();
    void ShowDetail(CVehicleRecordLogInfo& record);
    bool PassesFilter(const CVehicleRecordLogInfo& record) const;
    // Fills the dialog of the record's list, fetching its snapshot once.
    void OpenDetail(CVehicleRecordLogInfo& record, bool match, bool open);
    void OnPassingPicClicked(QListWidgetItem* item);
    // step 1: towards older records, -1: towards newer ones.
    void StepDetail(COMMON_ID id, int kind, bool fromPassing, int step);

    VehicleLiveChnPanel* m_panel = nullptr;
    LiveVideoManager* m_grid = nullptr;
    QListWidget* m_strip = nullptr;
    QTableWidget* m_match = nullptr;
    QTableWidget* m_noMatch = nullptr;
    CustomBaseComboBox* m_filter = nullptr;
    CustomCheck* m_autoShow = nullptr;
    QPushButton* m_hideDown = nullptr;
    QLabel* m_detailPic = nullptr;
    QLabel* m_detailText = nullptr;
    QList<CVehicleRecordLogInfo> m_allMatched;
    QList<CVehicleRecordLogInfo> m_allUnmatched;
    QList<CVehicleRecordLogInfo> m_shownMatched;
    QList<CVehicleRecordLogInfo> m_shownUnmatched;
    QList<CVehicleRecordLogInfo> m_snapshots;
    QList<qint64> m_currentChannels;
    QTimer* m_detailTimer = nullptr;
    QElapsedTimer m_detailShown;
    QByteArray m_iconBytes;
    QIcon m_icon;
    QHash<QString, QIcon> m_placeholderIcons;
    VehicleLiveAlarmDetail* m_alarmDetail = nullptr;
    VehicleLiveSnapDetail* m_snapDetail = nullptr;
    RecordsNotShown* m_notShown = nullptr;
    ObserverBridge<CEventBean> m_events{this,
                                        {SvcEvent::VEHICLE_RECORD, SvcEvent::RECORDS_DROPPED},
                                        &VehicleLiveForm::OnReportEvent};
};
