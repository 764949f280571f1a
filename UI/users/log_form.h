#pragma once

// The operation-log page: six filters, the query, a paged three-column table,
// the detail dialog and the export of every match to a CSV file.

#include "app/page_form.h"
#include "common/observer_bridge.h"
#include "common/service_event.h"
#include "dialogs/dialog_ex.h"
#include "dialogs/modal_runner.h"
#include "dialogs/super_export_thread.h"
#include "widgets/model_ex.h"

#include "svc_beans_plan.h"

class QLineEdit;
class QTextEdit;
class CommonPageWdt;
class CScopeSelectWgt;
class CustomBaseComboBox;
class CustomCheck;
class CustomEdit;
class ProgressBarDialog;
class RecordPagedSearch;
class TableViewEx;

class LogModel : public ModelEx
{
    Q_OBJECT

public:
    LogModel(TableViewEx* view, QList<CLogBean>* records);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The table's description of a record, and the simpler one of the export.
    static QString Description(const CLogBean& log);
    static QString ExportDescription(const CLogBean& log);

public slots:
    void OnChangePos(int a, int b);

private:
    QList<CLogBean>* m_records;
};

class LogDetailInfoDlg : public DialogEx
{
    Q_OBJECT

public:
    explicit LogDetailInfoDlg(QWidget* parent = nullptr);
    void SetLogInfo(const QString& time, const QString& user, const QString& description);
    QLineEdit* TimeEdit() const { return m_time; }
    QLineEdit* UserEdit() const { return m_user; }
    QTextEdit* DetailEdit() const { return m_detail; }

private:
    QLineEdit* m_time;
    QLineEdit* m_user;
    QTextEdit* m_detail;
};

// Writes every log record of a search to a CSV file on its own thread, block
// after block by key, so that the window stays responsive over a million
// records and the last block costs what the first does.
class LogExportThread : public SuperExportThread
{
    Q_OBJECT
public:
    static constexpr int kBlock = 500;
    ~LogExportThread() override;
    // The full condition (rights clause included) of the records to write.
    QString m_condition;

protected:
    void ExportData() override;
};

class LogForm : public PageForm
{
    Q_OBJECT

public:
    explicit LogForm(QWidget* parent = nullptr);
    ~LogForm() override;

    void RefreshPage() override {}

    // The condition of the ticked filters (without the rights clause), or
    // false with the warning shown.
    bool BuildCondition(QString& condition);
    // The rights clause of the logged-in user appended to condition.
    static void AppendRightsClause(QString& condition);
    // Starts writing every record of the last query to path on the export's
    // thread, with its progress shown; exportEnded tells how it ended.
    void StartExport(const QString& path);
    LogExportThread* ExportThread() const { return m_export; }
    ProgressBarDialog* ExportProgress() const { return m_progress; }

    // Test access.
    CustomCheck* Check(int filter) const { return m_checks[filter]; }
    CustomEdit* UserEdit() const { return m_userEdit; }
    CustomEdit* DevNameEdit() const { return m_devEdit; }
    CustomBaseComboBox* TypeCombo() const { return m_type; }
    CustomBaseComboBox* ModuleCombo() const { return m_module; }
    CustomBaseComboBox* ResultCombo() const { return m_result; }
    CScopeSelectWgt* TimeRange() const { return m_range; }
    CommonPageWdt* PageBar() const { return m_pageBar; }
    TableViewEx* View() const { return m_view; }
    const QList<CLogBean>& Records() const { return m_records; }
    unsigned int Total() const { return m_total; }
    QString LastCondition() const { return m_lastCondition; }
    // The count and pages are read on the search thread; true meanwhile.
    bool IsBusy() const;
    RecordPagedSearch* Searcher() const { return m_search; }

    // Asks where the export goes.
    ModalRunner& Modal() { return m_modal; }

    enum { FILTER_USER, FILTER_TYPE, FILTER_DEVNAME, FILTER_MODULE, FILTER_RESULT, FILTER_TIME };

public slots:
    void slotPageChanged(int start, int count);
    void on_detailInfoBtn_clicked();
    void on_resetBtn_clicked();
    void on_queryBtn_clicked();
    void readTableData_slot(const QModelIndex& index);
    void on_exportBtn_clicked();
    void mouseEnterLogView(const QModelIndex& index);
    void onEventReport(const ServiceEvent& event);

signals:
    void busyChanged(bool busy);
    // An SuperExportThread::EXPORT_OUTCOME_E, once its message is shown.
    void exportEnded(int outcome);

private:
    void QueryLog(QString condition);
    void OnPageRead(int page, int rc);
    void OnCounted(unsigned int total, int rc);
    void OnBusyChanged(bool busy);
    void OnExportFinished(QString path, QString folder, QString openPath, int outcome, int code);

    QList<CLogBean> m_records;
    unsigned int m_total = 0;
    QString m_lastCondition;
    LogModel* m_model;
    TableViewEx* m_view;
    CustomCheck* m_checks[6];
    CustomEdit* m_userEdit;
    CustomEdit* m_devEdit;
    CustomBaseComboBox* m_type;
    CustomBaseComboBox* m_module;
    CustomBaseComboBox* m_result;
    CScopeSelectWgt* m_range;
    CommonPageWdt* m_pageBar;
    ModalRunner m_modal;
    RecordPagedSearch* m_search = nullptr;
    LogExportThread* m_export = nullptr;
    bool m_exporting = false; // started and its end not told yet
    ProgressBarDialog* m_progress = nullptr;
    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::OPERATION_LOGS_CHANGED}, &LogForm::onEventReport};
};
