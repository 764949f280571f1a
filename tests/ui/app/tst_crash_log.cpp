// A process that dies of a fatal signal leaves a line and its stack in the
// data folder's log, then ends of that signal; also a thread that blocks
// every other signal, as the client's threads do.

#include "common_util.h"
#include "svc_crash_log.h"
#include "test_env.h"

#include <QFile>
#include <QtTest>

#include <csignal>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const int kFatal[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

QString logPath()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("log/halvern.log");
}

QByteArray logText()
{
    QFile f(logPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

[[gnu::noinline]] void crashHere(int how)
{
    if (how == 0) {
        // An address the compiler cannot see is null: a real bad access.
        volatile quintptr address = 0;
        *reinterpret_cast<volatile int*>(quintptr(address)) = 1;
    }
    abort();
}

} // namespace

class TestCrashLog : public QObject
{
    Q_OBJECT

private slots:
    void fatalSignalLeavesItsStack_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("blockOthers");
        QTest::newRow("bad access") << 0 << int(SIGSEGV) << false;
        QTest::newRow("abort") << 1 << int(SIGABRT) << false;
        // The client blocks every signal but the fatal ones in all threads.
        QTest::newRow("bad access, other signals blocked") << 0 << int(SIGSEGV) << true;
    }

    void fatalSignalLeavesItsStack()
    {
        QFETCH(int, how);
        QFETCH(int, signal);
        QFETCH(bool, blockOthers);
#if defined(__SANITIZE_ADDRESS__)
        // AddressSanitizer keeps SIGSEGV for its own report and exits with
        // it; the logger's handling of a bad access is tested in plain builds.
        if (signal == SIGSEGV)
            QSKIP("AddressSanitizer handles SIGSEGV itself");
#endif
        QFile::remove(logPath());

        // The test framework has handlers of its own: they come back after.
        struct sigaction before[5];
        for (int i = 0; i < 5; ++i)
            sigaction(kFatal[i], nullptr, &before[i]);
        SvcCrashLog::Install();
        const pid_t child = fork();
        if (child == 0) {
            const struct rlimit noCore = {0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            if (blockOthers) {
                sigset_t all;
                sigfillset(&all);
                SvcCrashLog::RemoveFatalSignals(&all);
                pthread_sigmask(SIG_BLOCK, &all, nullptr);
            }
            crashHere(how);
            _exit(0);
        }
        for (int i = 0; i < 5; ++i)
            sigaction(kFatal[i], &before[i], nullptr);
        QVERIFY(child > 0);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY2(WIFSIGNALED(status), "the process did not end of its signal");
        QCOMPARE(WTERMSIG(status), signal);

        const QByteArray text = logText();
        QVERIFY2(text.contains(QByteArray("The process ends on ")
                               + (signal == SIGSEGV ? "SIGSEGV" : "SIGABRT")),
                 text.constData());
        QVERIFY(text.contains(QByteArray(" ") + QByteArray::number(child) + " "));
        QVERIFY(text.contains("-- end of stack"));
        // Frames name the program they are in.
        QVERIFY(text.count("tst_crash_log") >= 2);
    }
};

HALVERN_TEST_MAIN(TestCrashLog)
#include "tst_crash_log.moc"
