// Pictures of the access-control page in the White and in the Black skin:
// its four tabs (doors of a controller, visitors, entry/exit records and
// attendance, the permission groups), the visitor sign-in wizard on both
// steps and the permission group editor. The pictures go to
// HALVERN_SCREENSHOT_DIR when it is set (scripts/screenshot.sh sets it and
// runs this under a virtual display), else to the test's own data folder.

#include "access_ctrl/access_ctrl_form.h"
#include "access_ctrl/accessctrl_chnform.h"
#include "access_ctrl/accessctrl_visitorinfo.h"
#include "access_ctrl/acs_attendance.h"
#include "access_ctrl/acs_inout_record.h"
#include "access_ctrl/acs_permission_groups.h"
#include "access_ctrl/acs_visitor_basic.h"
#include "access_ctrl/acs_visitor_dialogs.h"
#include "app/single_application.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin_switch.h"
#include "test_env.h"
#include "trees/device_panel.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

using HalvernTest::lib;

class TestAcsScreenshot : public QObject
{
    Q_OBJECT
    SingleApplication* app = nullptr;
    QString outDir;
    void save(QWidget& w, const QString& file)
    {
        QVERIFY(!HalvernTest::saveScreenshot(w, outDir, file).isNull());
    }

public:
    explicit TestAcsScreenshot(SingleApplication* application)
        : app(application)
    {}

private slots:
    void initTestCase()
    {
        outDir = HalvernTest::screenshotDir();
        QVERIFY(!outDir.isEmpty());
        HalvernTest::writeSite({{"Recorders", 0},
                                {"Cameras", 0},
                                {"DoorControllers", 2},
                                {"DoorsPerController", 2},
                                {"Departments", 4},
                                {"Employees", 24}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        std::list<CChannelBean> doors;
        lib()->DevGetChannelList(HalvernTest::deviceNamed("Door Controller", DEVICE_TYPE_ACCESS),
                                 CHANNEL_TYPE_DOOR, 128, doors);
        QVERIFY(!doors.empty());
        CAcsPermissionGroupInfo g;
        g.name = QStringLiteral("Lobby");
        g.templateId = 1;
        g.doors = {doors.front().chnId};
        QCOMPARE(lib()->AcsAddPermissionGroup(g), 0);
        for (const char* n : {"Zo\xC3\xAB Martin", "\xE7\x8E\x8B\xE8\x8A\xB3", "Omar Haddad"}) {
            CAcsPersonInfo v;
            v.name = n;
            v.idNo = std::string("V-") + n;
            v.organization = "Acme, Ltd";
            v.phone = "555-0100";
            QCOMPARE(lib()->AcsAddPersonInfo(v), 0);
        }
    }
    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }
    void shots_data() { HalvernTest::addSkinRows(); }
    void shots()
    {
        QFETCH(int, skin);
        QFETCH(QString, name);
        QVERIFY(HalvernTest::switchSkin(app, skin));
        AccessCtrlForm page;
        page.resize(1280, 800);
        page.RefreshPage();
        page.show();
        QCOMPARE(page.Tabs()->count(), 4);

        page.Tabs()->setCurrentWidget(page.DoorTab());
        QList<TreeItem*> items;
        DevicePanel* panel = page.DoorTab()->Panel();
        panel->Model()->GetAllItems(nullptr, items);
        for (TreeItem* i : items) {
            if (i->bean.kind == TREE_NODE_DEVICE) {
                panel->View()->setCurrentIndex(panel->Model()->IndexOfItem(i));
                emit panel->sel_changed();
                break;
            }
        }
        save(page, QStringLiteral("acs_doors_%1.png").arg(name));

        page.Tabs()->setCurrentWidget(page.Visitors());
        page.Visitors()->SearchButton()->click();
        save(page, QStringLiteral("acs_visitors_%1.png").arg(name));

        page.Tabs()->setCurrentWidget(page.Records());
        page.Records()->Tabs()->setCurrentIndex(0);
        page.Records()->Inout()->QuickButton(2)->click();
        page.Records()->Inout()->SearchButton()->click();
        save(page, QStringLiteral("acs_records_%1.png").arg(name));
        page.Records()->Tabs()->setCurrentIndex(1);
        page.Records()->Attendance()->ApplyQuickRange(2, QDate::currentDate());
        page.Records()->Attendance()->SearchButton()->click();
        save(page, QStringLiteral("acs_attendance_%1.png").arg(name));

        page.Tabs()->setCurrentWidget(page.VisitorCfg());
        save(page, QStringLiteral("acs_visitor_config_%1.png").arg(name));

        AccessCtrlVisitorAppointDetail wizard;
        wizard.show();
        wizard.BasicStep()->NameEdit()->setText(QStringLiteral("Zo\u00eb Martin"));
        wizard.BasicStep()->IdNumberEdit()->setText(QStringLiteral("P-2041"));
        save(wizard, QStringLiteral("acs_wizard_basic_%1.png").arg(name));
        wizard.NextButton()->click();
        save(wizard, QStringLiteral("acs_wizard_permission_%1.png").arg(name));

        AccessctrlPermissionGroupDetail editor;
        editor.show();
        editor.NameEdit()->setText(QStringLiteral("Night shift"));
        save(editor, QStringLiteral("acs_group_editor_%1.png").arg(name));
    }
};

HALVERN_SCREENSHOT_MAIN(TestAcsScreenshot)
#include "tst_acs_screenshot.moc"
