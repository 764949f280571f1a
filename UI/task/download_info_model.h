#pragma once

// The download task table of the task window: the model that shows the task
// window's list of shown download tasks and keeps the operator's check marks
// by task id, and the delegate that paints channel and file name, the span and
// a progress bar with the task's state.

#include "widgets/model_ex.h"
#include "widgets/tableview_ex.h"

#include "svc_beans_task.h"

#include <QList>
#include <QStyleOptionProgressBar>

#include <string>

// A download task as the task window keeps it: the library's record and the
// channel's name (UTF-8), looked up when the task was first reported.
struct DownloadTaskEntry
{
    CDownloadTaskBean task;
    std::string chnName;
};

typedef QList<DownloadTaskEntry> DownloadTaskList;

class RecordDownloadDelegate;

class DownloadInfoModel : public ModelEx
{
    Q_OBJECT
public:
    enum { COL_CHECK = 0, COL_FILE = 1, COL_TIME = 2, COL_PROGRESS = 3, COL_OPERATION = 4 };

    // Installs its delegate on the view; the caller then sets the model on it.
    DownloadInfoModel(TableViewEx* view, DownloadTaskList* tasks);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Re-derives the check-all flag after the task list changed.
    void UpdateAllChecked();

    // Task ids of the checked rows, in the order they were checked; ids of
    // tasks that left the list stay until the marks are emptied.
    QList<unsigned int>& CheckedIds() { return m_checkedIds; }
    bool IsAllChecked() const { return m_allChecked; }
    RecordDownloadDelegate* Delegate() const { return m_delegate; }

public slots:
    // The header's check-all box: checks every visible row unless all rows
    // were checked, in which case every mark is cleared.
    void CheckAll();
    void slotSetAllChecked(bool checked);

private:
    void InitHeaders();
    bool AllRowsHidden() const;

    DownloadTaskList* m_tasks;
    TableViewEx* m_view;
    RecordDownloadDelegate* m_delegate;
    bool m_allChecked = false;
    QList<unsigned int> m_checkedIds;
};

class RecordDownloadDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    RecordDownloadDelegate(TableViewEx* view, DownloadTaskList* tasks, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The bar of the progress column for a cell: its rectangle, range, text
    // and text colour (style 75 below 50 percent, else 76).
    static QStyleOptionProgressBar ProgressOption(const QRect& cell, int progress);
    // The state text under the bar; empty for a state without one.
    static QString StateText(int state);
    // Where the state text goes; "No Recording" sits higher, as it has no bar.
    static QRect StateTextRect(const QRect& cell, int state);
    // The file name as the lower line of the name column shows it.
    static QString ElidedFileName(const QRect& cell, const QString& fileName);
    // The width the time column needs for "Start Time:" and "End Time:"
    // followed by a whole "yyyy-MM-dd HH:mm:ss" in the given font.
    static int TimeColumnWidth(const QFont& font);

private:
    void PaintFileName(QPainter* painter, const QRect& cell, const DownloadTaskEntry& e) const;
    void PaintStartEndTime(QPainter* painter, const QRect& cell, const DownloadTaskEntry& e) const;
    void PaintProgress(QPainter* painter, const QRect& cell, const DownloadTaskEntry& e) const;

    DownloadTaskList* m_tasks;
};
