#pragma once

// The export body the access-control record lists share: a query of one
// record for the total, the header, then the records page by page into a
// CSV file, each page written as soon as it arrives. A subclass names the
// header and turns one page of its records into lines.

#include "dialogs/super_export_thread.h"

#include "svc_beans_core.h"

#include <QList>
#include <QObject>
#include <QStringList>

class ProgressBarDialog;
class QWidget;

class AcsPagedExportThread : public SuperExportThread
{
    Q_OBJECT
public:
    static constexpr quint32 kPage = 20;

    ~AcsPagedExportThread() override;
    void SetQueryCond(const CAlarmQueryCond& cond) { m_cond = cond; }
    // Records a query; set before the run starts.
    void SetPageSize(quint32 count) { m_pageSize = count > 0 ? count : kPage; }
    quint32 PageSize() const { return m_pageSize; }

protected:
    virtual QStringList HeaderFields() const = 0;
    // The lines of up to count records from start (0-based), and the number
    // of all matching records as the library counts them now; 0 or the
    // library's code.
    virtual int FetchPage(quint32 start, quint32 count, QList<QStringList>& lines,
                          quint32& total) = 0;
    // Source of the log line of a failed page.
    virtual const char* LogSource() const = 0;
    // True during the first query, which only counts: its lines are dropped.
    bool IsCounting() const { return m_counting; }

    void ExportData() override;

    CAlarmQueryCond m_cond;

private:
    quint32 m_pageSize = kPage;
    bool m_counting = false;
};

// Runs a tab's exports: the thread (owned from here on) with a copy of the
// tab's condition, the progress dialog whose stop button stops it, and the
// closing word by the outcome: "Export finished." only for a whole file.
class AcsExportControl : public QObject
{
    Q_OBJECT
public:
    AcsExportControl(AcsPagedExportThread* thread, const QString& title, QWidget* dialogParent,
                     QObject* parent);
    ~AcsExportControl() override;

    // A run still finishing its page ends before the next starts.
    void Start(const CAlarmQueryCond& cond, const QString& path);
    void Stop();
    AcsPagedExportThread* Thread() const { return m_thread; }
    ProgressBarDialog* Progress() const { return m_progress; }

signals:
    void ended(int outcome);

private slots:
    void OnExprotFinished(QString path, QString folder, QString openPath, int outcome, int code);

private:
    AcsPagedExportThread* m_thread;
    ProgressBarDialog* m_progress;
};
