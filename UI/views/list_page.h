#pragma once

// What the view and sequence resource pages share: a tool bar of add, edit
// and delete buttons above a checkable, filterable table of the library's
// records, re-read whenever the library reports a change of them. A page
// says how its records are read, deleted and edited.

#include "app/page_form.h"
#include "common/observer_bridge.h"
#include "dialogs/modal_runner.h"
#include "widgets/record_table_model.h"

#include <QList>

#include <list>

class CustomIconBtn;
class SearchEdit;
class TableViewEx;

class ListPageForm : public PageForm
{
    Q_OBJECT
public:
    void RefreshPage() override {}
    TableViewEx* View() const { return m_table; }

public slots:
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();
    void onFilter(const QString& keyword);
    void onTableViewHeaderClicked(int section);
    void mouseEnterEncView(const QModelIndex& index);
    void ReloadList();

protected:
    // `changed` is the library's event that the records changed.
    ListPageForm(QWidget* parent, int changed);

    // After the form is built: the buttons' pictures, the table's model and
    // columns (check box, name, remarks), the filter; then the first read and
    // the library's events of `group`.
    void SetUp(CustomIconBtn* add, CustomIconBtn* edit, CustomIconBtn* del, SearchEdit* search,
               TableViewEx* table, ModelEx* model, tagEventGroup group);

    // Stops the events and takes the model off the table, before the model
    // goes.
    void ReleaseTable();

    // Drops the records and reads them again; the library's code.
    virtual int LoadRecords() = 0;
    // Opens the editor of the listed record `id`, or of a new one (-1).
    virtual void OpenEditor(qint64 id) = 0;
    // Deletes the records of `items`, which take each one's result.
    virtual int DeleteRecords(std::list<CBatchTaskResult>& items) = 0;

private:
    void OnReportEvent(const ServiceEvent& event);
    // The page's text in its own translation context.
    QString Text(const char* source) const;

    ModelEx* m_model = nullptr;
    TableViewEx* m_table = nullptr;
    ObserverBridge<CEventBean> m_events;
};

// A list page of one kind of record, kept in `records` in the table's order.
template<typename Record> class RecordListPage : public ListPageForm
{
public:
    const QList<Record>& Records() const { return records; }
    RecordTableModel<Record>* Model() const { return model; }

    // Runs the page's editor.
    ModalRunner& Modal() { return modal; }

protected:
    using ListPageForm::ListPageForm;

    ~RecordListPage() override
    {
        ReleaseTable();
        delete model;
    }

    // The page's table of names and remarks (the headers translated in
    // `context`), then the base's set-up.
    void SetUpList(CustomIconBtn* add, CustomIconBtn* edit, CustomIconBtn* del, SearchEdit* search,
                   TableViewEx* table, tagEventGroup group, const char* context)
    {
        model = new RecordTableModel<Record>(
            table, &records,
            RecordTableModel<Record>::Headers(context, {QT_TR_NOOP("Name"), QT_TR_NOOP("Remarks")}),
            [](const Record& r) { return qint64(r.id); },
            [](const Record& r, int column) -> QVariant {
                switch (column) {
                case 1: return QString::fromStdString(r.name);
                case 2: return QString::fromStdString(r.remarks);
                default: return QString();
                }
            });
        SetUp(add, edit, del, search, table, model, group);
    }

    // Reads the library's records of the page.
    virtual int QueryRecords(std::list<Record>& out) = 0;
    // The page's editor of `bean` (null: a new record), run through Modal().
    virtual void RunEditor(Record* bean) = 0;

    int LoadRecords() override
    {
        records.clear();
        std::list<Record> list;
        if (const int rc = QueryRecords(list))
            return rc;
        records = QList<Record>(list.begin(), list.end());
        return 0;
    }

    void OpenEditor(qint64 id) override
    {
        if (id < 0) {
            RunEditor(nullptr);
            return;
        }
        for (int row = 0; row < records.size(); ++row) {
            if (model->RowId(row) == id) {
                Record copy = records.at(row);
                RunEditor(&copy);
                return;
            }
        }
    }

    QList<Record> records;
    RecordTableModel<Record>* model = nullptr;

private:
    ModalRunner modal;
};
