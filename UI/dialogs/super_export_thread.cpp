/*
 * Runs an export body on its own thread and reports how it ended. run() resets the state, calls
 * ExportData() and derives the outcome from the flags the body left; a progress report that
 * reaches the total ends the run as done. The stop flag is guarded by a lock because other threads
 * set it while the body polls it. strExportFile must be set before the thread starts.
 */
#include "super_export_thread.h"

#include "dialogs/page_messages.h"

#include "common_util.h"

#include <QCoreApplication>
#include <QFileInfo>

SuperExportThread::SuperExportThread()
    : QThread(nullptr)
{}

SuperExportThread::~SuperExportThread()
{
    // Last line of defence: a QThread destroyed while running aborts the process.
    StopAndWait();
}

void SuperExportThread::OnSetExportStop(bool bStop)
{
    QWriteLocker locker(&lock);
    bExportStop = bStop;
}

bool SuperExportThread::IsExportStop()
{
    QReadLocker locker(&lock);
    return bExportStop;
}

bool SuperExportThread::StopAndWait(unsigned long ms)
{
    // False comes back only when ms runs out with the thread still running.
    if (!isRunning())
        return true;
    OnSetExportStop(true);
    return wait(ms);
}

void SuperExportThread::run()
{
    OnSetExportStop(false);
    bExportFinished = false;
    bExportFailed = false;
    nErrCode = 0;
    // Without a path the body is not run and no sig_exprotfinished is sent.
    if (strExportFile.isEmpty())
        return;

    ExportData();

    // The body's last UpdateProgress may already have sent the finish report; returning here
    // avoids a second one.
    if (bExportFinished)
        return;
    // Failure is tested before the stop flag, so a run that failed and was also stopped reports
    // its error.
    if (bExportFailed)
        Finish(EXPORT_FAILED);
    else if (IsExportStop())
        Finish(EXPORT_STOPPED);
    else
        UpdateProgress(nTotalCount); // the body wrote all there was
}

void SuperExportThread::UpdateProgress(double done)
{
    const double total = nTotalCount;
    // Dividing as double keeps the fraction: 50 of 200 emits 25, and 200 of 200 emits 100 and
    // finishes the run.
    if (done < total) {
        emit sig_progress(nTotalCount == 0 ? 100 : static_cast<int>(done / total * 100));
        return;
    }
    emit sig_progress(100);
    Finish(EXPORT_DONE);
}

void SuperExportThread::FailExport(int code)
{
    // The first failure decides the reported code; later ones are still shown through the signal.
    if (!bExportFailed) {
        bExportFailed = true;
        nErrCode = code;
    }
    emit sig_ShowErrMsg(code);
}

void SuperExportThread::FailExport(int ltype, const QString& strMsg)
{
    if (!bExportFailed) {
        bExportFailed = true;
        nErrCode = -1;
    }
    emit sig_ShowErrMsg(ltype, strMsg);
}

void SuperExportThread::Finish(int outcome)
{
    QString converted;
    CCommonUtil::ConvertFolderPath(strExportFile, converted);
    // Set before the signal so that run() sees the report as already made.
    bExportFinished = true;
    emit sig_exprotfinished(strExportFile, QFileInfo(strExportFile).path(), converted, outcome,
                            outcome == EXPORT_FAILED ? nErrCode : 0);
}

QString SuperExportThread::ExportText(const char* text)
{
    // Every export says these alike; the face record export's context holds
    // their translations.
    return QCoreApplication::translate("FaceRecordExportThread", text);
}

// lupdate keeps the texts above under that context.
[[maybe_unused]] static const char* const kSuperExportTexts[] = {
    QT_TRANSLATE_NOOP("FaceRecordExportThread", "Failed to open file."),
    QT_TRANSLATE_NOOP("FaceRecordExportThread", "Failed to create the folder %1."),
    QT_TRANSLATE_NOOP("FaceRecordExportThread", "Failed to write the file %1.")};

void ShowExportMessages(SuperExportThread* thread, QObject* context, std::function<void()> before)
{
    // Both lambdas hold their own copy of before, since they run after this function has returned.
    // Destroying context drops the connections.
    QObject::connect(
        thread, QOverload<int>::of(&SuperExportThread::sig_ShowErrMsg), context,
        [before](int code) {
            if (before)
                before();
            PageMessages::ShowError(code);
        },
        Qt::QueuedConnection);
    QObject::connect(
        thread, QOverload<int, QString>::of(&SuperExportThread::sig_ShowErrMsg), context,
        [before](int type, const QString& text) {
            if (before)
                before();
            PageMessages::ShowPop(type, text);
        },
        Qt::QueuedConnection);
}

#include "moc_super_export_thread.cpp"
