#pragma once

// The plate record tabs: alarm records (match and not-match alarms) and
// passing records. Both search by time, camera, plate and codes, page through
// the results, show one record in a detail pane with its scene snapshot, and
// export every record of the last search to a CSV file with a folder of plate
// pictures beside it.

#include "svc_beans_vehicle_lib.h"

#include <QList>
#include <QWidget>

class CommonPageControlWdt;
class CustomBaseComboBox;
class ProgressBarDialog;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class SuperExportThread;
class RecordPagedSearch;
class VehicleRecordExportThread;
class VehiclePlate;

// One record in detail: its texts, plate picture and scene snapshot, and for
// a matched alarm the library vehicle's photo.
class VehicleRecordDetail : public QWidget
{
    Q_OBJECT
public:
    explicit VehicleRecordDetail(bool alarm, QWidget* parent = nullptr);
    // Fetches the record's scene snapshot into it, then shows it.
    void ShowRecord(CVehicleRecordLogInfo& record);
    void Clear();
    QLabel* Field(const QString& objectName) const;
    QLabel* Scene() const { return m_scene; }
    QLabel* Plate() const { return m_plate; }
    QLabel* VehiclePhoto() const { return m_photo; }

private:
    bool m_alarm;
    QLabel* m_scene = nullptr;
    QLabel* m_plate = nullptr;
    QLabel* m_photo = nullptr;
};

class VehicleRecordPage : public QWidget
{
    Q_OBJECT
public:
    VehicleRecordPage(tagVehicleRecordType kind, QWidget* parent);
    ~VehicleRecordPage() override;

    // Empties the results and puts the conditions back (after each login).
    void ClearPage();

    QTableWidget* Table() const { return m_table; }
    CommonPageControlWdt* PageBar() const { return m_pageBar; }
    VehicleRecordDetail* Detail() const { return m_detail; }
    VehiclePlate* Plate() const { return m_plate; }
    CustomBaseComboBox* AlarmTypeBox() const { return m_alarmType; }
    CustomBaseComboBox* ReasonBox() const { return m_reason; }
    CustomBaseComboBox* PlateColorBox() const { return m_plateColor; }
    CustomBaseComboBox* VehicleColorBox() const { return m_vehColor; }
    QLineEdit* CameraEdit() const { return m_camera; }
    QDateTimeEdit* StartEdit() const { return m_start; }
    QDateTimeEdit* EndEdit() const { return m_end; }
    QPushButton* SearchButton() const { return m_search; }
    QPushButton* ExportButton() const { return m_export; }
    const CAlarmQueryCond& Condition() const { return m_cond; }
    const QList<CVehicleRecordLogInfo>& Records() const { return m_records; }
    ProgressBarDialog* ExportProgress() const { return m_progress; }
    // The export's worker once an export has started (it is kept for later ones).
    SuperExportThread* ExportWorker() const;
    // The search's count and pages are read on its own thread; true meanwhile.
    bool IsSearching() const;

    // Exports the records of the last search to path (the Export button
    // after the save dialog).
    void StartExport(const QString& path);

signals:
    void exportEnded(int outcome);

private:
    void ResetCondition();
    // A time shortcut: daysBack days before today 00:00:00 to today 23:59:59.
    void QuickRange(QPushButton* pressed, int daysBack);
    void OnAlarmTypeChanged();
    void OnSearch();
    void OnExport();
    void BuildCondition();
    void QueryPage(quint32 start, quint32 perPage);
    void StartSearch();
    void ShowPageInfo();
    void FillTable();
    void OnRowClicked(int row);
    void OnExportFinished(QString path, QString folder, QString openPath, int outcome, int code);

    tagVehicleRecordType m_kind;
    QDateTimeEdit* m_start = nullptr;
    QDateTimeEdit* m_end = nullptr;
    QLineEdit* m_camera = nullptr;
    VehiclePlate* m_plate = nullptr;
    CustomBaseComboBox* m_alarmType = nullptr;
    CustomBaseComboBox* m_plateColor = nullptr;
    CustomBaseComboBox* m_vehColor = nullptr;
    CustomBaseComboBox* m_vehType = nullptr;
    CustomBaseComboBox* m_reason = nullptr;
    QLabel* m_reasonLabel = nullptr;
    QPushButton* m_search = nullptr;
    QPushButton* m_export = nullptr;
    QList<QPushButton*> m_quick;
    QTableWidget* m_table = nullptr;
    CommonPageControlWdt* m_pageBar = nullptr;
    VehicleRecordDetail* m_detail = nullptr;
    CAlarmQueryCond m_cond;
    bool m_searched = false;
    QList<CVehicleRecordLogInfo> m_records;
    RecordPagedSearch* m_pager = nullptr;
    unsigned int m_total = 0;
    VehicleRecordExportThread* m_thread = nullptr;
    ProgressBarDialog* m_progress = nullptr;
};

class VehicleRecordAlarm : public VehicleRecordPage
{
    Q_OBJECT
public:
    explicit VehicleRecordAlarm(QWidget* parent = nullptr);
};

class VehicleRecordPassing : public VehicleRecordPage
{
    Q_OBJECT
public:
    explicit VehicleRecordPassing(QWidget* parent = nullptr);
};
