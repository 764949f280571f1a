// The client's start-up as an operator meets it: the built HalvernClient run as
// a program of its own, with its own data folder and its own folder for the
// single-instance channel, so that runs never meet each other or an operator's.

#include "app/single_application.h"
#include "service_manager.h"
#include "sim_site.h"
#include "store_sql.h"
#include "test_env.h"

#include <QLocalServer>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>

namespace {

QString clientPath()
{
    const QString beside = QCoreApplication::applicationDirPath()
                           + QStringLiteral("/HalvernClient");
    if (QFileInfo::exists(beside))
        return beside;
    return qEnvironmentVariable("HALVERN_MODULE_DIR") + QStringLiteral("HalvernClient");
}

// Permission bits of a file or folder; -1 when it is missing.
int modeOf(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

QByteArray readLog(const QString& dataDir)
{
    QFile log(dataDir + QStringLiteral("/log/halvern.log"));
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

// One client run: a data folder and a runtime folder (where the local socket
// of the single-instance channel lives).
struct ClientRun
{
    QTemporaryDir data;
    QProcess process;
    // The program (empty: the built client), where it starts (empty: this
    // program's folder) and its module folder (empty: the default, the
    // program's own folder).
    QString program;
    QString workDir;
    QString moduleDir;
    // The data folder (empty: this run's own temporary one).
    QString dataDir;

    // The command line (none by default).
    QStringList arguments;
    // Variables set beside the usual ones.
    QProcessEnvironment extraEnv;
    QString dataPath() const { return dataDir.isEmpty() ? data.path() : dataDir; }

    void start(const QString& runtimeDir)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("HALVERN_MODULE_DIR"));
        if (!moduleDir.isEmpty())
            env.insert(QStringLiteral("HALVERN_MODULE_DIR"), moduleDir);
        if (!workDir.isEmpty())
            process.setWorkingDirectory(workDir);
        env.insert(QStringLiteral("HALVERN_DATA_DIR"), dataPath());
        env.insert(QStringLiteral("TMPDIR"), runtimeDir);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HALVERN_ADMIN_PASSWORD"),
                   QString::fromLatin1(HalvernTest::adminPassword()));
        for (const QString& key : extraEnv.keys())
            env.insert(key, extraEnv.value(key));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program.isEmpty() ? clientPath() : program, arguments);
    }

    ~ClientRun()
    {
        if (process.state() != QProcess::NotRunning) {
            // Every signal but KILL is blocked in the client.
            process.kill();
            process.waitForFinished(10000);
        }
    }
};

// The line the client logs once its skin is applied: the skin, how many picture
// files its style texts name and how many of them are missing.
struct SkinSummary
{
    QString skin;
    int pictures = -1;
    int missing = -1;
};

SkinSummary skinSummary(const QByteArray& log)
{
    static const QRegularExpression re(
        QStringLiteral("Skin (\\w+): (\\d+) picture files, (\\d+) missing"));
    const QRegularExpressionMatch m = re.match(QString::fromUtf8(log));
    if (!m.hasMatch())
        return {};
    return {m.captured(1), m.captured(2).toInt(), m.captured(3).toInt()};
}

// A folder of its own holding the built client and its run-time files, as an
// installation would: other tests, which share the build's folder, rewrite the
// skin's pictures there while they run.
bool copyClientTo(const QString& folder)
{
    const QDir from = QFileInfo(clientPath()).absoluteDir();
    if (!QFile::copy(clientPath(), folder + QStringLiteral("/HalvernClient")))
        return false;
    for (const QString& sub : {QStringLiteral("res"), QStringLiteral("lang")}) {
        QDirIterator it(from.filePath(sub), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (file.contains(QLatin1String("/custom_pic/svg/")))
                continue; // written by the client itself
            const QString target = folder + QLatin1Char('/') + from.relativeFilePath(file);
            if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(file, target))
                return false;
        }
    }
    return true;
}

// Starts a client and returns the summary of its skin once it has logged it
// (an empty summary when it has not within a minute).
SkinSummary skinOfRun(ClientRun& run, const QString& runtimeDir)
{
    run.start(runtimeDir);
    if (!run.process.waitForStarted(10000))
        return {};
    SkinSummary summary;
    const bool logged = QTest::qWaitFor(
        [&] { return (summary = skinSummary(readLog(run.data.path()))).pictures >= 0; }, 60000);
    return logged ? summary : SkinSummary{};
}

// Damages the store the way a broken disk would: not a database at all.
void writeJunkStore(const QString& dataDir)
{
    QByteArray junk(64 * 1024, '\0');
    for (int i = 0; i < junk.size(); ++i)
        junk[i] = char((i * 131 + 7) & 0xff);
    QFile f(dataDir + QStringLiteral("/halvern.db"));
    if (!f.open(QIODevice::WriteOnly) || f.write(junk) != junk.size())
        qFatal("cannot write the damaged store");
}

// Sets the start-up record of a data folder, through the library, to log
// the administrator in without the dialog.
bool setAutoLogin(const QString& dataDir)
{
    const QByteArray ownDir = qgetenv("HALVERN_DATA_DIR");
    qputenv("HALVERN_DATA_DIR", QFile::encodeName(dataDir));
    CServiceManager* svc = CServiceManager::GetInstance();
    bool done = svc->StartupService() == 0 && HalvernTest::loginAdmin() == 0;
    if (done) {
        CUserBean session;
        svc->SessionQueryUserInfo(session);
        CStartupParam p;
        svc->GetSysConfig(SysConfigId::STARTUP, &p);
        p.autoLogin = 1;
        p.loginType = 0;
        p.server = session.server;
        p.port = session.port;
        p.user = "admin";
        p.password = HalvernTest::adminPassword();
        done = svc->SetSysConfig(SysConfigId::STARTUP, &p) == 0;
        svc->SessionLogout();
    }
    svc->CleanupService();
    CServiceManager::DelInstance();
    qputenv("HALVERN_DATA_DIR", ownDir);
    return done;
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(clientPath()).isExecutable(),
                 qPrintable(QStringLiteral("no client at %1").arg(clientPath())));
    }

    void failingLibraryStartEndsWithItsCode_data()
    {
        QTest::addColumn<bool>("foundLate");
        // Refused before the login dialog shows.
        QTest::newRow("not a database") << false;
        // Found by the store's deep check, which runs while the dialog shows.
        QTest::newRow("a damaged table page") << true;
    }

    void failingLibraryStartEndsWithItsCode()
    {
        QFETCH(bool, foundLate);
        QTemporaryDir runtime;
        ClientRun run;
        if (foundLate) {
            // A store the library made, then damaged where only the check looks.
            const QByteArray ownDir = qgetenv("HALVERN_DATA_DIR");
            qputenv("HALVERN_DATA_DIR", QFile::encodeName(run.data.path()));
            QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
            CServiceManager::GetInstance()->CleanupService();
            CServiceManager::DelInstance();
            qputenv("HALVERN_DATA_DIR", ownDir);
            QVERIFY(HalvernTest::damageTablePage(run.data.path() + QStringLiteral("/halvern.db"),
                                                 "devices"));
        } else {
            writeJunkStore(run.data.path());
        }
        const QByteArray logBefore = readLog(run.data.path());
        run.start(runtime.path());
        QVERIFY(run.process.waitForStarted(10000));
        QVERIFY(run.process.waitForFinished(60000));
        QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
        // The process status carries the low byte of the library's code.
        QCOMPARE(run.process.exitCode(), int(SvcErr::DB_EXCEPTION) & 0xff);
        const QByteArray log = readLog(run.data.path()).mid(logBefore.size());
        QVERIFY2(log.contains("UI/main") && log.contains("service starup failed"), log.constData());
        QVERIFY(log.contains("is damaged or not a database"));
        const QByteArray line = log.mid(
            log.lastIndexOf('\n', log.indexOf("service starup failed")));
        QVERIFY2(line.contains(" L5 "), line.constData());
        // No login was made.
        QVERIFY(!log.contains("logged in"));
        if (!foundLate)
            QVERIFY(!log.contains("Auto-login is false"));
    }

    // A wall-client page the client does not know: the usage, code 2, and
    // the library is never started.
    void unknownWallClientPageShowsTheUsage()
    {
        QTemporaryDir runtime;
        ClientRun run;
        run.arguments = QStringList{QStringLiteral("--wall-client"), QStringLiteral("walls")};
        run.start(runtime.path());
        QVERIFY(run.process.waitForStarted(10000));
        QVERIFY(run.process.waitForFinished(60000));
        QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.process.exitCode(), 2);
        const QByteArray usage = run.process.readAllStandardOutput();
        QVERIFY2(usage.contains("--wall-client") && usage.contains("devices|config"),
                 usage.constData());
        QVERIFY(!QFileInfo::exists(run.data.path() + QStringLiteral("/log/halvern.log"))
                || !readLog(run.data.path()).contains("Auto-login"));
    }

    void secondStartEndsAtOnceWithoutTouchingTheLibrary()
    {
        QTemporaryDir runtime;
        ClientRun first;
        first.start(runtime.path());
        QVERIFY(first.process.waitForStarted(10000));
        // The first copy serves once it has logged its start; it then waits in
        // the login dialog.
        QTRY_VERIFY_WITH_TIMEOUT(readLog(first.data.path()).contains("Auto-login is false"), 60000);

        // A second start on the same data folder ends at once, says why, and
        // never reaches the library's start or the login.
        ClientRun second;
        second.dataDir = first.data.path();
        second.start(runtime.path());
        QVERIFY(second.process.waitForStarted(10000));
        QVERIFY(second.process.waitForFinished(15000));
        QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process.exitCode(), 0);
        const QByteArray log = readLog(first.data.path());
        QVERIFY2(log.contains("Another copy of the client runs on this data folder"),
                 log.constData());
        QCOMPARE(log.count("Auto-login is false"), 1);
        QCOMPARE(first.process.state(), QProcess::Running);

        // Another data folder is another installation: it starts beside the first.
        ClientRun other;
        other.start(runtime.path());
        QVERIFY(other.process.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(readLog(other.data.path()).contains("Auto-login is false"), 60000);
        QCOMPARE(first.process.state(), QProcess::Running);
    }

    void startBesideACopyLeavesItsFolderUnopened()
    {
        // A copy that holds the lock of a folder whose store it has not made
        // yet: the second start must not make it under that copy.
        QTemporaryDir runtime;
        ClientRun second;
        const QByteArray ownTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(runtime.path()));
        const QString lockName = SingleApplication::LockName(second.data.path());
        qputenv("TMPDIR", ownTmp);
        QLocalServer copy;
        QVERIFY(copy.listen(lockName));

        second.start(runtime.path());
        QVERIFY(second.process.waitForStarted(10000));
        QVERIFY(second.process.waitForFinished(15000));
        QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process.exitCode(), 0);
        QVERIFY2(readLog(second.data.path()).contains("Another copy of the client runs"),
                 readLog(second.data.path()).constData());
        QVERIFY(!QFileInfo::exists(second.data.path() + QStringLiteral("/halvern.db")));
    }

    // Regression: the data folder's subfolders were 0755 with 0644 files, and
    // the picture folders and partial workbooks of a killed client piled up
    // from start to start.
    void startClosesTheDataFolderAndClearsLeftovers()
    {
        QTemporaryDir runtime;
        ClientRun run;
        const QString data = run.dataPath() + QLatin1Char('/');
        // What an older or a killed client left behind.
        QVERIFY(QDir().mkpath(data + "Snapshot/Camera 01"));
        QFile old(data + "Snapshot/Camera 01/old.jpg");
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("jpeg") == 4);
        old.close();
        QVERIFY(::chmod(QFile::encodeName(data + "Snapshot").constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(old.fileName()).constData(), 0644) == 0);
        for (const char* left : {"alarm-pictures-Ab12Cd", "alarm-pictures-x9Y8z7"}) {
            QVERIFY(QDir().mkpath(data + left));
            QFile picture(data + left + "/1.jpg");
            QVERIFY(picture.open(QIODevice::WriteOnly));
        }
        // Partial workbooks: a failure file's in the data folder, an export's
        // beside its destination and listed, and files the list names that
        // are no partial workbook, which stay.
        QTemporaryDir exports;
        const QString failurePart = data + ".sheet-Fa1lUr.xlsx";
        const QString exportPart = exports.filePath(".sheet-Ex9Prt.xlsx");
        const QString kept = exports.filePath("Vehicle Info.xlsx");
        const QString unlisted = exports.filePath(".sheet-Unl1st.xlsx");
        for (const QString& path : {failurePart, exportPart, kept, unlisted}) {
            QFile part(path);
            QVERIFY(part.open(QIODevice::WriteOnly) && part.write("PK") == 2);
        }
        {
            QFile list(data + "unfinished-sheets");
            QVERIFY(list.open(QIODevice::WriteOnly));
            list.write((exportPart + "\n" + kept + "\n").toUtf8());
        }

        // A usual umask: the client makes its files private itself.
        const mode_t mask = ::umask(022);
        run.start(runtime.path());
        ::umask(mask);
        QVERIFY(run.process.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(readLog(run.dataPath()).contains("Auto-login is false"), 60000);
        QVERIFY(QDir(data).entryList({"alarm-pictures-*"}, QDir::AllEntries).isEmpty());
        QVERIFY(!QFileInfo::exists(failurePart));
        QVERIFY(!QFileInfo::exists(exportPart));
        QVERIFY(!QFileInfo::exists(data + "unfinished-sheets"));
        QVERIFY(QFileInfo::exists(kept));
        QVERIFY(QFileInfo::exists(unlisted));
        // The folders are closed, and the alarm sound written, by the rest of
        // the start, which runs while the dialog shows.
        QTRY_COMPARE_WITH_TIMEOUT(modeOf(data + "Sound/alarm.wav"), 0600, 60000);
        // A folder is closed before what it holds: each is waited for.
        QTRY_COMPARE_WITH_TIMEOUT(modeOf(data + "Snapshot"), 0700, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(modeOf(data + "Snapshot/Camera 01"), 0700, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(modeOf(old.fileName()), 0600, 60000);
        QCOMPARE(modeOf(data + "Sound"), 0700);
    }

    // Regression: style texts named their pictures "res/..." relative to the
    // working folder, so a client started elsewhere lost them.
    void skinPicturesLoadWhateverTheWorkingFolder()
    {
        QTemporaryDir runtime;
        QTemporaryDir installed;
        QVERIFY(copyClientTo(installed.path()));
        ClientRun fromOwnFolder;
        fromOwnFolder.program = installed.path() + QStringLiteral("/HalvernClient");
        fromOwnFolder.workDir = installed.path();
        const SkinSummary own = skinOfRun(fromOwnFolder, runtime.path());
        QVERIFY2(own.pictures > 0, readLog(fromOwnFolder.data.path()).constData());
        QCOMPARE(own.missing, 0);

        QTemporaryDir otherRuntime;
        ClientRun fromRoot;
        fromRoot.program = fromOwnFolder.program;
        fromRoot.workDir = QStringLiteral("/");
        const SkinSummary root = skinOfRun(fromRoot, otherRuntime.path());
        QCOMPARE(root.skin, own.skin);
        QCOMPARE(root.pictures, own.pictures);
        QVERIFY2(root.missing == 0, readLog(fromRoot.data.path()).constData());
        QVERIFY(!readLog(fromRoot.data.path()).contains("Skin picture missing"));

        // A module folder apart from the program, whose own folder holds no
        // res/: nothing may be looked for beside the program or the start.
        QTemporaryDir bare;
        QTemporaryDir thirdRuntime;
        QVERIFY(QFile::copy(clientPath(), bare.path() + QStringLiteral("/HalvernClient")));
        ClientRun moved;
        moved.program = bare.path() + QStringLiteral("/HalvernClient");
        moved.moduleDir = installed.path() + QLatin1Char('/');
        moved.workDir = QStringLiteral("/");
        const SkinSummary apart = skinOfRun(moved, thirdRuntime.path());
        QCOMPARE(apart.pictures, own.pictures);
        QVERIFY2(apart.missing == 0, readLog(moved.data.path()).constData());
    }

    // The check behind the test above sees missing pictures: a module folder
    // without res/ leaves every picture file of the skin missing, each named.
    void skinPicturesMissingAreReported()
    {
        QTemporaryDir runtime;
        QTemporaryDir emptyModule;
        ClientRun run;
        run.workDir = QStringLiteral("/");
        run.moduleDir = emptyModule.path() + QLatin1Char('/');
        const SkinSummary summary = skinOfRun(run, runtime.path());
        const QByteArray log = readLog(run.data.path());
        QVERIFY2(summary.pictures > 0, log.constData());
        QCOMPARE(summary.missing, summary.pictures);
        QVERIFY(log.contains("Skin picture missing: " + QFile::encodeName(emptyModule.path())));
    }

    void autoLoginFromStartupRecordSkipsTheDialog()
    {
        QTemporaryDir runtime;
        ClientRun run;
        QVERIFY(setAutoLogin(run.data.path()));
        const int loginsBefore = readLog(run.data.path()).count("User admin logged in");

        run.start(runtime.path());
        QVERIFY(run.process.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(
            readLog(run.data.path()).count("User admin logged in") == loginsBefore + 1, 60000);
        const QByteArray log = readLog(run.data.path());
        QVERIFY(!log.contains("Auto-login is false"));
        QVERIFY(!log.contains(HalvernTest::adminPassword()));
        QCOMPARE(run.process.state(), QProcess::Running);
    }

    // Regression: SIGTERM, blocked like every signal, left the client running
    // until the session killed it, without its state saved or its store closed.
    // Ctrl+C stays ignored: sent first, it would end the process before the
    // SIGTERM comes.
    void sigtermEndsTheClientAsItsExitDoes_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("main window") << true;
        QTest::newRow("login dialog") << false;
    }

    void sigtermEndsTheClientAsItsExitDoes()
    {
        QFETCH(bool, loggedIn);
        QTemporaryDir runtime;
        ClientRun run;
        if (loggedIn)
            QVERIFY(setAutoLogin(run.data.path()));
        run.extraEnv.insert(QStringLiteral("HALVERN_STARTUP_MARKS"), QStringLiteral("1"));
        run.start(runtime.path());
        QVERIFY(run.process.waitForStarted(10000));
        QByteArray marks;
        const QByteArray shown = loggedIn ? "main-window-shown" : "login-dialog-shown";
        QTRY_VERIFY_WITH_TIMEOUT((marks += run.process.readAllStandardOutput()).contains(shown),
                                 60000);
        const QString config = run.data.path() + QStringLiteral("/config.ini");
        const auto configText = [&config] {
            QFile f(config);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        // What the exit saves is not there before it.
        QVERIFY(!configText().contains("HistoryId"));

        const qint64 pid = run.process.processId();
        QCOMPARE(::kill(pid_t(pid), SIGINT), 0);
        QCOMPARE(::kill(pid_t(pid), SIGTERM), 0);
        QVERIFY(run.process.waitForFinished(5000));
        QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.process.exitCode(), 0);
        QCOMPARE(configText().contains("HistoryId"), loggedIn);
        const QByteArray log = readLog(run.data.path());
        QVERIFY(log.contains("SIGTERM from process"));
        QVERIFY(!log.contains("ends without saving"));
        // The store is closed and the folder free: a library starts on it.
        const QByteArray ownDir = qgetenv("HALVERN_DATA_DIR");
        qputenv("HALVERN_DATA_DIR", QFile::encodeName(run.data.path()));
        CServiceManager* svc = CServiceManager::GetInstance();
        const int started = svc->StartupService();
        svc->CleanupService();
        CServiceManager::DelInstance();
        qputenv("HALVERN_DATA_DIR", ownDir);
        QCOMPARE(started, 0);
    }

    // A configuration package imported while the client runs waits for the
    // next start of the built client, which applies it before the library
    // starts and keeps the stored passwords.
    void importedPackageAppliesAtTheNextStart()
    {
        QTemporaryDir runtime;
        ClientRun run;
        const QString staged = run.data.path() + QStringLiteral("/config_import.zip");
        const QByteArray ownDir = qgetenv("HALVERN_DATA_DIR");
        qputenv("HALVERN_DATA_DIR", QFile::encodeName(run.data.path()));
        CServiceManager* svc = CServiceManager::GetInstance();
        QCOMPARE(svc->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        CVideoParam video;
        svc->GetSysConfig(SysConfigId::VIDEO, &video);
        video.processMode = 3;
        QCOMPARE(svc->SetSysConfig(SysConfigId::VIDEO, &video), 0);
        CEmailParam mail;
        svc->GetSysConfig(SysConfigId::EMAIL, &mail);
        mail.smtpServer = "mail.example.org";
        mail.password = "Exported-Mail-1";
        QCOMPARE(svc->SetSysConfig(SysConfigId::EMAIL, &mail), 0);
        const QString package = run.data.path() + QStringLiteral("/package.zip");
        QCOMPARE(svc->ExportSysConfig(package), 0);
        // Changed after the export, the password too.
        video.processMode = 1;
        QCOMPARE(svc->SetSysConfig(SysConfigId::VIDEO, &video), 0);
        mail.smtpServer = "other.example.org";
        mail.password = "Newer-Mail-2";
        QCOMPARE(svc->SetSysConfig(SysConfigId::EMAIL, &mail), 0);
        QCOMPARE(svc->ImportSysConfig(package), 0);
        QVERIFY(QFile::exists(staged));
        CVideoParam running;
        svc->GetSysConfig(SysConfigId::VIDEO, &running);
        QCOMPARE(running.processMode, 1); // nothing changes in the running client
        svc->CleanupService();
        CServiceManager::DelInstance();
        qputenv("HALVERN_DATA_DIR", ownDir);

        run.start(runtime.path());
        QVERIFY(run.process.waitForStarted(10000));
        // The skin is loaded after the package is applied.
        QTRY_VERIFY_WITH_TIMEOUT(skinSummary(readLog(run.data.path())).pictures >= 0, 60000);
        QVERIFY(!QFile::exists(staged));
        run.process.kill();
        QVERIFY(run.process.waitForFinished(10000));

        qputenv("HALVERN_DATA_DIR", QFile::encodeName(run.data.path()));
        svc = CServiceManager::GetInstance();
        QCOMPARE(svc->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        CVideoParam applied;
        svc->GetSysConfig(SysConfigId::VIDEO, &applied);
        CEmailParam kept;
        svc->GetSysConfig(SysConfigId::EMAIL, &kept);
        svc->CleanupService();
        CServiceManager::DelInstance();
        qputenv("HALVERN_DATA_DIR", ownDir);
        QCOMPARE(applied.processMode, 3);
        QCOMPARE(kept.smtpServer, std::string("mail.example.org"));
        QCOMPARE(kept.password, std::string("Newer-Mail-2"));
    }
};

HALVERN_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
