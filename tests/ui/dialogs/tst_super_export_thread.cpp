/*
 * Runs export bodies on real worker threads and checks what SuperExportThread reports about them:
 * percentages, one final outcome, error messages and the file on disk. Two small subclasses supply
 * the body; one follows a script of counts, the other takes the file steps with a real CSV. A test
 * fills the public fields and attaches its spies before start(), then reads the results after
 * wait() has returned. QSignalSpy connects directly, so emissions are recorded in the emitting
 * thread and the tests need no event loop. Where a test must act during a run, a semaphore tells
 * it that the body has got far enough.
 */
#include "test_env.h"

#include "common/csv_writer.h"
#include "dialogs/super_export_thread.h"

#include <QFile>
#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>

namespace {

// An export body driven by a script: reports the given counts, optionally
// fails, optionally waits for a stop request between reports.
class ScriptedExport : public SuperExportThread
{
public:
    // Stops the thread here, not in the base: by the time a base destructor runs, the members
    // below are gone and ExportData() may still be using them.
    ~ScriptedExport() override { StopAndWait(); }

    // Row counts as the body hands them to UpdateProgress(), not percentages: with a total of 200,
    // a count of 50 is expected to show as 25.
    QList<double> reports;
    int failCode = 0;         // non-zero: fail after the reports
    bool waitForStop = false; // block after the reports until stopped
    // Written by the worker and read by the test after wait(), which orders the two accesses; a
    // plain bool is enough.
    bool sawStop = false;
    QSemaphore reachedWait;

protected:
    void ExportData() override
    {
        // qAsConst keeps the loop from detaching the list, whose data is shared with the test's
        // own copy.
        for (double r : qAsConst(reports))
            UpdateProgress(r);
        if (waitForStop) {
            // Released after the reports and before the polling, so a test that acquires it knows
            // the counts are out and the body is about to wait. After the loop it would come too
            // late: the test asks for the stop once it has the semaphore.
            reachedWait.release();
            // The stop flag is polled between rows, as a real export does.
            while (!IsExportStop())
                QThread::msleep(2);
            sawStop = true;
            return;
        }
        if (failCode != 0)
            FailExport(failCode);
    }
};

// An export that writes one row through the shared file steps: the file,
// the pictures' folder, then the file put in place.
class FileExport : public SuperExportThread
{
public:
    ~FileExport() override { StopAndWait(); }

    QString folder;

protected:
    // Returns at the first step that fails, before UpdateProgress(0), so a failed run is expected
    // to show no progress at all, not even a 0.
    void ExportData() override
    {
        CsvWriter csv;
        if (!OpenExportFile(csv, "test/file_export"))
            return;
        // The row goes in before the folder is made, so a folder failure meets a file already open
        // and written to, which must not be left behind.
        csv.WriteRow({QStringLiteral("row")});
        if (!MakeExportFolder(csv, folder))
            return;
        UpdateProgress(0);
        CommitExport(csv, nTotalCount);
    }
};

// Takes the first argument of each emission in order and keeps repeats, so a doubled 100 or a
// missing 0 shows up in the comparison.
QList<int> progressOf(const QSignalSpy& spy)
{
    QList<int> out;
    for (const QList<QVariant>& args : spy)
        out << args.at(0).toInt();
    return out;
}

} // namespace

class TestSuperExportThread : public QObject
{
    Q_OBJECT

private slots:
    void percentAndOutcome_data()
    {
        // Column names and types must match the QFETCH lines, and the rows must stream their
        // values in column order; hence the quint32 and int casts.
        QTest::addColumn<quint32>("total");
        QTest::addColumn<QList<double>>("reports");
        QTest::addColumn<int>("failCode");
        QTest::addColumn<QList<int>>("progress");
        QTest::addColumn<int>("outcome");

        // 50 of 200 is 25 and 150 of 200 is 75; the closing 100 is not in the script and has to
        // come from the thread itself.
        QTest::newRow("short body completes with the total")
            << quint32(200) << QList<double>{0, 50, 150} << 0 << QList<int>{0, 25, 75, 100}
            << int(SuperExportThread::EXPORT_DONE);
        QTest::newRow("body reaches the total itself, one finish")
            << quint32(200) << QList<double>{0, 200} << 0 << QList<int>{0, 100}
            << int(SuperExportThread::EXPORT_DONE);
        // 2 of 3 is 66.67 percent, which must read 66; rounding would give 67.
        QTest::newRow("thirds truncate")
            << quint32(3) << QList<double>{1, 2} << 0 << QList<int>{33, 66, 100}
            << int(SuperExportThread::EXPORT_DONE);
        QTest::newRow("unknown total gives 0 percent")
            << SuperExportThread::kTotalUnknown << QList<double>{0, 10, 5000} << 0
            << QList<int>{0, 0, 0, 100} << int(SuperExportThread::EXPORT_DONE);
        // Regression: a failed export used to report 100 and "finished".
        QTest::newRow("failure reports no 100 and no done")
            << quint32(200) << QList<double>{0, 50} << 7001 << QList<int>{0, 25}
            << int(SuperExportThread::EXPORT_FAILED);
    }

    void percentAndOutcome()
    {
        QFETCH(quint32, total);
        QFETCH(QList<double>, reports);
        QFETCH(int, failCode);
        QFETCH(QList<int>, progress);
        QFETCH(int, outcome);

        ScriptedExport t;
        t.strExportFile = HalvernTest::dataDir() + QStringLiteral("out/records.csv");
        t.nTotalCount = total;
        t.reports = reports;
        t.failCode = failCode;
        QSignalSpy prog(&t, &SuperExportThread::sig_progress);
        QSignalSpy fin(&t, &SuperExportThread::sig_exprotfinished);
        // The signal is overloaded; this spy counts the form with a bare code, while fileSteps()
        // listens to the one with a text.
        QSignalSpy err(&t, QOverload<int>::of(&SuperExportThread::sig_ShowErrMsg));
        t.start();
        QVERIFY(t.wait(5000));

        QCOMPARE(progressOf(prog), progress);
        QCOMPARE(fin.count(), 1);
        // Arguments in order: the file, its folder without a closing slash, a text checked just
        // for not being empty, the outcome, and the error code, 0 unless the run failed.
        const QList<QVariant> args = fin.takeFirst();
        QCOMPARE(args.at(0).toString(), t.strExportFile);
        QCOMPARE(args.at(1).toString(), HalvernTest::dataDir() + QStringLiteral("out"));
        QVERIFY(!args.at(2).toString().isEmpty());
        QCOMPARE(args.at(3).toInt(), outcome);
        QCOMPARE(args.at(4).toInt(), outcome == SuperExportThread::EXPORT_FAILED ? failCode : 0);
        QCOMPARE(err.count(), failCode != 0 ? 1 : 0);
    }

    void emptyPathEmitsNothing()
    {
        ScriptedExport t;
        t.nTotalCount = 10;
        // With a path set these counts would give 0 and 100, so an empty spy shows that the run
        // was refused rather than that it had nothing to say.
        t.reports = {0, 10};
        QSignalSpy prog(&t, &SuperExportThread::sig_progress);
        QSignalSpy fin(&t, &SuperExportThread::sig_exprotfinished);
        t.start();
        QVERIFY(t.wait(5000));
        QCOMPARE(prog.count(), 0);
        QCOMPARE(fin.count(), 0);
    }

    // Regression: a stopped export used to report 100 and "finished"; and a
    // stop asked before the start belongs to no run.
    void stopDuringRunEndsStopped()
    {
        ScriptedExport t;
        t.strExportFile = HalvernTest::dataDir() + QStringLiteral("stop.csv");
        t.nTotalCount = 100;
        t.reports = {0, 10};
        t.waitForStop = true;
        t.OnSetExportStop(true); // before the start: forgotten
        QSignalSpy prog(&t, &SuperExportThread::sig_progress);
        QSignalSpy fin(&t, &SuperExportThread::sig_exprotfinished);
        t.start();
        QVERIFY(t.reachedWait.tryAcquire(1, 5000));
        // The body must still be held in its loop here; had the early stop been kept, the thread
        // could already have ended.
        QVERIFY(t.isRunning());
        t.OnSetExportStop(true);
        QVERIFY(t.wait(5000));
        QVERIFY(t.sawStop);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(progressOf(prog), (QList<int>{0, 10}));
        QCOMPARE(fin.count(), 1);
        QCOMPARE(fin.at(0).at(3).toInt(), int(SuperExportThread::EXPORT_STOPPED));
    }

    // Regression: deleting the owner's thread while it ran aborted the process.
    void deletingARunningExportStopsItFirst()
    {
        auto* t = new ScriptedExport;
        t->strExportFile = HalvernTest::dataDir() + QStringLiteral("del.csv");
        t->nTotalCount = 100;
        t->waitForStop = true;
        t->start();
        QVERIFY(t->reachedWait.tryAcquire(1, 5000));
        // Qt aborts the process when a running QThread is destroyed, so getting past this line is
        // the whole check.
        delete t; // must stop and wait, not abort
    }

    void reusedForASecondRun()
    {
        ScriptedExport t;
        t.strExportFile = HalvernTest::dataDir() + QStringLiteral("again.csv");
        t.nTotalCount = 4;
        t.reports = {0, 4};
        QSignalSpy fin(&t, &SuperExportThread::sig_exprotfinished);
        t.start();
        QVERIFY(t.wait(5000));
        t.start();
        QVERIFY(t.wait(5000));
        // One finish per run: whatever the first run left in the object must not silence the
        // second.
        QCOMPARE(fin.count(), 2);
    }

    // A file or folder that cannot be made fails the export with its reason
    // and leaves no file; else the file is in place before the 100 reported.
    void fileSteps_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("said");
        QTest::addColumn<int>("outcome");
        const QString dir = HalvernTest::dataDir() + QStringLiteral("steps/");
        // A regular file where a folder would have to be.
        const QString blocker = dir + QStringLiteral("blocker");
        QTest::newRow("written") << dir + "ok.csv" << dir + "Image/" << QString()
                                 << int(SuperExportThread::EXPORT_DONE);
        // The path's parent is a regular file, so opening fails whatever rights the test runs
        // with.
        QTest::newRow("file cannot open")
            << blocker + "/records.csv" << dir + "Image/" << QStringLiteral("Failed to open file.")
            << int(SuperExportThread::EXPORT_FAILED);
        QTest::newRow("folder cannot be made")
            << dir + "dropped.csv" << blocker + "/Image/"
            << QStringLiteral("Failed to create the folder %1.").arg(blocker + "/Image/")
            << int(SuperExportThread::EXPORT_FAILED);
    }
    void fileSteps()
    {
        QFETCH(QString, file);
        QFETCH(QString, folder);
        QFETCH(QString, said);
        QFETCH(int, outcome);
        QVERIFY(QDir().mkpath(HalvernTest::dataDir() + QStringLiteral("steps")));
        // Made anew for each row; the data function just builds the paths and relies on this file
        // being there before the thread starts.
        QFile blocker(HalvernTest::dataDir() + QStringLiteral("steps/blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        FileExport t;
        t.strExportFile = file;
        t.folder = folder;
        t.nTotalCount = 1;
        QSignalSpy prog(&t, &SuperExportThread::sig_progress);
        QSignalSpy fin(&t, &SuperExportThread::sig_exprotfinished);
        QSignalSpy msg(&t, QOverload<int, QString>::of(&SuperExportThread::sig_ShowErrMsg));
        t.start();
        QVERIFY(t.wait(5000));

        QCOMPARE(fin.count(), 1);
        QCOMPARE(fin.at(0).at(3).toInt(), outcome);
        QCOMPARE(msg.count(), said.isEmpty() ? 0 : 1);
        if (!said.isEmpty())
            QCOMPARE(msg.at(0).at(1).toString(), said);
        const bool done = outcome == SuperExportThread::EXPORT_DONE;
        // Also checked for the failures: "dropped.csv" was opened and given a row before its
        // folder failed, and must still not exist.
        QCOMPARE(QFile::exists(file), done);
        const QList<int> expected = done ? QList<int>{0, 100} : QList<int>{};
        QCOMPARE(progressOf(prog), expected);
        if (done)
            QVERIFY(QDir(folder).exists());
    }
};

HALVERN_TEST_MAIN(TestSuperExportThread)
#include "tst_super_export_thread.moc"
