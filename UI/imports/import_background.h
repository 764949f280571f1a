#pragma once

// Base of the workers that import persons from a file on a thread of their
// own: the target libraries, the file's column kinds, the stop request and
// the hold the dialog sends from its own thread, and the signals through
// which the import reports its progress, its messages and each person that
// failed.

#include "svc_beans_core.h"
#include "svc_beans_face.h"

#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QSemaphore>
#include <QString>
#include <QThread>
#include <QVector>
#include <QWaitCondition>

#include <functional>
#include <list>

class FailureFile;
class SheetReader;

Q_DECLARE_METATYPE(CFaceInfo)
Q_DECLARE_METATYPE(CBatchTaskResult)

class ImportBackground : public QObject
{
    Q_OBJECT

public:
    ImportBackground(COMMON_ID id, const QVector<int>& kinds);
    ~ImportBackground() override;

    void SetTargetLibs(const QList<COMMON_ID>& libIds) { m_targetLibs = libIds; }
    const QList<COMMON_ID>& TargetLibs() const { return m_targetLibs; }
    // Drops stop requests meant for an earlier import, and a hold; the
    // starter calls it before it asks for the next one, so that a stop sent
    // after the request still counts.
    void ResetStop();
    // Runs on the caller's thread: the import waits before its next line
    // until Resume or a stop request (the dialog asks meanwhile whether to
    // stop it).
    void Hold();
    void Resume();
    // Whether the import waits at a line now.
    bool IsHeld() const;
    // Where the failure file of the last import that failed a line lies: a
    // workbook after a workbook's import, else a CSV file.
    virtual QString FailurePath(bool workbook) const = 0;

public slots:
    // The whole import; "Import finished." when the file was read to its end.
    void OnImportFile(QString strFileName);
    // Runs on the caller's thread: the import stops after its current line.
    void OnStopImport();

signals:
    void show_error_msg(QString text);
    // One person that failed for one library (the result's lId).
    void show_failed_person(CFaceInfo person, CBatchTaskResult result);
    void set_progress(int percent);

protected:
    // True when the whole file was read (the failure file then written).
    virtual bool ImportFile(const QString& path) = 0;
    // Whether a stop was requested since the import began; polled once per
    // line and by the reader between the chunks it takes, so it does not wait
    // for one. While the dialog holds the import it waits here, until Resume
    // or a stop request.
    bool StopRequested();
    // Ends an import that could not run: progress 100 and the reason.
    void Finish(const QString& text);
    // Opens the file and reads its header line. False when the import ends
    // there: the reason is said (not after a stop), and a file that does not
    // open is logged.
    bool OpenFile(SheetReader& reader, const QString& path, QStringList& header);
    // One line of a person file into a person: 0 or the code of the rule the
    // line breaks (the person then holds what the line gave before it).
    using ParsePerson = std::function<int(const QStringList& fields, CFaceInfo& person)>;
    // Adds a parsed person to one target library, the library's answers in
    // results; the person may take the id the library gave it.
    using AddPerson = std::function<void(COMMON_ID libId, CFaceInfo& person,
                                         std::list<CBatchTaskResult>& results)>;
    // The lines after the header, each parsed, then added to every target
    // library; each failure is shown for its library, and a line that fails
    // goes to failures with its first reason, its first keptFields fields
    // kept. True when the whole file was read (the failure file then in
    // place).
    bool ImportPersons(SheetReader& reader, FailureFile& failures, int keptFields,
                       const ParsePerson& parse, const AddPerson& add);
    // Puts the failure file of a whole import in place; the closing message
    // tells when its bound left failed rows out.
    void CloseFailures(FailureFile& failures);
    // A failed person as the dialog gets it: without the picture's bytes,
    // which it does not show and which would wait in its queue.
    static CFaceInfo Shown(const CFaceInfo& person);
    // A person of the file joined a library.
    void CountAdded() { ++m_added; }
    // Said when a file read to its end added no one.
    virtual QString NothingAddedText() const;

    int m_added = 0;
    COMMON_ID m_libId = -1;
    QList<COMMON_ID> m_targetLibs;
    QVector<int> m_kinds;

private:
    QSemaphore m_stop;
    mutable QMutex m_holdMutex;
    QWaitCondition m_released;
    bool m_hold = false;
    bool m_waiting = false;
    // The import's own thread alone: a stop once taken stays for the import.
    bool m_stopSeen = false;
    int m_failedRows = 0;
    int m_leftOutRows = 0;
};

// Moves an import dialog's worker onto a thread of its own, started, and
// ties the two together: the dialog's import_file request queued to the
// worker, its SigStopImport direct (a running import polls for it between
// lines, so the request must not wait behind the import in the worker's
// queue), and the worker's messages and progress queued back to the dialog.
// The dialog connects what it shows of a failed row itself.
template<typename Dialog> QThread* StartImportThread(ImportBackground* worker, Dialog* dialog)
{
    auto* thread = new QThread;
    worker->moveToThread(thread);
    thread->start(QThread::InheritPriority);
    QObject::connect(worker, &ImportBackground::show_error_msg, dialog, &Dialog::OnShowImportMsg,
                     Qt::QueuedConnection);
    QObject::connect(worker, &ImportBackground::set_progress, dialog, &Dialog::OnSetProgress,
                     Qt::QueuedConnection);
    QObject::connect(dialog, &Dialog::import_file, worker, &ImportBackground::OnImportFile,
                     Qt::QueuedConnection);
    QObject::connect(dialog, &Dialog::SigStopImport, worker, &ImportBackground::OnStopImport,
                     Qt::DirectConnection);
    return thread;
}

// Ends the thread StartImportThread started, once its current slot returns,
// then deletes it and the worker.
void EndImportThread(QThread* thread, ImportBackground* worker);
