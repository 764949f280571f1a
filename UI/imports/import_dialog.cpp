#include "imports/import_dialog.h"

#include "dialogs/page_messages.h"
#include "dialogs/progress_bar_dialog.h"
#include "imports/import_background.h"

#include "common_util.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QTimer>

ImportDialog::ImportDialog(QWidget* parent)
    : DialogEx(parent)
{}

ImportDialog::~ImportDialog()
{
    // The dialog's destructor ended the worker; this is the fallback of one
    // that did not, without delivering what it sent to a dialog half gone.
    if (m_thread) {
        emit SigStopImport();
        EndImportThread(m_thread, m_worker);
    }
}

void ImportDialog::StartWorker(ImportBackground* worker)
{
    m_worker = worker;
    m_thread = StartImportThread(m_worker, this);
    connect(m_btnBrowse, &QPushButton::clicked, this, &ImportDialog::on_btnBrowse_clicked);
    connect(m_btnUpload, &QPushButton::clicked, this, &ImportDialog::on_btnUpload_clicked);
    connect(m_btnClose, &QPushButton::clicked, this, &ImportDialog::on_btnClose_clicked);
}

void ImportDialog::EndWorker()
{
    if (!m_thread)
        return;
    // Closed by the title bar or Escape during an import: stopped here, and
    // the page is not to read its members again for it.
    if (!m_idle) {
        StopImport();
        m_idle = true;
        emit RefreshLater(false, false);
    }
    EndImportThread(m_thread, m_worker);
    m_thread = nullptr;
    m_worker = nullptr;
}

void ImportDialog::SetFilePath(const QString& path)
{
    QString shown;
    CCommonUtil::ConvertFolderPath(path, shown);
    m_path->setText(shown);
}

void ImportDialog::on_btnBrowse_clicked()
{
    const QString filter = tr("Import File(*.csv)") + QStringLiteral(";;")
                           + tr("Import File(*.xlsx)");
    const QString path = m_modal.OpenFile(this, tr("Select File"), m_browseStart, filter);
    if (!path.isEmpty())
        SetFilePath(path);
}

void ImportDialog::on_btnUpload_clicked()
{
    if (m_path->text().isEmpty()) {
        PageMessages::ShowBox(tr("Please select the file to import."));
        return;
    }
    m_failures->clearContents();
    m_failures->setRowCount(0);
    m_failedCount = 0;
    ShowFailedCount();
    m_btnBrowse->setEnabled(false);
    m_btnUpload->setEnabled(false);
    m_progressFrame->show();
    m_progress->setValue(0);
    m_idle = false;
    m_worker->ResetStop();
    emit RefreshLater(true, true);
    emit import_file(m_path->text());
}

void ImportDialog::OnSetProgress(int percent)
{
    m_progress->setValue(percent);
    if (percent < 100)
        return;
    m_progressFrame->hide();
    m_btnBrowse->setEnabled(true);
    m_btnUpload->setEnabled(true);
    m_idle = true;
    ShowFailedCount();
    emit RefreshLater(false, true);
}

void ImportDialog::OnShowImportMsg(const QString& text)
{
    PageMessages::ShowPop(0, text);
}

int ImportDialog::AddFailedRow()
{
    ++m_failedCount;
    const int row = m_failures->rowCount();
    if (row >= kMaxShownFailures) {
        // Past the table's rows only the count changes: shown a few times a
        // second, so that a file of failing rows does not keep the page busy.
        if (!m_countPending) {
            m_countPending = true;
            QTimer::singleShot(250, this, &ImportDialog::ShowFailedCount);
        }
        return -1;
    }
    ShowFailedCount();
    m_failures->insertRow(row);
    return row;
}

void ImportDialog::AddProgressBar(QHBoxLayout* row)
{
    m_progress = new CustomProgressBar(m_progressFrame);
    m_progress->setObjectName(QStringLiteral("UploadProcessBar"));
    m_progress->setMinimumWidth(600);
    m_progress->setAlignment(Qt::AlignCenter);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    row->addWidget(m_progress);
    row->addWidget(new QLabel(tr("Importing data"), m_progressFrame));
}

void ImportDialog::ShowFailedCount()
{
    m_countPending = false;
    m_failedLabel->setText(m_failedCount > 0
                               ? tr("Failed Items") + QStringLiteral("(%1)").arg(m_failedCount)
                               : tr("Failed Items"));
}

void ImportDialog::on_btnClose_clicked()
{
    if (!m_idle) {
        // The import waits while the operator decides.
        m_worker->Hold();
        if (PageMessages::AskYesNo(tr("Closing the page will stop data import. Continue?")) != 1) {
            m_worker->Resume();
            return;
        }
    }
    if (m_idle) {
        // It ended while the question was shown (or never ran): nothing to stop.
        m_worker->Resume();
    } else {
        // The stop request ends the hold: the import stops at the line it waits at.
        StopImport();
        m_idle = true;
        emit RefreshLater(false, true);
    }
    reject();
}

void ImportDialog::StopImport()
{
    emit SigStopImport();
    m_thread->quit();
    m_thread->wait();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

#include "moc_import_dialog.cpp"
