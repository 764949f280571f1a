// The alarm-to-video-wall task editor on the wall canvas: the checks of OK,
// the scene a chosen wall starts from, splicing into windows with new ids,
// playing checked channels into panes with the chosen stream, storing the
// task, and a refused save that keeps the dialog open.

#include "alarm/alarm_config_wall_dlg.h"
#include "dialogs/play_select_stream.h"
#include "library_events.h"
#include "library_under_test.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "wall/wall_ctrl_panel.h"
#include "wall/wall_ctrl_window.h"
#include "wall/wall_scene.h"
#include "wall/wall_split_dlg.h"
#include "wall/wall_wnd.h"
#include "when_open.h"
#include "widgets/line_edit_ex.h"

#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <functional>

using HalvernTest::lib;

namespace {

using HalvernTest::WhenOpen;

// Keeps the order of listWnd instead of sorting, so a comparison checks the order of the windows
// as well as their ids.
QList<int> windowIds(const CVideoWallScene& scene)
{
    QList<int> ids;
    for (const CVideoWallSceneWndBean& w : scene.listWnd)
        ids << w.nWndId;
    return ids;
}

} // namespace

// The slots share one running service, and none of them deletes the tasks it stores. Each stored
// task therefore has its own name: "Gate alarm", "Taken" and "Taken 2". A new slot that saves on
// the same wall needs another one.
class TestWallTaskEditor : public QObject
{
    Q_OBJECT

    QWidget host;
    // Stays -1 until initTestCase finds the wall; if the site has no wall of that type, the > 0
    // check there fails.
    qint64 m_dc = -1;
    qint64 m_kv = -1;
    qint64 m_card = -1;
    qint64 m_cam1 = -1;
    qint64 m_cam2 = -1;

private slots:
    // Qt Test runs this before the other slots and skips them all if it fails, so they can use the
    // ids without checking them.
    void initTestCase()
    {
        HalvernTest::writeSite({{"Recorders", 0}, {"Cameras", 2}, {"VideoWalls", 3}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        std::list<CVideoWallInfo> walls;
        QCOMPARE(lib()->VideoWallGetList(walls), 0);
        // Walls are told apart by type, not by their place in the list. Any type other than DC and
        // KV counts as the card wall, and the last of a type would win.
        for (const CVideoWallInfo& w : walls) {
            if (w.nWallType == VIDEO_WALL_DC)
                m_dc = w.lWallId;
            else if (w.nWallType == VIDEO_WALL_KV)
                m_kv = w.lWallId;
            else
                m_card = w.lWallId;
        }
        m_cam1 = HalvernTest::firstChannelOf("Camera 01");
        m_cam2 = HalvernTest::firstChannelOf("Camera 02");
        QVERIFY(m_dc > 0 && m_kv > 0 && m_card > 0 && m_cam1 > 0 && m_cam2 > 0);
        host.resize(1200, 800);
    }

    // Regression: the editor's tree asked for no channels, so it listed no
    // camera and took no check marks.
    void treeOffersTheCamerasChannels()
    {
        // The first argument is the task to edit and the second the wall to start with; -1 for
        // both opens a new task with no wall chosen.
        AlarmConfigWallDlg dlg(-1, -1, &host);
        auto* tree = dlg.findChild<WallTaskChnPanel*>("oDevicePanel");
        QList<qint64> shown;
        tree->Model()->GetVisibleIds(TREE_NODE_CHANNEL, shown);
        // Sorting takes the tree's own order out of the check. The expected list in turn relies on
        // Camera 01's channel having the lower id.
        std::sort(shown.begin(), shown.end());
        QCOMPARE(shown, (QList<qint64>{m_cam1, m_cam2}));
        tree->SetCheckedItems({m_cam2}, TREE_NODE_CHANNEL);
        QList<qint64> ids;
        QVERIFY(tree->GetCheckedChannels(ids, false));
        QCOMPARE(ids, QList<qint64>{m_cam2});
    }

    // The first row lacks both name and wall yet expects only the name message, which shows that
    // the name is checked first and that the checks stop at the first failure.
    void okChecksNameThenWall_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name, no wall") << ""
                                          << "Please enter the task name.";
        QTest::newRow("no wall") << "Lobby"
                                 << "Please select a video wall.";
    }

    void okChecksNameThenWall()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        HalvernTest::PopCollector pops(&host);
        AlarmConfigWallDlg dlg(-1, -1, &host);
        // QDialog sets its result to 0 on reject and 1 on accept, so a -1 that is still there
        // after the click proves that OK did not close the dialog either way.
        dlg.setResult(-1);
        QCOMPARE(dlg.findChild<QComboBox*>("cbxWall")->currentIndex(), -1);
        dlg.findChild<QLineEdit*>("oNameEdit")->setText(name);
        dlg.findChild<QPushButton*>("btnOK")->click();
        // Compares the whole list, so a second message would fail the test too.
        QCOMPARE(pops.all(), QStringList{message});
        QCOMPARE(dlg.result(), -1);
    }

    void wallsOfferedAndTheSceneATaskStartsFrom()
    {
        AlarmConfigWallDlg dlg(-1, -1, &host);
        QComboBox* walls = dlg.findChild<QComboBox*>("cbxWall");
        // The card wall cannot be worked from here.
        QCOMPARE(walls->count(), 2);
        QCOMPARE(walls->findData(m_card), -1);

        // Free windowing: an empty canvas.
        walls->setCurrentIndex(walls->findData(m_dc));
        // Setting the index from code does not emit QComboBox::activated, which is kept for user
        // picks, so the handler is called directly.
        dlg.OnSelWall(walls->currentIndex());
        QVERIFY(dlg.Canvas()->HasWall());
        QCOMPARE(int(dlg.Canvas()->GetScene().listWnd.size()), 0);
        QVERIFY(dlg.CtrlPanel()->isEnabled());
        // Offline editing: no scene saving, no audio and no LEDs.
        QVERIFY(!dlg.CtrlPanel()->btnSave->isVisibleTo(dlg.CtrlPanel()));
        // The dialog is never shown, so isVisible() would be false for every button. isVisibleTo()
        // tells whether the button would appear if the panel did.
        QVERIFY(!dlg.CtrlPanel()->WindowPage()->btnAudio->isVisibleTo(dlg.CtrlPanel()));
        QVERIFY(!dlg.CtrlPanel()->btnLED->isVisibleTo(dlg.CtrlPanel()));

        // One window a screen: the wall's windows, every pane empty.
        walls->setCurrentIndex(walls->findData(m_kv));
        dlg.OnSelWall(walls->currentIndex());
        const CVideoWallScene& scene = dlg.Canvas()->GetScene();
        // Six windows match the wall's two rows of three screens, one window for each screen.
        QCOMPARE(int(scene.listWnd.size()), 6);
        QCOMPARE(scene.lWallId, m_kv);
        for (const CVideoWallSceneWndBean& w : scene.listWnd)
            QVERIFY(w.mapSubWnd.empty());
        QVERIFY(scene.listLed.empty());
    }

    // A pane's menu on the task's KV wall offers its window's entries; Lock
    // locks the window in the task, not on the wall.
    void paneMenuOffersTheWindowsEntries()
    {
        AlarmConfigWallDlg dlg(-1, m_kv, &host);
        WallScene* canvas = dlg.Canvas();
        QVERIFY(!canvas->Windows().isEmpty());
        WallScreen* window = canvas->Windows().first();
        QMenu menu;
        window->Pane(0)->FillContextMenu(menu);
        QStringList texts;
        QAction* lock = nullptr;
        for (QAction* a : menu.actions()) {
            if (!a->isSeparator())
                texts << a->text();
            if (a->text() == QLatin1String("Lock"))
                lock = a;
        }
        // The pointer is part of the check because trigger() below needs a real action. On failure
        // the message lists the entries that were found.
        QVERIFY2(texts.contains("Top") && texts.contains("Bottom") && lock,
                 qPrintable(texts.join(',')));
        QVERIFY(!texts.contains("Set Alarming Window"));
        QVERIFY(!texts.contains("Window Info"));
        lock->trigger();
        // Relies on the canvas's first window also being the first in the scene's list.
        QCOMPARE(canvas->GetScene().listWnd.front().bLocked, 1);
        CVideoWallScene live;
        // Asks the library for the wall's own scene, since the canvas holds only the task's copy
        // and could not show that the wall was left alone.
        QCOMPARE(lib()->VideoWallGetCurScene(m_kv, VIDEO_WALL_KV, live), 0);
        for (const CVideoWallSceneWndBean& w : live.listWnd)
            QCOMPARE(w.bLocked, 0);
    }

    void spliceGivesNewWindowIdsInResultOrder()
    {
        AlarmConfigWallDlg dlg(-1, m_kv, &host);
        QCOMPARE(dlg.findChild<QComboBox*>("cbxWall")->currentData().toLongLong(), m_kv);
        // Set up before the click that opens the dialog, because the checks right after click()
        // already need the splices to be done.
        WhenOpen<WallSplitDlg> splice([](WallSplitDlg* split) {
            // Join the first two screens of the top row and the whole bottom row.
            WallWnd* grid = split->Grid();
            QTest::mouseClick(grid->Pane(0, 0), Qt::LeftButton);
            QTest::mouseClick(grid->Pane(0, 1), Qt::LeftButton, Qt::ControlModifier);
            // A failed QCOMPARE returns from this lambda only, not from the test slot, so the
            // splices and the OK click below would be skipped.
            QCOMPARE(grid->Selection().size(), 2);
            grid->SpliceSelected();
            // The plain first click starts a new selection and the Ctrl clicks add to it; with
            // Ctrl on all three, whatever was still selected in the top row could join in.
            for (int c = 0; c < 3; ++c)
                QTest::mouseClick(grid->Pane(1, c), Qt::LeftButton,
                                  c ? Qt::ControlModifier : Qt::NoModifier);
            grid->SpliceSelected();
            QTest::mouseClick(split->findChild<QPushButton*>("btnOK"), Qt::LeftButton);
        });
        dlg.CtrlPanel()->btnSplitJoint->click();
        QVERIFY(splice.opened);
        // The screen left alone keeps its window; the splices come after it.
        const CVideoWallScene& scene = dlg.Canvas()->GetScene();
        // -1 is the top right screen that was left alone, -2 the top splice and -3 the bottom one,
        // in the order they were made.
        QCOMPARE(windowIds(scene), (QList<int>{-1, -2, -3}));
        QList<QRect> rects;
        for (const CVideoWallSceneWndBean& w : scene.listWnd)
            rects << w.rcPos;
        // A screen is 10080 units each way. The third column starts at 2 x 10080 = 20160, which is
        // also the width of the top splice, and the bottom row spans 3 x 10080 = 30240.
        QCOMPARE(rects, (QList<QRect>{QRect(20160, 0, 10080, 10080), QRect(0, 0, 20160, 10080),
                                      QRect(0, 10080, 30240, 10080)}));
    }

    void playNeedsChannelsAndAWindow()
    {
        HalvernTest::PopCollector pops(&host);
        AlarmConfigWallDlg dlg(-1, m_dc, &host);
        // Expected never to open. If it does, reject() closes it and the check of opened at the
        // end fails.
        WhenOpen<PlaySelectStream> chooser([](PlaySelectStream* s) { s->reject(); });
        dlg.findChild<QPushButton*>("btnPlayToWall")->click();
        QCOMPARE(pops.all(), QStringList{"Please select at least one channel."});
        // Checked channels, but the free-windowing wall has no window yet.
        dlg.findChild<WallTaskChnPanel*>("oDevicePanel")
            ->SetCheckedItems({m_cam1}, TREE_NODE_CHANNEL);
        dlg.findChild<QPushButton*>("btnPlayToScreen")->click();
        // The collector still holds the message of the first click, so only the newest one is
        // compared.
        QCOMPARE(pops.all().last(), QString("Please select a window."));
        QList<qint64> still;
        // The refused play leaves the check mark in place, so the user can pick a window and try
        // again.
        QVERIFY(dlg.findChild<WallTaskChnPanel*>("oDevicePanel")->GetCheckedChannels(still, false));
        HalvernTest::deliverLibraryEvents();
        QVERIFY(!chooser.opened);
    }

    void cancelledStreamChooserPlaysNothing()
    {
        AlarmConfigWallDlg dlg(-1, m_kv, &host);
        dlg.findChild<WallTaskChnPanel*>("oDevicePanel")
            ->SetCheckedItems({m_cam1}, TREE_NODE_CHANNEL);
        WhenOpen<PlaySelectStream> chooser([](PlaySelectStream* s) { s->reject(); });
        // A pane must be selected first, or the button would ask for a window and the chooser
        // would not open.
        QTest::mouseClick(dlg.Canvas()->Windows().first()->Pane(0), Qt::LeftButton);
        dlg.findChild<QPushButton*>("btnPlayToScreen")->click();
        QVERIFY(chooser.opened);
        for (const CVideoWallSceneWndBean& w : dlg.Canvas()->GetScene().listWnd)
            QVERIFY(w.mapSubWnd.empty());
        QList<qint64> still;
        QVERIFY(dlg.findChild<WallTaskChnPanel*>("oDevicePanel")->GetCheckedChannels(still, false));
    }

    void playOnWallFillsFollowingWindowsAndSaves()
    {
        AlarmConfigWallDlg dlg(-1, m_kv, &host);
        dlg.findChild<QLineEdit*>("oNameEdit")->setText("Gate alarm");
        dlg.findChild<QTextEdit*>("oDescEdit")->setPlainText("north side");
        dlg.findChild<WallTaskChnPanel*>("oDevicePanel")
            ->SetCheckedItems({m_cam1, m_cam2}, TREE_NODE_CHANNEL);
        WhenOpen<PlaySelectStream> chooser([](PlaySelectStream* s) {
            QCOMPARE(s->StreamCombo()->count(), 3);
            QCOMPARE(s->StreamCombo()->currentText(), QString("Main"));
            QCOMPARE(s->StreamCombo()->currentData().toInt(), 0);
            // Moves away from the preselected Main stream, whose value is 0, so the stored 1 can
            // only come from this choice.
            s->StreamCombo()->setCurrentIndex(1);
            s->accept();
        });
        // The first window's pane picked: it, then the window numbered 2.
        QTest::mouseClick(dlg.Canvas()->Windows().first()->Pane(0), Qt::LeftButton);
        dlg.findChild<QPushButton*>("btnPlayToWall")->click();
        QList<qint64> left;
        // A play that went through clears the check marks, so the call returns false; after a
        // refusal or a cancelled chooser it returns true.
        QVERIFY(!dlg.findChild<WallTaskChnPanel*>("oDevicePanel")->GetCheckedChannels(left, false));
        dlg.findChild<QPushButton*>("btnOK")->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(dlg.TaskId() > 0);

        CVideoWallScene stored;
        // Reads the task back from the library by its new id, so the checks cover what was stored
        // and not what the dialog still holds.
        QCOMPARE(lib()->AlarmGetTask(dlg.TaskId(), stored), 0);
        QCOMPARE(stored.strName, std::string("Gate alarm"));
        QCOMPARE(stored.strDescription, std::string("north side"));
        QCOMPARE(stored.lWallId, m_kv);
        QList<QPair<int, qint64>> played;
        for (const CVideoWallSceneWndBean& w : stored.listWnd)
            for (const auto& kv : w.mapSubWnd) {
                played.append({w.nWndNo, kv.second.lChnId});
                QCOMPARE(kv.second.nStream, 1);
            }
        // The loop visits every window, so this also proves that nothing else plays: window 1 has
        // the first camera, window 2 the second, and the other four are empty.
        QCOMPARE(played, (QList<QPair<int, qint64>>{{1, m_cam1}, {2, m_cam2}}));

        // Opened again for editing, the task shows what was stored.
        AlarmConfigWallDlg edit(dlg.TaskId(), -1, &host);
        QCOMPARE(edit.findChild<QLineEdit*>("oNameEdit")->text(), QString("Gate alarm"));
        QCOMPARE(edit.findChild<QTextEdit*>("oDescEdit")->toPlainText(), QString("north side"));
        // The dialog was opened with -1 as its wall, so the selection has to come from the stored
        // task.
        QCOMPARE(edit.findChild<QComboBox*>("cbxWall")->currentData().toLongLong(), m_kv);
        QCOMPARE(edit.Canvas()->GetScene().listWnd.front().mapSubWnd.at(0).lChnId, m_cam1);
    }

    void refusedSaveKeepsTheDialogOpen()
    {
        CVideoWallScene taken;
        taken.lWallId = m_kv;
        taken.strName = "Taken";
        // Stored directly through the library, so the name is in use on this wall before the
        // dialog tries it.
        QCOMPARE(lib()->AlarmAddTask(taken), 0);
        HalvernTest::PopCollector pops(&host);
        AlarmConfigWallDlg dlg(-1, m_kv, &host);
        dlg.setResult(-1);
        dlg.findChild<QLineEdit*>("oNameEdit")->setText("Taken"); // taken on this wall
        dlg.findChild<QPushButton*>("btnOK")->click();
        QCOMPARE(dlg.result(), -1);
        // Only the number of messages is checked, not the wording of the refusal.
        QCOMPARE(pops.all().size(), 1);
        dlg.findChild<QLineEdit*>("oNameEdit")->setText("Taken 2");
        // Saves from the same dialog with only the name changed, which shows that a refusal leaves
        // it usable.
        dlg.findChild<QPushButton*>("btnOK")->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }

    // Qt Test calls this once after the last slot, so the service stays up for all of them. It is
    // cleaned up before the manager instance is deleted.
    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included below, after
// the class definition, for the test to build.
HALVERN_TEST_MAIN(TestWallTaskEditor)
#include "tst_wall_task_editor.moc"
