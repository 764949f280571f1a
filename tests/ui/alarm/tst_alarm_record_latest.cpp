// The "Latest Alarm" tab and its acknowledge dialog: the newest 300 kept,
// one refresh a second under a burst and none while hidden, the level and
// type filters, acknowledgement by the checks or a double click (and only
// with the right), the remark's limit, and the reset after a login.

#include "../../../svc/src/alarm_hooks.h"
#include "alarm/alarm_config_sub_type.h"
#include "alarm/alarm_record_confirm_dlg.h"
#include "alarm/alarm_record_model_ex.h"
#include "alarm/alarmrecord_latest.h"
#include "common/capture_feed.h"
#include "fake_clock.h"
#include "library_events.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_codes.h"
#include "svc_sys_config.h"
#include "test_env.h"
#include "widgets/custom_check.h"
#include "widgets/line_edit_ex.h"
#include "widgets/treemodel.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Builds a record in memory only; nothing is stored in the service. Levels count from 0, so the
// default of 1 is the second level.
CAlarmBean alarm(qint64 id, int level = 1, int type = 501)
{
    CAlarmBean a;
    a.id = id;
    a.type = type;
    a.level = level;
    // The time follows from the id, so a test can work out a row's time by building the same alarm
    // again. Ids 100 and 109 lie nine seconds apart; the remainder keeps the offset below 100000
    // seconds even for a 64-bit id.
    a.alarmTime = QDateTime::fromSecsSinceEpoch(1780000000 + id % 100000)
                      .toString("yyyy-MM-dd HH:mm:ss")
                      .toStdString();
    a.sourceName = "Gate";
    return a;
}

// Hands the alarms to the list's feed one by one with rising ids, so the last id delivered is the
// newest. The service knows nothing of them, which is enough for tests that never acknowledge.
void report(AlarmRecordLatest& list, qint64 firstId, int count, int level = 1)
{
    for (int i = 0; i < count; ++i)
        HalvernTest::deliverEvent(list.Feed(), alarm(firstId + i, level));
}

// Runs fn on the modal dialog of type T as soon as it is shown.
template<class T> void OnModal(std::function<void(T*)> fn)
{
    // The zero timer fires on the next pass of the event loop, which is the dialog's own loop once
    // it is open. So this must be called before the slot that opens the dialog, once for each
    // opening, and fn has to close the dialog or that slot does not return. If another widget or
    // none is modal by then, fn is skipped silently and only the checks that follow can tell.
    QTimer::singleShot(0, [fn] {
        if (auto* dlg = qobject_cast<T*>(QApplication::activeModalWidget()))
            fn(dlg);
    });
}

// Asks the view, not the model, because the filters hide rows and leave the model's row count as
// it was.
int visibleRows(AlarmRecordLatest& list)
{
    auto* view = list.findChild<QTableView*>(QStringLiteral("latestTableView"));
    int n = 0;
    for (int r = 0; r < list.Model()->rowCount(); ++r)
        n += view->isRowHidden(r) ? 0 : 1;
    return n;
}

} // namespace

// The slots run in the order written and share one service and one login session. A test that logs
// out therefore logs admin in again before it ends, as the later ones count on that session.
class TestAlarmRecordLatest : public QObject
{
    Q_OBJECT

    CServiceManager* svc = nullptr;
    QWidget host;

private slots:
    void initTestCase()
    {
        // The site is written before the service starts, and the login needs the started service.
        HalvernTest::writeSite({});
        svc = CServiceManager::GetInstance();
        QCOMPARE(svc->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        host.resize(800, 600);
    }

    void keepsTheNewest300()
    {
        AlarmRecordLatest list;
        // One more than the limit: ids 1 to 301 go in, id 1 drops out, and 301 down to 2 remain.
        report(list, 1, 301);
        QCOMPARE(list.Alarms().size(), 300);
        QCOMPARE(list.Alarms().first().id, 301);
        QCOMPARE(list.Alarms().last().id, 2);
        // 64-bit ids come and go whole.
        const qint64 big = (qint64(1) << 32) + 7;
        // The id is 4294967303; cut to 32 bits it would come back as 7.
        HalvernTest::deliverEvent(list.Feed(), alarm(big));
        QCOMPARE(list.Alarms().first().id, big);
    }

    void burstRefreshesOnceASecondAfterTheFirst()
    {
        // Declared before the list, so it also outlives it.
        HalvernTest::FakeClock clock;
        AlarmRecordLatest list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // Attached after the list is shown, so a reset caused by showing it is not counted.
        QSignalSpy resets(list.Model(), &QAbstractItemModel::modelReset);
        for (int i = 0; i < 10; ++i) {
            // The alarms arrive at 0, 90 and so on up to 810 ms, and the clock stands at 900 when
            // the loop ends.
            report(list, 100 + i, 1);
            clock.advance(90);
        }
        QCOMPARE(resets.count(), 0); // 900 ms after the first
        clock.advance(99);
        QCOMPARE(resets.count(), 0);
        // The clock reaches 1000 ms, counted from the first alarm. If each alarm restarted the
        // wait, the refresh would come only at 1810 ms.
        clock.advance(1);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(list.ShownAlarms().size(), 10);
        QCOMPARE(list.Model()->rowCount(), 10);
        // With no new alarm, no further refresh may follow.
        clock.advance(5000);
        QCOMPARE(resets.count(), 1);
        // Newest first.
        QCOMPARE(list.Model()->data(list.Model()->index(0, 1), ModelEx::TEXT_ROLE).toString(),
                 QString::fromStdString(alarm(109).alarmTime));
    }

    void hiddenListRefreshesOnShow()
    {
        HalvernTest::FakeClock clock;
        AlarmRecordLatest list;
        QSignalSpy resets(list.Model(), &QAbstractItemModel::modelReset);
        report(list, 200, 3);
        // The alarms are taken in, but a hidden list starts no timer for them.
        QVERIFY(!list.IsRefreshPending());
        clock.advance(5000);
        QCOMPARE(resets.count(), 0);
        QCOMPARE(list.Model()->rowCount(), 0);
        list.show();
        // The clock is not moved after show(), so the refresh must happen within that call and not
        // a second later.
        QCOMPARE(resets.count(), 1);
        QCOMPARE(list.Model()->rowCount(), 3);
    }

    void levelButtonsFilterRows()
    {
        AlarmRecordLatest list;
        // Two alarms of level 0 and three of level 4, so the visible count tells which group is
        // hidden.
        report(list, 1, 2, 0);
        report(list, 3, 3, 4);
        list.show();
        QCOMPARE(visibleRows(list), 5);
        QList<QPushButton*> levels = list.LevelButtons();
        QVERIFY(list.SelectAllCheck()->IsChecked());
        // The button's index is the alarm's level value, one less than the number in its caption.
        levels[4]->click(); // Level 5 off
        QVERIFY(!list.SelectAllCheck()->IsChecked());
        QCOMPARE(visibleRows(list), 2);
        QCOMPARE(list.Model()->rowCount(), 5); // hidden, not removed
        levels[4]->click();
        QVERIFY(list.SelectAllCheck()->IsChecked());
        QCOMPARE(visibleRows(list), 5);
    }

    void typePickerSetsFieldAndFilter()
    {
        AlarmRecordLatest list;
        report(list, 1, 1, 1);
        HalvernTest::deliverEvent(list.Feed(), alarm(2, 1, 904));
        list.show();
        QCOMPARE(list.TypeFieldText(), QStringLiteral("All"));
        OnModal<AlarmConfigSubType>([](AlarmConfigSubType* dlg) {
            dlg->Model()->SetCheckedIds({904, 19}, TREE_NODE_ALARM_TYPE);
            dlg->on_btnOK_clicked();
        });
        list.slotAlarmType();
        // In the picker's order: device types, then VCA types.
        QCOMPARE(list.TypeFieldText(), QStringLiteral("Device Offline,Intrusion Detection"));
        // Only the alarm of type 904 passes; the one of type 501 is hidden.
        QCOMPARE(visibleRows(list), 1);
        OnModal<AlarmConfigSubType>([](AlarmConfigSubType* dlg) {
            QList<AlarmTypeItem> all;
            AlarmConfigSubType::GetTypesOfMainType(6, all);
            QList<qint64> codes;
            for (const AlarmTypeItem& t : all)
                codes << t.code;
            // With every type of the group checked, the field reads "All" again instead of listing
            // the names.
            dlg->Model()->SetCheckedIds(codes, TREE_NODE_ALARM_TYPE);
            dlg->on_btnOK_clicked();
        });
        list.slotAlarmType();
        QCOMPARE(list.TypeFieldText(), QStringLiteral("All"));
        // Cancel changes nothing.
        OnModal<AlarmConfigSubType>([](AlarmConfigSubType* dlg) {
            dlg->Model()->SetCheckedIds({19}, TREE_NODE_ALARM_TYPE);
            dlg->on_btnCancel_clicked();
        });
        list.slotAlarmType();
        QCOMPARE(list.TypeFieldText(), QStringLiteral("All"));
    }

    void acknowledgeNeedsACheckedRecord()
    {
        HalvernTest::PopCollector pops(&host);
        AlarmRecordLatest list;
        // Puts the page in its state after a login, with the acknowledge button enabled, so the
        // missing check is what stops the action.
        list.ResetPage();
        list.latestConfirmBtn_slot();
        QCOMPARE(pops.first(), QStringLiteral("Please select at least one record."));
        QVERIFY(!qobject_cast<AlarmRecordConfirmDlg*>(QApplication::activeModalWidget()));
    }

    void acknowledgedAlarmsLeaveTheList()
    {
        long long a = 0;
        long long b = 0;
        long long c = 0;
        const long long camera = HalvernTest::firstChannelOf("Camera 01");
        QVERIFY(camera > 0);
        AlarmRecordLatest list;
        list.ResetPage();
        list.show();
        // These alarms are raised in the service, unlike those from report(), because
        // acknowledging has to find and change a stored record.
        QCOMPARE(svc::raiseAlarm(501, camera, 2, 0, &a), 0);
        QCOMPARE(svc::raiseAlarm(503, camera, 1, 0, &b), 0);
        QCOMPARE(svc::raiseAlarm(505, camera, 0, 0, &c), 0);
        // The raised alarms reach the list only when the waiting library events are delivered.
        HalvernTest::deliverLibraryEvents();
        QVERIFY(list.Alarms().size() >= 3);
        // The later checks compare with this count, so other alarms in the list do not disturb
        // them.
        const int before = list.Alarms().size();
        list.Model()->m_checkList = {a, b};
        OnModal<AlarmRecordConfirmDlg>([](AlarmRecordConfirmDlg* dlg) {
            // The Chinese characters show that the remark survives the way to the service and back
            // as UTF-8.
            dlg->findChild<MulitLineEdit*>()->setPlainText(QString::fromUtf8("已确认, ok"));
            dlg->on_okBtn_clicked();
        });
        list.latestConfirmBtn_slot();
        QCOMPARE(list.Alarms().size(), before - 2);
        // Ids left here would be sent again with the next acknowledgement.
        QVERIFY(list.Model()->m_checkList.isEmpty());
        CAlarmBean stored;
        QCOMPARE(svc->AlarmGetElement(a, stored), 0);
        QCOMPARE(stored.acknowledged, 1);
        QCOMPARE(QString::fromUtf8(stored.ackRemark.c_str()), QString::fromUtf8("已确认, ok"));

        // Cancel removes nothing.
        list.Model()->m_checkList = {list.Alarms().first().id};
        OnModal<AlarmRecordConfirmDlg>([](AlarmRecordConfirmDlg* dlg) { dlg->reject(); });
        list.latestConfirmBtn_slot();
        QCOMPARE(list.Alarms().size(), before - 2);
    }

    void remarkIsCutAt128()
    {
        AlarmRecordConfirmDlg dlg;
        auto* remark = dlg.findChild<MulitLineEdit*>(QStringLiteral("descriptionEdit"));
        // The text is set by code, so the limit must hold for more than typed input.
        remark->setPlainText(QString(200, QLatin1Char('r')));
        QCOMPARE(remark->toPlainText().size(), 128);
    }

    // Regression: after a failed user query OK sent an empty list and the
    // caller could take the dialog for a success; OK now stays disabled.
    void okStaysDisabledWithoutAUser()
    {
        HalvernTest::PopCollector pops(&host);
        svc->SessionLogout();
        AlarmRecordConfirmDlg dlg;
        std::list<long long> ids{42};
        // With nobody logged in the user query fails: the dialog drops the ids, shows one message
        // and keeps OK disabled.
        dlg.SetAlarmIds(ids);
        auto* ok = dlg.findChild<QPushButton*>(QStringLiteral("okBtn"));
        QVERIFY(!ok->isEnabled());
        QVERIFY(dlg.AlarmIds().empty());
        QVERIFY(dlg.findChild<QLineEdit*>(QStringLiteral("userEdit"))->text().isEmpty());
        QCOMPARE(pops.total(), 1);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        // The same dialog recovers once a user is logged in, with no need to build a new one.
        dlg.SetAlarmIds(ids);
        QVERIFY(ok->isEnabled());
        QCOMPARE(dlg.findChild<QLineEdit*>(QStringLiteral("userEdit"))->text(),
                 QStringLiteral("admin"));
    }

    void withoutTheRightNoAcknowledging()
    {
        HalvernTest::PopCollector pops(&host);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        CUserBean viewer;
        viewer.name = "viewer";
        viewer.password = "Viewer-Pw-19";
        viewer.level = USER_LEVEL_OPERATOR;
        // The account is added while admin is logged in; the session then changes to the new user.
        QCOMPARE(svc->UserAddElement(viewer), 0);
        svc->SessionLogout();
        QCOMPARE(svc->SessionLogin("viewer", "Viewer-Pw-19", 0), 0);
        // Here 0 means the right is missing, not that a call succeeded.
        QCOMPARE(svc->SessionQueryUserPermission(SvcRight::ALARM_ACK), 0);
        AlarmRecordLatest list;
        list.ResetPage();
        QVERIFY(!list.findChild<QPushButton*>(QStringLiteral("latestConfirmBTN"))->isEnabled());
        HalvernTest::deliverEvent(list.Feed(), alarm(7));
        list.show();
        // A double click does not pass through the disabled button, so this path has to check the
        // right itself.
        list.doubleClickedLatest_slot(list.Model()->index(0, 1));
        QCOMPARE(pops.first(), QStringLiteral("You do not have permission for this operation."));
        QCOMPARE(list.Alarms().size(), 1);
        svc->SessionLogout();
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }

    void resetAfterLoginEmptiesAndShowsAllLevels()
    {
        AlarmRecordLatest list;
        report(list, 1, 4);
        list.show();
        // Turns one level off, so the reset has a filter to undo as well as alarms to remove.
        list.LevelButtons()[0]->click();
        list.ResetPage();
        QVERIFY(list.Alarms().isEmpty());
        QCOMPARE(list.Model()->rowCount(), 0);
        QVERIFY(list.SelectAllCheck()->IsChecked());
        QVERIFY(list.findChild<QPushButton*>(QStringLiteral("latestConfirmBTN"))->isEnabled());
    }

    void soundButtonWritesRecordAndFollowsTheLibrary()
    {
        AlarmRecordLatest list;
        CAlarmParam p;
        svc->GetSysConfig(SysConfigId::ALARM, &p);
        // The test compares with the value found here, so it works whether sound starts on or off.
        const bool before = p.soundEnabled != 0;
        QCOMPARE(list.IsSoundOn(), before);
        list.OnClickAlarmSound();
        svc->GetSysConfig(SysConfigId::ALARM, &p);
        QCOMPARE(p.soundEnabled != 0, !before);
        // The click writes the setting at once; the button's state is checked only after the
        // library's events have been delivered.
        HalvernTest::deliverLibraryEvents();
        QCOMPARE(list.IsSoundOn(), !before);
    }

    void cleanupTestCase()
    {
        svc->SessionLogout();
        svc->CleanupService();
        // Comes last, since the two calls before it still use the instance through svc.
        CServiceManager::DelInstance();
    }
};

HALVERN_TEST_MAIN(TestAlarmRecordLatest)
#include "tst_alarm_record_latest.moc"
