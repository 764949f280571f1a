#pragma once

// The "Records Search" host (entry/exit records, then attendance
// statistics) and its "Entry/Exit Records" tab: passages
// searched by time, door, name, direction and person type, page by page with
// their photos, and exported to a CSV file 20 records a query.

#include "access_ctrl/acs_export_thread.h"

#include "svc_acs.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QWidget>

class CAccessCtrlAttendance;
class CommonDateTimeEdit;
class CommonPageControlWdt;
class CustomIconBtn;
class CustomTableWdt;
class QButtonGroup;
class QFrame;
class QLineEdit;
class QPushButton;
class QTabWidget;

class InoutRecordExportThread : public AcsPagedExportThread
{
    Q_OBJECT
public:
    // Passage lists run to hundreds of thousands: large pages, each of which
    // the library continues after the last row of the one before.
    static constexpr quint32 kExportPage = 1000;

    InoutRecordExportThread() { SetPageSize(kExportPage); }
    ~InoutRecordExportThread() override;

    static QStringList Header();
    static QStringList RecordFields(const CAcsPersonInoutRrecord& r);

    // The folder beside the file that holds an export's photos.
    static QString PictureFolder(const QString& csvPath);

protected:
    QStringList HeaderFields() const override { return Header(); }
    int FetchPage(quint32 start, quint32 count, QList<QStringList>& lines, quint32& total) override;
    const char* LogSource() const override { return "AccessCtrlInoutRecord"; }
    void ExportData() override;

private:
    // The line of one record: its fields, then the paths of its two photos
    // as written (empty for a photo the record lacks).
    QStringList ExportLine(const CAcsPersonInoutRrecord& r);

    QString m_folder;
    QSet<QString> m_capturedNames;
    QSet<QString> m_registeredNames;
    // A person's registered photo is written once, whatever their passages.
    QHash<QString, QString> m_registeredWritten;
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
    QPushButton* MoreButton() const { return m_btnMore; }
    QPushButton* ShrinkButton() const { return m_btnShrink; }
    QFrame* MoreFrame() const { return m_moreFrame; }
    InoutRecordExportThread* ExportThread() const;

signals:
    void exportEnded(int outcome);

public slots:
    void on_btnQuery_clicked();
    void on_btnReset_clicked();
    void on_btnExport_clicked();
    void OnPageChangeSearch(quint32 start, quint32 count);
    void OnBtnMoreCondClicked();
    void OnBtnShrinkClicked();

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
    QPushButton* m_btnMore = nullptr;
    QPushButton* m_btnShrink = nullptr;
    QFrame* m_moreFrame = nullptr;
    CustomTableWdt* m_table = nullptr;
    CommonPageControlWdt* m_pageBar = nullptr;
    CAlarmQueryCond m_cond;
    quint32 m_total = 0;
    bool m_settingQuick = false;
    AcsExportControl* m_export = nullptr;
};

class AccessCtrlRecordForm : public QWidget
{
    Q_OBJECT
public:
    explicit AccessCtrlRecordForm(QWidget* parent = nullptr);

    void ResetPage();
    AccessCtrlInoutRecord* Inout() const { return m_inout; }
    CAccessCtrlAttendance* Attendance() const { return m_attendance; }
    QTabWidget* Tabs() const { return m_tabs; }

private:
    QTabWidget* m_tabs = nullptr;
    AccessCtrlInoutRecord* m_inout = nullptr;
    CAccessCtrlAttendance* m_attendance = nullptr;
};
