// The start's warm-up thread: the store it opens ahead of the GUI thread and
// the skin's sheet it reads from it, and the folder of another copy, which it
// leaves alone.

#include "app/single_application.h"
#include "app/start_warmup.h"
#include "copy_activation.h"
#include "service_manager.h"
#include "test_env.h"

#include <QLocalServer>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

// The socket file a killed copy leaves: bound, nobody listening.
bool leaveDeadSocket(const QString& name)
{
    const QByteArray path = QFile::encodeName(name);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0
                       && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address)
                              == 0;
    if (fd >= 0)
        ::close(fd);
    return bound;
}

} // namespace

class TestStartWarmup : public QObject
{
    Q_OBJECT

private slots:
    void opensTheStoreUnlessAnotherCopyHoldsTheFolder_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::addColumn<bool>("opened");
        QTest::newRow("no other copy") << "none" << true;
        QTest::newRow("a killed copy's socket left") << "dead" << true;
        QTest::newRow("a copy listens") << "live" << false;
    }

    void opensTheStoreUnlessAnotherCopyHoldsTheFolder()
    {
        QFETCH(QString, lock);
        QFETCH(bool, opened);
        QTemporaryDir data;
        const QByteArray ownDir = qgetenv("HALVERN_DATA_DIR");
        qputenv("HALVERN_DATA_DIR", QFile::encodeName(data.path() + QLatin1Char('/')));
        const QString lockName = SingleApplication::LockName(CCommonUtil::GetDefaultDataPath());
        QVERIFY(!lockName.isEmpty());
        QLocalServer copy;
        if (lock == QLatin1String("live"))
            QVERIFY(copy.listen(lockName));
        if (lock == QLatin1String("dead"))
            QVERIFY(leaveDeadSocket(lockName));

        StartWarmup::Steps steps;
        steps.fonts = false;
        steps.plugins = false;
        SingleApplication::SkinSheet ahead;
        bool readAhead = false;
        {
            StartWarmup warmup(steps);
            warmup.ApplicationReady();
            // Once the thread has ended it has read the sheet or left it.
            warmup.Finish();
            readAhead = warmup.TakeSheet(&ahead);
        }
        const QString store = data.path() + QStringLiteral("/halvern.db");
        QCOMPARE(QFileInfo::exists(store), opened);
        QCOMPARE(readAhead, opened);
        if (opened) {
            // The start proper finds the store the thread opened.
            std::string language;
            QCOMPARE(CServiceManager::GetInstance()->GetSysConfig(SysConfigId::LANGUAGE, &language),
                     0);
            // The skin's sheet it read is the one the GUI thread would read.
            CCustomMainColor skin;
            QCOMPARE(CServiceManager::GetInstance()->GetSysConfig(SysConfigId::MAIN_COLOR, &skin),
                     0);
            QVERIFY(ahead.IsOf(skin));
            QVERIFY(!ahead.sheet.isEmpty());
            QCOMPARE(ahead.sheet, SingleApplication::ReadSkinSheet().sheet);
        }
        CServiceManager::GetInstance();
        CServiceManager::DelInstance();
        QFile::remove(lockName);
        qputenv("HALVERN_DATA_DIR", ownDir);
    }

    // The lock bound on the warm-up's own thread and served by the
    // application object the start made without a lock of its own: a second
    // start's connection reaches it and raises the window it activates.
    // Regression: the start made the lock's socket through a folder made and
    // removed on the GUI thread, which waited on the file system's journal
    // before the login dialog, long on a busy disk.
    void lockBoundAheadIsServedByTheApplication()
    {
        auto* app = static_cast<SingleApplication*>(qApp);
        QVERIFY(!app->findChild<QLocalServer*>());
        const QString lockName = app->ServerName();
        QVERIFY(!lockName.isEmpty());
        // What a killed copy left on the name goes.
        QVERIFY(leaveDeadSocket(lockName));
        QCOMPARE(SingleApplication::ProbeLock(lockName), SingleApplication::LockState::Free);

        StartWarmup::Steps steps;
        steps.store = false;
        steps.fonts = false;
        steps.plugins = false;
        StartWarmup warmup(steps);
        const SingleApplication::LockState found = warmup.LockProbed();
        QCOMPARE(found, SingleApplication::LockState::Free);
        app->TakeProbeAhead(found);
        QVERIFY(!app->IsRunning());
        warmup.ApplicationReady(true, app);
        warmup.Finish();
        QTRY_VERIFY(app->findChild<QLocalServer*>());
        auto* server = app->findChild<QLocalServer*>();
        QVERIFY(server->isListening());
        QCOMPARE(server->fullServerName(), lockName);

        QVERIFY(HalvernTest::secondStartActivates(
            app, [&] { QVERIFY(SingleApplication::AnotherCopyAnswers(lockName)); }));

        // A start that finds it ends.
        StartWarmup second(steps);
        QCOMPARE(second.LockProbed(), SingleApplication::LockState::Answered);
        second.ApplicationReady(false);
    }

    // A probe ahead that could not tell (a copy too busy to take the
    // connection, a name no socket address holds) leaves the answer to the
    // full probe, which waits for the copy. Regression: the start then took
    // the lock over, removing the socket of a copy that runs.
    void lockProbedAheadWithoutAnswerAsksTheCopyFirst()
    {
        QTemporaryDir data;
        QVERIFY(data.isValid());
        const QString dir = data.path() + QLatin1Char('/');
        const QString lockName = SingleApplication::LockName(dir);
        QVERIFY(!lockName.isEmpty());
        QLocalServer running;
        QLocalServer::removeServer(lockName);
        QVERIFY(running.listen(lockName));

        QProcess start;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HALVERN_TEST_UNKNOWN_PROBE_DIR"), dir);
        start.setProcessEnvironment(env);
        start.setProcessChannelMode(QProcess::ForwardedChannels);
        start.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(start.waitForFinished(60000));
        QCOMPARE(start.exitStatus(), QProcess::NormalExit);
        QCOMPARE(start.exitCode(), 0); // it found the copy and ends
        QVERIFY(running.isListening());
        QVERIFY(QFileInfo::exists(lockName));
    }
};

int main(int argc, char** argv)
{
    HalvernTest::prepareEnvironment();
    // A start of its own on that data folder, for
    // lockProbedAheadWithoutAnswerAsksTheCopyFirst: told that the probe ahead
    // could not tell, it answers whether it found the copy running there and
    // made no lock of its own.
    const QByteArray unknownProbeDir = qgetenv("HALVERN_TEST_UNKNOWN_PROBE_DIR");
    if (!unknownProbeDir.isEmpty())
        qputenv("HALVERN_DATA_DIR", unknownProbeDir);
    // As the client makes it: the lock left to the warm-up thread.
    SingleApplication app(argc, argv, SingleApplication::LockProbe::Ahead);
    if (!unknownProbeDir.isEmpty()) {
        app.TakeProbeAhead(SingleApplication::LockState::Unknown);
        return app.IsRunning() && !app.findChild<QLocalServer*>() ? 0 : 1;
    }
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestStartWarmup tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_start_warmup.moc"
