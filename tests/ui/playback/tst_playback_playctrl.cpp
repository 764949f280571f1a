// The playback control bar: speeds under the slider by family, the
// synchronous switch and its kept speed, play clicks, the motion-search
// tools, the controls shown per family and the states a pane pushes in.

#include "test_env.h"

#include "common/playback_family.h"
#include "playback/playback_playctrl.h"
#include "service_manager.h"
#include "video/play_ctrl_layout.h"
#include "widgets/slider_display.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

// Drives a control bar on its own, with no page or panes around it. A test builds a fresh
// PlaybackPlayctrl, usually picks a family with SetPlaybackType, then works it from two sides:
// slider moves and button clicks must come out as signals, while a pane's state goes in through
// UpdateState and must show as enabled, checked and tooltip states. The bars share nothing but the
// CServiceManager singleton, started before the first test and deleted after the last, so the
// tests do not depend on each other's order.
class TestPlaybackPlayctrl : public QObject
{
    Q_OBJECT

    CPlayStatusBean playing(int speed = 3)
    {
        // Speed code 3 is 1x, so a plain playing() stands for a pane running at normal speed.
        CPlayStatusBean s;
        s.nPlayStatus = 4;
        s.nPlaying = 1;
        s.nPlaySpeed = speed;
        return s;
    }

private slots:
    // A failure here makes Qt Test skip the test functions, so none of them runs without the
    // service.
    void initTestCase() { QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0); }
    void cleanupTestCase()
    {
        CServiceManager::GetInstance()->CleanupService();
        CServiceManager::DelInstance();
    }

    void noSpeedListBeforeFamily()
    {
        PlaybackPlayctrl bar;
        QSignalSpy speed(&bar, &PlaybackPlayctrl::changePlaySpeed);
        // The slot is called directly because no family has been set: without a speed list the
        // position has no code, so nothing is emitted and the label stays at 1x.
        bar.OnSpeedChanged(2);
        QCOMPARE(speed.count(), 0);
        QCOMPARE(bar.label_speed->text(), QStringLiteral("1x"));
        QCOMPARE(bar.btnSync->toolTip(), QStringLiteral("Normal Playback"));
        QCOMPARE(bar.btnPlay->toolTip(), QStringLiteral("Play"));
    }

    void speedPositions_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("code");
        // Position is the slider value and code is what changePlaySpeed carries. Codes do not
        // follow positions: 0 gives 304, 4 gives 103 and 5 gives 1.
        QTest::newRow("-16x") << 0 << 0 << "-16x" << 304;
        QTest::newRow("-1x") << 0 << 4 << "-1x" << 103;
        QTest::newRow("1/4x") << 0 << 5 << "1/4x" << 1;
        QTest::newRow("16x") << 0 << 11 << "16x" << 204;
        // The local list starts at 1x, and its codes differ from the other list's for the same
        // label: 16x is 7 here but 204 above.
        QTest::newRow("local 1x") << 2000 << 0 << "1x" << 3;
        QTest::newRow("local 16x") << 2000 << 4 << "16x" << 7;
    }
    void speedPositions()
    {
        QFETCH(int, family);
        QFETCH(int, position);
        QFETCH(QString, label);
        QFETCH(int, code);
        PlaybackPlayctrl bar;
        bar.SetPlaybackType(family);
        QCOMPARE(bar.sldSpeed->maximum(), family == 2000 ? 4 : 11);
        QCOMPARE(bar.SpeedAt(bar.sldSpeed->value()), 3); // 1x after the switch
        // The spy comes after SetPlaybackType, so whatever the family switch emits is not counted.
        QSignalSpy speed(&bar, &PlaybackPlayctrl::changePlaySpeed);
        // A slider set to the value it already has reports no change. That is the "local 1x" row:
        // the switch left the slider at position 0, so no signal is expected there.
        const bool moves = bar.sldSpeed->value() != position;
        bar.sldSpeed->setValue(position);
        QCOMPARE(bar.label_speed->text(), label);
        QCOMPARE(speed.count(), moves ? 1 : 0);
        QCOMPARE(bar.SpeedAt(position), code);
        if (moves)
            QCOMPARE(speed.last().at(0).toInt(), code);
    }

    void localListIgnoresSlowSpeeds()
    {
        PlaybackPlayctrl bar;
        bar.SetPlaybackType(PlaybackFamily::LOCAL);
        bar.sldSpeed->setValue(2);
        // Code 1 is 1/4x, which the local list lacks, so the reported speed must leave the slider
        // where it was.
        bar.UpdateState(false, RECORD_SRC_LOCAL, false, playing(1), false);
        QCOMPARE(bar.sldSpeed->value(), 2);
    }

    void syncSwitchKeepsSpeedOnlyBack()
    {
        PlaybackPlayctrl bar;
        bar.SetPlaybackType(PlaybackFamily::NORMAL);
        bar.sldSpeed->setValue(10); // 8x
        // Both spies start after the slider is moved to 8x, so they record just what the clicks
        // cause.
        QSignalSpy sync(&bar, &PlaybackPlayctrl::sync_play);
        QSignalSpy speed(&bar, &PlaybackPlayctrl::changePlaySpeed);
        bar.btnSync->click(); // into synchronous playback: back to 1x
        QCOMPARE(sync.last().at(0).toBool(), true);
        QCOMPARE(bar.btnSync->toolTip(), QStringLiteral("Synchronous Playback"));
        QCOMPARE(speed.last().at(0).toInt(), 3);
        // Moves off 1x again, so that a reset on leaving synchronous playback would show. The move
        // itself emits a speed change, hence the clear before the click.
        bar.sldSpeed->setValue(9);
        speed.clear();
        bar.btnSync->click(); // back to normal: the speed stays
        QCOMPARE(sync.last().at(0).toBool(), false);
        QCOMPARE(bar.sldSpeed->value(), 9);
        QCOMPARE(speed.count(), 0);
    }

    void playClickKeepsLook()
    {
        PlaybackPlayctrl bar;
        bar.SetPlaybackType(PlaybackFamily::NORMAL);
        QSignalSpy play(&bar, &PlaybackPlayctrl::play_record);
        bar.btnPlay->click();
        QCOMPARE(play.count(), 1);
        QCOMPARE(play.first().at(0).toBool(), true);
        // The click only asks for play; the button turns into Pause once UpdateState reports a
        // playing pane.
        QVERIFY(!bar.btnPlay->isChecked());
        bar.UpdateState(false, RECORD_SRC_DEVICE, false, playing(), false);
        QVERIFY(bar.btnPlay->isChecked());
        QCOMPARE(bar.btnPlay->toolTip(), QStringLiteral("Pause"));
    }

    void smartTools()
    {
        PlaybackPlayctrl bar;
        bar.SetPlaybackType(PlaybackFamily::SMART);
        QVERIFY(!bar.btnSmartAll->isEnabled() && !bar.btnSmartClear->isEnabled());
        bar.UpdateState(false, RECORD_SRC_DEVICE, false, playing(), false);
        bar.btnSmartEdit->click();
        QVERIFY(bar.btnSmartEdit->isChecked());
        QVERIFY(bar.btnSmartAll->isEnabled() && bar.btnSmartClear->isEnabled());
        QCOMPARE(bar.btnSmartEdit->toolTip(), QStringLiteral("Motion Detection: Finish Drawing"));
        // Both signals write to one list because two separate spies could not tell which came
        // first. The bool is formatted as a number, so true reads "search 1".
        QStringList order;
        connect(&bar, &PlaybackPlayctrl::samrtrecord_search,
                [&](bool on) { order << QStringLiteral("search %1").arg(on); });
        connect(&bar, &PlaybackPlayctrl::smart_area,
                [&](bool on) { order << QStringLiteral("area %1").arg(on); });
        // Searching also ends the drawing: the search goes out first, then the area is switched
        // off and the edit button returns to its unchecked look.
        bar.btnSmartSearch->click();
        QCOMPARE(order, (QStringList{"search 1", "area 0"}));
        QVERIFY(!bar.btnSmartEdit->isChecked());
        QCOMPARE(bar.btnSmartEdit->toolTip(), QStringLiteral("Motion Detection: Draw Area"));
        QCOMPARE(bar.GetSensitivity(), 5);
    }

    void controlsByFamily_data()
    {
        QTest::addColumn<int>("family");
        // The names must stand in the order of the controls list in controlsByFamily, since the
        // two are compared as one joined string.
        QTest::addColumn<QString>("shown"); // the controls in view, in a fixed order
        QTest::newRow("day") << 0 << "layout closeall snapall sync step play stop speed download";
        QTest::newRow("tags") << 100 << "step play stop speed download";
        QTest::newRow("event kind") << 1002 << "step play stop speed download";
        QTest::newRow("smart") << 300 << "smart play";
        QTest::newRow("local") << 2000 << "layout closeall play stop speed";
        QTest::newRow("pictures") << 2001 << "";
    }
    void controlsByFamily()
    {
        QFETCH(int, family);
        QFETCH(QString, shown);
        PlaybackPlayctrl bar;
        // Shown before the check because isVisible() is false for children of a window that is not
        // shown, which would leave the list of seen controls empty.
        bar.show();
        bar.SetPlaybackType(family);
        QStringList seen;
        const QList<QPair<QString, QWidget*>> controls = {
            {"layout", bar.btnLayout},   {"closeall", bar.btnCloseAll},
            {"snapall", bar.btnSnapAll}, {"smart", bar.smart_frame},
            {"sync", bar.btnSync},       {"step", bar.btnStepBack},
            {"play", bar.btnPlay},       {"stop", bar.btnStop},
            {"speed", bar.sldSpeed},     {"download", bar.btnDownload}};
        for (const auto& c : controls)
            if (c.second->isVisible())
                seen << c.first;
        QCOMPARE(seen.join(' '), shown);
        QVERIFY(bar.btnFull->isVisible());
    }

    void unknownFamilyKeepsControls()
    {
        PlaybackPlayctrl bar;
        bar.show();
        // PICTURES comes first so that play is already hidden when the unknown value 5 arrives. It
        // stays hidden afterwards, although 5 is stored as the type.
        bar.SetPlaybackType(PlaybackFamily::PICTURES);
        bar.SetPlaybackType(5);
        QCOMPARE(bar.PlaybackType(), 5);
        QVERIFY(bar.divider_2->isVisible() && bar.divider_3->isVisible()
                && bar.divider_4->isVisible());
        QVERIFY(!bar.btnPlay->isVisible());
        QCOMPARE(bar.SpeedAt(bar.sldSpeed->value()), 3);
    }

    void stepsDisabledInSync()
    {
        PlaybackPlayctrl bar;
        bar.SetPlaybackType(PlaybackFamily::NORMAL);
        bar.UpdateState(false, RECORD_SRC_CENTER, false, playing(), false);
        QVERIFY(bar.btnStepBack->isEnabled());
        QVERIFY(bar.btnTag->isEnabled());
        // Only the first and last arguments differ from the call above: the first turns stepping
        // off, the last checks the lock button.
        bar.UpdateState(true, RECORD_SRC_CENTER, false, playing(), true);
        QVERIFY(!bar.btnStepBack->isEnabled() && !bar.btnStepForward->isEnabled());
        QVERIFY(bar.btnLock->isChecked());
        QCOMPARE(bar.btnLock->toolTip(), QStringLiteral("Stop Locking"));
        // Idle, nothing found and not synchronous: nothing to play.
        bar.UpdateState(false, RECORD_SRC_DEVICE, true, CPlayStatusBean(), false);
        QVERIFY(!bar.btnPlay->isEnabled());
        QVERIFY(!bar.btnStop->isEnabled());
    }

    void layoutChooserToggles()
    {
        PlaybackPlayctrl bar;
        bar.show();
        // The chooser's visibility is tested right after each click, so the bar has to be really
        // on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        bar.btnLayout->click();
        QVERIFY(bar.LayoutChooser()->isVisible());
        bar.btnLayout->click();
        QVERIFY(!bar.LayoutChooser()->isVisible());
    }
};

// The moc output is included after the class because a Q_OBJECT class defined in a .cpp file needs
// its meta-object code compiled in the same file.
HALVERN_TEST_MAIN(TestPlaybackPlayctrl)
#include "tst_playback_playctrl.moc"
