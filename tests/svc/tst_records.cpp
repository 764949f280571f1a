// Configuration records: defaults, round trips, refusals, persistence,
// secrets at rest and side effects.

#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <atomic>
#include <thread>

using HalvernTest::lib;

namespace {

// Restarts the library; with `login`, the administrator logs in again.
// Without, the test reads what the login dialog reads (saved passwords).
void restartLibrary(bool login = true)
{
    // The old library ends and its object is dropped before StartupService runs again. Each step
    // goes through lib() anew, so no pointer is kept across DelInstance.
    lib()->CleanupService();
    CServiceManager::DelInstance();
    // A failed QCOMPARE returns from this helper only: the login is then skipped, but the calling
    // test goes on with its next line.
    QCOMPARE(lib()->StartupService(), 0);
    if (login)
        QCOMPARE(HalvernTest::loginAdmin(), 0);
}

// The stored configuration records, read beside the running library. A
// refused write leaves them as they were (the operation log does record the
// refusal, so the whole file is no measure).
QByteArray configRows()
{
    // Stays empty when the file cannot be opened or the query cannot be prepared, so such a
    // failure reads like an empty table.
    QByteArray rows;
    sqlite3* db = nullptr;
    const QByteArray path = QFile::encodeName(HalvernTest::dataDir() + "halvern.db");
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        // The order by id makes two dumps comparable byte for byte. A row with id 7 and data x
        // adds the line "7=x".
        if (sqlite3_prepare_v2(db, "SELECT id, data FROM config ORDER BY id", -1, &st, nullptr)
            == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW)
                rows += QByteArray::number(sqlite3_column_int64(st, 0)) + '='
                        + reinterpret_cast<const char*>(sqlite3_column_text(st, 1)) + '\n';
        }
        // SQLite accepts a null statement here, so a failed prepare needs no branch of its own.
        // Finalizing has to come before sqlite3_close, which refuses to close a connection with an
        // open statement.
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return rows;
}

QByteArray databaseBytes()
{
    // The write-ahead log holds fresh writes until a checkpoint: read both.
    QByteArray all;
    for (const char* suffix : {"", "-wal"}) {
        QFile f(HalvernTest::dataDir() + QStringLiteral("halvern.db") + QLatin1String(suffix));
        // A log that does not exist is passed over, as SQLite usually removes it when the last
        // connection closes. The caller checks that something was read.
        if (f.open(QIODevice::ReadOnly))
            all += f.readAll();
    }
    return all;
}

class SoundObserver : public IObserver<int>
{
public:
    void Update(int* on) override
    {
        // The value goes in before the count rises. The vector has no lock, so a test reads it
        // only after it has seen the atomic counter move.
        values.push_back(*on);
        ++calls;
    }
    std::vector<int> values;
    std::atomic<int> calls{0};
};

// Keeps a copy of each event it is handed. The mutex lets the test poll count and last while
// Update runs on another thread.
class EventCounter : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* e) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back(*e);
    }
    int count(int code)
    {
        std::lock_guard<std::mutex> lock(mutex);
        int n = 0;
        for (const auto& e : events)
            n += e.code == code;
        return n;
    }
    CEventBean last(int code)
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Searched from the newest event back. Without a match the caller gets a default bean, so
        // the tests wait for count to rise before they ask for last.
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->code == code)
                return *it;
        return {};
    }
    std::mutex mutex;
    std::vector<CEventBean> events;
};

// Writes a changed record, reads it back, resets it: the generic round trip.
template<class T, class Change> void roundTrip(int id, Change change)
{
    // A default-built T is the expected default record. The store must hold no change of this id
    // yet, and the reset at the end leaves it that way.
    T fresh;
    T read;
    change(read); // make sure Get really overwrites
    QCOMPARE(lib()->GetSysConfig(id, &read), 0);
    QVERIFY2(read == fresh, "a fresh store reads the defaults");

    T changed;
    change(changed);
    // A change that happened to set the default values would make the whole round trip prove
    // nothing.
    QVERIFY(!(changed == fresh));
    QCOMPARE(lib()->SetSysConfig(id, &changed), 0);
    T back;
    QCOMPARE(lib()->GetSysConfig(id, &back), 0);
    QVERIFY(back == changed);

    QCOMPARE(lib()->ResetSysConfig(id), 0);
    // Starts out changed, so a read that returned 0 without writing anything would fail the
    // comparison below.
    T reset;
    change(reset);
    QCOMPARE(lib()->GetSysConfig(id, &reset), 0);
    QVERIFY(reset == fresh);
}

} // namespace

// Qt Test runs the slots in the order they stand, and they share one running library and its
// store. The round trips come first because they expect defaults. A slot that restarts the library
// logs the administrator in again before it ends, as the later ones write records.
class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }
    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    void roundTripsOfEveryWritableRecord()
    {
        roundTrip<CVideoParam>(SysConfigId::VIDEO, [](CVideoParam& r) {
            r.streamType = 1;
            r.protocol = 0;
        });
        roundTrip<CAudioParam>(SysConfigId::AUDIO, [](CAudioParam& r) { r.compression = 6; });
        roundTrip<CSnapshotParam>(SysConfigId::SNAPSHOT, [](CSnapshotParam& r) {
            r.burstCount = 7;
            r.folder = QStringLiteral("/tmp/snaps/");
        });
        roundTrip<CRecordParam>(SysConfigId::RECORD, [](CRecordParam& r) {
            r.storageGB = 999;
            r.downloadFolder = QStringLiteral("/tmp/dl/");
        });
        // The saved login password is not read back while a session is open
        // (the rights test covers it); the rest of the record is.
        roundTrip<CStartupParam>(SysConfigId::STARTUP, [](CStartupParam& r) {
            r.autoLogin = 1;
            r.server = "10.1.2.3";
        });
        roundTrip<CLogParam>(SysConfigId::LOG, [](CLogParam& r) { r.alarmLogRetention = 3; });
        roundTrip<CAlarmParam>(SysConfigId::ALARM, [](CAlarmParam& r) { r.repeatTimes = 5; });
        roundTrip<CServiceParam>(SysConfigId::SERVICE,
                                 [](CServiceParam& r) { r.syncIntervalMin = 1440; });
        roundTrip<CEmailParam>(SysConfigId::EMAIL, [](CEmailParam& r) { r.password = "mail-pw"; });
        roundTrip<CPreventionParam>(SysConfigId::PREVENTION, [](CPreventionParam& r) {
            r.threshold = QStringLiteral("38.0");
        });
        // Works only while flag 14 is not 0 by default: roundTrip demands a difference.
        roundTrip<CAttributeParam>(SysConfigId::ATTRIBUTE,
                                   [](CAttributeParam& r) { r.flags[14] = 0; });
        roundTrip<CWallParam>(SysConfigId::WALL, [](CWallParam& r) { r.selectedWindowOnTop = 0; });
    }

    void valueRecords()
    {
        // Language and skin are a bare string and int, not record classes. The pointer carries no
        // type, so the id alone tells the library what it points to.
        std::string lang;
        QCOMPARE(lib()->GetSysConfig(SysConfigId::LANGUAGE, &lang), 0);
        QCOMPARE(lang, CCustomizedInfo().languageCode);
        std::string chs = "Chs";
        QCOMPARE(lib()->SetSysConfig(SysConfigId::LANGUAGE, &chs), 0);
        QCOMPARE(lib()->GetSysConfig(SysConfigId::LANGUAGE, &lang), 0);
        QCOMPARE(lang, std::string("Chs"));

        int skin = -1;
        QCOMPARE(lib()->GetSysConfig(SysConfigId::SKIN, &skin), 0);
        QCOMPARE(skin, 0);
    }

    void refusals_data()
    {
        // The kind is an index into the records array of refusals(): row "language not shipped"
        // has kind 5 and so sends notShipped, "Fra". New rows need an entry there at the same
        // position.
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("kind");
        QTest::newRow("log retention 4") << int(SysConfigId::LOG) << 0;
        QTest::newRow("sync interval 7") << int(SysConfigId::SERVICE) << 1;
        QTest::newRow("temperature unit 2") << int(SysConfigId::PREVENTION) << 2;
        QTest::newRow("empty language") << int(SysConfigId::LANGUAGE) << 3;
        QTest::newRow("skin 3") << int(SysConfigId::SKIN) << 4;
        // Regression: any text was stored as the language code.
        QTest::newRow("language not shipped") << int(SysConfigId::LANGUAGE) << 5;
        QTest::newRow("language as a path") << int(SysConfigId::LANGUAGE) << 6;
    }

    void refusals()
    {
        QFETCH(int, id);
        QFETCH(int, kind);
        const QByteArray before = configRows();
        // Each record keeps its defaults but for one field, so that field is what the refusal is
        // about.
        CLogParam log;
        log.operationLogRetention = 4;
        CServiceParam service;
        service.syncIntervalMin = 7;
        CPreventionParam prevention;
        prevention.temperatureUnit = 2;
        std::string language;
        int skin = 3;
        std::string notShipped = "Fra";
        std::string path = "../../tmp/x";
        void* records[] = {&log, &service, &prevention, &language, &skin, &notShipped, &path};
        QVERIFY(lib()->SetSysConfig(id, records[kind]) != 0);
        QCOMPARE(configRows(), before);
    }

    void readOnlyAndUnknownIds()
    {
        CCustomizedInfo info;
        QVERIFY(lib()->SetSysConfig(SysConfigId::CUSTOMIZED, &info) != 0);
        QVERIFY(lib()->ResetSysConfig(SysConfigId::CUSTOMIZED) != 0);
        CCustomMainColor color;
        QVERIFY(lib()->SetSysConfig(SysConfigId::MAIN_COLOR, &color) != 0);
        QVERIFY(lib()->ResetSysConfig(SysConfigId::MAIN_COLOR) != 0);

        // Unknown ids never touch the caller's memory.
        char canary[64];
        // A known pattern in all 64 bytes, compared after the whole loop: a read that wrote even a
        // single different byte would show.
        memset(canary, 0x5a, sizeof canary);
        for (int id : {-1, 4, 101, 205, 902, 1102, 22}) {
            QVERIFY(lib()->GetSysConfig(id, canary) != 0);
            QVERIFY(lib()->SetSysConfig(id, canary) != 0);
            QVERIFY(lib()->ResetSysConfig(id) != 0);
        }
        for (char c : canary)
            QCOMPARE(c, char(0x5a));
        QVERIFY(lib()->GetSysConfig(SysConfigId::STARTUP, nullptr) != 0);
    }

    void skinDerivesMainColor()
    {
        int black = 1;
        QCOMPARE(lib()->SetSysConfig(SysConfigId::SKIN, &black), 0);
        CCustomMainColor color;
        QCOMPARE(lib()->GetSysConfig(SysConfigId::MAIN_COLOR, &color), 0);
        QCOMPARE(color.skinName, std::string("Black"));
        QCOMPARE(color.styleSheetFile, QStringLiteral("style_black.qss"));
        for (int i = 1; i <= 6; ++i)
            QVERIFY(color.colorKeys.count("CustomColor" + std::to_string(i)));
        QCOMPARE(lib()->ResetSysConfig(SysConfigId::SKIN), 0);
        QCOMPARE(lib()->GetSysConfig(SysConfigId::MAIN_COLOR, &color), 0);
        QCOMPARE(color.skinName, std::string("White"));

        // With no store to read the skin from (the file is not a database),
        // the read fails but leaves the default skin's colours, which the
        // style texts of the client's message about it need whole.
        lib()->CleanupService();
        CServiceManager::DelInstance();
        // Kept to be put back. The variable is changed only while no library runs, between
        // DelInstance and StartupService.
        const QByteArray ownDir = qgetenv("HALVERN_DATA_DIR");
        QTemporaryDir junkDir;
        QFile junk(junkDir.path() + QStringLiteral("/halvern.db"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        // 64 KiB of one repeated byte: a SQLite file begins with a fixed header text, so the
        // library cannot open this as its store.
        QVERIFY(junk.write(QByteArray(64 * 1024, '\x5a')) == 64 * 1024);
        junk.close();
        qputenv("HALVERN_DATA_DIR", QFile::encodeName(junkDir.path()));
        QVERIFY(lib()->StartupService() != 0);
        CCustomMainColor stopped;
        // The result is checked only after the data folder is restored and the library runs again.
        // A check failing here would return at once and leave the later slots with the junk
        // folder.
        const int rc = lib()->GetSysConfig(SysConfigId::MAIN_COLOR, &stopped);
        lib()->CleanupService();
        CServiceManager::DelInstance();
        qputenv("HALVERN_DATA_DIR", ownDir);
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        QVERIFY(rc != 0);
        QCOMPARE(stopped.skinName, std::string("White"));
        for (int i = 1; i <= 6; ++i)
            QVERIFY(stopped.colorKeys.count("CustomColor" + std::to_string(i)));
    }

    void persistsAcrossRestart()
    {
        CStartupParam p;
        p.server = "vms.example";
        p.port = 6003;
        p.password = "keep-me";
        QCOMPARE(lib()->SetSysConfig(SysConfigId::STARTUP, &p), 0);
        restartLibrary(false);
        CStartupParam back;
        QCOMPARE(lib()->GetSysConfig(SysConfigId::STARTUP, &back), 0);
        QVERIFY(back == p);
        // The saved password had to be read without a session; from here on the reset and the
        // later slots need one.
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        QCOMPARE(lib()->ResetSysConfig(SysConfigId::STARTUP), 0);
    }

    void secretsAreNotStoredInTheClear()
    {
        CStartupParam p;
        p.autoLogin = 1;
        p.password = "Clear-Server-Pw-123";
        p.cloudPassword = "Clear-Cloud-Pw-456";
        // Searched for on disk like the others, though not compared after the restart.
        p.osPassword = "Clear-Os-Pw-789";
        QCOMPARE(lib()->SetSysConfig(SysConfigId::STARTUP, &p), 0);
        CEmailParam mail;
        mail.password = "Clear-Mail-Pw-000";
        QCOMPARE(lib()->SetSysConfig(SysConfigId::EMAIL, &mail), 0);
        restartLibrary(false); // checkpoint and reopen: everything must be on disk

        const QByteArray bytes = databaseBytes();
        QVERIFY(!bytes.isEmpty());
        for (const char* secret :
             {"Clear-Server-Pw-123", "Clear-Cloud-Pw-456", "Clear-Os-Pw-789", "Clear-Mail-Pw-000"})
            QVERIFY2(!bytes.contains(secret), secret);

        CStartupParam back;
        // Read before the login, because an open session gets the saved login password back empty.
        QCOMPARE(lib()->GetSysConfig(SysConfigId::STARTUP, &back), 0);
        QCOMPARE(back.password, p.password);
        QCOMPARE(back.cloudPassword, p.cloudPassword);
        QCOMPARE(HalvernTest::loginAdmin(), 0); // the mail page's reader
        CEmailParam mailBack;
        QCOMPARE(lib()->GetSysConfig(SysConfigId::EMAIL, &mailBack), 0);
        QCOMPARE(mailBack.password, mail.password);

        // The key file is the owner's alone.
        const QFile::Permissions perms = QFile::permissions(HalvernTest::dataDir() + "secret.key");
        QVERIFY(perms & QFile::ReadOwner);
        QVERIFY(!(perms
                  & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther)));
    }

    void alarmSoundSwitchNotifiesOnce()
    {
        SoundObserver obs;
        QCOMPARE(lib()->AlarmSoundAttachEvent(&obs), 0);
        CAlarmParam p;
        QCOMPARE(lib()->GetSysConfig(SysConfigId::ALARM, &p), 0);
        // Flipped from whatever is stored, 1 to 0 or 0 to 1, so the write is a change in either
        // case.
        p.soundEnabled = p.soundEnabled ? 0 : 1;
        QCOMPARE(lib()->SetSysConfig(SysConfigId::ALARM, &p), 0);
        QTRY_COMPARE(obs.calls.load(), 1);
        QCOMPARE(obs.values.front(), p.soundEnabled);

        // Unchanged switch: no notification.
        p.repeatTimes = 10;
        QCOMPARE(lib()->SetSysConfig(SysConfigId::ALARM, &p), 0);
        // The notification comes later than the write, so the queue is emptied first; otherwise a
        // count still at 1 could just mean too early.
        lib()->WaitEventsDelivered();
        QCOMPARE(obs.calls.load(), 1);
        // Detached before the reset, which flips the switch back and would count as a second call.
        // It also has to happen before obs leaves the scope.
        QCOMPARE(lib()->AlarmSoundDetachEvent(&obs), 0);
        QCOMPARE(lib()->ResetSysConfig(SysConfigId::ALARM), 0);
        lib()->WaitEventsDelivered();
        QCOMPARE(obs.calls.load(), 1);
    }

    void temperatureUnitPostsEvent91()
    {
        EventCounter obs;
        QCOMPARE(lib()->AttachServiceEvent(&obs, EVENT_GROUP_TEMPERATURE_UNIT), 0);
        CPreventionParam p;
        // 0 has to differ from the default unit: the reset below must be a change again to post
        // the second event, whose p2 is not 0.
        p.temperatureUnit = 0;
        QCOMPARE(lib()->SetSysConfig(SysConfigId::PREVENTION, &p), 0);
        QTRY_COMPARE(obs.count(SvcEvent::TEMPERATURE_UNIT), 1);
        QCOMPARE(obs.last(SvcEvent::TEMPERATURE_UNIT).p2, 0LL);
        QCOMPARE(lib()->ResetSysConfig(SysConfigId::PREVENTION), 0);
        QTRY_COMPARE(obs.count(SvcEvent::TEMPERATURE_UNIT), 2);
        QVERIFY(obs.last(SvcEvent::TEMPERATURE_UNIT).p2 != 0);
        QCOMPARE(lib()->DetachServiceEvent(&obs, EVENT_GROUP_TEMPERATURE_UNIT), 0);
    }
};

HALVERN_TEST_MAIN(TestRecords)
#include "tst_records.moc"
