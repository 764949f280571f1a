// Alarm output control: the dialog lists a recorder's outputs with their
// device and state, triggers and clears the ticked ones or one by its row
// button, refreshes, and says so when nothing is ticked; an empty list and
// a failing state read are handled, not read past or kept silent.

#include "../../../svc/src/core/device_store.h"
#include "panels/alarm_out_ctrl_dlg.h"
#include "panels/batch_process_wdt.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "store_sql.h"
#include "svc_alarm_outputs.h"
#include "test_env.h"

#include <QPushButton>
#include <QtTest>

#include <list>

// Runs the output dialog, its batch panel and the menu row against a service started on a
// simulated site, and reads the result of a click back through the service as well as from the
// widget. Qt Test calls the slots in the order they are declared, and they share one service
// session, one recorder and the stored state of its single output. That state is 0 for triggered
// and 1 for cleared; a test that changes it ends with it at 1, which later ones expect. The group
// test stands last, as it rewrites the output's number and group without restoring them.
class TestAlarmOutput : public QObject
{
    Q_OBJECT

    CServiceManager* svc = nullptr;
    QWidget host;
    // Stays -1 until the recorder is found by name. Qt Test skips the test functions when
    // initTestCase fails, so its check for a positive id keeps them from running with -1.
    long long m_nvr = -1;

    // Sends a bean with just the id filled in and returns the state the service wrote into it. The
    // list holds a copy of c, so the answer is in l.front() and not in c.
    int StoredState(qint64 chn)
    {
        CChannelBean c;
        c.chnId = chn;
        std::list<CChannelBean> l{c};
        svc->GetAlarmOutputStatus(l);
        return l.front().alarmOutState;
    }

private slots:
    void initTestCase()
    {
        // Keep this order: the site is written before the service starts, and the recorder is
        // looked up after the login.
        HalvernTest::writeSite({});
        svc = CServiceManager::GetInstance();
        QCOMPARE(svc->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        m_nvr = HalvernTest::deviceNamed("NVR 01");
        QVERIFY(m_nvr > 0);
        host.resize(800, 600);
    }

    void dialogListsOutputsWithDeviceAndState()
    {
        AlarmOutCtrlDlg dlg(m_nvr);
        BatchProcessWdt* panel = dlg.Panel();
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Alarm Output Control"));
        QCOMPARE(panel->Channels().size(), 1);
        BatchProcessModelEx* m = panel->Model();
        // Column 1 is the output's name, 2 its device and 3 its state; the later tests read the
        // state by the same index 3.
        QCOMPARE(m->columnCount(), 5);
        QCOMPARE(m->data(m->index(0, 1), ModelEx::TEXT_ROLE).toString(),
                 QStringLiteral("NVR 01 Alarm Output 01"));
        QCOMPARE(m->data(m->index(0, 2), ModelEx::TEXT_ROLE).toString(), QStringLiteral("NVR 01"));
        QCOMPARE(m->data(m->index(0, 3), ModelEx::TEXT_ROLE).toString(), QStringLiteral("Cleared"));
        // The dialog is never shown, so isVisible() would be false for every button.
        // isVisibleTo(panel) tells whether the button would appear once the panel does.
        QVERIFY(panel->Button("oActiveBtn")->isVisibleTo(panel));
        QVERIFY(panel->Button("oClearBtn")->isVisibleTo(panel));
        QVERIFY(panel->Button("oRefreshBtn")->isVisibleTo(panel));
        // The same panel class also serves cameras, so the live buttons exist here and have to be
        // hidden, not absent.
        QVERIFY(!panel->Button("oLiveBtn")->isVisibleTo(panel));
        QVERIFY(!panel->Button("oLiveToWallBtn")->isVisibleTo(panel));
    }

    void triggerAndClearTheTicked()
    {
        HalvernTest::PopCollector pops(&host);
        AlarmOutCtrlDlg dlg(m_nvr);
        BatchProcessWdt* panel = dlg.Panel();
        const qint64 out = panel->Channels().first().chnId;
        QCOMPARE(panel->Model()->GetCheckedIds(), QList<qint64>{out}); // all ticked at first
        // The checks follow the click without any wait, so the state must be sent and the row
        // updated before click() returns. The panel's own bean, the service and the cell text all
        // have to agree on 0.
        panel->Button("oActiveBtn")->click();
        QCOMPARE(panel->Channels().first().alarmOutState, 0);
        QCOMPARE(StoredState(out), 0);
        QCOMPARE(panel->Model()->data(panel->Model()->index(0, 3), ModelEx::TEXT_ROLE).toString(),
                 QStringLiteral("Triggered"));
        panel->Button("oClearBtn")->click();
        QCOMPARE(StoredState(out), 1);

        // Every row starts ticked, so one click on the header of column 0 clears the ticks.
        panel->slotBatchTableViewHeaderClicked(0); // untick all
        QVERIFY(panel->Model()->GetCheckedIds().isEmpty());
        panel->Button("oActiveBtn")->click();
        // The collector has been listening since before the first click, so finding this text
        // first also shows that the successful trigger and clear raised no message.
        QCOMPARE(pops.first(), QStringLiteral("Please select at least one alarm output channel."));
        QCOMPARE(StoredState(out), 1);
    }

    void refreshReadsTheLibrary()
    {
        AlarmOutCtrlDlg dlg(m_nvr);
        BatchProcessWdt* panel = dlg.Panel();
        const qint64 out = panel->Channels().first().chnId;
        CChannelBean c;
        c.chnId = out;
        std::list<CChannelBean> l{c};
        // Changes the state behind the panel's back. The panel must go on showing 1 until its
        // refresh button is clicked, and then 0.
        QCOMPARE(svc->SetAlarmOutputStatus(0, l), 0);
        QCOMPARE(panel->Channels().first().alarmOutState, 1);
        panel->Button("oRefreshBtn")->click();
        QCOMPARE(panel->Channels().first().alarmOutState, 0);
        // Puts the output back to cleared for the tests that follow.
        QCOMPARE(svc->SetAlarmOutputStatus(1, l), 0);
    }

    // Regression: an empty output list read a first record that was not
    // there; a device without outputs gives an empty panel.
    void emptyListIsAnEmptyPanel()
    {
        QList<CChannelBean> none;
        BatchProcessWdt panel(none);
        QCOMPARE(panel.Model()->rowCount(), 0);
        QVERIFY(panel.Model()->GetCheckedIds().isEmpty());
        // A device without outputs takes the dialog through its own channel look-up, where the
        // panel above was handed an empty list directly.
        const long long camera = HalvernTest::deviceNamed("Camera 01");
        AlarmOutCtrlDlg dlg(camera);
        QCOMPARE(dlg.Panel()->Channels().size(), 0);
    }

    // Regression: failing state calls were silent; an off-line device's
    // outputs read "Unknown" and the failure is reported.
    void failuresAreReported()
    {
        HalvernTest::PopCollector pops(&host);
        // Before "::" the compiler looks up only namespaces and types, so this svc is not the
        // member pointer of the same name. The status is set before the dialog is built so that
        // its first state read already fails.
        QCOMPARE(svc::setDeviceStatus(m_nvr, 2019), 0);
        AlarmOutCtrlDlg dlg(m_nvr);
        BatchProcessWdt* panel = dlg.Panel();
        QCOMPARE(panel->Model()->data(panel->Model()->index(0, 3), ModelEx::TEXT_ROLE).toString(),
                 QStringLiteral("Unknown"));
        panel->Button("oActiveBtn")->click();
        // Opening the dialog and clicking trigger must give one message between them, not one
        // each. The wording is left open; it just may not be empty.
        QCOMPARE(pops.total(), 1);
        QVERIFY(!pops.all().first().isEmpty());
        // The menu row test reads this recorder's output again and needs it to answer.
        QCOMPARE(svc::setDeviceStatus(m_nvr, 0), 0);
    }

    // The map's selection dialog puts cameras and alarm inputs in panels of
    // their own: they have no output state to read, and opening them used
    // to greet the operator with an error. Their button hands the ticked
    // channels on.
    void cameraAndInputPanelsOpenQuietlyAndHandOnTheirAction_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("action");
        // The enums travel as int, which QFETCH can carry without a metatype declaration for them.
        QTest::newRow("cameras") << int(CHANNEL_TYPE_VIDEO) << "oLiveBtn" << int(MAP_BATCH_LIVE);
        QTest::newRow("cameras, playback")
            << int(CHANNEL_TYPE_VIDEO) << "oPlaybackBtn" << int(MAP_BATCH_PLAYBACK);
        QTest::newRow("alarm inputs")
            << int(CHANNEL_TYPE_ALARM_IN) << "oClearAlarmBtn" << int(MAP_BATCH_CLEAR_ALARM);
    }
    void cameraAndInputPanelsOpenQuietlyAndHandOnTheirAction()
    {
        QFETCH(int, kind);
        QFETCH(QString, button);
        QFETCH(int, action);
        std::list<CChannelBean> found;
        svc->DevGetChannelList(m_nvr, tagChannelType(kind), 0, found);
        QVERIFY(!found.empty());
        QList<CChannelBean> channels;
        for (const CChannelBean& f : found) {
            // Only type, id and name are filled in, and of these only the type tells the panel
            // which set of buttons to show.
            CChannelBean c; // as the map hands them over
            c.type = kind;
            c.chnId = f.chnId;
            c.name = f.name;
            channels << c;
        }
        // Created before the panel, so that a message raised in the panel's constructor is counted
        // too.
        HalvernTest::PopCollector pops(&host);
        BatchProcessWdt panel(channels);
        QCOMPARE(pops.total(), 0);
        QVERIFY(panel.Button(button)->isVisibleTo(&panel));
        QVERIFY(!panel.Button("oActiveBtn")->isVisibleTo(&panel));
        QList<int> actions;
        connect(&panel, &BatchProcessWdt::sigBatchProcessAction, this,
                [&actions](MAP_BATCH_ACTION_E a) { actions << int(a); });
        panel.Button(button)->click();
        // Comparing the whole list checks the action and also that the signal came exactly once
        // for one click.
        QCOMPARE(actions, QList<int>{action});
        QCOMPARE(panel.Model()->GetCheckedIds().size(), channels.size());
        QCOMPARE(pops.total(), 0);
    }

    void menuRowNamesBlinksAndSwitches()
    {
        // A made-up output: the row takes its name and state from the bean, and neither row built
        // from it is clicked. The button offers the opposite of the state, so 0 gives "Clear" and
        // 1 gives "Trigger".
        CChannelBean fake;
        fake.chnId = 424242;
        fake.number = 3;
        fake.alarmOutState = 0;
        AlarmOutActionWdt triggered(fake);
        QCOMPARE(triggered.NameText(), QStringLiteral("Alarm Output 3"));
        QCOMPARE(triggered.OperationButton()->text(), QStringLiteral("Clear"));
        QVERIFY(triggered.IsBlinking());
        const bool phase = triggered.BlinkPhase();
        // The phase changes while the event loop runs, which this macro keeps going. It returns at
        // the first change; the ten seconds are only the upper limit.
        QTRY_VERIFY_WITH_TIMEOUT(triggered.BlinkPhase() != phase, 10000);

        // A number of -1 leaves the name without a number, and state 2 gives a disabled button, as
        // there is no known state to reverse.
        fake.number = -1;
        fake.alarmOutState = 2;
        AlarmOutActionWdt unknown(fake);
        QCOMPARE(unknown.NameText(), QStringLiteral("Alarm Output"));
        QCOMPARE(unknown.OperationButton()->text(), QStringLiteral("Unknown"));
        QVERIFY(!unknown.OperationButton()->isEnabled());
        QVERIFY(!unknown.IsBlinking());

        std::list<CChannelBean> outs;
        svc->DevGetChannelList(m_nvr, CHANNEL_TYPE_ALARM_OUT, 1, outs);
        QCOMPARE(int(outs.size()), 1);
        // The state is asked for separately from the channel list, and before the row is built,
        // because the row starts from what the bean holds.
        svc->GetAlarmOutputStatus(outs);
        QCOMPARE(outs.front().alarmOutState, 1);
        AlarmOutActionWdt row(outs.front());
        QCOMPARE(row.OperationButton()->text(), QStringLiteral("Trigger"));
        // One button works both ways: the first click takes the output from 1 to 0 and starts the
        // blinking, the second takes it back to 1 and stops it.
        row.OperationButton()->click();
        QCOMPARE(StoredState(outs.front().chnId), 0);
        QCOMPARE(row.OperationButton()->text(), QStringLiteral("Clear"));
        QVERIFY(row.IsBlinking());
        row.OperationButton()->click();
        QCOMPARE(StoredState(outs.front().chnId), 1);
        QVERIFY(!row.IsBlinking());
    }

    // An output counts within its group as the device reports it, not
    // within the hundred its number falls in: output 112 of group 0 is 112,
    // output 305 of group 3 is 5.
    void menuRowNumberCountsWithinTheGroup_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no group") << 112 << 0 << "Alarm Output 112";
        QTest::newRow("group 3") << 305 << 3 << "Alarm Output 5";
        // The shown number is the number less 100 for each group: 250 - 1 * 100 = 150. Taking the
        // remainder by 100 would give 50 here and 12 in the first row, so these two rows tell the
        // rules apart.
        QTest::newRow("group 1, number 250") << 250 << 1 << "Alarm Output 150";
    }
    void menuRowNumberCountsWithinTheGroup()
    {
        QFETCH(int, number);
        QFETCH(int, group);
        QFETCH(QString, shown);
        // The group is stored with the output and read back by the library.
        const QByteArray sql = QStringLiteral("UPDATE channels SET number = %1, extra = "
                                              "json_object('outGroup', %2) WHERE type = %3 "
                                              "AND device_id = %4")
                                   .arg(number)
                                   .arg(group)
                                   .arg(int(CHANNEL_TYPE_ALARM_OUT))
                                   .arg(m_nvr)
                                   .toUtf8();
        // The update touches every output of the recorder, which is fine while it has exactly one,
        // as checked below. It replaces the whole extra column, not just outGroup.
        QVERIFY(HalvernTest::runOnStore(sql.constData()));
        // The pointer and the session are taken afresh once the store has been changed; nothing
        // obtained before that is used again.
        svc = CServiceManager::GetInstance();
        QCOMPARE(svc->SessionLogin("admin", HalvernTest::adminPassword(), 0), 0);
        std::list<CChannelBean> outs;
        svc->DevGetChannelList(m_nvr, CHANNEL_TYPE_ALARM_OUT, 1, outs);
        QCOMPARE(int(outs.size()), 1);
        // Starts at -1 so that a call which returns 0 without writing a group cannot pass the
        // rows, least of all the one for group 0.
        int stored = -1;
        QCOMPARE(SvcAlarmOutputs::OutputGroup(outs.front().chnId, stored), 0);
        QCOMPARE(stored, group);
        AlarmOutActionWdt row(outs.front());
        QCOMPARE(row.NameText(), shown);
    }

    void cleanupTestCase()
    {
        // Undoes initTestCase in reverse. After DelInstance svc must not be used.
        svc->SessionLogout();
        svc->CleanupService();
        CServiceManager::DelInstance();
    }
};

HALVERN_TEST_MAIN(TestAlarmOutput)
#include "tst_alarm_output.moc"
