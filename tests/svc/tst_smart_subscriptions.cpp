// Smart subscriptions: owners (panes) subscribe to a channel's recognition
// results by kind; a pane moving to another channel moves its subscription,
// and only a logged-in operator subscribes, to video channels only.

#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"

#include <QtTest>

using HalvernTest::lib;

namespace {

// Sorted because QCOMPARE compares lists element by element, so the checks don't depend on the
// order the library returns. Duplicates are kept: a channel reported twice fails the comparison.
QList<qint64> listed(tagSmartSubscribeInfo kind)
{
    QList<qint64> ids;
    lib()->SmartSubscribeGetList(kind, ids);
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

class SmartSubscriptionsTest : public QObject
{
    Q_OBJECT

    QList<long long> m_cams;
    // Stays -1 when no encoder has an alarm input; refusals() then skips that check.
    long long m_alarmIn = -1;
    int m_paneA = 0; // owners are only compared, never dereferenced
    int m_paneB = 0;

private slots:
    void initTestCase()
    {
        HalvernTest::writeSite({{"Recorders", 1}, {"Cameras", 3}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        m_cams = HalvernTest::onlineCameras(2);
        // Guards the m_cams[0] and m_cams[1] lookups below: if initTestCase fails, QtTest runs
        // none of the test functions.
        QCOMPARE(m_cams.size(), 2);
        std::list<long long> devs;
        lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, devs);
        for (long long dev : devs) {
            std::list<CChannelBean> inputs;
            lib()->DevGetChannelList(dev, CHANNEL_TYPE_ALARM_IN, 0, inputs);
            if (!inputs.empty()) {
                m_alarmIn = inputs.front().chnId;
                break;
            }
        }
    }

    // QtTest calls this before each test function, so each starts with no subscriptions while the
    // login and camera ids from initTestCase carry over.
    void init() { lib()->SmartSubscribeClear(); }

    void ownersMoveAndKindsStayApart()
    {
        QVERIFY(lib()->SmartSubscribe(SMART_SUBSCRIBE_FACE, m_cams[0], &m_paneA));
        QVERIFY(lib()->SmartSubscribe(SMART_SUBSCRIBE_FACE, m_cams[0], &m_paneB));
        QVERIFY(lib()->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, m_cams[1], &m_paneA));
        // Two panes on one channel list it once.
        QCOMPARE(listed(SMART_SUBSCRIBE_FACE), QList<qint64>{m_cams[0]});
        QCOMPARE(listed(SMART_SUBSCRIBE_VEHICLE), QList<qint64>{m_cams[1]});
        QVERIFY(listed(SMART_SUBSCRIBE_STRUCTURED).isEmpty());

        // A pane that plays another channel moves its subscription.
        QVERIFY(lib()->SmartSubscribe(SMART_SUBSCRIBE_FACE, m_cams[1], &m_paneB));
        QList<qint64> both{m_cams[0], m_cams[1]};
        // The expected ids need the same ascending order as listed() gives.
        std::sort(both.begin(), both.end());
        QCOMPARE(listed(SMART_SUBSCRIBE_FACE), both);

        // Pane A still held the first camera, so the list of both could not show that pane B had
        // left it. With A gone, a subscription B had kept would still list m_cams[0].
        QVERIFY(lib()->SmartUnsubscribe(SMART_SUBSCRIBE_FACE, &m_paneA));
        QVERIFY(!lib()->SmartUnsubscribe(SMART_SUBSCRIBE_FACE, &m_paneA));
        QCOMPARE(listed(SMART_SUBSCRIBE_FACE), QList<qint64>{m_cams[1]});
        // The vehicle subscription of the same pane is untouched.
        QCOMPARE(listed(SMART_SUBSCRIBE_VEHICLE), QList<qint64>{m_cams[1]});

        lib()->SmartSubscribeClear();
        QVERIFY(listed(SMART_SUBSCRIBE_FACE).isEmpty());
        QVERIFY(listed(SMART_SUBSCRIBE_VEHICLE).isEmpty());
    }

    void refusals()
    {
        // The same call with a face kind, this camera and this owner succeeds in the test above,
        // so each refusal here comes from the one argument changed.
        QVERIFY(!lib()->SmartSubscribe(tagSmartSubscribeInfo(2), m_cams[0], &m_paneA));
        QVERIFY(!lib()->SmartSubscribe(SMART_SUBSCRIBE_FACE, m_cams[0], nullptr));
        QVERIFY(!lib()->SmartSubscribe(SMART_SUBSCRIBE_FACE, 987654321, &m_paneA));
        if (m_alarmIn >= 0)
            QVERIFY(!lib()->SmartSubscribe(SMART_SUBSCRIBE_FACE, m_alarmIn, &m_paneA));

        // Now the arguments are all good and only the session is gone.
        QCOMPARE(lib()->SessionLogout(), 0);
        QVERIFY(!lib()->SmartSubscribe(SMART_SUBSCRIBE_FACE, m_cams[0], &m_paneA));
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        // Checked after logging in again: no refused call may have left a subscription behind.
        QVERIFY(listed(SMART_SUBSCRIBE_FACE).isEmpty());
    }

    void cleanupTestCase() { CServiceManager::DelInstance(); }
};

HALVERN_TEST_MAIN(SmartSubscriptionsTest)
#include "tst_smart_subscriptions.moc"
