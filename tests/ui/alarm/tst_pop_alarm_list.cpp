// The pop-up alarm list and the status-bar alarm panel: the ten newest
// alarms, one refresh per second under a burst, silent collection while
// hidden, alarm letters from the mail event, the panel's pages, its shown
// flag, the shared alarm sound switch and the link-video check.

#include "../../svc/smtp_listener.h"
#include "alarm/frame_pop.h"
#include "alarm/pop_alarm_list.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_info_list.h"
#include "fake_clock.h"
#include "library_events.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin/style_sheet.h"
#include "svc_sys_config.h"
#include "test_env.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

namespace {

CAlarmBean alarm(qint64 id, int second)
{
    CAlarmBean a;
    a.id = id;
    a.type = 501;
    a.level = 1;
    a.alarmTime =
        QStringLiteral("2026-03-01 10:00:%1").arg(second, 2, 10, QLatin1Char('0')).toStdString();
    a.sourceName = "Gate";
    return a;
}

// Reports alarms the way the library does: a record that is only valid
// during the call.
void report(PopAlarmList& list, qint64 firstId, int count)
{
    for (int i = 0; i < count; ++i)
        HalvernTest::deliverEvent(&list, alarm(firstId + i, int(firstId + i) % 60));
}

QList<qint64> idsOf(const QList<CAlarmBean>& list)
{
    QList<qint64> ids;
    for (const CAlarmBean& a : list)
        ids << a.id;
    return ids;
}

int soundSwitch()
{
    CAlarmParam p;
    CServiceManager::GetInstance()->GetSysConfig(SysConfigId::ALARM, &p);
    return p.soundEnabled;
}

} // namespace

class TestPopAlarmList : public QObject
{
    Q_OBJECT

    CServiceManager* svc = nullptr;

private slots:
    void initTestCase()
    {
        svc = CServiceManager::GetInstance();
        QCOMPARE(svc->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }

    void burstWhileVisibleRefreshesOnce()
    {
        HalvernTest::FakeClock clock;
        PopAlarmList list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QSignalSpy resets(list.Model(), &QAbstractItemModel::modelReset);
        report(list, 1, 12);
        QCoreApplication::processEvents(); // the queued reports arrive
        // The rows shown change only with the refresh.
        QVERIFY(list.Alarms().isEmpty());
        QCOMPARE(idsOf(list.WaitingAlarms()), (QList<qint64>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3}));
        QVERIFY(list.IsRefreshPending());
        clock.advance(999);
        QCOMPARE(resets.count(), 0);
        QCOMPARE(list.Model()->rowCount(), 0);
        clock.advance(1);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(idsOf(list.Alarms()), (QList<qint64>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3}));
        QVERIFY(list.WaitingAlarms().isEmpty());
        QVERIFY(!list.IsRefreshPending());
        clock.advance(5000);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(list.Model()->rowCount(), 10);
        QCOMPARE(list.Model()->data(list.Model()->index(0, 1), ModelEx::TEXT_ROLE).toString(),
                 QStringLiteral("2026-03-01 10:00:12"));
    }

    void hiddenListCollectsSilently()
    {
        HalvernTest::FakeClock clock;
        PopAlarmList list;
        QSignalSpy resets(list.Model(), &QAbstractItemModel::modelReset);
        report(list, 100, 3);
        QCoreApplication::processEvents();
        QCOMPARE(list.Alarms().size(), 3);
        QVERIFY(!list.IsRefreshPending());
        clock.advance(5000);
        QCOMPARE(resets.count(), 0);
        list.show();
        QCOMPARE(resets.count(), 1); // at once, not a second later
        QCOMPARE(list.Model()->rowCount(), 3);
        QCOMPARE(idsOf(list.Alarms()).first(), 102);
    }

    void clearWhilePending()
    {
        HalvernTest::FakeClock clock;
        PopAlarmList list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QSignalSpy resets(list.Model(), &QAbstractItemModel::modelReset);
        report(list, 1, 2);
        QCoreApplication::processEvents();
        QVERIFY(list.IsRefreshPending());
        list.ClearAlarms();
        QVERIFY(list.Alarms().isEmpty());
        QVERIFY(!list.IsRefreshPending());
        QCOMPARE(resets.count(), 1);
        QCOMPARE(list.Model()->rowCount(), 0);
        clock.advance(1000);
        QCOMPARE(resets.count(), 2); // the timer still expires
    }

    // Regression: every new alarm pushed the rows down under the pointer, so
    // a click opened another alarm than the one aimed at.
    void newAlarmsKeepTheRowsLookedAt()
    {
        HalvernTest::FakeClock clock;
        PopAlarmList list;
        list.resize(900, 600);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        AlarmRecordViewEx* view = list.View();
        // A view of `rows` whole rows and half of the next.
        const auto showRows = [view](int rows) {
            const int rowHeight = view->verticalHeader()->defaultSectionSize();
            view->setFixedHeight(view->horizontalHeader()->height() + rows * rowHeight
                                 + rowHeight / 2 + 2 * view->frameWidth());
            QCoreApplication::processEvents();
        };
        const auto idAt = [&](int y) {
            const int row = view->rowAt(y);
            return row < 0 ? qint64(-1) : list.Alarms().at(row).id;
        };
        const int y = view->verticalHeader()->defaultSectionSize() * 3 / 2; // second row
        QEvent enter(QEvent::Enter);
        QEvent leave(QEvent::Leave);

        showRows(7);
        report(list, 1, 5);
        clock.advance(1000);
        QCOMPARE(idsOf(list.Alarms()), (QList<qint64>{5, 4, 3, 2, 1}));

        // Pointer over a list that cannot scroll: the new alarm waits.
        QApplication::sendEvent(view, &enter);
        QVERIFY(list.IsHeld());
        report(list, 6, 1);
        clock.advance(1000);
        QCOMPARE(idsOf(list.WaitingAlarms()), QList<qint64>{6});
        QCOMPARE(idAt(y), qint64(4));
        // ... and comes in once the pointer has left.
        QApplication::sendEvent(view, &leave);
        QVERIFY(!list.IsHeld());
        clock.advance(1000);
        QVERIFY(list.WaitingAlarms().isEmpty());
        QCOMPARE(idAt(0), qint64(6));

        // Pointer over a list that can scroll: the new rows come in above and
        // the rows on screen stay where they were.
        showRows(3);
        QApplication::sendEvent(view, &enter);
        QCOMPARE(idAt(y), qint64(5));
        report(list, 7, 3);
        clock.advance(1000);
        QCOMPARE(idsOf(list.Alarms()).first(), qint64(9));
        QVERIFY(list.WaitingAlarms().isEmpty());
        QCOMPARE(view->rowAt(0), 3);
        QCOMPARE(idAt(y), qint64(5));

        // More than the list can scroll by: they wait, the rows stay; the
        // pointer leaving a scrolled list still holds it.
        report(list, 10, 5);
        clock.advance(1000);
        QCOMPARE(idsOf(list.WaitingAlarms()), (QList<qint64>{14, 13, 12, 11, 10}));
        QCOMPARE(idAt(y), qint64(5));
        QApplication::sendEvent(view, &leave);
        QVERIFY(list.IsHeld());
        clock.advance(1000);
        QCOMPARE(list.WaitingAlarms().size(), 5);
        QCOMPARE(idAt(y), qint64(5));

        // Back at the top, the waiting alarms come in.
        view->verticalScrollBar()->setValue(0);
        QVERIFY(!list.IsHeld());
        clock.advance(1000);
        QVERIFY(list.WaitingAlarms().isEmpty());
        QCOMPARE(idsOf(list.Alarms()), (QList<qint64>{14, 13, 12, 11, 10, 9, 8, 7, 6, 5}));
        QCOMPARE(idAt(0), qint64(14));
    }

    void mailEventBecomesALetter()
    {
        SmtpListener smtp;
        CEmailParam mail;
        mail.smtpServer = "127.0.0.1";
        mail.port = smtp.port();
        mail.useAuth = 0;
        mail.sender = "vms@example.com";
        mail.recipient1 = "guard@example.com";
        QCOMPARE(svc->SetSysConfig(202, &mail), 0);

        // The mail thread looks at its letters once a second of this clock.
        HalvernTest::FakeClock clock;
        PopAlarmList list;
        HalvernTest::deliverEvent(&list, CEventBean(10, 0, 0, 0)); // not a mail event
        CAlarmBean a = alarm(7, 5);
        HalvernTest::deliverEvent(&list, CEventBean(9, 0, reinterpret_cast<long long>(&a), 0));
        // However soon the thread first looks, one of its looks sends it.
        QVERIFY(QTest::qWaitFor(
            [&] {
                clock.advance(1000);
                return !smtp.messages().isEmpty();
            },
            10000));
        QCOMPARE(smtp.messages().size(), 1);
        QCOMPARE(smtp.messages()[0].subject(), QStringLiteral("Alarm Mail"));
        // The letter's conversation ends; the listener answers it on this
        // thread, so the test handles events until then.
        QTRY_COMPARE(smtp.quits(), 1);
        // The next looks send nothing more.
        QVERIFY(clock.settle());
        clock.advance(1000);
        QVERIFY(clock.settle());
        clock.advance(1000);
        QVERIFY(clock.settle());
        QCOMPARE(smtp.messages().size(), 1);
    }

    void letterText()
    {
        CDeviceBean d;
        d.name = "Mail NVR";
        d.address = "192.168.9.10";
        d.port = 8000;
        d.user = "admin";
        d.password = "Mail-Pw-1";
        d.devClass = DEVICE_TYPE_ENCODER;
        d.kind = DEV_SUB_NVR;
        HalvernTest::putOnNetwork(QString::fromStdString(d.address), d.devClass);
        QCOMPARE(svc->DevAddElement(d, -1), 0);

        CAlarmBean a = alarm(7, 5);
        a.type = 505;
        a.level = 4;
        a.sourceId = d.id;
        CEmailLetter letter = PopAlarmList::ComposeLetter(a);
        QCOMPARE(QString::fromStdString(letter.subject), QStringLiteral("Alarm Mail"));
        QCOMPARE(QString::fromUtf8(letter.body.c_str()),
                 QStringLiteral("Alarm Time: 2026-03-01 10:00:05<br>Alarm Source: Mail NVR<br>"
                                "Alarm Type: Video Loss Started<br>Alarm Level: Level 5"));
        QVERIFY(letter.snapPicId.empty());
        QVERIFY(letter.personPicId.empty());

        a.sourceId = 987654321; // unknown to the library
        letter = PopAlarmList::ComposeLetter(a);
        QVERIFY(QString::fromUtf8(letter.body.c_str()).contains("<br>Alarm Source: <br>"));
    }

    // Regression: device names went into the HTML body as they were, so a
    // name could add markup (a link, a picture) to every alarm mail.
    void letterEscapesNames()
    {
        CDeviceBean d;
        d.name = "<a href=\"http://x\">NVR</a> & \"Co\"";
        d.address = "192.168.9.11";
        d.port = 8000;
        d.user = "admin";
        d.password = "Mail-Pw-1";
        d.devClass = DEVICE_TYPE_ENCODER;
        d.kind = DEV_SUB_NVR;
        HalvernTest::putOnNetwork(QString::fromStdString(d.address));
        QCOMPARE(svc->DevAddElement(d, -1), 0);
        CAlarmBean a = alarm(8, 6);
        a.type = 501;
        a.sourceId = d.id;
        const QString body = QString::fromUtf8(PopAlarmList::ComposeLetter(a).body.c_str());
        QVERIFY(!body.contains(QStringLiteral("<a ")));
        QVERIFY(body.contains(
            QStringLiteral("Alarm Source: &lt;a href=&quot;http://x&quot;&gt;NVR&lt;/a&gt; &amp; "
                           "&quot;Co&quot;<br>")));
    }

    void doubleClickAsksForTheRecords()
    {
        PopAlarmList list;
        QSignalSpy spy(&list, &PopAlarmList::showAlarmRecSig);
        emit list.View()->hiddenAlarmList();
        list.showAlarmRecFromView();
        QCOMPARE(spy.count(), 2);
        QVERIFY(list.View()->isColumnHidden(0));
        QVERIFY(list.View()->isColumnHidden(5));
    }

    // ---- the panel ------------------------------------------------------

    void panelPagesAndShownFlag()
    {
        FramePop pop;
        auto* title = HalvernTest::child<QLabel>(&pop, "label");
        auto* sound = HalvernTest::child<CustomTranPicBtn>(&pop, "btnAlarmSound");
        QVERIFY(pop.isHidden());
        QVERIFY(!pop.IsAlarmWinShown());

        pop.showAlarmWin_slot();
        QVERIFY(pop.isVisible());
        QCOMPARE(pop.CurrentPage(), 0);
        QCOMPARE(title->text(), QStringLiteral("Latest Alarm"));
        QVERIFY(sound->isVisible());
        QVERIFY(pop.IsAlarmWinShown());
        pop.showAlarmWin_slot();
        QVERIFY(pop.isHidden());
        QVERIFY(!pop.IsAlarmWinShown());

        // The notification pop-up's History button opens the message page and
        // never closes the panel.
        emit PopInfo::GetInstance()->show_history();
        QVERIFY(pop.isVisible());
        QCOMPARE(pop.CurrentPage(), 1);
        QCOMPARE(title->text(), QStringLiteral("Message"));
        QVERIFY(sound->isHidden());
        emit PopInfo::GetInstance()->show_history();
        QVERIFY(pop.isVisible());
        QCOMPARE(pop.CurrentPage(), 1);
        pop.showAlarmWin_slot(); // from the message page to the alarm page
        QVERIFY(pop.isVisible());
        QCOMPARE(pop.CurrentPage(), 0);
        emit PopInfo::GetInstance()->show_history();
        QCOMPARE(pop.CurrentPage(), 1);
        pop.showInfoWin_slot();
        QVERIFY(pop.isHidden());
        pop.showInfoWin_slot();
        QCOMPARE(pop.CurrentPage(), 1);

        // Asking for the alarm records hides the panel but keeps it "shown";
        // the close button clears the flag.
        pop.showAlarmWin_slot();
        QSignalSpy records(&pop, &FramePop::show_alarm_record);
        emit pop.AlarmList()->showAlarmRecSig();
        QCOMPARE(records.count(), 1);
        QVERIFY(pop.isHidden());
        QVERIFY(pop.IsAlarmWinShown());
        pop.showAlarmWin_slot();
        HalvernTest::child<QPushButton>(&pop, "TitleClose")->click();
        QVERIFY(pop.isHidden());
        QVERIFY(!pop.IsAlarmWinShown());
        pop.showAlarmWin_slot();
        pop.HiddenAlarmForm();
        QVERIFY(pop.isHidden());
        QVERIFY(pop.IsAlarmWinShown());
    }

    void panelNamesForTheSkin()
    {
        FramePop pop;
        QCOMPARE(pop.objectName(), QStringLiteral("FramePop"));
        QVERIFY(pop.findChild<QWidget*>("OptUpPanelBKG"));
        QVERIFY(pop.findChild<QWidget*>("TitleClose"));
        QCOMPARE(pop.height(), 200);
        QVERIFY(pop.windowFlags() & Qt::Tool);
        QVERIFY(pop.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(HalvernTest::child<CustomCheck>(&pop, "checkLinkView")->Label()->text(),
                 QStringLiteral("Display Link Video"));
    }

    void linkVideoCheck()
    {
        FramePop pop;
        QVERIFY(pop.LinkVideo());
        auto* check = HalvernTest::child<CustomCheck>(&pop, "checkLinkView");
        QVERIFY(check->IsChecked());
        QSignalSpy spy(&pop, &FramePop::showViewSig);
        check->CheckBox()->click();
        QVERIFY(!pop.LinkVideo());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), false);
        check->CheckBox()->click();
        QVERIFY(pop.LinkVideo());
        QCOMPARE(spy.at(1).at(0).toBool(), true);
    }

    // The button only writes the record; both panels repaint when the
    // library's notification comes back.
    void soundButtonWritesTheRecord()
    {
        CAlarmParam p;
        QCOMPARE(svc->GetSysConfig(SysConfigId::ALARM, &p), 0);
        p.soundEnabled = 1;
        QCOMPARE(svc->SetSysConfig(SysConfigId::ALARM, &p), 0);
        FramePop pop;
        FramePop other;
        const QString on = StyleSheet::GetInstance()->GetStyle(511);
        const QString off = StyleSheet::GetInstance()->GetStyle(512);
        QVERIFY(on != off);
        auto* button = HalvernTest::child<CustomTranPicBtn>(&pop, "btnAlarmSound");
        auto* otherButton = HalvernTest::child<CustomTranPicBtn>(&other, "btnAlarmSound");
        QTRY_COMPARE(button->styleSheet(), on);

        button->click();
        QCOMPARE(soundSwitch(), 0);
        QCOMPARE(button->styleSheet(), on); // not yet: the library has not answered
        QTRY_COMPARE(button->styleSheet(), off);
        QTRY_COMPARE(otherButton->styleSheet(), off);
        QVERIFY(!other.AlarmSoundOn());

        otherButton->click();
        QCOMPARE(soundSwitch(), 1);
        QTRY_COMPARE(button->styleSheet(), on);
        QTRY_COMPARE(otherButton->styleSheet(), on);
    }

    void skinChangeRepaintsTheSoundButton()
    {
        FramePop pop;
        auto* button = HalvernTest::child<CustomTranPicBtn>(&pop, "btnAlarmSound");
        const QString expected = button->styleSheet();
        QVERIFY(!expected.isEmpty());
        button->setStyleSheet(QString());
        HalvernTest::deliverEvent(&pop, CEventBean(133));
        QVERIFY(button->styleSheet().isEmpty());
        HalvernTest::deliverEvent(&pop, CEventBean(134));
        QCOMPARE(button->styleSheet(), expected);
    }
};

HALVERN_TEST_MAIN(TestPopAlarmList)
#include "tst_pop_alarm_list.moc"
