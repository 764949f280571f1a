/*
 * Writes query results page by page into a CSV file on a worker thread and steers that thread from
 * the user interface. ExportData counts first, writes the header, then alternates between fetching
 * and writing until the counted total is covered. It commits the file only when whole and cancels
 * it on a stop or a failed fetch or write. AcsExportControl prepares the thread's fields, starts
 * it, passes on the stop request and reports the outcome.
 */
#include "access_ctrl/acs_export_thread.h"

#include "common/client_log.h"
#include "common/csv_writer.h"
#include "dialogs/page_messages.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "dialogs/progress_bar_dialog.h"

AcsPagedExportThread::~AcsPagedExportThread()
{
    StopAndWait();
}

void AcsPagedExportThread::ExportData()
{
    QList<QStringList> lines;
    quint32 total = 0;
    m_counting = true;
    const int counted = FetchPage(0, 1, lines, total);
    m_counting = false;
    if (counted != 0) {
        FailExport(counted);
        return;
    }
    // The total is taken once: later pages report their own count into the local variable, but the
    // loop keeps to this one, so records arriving meanwhile do not prolong the run.
    nTotalCount = total;
    CsvWriter csv;
    if (!csv.Open(strExportFile) || !csv.WriteRow(HeaderFields())) {
        csv.Cancel();
        FailExport(0, tr("Failed to open file."));
        return;
    }
    const quint32 page = PageSize();
    // With 45 records and pages of 20, done takes the values 0, 20 and 40; at 40 the sum 60
    // reaches the total, so that page is the last. With no records the first pass commits a file
    // holding just the header.
    for (quint32 done = 0;; done += page) {
        const bool last = done + page >= nTotalCount;
        if (done >= nTotalCount) {
            // Nothing (left) to fetch: the file is whole.
            if (!csv.Commit()) {
                FailExport(0, tr("Failed to write file."));
                return;
            }
            UpdateProgress(done);
            return;
        }
        if (done == 0)
            UpdateProgress(0);
        // Checked before each page, so a stop takes effect between pages; one that comes during
        // the last page no longer prevents the commit.
        if (IsExportStop()) {
            csv.Cancel();
            return;
        }
        lines.clear();
        if (const int rc = FetchPage(done, page, lines, total)) {
            UiLog(3, LogSource(), __LINE__,
                  QStringLiteral("get record fail [startNum:%1][per page:%2]").arg(done).arg(page));
            csv.Cancel();
            FailExport(rc);
            return;
        }
        for (const QStringList& l : lines) {
            if (!csv.WriteRow(l)) {
                csv.Cancel();
                FailExport(0, tr("Failed to write file."));
                return;
            }
        }
        if (last) {
            if (!csv.Commit()) {
                FailExport(0, tr("Failed to write file."));
                return;
            }
            UpdateProgress(double(done) + page);
            return;
        }
        UpdateProgress(double(done) + page);
    }
}

AcsExportControl::AcsExportControl(AcsPagedExportThread* thread, const QString& title,
                                   QWidget* dialogParent, QObject* parent)
    : QObject(parent)
    , m_thread(thread)
    , m_progress(new ProgressBarDialog(dialogParent, 100))
{
    m_progress->setWindowTitle(title);
    // Queued, because the signal comes from the worker while the slot handles widgets and must run
    // in the thread of this object.
    connect(m_thread, &SuperExportThread::sig_exprotfinished, this,
            &AcsExportControl::OnExprotFinished, Qt::QueuedConnection);
    ShowExportMessages(m_thread, this);
    connect(m_thread, &SuperExportThread::sig_progress, m_progress,
            &ProgressBarDialog::OnChangeProgressByCurrentPos, Qt::QueuedConnection);
    connect(m_progress, &ProgressBarDialog::sig_stop, this, &AcsExportControl::Stop,
            Qt::DirectConnection);
}

AcsExportControl::~AcsExportControl()
{
    // The thread reads the library and signals here: it ends first.
    m_thread->StopAndWait();
    delete m_thread;
}

void AcsExportControl::Start(const CAlarmQueryCond& cond, const QString& path)
{
    // The fields set below are read by a running export, so that run has to be over before they
    // change; start() comes last for the same reason.
    m_thread->StopAndWait();
    m_thread->SetQueryCond(cond);
    m_thread->strExportFile = path;
    m_thread->nTotalCount = SuperExportThread::kTotalUnknown;
    m_progress->ResetProgress(100, true);
    m_progress->setWindowModality(Qt::ApplicationModal);
    m_progress->show();
    m_thread->start();
}

void AcsExportControl::Stop()
{
    // Just raises the flag and returns without waiting; the progress dialog is hidden later, when
    // OnExprotFinished receives the outcome.
    m_thread->OnSetExportStop(true);
}

void AcsExportControl::OnExprotFinished(QString path, QString folder, QString openPath, int outcome,
                                        int code)
{
    Q_UNUSED(code)
    m_progress->hide();
    // A failure was said by the error slots; only a whole file is "finished".
    if (outcome == SuperExportThread::EXPORT_DONE)
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(2, tr("Export finished.") + QLatin1Char('\n') + path, folder, -1, openPath));
    else if (outcome == SuperExportThread::EXPORT_STOPPED)
        PageMessages::ShowPop(1, tr("Export stopped. No file was written."));
    emit ended(outcome);
}

#include "moc_acs_export_thread.cpp"
