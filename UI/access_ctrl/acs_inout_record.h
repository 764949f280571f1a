#pragma once

// The "Records Search" host and its "Entry/Exit Records" tab: passages
// searched by time, door, name, direction and person type, page by page with
// their photos, and exported to a CSV file 20 records a query.

#include "dialogs/super_export_thread.h"

#include "svc_acs.h"

#include <QStringList>
#include <QWidget>

class CommonDateTimeEdit;
class CommonPageControlWdt;
class CustomIconBtn;
class CustomTableWdt;
class ProgressBarDialog;
class QButtonGroup;
class QLineEdit;
class QPushButton;
class QTabWidget;

class InoutRecordExportThread : public SuperExportThread
{
    Q_OBJECT
public:
    static constexpr int kPage = 20;

    ~InoutRecordExportThread() override;
    void SetQueryCond(const CAlarmQueryCond& cond) { m_cond = cond; }

    static QStringList HeaderFields();
    static QStringList RecordFields(const CAcsPersonInoutRrecord& r);

protected:
    void ExportData() override;

private:
    CAlarmQueryCond m_cond;
};

class AccessCtrlInoutRecord : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPageSize = 20;

    explicit AccessCtrlInoutRecord(QWidget* parent = nullptr);
    ~AccessCtrlInoutRecord() override;

    void ResetQuery();
    static void GetInoutDirectionText(int direction, QString& text);
    static void GetInoutPersonTypeText(int type, QString& text);

    const CAlarmQueryCond& QueryCond() const { return m_cond; }
    CustomTableWdt* Table() const { return m_table; }
    CommonPageControlWdt* PageBar() const { return m_pageBar; }
    CommonDateTimeEdit* StartEdit() const { return m_start; }
    CommonDateTimeEdit* EndEdit() const { return m_end; }
    QLineEdit* DoorEdit() const { return m_door; }
    QLineEdit* NameEdit() const { return m_name; }
    QButtonGroup* Directions() const { return m_direction; }
    QButtonGroup* PersonTypes() const { return m_type; }
    QPushButton* QuickButton(int preset) const; // 2, 3 or 4
    QPushButton* SearchButton() const { return m_btnQuery; }
    QPushButton* ResetButton() const { return m_btnReset; }
    CustomIconBtn* ExportButton() const { return m_btnExport; }
    InoutRecordExportThread* ExportThread() const { return m_thread; }

signals:
    void exportEnded(int outcome);

public slots:
    void on_btnQuery_clicked();
    void on_btnReset_clicked();
    void on_btnExport_clicked();
    void OnPageChangeSearch(quint32 start, quint32 count);
    void OnExprotFinished(QString path, QString folder, QString convertedPath, int outcome,
                          int code);

private:
    void ResetCondition();
    void SetQuick(int preset);
    void BuildQueryCond();
    void SearchRecords();
    void ClearTable();
    void AddRecordRow(const CAcsPersonInoutRrecord& r);
    void StartExport(const QString& path);

    CommonDateTimeEdit* m_start = nullptr;
    CommonDateTimeEdit* m_end = nullptr;
    QPushButton* m_quick[3] = {};
    QLineEdit* m_door = nullptr;
    QLineEdit* m_name = nullptr;
    QButtonGroup* m_direction = nullptr;
    QButtonGroup* m_type = nullptr;
    QPushButton* m_btnQuery = nullptr;
    QPushButton* m_btnReset = nullptr;
    CustomIconBtn* m_btnExport = nullptr;
    CustomTableWdt* m_table = nullptr;
    CommonPageControlWdt* m_pageBar = nullptr;
    CAlarmQueryCond m_cond;
    quint32 m_total = 0;
    bool m_settingQuick = false;
    InoutRecordExportThread* m_thread = nullptr;
    ProgressBarDialog* m_progress = nullptr;
};

class AccessCtrlRecordForm : public QWidget
{
    Q_OBJECT
public:
    explicit AccessCtrlRecordForm(QWidget* parent = nullptr);

    void ResetPage();
    AccessCtrlInoutRecord* Inout() const { return m_inout; }

private:
    QTabWidget* m_tabs = nullptr;
    AccessCtrlInoutRecord* m_inout = nullptr;
};
