#pragma once

// The result half of a history alarm search: Details, Acknowledge and Export
// above the record table, and the paging bar below. The host composes the
// condition and calls Search; the table counts the matches and loads one
// page at a time (20, 30 or 50 records). Export writes every match of the
// last search, not only the page on screen, to a CSV file with the alarms'
// pictures in a folder beside it.

#include "dialogs/super_export_thread.h"
#include "widgets/model_ex.h"
#include "widgets/tableview_ex.h"

#include "svc_beans_alarm.h"
#include "svc_beans_core.h"
#include "svc_types.h"

#include <QList>
#include <QWidget>

#include <list>

class CommonPageWdt;
class ProgressBarDialog;
class RecordPagedSearch;
class AlarmRecordHistoryViewEx;
class AlarmRecordLinkAction;

namespace Ui {
class AlarmRecordHistoryRecordInfo;
}

// The model over the widget's records of the current page.
class ALarmHistoryModelEx : public ModelEx
{
    Q_OBJECT
public:
    enum { COLUMN_COUNT = 11, LEVEL_COLUMN = 4 };

    ALarmHistoryModelEx(TableViewEx* view, QList<CAlarmBean>* records, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The header's check-all: with every record checked all marks go,
    // otherwise every visible record becomes checked.
    void ToggleCheckAll();
    bool AllChecked() const { return m_bAllChecked; }

    // Record ids of the checked rows, in the order the marks were set; ids
    // stay 64-bit (the library's start above 2^32).
    QList<qint64> m_checkList;

signals:
    void open_history_pic(qint64 sourceId, N_TIME_T alarmTime, int type, int subType);

public slots:
    void OnChangePos(int a, int b);
    void slotSetAllChecked(bool on);
    void OnGetAlarmInfoSlot(int row);

private:
    TableViewEx* m_pView;
    QList<CAlarmBean>* m_pRecords;
    bool m_bAllChecked = false;
};

class AlarmRecordHistoryViewEx : public TableViewEx
{
    Q_OBJECT
public:
    explicit AlarmRecordHistoryViewEx(QWidget* parent = nullptr);

signals:
    void getAlarmInfoSignal(int row);
    void pressAlarmInfo(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

class AlarmHistoryDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    AlarmHistoryDelegate(QObject* parent, TableViewEx* view, QList<CAlarmBean>* records);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    QList<CAlarmBean>* m_pRecords;
};

// Writes every alarm matching a condition to a CSV file, 200 records a block,
// and each alarm's pictures as JPEG files into the folder of the file's base
// name beside it. The file appears only when it is whole.
class AlarmRecordExportThread : public SuperExportThread
{
    Q_OBJECT
public:
    static constexpr int kBlock = 200;

    AlarmRecordExportThread() = default;
    ~AlarmRecordExportThread() override;

    // The header line's fields, in the file's order.
    static QStringList HeaderFields();
    // One record's fields.
    static QStringList RecordFields(const CAlarmBean& alarm);
    // The picture folder of an export file: its path without the suffix.
    static QString PictureFolder(const QString& file);

    CAlarmQueryCond m_cond;

protected:
    void ExportData() override;

private:
    // Saves the alarm's pictures into the folder, named as the picture grid
    // names them; the number of pictures written.
    int SavePictures(const CAlarmBean& alarm, const QString& folder);
};

class AlarmRecordHistoryRecordInfo : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmRecordHistoryRecordInfo(QWidget* parent = nullptr);
    ~AlarmRecordHistoryRecordInfo() override;

    // true on the server alarm record page: selects the export's title.
    void SetServerMode(bool server) { m_bServer = server; }
    bool IsServerMode() const { return m_bServer; }
    // The device history page's name for it (0 device, else server).
    void SetServerHistory(int flag) { m_bServer = flag != 0; }
    void HideLinkPanel();

    // A new query from page 1; the host's condition comes back with offset
    // 0 and the current page size. The count and the pages are read on the
    // search thread (busyChanged tells when); a newer search supersedes it.
    void Search(CAlarmQueryCond& cond);
    void SearchByCond(CAlarmQueryCond& cond) { Search(cond); }
    // Empties the table and forgets the condition (the paging bar stays).
    void ClearRecords();
    void ResetRecords();

    // Starts an export of the last search into a file (the Export button
    // asks for the path first).
    void StartExport(const QString& path);
    // The export thread, made on the first export and kept for the next.
    AlarmRecordExportThread* EnsureExportThread();

    const QList<CAlarmBean>& Records() const { return m_records; }
    const CAlarmQueryCond& Condition() const { return m_cond; }
    unsigned int Total() const { return m_total; }
    ALarmHistoryModelEx* Model() const { return m_pModel; }
    AlarmRecordHistoryViewEx* View() const;
    CommonPageWdt* PageBar() const;
    AlarmRecordExportThread* ExportThread() const { return m_pExportThread; }
    ProgressBarDialog* ProgressDialog() const { return m_pProgress; }
    RecordPagedSearch* Searcher() const { return m_pSearch; }
    bool IsBusy() const;

signals:
    void sig_resetpic();
    void getAlarmInfoSignal(int row);
    void sigPerNumberChange();
    void exportEnded(int outcome); // after each export, for owners and tests
    void busyChanged(bool busy);

public slots:
    void OnHistoryDetailBtnClick();
    void OnHistoryConfirmBtnClick();
    void OnExportFileBtnClick();
    void OnDoubleClickRecord(const QModelIndex& index);
    void onHistoryViewHeaderClicked(int section);
    void mouseEnterHitoryTableView(const QModelIndex& index);
    void OnStopExport();
    void OnExprotFinished(QString file, QString folder, QString openPath, int outcome, int code);
    void OnGetAlarmInfoSlot(int row);
    void OnPressAlarmInfoSlot(int row);
    void slot_ShowErrMsg(int code);
    void slot_ShowErrMsg(int kind, QString text);
    void slotPageChanged(int start, int perPage);

private:
    // Reads the last search again from page (its count too).
    void CountAndLoad(int page = 1);
    void ShowPage(const std::list<CAlarmBean>& list);
    void OnPageRead(int page, int rc);
    void OnCounted(unsigned int total, int rc);
    void OnBusyChanged(bool busy);
    void OpenDetails(const CAlarmBean& alarm);

    Ui::AlarmRecordHistoryRecordInfo* ui = nullptr;
    ALarmHistoryModelEx* m_pModel = nullptr;
    QList<CAlarmBean> m_records;
    CAlarmQueryCond m_cond;
    unsigned int m_total = 0;
    AlarmRecordExportThread* m_pExportThread = nullptr;
    ProgressBarDialog* m_pProgress = nullptr;
    bool m_bServer = false;
    int m_nPressedRow = -1;
    AlarmRecordLinkAction* m_pLinkAction = nullptr;
    RecordPagedSearch* m_pSearch = nullptr;
};
