// Module buttons and pages: their texts, and which of them the installation's
// capabilities and the user's rights allow.

#include "frame/frame_types.h"
#include "frame/module_btn.h"
#include "frame/module_rights.h"
#include "service_manager.h"
#include "sessions.h"
#include "sim_site.h"
#include "test_env.h"

#include <QSettings>
#include <QtTest>

class TestModuleRights : public QObject
{
    Q_OBJECT

    CServiceManager* svc = nullptr;

    void loginOperator(const char* name, const std::list<int>& rights)
    {
        QCOMPARE(HalvernTest::addOperator(name, rights, "Op-Pass-123"), 0);
        QCOMPARE(HalvernTest::loginAs(name, "Op-Pass-123"), 0);
    }

private slots:
    void initTestCase()
    {
        // Door access control (14) and face (18) are switched off; no disk mode.
        QSettings ini(HalvernTest::dataDir() + "simulator.ini", QSettings::IniFormat);
        ini.setValue("Installation/DisabledCapabilities", "14,18");
        ini.setValue("Installation/DiskMode", 0);
        ini.sync();
        svc = CServiceManager::GetInstance();
        QCOMPARE(svc->StartupService(), 0);
    }

    void cleanupTestCase()
    {
        svc->SessionLogout();
        svc->CleanupService();
        CServiceManager::DelInstance();
    }

    void texts_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("desc");
        QTest::addColumn<QString>("title");
        QTest::newRow("0") << 0 << "Control Panel"
                           << ""
                           << "Control Panel";
        QTest::newRow("1") << 1 << "Live View"
                           << "View live video and manage live view."
                           << "Live View(1)";
        QTest::newRow("4") << 4 << "Video Wall"
                           << "Use and configure the video wall."
                           << "Live View(4)";
        QTest::newRow("8") << 8 << "System Configuration"
                           << "Configure PC client system parameters."
                           << "Screen Control";
        QTest::newRow("13") << 13 << "Door Access Control"
                            << "Manage door access control."
                            << "Audio";
        QTest::newRow("19") << 19 << "Operation Log"
                            << "View and export user operation logs."
                            << "Behavior Search";
        QTest::newRow("20") << 20 << "Access Control"
                            << "Manage door access control."
                            << "Device Management";
        QTest::newRow("22") << 22 << "Screen Control"
                            << ""
                            << "Recording Schedule";
        QTest::newRow("24") << 24 << "Mixed-Traffic Detection"
                            << "Monitor pedestrians, motor vehicles and non-motor vehicles "
                               "in real time, view detection records."
                            << "Mixed-Traffic Detection";
        QTest::newRow("25") << 25 << ""
                            << ""
                            << "Access Control";
        QTest::newRow("26") << 26 << ""
                            << ""
                            << "";
        QTest::newRow("-1") << -1 << ""
                            << ""
                            << "";
    }

    void texts()
    {
        QFETCH(int, value);
        QFETCH(QString, name);
        QFETCH(QString, desc);
        QFETCH(QString, title);
        QCOMPARE(ModuleBtn::GetBtnName(value), name);
        QCOMPARE(ModuleBtn::GetBtnDesc(value), desc);
        QCOMPARE(ModuleBtn::GetPageTitle(value), title);
    }

    void pageButtonsAndCapabilities()
    {
        QCOMPARE(ModuleRights::PageButton(8), 22);
        QCOMPARE(ModuleRights::PageCapability(8), 20);
        QCOMPARE(ModuleRights::PageButton(19), 23);
        QCOMPARE(ModuleRights::PageButton(23), 19);
        QCOMPARE(ModuleRights::PageButton(25), 20);
        QCOMPARE(ModuleRights::PageCapability(25), 23);
        QCOMPARE(ModuleRights::PageButton(26), -1);
        QCOMPARE(ModuleRights::PageCapability(-1), -1);
    }

    // A user without any right: only the buttons that need none are offered,
    // and only where the installation has their module.
    void noRights()
    {
        loginOperator("nobody", {});
        for (int b = 0; b < PAGE_BTN_COUNT; ++b) {
            const bool free = b == 0 || b == 7 || b == 18 || b == 19 || b == 21 || b == 22;
            QCOMPARE(ModuleRights::ButtonAllowed(b), free ? 1 : 0);
        }
        QCOMPARE(ModuleRights::ButtonAllowed(-1), 0);
        QCOMPARE(ModuleRights::ButtonAllowed(25), 0);
        QCOMPARE(ModuleRights::PageAllowed(0), 1);
        QCOMPARE(ModuleRights::PageAllowed(8), 1);  // button 22
        QCOMPARE(ModuleRights::PageAllowed(23), 1); // button 19
        QCOMPARE(ModuleRights::PageAllowed(19), 0); // button 23 needs right 37
        QCOMPARE(ModuleRights::PageAllowed(26), 0);
        QCOMPARE(ModuleRights::PageAllowed(-3), 0);
    }

    void singleRights_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<QList<int>>("buttons");
        QTest::newRow("39: access face terminals") << 39 << QList<int>{20};
        QTest::newRow("4: e-map by its second right") << 4 << QList<int>{3};
        QTest::newRow("6: audio") << 6 << QList<int>{10};
        QTest::newRow("15: alarm control panel") << 15 << QList<int>{12};
        QTest::newRow("17: door access, module off") << 17 << QList<int>{};
        QTest::newRow("22: face, module off") << 22 << QList<int>{};
        QTest::newRow("28: vehicle") << 28 << QList<int>{15};
        QTest::newRow("30: mixed traffic") << 30 << QList<int>{24};
        QTest::newRow("35: system configuration") << 35 << QList<int>{8};
        QTest::newRow("37: behaviour") << 37 << QList<int>{23};
    }

    void singleRights()
    {
        QFETCH(int, right);
        QFETCH(QList<int>, buttons);
        loginOperator(qPrintable(QString("user%1").arg(right)), {right});
        for (int b = 0; b < PAGE_BTN_COUNT; ++b) {
            const bool free = b == 0 || b == 7 || b == 18 || b == 19 || b == 21 || b == 22;
            QCOMPARE(ModuleRights::ButtonAllowed(b), (free || buttons.contains(b)) ? 1 : 0);
        }
    }

    // Without a disk mode the vehicle button is offered, but its saved page is
    // not reopened; pages of other buttons are not affected.
    void diskModeGatesPages()
    {
        loginOperator("lpr", {25, 1});
        QCOMPARE(ModuleRights::ButtonAllowed(15), 1);
        QCOMPARE(ModuleRights::PageAllowed(18), 0);
        QCOMPARE(ModuleRights::PageAllowed(5), 1);
        QCOMPARE(ModuleRights::PageAllowed(1), 0);
    }

    void loggedOutAllowsNoRightBoundButton()
    {
        svc->SessionLogout();
        QCOMPARE(ModuleRights::ButtonAllowed(1), 0);
        QCOMPARE(ModuleRights::ButtonAllowed(7), 1);
    }
};

HALVERN_TEST_MAIN(TestModuleRights)
#include "tst_module_rights.moc"
