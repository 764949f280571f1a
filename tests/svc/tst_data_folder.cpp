// The data folder the library keeps: the first-run password, the key of the
// stored secrets, the store's ownership, the site settings file and the
// permissions of all of them. Every case starts on a fresh folder.

#include "common_util.h"
#include "library_under_test.h"
#include "media/recorded_video.h"
#include "service_manager.h"
#include "sim_site.h"
#include "store_sql.h"
#include "svc_start_gate.h"
#include "test_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <future>
#include <memory>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

using HalvernTest::lib;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

int modeOf(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

bool runSql(const QString& db, const char* sql)
{
    sqlite3* h = nullptr;
    if (sqlite3_open(QFile::encodeName(db).constData(), &h) != SQLITE_OK) {
        sqlite3_close(h);
        return false;
    }
    const bool ok = sqlite3_exec(h, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(h);
    return ok;
}

// What can stand where the library expects a small regular file.
enum Fixture { EmptyFile, BlankLines, ShortKey, Folder, Fifo, LinkToZero };

void makeFixture(const QString& path, int kind)
{
    const QByteArray native = QFile::encodeName(path);
    switch (kind) {
    case EmptyFile: writeFile(path, QByteArray()); break;
    case BlankLines: writeFile(path, "\n  \n"); break;
    case ShortKey: writeFile(path, QByteArray(16, 'k')); break;
    case Folder: QVERIFY(QDir().mkdir(path)); break;
    case Fifo: QCOMPARE(::mkfifo(native.constData(), 0600), 0); break;
    case LinkToZero: QCOMPARE(::symlink("/dev/zero", native.constData()), 0); break;
    }
}

const char* const kCloudUser = "operator@halvern.cloud";

} // namespace

class TestDataFolder : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    QString path(const QString& name) const { return m_dir->path() + QLatin1Char('/') + name; }
    QByteArray log() const { return readAll(path("log/halvern.log")); }

    void restart()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    // A first start that seeds the site and stores one secret of each kind.
    void startWithSecrets()
    {
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        CStartupParam p;
        p.autoLogin = 1;
        p.user = "bob";
        p.password = "saved-pw-1";
        QCOMPARE(lib()->SetSysConfig(SysConfigId::STARTUP, &p), 0);
        CDeviceBean d;
        d.devClass = DEVICE_TYPE_ENCODER;
        d.address = "192.168.1.250";
        d.port = 8000;
        d.user = "admin";
        d.password = "device-pw-1";
        HalvernTest::putOnNetwork(QString::fromStdString(d.address), d.devClass);
        QCOMPARE(lib()->DevAddElement(d, -1), 0);
        m_device = d.id;
        restart();
    }

    long long m_device = -1;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        qputenv("HALVERN_DATA_DIR", QFile::encodeName(m_dir->path()));
        qputenv("HALVERN_ADMIN_PASSWORD", HalvernTest::adminPassword());
    }

    void cleanup()
    {
        restart();
        qputenv("HALVERN_ADMIN_PASSWORD", HalvernTest::adminPassword());
    }

    void unusableFirstRunPasswordIsRefused_data()
    {
        QTest::addColumn<int>("fixture");
        // What a kill between creating the file and writing it used to leave.
        QTest::newRow("empty file") << int(EmptyFile);
        QTest::newRow("blank lines") << int(BlankLines);
        QTest::newRow("a folder") << int(Folder);
        QTest::newRow("a FIFO") << int(Fifo);
    }

    // Regression: an empty first-run password file made an administrator
    // that an empty password opened.
    void unusableFirstRunPasswordIsRefused()
    {
        QFETCH(int, fixture);
        qunsetenv("HALVERN_ADMIN_PASSWORD");
        const QString file = path("first-run-password.txt");
        makeFixture(file, fixture);

        QCOMPARE(lib()->StartupService(), int(SvcErr::IO_FAILED));
        QVERIFY(lib()->SessionLogin("admin", "", 0) != 0);
        QVERIFY(lib()->SessionLoginCloud(1, kCloudUser, "") != 0);
        QVERIFY(log().contains("first-run password file"));
        QVERIFY(log().contains(" L5 "));
        if (fixture == EmptyFile)
            QCOMPARE(QFileInfo(file).size(), 0); // left for the operator, not replaced
        restart();

        // Removing the file lets the next start make a new password.
        if (fixture == Folder)
            QVERIFY(QDir(file).removeRecursively());
        else
            QVERIFY(QFile::remove(file));
        QCOMPARE(lib()->StartupService(), 0);
        const QByteArray pw = readAll(file).trimmed();
        QVERIFY(!pw.isEmpty());
        QCOMPARE(lib()->SessionLogin("admin", pw.constData(), 0), 0);
    }

    void firstRunPasswordIsWrittenWhole()
    {
        qunsetenv("HALVERN_ADMIN_PASSWORD");
        // A temporary file a killed start left behind changes nothing.
        writeFile(path("first-run-password.txt.Ab12Cd"), QByteArray());
        QCOMPARE(lib()->StartupService(), 0);
        const QString file = path("first-run-password.txt");
        const QByteArray text = readAll(file);
        QVERIFY(text.endsWith('\n'));
        QCOMPARE(text.trimmed().size(), 14);
        QCOMPARE(modeOf(file), 0600);
        QCOMPARE(QDir(m_dir->path())
                     .entryList({QStringLiteral("first-run-password.txt.*")}, QDir::Files)
                     .size(),
                 1);
        QCOMPARE(lib()->SessionLogin("admin", text.trimmed().constData(), 0), 0);
        lib()->SessionLogout();
        QVERIFY(lib()->SessionLogin("admin", "", 0) != 0);
    }

    void unusableKeyFileIsReportedNotEmptied_data()
    {
        QTest::addColumn<int>("fixture");
        QTest::newRow("empty") << int(EmptyFile);
        QTest::newRow("wrong length") << int(ShortKey);
        QTest::newRow("a folder") << int(Folder);
        QTest::newRow("a FIFO") << int(Fifo);
        QTest::newRow("a link to /dev/zero") << int(LinkToZero);
    }

    // Regression: with an unusable key file secrets were stored as empty
    // texts while the calls reported success.
    void unusableKeyFileIsReportedNotEmptied()
    {
        QFETCH(int, fixture);
        startWithSecrets();
        const QString key = path("secret.key");
        QVERIFY(QFile::remove(key));
        makeFixture(key, fixture);

        QCOMPARE(lib()->StartupService(), 0);
        CStartupParam p;
        QCOMPARE(lib()->GetSysConfig(SysConfigId::STARTUP, &p), int(SvcErr::IO_FAILED));
        QCOMPARE(p.user, std::string("bob"));
        QCOMPARE(p.autoLogin, 1);
        QVERIFY(p.password.empty());

        QCOMPARE(HalvernTest::loginAdmin(), 0);
        p.password = "saved-pw-2";
        QCOMPARE(lib()->SetSysConfig(SysConfigId::STARTUP, &p), int(SvcErr::IO_FAILED));

        CDeviceBean d;
        d.devClass = DEVICE_TYPE_ENCODER;
        d.address = "192.168.1.251";
        d.port = 8000;
        d.user = "admin";
        d.password = "device-pw-2";
        HalvernTest::putOnNetwork(QString::fromStdString(d.address), d.devClass);
        QCOMPARE(lib()->DevAddElement(d, -1), int(SvcErr::IO_FAILED));
        CDeviceBean old;
        QCOMPARE(lib()->DevGetElement(m_device, old), 0);
        old.password = "device-pw-3";
        QCOMPARE(lib()->DevModifyElement(old), int(SvcErr::IO_FAILED));
        // The client's own remembered passwords: an error, never an empty
        // text taken for the stored form (regression).
        QString stored = QStringLiteral("left over");
        QCOMPARE(CCommonUtil::ClearTextEncrypt(QStringLiteral("client-pw"), stored),
                 int(SvcErr::IO_FAILED));
        QVERIFY(stored.isEmpty());
        std::string out = "left over";
        QCOMPARE(CCommonUtil::Encrypt("client-pw", out), int(SvcErr::IO_FAILED));
        QVERIFY(out.empty());

        QVERIFY(log().contains("Key file " + QFile::encodeName(key)));
        QVERIFY(log().contains(" L4 "));
        // Never replaced: the secrets made with it may still be recovered.
        QVERIFY(modeOf(key) != -1);
        if (fixture == ShortKey)
            QCOMPARE(readAll(key), QByteArray(16, 'k'));
    }

    // Regression: a lost key file was silently made anew and every stored
    // secret read as an empty text.
    void lostKeyFileIsLoggedAndItsSecretsReported()
    {
        startWithSecrets();
        QVERIFY(QFile::remove(path("secret.key")));

        QCOMPARE(lib()->StartupService(), 0);
        QVERIFY(log().contains("stored records hold secrets made with it"));
        QVERIFY(log().contains(" L4 "));
        CStartupParam p;
        QCOMPARE(lib()->GetSysConfig(SysConfigId::STARTUP, &p), int(SvcErr::IO_FAILED));
        QCOMPARE(p.user, std::string("bob"));
        QVERIFY(p.password.empty());
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        CDeviceBean d;
        QCOMPARE(lib()->DevGetElement(m_device, d), 0);
        QVERIFY(d.password.empty());
        QVERIFY(log().contains(QStringLiteral("The stored password of device %1 cannot be read")
                                   .arg(m_device)
                                   .toUtf8()));

        // Entered again, the secret is stored under the new key.
        p.password = "saved-pw-2";
        QCOMPARE(lib()->SetSysConfig(SysConfigId::STARTUP, &p), 0);
        QCOMPARE(lib()->SessionLogout(), 0); // the login dialog's view of it
        CStartupParam back;
        QCOMPARE(lib()->GetSysConfig(SysConfigId::STARTUP, &back), 0);
        QCOMPARE(back.password, std::string("saved-pw-2"));
        QCOMPARE(modeOf(path("secret.key")), 0600);
    }

    // A folder an operator chose may have a "%1" in its name: the log and the
    // files kept in it name it as it is.
    void folderNamedWithAPerCentSign()
    {
        const QString data = path("data%1");
        QVERIFY(QDir().mkpath(data));
        qputenv("HALVERN_DATA_DIR", QFile::encodeName(data));
        startWithSecrets();
        QVERIFY(QFile::remove(data + "/secret.key"));
        QCOMPARE(lib()->StartupService(), 0);
        const QByteArray said = readAll(data + "/log/halvern.log");
        QVERIFY2(said.contains(("Key file " + data + "/secret.key is missing while ").toUtf8()),
                 said.right(2000).constData());
        QCOMPARE(svc::media::RecordedVideo::minutePath(7, 420), data + "/RecordCache/7/420.mp4");
    }

    // Regression: a secret was cut at a NUL while the call reported success.
    void secretWithNulIsRefused()
    {
        if (lib()->SessionGetLoginStatus() != 1)
            QCOMPARE(HalvernTest::loginAdmin(), 0);
        CEmailParam mail;
        mail.password = std::string("ab\0cd", 5);
        QCOMPARE(lib()->SetSysConfig(SysConfigId::EMAIL, &mail), int(SvcErr::INVALID_PARAM));
        CEmailParam back;
        QCOMPARE(lib()->GetSysConfig(SysConfigId::EMAIL, &back), 0);
        QVERIFY(back == CEmailParam());
    }

    void foreignDatabaseIsLeftUntouched_data()
    {
        QTest::addColumn<QByteArray>("sql");
        QTest::addColumn<QByteArray>("logged");
        QTest::newRow("another program's tables")
            << QByteArray("CREATE TABLE notes(id INTEGER PRIMARY KEY, text TEXT);"
                          "INSERT INTO notes(text) VALUES('keep me');")
            << QByteArray("of another program");
        QTest::newRow("another program's, numbered like ours")
            << QByteArray("CREATE TABLE config(k TEXT); PRAGMA user_version=3;")
            << QByteArray("lacks the tables users");
    }

    // Regression: another program's database was accepted and our schema
    // created inside it.
    void foreignDatabaseIsLeftUntouched()
    {
        QFETCH(QByteArray, sql);
        QFETCH(QByteArray, logged);
        const QString db = path("halvern.db");
        QVERIFY(runSql(db, sql.constData()));
        const QByteArray before = readAll(db);

        QCOMPARE(lib()->StartupService(), int(SvcErr::DB_EXCEPTION));
        restart();
        QCOMPARE(readAll(db), before);
        QVERIFY(!QFileInfo::exists(db + "-wal"));
        QVERIFY(log().contains(logged));
    }

    void schemaMissingOneOfOurTablesFailsTheStart()
    {
        QCOMPARE(lib()->StartupService(), 0);
        restart();
        const QString db = path("halvern.db");
        QVERIFY(runSql(db, "DROP TABLE face_tasks"));
        QCOMPARE(lib()->StartupService(), int(SvcErr::DB_EXCEPTION));
        QVERIFY(log().contains("lacks the tables face_tasks"));
    }

    // Regression: the folder was 0755 and the store, key, settings and log 0644.
    void filesAreOwnerOnly()
    {
        const mode_t old = ::umask(022);
        const QString data = path("nested/data");
        qputenv("HALVERN_DATA_DIR", QFile::encodeName(data));
        qunsetenv("HALVERN_ADMIN_PASSWORD");
        QCOMPARE(lib()->StartupService(), 0);
        ::umask(old);
        // The administrator's first password is the one the start wrote.
        const QByteArray firstRun = readAll(data + "/first-run-password.txt").trimmed();
        QCOMPARE(lib()->SessionLogin("admin", firstRun.constData(), 0), 0);
        CStartupParam p;
        p.password = "pw";
        QCOMPARE(lib()->SetSysConfig(SysConfigId::STARTUP, &p), 0);

        // A kept configuration package (regression: 0644, as were the sound
        // folder and its file).
        const QString package = path("package.zip");
        QCOMPARE(lib()->ExportSysConfig(package), 0);
        ::umask(022);
        QCOMPARE(lib()->ImportSysConfig(package), 0);
        ::umask(old);

        QCOMPARE(modeOf(data), 0700);
        QCOMPARE(modeOf(data + "/log"), 0700);
        QCOMPARE(modeOf(data + "/Sound"), 0700);
        for (const char* name :
             {"halvern.db", "secret.key", "simulator.ini", "first-run-password.txt",
              "log/halvern.log", "Sound/alarm.wav", "config_import.zip"})
            QVERIFY2(modeOf(data + '/' + name) == 0600, name);
    }

    // Regression: a missing group made QSettings rewrite the operator's file
    // and drop its comments.
    void settingsFileKeepsTheOperatorsText()
    {
        const QByteArray text = "; Our site: two recorders, see ticket 12\n"
                                "[Site]\n"
                                "; one more next year\n"
                                "Recorders=2\n"
                                "Cameras=1\n";
        writeFile(path("simulator.ini"), text);
        QCOMPARE(lib()->StartupService(), 0);
        const QByteArray now = readAll(path("simulator.ini"));
        QVERIFY(now.startsWith(text));
        QVERIFY(now.contains("[Discovery]"));
        QSettings s(path("simulator.ini"), QSettings::IniFormat);
        QCOMPARE(s.value("Site/Recorders").toInt(), 2);
        QCOMPARE(s.value("Discovery/Cameras").toInt(), 3);
        QVERIFY(s.value("Discovery/PasswordHash").toString().startsWith("$argon2id$"));
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        std::list<long long> ids;
        QCOMPARE(lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids), 0);
        QCOMPARE(int(ids.size()), 3); // two recorders and one camera
    }

    void operatorsDiscoveryGroupKeepsItsValues_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("after a byte-order mark") << QByteArray("\xef\xbb\xbf[Discovery]");
        QTest::newRow("with a comment after it") << QByteArray("[Discovery] ; test bench");
        QTest::newRow("with blanks inside") << QByteArray("[ Discovery ]");
        QTest::newRow("plain") << QByteArray("[Discovery]");
    }

    // Regression: a Discovery group without a password hash whose header
    // the start did not recognise got a second group of defaults added,
    // which QSettings read over the operator's values.
    void operatorsDiscoveryGroupKeepsItsValues()
    {
        QFETCH(QByteArray, header);
        const QByteArray text = header + "\nCameras=7\nRecorders=2\n\n[Site]\nCameras=1\n";
        writeFile(path("simulator.ini"), text);
        QCOMPARE(lib()->StartupService(), 0);
        // The operator's lines stay as they were, the hash added among them.
        QByteArray kept;
        for (const QByteArray& line : readAll(path("simulator.ini")).split('\n'))
            if (!line.startsWith("PasswordHash="))
                kept += line + '\n';
        QVERIFY(kept.startsWith(text));
        QSettings s(path("simulator.ini"), QSettings::IniFormat);
        QCOMPARE(s.value("Discovery/Cameras").toInt(), 7);
        QCOMPARE(s.value("Discovery/Recorders").toInt(), 2);
        QVERIFY(s.value("Discovery/PasswordHash").toString().startsWith("$argon2id$"));
    }

    void quoteLeftOpenKeepsTheFile_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("on the last line") << QByteArray("[Site]\nCameras=1\nName=\"Main gate\n");
        QTest::newRow("before the operator's Discovery group")
            << QByteArray("[Site]\nName=\"Main gate\nCameras=1\n\n[Discovery]\nCameras=2\n");
    }

    // Regression: a quote the operator left open took in the discovery
    // settings the start added, password hash and all, as part of its value;
    // every start then added them again.
    void quoteLeftOpenKeepsTheFile()
    {
        QFETCH(QByteArray, text);
        const QString ini = path("simulator.ini");
        writeFile(ini, text);
        for (int start = 0; start < 2; ++start) {
            QCOMPARE(lib()->StartupService(), 0);
            QCOMPARE(readAll(ini), text);
            restart();
        }
        QVERIFY2(log().contains("leaves the quoted value of Site/Name open to its end"),
                 log().right(2000).constData());
    }

    // Regression: a password hash whose passes were damaged into thousands of
    // millions held the cloud login for hours.
    void damagedPasswordHashIsRefusedAtOnce()
    {
        QCOMPARE(lib()->StartupService(), 0);
        restart();
        const QString ini = path("simulator.ini");
        QByteArray text = readAll(ini);
        const int hash = text.indexOf("1\\PasswordHash=");
        const int passes = text.indexOf(",t=2,", hash);
        QVERIFY(hash >= 0 && passes > hash);
        writeFile(ini, text.replace(passes, 5, ",t=4294967295,"));
        QCOMPARE(lib()->StartupService(), 0);
        std::future<int> login = std::async(std::launch::async, [] {
            return lib()->SessionLoginCloud(1, kCloudUser, HalvernTest::adminPassword());
        });
        // A hang guard only: the refused hash is not worked through.
        if (login.wait_for(std::chrono::seconds(60)) != std::future_status::ready)
            qFatal("the cloud login is still checking the password after 60 s");
        QCOMPARE(login.get(), int(SvcErr::WRONG_PASSWORD));
        QVERIFY(log().contains("A stored password hash asks for more work"));
        // The other account's hash, as the library made it, still opens.
        QCOMPARE(lib()->SessionLoginCloud(1, "guard@halvern.cloud", HalvernTest::adminPassword()),
                 0);
    }

    // Regression: the settings were read as Latin-1, so that a site name
    // an operator wrote in UTF-8 came out as "ZÃ¼rich".
    void settingsFileIsReadAsUtf8()
    {
        writeFile(path("simulator.ini"), "[Site]\nName=Z\xc3\xbcrich \xe5\x8c\x97\n");
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        std::list<COrgBean> top;
        QCOMPARE(lib()->OrgGetOrgList(0, top), 0);
        QVERIFY(!top.empty());
        QCOMPARE(QString::fromStdString(top.front().name), QStringLiteral("Z\u00fcrich \u5317"));
    }

    void settingsFileThatIsNoFileIsNotRead_data()
    {
        QTest::addColumn<int>("fixture");
        QTest::newRow("a FIFO") << int(Fifo);
        QTest::newRow("a link to /dev/zero") << int(LinkToZero);
    }

    // Regression: a FIFO or /dev/zero in place of the settings hung the start.
    void settingsFileThatIsNoFileIsNotRead()
    {
        QFETCH(int, fixture);
        const QString ini = path("simulator.ini");
        makeFixture(ini, fixture);
        QCOMPARE(lib()->StartupService(), 0);
        QVERIFY(log().contains("is not a regular file; defaults apply"));
        const QFileInfo info(ini);
        QVERIFY(fixture == Fifo ? !info.isFile() : info.isSymLink());
    }

    // Regression: [CloudAccounts] size=2000000000 made the start walk two
    // thousand million empty entries.
    void arrayCountsAreBounded()
    {
        writeFile(path("simulator.ini"), "[CloudAccounts]\n"
                                         "size=2000000000\n"
                                         "1\\User=one@halvern.cloud\n"
                                         "70\\User=seventy@halvern.cloud\n");
        std::future<int> started = std::async(std::launch::async,
                                              [this] { return lib()->StartupService(); });
        // A hang guard only: the start reads a bounded number of entries.
        if (started.wait_for(std::chrono::seconds(60)) != std::future_status::ready)
            qFatal("the start is still reading the settings after 60 s");
        QCOMPARE(started.get(), 0);
        QVERIFY(log().contains("CloudAccounts/size 2000000000 is over 64; the first 64 are read"));
    }

    // Regression: a FIFO in place of the installation's customization.ini
    // blocked the client before its login dialog, without a log line.
    void customizationThatIsNoFileIsNotRead()
    {
        const QByteArray modules = qgetenv("HALVERN_MODULE_DIR");
        QVERIFY(QDir().mkpath(path("modules/res")));
        qputenv("HALVERN_MODULE_DIR", QFile::encodeName(path("modules/")));
        makeFixture(path("modules/res/customization.ini"), Fifo);
        CCustomizedInfo info;
        std::future<int> read = std::async(std::launch::async, [this, &info] {
            const int rc = lib()->StartupService();
            return rc != 0 ? rc : lib()->GetSysConfig(SysConfigId::CUSTOMIZED, &info);
        });
        if (read.wait_for(std::chrono::seconds(60)) != std::future_status::ready)
            qFatal("reading customization.ini still blocks after 60 s");
        qputenv("HALVERN_MODULE_DIR", modules);
        QCOMPARE(read.get(), 0);
        QCOMPARE(info.languages.size(), size_t(2)); // the defaults
        QVERIFY(log().contains("customization.ini is not a regular file; not read"));
    }

    // Regression: a stored record that is not JSON read as its defaults
    // without a word in the log.
    void unreadableRecordIsLogged()
    {
        QCOMPARE(lib()->StartupService(), 0);
        restart();
        QVERIFY(runSql(path("halvern.db"),
                       "INSERT INTO config(id, data) VALUES(102, '{\"operationLog'), "
                       "(901, '[1]')"));
        CLogParam log102;
        QCOMPARE(lib()->GetSysConfig(SysConfigId::LOG, &log102), 0);
        QVERIFY(log102 == CLogParam());
        std::string language;
        QCOMPARE(lib()->GetSysConfig(SysConfigId::LANGUAGE, &language), 0);
        QVERIFY(log().contains("Stored configuration record 102 cannot be read"));
        QVERIFY(log().contains("Stored configuration record 901 cannot be read"));
        QVERIFY(log().contains(" L3 "));
    }

    // The start in two steps (the dialog first, the rest on the library's
    // thread) refuses what the start in one refuses: what it can tell at once
    // before the dialog, the rest when the start ends, and a login in between
    // gets the start's failure. Nothing is written to a refused store.
    void twoStepStartRefusesWhatTheStartRefuses_data()
    {
        QTest::addColumn<int>("damage");
        QTest::addColumn<int>("beginCode");
        QTest::addColumn<int>("startCode");
        QTest::addColumn<QByteArray>("logged");
        QTest::newRow("another program's database")
            << 0 << int(SvcErr::DB_EXCEPTION) << int(SvcErr::DB_EXCEPTION)
            << QByteArray("of another program");
        QTest::newRow("a damaged table page")
            << 1 << 0 << int(SvcErr::DB_EXCEPTION) << QByteArray("is damaged or not a database");
        QTest::newRow("an empty first-run password file")
            << 2 << 0 << int(SvcErr::IO_FAILED) << QByteArray("first-run password file");
    }

    void twoStepStartRefusesWhatTheStartRefuses()
    {
        QFETCH(int, damage);
        QFETCH(int, beginCode);
        QFETCH(int, startCode);
        QFETCH(QByteArray, logged);
        const QString db = path("halvern.db");
        if (damage == 0) {
            QVERIFY(runSql(db, "CREATE TABLE notes(id INTEGER PRIMARY KEY, text TEXT);"));
        } else if (damage == 1) {
            QCOMPARE(lib()->StartupService(), 0);
            restart();
            QVERIFY(HalvernTest::damageTablePage(db, "devices"));
        } else {
            qunsetenv("HALVERN_ADMIN_PASSWORD");
            writeFile(path("first-run-password.txt"), QByteArray());
        }
        const QByteArray before = readAll(db);

        QCOMPARE(lib()->StartupServiceBegin(), beginCode);
        if (beginCode == 0) {
            // The dialog reads the store meanwhile; a login waits for the start.
            std::string language;
            lib()->GetSysConfig(SysConfigId::LANGUAGE, &language);
            QCOMPARE(lib()->SessionLogin("admin", HalvernTest::adminPassword(), 0), startCode);
        }
        QCOMPARE(lib()->StartupServiceWait(), beginCode ? 0 : startCode);
        QVERIFY(log().contains(logged));
        restart();
        if (damage != 2)
            QCOMPARE(readAll(db), before);
    }

    // The first start in two steps: the first-run password file and the
    // administrator exist once the start has ended, which a login waits for
    // by itself; a later start does the same on the store it made.
    void twoStepStartLetsTheLoginWaitForIt()
    {
        qunsetenv("HALVERN_ADMIN_PASSWORD");
        const QString file = path("first-run-password.txt");
        QCOMPARE(lib()->StartupServiceBegin(), 0);
        // A wrong password, asked for at once, is refused after the start.
        QVERIFY(lib()->SessionLogin("admin", "not-the-password", 0) != 0);
        const QByteArray pw = readAll(file).trimmed();
        QCOMPARE(pw.size(), 14);
        QCOMPARE(lib()->SessionLogin("admin", pw.constData(), 0), 0);
        QCOMPARE(lib()->StartupServiceWait(), 0);
        CUserBean user;
        QCOMPARE(lib()->SessionQueryUserInfo(user), 0);
        QCOMPARE(user.name, std::string("admin"));
        restart();

        QCOMPARE(lib()->StartupServiceBegin(), 0);
        QCOMPARE(lib()->SessionLogin("admin", pw.constData(), 0), 0);
        std::list<long long> devices;
        lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, devices);
        QVERIFY(!devices.empty());
    }

    // The dialog closed at once: the cleanup waits for the start, which
    // leaves a store the next start opens.
    void cleanupRightAfterTheTwoStepStart()
    {
        QCOMPARE(lib()->StartupServiceBegin(), 0);
        restart();
        QCOMPARE(lib()->StartupServiceBegin(), 0);
        QCOMPARE(lib()->StartupServiceWait(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }

    // The client holds the start's thread back while its dialog is put on
    // screen: nothing of the start runs until it is let go, a login lets it
    // go itself, and a cleanup of a start still held ends without hanging.
    void heldStartRunsOnlyWhenLetGoOrNeeded()
    {
        qunsetenv("HALVERN_ADMIN_PASSWORD");
        const QString file = path("first-run-password.txt");
        SvcHoldBackgroundStart();
        QCOMPARE(lib()->StartupServiceBegin(), 0);
        QVERIFY(!QFile::exists(file)); // written by the start, which is held
        QVERIFY(lib()->SessionLogin("admin", "not-the-password", 0) != 0);
        QVERIFY(QFile::exists(file));
        QCOMPARE(lib()->StartupServiceWait(), 0);
        restart();

        SvcHoldBackgroundStart();
        QCOMPARE(lib()->StartupServiceBegin(), 0);
        restart(); // the cleanup lets it go and waits for its end

        SvcHoldBackgroundStart();
        QCOMPARE(lib()->StartupServiceBegin(), 0);
        SvcReleaseBackgroundStart();
        QCOMPARE(lib()->StartupServiceWait(), 0);
        const QByteArray pw = readAll(file).trimmed();
        QCOMPARE(lib()->SessionLogin("admin", pw.constData(), 0), 0);
    }
};

HALVERN_TEST_MAIN(TestDataFolder)
#include "tst_data_folder.moc"
