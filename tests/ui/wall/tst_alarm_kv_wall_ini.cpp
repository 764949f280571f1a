// The store of what an alarm took over on a wall: first-start values, panes
// written in id order, a pane listed twice, one section saved alone, a reset
// and a broken file.

#include "test_env.h"
#include "wall/alarm_kv_wall_ini.h"

#include <QFile>
#include <QSettings>
#include <QtTest>

// The tests give a CAlarmKVWallIni a file in the test data folder and look at it from two sides:
// through the store's own fields and through a separate QSettings that reads the same file by key.
// Building a store loads the file, or writes the starting values when there is none; Save writes
// the section it is told, and Reset puts the starting values back in the file.
class TestAlarmKvWallIni : public QObject
{
    Q_OBJECT

    QString path(const char* name) const { return HalvernTest::dataDir() + "/" + name; }

private slots:
    void firstStartWritesEverySection()
    {
        CAlarmKVWallIni store(path("first.ini"));
        QSettings s(store.Path(), QSettings::IniFormat);
        QCOMPARE(s.value("Alarm/IsAlarming").toBool(), false);
        QCOMPARE(s.value("Alarm/TaskNo").toInt(), -1);
        QCOMPARE(s.value("PatrolInfo/GroupId").toInt(), -1);
        QCOMPARE(s.value("PaneParm/PaneNum").toInt(), 0);
        QVERIFY(s.contains("WallInfo/TVWallId"));
    }

    void panesInIdOrderAndReadBack()
    {
        CAlarmKVWallIni store(path("panes.ini"));
        // Inserted as 3, 1, 2 while the file must list 1, 2, 3, so writing in insertion order
        // would fail the checks below.
        for (int id : {3, 1, 2}) {
            CVideoWallSceneSubWndInfo p;
            p.nSubWndId = id;
            // The value needs 63 bits: cut to 32 bits, pane 3 would read back as 3, and a detour
            // through a double would lose the low digits.
            p.lChnId = 0x7fffffff00000000LL + id;
            p.nPlayType = 2;
            p.nStream = 1;
            store.mapPanes[id] = p;
        }
        store.bIsAlarming = true;
        store.nTaskNo = 42;
        store.wnd.lWallId = 0x100000001LL;
        store.wnd.lWndId = 7;
        store.Save(CAlarmKVWallIni::ALL);
        {
            QSettings s(store.Path(), QSettings::IniFormat);
            QCOMPARE(s.value("PaneParm/Pane0Id").toInt(), 1);
            QCOMPARE(s.value("PaneParm/Pane1Id").toInt(), 2);
            QCOMPARE(s.value("PaneParm/Pane2Id").toInt(), 3);
            QCOMPARE(s.value("PaneParm/PaneNum").toInt(), 3);
        }
        CAlarmKVWallIni again(store.Path());
        QCOMPARE(again.bIsAlarming, true);
        QCOMPARE(again.nTaskNo, 42);
        QCOMPARE(again.wnd.lWallId, 0x100000001LL);
        QCOMPARE(int(again.mapPanes.size()), 3);
        QCOMPARE(again.mapPanes.at(3).lChnId, 0x7fffffff00000003LL);

        // One section alone: the others keep what the file had.
        again.nGroupId = 9;
        // Changed in memory but not part of the section saved next, so the file must still say
        // true; a Save that wrote everything would turn it to false.
        again.bIsAlarming = false;
        again.Save(CAlarmKVWallIni::PATROL_INFO);
        QSettings s(store.Path(), QSettings::IniFormat);
        QCOMPARE(s.value("PatrolInfo/GroupId").toInt(), 9);
        QCOMPARE(s.value("Alarm/IsAlarming").toBool(), true);
        QCOMPARE(s.value("PaneParm/PaneNum").toInt(), 3);

        again.Reset();
        QSettings r(store.Path(), QSettings::IniFormat);
        QCOMPARE(r.value("Alarm/IsAlarming").toBool(), false);
        QCOMPARE(r.value("PaneParm/PaneNum").toInt(), 0);
        // A count of 0 alone would leave the old pane keys in the file, so their removal is
        // checked as well.
        QVERIFY(!r.contains("PaneParm/Pane0Id"));
    }

    void paneListedTwiceKeepsTheFirst()
    {
        const QString file = path("twice.ini");
        {
            // QSettings writes its pending changes when it is destroyed, so the block has to end
            // before the store reads the file.
            QSettings s(file, QSettings::IniFormat);
            s.setValue("PaneParm/PaneNum", 2);
            s.setValue("PaneParm/Pane0Id", 4);
            s.setValue("PaneParm/Pane0ChnId", 11);
            s.setValue("PaneParm/Pane1Id", 4);
            s.setValue("PaneParm/Pane1ChnId", 22);
        }
        CAlarmKVWallIni store(file);
        // Both entries have id 4: the first brings channel 11, and the second, with 22, must
        // neither replace it nor add a pane.
        QCOMPARE(int(store.mapPanes.size()), 1);
        QCOMPARE(store.mapPanes.at(4).lChnId, 11LL);
    }

    void brokenFileReadsAsFirstStart()
    {
        const QString file = path("broken.ini");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The section header is not closed, yet the line after it says true; a reader that
        // accepted it would set bIsAlarming and fail the check below.
        f.write("[Alarm\nIsAlarming=true\n\x01\x02garbage");
        f.close();
        CAlarmKVWallIni store(file);
        QCOMPARE(store.bIsAlarming, false);
        QCOMPARE(store.nTaskNo, -1);
    }
};

HALVERN_TEST_MAIN(TestAlarmKvWallIni)
#include "tst_alarm_kv_wall_ini.moc"
