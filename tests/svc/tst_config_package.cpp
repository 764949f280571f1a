// The configuration package: what an export holds and leaves out, refusal of
// any doubtful package before anything is kept, the import applied only at
// the next start with the stored passwords kept, and the storage figures of
// local recordings.

#include "fake_clock.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "store_sql.h"
#include "test_env.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QtTest>

#include <sys/stat.h>
#include <zip.h>

using HalvernTest::lib;

namespace {

// Drives the library through export, import and restart against real files in the test data
// folder, and reads the outcome back through the library's own getters. The first test writes one
// exported package, and later tests reuse it: they import it, edit copies of it into packages that
// must be refused, or cut it short to damage the staged file. The zip and JSON helpers at the top
// do that editing with libzip, independently of the library's own code. An accepted import only
// leaves a staged file, so tests call nextStart() to see it take effect. The tests share one store
// and run in declared order, so what one saves is seen by the next.
QString stagedPath()
{
    // The name has to match the one the library uses: tests look for the staged file here and also
    // write one themselves.
    return HalvernTest::dataDir() + QStringLiteral("config_import.zip");
}

// The next start of the program: the staged package applies before the
// library starts, as the client's main does it.
void nextStart()
{
    lib()->CleanupService();
    // The instance goes too, not just the service, so that settings read after the restart cannot
    // come from the old object's memory.
    CServiceManager::DelInstance();
    lib()->WriteVersionRecord();
    lib()->TakeImportCfgEffect();
    // A failed QCOMPARE returns from this helper only: the failure is recorded, but the calling
    // test carries on after nextStart().
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
}

// The login record as the login dialog reads it, before anybody logs in: with
// the saved passwords, which a session never gets.
CStartupParam loginRecord()
{
    CStartupParam s;
    // Logging out comes first because a session gets the record without its passwords. The login
    // further down gives the caller its session back.
    lib()->SessionLogout();
    const int rc = lib()->GetSysConfig(SysConfigId::STARTUP, &s);
    // QCOMPARE cannot be used in a function that returns a value, so a failure is passed on as a
    // user name that no test expects, and the caller's comparison of the user fails.
    if (rc != 0 || HalvernTest::loginAdmin() != 0)
        s.user = "(unreadable)";
    return s;
}

struct Entry
{
    QString name;
    QByteArray data;
    // Used by writeZip() only; readZip() leaves it false even for an entry that is a link.
    bool link = false;
};

// Gives the entries in archive order with their contents unpacked. A file that cannot be opened as
// a zip gives an empty list, so a caller that needs entries has to check for that.
QList<Entry> readZip(const QString& path)
{
    QList<Entry> out;
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err);
    if (!z)
        return out;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, zip_uint64_t(i), 0, &st);
        QByteArray data(int(st.size), '\0');
        zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
        zip_fread(f, data.data(), st.size);
        zip_fclose(f);
        out.append({QString::fromUtf8(st.name), data});
    }
    zip_close(z);
    return out;
}

// stored: entries kept uncompressed, so that their bytes can be changed in
// the file afterwards.
bool writeZip(const QString& path, const QList<Entry>& entries, bool stored = false)
{
    QFile::remove(path);
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z)
        return false;
    for (const Entry& e : entries) {
        // The last argument 0 leaves the buffer with the caller, and libzip reads it only in
        // zip_close(). The entries must therefore stay alive and unchanged until this function
        // returns.
        zip_source_t* s = zip_source_buffer(z, e.data.constData(), zip_uint64_t(e.data.size()), 0);
        const zip_int64_t idx = zip_file_add(z, e.name.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8);
        if (idx < 0)
            return false;
        if (stored)
            zip_set_file_compression(z, zip_uint64_t(idx), ZIP_CM_STORE, 0);
        // A Unix file mode sits in the upper 16 bits of the external attributes. S_IFLNK | 0777 is
        // 0xA1FF, which the shift turns into 0xA1FF0000: the entry then counts as a symbolic link,
        // with its data as it was.
        if (e.link)
            zip_file_set_external_attributes(z, zip_uint64_t(idx), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(S_IFLNK | 0777) << 16);
    }
    // The archive is written to disk only here, so the result of closing decides whether there is
    // a file at all.
    return zip_close(z) == 0;
}

QByteArray json(const QJsonObject& o)
{
    return QJsonDocument(o).toJson();
}

// A missing entry and one that is not a JSON object both give an empty object, so a test that
// checks for an absent field should also check for one that is present.
QJsonObject entryObject(const QList<Entry>& entries, const QString& name)
{
    for (const Entry& e : entries)
        if (e.name == name)
            return QJsonDocument::fromJson(e.data).object();
    return {};
}

// A name that is not in the list changes nothing and reports nothing.
void replaceEntry(QList<Entry>& entries, const QString& name, const QByteArray& data)
{
    for (Entry& e : entries)
        if (e.name == name)
            e.data = data;
}

} // namespace

// One library instance serves the whole class, replaced whenever a test calls nextStart().
// m_exported holds the path of the package written by the export test; tests that read it depend
// on that one having run before them.
class TestConfigPackage : public QObject
{
    Q_OBJECT

    QString m_exported;

private slots:
    void initTestCase()
    {
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        m_exported = HalvernTest::dataDir() + QStringLiteral("exported.zip");
    }
    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    void exportHoldsEveryRecordAndNoSecret()
    {
        CStartupParam startup;
        startup.autoLogin = 1;
        startup.user = "operator";
        // The passwords share the prefix "Secret-", so that one search of the package finds
        // whichever of them leaks.
        startup.password = "Secret-Login-7";
        startup.osPassword = "Secret-Os-7";
        startup.cloudPassword = "Secret-Cloud-7";
        QCOMPARE(lib()->SetSysConfig(SysConfigId::STARTUP, &startup), 0);
        CEmailParam mail;
        mail.smtpServer = "mail.example.org";
        mail.password = "Secret-Mail-7";
        QCOMPARE(lib()->SetSysConfig(SysConfigId::EMAIL, &mail), 0);

        // Must follow both saves, as the checks below look for traces of exactly these values.
        QCOMPARE(lib()->ExportSysConfig(m_exported), 0);

        // scripts/setup.sh installs unzip: a package it cannot test is a failure.
        const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
        QVERIFY2(!unzip.isEmpty(), "unzip is not installed");
        QProcess p;
        p.start(unzip, {QStringLiteral("-t"), m_exported});
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);

        const QList<Entry> entries = readZip(m_exported);
        QStringList names;
        QByteArray all;
        for (const Entry& e : entries) {
            names << e.name;
            // The unpacked contents are searched rather than the zip file itself, where
            // compression would hide a leaked password.
            all += e.data;
        }
        QStringList expected{QStringLiteral("manifest.json")};
        // The complete list of exported records: 14 ids, so 15 entries with the manifest. A record
        // that joins or leaves the export has to be changed here too.
        for (int id : {0, 1, 2, 3, 100, 102, 200, 201, 202, 203, 204, 901, 1000, 1100})
            expected << QStringLiteral("record_%1.json").arg(id);
        names.sort();
        expected.sort();
        QCOMPARE(names, expected);
        QVERIFY(!all.contains("Secret-"));
        QVERIFY(!all.contains("v1:")); // no encrypted secret either
        // With its quotes this finds only a key named exactly password, so even an empty password
        // field fails the test.
        QVERIFY(!all.contains("\"password\""));
        // Nor the login choices: a package cannot log anybody in, nor name whom.
        const QJsonObject s = entryObject(entries, QStringLiteral("record_100.json"));
        for (const char* local : {"autoLogin", "savePassword", "osAutoLogin", "user", "osUser",
                                  "cloudUser", "cloudDevice"})
            QVERIFY2(!s.contains(QLatin1String(local)), local);
        // Shows that the record was found and parsed; on an empty object the checks above would
        // pass without proving anything.
        QVERIFY(s.contains(QLatin1String("restoreWindows")));
        QCOMPARE(entryObject(entries, QStringLiteral("record_202.json"))
                     .value(QLatin1String("smtpServer"))
                     .toString(),
                 QStringLiteral("mail.example.org"));
    }

    void exportToAFolderThatCannotBeWrittenFails()
    {
        // The parent folders do not exist, and the export must report an error rather than create
        // them.
        QVERIFY(lib()->ExportSysConfig(HalvernTest::dataDir() + QStringLiteral("no/such/x.zip"))
                != 0);
        QVERIFY(!QFile::exists(HalvernTest::dataDir() + QStringLiteral("no/such/x.zip")));
    }

    void importAppliesAtTheNextStartWithPasswordsKept()
    {
        QVERIFY(QFile::exists(m_exported));
        // After the export: other values, and new passwords.
        CVideoParam video;
        // The package was exported with processMode 0. With 3 in the store, the checks below can
        // tell the running value from the imported one.
        video.processMode = 3;
        QCOMPARE(lib()->SetSysConfig(SysConfigId::VIDEO, &video), 0);
        CStartupParam startup;
        QCOMPARE(lib()->GetSysConfig(SysConfigId::STARTUP, &startup), 0);
        startup.user = "someone-else";
        startup.password = "Newer-Login-8";
        QCOMPARE(lib()->SetSysConfig(SysConfigId::STARTUP, &startup), 0);
        CEmailParam mail;
        QCOMPARE(lib()->GetSysConfig(SysConfigId::EMAIL, &mail), 0);
        mail.password = "Newer-Mail-8";
        QCOMPARE(lib()->SetSysConfig(SysConfigId::EMAIL, &mail), 0);

        QCOMPARE(lib()->ImportSysConfig(m_exported), 0);
        QVERIFY(QFile::exists(stagedPath()));
        // The running library goes on with what it has.
        CVideoParam running;
        QCOMPARE(lib()->GetSysConfig(SysConfigId::VIDEO, &running), 0);
        // Still 3: the import has checked and staged the package but has not touched the store.
        QCOMPARE(running.processMode, 3);

        nextStart();
        CVideoParam applied;
        QCOMPARE(lib()->GetSysConfig(SysConfigId::VIDEO, &applied), 0);
        // 0 comes from the package and replaces the 3 saved after the export.
        QCOMPARE(applied.processMode, 0);
        const CStartupParam s = loginRecord();
        // The login choices stay this installation's own.
        QCOMPARE(s.user, std::string("someone-else"));
        QCOMPARE(s.password, std::string("Newer-Login-8"));
        // This password was last set by the export test. The record has since been saved from a
        // copy read within a session, which carries no passwords, and has been through an import:
        // neither may blank it.
        QCOMPARE(s.osPassword, std::string("Secret-Os-7"));
        CEmailParam m;
        QCOMPARE(lib()->GetSysConfig(SysConfigId::EMAIL, &m), 0);
        QCOMPARE(m.password, std::string("Newer-Mail-8"));
        // The staged file has to go once it is applied, or each later start would apply it again.
        QVERIFY(!QFile::exists(stagedPath()));

        // Applied once: a later start leaves later changes alone.
        video.processMode = 1;
        QCOMPARE(lib()->SetSysConfig(SysConfigId::VIDEO, &video), 0);
        nextStart();
        QCOMPARE(lib()->GetSysConfig(SysConfigId::VIDEO, &applied), 0);
        // 1 differs from the package's 0 and from the earlier 3, so a second application of the
        // package would show.
        QCOMPARE(applied.processMode, 1);
    }

    // An imported package once made the next start log in as the
    // administrator whose password was saved.
    void importedPackageNeverTurnsOnTheLogin()
    {
        CStartupParam saved;
        saved.savePassword = 1;
        saved.user = "admin";
        saved.password = HalvernTest::adminPassword();
        QCOMPARE(lib()->SetSysConfig(SysConfigId::STARTUP, &saved), 0);
        const QString path = HalvernTest::dataDir() + QStringLiteral("older.zip");
        QCOMPARE(lib()->ExportSysConfig(path), 0);
        // As an older package carried them: the login choices, turned on.
        QList<Entry> entries = readZip(path);
        // Editing a fresh export keeps the manifest and the other records valid, so the import is
        // accepted and only the login fields are put to the test.
        QJsonObject startup = entryObject(entries, QStringLiteral("record_100.json"));
        startup[QStringLiteral("autoLogin")] = 1;
        startup[QStringLiteral("savePassword")] = 1;
        startup[QStringLiteral("osAutoLogin")] = 1;
        startup[QStringLiteral("user")] = QStringLiteral("intruder");
        startup[QStringLiteral("restoreWindows")] = 0;
        replaceEntry(entries, QStringLiteral("record_100.json"), json(startup));
        QVERIFY(writeZip(path, entries));

        QCOMPARE(lib()->ImportSysConfig(path), 0);
        nextStart();
        const CStartupParam s = loginRecord();
        QCOMPARE(s.autoLogin, 0);
        QCOMPARE(s.osAutoLogin, 0);
        QCOMPARE(s.savePassword, 1);
        // The user tells whose login choices were kept: the package says "intruder", this
        // installation "admin". savePassword is 1 in both and could not show it.
        QCOMPARE(s.user, std::string("admin"));
        QCOMPARE(s.password, std::string(HalvernTest::adminPassword()));
        // The rest of the record is applied.
        QCOMPARE(s.restoreWindows, 0);
    }

    // Each string selects a branch in refusedPackages(), and for the entries with unwanted names
    // it is also the name, or the start of it. A new row needs its branch there; without one the
    // package would go in unchanged and be accepted.
    void refusedPackages_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("entry climbing out") << "../x";
        QTest::newRow("absolute entry") << "/etc/x.json";
        QTest::newRow("entry in a folder") << "sub/record_0.json";
        QTest::newRow("link entry") << "link";
        QTest::newRow("unknown record") << "record_900";
        QTest::newRow("read-only skin colours") << "record_1101";
        QTest::newRow("retention out of range") << "retention";
        QTest::newRow("text where a number goes") << "type";
        // Regression: the whole-number test came before the range, turning
        // 1e300 into an integer (undefined behaviour, caught by UBSan).
        QTest::newRow("number beyond any integer") << "huge";
        QTest::newRow("unknown field") << "field";
        QTest::newRow("password inside") << "secret";
        QTest::newRow("folder with ..") << "dotdot";
        QTest::newRow("relative folder") << "relative";
        QTest::newRow("interval not offered") << "interval";
        QTest::newRow("language not installed") << "language";
        QTest::newRow("no manifest") << "nomanifest";
        QTest::newRow("manifest of another version") << "version";
        QTest::newRow("record not listed") << "unlisted";
        QTest::newRow("too many entries") << "many";
        QTest::newRow("not a zip") << "garbage";
        // Regression: a value changed inside the archive was accepted.
        QTest::newRow("entry not matching its CRC") << "crc";
    }
    void refusedPackages()
    {
        QFETCH(QString, change);
        // Clears what an earlier test or row may have staged, so that the check at the end speaks
        // of this import alone.
        QFile::remove(stagedPath());
        // Every row starts again from the untouched export and makes one change, so a refusal can
        // be put down to that change. The no-manifest case removes the first entry, and so relies
        // on the export writing manifest.json first.
        QList<Entry> entries = readZip(m_exported);
        QVERIFY(!entries.isEmpty());
        const QString path = HalvernTest::dataDir() + QStringLiteral("refused.zip");
        // Sets one field of one record and puts the record back; the other fields keep their
        // values.
        auto edit = [&](const QString& name, const char* key, const QJsonValue& value) {
            QJsonObject o = entryObject(entries, name);
            o[QLatin1String(key)] = value;
            replaceEntry(entries, name, json(o));
        };
        // Well-formed JSON, so that the added entries are not refused merely because they cannot
        // be parsed.
        const QByteArray someJson = json(QJsonObject{{QStringLiteral("a"), 1}});
        if (change == QLatin1String("../x") || change.startsWith(QLatin1Char('/'))
            || change.startsWith(QLatin1String("sub/")))
            entries.append({change, someJson});
        else if (change == QLatin1String("link")) {
            for (Entry& e : entries)
                if (e.name == QLatin1String("record_0.json"))
                    e.link = true; // a valid record, but stored as a link
        } else if (change == QLatin1String("record_900") || change == QLatin1String("record_1101"))
            entries.append({change + QStringLiteral(".json"), someJson});
        else if (change == QLatin1String("retention"))
            edit(QStringLiteral("record_102.json"), "alarmLogRetention", 7);
        else if (change == QLatin1String("type"))
            edit(QStringLiteral("record_0.json"), "protocol", QStringLiteral("1"));
        else if (change == QLatin1String("huge"))
            edit(QStringLiteral("record_0.json"), "processMode", 1e300);
        else if (change == QLatin1String("field"))
            edit(QStringLiteral("record_0.json"), "extra", 1);
        else if (change == QLatin1String("secret"))
            edit(QStringLiteral("record_202.json"), "password", QStringLiteral("x"));
        else if (change == QLatin1String("dotdot"))
            edit(QStringLiteral("record_2.json"), "folder", QStringLiteral("/tmp/../etc/"));
        else if (change == QLatin1String("relative"))
            edit(QStringLiteral("record_3.json"), "localFolder", QStringLiteral("Record/"));
        else if (change == QLatin1String("interval"))
            edit(QStringLiteral("record_201.json"), "syncIntervalMin", 7);
        else if (change == QLatin1String("language"))
            edit(QStringLiteral("record_901.json"), "value", QStringLiteral("../../x"));
        else if (change == QLatin1String("nomanifest"))
            entries.removeFirst();
        else if (change == QLatin1String("version"))
            edit(QStringLiteral("manifest.json"), "version", 2);
        else if (change == QLatin1String("unlisted")) {
            // Drops the last id from the manifest's list while its record stays in the archive,
            // which leaves one entry the manifest does not mention.
            QJsonObject m = entryObject(entries, QStringLiteral("manifest.json"));
            QJsonArray ids = m.value(QLatin1String("records")).toArray();
            ids.removeLast();
            m[QLatin1String("records")] = ids;
            replaceEntry(entries, QStringLiteral("manifest.json"), json(m));
        } else if (change == QLatin1String("many")) {
            // 40 more entries on top of the 15 exported make 55.
            for (int i = 0; i < 40; ++i)
                entries.append({QStringLiteral("extra_%1.json").arg(i), someJson});
        }
        if (change == QLatin1String("garbage")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Begins with the signature of a real zip entry, so looking at the first bytes alone
            // would not be enough to refuse it.
            f.write("PK\x03\x04 this is no archive");
        } else if (change == QLatin1String("crc")) {
            // A valid package, then one value changed in place behind the
            // archive's back: same length, still a valid record.
            QVERIFY(writeZip(path, entries, true));
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QByteArray bytes = f.readAll();
            // The text can be found because the entries were stored uncompressed. It must match
            // the exported JSON exactly, including the space after the colon and the value 0.
            const int at = bytes.indexOf("\"processMode\": 0");
            QVERIFY(at >= 0);
            // The key with its quotes, colon and space is 15 characters long, so at + 15 is the
            // digit itself. 0 becomes 1, a value the library accepts elsewhere, which leaves the
            // checksum as the only thing that is wrong.
            bytes[at + int(qstrlen("\"processMode\": "))] = '1';
            // Reading left the position at the end of the file; without going back, the changed
            // bytes would be appended as a second copy.
            QVERIFY(f.seek(0));
            QCOMPARE(f.write(bytes), qint64(bytes.size()));
        } else {
            QVERIFY(writeZip(path, entries));
        }
        QVERIFY(lib()->ImportSysConfig(path) != 0);
        // The error code alone is not enough: a refused package left in place would be picked up
        // at the next start.
        QVERIFY2(!QFile::exists(stagedPath()), "nothing is staged");
    }

    void missingPackageFileIsRefused()
    {
        QVERIFY(lib()->ImportSysConfig(HalvernTest::dataDir() + QStringLiteral("none.zip")) != 0);
        // The path exists but is a folder, not a file.
        QVERIFY(lib()->ImportSysConfig(HalvernTest::dataDir()) != 0);
    }

    // A staged file damaged between the import and the start is set aside, never
    // half applied.
    void damagedStagedPackageIsSetAside()
    {
        CVideoParam before;
        QCOMPARE(lib()->GetSysConfig(SysConfigId::VIDEO, &before), 0);
        {
            // The inner block closes both files, so the damaged one is fully on disk before the
            // restart reads it.
            QFile f(stagedPath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            QFile exported(m_exported);
            QVERIFY(exported.open(QIODevice::ReadOnly));
            // A zip keeps its directory of entries at the end, so the first 200 bytes alone do not
            // make an archive that can be opened.
            f.write(exported.readAll().left(200));
        }
        nextStart();
        // nextStart() has also checked that the library started and the login worked, so a damaged
        // package does not block the start.
        QVERIFY(!QFile::exists(stagedPath()));
        const QStringList aside = QDir(HalvernTest::dataDir())
                                      .entryList({QStringLiteral("config_import.zip.rejected-*")});
        // The file is renamed, not deleted. Exactly one match also shows that the packages refused
        // earlier, at import, left nothing of this kind behind.
        QCOMPARE(aside.size(), 1);
        CVideoParam after;
        QCOMPARE(lib()->GetSysConfig(SysConfigId::VIDEO, &after), 0);
        QVERIFY(after == before);
    }

    void diskFigures()
    {
        unsigned long long total = 0;
        unsigned long long free = 0;
        // A folder that does not exist yet is measured on the disk that will hold it.
        const std::string folder =
            (HalvernTest::dataDir() + QStringLiteral("a/b/Record/")).toStdString();
        QCOMPARE(lib()->GetCruDiskTotalSpace(folder, total), 0);
        QCOMPARE(lib()->GetCruDiskFreeSpace(folder, free), 0);
        const QStorageInfo disk(HalvernTest::dataDir());
        // The figures are whole decimal gigabytes, rounded down: 512110190592 bytes read as 512.
        QCOMPARE(total, static_cast<unsigned long long>(disk.bytesTotal()) / 1000000000ULL);
        // Free space changes while the test runs, so it is only held against the total.
        QVERIFY(free <= total);
        QVERIFY(lib()->GetCruDiskFreeSpace("relative/Record/", free) != 0);
        QVERIFY(lib()->GetCruDiskFreeSpace("", free) != 0);

        const QString dir = HalvernTest::dataDir() + QStringLiteral("sizes/");
        QVERIFY(QDir().mkpath(dir + QStringLiteral("sub")));
        // A failed QVERIFY in here leaves the lambda only, and the test goes on to the size
        // checks.
        auto put = [](const QString& p, int n) {
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(n, 'x'));
        };
        put(dir + QStringLiteral("one.mp4"), 1000);
        put(dir + QStringLiteral("sub/two.mp4"), 234);
        put(HalvernTest::dataDir() + QStringLiteral("outside.mp4"), 5000);
        QVERIFY(QFile::link(HalvernTest::dataDir() + QStringLiteral("outside.mp4"),
                            dir + QStringLiteral("link.mp4")));
        // 1000 + 234: subfolders count, but the link to the 5000-byte file outside the folder is
        // not followed, which would give 6234 here.
        QCOMPARE(lib()->GetDirFileSize(dir), 1234ULL);
        // A folder that does not exist has size 0; the result has no separate way to report an
        // error.
        QCOMPARE(lib()->GetDirFileSize(dir + QStringLiteral("none/")), 0ULL);
        QCOMPARE(lib()->GetWndRecordMapSize(), 0);
        QCOMPARE(lib()->SaveCruRecordInfo(dir.toStdString(), 20, 512, true), 0);
        QVERIFY(lib()->SaveCruRecordInfo("", 20, 512, true) != 0);
    }

    // A figure the store holds beyond its field's type (a damaged or
    // hand-edited store) reads as the field's default, not wrapped round to
    // another figure (1e10 GB read as 1410065408 GB, 2^32 MB as 0 MB).
    void storedFigureBeyondItsTypeReadsAsTheDefault()
    {
        // Kept so that the last line can put the record back for the tests that follow.
        CRecordParam before;
        QCOMPARE(lib()->GetSysConfig(SysConfigId::RECORD, &before), 0);
        // With the row gone the library answers with its defaults. Reading them here spares the
        // test from repeating the numbers, and the insert below gets a free id.
        QVERIFY(HalvernTest::runOnStore("DELETE FROM config WHERE id = 3"));
        CRecordParam defaults;
        QCOMPARE(lib()->GetSysConfig(SysConfigId::RECORD, &defaults), 0);
        QVERIFY(
            HalvernTest::runOnStore("INSERT INTO config(id, data) VALUES(3, '{\"storageGB\": 1e10, "
                                    "\"fileSizeMB\": 4294967296, \"maxLocalRecordings\": 7}')"));
        // The library is not restarted after the insert, so this passes only if the getter sees
        // what the store holds now.
        CRecordParam r;
        QCOMPARE(lib()->GetSysConfig(SysConfigId::RECORD, &r), 0);
        QCOMPARE(r.maxLocalRecordings, 7u); // the row is read
        QCOMPARE(r.storageGB, defaults.storageGB);
        QCOMPARE(r.fileSizeMB, defaults.fileSizeMB);
        QCOMPARE(lib()->SetSysConfig(SysConfigId::RECORD, &before), 0);
    }

    // While record 201's sync is on, the online devices take this computer's
    // time once per interval, and not before.
    void deviceClocksSyncEveryInterval()
    {
        long long device = -1;
        std::list<long long> ids;
        lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids);
        for (long long id : ids) {
            const N_TIME_T t = lib()->DevGetCurrentTime(id);
            // Skips a device that gives time 0, and asks for more than 5 seconds of difference so
            // that a later correction is plain to see.
            if (t != 0 && qAbs(t - QDateTime::currentSecsSinceEpoch()) > 5) {
                device = id;
                break;
            }
        }
        QVERIFY2(device >= 0, "the simulated site has a device whose clock is off");
        // Asks the device anew at each call, so the polling below sees the change as it happens.
        auto offset = [device] {
            return qAbs(lib()->DevGetCurrentTime(device) - QDateTime::currentSecsSinceEpoch());
        };
        {
            HalvernTest::FakeClock clock;
            CServiceParam sync;
            sync.autoTimeSync = 1;
            sync.syncIntervalMin = 5;
            QCOMPARE(lib()->SetSysConfig(SysConfigId::SERVICE, &sync), 0);
            // Four of the five minutes pass: 240 seconds of an interval of 300.
            clock.allowThreads(4 * 60 * 1000);
            // Must come before the next check. That one expects nothing to have happened, which
            // means little while threads are still working through the time allowed.
            QVERIFY(clock.settle());
            QVERIFY(offset() > 5);
            // 240 + 61 makes 301 seconds, just past the interval.
            clock.allowThreads(61 * 1000);
            // Polls instead of checking once, because the correction is made on another thread.
            // Two seconds leave room for clocks that count in whole seconds.
            QTRY_VERIFY(offset() <= 2);
            // Switched off while the fake clock still exists, so that no sync stays active for
            // later tests.
            sync.autoTimeSync = 0;
            QCOMPARE(lib()->SetSysConfig(SysConfigId::SERVICE, &sync), 0);
        }
    }

    // The closing separator is what marks a folder: "/Record/" keeps it, while "/a/b.zip" must not
    // gain one. "/" is first and last separator at once and has to survive as it is, and an empty
    // path must not turn into "/".
    void folderPathsKeepTheirClosingSeparator_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("root folder") << "/Record/"
                                     << "/Record/";
        QTest::newRow("doubled separators") << "/a//b/"
                                            << "/a/b/";
        QTest::newRow("file") << "/a/b.zip"
                              << "/a/b.zip";
        QTest::newRow("root") << "/"
                              << "/";
        QTest::newRow("empty") << ""
                               << "";
    }
    // Regression: a folder lost its closing "/" and "/" chosen as recording
    // folder was stored as "/Record".
    void folderPathsKeepTheirClosingSeparator()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QString converted;
        CCommonUtil::ConvertFolderPath(in, converted);
        QCOMPARE(converted, out);
    }
};

HALVERN_TEST_MAIN(TestConfigPackage)
#include "tst_config_package.moc"
