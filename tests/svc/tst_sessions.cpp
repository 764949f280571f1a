// Sessions of the embedded server: where a login is accepted, the lock after
// failed attempts (with an injected clock), accounts kept only as hashes,
// rights by level, the session's events and the cloud-account login.

#include "common_util.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_codes.h"
#include "test_env.h"

#include "../../svc/src/session_hooks.h"

#include <QFile>
#include <QHostInfo>
#include <QtTest>

#include <mutex>
#include <vector>

namespace {

// Time in seconds as the library sees it through fakeNow. It stands still until a test adds to it,
// so lock times can be checked to the second without waiting.
long long g_now = 0;
long long fakeNow()
{
    return g_now;
}

// Keeps a copy of each event it is sent, behind a mutex so that Update and the readers may run on
// different threads. events() returns a copy, which stays valid to index while more events arrive.
// The tests hold the log on the stack and detach it before it goes.
class EventLog : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* e) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(*e);
    }
    std::vector<CEventBean> events()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }
    int count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return int(m_events.size());
    }

private:
    std::mutex m_mutex;
    std::vector<CEventBean> m_events;
};

const char* const kOpName = "op1";
const char* const kOpPass = "Op-Pass-1";

} // namespace

// The tests share svc, the account op1 and its count of failed logins. They run in the order
// declared and several expect to start with nobody logged in, so a test ends its session and lets
// a successful login reset the count it used up on op1. restartForgetsUnknownNameAttempts replaces
// the instance, so svc must be read anew and not kept in a copy.
class TestSessions : public QObject
{
    Q_OBJECT

    CServiceManager* svc = nullptr;

    // Also of use without a session: after a refused login the bean holds the name tried, the
    // attempts left and the lock minutes, and after a logout the last user.
    CUserBean sessionUser()
    {
        CUserBean u;
        svc->SessionQueryUserInfo(u);
        return u;
    }

    void loginAdmin() { QCOMPARE(HalvernTest::loginAdmin(), 0); }

    // Needs a session with access to the accounts. -1 means no such name, but also a refused
    // query, so a check for a missing account has to be made while logged in.
    long long findUser(const std::string& name)
    {
        std::list<CUserBean> users;
        if (svc->UserQueryElement(users) != 0)
            return -1;
        for (const CUserBean& u : users)
            if (u.name == name)
                return u.id;
        return -1;
    }

    // Returns the id that UserAddElement writes into the bean, or -1 on failure. Each scoped right
    // is given the single id 42, which rightsByLevel reads back. A session allowed to create an
    // account of that level must be in force.
    long long addUser(const char* name, const char* password, int level, std::list<int> menu = {},
                      std::list<int> scoped = {})
    {
        CUserBean u;
        u.name = name;
        u.password = password;
        u.level = level;
        u.menuRights = menu;
        for (int code : scoped) {
            u.scopedRights[code].code = code;
            u.scopedRights[code].ids = {42};
        }
        if (svc->UserAddElement(u) != 0)
            return -1;
        return u.id;
    }

private slots:
    void initTestCase()
    {
        g_now = QDateTime::currentSecsSinceEpoch();
        // Set before the service starts, so that its start already uses the test clock. The member
        // svc does not hide the namespace: a name before :: is looked up among namespaces and
        // types only.
        svc::setClockForTests(&fakeNow);
        svc = CServiceManager::GetInstance();
        QCOMPARE(svc->StartupService(), 0);
        loginAdmin();
        QVERIFY(addUser(kOpName, kOpPass, USER_LEVEL_OPERATOR) > 0);
        svc->SessionLogout();
    }

    void cleanupTestCase()
    {
        svc->SessionLogout();
        svc->CleanupService();
        CServiceManager::DelInstance();
        svc::setClockForTests(nullptr);
    }

    void firstAdministratorLogsIn()
    {
        QCOMPARE(svc->SessionGetLoginStatus(), 0);
        loginAdmin();
        QCOMPARE(svc->SessionGetLoginStatus(), 1);
        CUserBean u = sessionUser();
        QCOMPARE(u.name, std::string("admin"));
        QCOMPARE(u.level, int(USER_LEVEL_SUPER_ADMIN));
        QCOMPARE(u.remainingAttempts, 5);
        QCOMPARE(u.serverVersion, std::string("2.3.1.20261201"));
        QCOMPARE(svc->SessionLogout(), 0);
        QCOMPARE(svc->SessionGetLoginStatus(), 0);
        // The relogin form still knows who was logged in.
        u = sessionUser();
        QCOMPARE(u.name, std::string("admin"));
        QCOMPARE(u.password, std::string(HalvernTest::adminPassword()));
    }

    // standby is what IsStandby must answer after the try: 1 only for the standby address, 0 for
    // refused logins too. The wrong port row shows that a right host alone is not enough.
    void serverAddresses_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("standby");
        QTest::newRow("loopback") << "127.0.0.1" << 6003 << 0 << 0;
        QTest::newRow("loopback v6") << "::1" << 6003 << 0 << 0;
        QTest::newRow("localhost") << "localhost" << 6003 << 0 << 0;
        QTest::newRow("host name") << QHostInfo::localHostName() << 6003 << 0 << 0;
        QTest::newRow("site address") << "vms.halvern.local" << 6003 << 0 << 0;
        QTest::newRow("standby address") << "standby.halvern.local" << 6003 << 0 << 1;
        QTest::newRow("other host") << "192.0.2.77" << 6003 << int(SvcErr::SERVER_UNREACHABLE) << 0;
        QTest::newRow("other name")
            << "nowhere.example" << 6003 << int(SvcErr::SERVER_UNREACHABLE) << 0;
        QTest::newRow("wrong port") << "127.0.0.1" << 6004 << int(SvcErr::SERVER_UNREACHABLE) << 0;
        QTest::newRow("empty") << "" << 6003 << int(SvcErr::SERVER_UNREACHABLE) << 0;
    }

    void serverAddresses()
    {
        QFETCH(QString, server);
        QFETCH(int, port);
        QFETCH(int, result);
        QFETCH(int, standby);
        const QByteArray s = server.toUtf8();
        QCOMPARE(svc->SessionLogin(s.constData(), port, "admin", HalvernTest::adminPassword()),
                 result);
        QCOMPARE(svc->SessionGetLoginStatus(), result == 0 ? 1 : 0);
        QCOMPARE(svc->IsStandby(), standby);
        if (result == 0) {
            // The session keeps the address as it was typed; localhost is not turned into a
            // number.
            QCOMPARE(sessionUser().server, s.toStdString());
            QCOMPARE(sessionUser().port, port);
        }
        svc->SessionLogout();
    }

    void unreachableServerCountsNoAttempt()
    {
        // Six tries are one more than the five that lock an account. The first wrong password at
        // the real server then leaves 5 - 1 = 4, so none of the six was counted.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(svc->SessionLogin("192.0.2.77", 6003, kOpName, "wrong"),
                     int(SvcErr::SERVER_UNREACHABLE));
        QCOMPARE(svc->SessionLogin(kOpName, "wrong", 0), int(SvcErr::WRONG_PASSWORD));
        QCOMPARE(sessionUser().remainingAttempts, 4);
        QCOMPARE(svc->SessionLogin(kOpName, kOpPass, 0), 0); // resets the count
        QCOMPARE(sessionUser().remainingAttempts, 5);
        svc->SessionLogout();
    }

    void lockAfterRepeatedFailures()
    {
        for (int left = 4; left >= 1; --left) {
            QCOMPARE(svc->SessionLogin(kOpName, "wrong", 0), int(SvcErr::WRONG_PASSWORD));
            QCOMPARE(sessionUser().remainingAttempts, left);
            QCOMPARE(sessionUser().lockMinutes, 0);
            QCOMPARE(sessionUser().name, std::string(kOpName));
        }
        // The fifth failure brings the count to 0 and starts the 10 minutes, yet it still answers
        // WRONG_PASSWORD; USER_LOCKED begins with the next try.
        QCOMPARE(svc->SessionLogin(kOpName, "wrong", 0),
                 int(SvcErr::WRONG_PASSWORD)); // the last attempt locks
        QCOMPARE(sessionUser().remainingAttempts, 0);
        QCOMPARE(sessionUser().lockMinutes, 10);

        // Locked: even the right password is refused, with the minutes left.
        QCOMPARE(svc->SessionLogin(kOpName, kOpPass, 0), int(SvcErr::USER_LOCKED));
        QCOMPARE(sessionUser().lockMinutes, 10);
        QCOMPARE(svc->SessionGetLoginStatus(), 0);
        // 541 of the 600 seconds are gone. The refused login above did not start the lock again,
        // or more than one minute would be left.
        g_now += 9 * 60 + 1;
        QCOMPARE(svc->SessionLogin(kOpName, kOpPass, 0), int(SvcErr::USER_LOCKED));
        QCOMPARE(sessionUser().lockMinutes, 1); // 59 s left, rounded up
        // The lock belongs to the account, so it also holds for a login that names the server
        // address.
        QCOMPARE(svc->SessionLogin("127.0.0.1", 6003, kOpName, kOpPass), int(SvcErr::USER_LOCKED));

        // Expired: a fresh count.
        g_now += 60;
        // 541 + 60 = 601 seconds, one past the end of the lock. The wrong password is now counted
        // from 5 again and leaves 4.
        QCOMPARE(svc->SessionLogin(kOpName, "wrong", 0), int(SvcErr::WRONG_PASSWORD));
        QCOMPARE(sessionUser().remainingAttempts, 4);
        QCOMPARE(svc->SessionLogin(kOpName, kOpPass, 0), 0);
        QCOMPARE(sessionUser().remainingAttempts, 5);
        svc->SessionLogout();
    }

    void unknownUserAnswersLikeAnAccount()
    {
        // A name without an account gets the same codes, counts and lock as op1 in
        // lockAfterRepeatedFailures, so the answers do not tell which names exist.
        for (int left = 4; left >= 0; --left) {
            QCOMPARE(svc->SessionLogin("ghost", "wrong", 0), int(SvcErr::WRONG_PASSWORD));
            QCOMPARE(sessionUser().remainingAttempts, left);
        }
        QCOMPARE(svc->SessionLogin("ghost", "wrong", 0), int(SvcErr::USER_LOCKED));
        QCOMPARE(sessionUser().lockMinutes, 10);
        g_now += 11 * 60;
        loginAdmin();
        QCOMPARE(findUser("ghost"), -1LL); // no trace among the accounts
        svc->SessionLogout();
    }

    // Regression: the failed attempts at unknown names were kept beside the
    // library, so a library restarted in the same process went on counting
    // them (and locked the name early).
    void restartForgetsUnknownNameAttempts()
    {
        // Four failures are one short of the lock. If they outlived the restart, the try after it
        // would leave 0 attempts and not 4.
        for (int left = 4; left >= 1; --left) {
            QCOMPARE(svc->SessionLogin("wraith", "wrong", 0), 5013);
            QCOMPARE(sessionUser().remainingAttempts, left);
        }
        CServiceManager::DelInstance();
        // The old pointer is dead after DelInstance, so svc is fetched again before the start. The
        // accounts outlive this, as later tests still log in as op1.
        svc = CServiceManager::GetInstance();
        QCOMPARE(svc->StartupService(), 0);
        QCOMPARE(svc->SessionLogin("wraith", "wrong", 0), 5013);
        QCOMPARE(sessionUser().remainingAttempts, 4);
    }

    void passwordsStoredOnlyAsHashes()
    {
        QByteArray bytes;
        // SQLite in WAL mode may hold recent changes only in the -wal file beside the database, so
        // both are read. A missing -wal file is skipped.
        for (const char* suffix : {"", "-wal"}) {
            QFile f(HalvernTest::dataDir() + "halvern.db" + suffix);
            if (f.open(QIODevice::ReadOnly))
                bytes += f.readAll();
        }
        // Proves that account data was read at all; on empty bytes the two checks below would pass
        // by themselves.
        QVERIFY(bytes.contains("$argon2id$"));
        QVERIFY(!bytes.contains(HalvernTest::adminPassword()));
        QVERIFY(!bytes.contains(kOpPass));
    }

    void userAccounts()
    {
        std::list<CUserBean> users;
        QCOMPARE(svc->UserQueryElement(users), 2022); // nobody logged in
        loginAdmin();

        CUserBean u;
        u.password = "Taken-Pw-1";
        QCOMPARE(svc->UserAddElement(u), int(SvcErr::INVALID_PARAM)); // empty name
        u.name = kOpName;
        QCOMPARE(svc->UserAddElement(u), int(SvcErr::NAME_EXISTS)); // name taken
        u.name = "admin2";
        u.level = USER_LEVEL_SUPER_ADMIN;
        QCOMPARE(svc->UserAddElement(u),
                 int(SvcErr::NO_PERMISSION)); // only one super administrator

        // The client may hand in the stored (encrypted) form of a password.
        std::string stored;
        // The encrypted text goes in, and the login further down uses the plain one, so the
        // library has to decrypt before it hashes.
        QCOMPARE(CCommonUtil::Encrypt("Enc-Pass-2", stored), 0);
        const long long encId = addUser("enc", stored.c_str(), USER_LEVEL_ADMIN);
        QVERIFY(encId > 0);

        CUserBean got;
        QCOMPARE(svc->UserGetElement(encId, got), 0);
        QCOMPARE(got.name, std::string("enc"));
        QCOMPARE(got.level, int(USER_LEVEL_ADMIN));
        QVERIFY(got.password.empty()); // never a hash or a secret

        // Empty password keeps the old one; a new one replaces it.
        got.remarks = "night shift";
        QCOMPARE(svc->UserModifyElement(got), 0);
        svc->SessionLogout();
        QCOMPARE(svc->SessionLogin("enc", "Enc-Pass-2", 0), 0);
        QCOMPARE(sessionUser().remarks, std::string("night shift"));
        // An administrator manages operators only, and not its own level.
        QVERIFY(addUser("op2", "Op2-Pass", USER_LEVEL_OPERATOR) > 0);
        // enc is logged in here and is an administrator itself, so its own id stands for an
        // account of equal level.
        std::list<long long> own{encId};
        QCOMPARE(svc->UserDelElements(own), int(SvcErr::NO_PERMISSION));
        svc->SessionLogout();

        loginAdmin();
        got.password = "Enc-Pass-3";
        QCOMPARE(svc->UserModifyElement(got), 0);
        // A cleared password means unchanged, which leaves the taken name as the only thing wrong
        // with this change.
        CUserBean clash = got;
        clash.name = kOpName;
        clash.password.clear();
        QCOMPARE(svc->UserModifyElement(clash), int(SvcErr::NAME_EXISTS));
        svc->SessionLogout();
        QCOMPARE(svc->SessionLogin("enc", "Enc-Pass-2", 0), int(SvcErr::WRONG_PASSWORD));
        QCOMPARE(svc->SessionLogin("enc", "Enc-Pass-3", 0), 0);
        svc->SessionLogout();

        // An operator without the user-management right changes nothing.
        QCOMPARE(svc->SessionLogin(kOpName, kOpPass, 0), 0);
        CUserBean extra;
        extra.name = "extra";
        extra.password = "Extra-1";
        // The password has seven characters and would be turned down by the password rule as well;
        // NO_PERMISSION shows that rights are checked first.
        QCOMPARE(svc->UserAddElement(extra), int(SvcErr::NO_PERMISSION));
        svc->SessionLogout();

        loginAdmin();
        CUserBean off;
        QCOMPARE(svc->UserGetElement(encId, off), 0);
        off.enabled = 0;
        QCOMPARE(svc->UserModifyElement(off), 0);
        svc->SessionLogout();
        QCOMPARE(svc->SessionLogin("enc", "Enc-Pass-3", 0),
                 int(SvcErr::NO_PERMISSION)); // disabled account
        QCOMPARE(svc->SessionGetLoginStatus(), 0);

        loginAdmin();
        std::list<long long> ids{encId, findUser("op2")};
        QCOMPARE(svc->UserDelElements(ids), 0);
        QCOMPARE(findUser("enc"), -1LL);
        QCOMPARE(findUser("op2"), -1LL);
        std::list<long long> self{findUser("admin")};
        QCOMPARE(svc->UserDelElements(self), int(SvcErr::NO_PERMISSION));
        svc->SessionLogout();
        // A deleted account answers like a name that never existed.
        QCOMPARE(svc->SessionLogin("enc", "Enc-Pass-3", 0), int(SvcErr::WRONG_PASSWORD));
    }

    void userNames_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("result");
        QTest::newRow("letters and signs") << QByteArray("night_op-2.b+") << 0;
        QTest::newRow("32 characters") << QByteArray(32, 'n') << 0;
        // 64 bytes but 32 characters: the limit counts characters.
        QTest::newRow("32 characters of two bytes") << QByteArray("é").repeated(32) << 0;
        QTest::newRow("33 characters") << QByteArray(33, 'n') << int(SvcErr::INVALID_PARAM);
        QTest::newRow("100,000 bytes") << QByteArray(100000, 'n') << int(SvcErr::INVALID_PARAM);
        // The length 10 is 5 + 1 + 4 bytes. Without it the QByteArray would end at the NUL and the
        // row would test the plain name admin.
        QTest::newRow("NUL inside") << QByteArray("admin\0evil", 10) << int(SvcErr::INVALID_PARAM);
        QTest::newRow("control character")
            << QByteArray("op\x1b[31m") << int(SvcErr::INVALID_PARAM);
        QTest::newRow("line break") << QByteArray("op\nname") << int(SvcErr::INVALID_PARAM);
        QTest::newRow("invalid UTF-8") << QByteArray("op\xff\xfe") << int(SvcErr::INVALID_PARAM);
        // The bytes C0 AF spell a slash in two bytes where UTF-8 allows only the one-byte form, so
        // a strict decoder refuses them.
        QTest::newRow("overlong UTF-8") << QByteArray("op\xc0\xaf") << int(SvcErr::INVALID_PARAM);
        QTest::newRow("leading space") << QByteArray(" admin") << int(SvcErr::INVALID_PARAM);
        QTest::newRow("trailing space") << QByteArray("admin ") << int(SvcErr::INVALID_PARAM);
        // U+202E reverses the display of the text after it, so the name would look different from
        // what is stored.
        QTest::newRow("right-to-left override") << QByteArray("op\xe2\x80\xae"
                                                              "name")
                                                << int(SvcErr::INVALID_PARAM);
    }

    // Regression: names with NUL bytes, control characters, invalid UTF-8,
    // blanks at the ends or of any length were stored; "admin\0evil" showed
    // as a second "admin".
    void userNames()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, result);
        loginAdmin();
        CUserBean u;
        u.name = name.toStdString();
        u.password = "Name-Test-1";
        u.level = USER_LEVEL_OPERATOR;
        QCOMPARE(svc->UserAddElement(u), result);
        if (result == 0) {
            std::list<long long> ids{u.id};
            QCOMPARE(svc->UserDelElements(ids), 0);
        } else {
            // Renaming an account is held to the same rule.
            CUserBean op;
            // op comes with an empty password, so only the name would change. A refused rename
            // leaves op1 in place, and the next row needs to find it under that name.
            QCOMPARE(svc->UserGetElement(findUser(kOpName), op), 0);
            op.name = name.toStdString();
            QCOMPARE(svc->UserModifyElement(op), result);
        }
        svc->SessionLogout();
    }

    // The accepted rows have exactly eight characters with letters and digits; the accented one
    // takes ten bytes in UTF-8. Of the refused rows, "seven" has both kinds and fails on length
    // alone, while the letters-only and digits-only rows are long enough and fail for the missing
    // kind.
    void passwords_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("result");
        QTest::newRow("letters and digits") << QStringLiteral("night0wl") << 0;
        QTest::newRow("accented") << QStringLiteral("\u00e9t\u00e9-2024") << 0;
        QTest::newRow("three letters") << QStringLiteral("abc") << int(SvcErr::INVALID_PARAM);
        QTest::newRow("seven") << QStringLiteral("abcdef1") << int(SvcErr::INVALID_PARAM);
        QTest::newRow("letters only") << QStringLiteral("abcdefgh") << int(SvcErr::INVALID_PARAM);
        QTest::newRow("digits only") << QStringLiteral("12345678") << int(SvcErr::INVALID_PARAM);
        QTest::newRow("empty") << QString() << int(SvcErr::INVALID_PARAM);
    }

    // Regression: an administrator could be given the password "abc".
    void passwords()
    {
        QFETCH(QString, password);
        QFETCH(int, result);
        loginAdmin();
        CUserBean u;
        u.name = "pwtest";
        u.password = password.toStdString();
        u.level = USER_LEVEL_ADMIN;
        QCOMPARE(svc->UserAddElement(u), result);
        if (result == 0) {
            // The new account has to prove its password by logging in, which takes the place of
            // the administrator's session; that one is opened again for the delete.
            svc->SessionLogout();
            QCOMPARE(svc->SessionLogin("pwtest", password.toUtf8().constData(), 0), 0);
            svc->SessionLogout();
            loginAdmin();
            std::list<long long> ids{u.id};
            QCOMPARE(svc->UserDelElements(ids), 0);
        } else if (!password.isEmpty()) {
            // A new password for an account is held to the same rule; the old one stays.
            CUserBean op;
            QCOMPARE(svc->UserGetElement(findUser(kOpName), op), 0);
            // The empty password is kept out of this branch because in a change it means keeping
            // the old one.
            op.password = password.toStdString();
            QCOMPARE(svc->UserModifyElement(op), result);
            svc->SessionLogout();
            QCOMPARE(svc->SessionLogin(kOpName, kOpPass, 0), 0);
        }
        svc->SessionLogout();
    }

    void rightsByLevel()
    {
        QCOMPARE(svc->SessionQueryUserPermission(0), 0); // nobody logged in
        loginAdmin();
        QVERIFY(addUser("admin1", "Admin1-Pass", USER_LEVEL_ADMIN) > 0);
        QVERIFY(addUser("viewer", "Viewer-Pass1", USER_LEVEL_OPERATOR, {1, 5}, {20}) > 0);
        svc->SessionLogout();

        QCOMPARE(svc->SessionLogin("admin1", "Admin1-Pass", 0), 0);
        // No rights were listed for admin1; the level alone grants each code from 0 up to
        // SVC_RIGHT_COUNT - 1, and the codes just outside on both sides answer 0.
        for (int r = 0; r < SVC_RIGHT_COUNT; ++r)
            QCOMPARE(svc->SessionQueryUserPermission(r), 1);
        QCOMPARE(svc->SessionQueryUserPermission(SVC_RIGHT_COUNT), 0);
        QCOMPARE(svc->SessionQueryUserPermission(-1), 0);
        svc->SessionLogout();

        QCOMPARE(svc->SessionLogin("viewer", "Viewer-Pass1", 0), 0);
        // Menu rights 1 and 5 and the scoped right 20 all answer 1 here; the ids a scoped right is
        // limited to show only in the bean.
        for (int r = 0; r < SVC_RIGHT_COUNT; ++r)
            QCOMPARE(svc->SessionQueryUserPermission(r), (r == 1 || r == 5 || r == 20) ? 1 : 0);
        CUserBean me = sessionUser();
        QCOMPARE(me.menuRights, (std::list<int>{1, 5}));
        QCOMPARE(me.scopedRights.at(20).ids, (std::list<long long>{42}));
        svc->SessionLogout();
        QCOMPARE(svc->SessionQueryUserPermission(1), 0);
    }

    void unlockChecksThePassword()
    {
        QVERIFY(svc->SessionUnlock(kOpPass) != 0); // no session
        QCOMPARE(svc->SessionLogin(kOpName, kOpPass, 0), 0);
        QCOMPARE(svc->SessionUnlock("wrong"), int(SvcErr::WRONG_PASSWORD));
        QCOMPARE(sessionUser().remainingAttempts, 4); // counts like a login
        QCOMPARE(svc->SessionUnlock(kOpPass), 0);
        QCOMPARE(sessionUser().remainingAttempts, 5);
        QCOMPARE(svc->SessionGetLoginStatus(), 1);
        svc->SessionLogout();
    }

    void sessionCallbackEvents()
    {
        EventLog log;
        QCOMPARE(svc->AttachServiceEvent(&log, EVENT_GROUP_SESSION), 0);
        QVERIFY(svc->SessionSetCallBack() != 0); // no session
        QVERIFY(svc->SubscribePushInfo() != 0);

        loginAdmin();
        QCOMPARE(svc->SessionSetCallBack(), 0);
        QCOMPARE(svc->SubscribePushInfo(), 0);
        svc::requestPushSubscription();
        svc::loseSession(3);
        // Events may arrive after the calls return, so the test waits for the count before it
        // looks at the entries.
        QTRY_COMPARE(log.count(), 2);
        QCOMPARE(log.events()[0].code, 105);
        QCOMPARE(log.events()[1].code, 53);
        QCOMPARE(log.events()[1].p1, 3LL);
        QCOMPARE(svc->SessionGetLoginStatus(), 0);
        QCOMPARE(svc->SessionLogout(), 0); // the client's relogin path

        // Without a registered callback a lost session posts nothing.
        loginAdmin();
        // The registration of the earlier session did not carry over to this login, so neither
        // call adds an event.
        svc::loseSession(2);
        svc::requestPushSubscription();
        loginAdmin();
        QCOMPARE(svc->SessionSetCallBack(), 0);
        svc::loseSession(4);
        // Two events from before plus this one make 3. Had the loss with 2 been posted, entry 2
        // would carry 2 and not 4.
        QTRY_COMPARE(log.count(), 3);
        QCOMPARE(log.events()[2].p1, 4LL);
        svc->DetachServiceEvent(&log, EVENT_GROUP_SESSION);
    }

    void switchUserInitializeReportsProgress()
    {
        EventLog log;
        QCOMPARE(svc->AttachServiceEvent(&log, EVENT_GROUP_LOGIN_PROGRESS), 0);
        QVERIFY(svc->SwitchUserInitialize() != 0); // no session
        loginAdmin();
        QCOMPARE(svc->SwitchUserInitialize(), 0);
        // One event per step, with p1 counting from 1 to 28 in order. A return of 0 above does not
        // promise that they have all arrived, hence the wait.
        QTRY_COMPARE(log.count(), 28);
        const auto events = log.events();
        for (int i = 0; i < 28; ++i) {
            QCOMPARE(events[i].code, 52);
            QCOMPARE(events[i].p1, (long long)(i + 1));
        }
        svc->DetachServiceEvent(&log, EVENT_GROUP_LOGIN_PROGRESS);
        svc->SessionLogout();
    }

    // What a switch of user asks before it leaves the session in force: the
    // answer a login would get, the failures counted, the session untouched.
    void checkingALoginKeepsTheSession()
    {
        loginAdmin();
        QCOMPARE(svc->SessionCheckLogin(kOpName, "wrong"), int(SvcErr::WRONG_PASSWORD));
        // The attempts are those of op1, the account just checked, although the session and its
        // name are still admin's.
        QCOMPARE(sessionUser().remainingAttempts, 4);
        QCOMPARE(svc->SessionGetLoginStatus(), 1);
        QCOMPARE(sessionUser().name, std::string("admin"));
        QCOMPARE(svc->SessionCheckLogin("nobody", "wrong"), int(SvcErr::WRONG_PASSWORD));
        QCOMPARE(svc->SessionCheckLogin("", kOpPass), int(SvcErr::INVALID_PARAM));
        QCOMPARE(svc->SessionCheckLogin(kOpName, kOpPass), 0);
        QCOMPARE(svc->SessionGetLoginStatus(), 1);
        QCOMPARE(sessionUser().name, std::string("admin"));
        // The right password started a fresh count.
        QCOMPARE(svc->SessionLogin(kOpName, "wrong", 0), int(SvcErr::WRONG_PASSWORD));
        // Had the failure at the start still counted, this would be 3.
        QCOMPARE(sessionUser().remainingAttempts, 4);
        QCOMPARE(svc->SessionLogin(kOpName, kOpPass, 0), 0);

        loginAdmin();
        const char* account = "operator@halvern.cloud";
        QCOMPARE(svc->SessionCheckCloudLogin(1, account, "wrong"), int(SvcErr::WRONG_PASSWORD));
        // The password is wrong as well, so the answer INVALID_PARAM shows that the first argument
        // is checked before it.
        QCOMPARE(svc->SessionCheckCloudLogin(7, account, "wrong"), int(SvcErr::INVALID_PARAM));
        QCOMPARE(svc->SessionCheckCloudLogin(1, account, HalvernTest::adminPassword()), 0);
        QCOMPARE(svc->SessionGetLoginStatus(), 1);
        svc->SessionLogout();
    }

    void cloudLogin()
    {
        std::list<CCloudDevBean> devices;
        // checkingALoginKeepsTheSession had a cloud check succeed before this, yet no account is
        // signed in: checking alone does not do that.
        QCOMPARE(svc->SessiongGetCloudDeviceInfo(devices), 2022); // no cloud account
        CCloudDevBean unlisted;
        unlisted.id = "CLD0001NVR";
        QCOMPARE(svc->SessionLoginCloudDev(unlisted), 2022);
        const char* account = "operator@halvern.cloud";
        QCOMPARE(svc->SessionLoginCloud(1, account, "wrong"), int(SvcErr::WRONG_PASSWORD));
        // The same account and password are accepted with 1 as the first argument and refused with
        // 0, so the pair alone does not decide.
        QCOMPARE(svc->SessionLoginCloud(0, account, HalvernTest::adminPassword()),
                 int(SvcErr::WRONG_PASSWORD));
        QCOMPARE(svc->SessionLoginCloud(7, account, HalvernTest::adminPassword()),
                 int(SvcErr::INVALID_PARAM));
        QCOMPARE(svc->SessionLoginCloud(1, account, HalvernTest::adminPassword()), 0);
        QCOMPARE(svc->SessionGetLoginStatus(), 0); // no device chosen yet

        QCOMPARE(svc->SessiongGetCloudDeviceInfo(devices), 0);
        QCOMPARE(int(devices.size()), 3);
        QCOMPARE(devices.front().id, std::string("CLD0001NVR"));
        QCOMPARE(devices.front().online, 1);
        QCOMPARE(devices.back().online, 0);

        // The last device in the list is an offline one. Being listed is enough for it to be found
        // but not to log in, while an id outside the list gives NOT_FOUND.
        CCloudDevBean offline = devices.back();
        QCOMPARE(svc->SessionLoginCloudDev(offline), int(SvcErr::DEVICE_OFFLINE));
        CCloudDevBean stranger;
        stranger.id = "NOT-MINE";
        QCOMPARE(svc->SessionLoginCloudDev(stranger), int(SvcErr::NOT_FOUND));
        CCloudDevBean chosen = devices.front();
        QCOMPARE(svc->SessionLoginCloudDev(chosen), 0);
        QCOMPARE(svc->SessionGetLoginStatus(), 1);
        QCOMPARE(chosen.user, std::string("admin"));
        QCOMPARE(svc->SessionQueryUserPermission(SvcRight::DEVICE_MANAGEMENT), 1);

        // Switching device: the account stays logged in across the logout.
        QCOMPARE(svc->SessionLogout(), 0);
        QCOMPARE(svc->SessiongGetCloudDeviceInfo(devices), 0);
        CCloudDevBean second = *std::next(devices.begin());
        QCOMPARE(svc->SessionLoginCloudDev(second), 0);
        QCOMPARE(svc->SessionUnlock(HalvernTest::adminPassword()), 0);
        QVERIFY(svc->SessionUnlock("wrong") != 0);
        svc->SessionLogout();

        // A server login ends the cloud account.
        loginAdmin();
        svc->SessionLogout();
        // A logout alone kept the account above, so it is the server login in between that ended
        // it.
        QCOMPARE(svc->SessiongGetCloudDeviceInfo(devices), 2022);
        QCOMPARE(svc->SessionLoginCloudDev(second), 2022);
    }

    void natType()
    {
        // A refused call must leave the output as it was; starting from -1 makes a stray write
        // visible.
        int type = -1;
        QCOMPARE(svc->GetNatType(5, type), int(SvcErr::INVALID_PARAM));
        QCOMPARE(type, -1);
    }
};

HALVERN_TEST_MAIN(TestSessions)
#include "tst_sessions.moc"
