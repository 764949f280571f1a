// The main window and its management pages as a new operator meets them, in
// English and Chinese, in the White and the Black skin, at the main window's
// default size: the title and status bars with the module menu, the home
// page, devices, users, recording schedules, operation logs, the alarm
// configuration, records and control panels, the settings dialog, and the
// wall-client edition's device page and settings dialog in windows of their
// own, with every window their buttons and menus open. No button is blank
// and no text is cut.

#include "config/sys_config_dlg.h"
#include "frame/frame_statue.h"
#include "frame/frame_title.h"
#include "frame/menu_wdt.h"
#include "frame_walk.h"
#include "wall_client/wall_client_dev_manage_form.h"
#include "wall_client/wall_client_sys_config_dlg.h"

#include <QtTest>

using HalvernTest::FrameWalk;

namespace {

// Rows that are no module button.
constexpr int kMainWindow = -1;
constexpr int kSettings = -2;
constexpr int kWallClientDevices = -3;
constexpr int kWallClientConfig = -4;

} // namespace

class TestPageWalkAdmin : public QObject
{
    Q_OBJECT

    FrameWalk walk;

public:
    explicit TestPageWalkAdmin(SingleApplication* app)
        : walk(app, this)
    {}

public slots:
    void openLink(const QUrl&) {}

private slots:
    void initTestCase()
    {
        FrameWalk::quietPlatform();
        QCOMPARE(FrameWalk::startSite(), 0);
    }

    void cleanupTestCase() { FrameWalk::stopSite(); }

    void walkPage_data()
    {
        FrameWalk::addRows({{kMainWindow, "Main Window"},
                            {PAGE_BTN_HOME, "Home"},
                            {PAGE_BTN_DEV_MANAGE, "Devices"},
                            {PAGE_BTN_USER, "Users"},
                            {PAGE_BTN_REC_PLAN, "Recording Schedules"},
                            {PAGE_BTN_LOG, "Operation Logs"},
                            {PAGE_BTN_ALARM_CONFIG, "Alarm Configuration"},
                            {PAGE_BTN_ALARM_RECORD, "Alarm Records"},
                            {PAGE_BTN_ALARM_HOST, "Alarm Control Panels"},
                            {kSettings, "Settings"},
                            {kWallClientDevices, "Wall Client Devices"},
                            {kWallClientConfig, "Wall Client Settings"}});
    }

    void walkPage()
    {
        QFETCH(QString, language);
        QFETCH(int, skin);
        QFETCH(int, button);
        if (language == QLatin1String("Chs"))
            QVERIFY2(FrameWalk::hasChineseFont(), "no font with the Chinese texts' glyphs");
        QVERIFY(walk.enter(language, skin));
        Frame* frame = walk.frame();
        QStringList faults, windows;
        if (button == kMainWindow) {
            // The bars are read, not clicked: their buttons lock, switch the
            // user or the skin, or leave.
            frame->showTab_slot(PAGE_BTN_HOME);
            HalvernTest::deliverLibraryEvents();
            faults << HalvernTest::blankButtons(frame->Title())
                   << HalvernTest::cutTexts(frame->Title())
                   << HalvernTest::blankButtons(frame->Statue())
                   << HalvernTest::cutTexts(frame->Statue());
            // The module menu, as its button opens it.
            frame->Title()->findChild<QAbstractButton*>(QStringLiteral("menuBtn"))->click();
            MenuWdt* menu = frame->Title()->ModuleMenu();
            QTRY_VERIFY(menu->isVisible());
            faults << walk.walk(menu, &windows);
            menu->hide();
        } else if (button == kSettings) {
            SysConfigDlg dialog(SysConfigDlg::PAGE_VIDEO, frame);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            faults << walk.walk(&dialog, &windows);
        } else if (button == kWallClientDevices) {
            WallClientDevManageForm page(nullptr);
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            faults << walk.walk(&page, &windows);
        } else if (button == kWallClientConfig) {
            WallClientSysConfigDlg dialog(nullptr);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            faults << walk.walk(&dialog, &windows);
        } else {
            PageForm* page = walk.open(button);
            QVERIFY(page);
            faults << walk.walk(page, &windows);
        }
        FrameWalk::report(faults, windows);
    }
};

HALVERN_WALK_MAIN(TestPageWalkAdmin)

#include "tst_page_walk_admin.moc"
