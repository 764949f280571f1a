/*
 * Declares the tab and the parts it puts together. CAccessCtrlAttendance owns the rows and the
 * search condition; the model has only a pointer to the rows, and the delegate reports where it
 * drew each icon back to the table view. The table view turns a press in the detail column into a
 * signal, and the tab answers by opening the dialog with that row's record. Export runs through a
 * paged thread that supplies its own header, lines and page fetches. The tab's members depend on
 * one another, so its destructor ends events, export and model in that order.
 */
#pragma once

// The "Attendance Statistics" tab of the records page: person-days (first
// in, last out and the time between) searched by date range, departments,
// name and person ID, page by page; a row's passages of that day in the
// "In & Out Details" dialog; every person-day of the last search exported to
// a CSV file. The department tree on its left rebuilds on the library's
// organisation event.

#include "access_ctrl/acs_export_thread.h"
#include "common/observer_bridge.h"
#include "common/service_event.h"
#include "dialogs/dialog_ex.h"
#include "dialogs/modal_runner.h"
#include "widgets/model_ex.h"
#include "widgets/tableview_ex.h"

#include "svc_acs.h"

#include <QList>
#include <QRect>
#include <QStyledItemDelegate>
#include <QWidget>

class CommonPageControlWdt;
class CustomDateTimeEdit;
class CustomIconBtn;
class PictureEnlarge;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TreeItem;
class TreeModel;
class TreeViewEx;

// A tree of departments with check boxes. It offers the checked ones as a comma-separated list of
// names for the search, and it reloads itself whenever it is shown.
class CAccessctrlAttendanceDep : public QWidget
{
    Q_OBJECT
public:
    explicit CAccessctrlAttendanceDep(QWidget* parent = nullptr);
    ~CAccessctrlAttendanceDep() override;

    // Reads the departments again and then collects the checked items anew; both the show event
    // and the organisation event use it.
    void RefreshDeptTree();
    QString GetCheckedDeptNames() const;

    TreeModel* Model() const { return m_model; }
    TreeViewEx* View() const { return m_view; }

public slots:
    void OnChnCheckedChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TreeItem* AddDeptItem(const COrgBean& dept, TreeItem* parent);
    void AddSubDepts(TreeItem* item);

    TreeViewEx* m_view = nullptr;
    TreeModel* m_model = nullptr;
    // Points to items inside m_model's tree and owns none of them. The entries are good only until
    // the tree is next rebuilt, which is why RefreshDeptTree refills the list.
    QList<TreeItem*> m_checked;
};

// Shows the passages of one person on one day, page by page. The first search runs in the
// constructor, so an error from it is reported before the dialog is shown.
class CAccessctrlAttendanceDetail : public DialogEx
{
    Q_OBJECT
public:
    CAccessctrlAttendanceDetail(const CAttendanceRecord& record, QWidget* parent = nullptr);

    const CAlarmQueryCond& QueryCond() const { return m_cond; }
    QTableWidget* Table() const { return m_table; }
    CommonPageControlWdt* PageBar() const { return m_pageBar; }
    PictureEnlarge* Photo() const { return m_photo; }
    QLabel* NameLabel() const { return m_nameValue; }

public slots:
    void OnPageChangeSearch(quint32 start, quint32 count);

private:
    void BuildQueryCond();
    void SearchRecords();
    void ShowRecords();
    void AddRecordRow(int row, const CAcsPersonInoutRrecord& r);

    // A copy, so the dialog doesn't depend on the tab's rows staying unchanged while it is open.
    CAttendanceRecord m_record;
    // Built once in the constructor; after that only its start index and page size change.
    CAlarmQueryCond m_cond;
    QList<CAcsPersonInoutRrecord> m_records;
    PictureEnlarge* m_photo = nullptr;
    QLabel* m_nameValue = nullptr;
    QLabel* m_numberValue = nullptr;
    QLabel* m_deptValue = nullptr;
    QTableWidget* m_table = nullptr;
    CommonPageControlWdt* m_pageBar = nullptr;
};

// Adds a clickable detail column to the table. The delegate stores the icon's area here during
// painting, and the mouse handlers use it to choose the cursor.
class CAttendanceTableView : public TableViewEx
{
    Q_OBJECT
public:
    // Matches the largest page size offered, so each row of a page has a slot in m_detailRects.
    static constexpr int kMaxRows = 50;
    static constexpr int kDetailColumn = 8;

    explicit CAttendanceTableView(QWidget* parent = nullptr);

    void ClearDetailRects();
    void SetDetailRect(int row, const QRect& rect);
    QRect DetailRect(int row) const;

signals:
    // Carries the row index within the current page, which is also the index into the tab's list
    // of rows.
    void show_detail(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // In viewport coordinates, like the mouse positions they are compared with, so they hold only
    // for the latest painting.
    QRect m_detailRects[kMaxRows];
};

// A read-only model over a list it does not own. The column order follows
// ExportAttendanceRecordThread::RecordFields, with the icon column added at the end.
class CAttendanceModelEx : public ModelEx
{
    Q_OBJECT
public:
    CAttendanceModelEx(TableViewEx* view, const QList<CAttendanceRecord>* rows,
                       QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

protected:
    QString SortText(int row, int column) const override;

private:
    const QList<CAttendanceRecord>* m_rows;
};

// Draws the row lines and the detail icon. The view may be null, in which case the icon and its
// stored area are left out.
class CAttendanceDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    CAttendanceDelegate(QObject* parent, CAttendanceTableView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    CAttendanceTableView* m_view;
};

// Supplies the attendance data to the paged export: column titles, one page of lines at a time,
// and the name used for logging. Its two static methods also serve callers without a thread, as
// the table model does with RecordFields.
class ExportAttendanceRecordThread : public AcsPagedExportThread
{
    Q_OBJECT
public:
    ~ExportAttendanceRecordThread() override;

    static QStringList Header();
    // A record's line; it ends with an empty field, so the line ends with ",".
    static QStringList RecordFields(const CAttendanceRecord& r);

protected:
    QStringList HeaderFields() const override { return Header(); }
    int FetchPage(quint32 start, quint32 count, QList<QStringList>& lines, quint32& total) override;
    const char* LogSource() const override { return "UI/accessctrl_attendance"; }
};

// The tab itself. Search, paging and export share m_cond, which changes on a successful check of
// the time range or on a page change, not while the user edits the fields.
class CAccessCtrlAttendance : public QWidget
{
    Q_OBJECT
public:
    explicit CAccessCtrlAttendance(QWidget* parent = nullptr);
    ~CAccessCtrlAttendance() override;

    void ResetPage();
    // The quick ranges: 0 today, 2 the last 7 days, 3 the last 30; the
    // dates change, the times stay.
    void ApplyQuickRange(int preset, const QDate& today);

    const CAlarmQueryCond& QueryCond() const { return m_cond; }
    const QList<CAttendanceRecord>& Rows() const { return m_rows; }
    CAccessctrlAttendanceDep* Departments() const { return m_dept; }
    CustomDateTimeEdit* StartEdit() const { return m_begin; }
    CustomDateTimeEdit* EndEdit() const { return m_end; }
    QPushButton* QuickButton(int preset) const;
    QLineEdit* NameEdit() const { return m_name; }
    QLineEdit* NumberEdit() const { return m_number; }
    QPushButton* SearchButton() const { return m_btnQuery; }
    QPushButton* ResetButton() const { return m_btnReset; }
    CustomIconBtn* ExportButton() const { return m_btnExport; }
    CAttendanceTableView* View() const { return m_view; }
    CommonPageControlWdt* PageBar() const { return m_pageBar; }
    // Null until the first export has been started.
    ExportAttendanceRecordThread* ExportThread() const;

    // Runs the detail dialog.
    ModalRunner& Modal() { return m_modal; }

signals:
    // Passes on the outcome reported by the export control.
    void exportEnded(int outcome);

public slots:
    void OnQueryClicked();
    void OnResetClicked();
    void OnExportClicked();
    void OnShowDetail(int row);
    void OnPageChangeSearch(quint32 start, quint32 count);
    void OnStopExport();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ResetConditions();
    void BuildQueryCond();
    void QueryPage();
    void SetQuickChecked(QPushButton* button);
    void OnReportEvent(const ServiceEvent& event);

    CAccessctrlAttendanceDep* m_dept = nullptr;
    CustomDateTimeEdit* m_begin = nullptr;
    CustomDateTimeEdit* m_end = nullptr;
    QPushButton* m_quick[3] = {};
    QLineEdit* m_name = nullptr;
    QLineEdit* m_number = nullptr;
    QPushButton* m_btnQuery = nullptr;
    ModalRunner m_modal;
    QPushButton* m_btnReset = nullptr;
    CustomIconBtn* m_btnExport = nullptr;
    CAttendanceTableView* m_view = nullptr;
    CAttendanceModelEx* m_model = nullptr;
    CommonPageControlWdt* m_pageBar = nullptr;
    // The current page only. The model reads this list directly, so a change has to be followed by
    // m_model->RefreshModel().
    QList<CAttendanceRecord> m_rows;
    // The last accepted search along with the current position in its result.
    CAlarmQueryCond m_cond;
    quint32 m_total = 0;
    // Created on the first export. It is a child of the tab but is deleted explicitly in the
    // destructor, since the base class would remove it only after these members are gone.
    AcsExportControl* m_export = nullptr;
    // Calls OnReportEvent on this tab, so it is attached at the end of the constructor and
    // detached at the start of the destructor.
    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::ORG_STRUCTURE_CHANGED}, &CAccessCtrlAttendance::OnReportEvent};
};
