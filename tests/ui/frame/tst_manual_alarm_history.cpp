// The path after which the client once ended by itself: in the main window,
// a live pane's context menu "Manual Alarm", then the alarm records page,
// "History Alarm", "Today" and "Search". The manual alarm is found, shown
// and its row's details read, and the client goes on (this program is also
// the one to run under a memory checker for that path).

#include "alarm/alarmrecord_form.h"
#include "alarm/alarmrecord_history.h"
#include "alarm/alarmrecord_historyrecordinfo.h"
#include "frame/frame.h"
#include "library_events.h"
#include "live/live_form.h"
#include "pane/action_manager.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"

#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

class TestManualAlarmHistory : public QObject
{
    Q_OBJECT

    CServiceManager* svc = nullptr;
    Frame* frame = nullptr;

private slots:
    void initTestCase()
    {
        HalvernTest::writeSite({});
        svc = CServiceManager::GetInstance();
        QCOMPARE(svc->StartupService(), 0);
        QCOMPARE(svc->SessionLogin("admin", HalvernTest::adminPassword(), 0), 0);
        frame = new Frame;
        frame->SetQuestionHandler([](const QString&) { return false; });
        frame->createPagesAfterLogin();
        frame->SetLoginState(true);
        QVERIFY(QTest::qWaitForWindowExposed(frame));
    }

    void cleanupTestCase()
    {
        delete frame;
        QCoreApplication::processEvents();
        svc->SessionLogout();
        svc->CleanupService();
        CServiceManager::DelInstance();
    }

    void manualAlarmThenTodaysHistory()
    {
        const long long camera = HalvernTest::firstChannelOf("Camera 01");
        QVERIFY(camera > 0);
        frame->showTab_slot(1);
        auto* live = qobject_cast<LiveForm*>(frame->GetPage(TAB_PAGE_LIVE1));
        QVERIFY(live);
        QTRY_VERIFY(live->isVisible());
        VideoPlay* pane = live->VideoGrid()->Pane(0);
        QVERIFY(pane);
        pane->PlayLive(camera, 0, false, false, PLAY_TYPE_LIVE);
        QTRY_COMPARE_WITH_TIMEOUT(pane->GetStatusInfo()->nPlayStatus, 2, 10000);
        pane->GetActions()->actManualAlarm->trigger();
        HalvernTest::deliverLibraryEvents();

        frame->showPage(TAB_PAGE_ALARM_RECORD);
        auto* records = qobject_cast<AlarmRecordForm*>(frame->GetPage(TAB_PAGE_ALARM_RECORD));
        QVERIFY(records);
        QTRY_VERIFY(records->isVisible());
        records->SetCurrentTab(1);
        AlarmRecordHistory* history = records->History();
        QTRY_VERIFY(history->isVisible());
        QTest::mouseClick(history->QuickButton(0), Qt::LeftButton);
        history->findChild<QPushButton*>(QStringLiteral("queryBtn"))->click();
        QTRY_VERIFY(history->RecordInfo()->Total() >= 1);
        bool manual = false;
        for (const CAlarmBean& a : history->RecordInfo()->Records())
            manual = manual || a.type == 1200;
        QVERIFY(manual);
        // The page lives on: its search ends, and the window with the rows,
        // their pictures and previews paints.
        QTRY_VERIFY(!history->RecordInfo()->IsBusy());
        HalvernTest::deliverLibraryEvents();
        QVERIFY(!frame->grab().isNull());
        QVERIFY(history->isVisible());
        QVERIFY(frame->isVisible());
    }
};

HALVERN_TEST_MAIN(TestManualAlarmHistory)
#include "tst_manual_alarm_history.moc"
