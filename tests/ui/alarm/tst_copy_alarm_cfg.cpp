// The "Copy To" dialog of the alarm linkage: only the tree of the mode is
// shown, only its checked nodes become targets, each once, and OK without a
// target keeps the dialog open with its message.

#include "alarm/alarm_cfg_panels.h"
#include "alarm/copy_alarm_cfg_dlg.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"

#include <QtTest>

class TestCopyAlarmCfg : public QObject
{
    Q_OBJECT

    QWidget host;
    long long m_nvr = -1;
    long long m_nvr2 = -1;
    long long m_camChn = -1;

private slots:
    void initTestCase()
    {
        HalvernTest::writeSite({{"Recorders", 2}, {"RecorderChannels", 2}, {"Cameras", 2}});
        QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        m_nvr = HalvernTest::deviceNamed("NVR 01");
        m_nvr2 = HalvernTest::deviceNamed("NVR 02");
        m_camChn = HalvernTest::firstChannelOf("Camera 02");
        QVERIFY(m_nvr > 0 && m_nvr2 > 0 && m_camChn > 0);
        host.resize(1200, 800);
    }

    void onlyTheModesTreeIsShown_data()
    {
        QTest::addColumn<bool>("deviceMode");
        QTest::newRow("devices") << true;
        QTest::newRow("cameras") << false;
    }

    void onlyTheModesTreeIsShown()
    {
        QFETCH(bool, deviceMode);
        CopyAlarmCfgDlg dlg(&host);
        dlg.SetCopyMode(deviceMode);
        QCOMPARE(dlg.DevicePanel()->isVisibleTo(&dlg), deviceMode);
        QCOMPARE(dlg.CameraPanel()->isVisibleTo(&dlg), !deviceMode);
    }

    void okWithoutTargetStaysOpen()
    {
        HalvernTest::PopCollector pops(&host);
        CopyAlarmCfgDlg dlg(&host);
        dlg.SetCopyMode(true);
        dlg.setResult(-1);
        // A camera checked in the hidden tree is no device target.
        dlg.CameraPanel()->SetCheckedItems({m_camChn}, TREE_NODE_CHANNEL);
        dlg.on_btnOk_clicked();
        QCOMPARE(pops.all(), QStringList{"Please select at least one record."});
        QCOMPARE(dlg.result(), -1);
        QList<qint64> ids{42};
        dlg.GetTargetIds(ids);
        QVERIFY(ids.isEmpty());
    }

    // Accepting used to make every node of the tree a target.
    void onlyCheckedNodesAreTargets()
    {
        CopyAlarmCfgDlg dlg(&host);
        dlg.SetCopyMode(true);
        dlg.DevicePanel()->SetCheckedItems({m_nvr2}, TREE_NODE_DEVICE);
        dlg.on_btnOk_clicked();
        QCOMPARE(dlg.result(), 1);
        QList<qint64> ids;
        dlg.GetTargetIds(ids);
        QCOMPARE(ids, QList<qint64>{m_nvr2});

        CopyAlarmCfgDlg cams(&host);
        cams.SetCopyMode(false);
        cams.CameraPanel()->SetCheckedItems({m_camChn}, TREE_NODE_CHANNEL);
        cams.on_btnOk_clicked();
        QCOMPARE(cams.result(), 1);
        cams.GetTargetIds(ids);
        QCOMPARE(ids, QList<qint64>{m_camChn});
    }

    void cancelRejects()
    {
        CopyAlarmCfgDlg dlg(&host);
        dlg.setResult(-1);
        dlg.on_btnCancel_clicked();
        QCOMPARE(dlg.result(), 0);
    }

    void cleanupTestCase()
    {
        CServiceManager::GetInstance()->CleanupService();
        CServiceManager::DelInstance();
    }
};

HALVERN_TEST_MAIN(TestCopyAlarmCfg)
#include "tst_copy_alarm_cfg.moc"
