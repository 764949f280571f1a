#pragma once

// Base of the threads that write record lists to files: the output path, the
// record total, a stop flag the GUI thread may set while the body runs, the
// percent arithmetic and one finish report per run that says how it ended.

#include "common/client_log.h"

#include <QDir>
#include <QReadWriteLock>
#include <QString>
#include <QThread>

#include <climits>
#include <functional>

class SuperExportThread : public QThread
{
    Q_OBJECT

public:
    // How a run ended, carried by sig_exprotfinished.
    enum EXPORT_OUTCOME_E {
        EXPORT_DONE = 0,    // every record was written
        EXPORT_STOPPED = 1, // the operator stopped it; the file is incomplete
        EXPORT_FAILED = 2   // the body gave up after an error (code in the signal)
    };
    Q_ENUM(EXPORT_OUTCOME_E)

    // The total before the library has reported it.
    static constexpr quint32 kTotalUnknown = 0xFFFFFFFFu;

    SuperExportThread();
    ~SuperExportThread() override;

    // Stop request; safe from any thread.
    bool IsExportStop();

    // Requests a stop and waits for the run to end. An owner calls it before it
    // deletes the thread (a subclass in its own destructor, before its members go).
    bool StopAndWait(unsigned long ms = ULONG_MAX);

    QString strExportFile;
    quint32 nTotalCount = 0;

public slots:
    void OnSetExportStop(bool bStop);

signals:
    void sig_ShowErrMsg(int nErrCode);
    void sig_ShowErrMsg(int ltype, QString strMsg);
    void sig_progress(int nPercent);
    // nOutcome is an EXPORT_OUTCOME_E; nErrCode the failure's code (-1 when the
    // failure was reported as a ready text), 0 otherwise.
    void sig_exprotfinished(QString strFile, QString strPath, QString strConvertPath, int nOutcome,
                            int nErrCode);

protected:
    void run() override;
    virtual void ExportData() = 0;

    // The body reports written records: 0 at its start, then the count so far.
    void UpdateProgress(double done);

    // The body reports a failure (shown by the owner) and then returns; the run
    // then ends as failed, not as finished.
    void FailExport(int nErrCode);
    void FailExport(int ltype, const QString& strMsg);

    // The steps the record exports share around their rows, for a CsvWriter
    // or a SheetWriter. Opens the export's file; false when it cannot be (the
    // export then failed, the path logged under logSource).
    template<typename Writer> bool OpenExportFile(Writer& file, const char* logSource)
    {
        if (file.Open(strExportFile))
            return true;
        UiLog(4, logSource, __LINE__, QStringLiteral("Open file [%1] failed").arg(strExportFile));
        FailExport(0, ExportText("Failed to open file."));
        return false;
    }
    // Makes the folder the pictures go to; false when it cannot be made (the
    // file then dropped and the export failed).
    template<typename Writer> bool MakeExportFolder(Writer& file, const QString& folder)
    {
        if (QDir().mkpath(folder))
            return true;
        file.Cancel();
        FailExport(0, ExportText("Failed to create the folder %1.").arg(folder));
        return false;
    }
    // Puts the file in place, then reports the whole total done unless a
    // stop came first; a file that cannot be put in place fails the export.
    template<typename Writer> void CommitExport(Writer& file, quint32 total)
    {
        if (!file.Commit()) {
            FailExport(0, ExportText("Failed to write the file %1.").arg(strExportFile));
            return;
        }
        if (!IsExportStop())
            UpdateProgress(total);
    }

private:
    // One of the texts above, translated.
    static QString ExportText(const char* text);
    void Finish(int outcome);

    bool bExportStop = false;
    bool bExportFinished = false;
    bool bExportFailed = false;
    int nErrCode = 0;
    QReadWriteLock lock;
};

// Shows the failures the thread reports as the pages show theirs (a code's
// text, or a message as a pop-up), queued to context's thread; before runs
// first when given (a page hides its progress there, say).
void ShowExportMessages(SuperExportThread* thread, QObject* context,
                        std::function<void()> before = {});
