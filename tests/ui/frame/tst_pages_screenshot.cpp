// Pictures of the module pages in the White and the Black skin, taken after a
// login to the embedded default site: the alarm records page on both tabs with
// the details of a stored alarm and the alarm output dialog, the alarm
// configuration page, the device page on its device and group tabs, the users,
// recording schedule and operation log pages, the device page's cloud tab
// logged in (own and shared lists) with its device details window and the
// sharing records, both people-counting tabs, the two-way audio tab, and the
// playback page with four cameras playing. In the Black skin no page leaves a
// light bar or strip unpainted. Writes into
// HALVERN_SCREENSHOT_DIR when set (scripts/screenshot.sh), else into the
// test's data folder.

#include "alarm/alarm_config_dialog.h"
#include "alarm/alarm_config_form.h"
#include "alarm/alarm_config_link_info.h"
#include "alarm/alarm_config_source.h"
#include "alarm/alarm_host_form.h"
#include "alarm/alarm_linkage_form.h"
#include "alarm/alarm_record_history_detail_info_dlg.h"
#include "alarm/alarmhost_point_form.h"
#include "alarm/alarmrecord_form.h"
#include "app/single_application.h"
#include "audio/audio_form.h"
#include "device/dev_cloud.h"
#include "device/dev_cloud_info.h"
#include "device/dev_cloud_list.h"
#include "device/dev_cloud_login.h"
#include "device/dev_manage_form.h"
#include "device/guide_adddev.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "frame/frame.h"
#include "frame/frame_title.h"
#include "frame/frame_types.h"
#include "library_events.h"
#include "library_under_test.h"
#include "login/login_dlg.h"
#include "panels/alarm_out_ctrl_dlg.h"
#include "passenger/passenger_form.h"
#include "playback/playback_form.h"
#include "screen_looks.h"
#include "service_manager.h"
#include "skin_switch.h"
#include "svc_alarm_points.h"
#include "test_env.h"
#include "trees/playback_video_chn_panel.h"
#include "video/video_play.h"
#include "widgets/custom_calendar.h"
#include "widgets/line_edit_ex.h"
#include "widgets/treemodel.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

using HalvernTest::lib;

using HalvernTest::lightBand;
using HalvernTest::skinName;

// One login serves both rows: initTestCase leaves the main window open, and pages() runs once per
// skin, with open() bringing a page forward and save() taking its picture. State carries over from
// the White row to the Black one, such as the cloud login and the tab a page was left on. So the
// steps put tabs back where the next row expects them, and cloud() does only what is still
// missing.
class TestPagesScreenshot : public QObject
{
    Q_OBJECT

    LoginDlg* dlg = nullptr;
    QString outDir;
    // The first encoder found with alarm output channels. The made-up alarm names it as its source
    // and the output dialog opens on it; -1 until initTestCase finds one.
    DEV_ID outputDevice = -1;

    // Asked from the login dialog each time, as the main window exists only once the login has
    // succeeded.
    Frame* frame() const { return dlg->MainWindow(); }

    // A check that fails in here returns from save() alone. The test is marked as failed, but the
    // caller goes on with the next page.
    void save(QWidget* w, const QString& name, int skin)
    {
        // Library events go first, since handling one may post Qt events, which the next line then
        // delivers before the picture is taken.
        HalvernTest::deliverLibraryEvents();
        QCoreApplication::sendPostedEvents();
        const QImage picture = w->grab().toImage();
        // The picture counts device pixels and size() logical ones, so the two agree only at a
        // device pixel ratio of 1.
        QCOMPARE(picture.size(), w->size());
        // The skin's name ends the file name, so the Black row does not write over the pictures of
        // the White one.
        const QString path = QDir(outDir).filePath(name + QLatin1Char('_') + skinName(skin)
                                                   + QStringLiteral(".png"));
        QVERIFY2(picture.save(path), qPrintable(path));
        // Looked at only after the picture is on disk, so a page that fails here can still be
        // seen. The White skin is light by design and is not checked.
        if (skin == 1) {
            const QString band = lightBand(picture);
            QVERIFY2(band.isEmpty(), qPrintable(name + QStringLiteral(": ") + band));
        }
    }

    // The page of a module button, shown in the main window.
    template<typename T> T* open(int button)
    {
        // A button's number is not a page's index, so the page is found by its type and by being
        // visible. With PageForm as T, any visible module page matches, which serves pages whose
        // own type is not needed here.
        frame()->showTab_slot(button);
        HalvernTest::deliverLibraryEvents();
        for (int page = 0; page < TAB_PAGE_COUNT; ++page)
            if (auto* form = qobject_cast<T*>(frame()->GetPage(page)); form && form->isVisible())
                return form;
        // Callers check for null before they use the page.
        return nullptr;
    }

    // The device page's cloud tab logged in through its login dialog, with
    // devices of both lists under local management, and the details window.
    void cloud(DevManageForm* devices, int skin)
    {
        QListWidget* kinds = devices->KindList();
        QListWidgetItem* row = nullptr;
        // Rows are told apart by their item type, not by text or position; if several had type 2,
        // the last would be taken.
        for (int i = 0; i < kinds->count(); ++i)
            if (kinds->item(i)->type() == 2)
                row = kinds->item(i);
        QVERIFY(row);
        // Setting the current item does not emit itemClicked, so the signal is emitted by hand as
        // a mouse click would do.
        kinds->setCurrentItem(row);
        emit kinds->itemClicked(row);
        auto* page = qobject_cast<DevCloud*>(devices->KindPages()->currentWidget());
        QVERIFY(page);
        // Skipped in the Black row when the login of the White one still holds.
        if (!page->IsLoggedIn()) {
            // The login has to be finished when on_oLoginBtn_clicked() returns, as the check after
            // it shows. So the dialog must be answered from inside that call, by a timer set
            // beforehand that fires while the dialog's event loop runs.
            QTimer::singleShot(100, [] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* login = qobject_cast<DevCloudLogin*>(w);
                        login && login->isVisible()) {
                        login->NameEdit()->setText(QStringLiteral("operator@halvern.cloud"));
                        login->PasswordEdit()->setText(HalvernTest::adminPassword());
                        login->findChild<QPushButton*>(QStringLiteral("oLogin"))->click();
                        // Ends a login that gets no answer within 15 seconds, so the test fails at
                        // IsLoggedIn() rather than hanging. With the dialog as context the timer
                        // dies with it when the login succeeds sooner.
                        QTimer::singleShot(15000, login, &QDialog::reject);
                    }
            });
            page->on_oLoginBtn_clicked();
            QVERIFY(page->IsLoggedIn());
            std::list<CDeviceBean> mine, shared;
            lib()->DevGetCloudDeviceList(DEV_CLOUD_MINE, mine);
            lib()->DevGetCloudDeviceList(DEV_CLOUD_SHARED, shared);
            // At most six devices, own ones first: with 4 own and 5 shared it takes all 4 and the
            // first 2 shared.
            std::list<DEV_ID> ids;
            for (const auto* list : {&mine, &shared})
                for (const CDeviceBean& d : *list)
                    if (ids.size() < 6)
                        ids.push_back(d.id);
            QCOMPARE(lib()->DevUpdateManageState(ids, 1), 0);
        }
        // The lists may fill after the login has returned; a picture taken at once could show them
        // empty.
        QTRY_VERIFY_WITH_TIMEOUT(
            !page->MineList()->Rows().isEmpty() && !page->ShareList()->Rows().isEmpty(), 10000);
        save(frame(), QStringLiteral("device_cloud"), skin);
        DevCloudDetail* detail = page->Detail();
        detail->show();
        QVERIFY(QTest::qWaitForWindowExposed(detail));
        save(detail, QStringLiteral("device_cloud_details"), skin);
        detail->close();
        // The sharing records with at least one sharing to show.
        std::list<CShareDevInfo> shares;
        lib()->MyCloudGetShareList(shares);
        // Only when there is none yet, so a sharing made in the White row serves the Black one
        // too.
        if (shares.empty()) {
            std::list<CDeviceBean> own;
            lib()->DevGetCloudDeviceList(DEV_CLOUD_MINE, own);
            QVERIFY(!own.empty());
            CDeviceBean device = own.front();
            lib()->GetShareDevInfoByName(&device);
            CShareDevInfo share;
            share.name = device.name;
            share.user = "guard@halvern.cloud";
            // The choices are one string separated by semicolons, of which the first is granted:
            // "a;b" gives "a".
            share.permissions = QString::fromStdString(device.permissionChoices)
                                    .split(QLatin1Char(';'))
                                    .first()
                                    .toStdString();
            // Seconds since the epoch, 30 days ahead: 30 * 86400 = 2592000 seconds from now.
            share.validUntil = static_cast<unsigned int>(QDateTime::currentSecsSinceEpoch()
                                                         + 30 * 86400);
            share.remarks = "Front desk";
            QCOMPARE(lib()->MyCloudShareDevice(device.id, share), 0);
        }
        // Built only now that a sharing exists, as its row count is checked without waiting for a
        // later update.
        DevCloudShareList records(frame());
        records.show();
        QVERIFY(QTest::qWaitForWindowExposed(&records));
        QVERIFY(records.Table()->rowCount() > 0);
        save(&records, QStringLiteral("device_cloud_sharing_records"), skin);
        records.close();
        // Back to the first kind, again with the click signal by hand. The next row pictures the
        // device page as it was left here.
        kinds->setCurrentRow(0);
        emit kinds->itemClicked(kinds->item(0));
    }

private slots:
    void initTestCase()
    {
        // A type has to be registered before a queued signal can carry it.
        qRegisterMetaType<PopMsg>();
        outDir = HalvernTest::screenshotDir();
        QVERIFY(!outDir.isEmpty());
        QCOMPARE(lib()->StartupService(), 0);
        dlg = LoginDlg::instance();
        dlg->show();
        dlg->findChild<QLineEdit*>("lineEdit_UserName")->setText("admin");
        dlg->findChild<QLineEdit*>("lineEdit_Pwd")->setText(HalvernTest::adminPassword());
        QTest::keyClick(dlg, Qt::Key_Return);
        // The Return key only starts the login; the main window may take up to 30 seconds to
        // appear.
        QTRY_VERIFY_WITH_TIMEOUT(dlg->MainWindow() && dlg->MainWindow()->isVisible(), 30000);
        if (frame()->AddDeviceGuide())
            frame()->AddDeviceGuide()->hide();
        frame()->showMax(false);

        // A device with alarm outputs for the output dialog.
        std::list<long long> devices;
        lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, devices);
        for (long long d : devices) {
            std::list<CChannelBean> outputs;
            lib()->DevGetChannelList(d, CHANNEL_TYPE_ALARM_OUT, 0, outputs);
            if (!outputs.empty()) {
                outputDevice = d;
                break;
            }
        }
        QVERIFY(outputDevice > 0);
    }

    void cleanupTestCase()
    {
        // The order matters: the pop-up and the dialog go while the service still runs, then the
        // service stops, and its manager is deleted last.
        PopInfo::GetInstance()->CloseButton()->click();
        delete dlg;
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    void pages_data()
    {
        // The number is what SwitchTheme() and skinName() take and what save() compares with 1.
        // White runs first, so the cloud login and any new sharing happen in its row.
        QTest::addColumn<int>("skin");
        QTest::newRow("White") << 0;
        QTest::newRow("Black") << 1;
    }

    void pages()
    {
        QFETCH(int, skin);
        // The skin is switched on the open window, without a second login, so pages already
        // created are repainted too.
        frame()->Title()->SwitchTheme(skin);
        HalvernTest::deliverLibraryEvents();
        QVERIFY(QTest::qWaitForWindowExposed(frame()));

        auto* records = open<AlarmRecordForm>(PAGE_BTN_ALARM_RECORD);
        QVERIFY(records);
        records->SetCurrentTab(0);
        save(frame(), QStringLiteral("alarm_records_latest"), skin);
        records->SetCurrentTab(1);
        save(frame(), QStringLiteral("alarm_records_history"), skin);
        records->SetCurrentTab(0);

        // Filled in by hand, not queried, so the picture does not depend on which alarms the run
        // has stored. It is acknowledged, so that the details have a user, a time and a remark to
        // show.
        CAlarmBean alarm;
        alarm.id = 1;
        alarm.type = 1;
        alarm.level = 3;
        alarm.sourceId = outputDevice;
        alarm.alarmTime = "2026-12-14 08:15:00";
        alarm.sourceName = "Front Door";
        alarm.acknowledged = 1;
        alarm.ackUser = "admin";
        alarm.ackTime = "2026-12-14 08:20:00";
        alarm.ackRemark = "Checked on site";
        {
            // Each dialog lives in its own block and is gone before the next page is opened.
            ALarmRecordHistoryDetailInfoDlg details(alarm, frame());
            details.show();
            QVERIFY(QTest::qWaitForWindowExposed(&details));
            save(&details, QStringLiteral("alarm_details"), skin);
        }
        {
            AlarmOutCtrlDlg outputs(outputDevice, frame());
            outputs.show();
            QVERIFY(QTest::qWaitForWindowExposed(&outputs));
            save(&outputs, QStringLiteral("alarm_outputs"), skin);
        }

        auto* linkage = open<AlarmLinkageForm>(PAGE_BTN_ALARM_CONFIG);
        QVERIFY(linkage);
        save(frame(), QStringLiteral("alarm_config"), skin);
        linkage->OpenAlarmPlans();
        AlarmConfigForm* plans = linkage->PlanWindow();
        QVERIFY(QTest::qWaitForWindowExposed(plans));
        save(plans, QStringLiteral("alarm_plans"), skin);
        // The window was handed out by the page, which keeps it, so it is hidden and not deleted.
        plans->hide();
        {
            // The wizard is left on its link step at the end of the block, with no finishing
            // button pressed.
            AlarmConfigDialog wizard(-1, frame());
            wizard.show();
            QVERIFY(QTest::qWaitForWindowExposed(&wizard));
            wizard.GlobalStep()->NameEdit()->setText(QStringLiteral("Night watch"));
            save(&wizard, QStringLiteral("alarm_plan_step_global"), skin);
            wizard.on_btnSrc_clicked();
            AlarmConfigSource* source = wizard.SourceStep();
            // The slot is called directly with the index of alarm type 501, in place of a click in
            // the tree. The type is chosen before the resources are read from the tree below.
            source->OnClickAlarmTypeTree(
                -1, source->TypeModel()->FindIndexById(qlonglong(501), TREE_NODE_ALARM_TYPE));
            save(&wizard, QStringLiteral("alarm_plan_step_source"), skin);
            QList<qint64> all;
            source->ResourceTree()->Model()->GetVisibleIds(TREE_NODE_CHANNEL, all);
            // The first two visible channels; mid() gives fewer without complaint when the tree
            // has fewer.
            source->ResourceTree()->SetCheckedItems(all.mid(0, 2), TREE_NODE_CHANNEL);
            source->on_btnAdd_clicked();
            wizard.on_btnLink_clicked();
            save(&wizard, QStringLiteral("alarm_plan_step_link"), skin);
        }

        auto* panels = open<AlarmHostForm>(PAGE_BTN_ALARM_HOST);
        QVERIFY(panels);
        std::list<long long> panelIds;
        lib()->DevGetDeviceList(tagDeviceType(DEVICE_TYPE_ALARM_PANEL), panelIds);
        QVERIFY(!panelIds.empty());
        panels->Tabs()->setCurrentIndex(0);
        // The panel is loaded explicitly in both tables, so the pictures do not depend on a
        // selection in the page.
        panels->PartitionTable()->LoadDevice(panelIds.front());
        save(frame(), QStringLiteral("alarm_panel_partitions"), skin);
        panels->Tabs()->setCurrentIndex(1);
        panels->ZoneTable()->LoadDevice(panelIds.front());
        save(frame(), QStringLiteral("alarm_panel_zones"), skin);
        panels->Tabs()->setCurrentIndex(0);

        auto* devices = open<DevManageForm>(PAGE_BTN_DEV_MANAGE);
        QVERIFY(devices);
        save(frame(), QStringLiteral("devices"), skin);
        // The group tab is taken as the last one, whatever number of tabs stands before it.
        const int groupTab = devices->Tabs()->count() - 1;
        devices->Tabs()->setCurrentIndex(groupTab);
        save(frame(), QStringLiteral("device_groups"), skin);
        devices->Tabs()->setCurrentIndex(0);
        cloud(devices, skin);
        // A failed check in cloud() returns only from there, so the row is stopped here. An
        // earlier save() that failed stops it here as well.
        if (QTest::currentTestFailed())
            return;

        QVERIFY(open<PageForm>(PAGE_BTN_USER));
        save(frame(), QStringLiteral("users"), skin);
        QVERIFY(open<PageForm>(PAGE_BTN_REC_PLAN));
        save(frame(), QStringLiteral("recording_schedules"), skin);
        QVERIFY(open<PageForm>(PAGE_BTN_LOG));
        save(frame(), QStringLiteral("operation_logs"), skin);

        auto* passenger = open<PassengerForm>(PAGE_BTN_PASSENGER);
        QVERIFY(passenger);
        passenger->Tabs()->setCurrentIndex(0);
        save(frame(), QStringLiteral("passenger_realtime"), skin);
        passenger->Tabs()->setCurrentIndex(1);
        save(frame(), QStringLiteral("passenger_report"), skin);
        passenger->Tabs()->setCurrentIndex(0);
        QVERIFY(open<AudioForm>(PAGE_BTN_AUDIO));
        save(frame(), QStringLiteral("two_way_audio"), skin);

        // The playback page with four cameras playing yesterday's recordings.
        auto* playback = open<PlayBackForm>(PAGE_BTN_PLAYBACK);
        QVERIFY(playback);
        QList<qint64> cameras;
        std::list<long long> encoders;
        lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, encoders);
        for (long long d : encoders) {
            std::list<CChannelBean> channels;
            lib()->DevGetChannelList(d, CHANNEL_TYPE_VIDEO, 0, channels);
            // Online cameras are gathered across encoders until there are four: with 3 on the
            // first encoder, the next one with an online camera gives the fourth.
            for (const CChannelBean& c : channels)
                if (cameras.size() < 4 && SvcIsOnlineStatus(c.stateCode))
                    cameras << c.chnId;
        }
        QCOMPARE(cameras.size(), 4);
        // Starting from empty panes with pane 0 selected puts the four cameras into panes 0 to 3,
        // which the loop below waits for.
        playback->OnCloseAll();
        playback->ScreenManager()->SetSelPane(0);
        // Yesterday at noon has passed at whatever hour the test runs.
        playback->Calendar()->ShowDateTime(
            QDateTime(QDate::currentDate().addDays(-1), QTime(12, 0)));
        playback->ChannelPanel()->SetCheckedItems(cameras, TREE_NODE_CHANNEL);
        playback->on_btnQuery_clicked();
        // The first recorded minutes are made on demand: each pane is taken
        // once it shows a picture.
        for (int pane = 0; pane < 4; ++pane) {
            VideoPlay* shown = playback->ScreenManager()->Pane(pane);
            // Two waits, as a status alone does not prove that a picture has been drawn: first the
            // status has to reach 3, then the window itself has to show something.
            QTRY_VERIFY_WITH_TIMEOUT(shown->GetStatusInfo()->nPlayStatus >= 3, 30000);
            QTRY_VERIFY_WITH_TIMEOUT(HalvernTest::showsPicture(shown->GetHwnd()), 120000);
        }
        save(frame(), QStringLiteral("playback"), skin);
        // Stops the four players and leaves the page, so the Black row starts from the home page
        // with empty panes.
        playback->OnCloseAll();
        frame()->showTab_slot(PAGE_BTN_HOME);
    }
};

int main(int argc, char** argv)
{
    // Comes before the application object, which reads its platform settings from the environment
    // while it is built.
    HalvernTest::prepareEnvironment();
    QApplication::setStyle(QStringLiteral("Fusion"));
    SingleApplication app(argc, argv);
    // The test opens and closes windows all the time; without this, closing the last visible one
    // would ask the application to quit.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Font sizes in points come out the same on every screen, so pictures from different machines
    // can be compared.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    app.LoadStyleSheet();
    TestPagesScreenshot tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_pages_screenshot.moc"
