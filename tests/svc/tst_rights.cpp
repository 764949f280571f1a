// Rights kept by the library itself: every operation a right governs refuses
// a session lacking that right and a caller with no session at all, and
// allows one holding it. Secrets (device
// passwords, the saved login password, the mail password) reach only the
// session that may see them, and configuration packages carry no login.

#include "service_manager.h"
#include "sim_site.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "test_env.h"

#include <QtTest>

#include <functional>
#include <map>

namespace {

constexpr int kUserOffline = 2022; // "The user is offline."

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

using Op = std::function<int()>;

// The site's first encoding device and its first video channel, found once
// as the administrator.
long long g_device = -1;
long long g_channel = -1;

QString tempPath(const QString& name)
{
    return HalvernTest::dataDir() + name;
}

} // namespace

Q_DECLARE_METATYPE(Op)

class RightsTest : public QObject
{
    Q_OBJECT

private:
    // Who is logged in now: "" nobody, "admin", or an operator's name.
    QString m_session;
    std::map<QString, bool> m_made;

    void loginAs(const QString& name, const QList<int>& rights);
    void operations();

private slots:
    void initTestCase();
    void refusedWithoutSession_data() { operations(); }
    void refusedWithoutSession();
    void refusedLackingTheRight_data() { operations(); }
    void refusedLackingTheRight();
    void allowedHoldingTheRight_data() { operations(); }
    void allowedHoldingTheRight();
    void devicePasswordOnlyToDeviceManagement();
    void mailPasswordOnlyToSystemConfiguration();
    void savedLoginPasswordOnlyBeforeLogin();
    void accountsListedOnlyToUserManagement();
    void cleanupTestCase();
};

// Logs in as an operator holding exactly the rights, made the first time it
// is asked for; "admin" logs the administrator in, "" logs out.
void RightsTest::loginAs(const QString& name, const QList<int>& rights)
{
    if (m_session == name)
        return;
    if (!m_session.isEmpty())
        QCOMPARE(svc()->SessionLogout(), 0);
    m_session.clear();
    if (name.isEmpty())
        return;
    if (name != QLatin1String("admin") && !m_made[name]) {
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        CUserBean u;
        u.name = name.toStdString();
        u.password = "Operator-Pw-1";
        u.level = USER_LEVEL_OPERATOR;
        u.menuRights.assign(rights.begin(), rights.end());
        QCOMPARE(svc()->UserAddElement(u), 0);
        QCOMPARE(svc()->SessionLogout(), 0);
        m_made[name] = true;
    }
    if (name == QLatin1String("admin"))
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    else
        QCOMPARE(svc()->SessionLogin(name.toUtf8().constData(), "Operator-Pw-1", 0), 0);
    m_session = name;
}

void RightsTest::initTestCase()
{
    HalvernTest::writeSite({{"Recorders", 1}, {"Cameras", 2}});
    QCOMPARE(svc()->StartupService(), 0);
    loginAs(QStringLiteral("admin"), {});
    std::list<long long> ids;
    QCOMPARE(svc()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids), 0);
    QVERIFY(!ids.empty());
    g_device = ids.front();
    std::list<CChannelBean> chans;
    QCOMPARE(svc()->DevGetChannelList(g_device, CHANNEL_TYPE_VIDEO, 0, chans), 0);
    QVERIFY(!chans.empty());
    g_channel = chans.front().chnId;
}

// One row per operation: the rights that allow it (any one; none: a session
// is enough) and whether an operator holding the first of them completes it
// (some refuse operators for their level, not for a right).
void RightsTest::operations()
{
    QTest::addColumn<Op>("op");
    QTest::addColumn<QList<int>>("rights");
    QTest::addColumn<bool>("operatorCompletes");
    using namespace SvcRight;
    const QList<int> session;
    auto row = [](const char* name, const QList<int>& rights, Op op, bool completes = true) {
        QTest::newRow(name) << op << rights << completes;
    };

    row("AlarmAddPlan", {ALARM_CONFIG}, [] {
        CAlarmPlanBean p;
        return svc()->AlarmAddPlan(p);
    });
    row("AlarmDelPlan", {ALARM_CONFIG}, [] {
        std::list<CBatchTaskResult> items(1);
        items.front().lId = 987654;
        return svc()->AlarmDelPlan(items);
    });
    row("AlarmDelTask", {ALARM_CONFIG}, [] {
        std::list<CBatchTaskResult> items(1);
        items.front().lId = 987654;
        return svc()->AlarmDelTask(items);
    });
    row("AlarmCheck", {ALARM_ACK}, [] {
        std::list<long long> ids{987654};
        return svc()->AlarmCheck(ids, "seen");
    });
    row("AccessDeleteLib", {ACCESS_LIBRARIES},
        [] { return svc()->AccessDeleteLib((g_device + 1000) << 32, 1); });
    row("UserQueryElement", session, [] {
        std::list<CUserBean> users;
        return svc()->UserQueryElement(users);
    });
    row(
        "UserAddElement", {USER_MANAGEMENT},
        [] {
            CUserBean u;
            u.name = "smuggled";
            u.password = "Smuggled-Pw-1";
            u.level = USER_LEVEL_OPERATOR;
            return svc()->UserAddElement(u);
        },
        false);
    row(
        "UserDelElements", {USER_MANAGEMENT},
        [] {
            std::list<long long> ids{987654}; // nobody: nothing deleted
            return svc()->UserDelElements(ids);
        },
        false);
}

void RightsTest::refusedWithoutSession()
{
    QFETCH(Op, op);
    QFETCH(QList<int>, rights);
    loginAs(QString(), {});
    const int rc = op();
    // Right-governed operations answer with the no-right code, or, those that
    // first look for the acting account, that the user is offline.
    if (rights.isEmpty())
        QCOMPARE(rc, kUserOffline);
    else
        QVERIFY2(rc == SvcErr::NO_PERMISSION || rc == kUserOffline,
                 qPrintable(QString::number(rc)));
}

void RightsTest::refusedLackingTheRight()
{
    QFETCH(Op, op);
    QFETCH(QList<int>, rights);
    if (rights.isEmpty())
        QSKIP("a session is enough");
    // An operator holding every right but the ones that allow the operation.
    QList<int> others;
    for (int r = 0; r < SVC_RIGHT_COUNT; ++r)
        if (!rights.contains(r))
            others << r;
    QStringList tag;
    for (int r : rights)
        tag << QString::number(r);
    loginAs(QStringLiteral("lacks-") + tag.join(QLatin1Char('-')), others);
    QCOMPARE(op(), int(SvcErr::NO_PERMISSION));
}

void RightsTest::allowedHoldingTheRight()
{
    QFETCH(Op, op);
    QFETCH(QList<int>, rights);
    QFETCH(bool, operatorCompletes);
    // With no right asked, an operator holding Live View only.
    const int right = rights.isEmpty() ? int(SvcRight::LIVE_VIEW) : rights.first();
    loginAs(QStringLiteral("holds-%1").arg(right), {right});
    const int rc = op();
    if (operatorCompletes) {
        QVERIFY2(rc != SvcErr::NO_PERMISSION && rc != kUserOffline,
                 qPrintable(QString::number(rc)));
    } else {
        // Refused for the operator's level; the administrator gets past the check.
        loginAs(QStringLiteral("admin"), {});
        const int asAdmin = op();
        QVERIFY2(asAdmin != SvcErr::NO_PERMISSION && asAdmin != kUserOffline,
                 qPrintable(QString::number(asAdmin)));
    }
}

void RightsTest::devicePasswordOnlyToDeviceManagement()
{
    loginAs(QStringLiteral("admin"), {});
    CDeviceBean d;
    QCOMPARE(svc()->DevGetElement(g_device, d), 0);
    // The device editor shows the password to who manages devices.
    QVERIFY(!d.password.empty());
    const std::string name = d.name;

    for (const QString& who : {QStringLiteral("holds-0"), QStringLiteral("lacks-31")}) {
        loginAs(who,
                who == QLatin1String("holds-0") ? QList<int>{SvcRight::LIVE_VIEW} : QList<int>{});
        CDeviceBean seen;
        QCOMPARE(svc()->DevGetElement(g_device, seen), 0);
        QCOMPARE(seen.name, name);
        QVERIFY2(seen.password.empty(), qPrintable(who));
        // A channel id names its device too.
        QCOMPARE(svc()->DevGetElement(g_channel, seen), 0);
        QVERIFY(seen.password.empty());
    }
    loginAs(QStringLiteral("holds-31"), {SvcRight::DEVICE_MANAGEMENT});
    CDeviceBean manager;
    QCOMPARE(svc()->DevGetElement(g_device, manager), 0);
    QCOMPARE(manager.password, d.password);
}

void RightsTest::mailPasswordOnlyToSystemConfiguration()
{
    loginAs(QStringLiteral("admin"), {});
    CEmailParam mail;
    mail.smtpServer = "mail.example.org";
    mail.user = "alarms";
    mail.password = "Smtp-Secret-9";
    QCOMPARE(svc()->SetSysConfig(SysConfigId::EMAIL, &mail), 0);

    loginAs(QStringLiteral("holds-0"), {SvcRight::LIVE_VIEW});
    CEmailParam seen;
    QCOMPARE(svc()->GetSysConfig(SysConfigId::EMAIL, &seen), 0);
    QCOMPARE(seen.smtpServer, std::string("mail.example.org"));
    QVERIFY(seen.password.empty());
    loginAs(QString(), {});
    QCOMPARE(svc()->GetSysConfig(SysConfigId::EMAIL, &seen), 0);
    QVERIFY(seen.password.empty());
    // Written back as read by who could not read it: the password stays.
    seen.sender = "vms@example.org";
    QCOMPARE(svc()->SetSysConfig(SysConfigId::EMAIL, &seen), 0);

    loginAs(QStringLiteral("holds-35"), {SvcRight::SYSTEM_CONFIG});
    QCOMPARE(svc()->GetSysConfig(SysConfigId::EMAIL, &seen), 0);
    QCOMPARE(seen.password, std::string("Smtp-Secret-9"));
    QCOMPARE(seen.sender, std::string("vms@example.org"));
}

// The login dialog fills in the saved password before anybody logs in; a
// session reads it only for its own account, and nobody keeps another
// account's saved password under new choices such as "Auto Login".
void RightsTest::savedLoginPasswordOnlyBeforeLogin()
{
    loginAs(QStringLiteral("admin"), {});
    CStartupParam saved;
    saved.savePassword = 1;
    saved.user = "admin";
    saved.password = HalvernTest::adminPassword();
    QCOMPARE(svc()->SetSysConfig(SysConfigId::STARTUP, &saved), 0);
    CStartupParam seen;
    QCOMPARE(svc()->GetSysConfig(SysConfigId::STARTUP, &seen), 0);
    QCOMPARE(seen.user, std::string("admin"));
    QCOMPARE(seen.password, std::string(HalvernTest::adminPassword())); // the account's own
    // Written back as read (the start-up settings page does so): kept.
    seen.restoreWindows = 0;
    QCOMPARE(svc()->SetSysConfig(SysConfigId::STARTUP, &seen), 0);

    loginAs(QString(), {});
    QCOMPARE(svc()->GetSysConfig(SysConfigId::STARTUP, &seen), 0);
    QCOMPARE(seen.password, std::string(HalvernTest::adminPassword()));
    QCOMPARE(seen.restoreWindows, 0);

    loginAs(QStringLiteral("holds-35"), {SvcRight::SYSTEM_CONFIG});
    QCOMPARE(svc()->GetSysConfig(SysConfigId::STARTUP, &seen), 0);
    QVERIFY(seen.password.empty());
    seen.autoLogin = 1; // the administrator's saved login, turned into an automatic one
    QCOMPARE(svc()->SetSysConfig(SysConfigId::STARTUP, &seen), 0);

    loginAs(QString(), {});
    QCOMPARE(svc()->GetSysConfig(SysConfigId::STARTUP, &seen), 0);
    QCOMPARE(seen.user, std::string("admin"));
    QVERIFY(seen.password.empty());
}

void RightsTest::accountsListedOnlyToUserManagement()
{
    loginAs(QStringLiteral("holds-0"), {SvcRight::LIVE_VIEW});
    std::list<CUserBean> users;
    QCOMPARE(svc()->UserQueryElement(users), 0);
    QCOMPARE(int(users.size()), 1);
    QCOMPARE(users.front().name, std::string("holds-0"));
    CUserBean one;
    QCOMPARE(svc()->UserGetElement(users.front().id, one), 0);
    QCOMPARE(svc()->UserGetElement(1, one), int(SvcErr::NO_PERMISSION));

    loginAs(QStringLiteral("holds-32"), {SvcRight::USER_MANAGEMENT});
    QCOMPARE(svc()->UserQueryElement(users), 0);
    QVERIFY(users.size() > 2);
    QCOMPARE(svc()->UserGetElement(1, one), 0);
}

void RightsTest::cleanupTestCase()
{
    svc()->CleanupService();
    CServiceManager::DelInstance();
}

HALVERN_TEST_MAIN(RightsTest)
#include "tst_rights.moc"
