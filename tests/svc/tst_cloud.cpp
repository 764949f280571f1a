// The cloud account of the device page: login against the stored hash, the
// account's own and shared devices, registration by register code, local
// names, sharing between the two accounts of simulator.ini, and taking devices
// into and out of the site's local management.

#include "event_recorder.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_url_opener.h"
#include "test_env.h"

#include <QDateTime>
#include <QUrl>
#include <QtTest>

using HalvernTest::lib;

namespace {

// Both accounts log in with the same admin password. The names also serve as the expected
// shareUser and as the recipient of shares.
const char* const kOperator = "operator@halvern.cloud";
const char* const kGuard = "guard@halvern.cloud";

// The result code is dropped here, so a test that must tell an error from an empty list calls
// DevGetCloudDeviceList itself.
std::list<CDeviceBean> cloudList(tagDevCloudType kind)
{
    std::list<CDeviceBean> devices;
    lib()->DevGetCloudDeviceList(kind, devices);
    return devices;
}

// The pointer points into the given list, so the list must outlive it. With a temporary from
// cloudList() it holds only until the end of the full expression: reading ->id there is fine,
// keeping the pointer is not. It is null when no serial matches.
const CDeviceBean* bySerial(const std::list<CDeviceBean>& devices, const std::string& serial)
{
    for (const CDeviceBean& d : devices)
        if (d.code == serial)
            return &d;
    return nullptr;
}

// A negative offset gives a time in the past: -10 yields a share that ended ten seconds ago.
unsigned int secsFromNow(long long secs)
{
    return static_cast<unsigned int>(QDateTime::currentSecsSinceEpoch() + secs);
}

// Records URLs while it is in scope. The destructor installs nullptr rather than the previous
// opener, so two of these must not be nested.
class RecordingOpener : public SvcUrlOpener
{
public:
    RecordingOpener() { SvcUrlOpener::Install(this); }
    ~RecordingOpener() override { SvcUrlOpener::Install(nullptr); }
    bool Open(const QUrl& url) override
    {
        opened << url.toString();
        return true;
    }
    QStringList opened;
};

} // namespace

// Qt Test runs the slots in the order they are declared, and the cloud's devices, names and shares
// carry over from one test to the next. Fixed counts therefore come early, registerCodes() leaves
// an additional device behind, and deletingUnregisters() comes after the last test that needs
// CLD0003IPC. Most tests log in themselves and log out at the end.
class TestCloud : public QObject
{
    Q_OBJECT

    void login(const char* user)
    {
        // By default a failed QCOMPARE returns from this helper only; the calling test records the
        // failure but runs on.
        QCOMPARE(lib()->MyCloudLogin(user, HalvernTest::adminPassword()), 0);
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }

    void cleanupTestCase()
    {
        // A test that fails midway returns before its own logout, so an account may still be
        // logged in here. The service is shut down only after both logouts.
        lib()->MyCloudLogout();
        lib()->SessionLogout();
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    void loginChecksTheStoredHash()
    {
        std::string user;
        // Expects that no account is logged in yet. All three calls answer 2022 in that state.
        QCOMPARE(lib()->MyCloudGetLoginUser(user), 2022);
        std::list<CDeviceBean> devices;
        QCOMPARE(lib()->DevGetCloudDeviceList(DEV_CLOUD_MINE, devices), 2022);
        QCOMPARE(lib()->MyCloudRefresh(), 2022);

        // A wrong password, an unknown account and null arguments give the same code, so the
        // caller cannot learn from it which accounts exist.
        QCOMPARE(lib()->MyCloudLogin(kOperator, "wrong"), int(SvcErr::WRONG_PASSWORD));
        QCOMPARE(lib()->MyCloudLogin("nobody@halvern.cloud", HalvernTest::adminPassword()),
                 int(SvcErr::WRONG_PASSWORD));
        QCOMPARE(lib()->MyCloudLogin(nullptr, nullptr), int(SvcErr::WRONG_PASSWORD));
        QCOMPARE(lib()->MyCloudGetLoginUser(user), 2022);

        login(kOperator);
        QCOMPARE(lib()->MyCloudGetLoginUser(user), 0);
        QCOMPARE(user, std::string(kOperator));
        QCOMPARE(lib()->MyCloudRefresh(), 0);

        // A failed login ends the account that was logged in.
        QCOMPARE(lib()->MyCloudLogin(kGuard, "wrong"), int(SvcErr::WRONG_PASSWORD));
        QCOMPARE(lib()->MyCloudGetLoginUser(user), 2022);
        // Logging out with no account logged in still succeeds, which lets cleanupTestCase() call
        // it unconditionally.
        QCOMPARE(lib()->MyCloudLogout(), 0);
    }

    void ownAndSharedDevices()
    {
        login(kOperator);
        std::list<CDeviceBean> mine, shared, mineManaged, sharedManaged;
        QCOMPARE(lib()->DevGetCloudDeviceList(mine, shared, mineManaged, sharedManaged), 0);
        // Holds only before registerCodes() adds a device and deletingUnregisters() removes one.
        QCOMPARE(int(mine.size()), 3);
        QCOMPARE(int(shared.size()), 1);
        QVERIFY(mineManaged.empty());
        QVERIFY(sharedManaged.empty());

        const CDeviceBean* offline = bySerial(mine, "CLD0003IPC"); // mine outlives it
        QVERIFY(offline);
        // The two fields run opposite ways for an offline device: cloudOnline is 0 while status is
        // not 0.
        QCOMPARE(offline->cloudOnline, 0);
        QVERIFY(offline->status != 0);
        QVERIFY(SvcIsCloudDeviceId(offline->id));
        QCOMPARE(offline->managed, 0);
        QVERIFY(!offline->permissionChoices.empty());

        const CDeviceBean& gate = shared.front();
        QCOMPARE(gate.code, std::string("CLD0101IPC"));
        QCOMPARE(gate.shareUser, std::string(kGuard)); // the owner
        // The share must run for more than 29 days, 2,505,600 seconds, from now.
        QVERIFY(gate.shareValidUntil > secsFromNow(29 * 86400));
        QCOMPARE(cloudList(DEV_CLOUD_SHARED).size(), size_t(1));
        lib()->MyCloudLogout();
    }

    // Management makes a cloud device a site device with channels; releasing
    // it takes them out again; both are announced with event 34.
    void managementJoinsAndLeavesTheSite()
    {
        login(kOperator);
        EventRecorder events;
        const std::list<CDeviceBean> mine = cloudList(DEV_CLOUD_MINE);
        // Copied out of the list, because the ids and fields are needed after the device has
        // changed its state.
        const CDeviceBean recorder = *bySerial(mine, "CLD0001NVR");
        const CDeviceBean gate = cloudList(DEV_CLOUD_SHARED).front();
        // The recorder is listed twice on purpose: the duplicate must neither fail the call nor
        // add a second site device.
        std::list<DEV_ID> ids{recorder.id, gate.id, recorder.id};
        QCOMPARE(lib()->DevUpdateManageState(ids, 1), 0);

        const std::list<CDeviceBean> managed = cloudList(DEV_CLOUD_MINE_MANAGED);
        QCOMPARE(int(managed.size()), 1);
        const CDeviceBean site = managed.front();
        // Managing replaces the cloud id with a site id, so the device has to be read again;
        // recorder.id is no longer the one to use.
        QVERIFY(!SvcIsCloudDeviceId(site.id));
        QCOMPARE(site.managed, 1);
        QCOMPARE(cloudList(DEV_CLOUD_SHARED_MANAGED).size(), size_t(1));
        CDeviceBean stored;
        QCOMPARE(lib()->DevGetElement(site.id, stored), 0);
        QCOMPARE(stored.kind, int(DEV_SUB_CLOUD_NVR));
        std::list<CChannelBean> channels;
        QCOMPARE(lib()->DevGetChannelList(site.id, CHANNEL_TYPE_VIDEO, 0, channels), 0);
        QCOMPARE(int(channels.size()), 4);
        // Events may arrive after the call has returned, hence the polling. The third value is 0
        // for joining the site and 1 for leaving it.
        QTRY_VERIFY(events.indexOf(CEventBean(34, site.id, 0, DEV_SUB_CLOUD_NVR)) >= 0);

        // Asking again changes nothing and announces nothing.
        events.clear();
        ids = {site.id};
        QCOMPARE(lib()->DevUpdateManageState(ids, 1), 0);
        QCOMPARE(lib()->DevUpdateManageState(ids, 0), 0);
        QCOMPARE(lib()->DevGetElement(site.id, stored), int(SvcErr::NOT_FOUND));
        QTRY_VERIFY(events.indexOf(CEventBean(34, site.id, 1, DEV_SUB_CLOUD_NVR)) >= 0);
        QVERIFY(cloudList(DEV_CLOUD_MINE_MANAGED).empty());
        QCOMPARE(lib()->DevUpdateManageState(ids, 0),
                 int(SvcErr::NOT_FOUND)); // its site id is gone

        // A managed device deleted from the site's device list is no longer
        // managed for the cloud either.
        const DEV_ID gateSite = cloudList(DEV_CLOUD_SHARED_MANAGED).front().id;
        std::list<long long> del{gateSite};
        QCOMPARE(lib()->DevDelElements(del), 0);
        QVERIFY(cloudList(DEV_CLOUD_SHARED_MANAGED).empty());
        // Deleting by site id takes the shared device off the site only; it stays in the account's
        // shared list.
        QCOMPARE(cloudList(DEV_CLOUD_SHARED).front().managed, 0);
        lib()->MyCloudLogout();
    }

    // The row order matters: "just registered" expects the code that the "free" row has used up,
    // and would find it free if run alone.
    void registerCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("result");
        QTest::newRow("unknown") << "RC0000000" << int(SvcErr::NO_SUCH_REG_CODE);
        QTest::newRow("registered to an account")
            << "CLD0002IPC" << int(SvcErr::ALREADY_REGISTERED);
        QTest::newRow("free") << "RC4H7K2M9P" << 0;
        QTest::newRow("just registered") << "RC4H7K2M9P" << int(SvcErr::ALREADY_REGISTERED);
    }

    void registerCodes()
    {
        QFETCH(QString, code);
        QFETCH(int, result);
        login(kOperator);
        const size_t before = cloudList(DEV_CLOUD_MINE).size();
        CDeviceBean d;
        d.devClass = DEVICE_TYPE_ENCODER;
        d.kind = DEV_SUB_CLOUD_DEVICE;
        d.name = "Lobby";
        d.regCode = code.toStdString();
        QCOMPARE(lib()->DevAddElement(d, -1), result);
        const std::list<CDeviceBean> mine = cloudList(DEV_CLOUD_MINE);
        // Counted relative to the start of the row. In a full run the account goes from 3 to 4
        // devices in the "free" row, and the others leave the count alone.
        QCOMPARE(mine.size(), before + (result == 0 ? 1 : 0));
        if (result == 0) {
            const CDeviceBean* added = bySerial(mine, code.toStdString());
            QVERIFY(added);
            QCOMPARE(added->name, std::string("Lobby"));
            // A device registered this way is managed at once, without a call to
            // DevUpdateManageState, and DevAddElement writes the new id back into d.
            QCOMPARE(added->managed, 1);
            QCOMPARE(added->id, d.id);
        }
        lib()->MyCloudLogout();
    }

    void localNames()
    {
        login(kOperator);
        const DEV_ID camera = bySerial(cloudList(DEV_CLOUD_MINE), "CLD0002IPC")->id;
        QCOMPARE(lib()->MyCloudGetAlias(camera), std::string("Cloud Camera"));
        // With 0 as the last argument only the local alias changes; with 1, as below, the name in
        // the cloud list changes too.
        QCOMPARE(lib()->MyCloudRenameDevice(camera, "Hall", 0), 0);
        QCOMPARE(lib()->MyCloudGetAlias(camera), std::string("Hall"));
        QCOMPARE(bySerial(cloudList(DEV_CLOUD_MINE), "CLD0002IPC")->name,
                 std::string("Cloud Camera"));
        QCOMPARE(lib()->MyCloudRenameDevice(camera, "Front Hall", 1), 0);
        QCOMPARE(bySerial(cloudList(DEV_CLOUD_MINE), "CLD0002IPC")->name,
                 std::string("Front Hall"));
        QCOMPARE(lib()->MyCloudRenameDevice(camera, "", 1), int(SvcErr::INVALID_PARAM));
        QCOMPARE(lib()->MyCloudRenameDevice(123456, "x", 1), int(SvcErr::NOT_FOUND));

        // A shared device gets a local name only: its owner's name stays.
        const DEV_ID gate = cloudList(DEV_CLOUD_SHARED).front().id;
        // The call succeeds even though 1 asks for the cloud name as well; for a shared device
        // that part has no effect.
        QCOMPARE(lib()->MyCloudRenameDevice(gate, "My Gate", 1), 0);
        QCOMPARE(lib()->MyCloudGetAlias(gate), std::string("My Gate"));
        QCOMPARE(cloudList(DEV_CLOUD_SHARED).front().name, std::string("Gate Camera"));
        lib()->MyCloudLogout();
    }

    // Each row spoils one part of an otherwise acceptable request, so the result code can be
    // traced to that part.
    void shareRequests_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("permission");
        QTest::addColumn<int>("validSecs");
        QTest::addColumn<int>("result");
        QTest::newRow("oneself") << kOperator << "Live View" << 3600
                                 << int(SvcErr::SHARE_WITH_SELF);
        QTest::newRow("unknown account") << "x@halvern.cloud"
                                         << "Live View" << 3600 << int(SvcErr::USER_NOT_FOUND);
        QTest::newRow("empty account") << ""
                                       << "Live View" << 3600 << int(SvcErr::INVALID_PARAM);
        QTest::newRow("permission not offered")
            << kGuard << "Admin" << 3600 << int(SvcErr::INVALID_PARAM);
        QTest::newRow("expired") << kGuard << "Live View" << -10 << int(SvcErr::INVALID_PARAM);
    }

    void shareRequests()
    {
        QFETCH(QString, to);
        QFETCH(QString, permission);
        QFETCH(int, validSecs);
        QFETCH(int, result);
        login(kOperator);
        const DEV_ID camera = bySerial(cloudList(DEV_CLOUD_MINE), "CLD0003IPC")->id;
        CShareDevInfo info;
        info.user = to.toStdString();
        info.permissions = permission.toStdString();
        info.validUntil = secsFromNow(validSecs);
        QCOMPARE(lib()->MyCloudShareDevice(camera, info), result);
        std::list<CShareDevInfo> shares;
        QCOMPARE(lib()->MyCloudGetShareList(shares), 0);
        // A refused request must leave no record behind. This also relies on the operator having
        // no shares from earlier tests.
        QVERIFY(shares.empty());
        lib()->MyCloudLogout();
    }

    // A sharing reaches the other account; cancelling it takes it away there.
    void sharingBetweenAccounts()
    {
        login(kOperator);
        const CDeviceBean camera = *bySerial(cloudList(DEV_CLOUD_MINE), "CLD0003IPC");
        // Someone else's device cannot be shared on.
        CShareDevInfo info;
        info.user = kGuard;
        info.permissions = "Live View and Playback";
        info.validUntil = secsFromNow(7 * 86400);
        info.remarks = "night shift";
        // The gate camera belongs to the guard, who is also the recipient here, yet the answer is
        // about the missing ownership.
        QCOMPARE(lib()->MyCloudShareDevice(cloudList(DEV_CLOUD_SHARED).front().id, info),
                 int(SvcErr::NO_PERMISSION));
        QCOMPARE(lib()->MyCloudShareDevice(camera.id, info), 0);
        std::list<CShareDevInfo> shares;
        QCOMPARE(lib()->MyCloudGetShareList(shares), 0);
        QCOMPARE(int(shares.size()), 1);
        // A copy, since shares is filled again later and the record is still needed to cancel the
        // sharing after two more logins.
        const CShareDevInfo record = shares.front();
        QCOMPARE(record.user, std::string(kGuard));
        QCOMPARE(record.name, camera.name);
        QCOMPARE(record.remarks, std::string("night shift"));
        QCOMPARE(record.validUntil, info.validUntil);

        // Logging in replaces the current account; no logout is needed between the two.
        login(kGuard);
        const std::list<CDeviceBean> guardShared = cloudList(DEV_CLOUD_SHARED);
        const CDeviceBean* got = bySerial(guardShared, "CLD0003IPC");
        QVERIFY(got);
        QCOMPARE(got->shareUser, std::string(kOperator));
        CDeviceBean probe = *got;
        // Cleared so that the remark checked below can only come from GetShareDevInfoByName, which
        // fills in the bean it is given.
        probe.shareRemarks.clear();
        QCOMPARE(lib()->GetShareDevInfoByName(&probe), 0);
        QCOMPARE(probe.shareRemarks, std::string("night shift"));

        login(kOperator);
        QCOMPARE(lib()->MyCloudUnShareDevice(record), 0);
        QCOMPARE(lib()->MyCloudUnShareDevice(record), int(SvcErr::NOT_FOUND));
        QCOMPARE(lib()->MyCloudGetShareList(shares), 0);
        QVERIFY(shares.empty());
        login(kGuard);
        QVERIFY(!bySerial(cloudList(DEV_CLOUD_SHARED), "CLD0003IPC"));
        lib()->MyCloudLogout();
    }

    // The receiving account gives a shared device back; a managed one leaves
    // the site with it.
    void givingBackASharedDevice()
    {
        login(kGuard);
        const DEV_ID yard = bySerial(cloudList(DEV_CLOUD_MINE), "CLD0102IPC")->id;
        CShareDevInfo info;
        info.user = kOperator;
        info.permissions = "Live View";
        info.validUntil = secsFromNow(86400);
        QCOMPARE(lib()->MyCloudShareDevice(yard, info), 0);
        // The overload taking a device id is for the receiving side. The owner's attempt fails and
        // leaves the share in place for the login below.
        QCOMPARE(lib()->MyCloudUnShareDevice(yard),
                 int(SvcErr::INVALID_PARAM)); // not shared to this account

        login(kOperator);
        std::list<DEV_ID> ids{bySerial(cloudList(DEV_CLOUD_SHARED), "CLD0102IPC")->id};
        QCOMPARE(lib()->DevUpdateManageState(ids, 1), 0);
        // Read again because the id changed when the device became managed; giving it back then
        // works with the site id.
        const DEV_ID site = bySerial(cloudList(DEV_CLOUD_SHARED), "CLD0102IPC")->id;
        CDeviceBean stored;
        QCOMPARE(lib()->DevGetElement(site, stored), 0);
        QCOMPARE(lib()->MyCloudUnShareDevice(site), 0);
        QVERIFY(!bySerial(cloudList(DEV_CLOUD_SHARED), "CLD0102IPC"));
        QCOMPARE(lib()->DevGetElement(site, stored), int(SvcErr::NOT_FOUND));
        lib()->MyCloudLogout();
    }

    void expiredSharesDisappear()
    {
        login(kGuard);
        const DEV_ID yard = bySerial(cloudList(DEV_CLOUD_MINE), "CLD0102IPC")->id;
        CShareDevInfo info;
        info.user = kOperator;
        info.permissions = "Live View";
        // Long enough for the operator's login on a slow (sanitized, loaded)
        // run to happen before it expires.
        info.validUntil = secsFromNow(6);
        QCOMPARE(lib()->MyCloudShareDevice(yard, info), 0);
        login(kOperator);
        QVERIFY(bySerial(cloudList(DEV_CLOUD_SHARED), "CLD0102IPC"));
        // The list is polled without a new login, so the share must vanish within the running
        // session. The 15 seconds cover the 6 seconds of validity, which the 5 second default of
        // QTRY_VERIFY would not.
        QTRY_VERIFY_WITH_TIMEOUT(!bySerial(cloudList(DEV_CLOUD_SHARED), "CLD0102IPC"), 15000);
        lib()->MyCloudLogout();
    }

    void deletingUnregisters()
    {
        login(kOperator);
        const size_t before = cloudList(DEV_CLOUD_MINE).size();
        std::list<long long> ids{bySerial(cloudList(DEV_CLOUD_MINE), "CLD0003IPC")->id};
        // Here the id is that of an own, unmanaged device, so the delete removes it from the
        // account itself.
        QCOMPARE(lib()->DevDelElements(ids), 0);
        QCOMPARE(cloudList(DEV_CLOUD_MINE).size(), before - 1);
        // Gone from the cloud: the next login does not bring it back.
        login(kOperator);
        QCOMPARE(cloudList(DEV_CLOUD_MINE).size(), before - 1);
        lib()->MyCloudLogout();
    }

    void webPages()
    {
        RecordingOpener opener;
        // No account is logged in at this point: the pages open without one. 0 selects the
        // registration page and 1 the forgotten password page.
        QCOMPARE(lib()->MyCloudGotoWebUrl(0), 0);
        QCOMPARE(lib()->MyCloudGotoWebUrl(1), 0);
        QCOMPARE(opener.opened,
                 QStringList({QStringLiteral("https://cloud.halvern.example/register"),
                              QStringLiteral("https://cloud.halvern.example/forgot-password")}));
    }
};

// The moc include that follows is needed because a Q_OBJECT class is defined in this .cpp; without
// it the meta-object code would be missing at link time.
HALVERN_TEST_MAIN(TestCloud)
#include "tst_cloud.moc"
