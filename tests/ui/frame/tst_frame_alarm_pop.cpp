// The main window's alarm panel: the status bar's alarm button opens it as
// wide as the status bar right above it and closes it again, minimising
// hides it and restoring brings it back while it counts as shown, every
// login empties its alarm list, and its requests reach the main window.
// Also the alarm voice texts, whose alarm type comes from the text tables.

#include "alarm/alarm_view_widget.h"
#include "alarm/frame_pop.h"
#include "alarm/pop_alarm_list.h"
#include "app/client_types.h"
#include "frame/custom_tab_widget.h"
#include "frame/frame.h"
#include "frame/frame_statue.h"
#include "library_events.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_sys_config.h"
#include "test_env.h"
#include "video/live_video_manager.h"

#include <QPushButton>
#include <QShowEvent>
#include <QSignalSpy>
#include <QtTest>

class TestFrameAlarmPop : public QObject
{
    Q_OBJECT

    CServiceManager* svc = nullptr;
    Frame* frame = nullptr;

    void login()
    {
        frame->SetLoginState(false);
        svc->SessionLogout();
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        frame->createPagesAfterLogin();
        frame->SetLoginState(true);
        QVERIFY(frame->isVisible());
    }

    // Back from the task bar: the window is shown again.
    void restore()
    {
        frame->showMax(true);
        QShowEvent shown;
        QCoreApplication::sendEvent(frame, &shown);
    }

private slots:
    void initTestCase()
    {
        svc = CServiceManager::GetInstance();
        QCOMPARE(svc->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        frame = new Frame;
        frame->SetQuestionHandler([](const QString&) { return false; });
        login();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
    }

    void cleanupTestCase()
    {
        delete frame;
        svc->SessionLogout();
        svc->CleanupService();
        CServiceManager::DelInstance();
    }

    void panelBelongsToTheWindow()
    {
        FramePop* pop = frame->AlarmPop();
        QVERIFY(pop);
        QCOMPARE(pop->parentWidget(), frame);
        QVERIFY(pop->windowFlags() & Qt::Tool);
        QVERIFY(pop->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(pop->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(pop->AlarmList()->Model()->m_pPreviewParent, frame);
    }

    void alarmButtonRoundTrip()
    {
        FramePop* pop = frame->AlarmPop();
        FrameStatue* bar = frame->Statue();
        QVERIFY(pop->isHidden());
        bar->AlarmButton()->click();
        QVERIFY(pop->isVisible());
        QCOMPARE(pop->CurrentPage(), 0);
        QVERIFY(pop->IsAlarmWinShown());
        QCOMPARE(pop->width(), bar->width());
        const QPoint barTop = bar->mapToGlobal(QPoint(0, 0));
        QCOMPARE(pop->pos(),
                 QPoint(frame->mapToGlobal(QPoint(0, 0)).x(), barTop.y() - pop->height()));
        bar->AlarmButton()->click();
        QVERIFY(pop->isHidden());
        QVERIFY(!pop->IsAlarmWinShown());

        // Another window opening from the status bar closes the panel.
        bar->AlarmButton()->click();
        emit bar->hide_frame_pop();
        QVERIFY(pop->isHidden());
        emit bar->hide_frame_pop(); // already hidden: stays so
        QVERIFY(pop->isHidden());
        QVERIFY(!pop->IsAlarmWinShown());
    }

    void minimiseAndRestore()
    {
        FramePop* pop = frame->AlarmPop();
        frame->Statue()->AlarmButton()->click();
        QVERIFY(pop->isVisible());
        frame->showMin();
        QVERIFY(pop->isHidden());
        QVERIFY(pop->IsAlarmWinShown());
        restore();
        QVERIFY(pop->isVisible());
        pop->on_pushButton_clicked();
        QVERIFY(!pop->IsAlarmWinShown());

        frame->showMin();
        restore();
        QVERIFY(pop->isHidden()); // closed by its button: stays closed
    }

    void loginEmptiesTheAlarmList()
    {
        PopAlarmList* list = frame->AlarmPop()->AlarmList();
        CAlarmBean a;
        a.id = 1;
        a.type = 501;
        a.alarmTime = "2026-03-01 10:00:00";
        HalvernTest::deliverEvent(list, a);
        QCOMPARE(list->Alarms().size(), 1);
        login();
        QVERIFY(list->Alarms().isEmpty());
        QCOMPARE(list->Model()->rowCount(), 0);
    }

    void panelRequestsReachTheWindow()
    {
        FramePop* pop = frame->AlarmPop();
        QVERIFY(frame->AlarmViewLink()); // the check starts on
        auto* check = pop->findChild<QWidget*>("checkLinkView");
        QVERIFY(check);
        pop->showLinkView(false);
        QVERIFY(!frame->AlarmViewLink());
        pop->showLinkView(true);
        QVERIFY(frame->AlarmViewLink());

        pop->showAlarmWin_slot();
        emit pop->AlarmList()->showAlarmRecSig();
        QVERIFY(pop->isHidden());
        if (frame->GetPage(TAB_PAGE_ALARM_RECORD))
            QCOMPARE(int(frame->MainTabBar()->GetCurrentPage()), int(TAB_PAGE_ALARM_RECORD));
        pop->on_pushButton_clicked();
    }

    // The alarm-triggered view: hidden at start, toggled by the status bar,
    // shown by a linked alarm only while link view is on, emptied and hidden
    // by every login.
    void alarmView()
    {
        AlarmViewWidget* view = frame->AlarmView();
        QVERIFY(view);
        QVERIFY(view->isHidden());
        QVERIFY(!view->parentWidget());
        QCOMPARE(view->VideoManager()->ScreenId(), 5);
        QPushButton* btn = frame->Statue()->AlarmPageButton();
        btn->click();
        QVERIFY(view->isVisible());
        btn->click();
        QVERIFY(view->isHidden());

        CAlarmBean a;
        a.id = 7;
        a.type = 501;
        std::list<CLinkLiveBean> links(1);
        CEventBean ev(42, reinterpret_cast<long long>(&a), reinterpret_cast<long long>(&links));
        frame->showViewSlot(false);
        HalvernTest::deliverEvent(view, ev);
        QTRY_COMPARE(view->Alarms().size(), 1);
        QVERIFY(view->isHidden());
        frame->showViewSlot(true);
        a.id = 8;
        HalvernTest::deliverEvent(view, ev);
        QTRY_VERIFY(view->isVisible());
        frame->showViewSlot(false); // any change of the switch hides it
        QVERIFY(view->isHidden());
        frame->showViewSlot(true);

        // "Locate on Map" opens the e-map page only when that page finds the
        // channel on a map; no channel of this site is on one.
        const int before = frame->MainTabBar()->GetCurrentPage();
        emit view->locate_chn_on_map(5);
        QCOMPARE(frame->MainTabBar()->GetCurrentPage(), before);
        QVERIFY(before != TAB_PAGE_EMAP);

        btn->click();
        login();
        QVERIFY(view->isHidden());
        QVERIFY(view->Alarms().isEmpty());
    }

    void alarmVoiceTexts()
    {
        COrgBean yard;
        yard.parentId = 0;
        yard.name = "Yard";
        QCOMPARE(svc->AddOrgInfo(yard), 0);
        CDeviceBean d;
        d.parentId = yard.id;
        d.name = "Voice NVR";
        d.address = "192.168.5.10";
        d.port = 8000;
        d.user = "admin";
        d.password = "Voice-Pw-1";
        d.devClass = DEVICE_TYPE_ENCODER;
        d.kind = DEV_SUB_NVR;
        HalvernTest::putOnNetwork(QString::fromStdString(d.address), d.devClass);
        QCOMPARE(svc->DevAddElement(d, -1), 0);

        CAlarmBean alarm;
        alarm.type = 19; // a device alarm: the source is the device
        alarm.sourceId = d.id;
        alarm.alarmTime = "2026-03-01 10:00:00";
        alarm.sourceName = "Voice NVR";
        std::list<std::string> templates{"${4} at ${1}", "${0}/${3}"};
        CEventBean event(43, reinterpret_cast<long long>(&alarm),
                         reinterpret_cast<long long>(&templates), 0);

        CAlarmParam p;
        svc->GetSysConfig(SysConfigId::ALARM, &p);
        p.soundEnabled = 1;
        svc->SetSysConfig(SysConfigId::ALARM, &p);
        QSignalSpy texts(frame, &Frame::sendSoundText);
        QSignalSpy notices(frame, &Frame::noticeRequested);
        HalvernTest::deliverEvent(frame, event);
        QTRY_COMPARE(texts.count(), 2);
        QCOMPARE(texts.at(0).at(0).toString(), QStringLiteral(" Device Offline  at  Voice NVR "));
        QCOMPARE(texts.at(1).at(0).toString(), QStringLiteral(" Yard / 2026-03-01 10:00:00 "));

        alarm.sourceId = 987654321; // unknown: the error is shown, nothing said
        HalvernTest::deliverEvent(frame, event);
        QTRY_COMPARE(notices.count(), 1);
        QCOMPARE(texts.count(), 2);

        alarm.sourceId = d.id;
        p.soundEnabled = 0;
        svc->SetSysConfig(SysConfigId::ALARM, &p);
        HalvernTest::deliverEvent(frame, event);
        QCOMPARE(texts.count(), 2);
        p.soundEnabled = 1;
        svc->SetSysConfig(SysConfigId::ALARM, &p);
    }
};

HALVERN_TEST_MAIN(TestFrameAlarmPop)
#include "tst_frame_alarm_pop.moc"
