// The wall control panel under the canvas: which tool bar buttons a wall,
// canvas mode and page offer; the split chooser's layouts and its refusal on
// a wall not wholly bound; the confirm bar's signals; folding a page by its
// tab; the window strip's speed slider, split buttons and states; the LED
// page's rows and buttons; the LED dialog's refusals and sizes; and, on the
// live wall, the whole-wall and window commands reaching the library; and
// the LED pane of the canvas with its sizes, colours and title strip.

#include "library_under_test.h"
#include "message_answerer.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "test_env.h"
#include "video/play_ctrl_layout.h"
#include "wall/custom_wall.h"
#include "wall/wall_ctrl_led.h"
#include "wall/wall_ctrl_panel.h"
#include "wall/wall_ctrl_window.h"
#include "wall/wall_led_fonts.h"
#include "wall/wall_led_info.h"
#include "wall/wall_led_pane.h"
#include "wall/wall_query_record.h"
#include "wall/wall_scene.h"
#include "wall/wall_screen_info.h"
#include "wall_canvas.h"
#include "wall_site.h"
#include "when_open.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_table_wdt.h"
#include "widgets/custom_time_edit.h"
#include "widgets/line_edit_ex.h"

#include <QColorDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QtTest>

using HalvernTest::lib;

namespace {

// The id doubles as the window number, so a test can find a window by one value. Positions are in
// wall units, in which one screen measures 10080 x 10080 whatever its resolution: QRect(10080, 0,
// 10080, 10080) is the whole second screen of the top row.
CVideoWallSceneWndBean offlineWindow(int id, const QRect& rect)
{
    CVideoWallSceneWndBean w;
    w.nWndId = id;
    w.nWndNo = id;
    w.rcPos = rect;
    return w;
}

// A canvas with a wall of its own, nothing of it in the library, and the
// panel bound to it.
struct OfflinePanel
{
    // The canvas is declared before the panel on purpose. Members are destroyed in reverse order,
    // so the panel, which was given the canvas's address, goes first and its pointer stays valid
    // to the end.
    WallScene canvas{false, nullptr};
    WallCtrlPanel panel;
    // The defaults give a 3 x 2 wall with all six screens bound and up to eight LEDs. Passing 5
    // for the last argument leaves screen 6, the bottom right one, without a channel; passing 0
    // for the LED limit takes the LED tab away.
    OfflinePanel(int kind, int mode, int usable = 1, int maxLed = 8, int cols = 3, int rows = 2,
                 int bound = 6)
    {
        // The mode decides what the panel offers, so it is in place before the wall, the scene and
        // the panel. The tests in this file that change windows on an offline canvas pass 2, where
        // the edits end up in the canvas's scene.
        canvas.nWorkMode = mode;
        canvas.resize(600, 300);
        CVideoWallInfo wall;
        wall.lWallId = 9001;
        wall.nWallType = kind;
        wall.nCols = cols;
        wall.nRows = rows;
        wall.nVideoFmt = VIDEO_FMT_1080P25;
        // Screens are numbered from 1 in the binding map and from 0 in this loop. With bound = 5
        // the keys 1 to 5 get channels 100 to 104 and key 6 has no entry, which is how a screen
        // counts as unbound here.
        for (int i = 0; i < bound; ++i)
            wall.mapBind[i + 1].lChnId = 100 + i;
        CADUCapability cap;
        cap.bUsable = (unsigned char)usable;
        cap.nMaxLed = maxLed;
        cap.nMaxWnd = 64;
        cap.nWndSecond = 1;
        // Windows that can be stacked: the layer buttons have an effect.
        cap.bWndMovable = 1;
        cap.bWndOverlap = 1;
        // Wall first, then scene, then panel: by the time the panel is bound, the canvas can
        // already answer for its type, its capabilities and its windows. A test that needs other
        // limits calls SetWall again with a changed copy.
        canvas.SetWall(wall, cap);
        CVideoWallScene scene;
        scene.lWallId = wall.lWallId;
        // One window over the whole first screen. A window count of 1 in the tests below therefore
        // means that this window is still the only one, and a successful split replaces it instead
        // of adding to it.
        scene.listWnd.push_back(offlineWindow(1, QRect(0, 0, 10080, 10080)));
        canvas.SetScene(scene);
        panel.SetScene(&canvas);
        panel.resize(900, 200);
    }
};

QStringList shownToolButtons(WallCtrlPanel& p)
{
    // The names follow what a button does for the user, not its member name: "open" is btnSplit
    // and "coords" is btnOpen. The result comes in the order of this table, and string lists
    // compare by order, so the expected lists in the test data must keep the same order.
    QStringList out;
    const QList<QPair<QString, QWidget*>> all = {
        {"save", p.btnSave},         {"audio", p.btnAudioManager}, {"open", p.btnSplit},
        {"coords", p.btnOpen},       {"close", p.btnClose},        {"splice", p.btnSplitJoint},
        {"ledOn", p.btnEnable},      {"ledOff", p.btnDisable},     {"lock", p.btnLock},
        {"unlock", p.btnUnlock},     {"play", p.btnPlay},          {"stop", p.btnStop},
        {"renumber", p.btnSortByPos}};
    // isVisibleTo asks whether the button would show if the panel were shown. It works on a panel
    // that is never put on screen, where isVisible would be false for every button.
    for (const auto& b : all)
        if (b.second->isVisibleTo(&p))
            out << b.first;
    return out;
}

} // namespace

// Two kinds of tests share this class. Those on an OfflinePanel or a lone widget start from fresh
// objects; those on the live wall change one wall kept by the library, and Qt Test runs the slots
// in the order they are declared. A live test added here has to cope with what the ones before it
// left: no LEDs on the wall, its windows unlocked and nothing decoding.
class TestWallCtrlPanel : public QObject
{
    Q_OBJECT
    QWidget host;
    // Both ids stay -1 until initTestCase has started the site, and its check for values above
    // zero stops the run if either is missing.
    qint64 m_kv = -1;
    qint64 m_cam1 = -1;

    void showLiveWall(WallScene& canvas)
    {
        // The namespace must be written out: inside the class the plain name finds this member,
        // which takes one argument, and the call would not compile.
        QVERIFY(HalvernTest::showLiveWall(canvas, m_kv));
        QVERIFY(!canvas.Windows().isEmpty());
    }

    // Asks the library anew on every call, so a check through this function proves that a command
    // arrived there. The canvas's own GetScene could not show that, as it answers from the canvas.
    CVideoWallScene liveScene()
    {
        CVideoWallScene scene;
        lib()->VideoWallGetCurScene(m_kv, VIDEO_WALL_KV, scene);
        return scene;
    }

private slots:
    void initTestCase()
    {
        HalvernTest::WallSite site;
        QVERIFY(HalvernTest::startWallSite(site));
        m_kv = site.kv.lWallId;
        m_cam1 = site.cam1;
        QVERIFY(m_kv > 0 && m_cam1 > 0);
        host.resize(1200, 800);
        // Registers the type under the name COMMON_ID, which the meta-object system needs to store
        // such a signal argument in a QVariant for QSignalSpy or to copy it for a queued
        // connection.
        qRegisterMetaType<COMMON_ID>("COMMON_ID");
    }

    void toolBarFollowsWallModeAndPage_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("usable");
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("shown");
        // The full set for a wall with scenes and window operations. The rows below differ from
        // the first in one respect each (wall type, mode, capability or page), so a failing row
        // points at the condition that decides it.
        const QStringList kvPage0 = {"save", "open",   "coords", "close", "splice",
                                     "lock", "unlock", "play",   "stop",  "renumber"};
        QTest::newRow("KV wall, windows") << int(VIDEO_WALL_KV) << 1 << 1 << 0 << kvPage0;
        QTest::newRow("DC wall: no renumbering")
            << int(VIDEO_WALL_DC) << 1 << 1 << 0
            << QStringList{"save", "open",   "coords", "close", "splice",
                           "lock", "unlock", "play",   "stop"};
        QTest::newRow("card wall: no scene saving")
            << int(VIDEO_WALL_CARD) << 1 << 1 << 0
            << QStringList{"open",   "coords", "close", "splice",  "lock",
                           "unlock", "play",   "stop",  "renumber"};
        QTest::newRow("task editor") << int(VIDEO_WALL_KV) << 2 << 1 << 0
                                     << QStringList{"open",   "coords", "close", "splice",  "lock",
                                                    "unlock", "play",   "stop",  "renumber"};
        // Without window operations the buttons that open, close or lock windows go, while
        // splicing, decoding and renumbering remain.
        QTest::newRow("no window operations")
            << int(VIDEO_WALL_KV) << 1 << 0 << 0
            << QStringList{"save", "splice", "play", "stop", "renumber"};
        QTest::newRow("LED page") << int(VIDEO_WALL_KV) << 1 << 1 << 1
                                  << QStringList{"save", "close", "ledOn", "ledOff"};
    }
    void toolBarFollowsWallModeAndPage()
    {
        QFETCH(int, kind);
        QFETCH(int, mode);
        QFETCH(int, usable);
        QFETCH(int, page);
        QFETCH(QStringList, shown);
        OfflinePanel p(kind, mode, usable);
        // The page is reached through its tab, as a user would reach it, so the tool bar's
        // reaction to the change of page is part of the check.
        if (page == 1)
            p.panel.btnLED->click();
        QCOMPARE(shownToolButtons(p.panel), shown);
        // One button serves both pages, and its tip is what tells the user whether windows or LEDs
        // are about to go. It has to change together with the page.
        QCOMPARE(p.panel.btnClose->toolTip(),
                 page == 1 ? QString("Delete All LEDs") : QString("Close All Windows"));
        // Without window operations the strip offers no window buttons either.
        WallCtrlWindow* strip = p.panel.WindowPage();
        // The rows use modes 1 and 2, so it is the capability alone that makes this expectation
        // false, in the row "no window operations".
        QCOMPARE(strip->btnLock->isVisibleTo(strip), usable != 0 && mode != 0);
        QCOMPARE(strip->btnTop->isVisibleTo(strip), usable != 0 && mode != 0);
    }

    void wallWithoutIdOrLedsLimitsThePanel()
    {
        // The last argument sets the LED limit to 0. The panel as a whole stays usable and keeps
        // its window tab; only the way to the LED page disappears.
        OfflinePanel p(VIDEO_WALL_KV, 1, 1, 0);
        QVERIFY(p.panel.isEnabled());
        QVERIFY(!p.panel.btnLED->isVisibleTo(&p.panel));
        QVERIFY(p.panel.btnWindow->isVisibleTo(&p.panel));
        QVERIFY(!p.panel.btnMap->isVisibleTo(&p.panel));
        WallCtrlPanel empty;
        // Binding to no canvas is allowed and disables the whole panel, so no button can act on a
        // canvas that is not there.
        empty.SetScene(nullptr);
        QVERIFY(!empty.isEnabled());
    }

    void chooserOffersTheWallsLayouts()
    {
        OfflinePanel p(VIDEO_WALL_KV, 2);
        PlayCtrlLayout* chooser = p.panel.SplitChooser();
        QVERIFY(chooser->MNItem()->isVisibleTo(chooser));
        QList<int> offered;
        for (auto it = chooser->Items().cbegin(); it != chooser->Items().cend(); ++it)
            if (it.value()->isVisibleTo(chooser))
                offered << it.key();
        // The keys are layout codes, compared in the order the container yields them. Codes 1, 5
        // and 6 are expected to be missing from what a wall offers.
        QCOMPARE(offered,
                 (QList<int>{0, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    }

    void splitNeedsEveryScreenBound_data()
    {
        QTest::addColumn<int>("bound");
        QTest::addColumn<int>("windows");
        QTest::addColumn<QString>("pop");
        // The refusal must leave the scene alone, hence the one window of the fixture. When all
        // screens are bound, that window gives way to the four new ones: 4 in total, not 5.
        QTest::newRow("5 of 6 bound")
            << 5 << 1
            << QString("Window opening is not allowed on areas that are not bound to any "
                       "decoding channel.");
        QTest::newRow("all bound") << 6 << 4 << QString();
    }
    void splitNeedsEveryScreenBound()
    {
        QFETCH(int, bound);
        QFETCH(int, windows);
        QFETCH(QString, pop);
        // The collector is created before anything that may raise a message, so that the message
        // lands in its list and can be compared later.
        HalvernTest::PopCollector pops(&host);
        OfflinePanel p(VIDEO_WALL_KV, 2, 1, 8, 3, 2, bound);
        p.panel.btnSplit->click();
        PlayCtrlLayout* chooser = p.panel.SplitChooser();
        QVERIFY(chooser->isVisible());
        // Four windows of one pane each.
        chooser->Items().value(3)->m_button->click();
        // The chooser closes after a pick in both rows, also when the split is then refused.
        QVERIFY(!chooser->isVisible());
        QCOMPARE(int(p.canvas.GetScene().listWnd.size()), windows);
        // value(0) on an empty list yields an empty string instead of an assertion, so the same
        // line covers the row that expects no message.
        QCOMPARE(pops.all().value(0), pop);
    }

    void customSplitAsksForTheGrid_data()
    {
        QTest::addColumn<int>("maxWnd");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("cols");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("windows");
        QTest::addColumn<QString>("pop");
        QTest::newRow("3 x 4") << 64 << "3"
                               << "4" << true << 12 << QString();
        // 1080p screens with a smallest window of 480 x 270 pixels: four per
        // screen each way, 8 rows and 12 columns on this wall.
        // A number moved into its range is said.
        QTest::newRow("clamped to the smallest window")
            << 64 << "9"
            << "2" << true << 16 << QString("9 is outside the range 1 to 8; 8 is used instead.");
        // The smallest window would allow 1920 / 480 x 3 = 12 columns, but the wall takes only 6
        // windows, and the smaller number is the upper end of the range. 13 becomes 6, and 1 x 6
        // gives 6 windows.
        QTest::newRow("clamped to the window limit")
            << 6 << "1"
            << "13" << true << 6 << QString("13 is outside the range 1 to 6; 6 is used instead.");
        // Here each number is within its own range, and only the product, 3 x 4 = 12, is over the
        // limit of 10. Range checks on the two fields cannot catch this, so the pair is refused as
        // a whole and the scene stays as it was.
        QTest::newRow("more cells than the limit")
            << 10 << "3"
            << "4" << true << 1 << QString("The number of windows exceeds the upper limit.");
        QTest::newRow("cancel") << 64 << "3"
                                << "4" << false << 1 << QString();
    }
    void customSplitAsksForTheGrid()
    {
        QFETCH(int, maxWnd);
        QFETCH(QString, rows);
        QFETCH(QString, cols);
        QFETCH(bool, ok);
        QFETCH(int, windows);
        QFETCH(QString, pop);
        HalvernTest::PopCollector pops(&host);
        OfflinePanel p(VIDEO_WALL_DC, 2);
        // Wall and capability are taken as copies, changed and set again. The limits have to be in
        // place before the button is pressed, since the dialog's ranges depend on them.
        CVideoWallInfo wall = p.canvas.Wall();
        CADUCapability cap = p.canvas.Capability();
        cap.nMaxWnd = maxWnd;
        cap.nMinWndWidth = 480;
        cap.nMinWndHeight = 270;
        p.canvas.SetWall(wall, cap);

        QPoint proposed;
        // This has to exist before the click below. The checks after that click read the result at
        // once, so the dialog must be found, filled in and closed while the click is still being
        // handled.
        HalvernTest::WhenOpen<CustomWall> fill([&](CustomWall* dlg) {
            int r = 0;
            int c = 0;
            // The proposal is read before any text is set, since the edits would overwrite it.
            // QPoint holds it as x = columns, y = rows.
            dlg->GetRowCol(r, c);
            proposed = QPoint(c, r);
            dlg->RowEdit()->setText(rows);
            // setText does not emit editingFinished; Qt does so on Return or when the field loses
            // the focus. Without this line the range check would not run and the number would stay
            // as typed.
            emit dlg->RowEdit()->editingFinished();
            dlg->ColumnEdit()->setText(cols);
            emit dlg->ColumnEdit()->editingFinished();
            dlg->findChild<QPushButton*>(ok ? "btnOk" : "btnCancel")->click();
        });
        p.panel.btnSplit->click();
        p.panel.SplitChooser()->MNItem()->m_button->click();
        QVERIFY(fill.opened);
        // The dialog offers the wall's own grid of 3 columns x 2 rows.
        QCOMPARE(proposed, QPoint(3, 2));
        // The scene data and the window widgets are counted separately, because a split that
        // changed one and not the other would leave the canvas drawing something else than it
        // stores.
        QCOMPARE(int(p.canvas.GetScene().listWnd.size()), windows);
        QCOMPARE(p.canvas.Windows().size(), windows);
        QCOMPARE(pops.all().value(0), pop);
        // A refused or cancelled split must also leave the fixture's window in its place; a count
        // of 1 alone would be met by any single window.
        if (windows == 1)
            QCOMPARE(p.canvas.Windows().value(0)->Window().rcPos, QRect(0, 0, 10080, 10080));
    }

    void confirmBarEmitsInOrder()
    {
        OfflinePanel p(VIDEO_WALL_KV, 1);
        // The panel is really shown here because this test uses isVisible, which is true only if
        // all parents are on screen too.
        p.panel.show();
        QStringList emitted;
        connect(&p.panel, &WallCtrlPanel::play_WndsPatrol, [&] { emitted << "play"; });
        connect(&p.panel, &WallCtrlPanel::hide_CheckBox, [&] { emitted << "hide"; });
        connect(&p.panel, &WallCtrlPanel::clear_CheckBox, [&] { emitted << "clear"; });

        // The argument false puts up the confirm bar: OK and Cancel appear, the page tabs and the
        // tool buttons go.
        p.panel.SwitchSelectBar(false);
        QVERIFY(p.panel.btnOK->isVisible());
        QVERIFY(p.panel.btnCancel->isVisible());
        QVERIFY(!p.panel.tabBar->isVisible());
        QVERIFY(!p.panel.btnLock->isVisible());
        QVERIFY(!p.panel.btnOpen->isVisible());
        p.panel.btnOK->click();
        // The order is part of the contract: "play" comes while the check boxes are still shown
        // and set, then they are hidden and cleared. If clearing came first, a receiver of "play"
        // would find no selection. Cancel sends the same last two without "play".
        QCOMPARE(emitted, (QStringList{"play", "hide", "clear"}));
        QVERIFY(!p.panel.btnOK->isVisible());
        QVERIFY(p.panel.tabBar->isVisible());
        QVERIFY(p.panel.btnLock->isVisible());

        emitted.clear();
        p.panel.SwitchSelectBar(false);
        QVERIFY(!p.panel.btnOpen->isVisible());
        p.panel.btnCancel->click();
        QCOMPARE(emitted, (QStringList{"hide", "clear"}));
        QVERIFY(p.panel.btnOpen->isVisible());
        // The normal bar keeps to what the page offers.
        QVERIFY(!p.panel.btnEnable->isVisible());
    }

    void tabOfTheOpenPageFoldsIt()
    {
        // The clicks in turn: open page 1, fold it, unfold it, then change to page 0. A click on
        // the tab of another page switches pages and does not fold.
        OfflinePanel p(VIDEO_WALL_KV, 1);
        p.panel.show();
        p.panel.btnLED->click();
        QCOMPARE(p.panel.stackedWidget->currentIndex(), 1);
        QVERIFY(p.panel.stackedWidget->isVisible());
        QVERIFY(p.panel.btnLED->isChecked());
        p.panel.btnLED->click();
        QVERIFY(!p.panel.stackedWidget->isVisible());
        p.panel.btnLED->click();
        QVERIFY(p.panel.stackedWidget->isVisible());
        p.panel.btnWindow->click();
        QCOMPARE(p.panel.stackedWidget->currentIndex(), 0);
        QVERIFY(p.panel.btnWindow->isChecked());
    }

    // The page follows what the bound canvas shows: LEDs on one wall do not
    // make the next wall's close-all delete its hidden LEDs.
    void pageFollowsTheCanvasShown()
    {
        OfflinePanel a(VIDEO_WALL_KV, 2);
        OfflinePanel b(VIDEO_WALL_KV, 2);
        // The scene is edited as a copy and set back, so the canvas builds the LED itself. This
        // LED exists in b only and stays hidden while b shows its windows.
        CVideoWallScene scene = b.canvas.GetScene();
        scene.listLed.resize(1);
        scene.listLed.front().lLedId = 5;
        scene.listLed.front().rcArea = QRect(0, 0, 10080, 2000);
        b.canvas.SetScene(scene);
        WallCtrlPanel& panel = a.panel;
        panel.btnLED->click();
        QCOMPARE(a.canvas.ShowType(), 1);

        // Canvas a is on its LED page and b is not. Had the panel kept its own page over the
        // rebinding, close-all would now delete the LED of b, which the user cannot see.
        panel.SetScene(&b.canvas);
        QVERIFY(panel.btnWindow->isChecked());
        QCOMPARE(panel.stackedWidget->currentIndex(), 0);
        QCOMPARE(panel.btnClose->toolTip(), QString("Close All Windows"));
        // With the window page open, close-all removes the window and leaves the hidden LED, as
        // the two counts below confirm.
        panel.btnClose->click();
        QCOMPARE(b.canvas.Windows().size(), 0);
        QCOMPARE(int(b.canvas.GetScene().listLed.size()), 1);

        panel.SetScene(&a.canvas);
        QVERIFY(panel.btnLED->isChecked());
        QCOMPARE(panel.stackedWidget->currentIndex(), 1);
        QCOMPARE(panel.btnClose->toolTip(), QString("Delete All LEDs"));
        // The end of a scene plan takes the page from the canvas as well.
        panel.SetScenePlanRunning(true);
        // The canvas changes its kind while the plan is running, behind the panel's back. The
        // panel takes it over when the plan ends: the window tab is checked again and the lock
        // button, which the LED page lacks, is back.
        a.canvas.SetShowType(0);
        panel.SetScenePlanRunning(false);
        QVERIFY(panel.btnWindow->isChecked());
        QVERIFY(panel.btnLock->isVisibleTo(&panel));
    }

    void speedSliderPositions_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("label");
        // The codes do not rise with the position, so a table is needed in both directions.
        // Position 7, for example, is normal speed with code 3, and position 4 is -1x with code
        // 103.
        const int codes[] = {304, 303, 302, 104, 103, 1, 2, 3, 4, 202, 203, 204};
        const char* labels[] = {"-16x", "-8x", "-4x", "-2x", "-1x", "1/4x",
                                "1/2x", "1x",  "2x",  "4x",  "8x",  "16x"};
        for (int i = 0; i < 12; ++i)
            QTest::newRow(qPrintable(QString::number(i))) << i << codes[i] << QString(labels[i]);
    }
    void speedSliderPositions()
    {
        QFETCH(int, position);
        QFETCH(int, code);
        QFETCH(QString, label);
        WallCtrlWindow strip;
        QSignalSpy speed(&strip, &WallCtrlWindow::speed_play);
        // Start away from the position so that moving there is a change.
        strip.sldSpeed->setValue(position == 0 ? 11 : 0);
        speed.clear();
        strip.sldSpeed->setValue(position);
        QCOMPARE(speed.count(), 1);
        QCOMPARE(speed.at(0).at(0).toInt(), code);
        QCOMPARE(strip.label_speed->text(), label);
        // The way back from code to position must undo the first mapping, or a pane already
        // playing at some speed would put the slider in the wrong place.
        QCOMPARE(WallCtrlWindow::PositionOfSpeed(code), position);
    }

    void stripWithoutSelectionOffersNothing()
    {
        WallCtrlWindow strip;
        strip.SetCurPane(nullptr);
        // The buttons have different classes, and a braced list in a range-for needs one common
        // type, hence the casts to the base class. The object name in the message tells which
        // button failed.
        for (QPushButton* b :
             {static_cast<QPushButton*>(strip.btn1), static_cast<QPushButton*>(strip.btn4),
              static_cast<QPushButton*>(strip.btnLayout), static_cast<QPushButton*>(strip.btnTop),
              static_cast<QPushButton*>(strip.btnLock), static_cast<QPushButton*>(strip.btnFull),
              static_cast<QPushButton*>(strip.btnClose), static_cast<QPushButton*>(strip.btnStop),
              static_cast<QPushButton*>(strip.btnAudio), static_cast<QPushButton*>(strip.btnPlay)})
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        // isHidden reads the button's own flag, which suits a strip that is never shown: isVisible
        // would be false there in any case.
        QVERIFY(strip.btnLive->isHidden());
        QCOMPARE(strip.btnPlay->toolTip(), QString("Start Decoding"));
    }

    void splitButtonsSplitTheSelectedWindow_data()
    {
        QTest::addColumn<QString>("button");
        // The layout code is not the number of panes: 0 stands for 1 pane, 3 for 4, 11 for 9 and
        // 15 for 16.
        QTest::addColumn<int>("layout");
        QTest::newRow("1") << "btnScreen1" << 0;
        QTest::newRow("4") << "btnScreen4" << 3;
        QTest::newRow("9") << "btnScreen9" << 11;
        QTest::newRow("16") << "btnScreen16" << 15;
    }
    void splitButtonsSplitTheSelectedWindow()
    {
        QFETCH(QString, button);
        QFETCH(int, layout);
        OfflinePanel p(VIDEO_WALL_KV, 2);
        // Start from another split so that every button changes it.
        p.canvas.Windows().first()->Window().nLayout = layout == 3 ? 0 : 3;
        // Window id 1, first pane. The strip works on the pane the panel was last given, so the
        // canvas's selection is handed over by the next line before any button is pressed.
        p.canvas.SelectPane(1, 0);
        p.panel.SetCurPane(p.canvas.GetCurPane());
        auto* b = p.panel.WindowPage()->findChild<QPushButton*>(button);
        QVERIFY(b && b->isEnabled());
        b->click();
        QCOMPARE(p.canvas.GetScene().listWnd.front().nLayout, layout);
        const QList<int> layouts{0, 3, 11, 15};
        const QList<int> panes{1, 4, 9, 16};
        // The two lists run in parallel: layout 11 is at index 2, and panes.at(2) is 9. This
        // checks that the panes were really rebuilt and not just the stored code changed.
        QCOMPARE(p.canvas.Windows().first()->PaneCount(), panes.at(layouts.indexOf(layout)));
    }

    void offlineWindowCommandsStayInTheCanvas()
    {
        OfflinePanel p(VIDEO_WALL_KV, 2);
        CVideoWallScene scene = p.canvas.GetScene();
        scene.listWnd.push_back(offlineWindow(2, QRect(10080, 0, 10080, 10080)));
        p.canvas.SetScene(scene);
        p.canvas.SelectPane(1, 0);
        p.panel.SetCurPane(p.canvas.GetCurPane());
        WallCtrlWindow* strip = p.panel.WindowPage();

        // The strip's lock acts on the selected window, unlike the tool bar's lock and unlock
        // further down, which act on all windows. After this click only window 1 is locked.
        strip->btnLock->click();
        QCOMPARE(p.canvas.GetScene().listWnd.front().bLocked, 1);
        QVERIFY(strip->btnLock->isChecked());
        QCOMPARE(strip->btnLock->toolTip(), QString("Unlock"));
        strip->btnTop->click();
        // The canvas lists its windows in stacking order: the first on top.
        QVERIFY(p.canvas.FindScreen(1)->Window().nLayer > p.canvas.FindScreen(2)->Window().nLayer);
        // Raising gives window 1 the higher nLayer and the last place in Windows(). Code that
        // looks for the topmost window in that list has to start from the end.
        QCOMPARE(p.canvas.Windows().last(), p.canvas.FindScreen(1));
        p.panel.btnUnlock->click();
        for (const CVideoWallSceneWndBean& w : p.canvas.GetScene().listWnd)
            QCOMPARE(w.bLocked, 0);
        // Window 1 was the only one locked before the unlock above, so the tool bar's lock is now
        // tested from a state where both windows are open.
        p.panel.btnLock->click();
        for (const CVideoWallSceneWndBean& w : p.canvas.GetScene().listWnd)
            QCOMPARE(w.bLocked, 1);
        // Both windows are locked at this point, and the strip still closes the selected one.
        // Window 2 remains, which shows that the selection, not the position in the list, decides.
        strip->btnClose->click();
        QCOMPARE(int(p.canvas.GetScene().listWnd.size()), 1);
        QCOMPARE(p.canvas.GetScene().listWnd.front().nWndId, 2);
    }

    // "Open Window by Coordinates" opens a window where the dialog says; the
    // LED tab makes a right-button drag on the canvas draw an LED.
    void openByCoordinatesAndDrawingKind()
    {
        OfflinePanel p(VIDEO_WALL_KV, 2);
        HalvernTest::WhenOpen<WallScreenInfo> fill([](WallScreenInfo* dlg) {
            // The dialog takes output pixels. On 1920 x 1080 screens, x = 1920 is 10080 wall
            // units, the right edge at 1920 + 960 = 2880 is 15120, and the bottom edge at 540 is
            // 5040.
            dlg->edit_X->setText("1920");
            dlg->edit_Y->setText("0");
            dlg->edit_Width->setText("960");
            dlg->edit_Height->setText("540");
            dlg->btnOk->click();
        });
        p.panel.btnOpen->click();
        QVERIFY(fill.opened);
        QCOMPARE(p.canvas.Windows().size(), 2);
        // The expected rectangle is built from its corners because QRect counts the last unit as
        // inside: built from a width of 5040, it would end at 15119 instead of 15120.
        QCOMPARE(p.canvas.GetScene().listWnd.back().rcPos,
                 QRect(QPoint(10080, 0), QPoint(15120, 5040)));
        QCOMPARE(p.canvas.ShowType(), 0);
        p.panel.btnLED->click();
        QCOMPARE(p.canvas.ShowType(), 1);
        p.panel.btnWindow->click();
        QCOMPARE(p.canvas.ShowType(), 0);
    }

    void ledPageRows()
    {
        WallCtrlLed page;
        QSignalSpy add(&page, &WallCtrlLed::sig_AddLed);
        QSignalSpy enable(&page, &WallCtrlLed::sig_EnableLed);
        QSignalSpy edit(&page, &WallCtrlLed::sig_EditLed);
        QSignalSpy del(&page, &WallCtrlLed::sig_DelLed);
        page.SetLedList({});
        QCOMPARE(page.Table()->rowCount(), 0);
        // An empty list gives no rows, but the button to add the first LED must still work.
        page.AddButton()->click();
        QCOMPARE(add.count(), 1);

        std::list<CVideoWallLEDBean> leds(3);
        auto it = leds.begin();
        it->lLedId = 7;
        it->bEnable = 1;
        // Stored texts separate lines with a carriage return; the table shows a line feed in the
        // cell and in its tip.
        it->strText = "Line one\rLine two";
        (++it)->lLedId = 8;
        it->bEnable = 0;
        it->strText = "Off";
        (++it)->lLedId = 9;
        // Only the value 1 counts as enabled. Any other flag, such as this 2, is shown as off, so
        // the button offers "Enable" and the click asks for true.
        it->bEnable = 2;
        it->strText = "Odd flag";
        page.SetLedList(leds);
        QCOMPARE(page.Table()->rowCount(), 3);
        QCOMPARE(page.Table()->item(0, 0)->text(), QString("Line one\nLine two"));
        QCOMPARE(page.Table()->item(0, 0)->toolTip(), QString("Line one\nLine two"));
        QCOMPARE(page.RowButton(0, 2)->toolTip(), QString("Disable"));
        QCOMPARE(page.RowButton(1, 2)->toolTip(), QString("Enable"));
        QCOMPARE(page.RowButton(2, 2)->toolTip(), QString("Enable"));

        // The second argument of RowButton picks the action: 0 edits, 1 deletes, 2 toggles. The
        // toggle sends the id together with the state wanted, which is the opposite of the present
        // one; the page does not change the row by itself.
        page.RowButton(0, 2)->click();
        page.RowButton(2, 2)->click();
        QCOMPARE(enable.count(), 2);
        QCOMPARE(enable.at(0), (QVariantList{7LL, false}));
        QCOMPARE(enable.at(1), (QVariantList{9LL, true}));
        page.RowButton(1, 0)->click();
        page.RowButton(1, 1)->click();
        QCOMPARE(edit.at(0).at(0).toLongLong(), 8LL);
        QCOMPARE(del.at(0).at(0).toLongLong(), 8LL);

        // Rows of a list the page does not keep: the toggle has no direction.
        std::list<CVideoWallLEDBean> other(1);
        other.front().lLedId = 42;
        page.ShowLedList(other);
        enable.clear();
        page.RowButton(0, 2)->click();
        QCOMPARE(enable.count(), 0);
    }

    void ledDialogRefusesInOrder_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("scrollCount");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("refusal");
        // Each of the first two rows also breaks the rules checked later, and the single message
        // expected shows which check comes first: missing coordinates, then missing content, then
        // the scrolling limit.
        QTest::newRow("empty coordinate") << ""
                                          << "" << 9 << 100 << "Please complete the settings.";
        QTest::newRow("empty content") << "0"
                                       << "" << 9 << 100 << "The content cannot be empty.";
        // The limit set below is 4, and 4 scrolling LEDs already exist, so one more is refused.
        // Being at the limit is enough, not only being over it.
        QTest::newRow("scrolling limit") << "0"
                                         << "Hi" << 4 << 100 << "No more Scrolling LEDs allowed.";
        // 100 + 3741 = 3841, one pixel beyond the width of 3840. Each number taken alone would
        // still fit the wall.
        QTest::newRow("beyond the wall") << "100"
                                         << "Hi" << 0 << 3741 << "Width/height exceeds the range.";
    }
    void ledDialogRefusesInOrder()
    {
        QFETCH(QString, left);
        QFETCH(QString, text);
        QFETCH(int, scrollCount);
        QFETCH(int, width);
        QFETCH(QString, refusal);
        HalvernTest::PopCollector pops(&host);
        WallLedInfo dlg;
        CVideoWallLEDBean led;
        // Makes the LED a scrolling one, without which the limit for scrolling LEDs would not
        // apply to it.
        led.font.nMoveMode = 1;
        CADUCapability cap;
        cap.nMaxLed = 8;
        cap.nMaxScrollLed = 4;
        cap.nMaxLedLine = 4;
        cap.nMaxLedText = 256;
        cap.nMaxStaticLedText = 512;
        int w = 3840;
        int h = 2160;
        // The dialog asks for the counts through a signal with reference parameters. The
        // connection is direct, so the values are filled in by the time the emit returns; a queued
        // one would answer too late.
        connect(&dlg, &WallLedInfo::sign_getDLEDCount,
                [&](qint32& s, qint32& t) { s = scrollCount, t = 0; });
        dlg.SetLedInfo(9001, led, cap, &w, &h);
        dlg.leLeft->setText(left);
        dlg.leTop->setText("0");
        dlg.leWidth->setText(QString::number(width));
        dlg.leHeight->setText("100");
        dlg.ledTxt->setPlainText(text);
        dlg.btnOK->click();
        // The whole list is compared, so a second message from a later check would fail the test
        // as well. A refusal must also leave the dialog unaccepted.
        QCOMPARE(pops.all(), QStringList{refusal});
        QCOMPARE(dlg.result(), 0);
    }

    void ledDialogCustomSizes()
    {
        WallLedInfo dlg;
        CVideoWallLEDBean led;
        led.lLedId = 5;
        // 100 is not one of the preset codes, so the dialog takes it as a size in pixels, selects
        // "Custom" and shows the frame with the slider and the field.
        led.font.nFontSize = 100;
        CADUCapability cap;
        cap.nMaxLed = 8;
        cap.nMaxScrollLed = 4;
        cap.nMaxLedText = 256;
        cap.nMaxLedLine = 4;
        cap.nMaxStaticLedText = 512;
        int w = 3840;
        int h = 2160;
        dlg.SetLedInfo(9001, led, cap, &w, &h);
        QCOMPARE(dlg.cbxFontSize->currentText(), QString("Custom"));
        QVERIFY(!dlg.frame_3->isHidden());
        QCOMPARE(dlg.hsFontSize->value(), 100);
        QCOMPARE(dlg.lineEdit->text(), QString("100"));
        // A typed size is corrected when editing ends: 101 is not kept and goes back to 100, and
        // 2000 is cut to the largest size, 1024.
        for (const auto& typed : {qMakePair(QString("101"), QString("100")),
                                  qMakePair(QString("2000"), QString("1024"))}) {
            dlg.lineEdit->setText(typed.first);
            emit dlg.lineEdit->editingFinished();
            QCOMPARE(dlg.lineEdit->text(), typed.second);
        }
        // 20 is below the least size the slider offers, so the same dialog, filled a second time,
        // shows 48.
        led.font.nFontSize = 20;
        dlg.SetLedInfo(9001, led, cap, &w, &h);
        QCOMPARE(dlg.hsFontSize->value(), 48);

        // Without the extension there is no custom size.
        cap.nMaxStaticLedText = -1;
        WallLedInfo plain;
        plain.SetLedInfo(9001, led, cap, &w, &h);
        QCOMPARE(plain.cbxFontSize->findText("Custom"), -1);
        QVERIFY(plain.frame_3->isHidden());
        // The first of the Chinese fonts, named by the installed family.
        QCOMPARE(plain.cbxShowMode->itemData(0).toInt(), 0);
        QCOMPARE(plain.cbxShowMode->itemText(0), WallLedFamily(0));
    }

    // The font choices are fonts the system has (three names written in
    // Chinese were offered, which a system without them drew with another
    // font); a text's stored font the system lacks stays, named by its kind,
    // so that opening the dialog does not change it.
    void ledFontsAreInstalledFonts()
    {
        const QStringList installed = QFontDatabase().families();
        const QList<WallLedFont> chinese = WallLedFonts(false);
        QVERIFY(!chinese.isEmpty());
        // Codes 0 to 2 are the kinds of Chinese fonts, and 3 is the one for Latin text. The code
        // is what an LED stores, while the family is what this system can draw it with.
        for (const WallLedFont& f : chinese) {
            QVERIFY(f.code >= 0 && f.code <= 2);
            QVERIFY2(installed.contains(f.family), qPrintable(f.family));
        }
        const QList<WallLedFont> latin = WallLedFonts(true);
        QCOMPARE(latin.size(), 1);
        QCOMPARE(latin.first().code, 3);
        QVERIFY2(installed.contains(latin.first().family), qPrintable(latin.first().family));
        // The Kai kind is not among this system's fonts unless one is installed.
        if (WallLedFamily(2).isEmpty()) {
            QVERIFY(std::none_of(chinese.begin(), chinese.end(),
                                 [](const WallLedFont& f) { return f.code == 2; }));
            // The second argument is the font the LED already has. It is added at the end under
            // the name of its kind, although the system has no such family; without it the dialog
            // would have to show, and then store, another font.
            const QList<WallLedFont> kept = WallLedFonts(false, 2);
            QCOMPARE(kept.last().code, 2);
            QCOMPARE(kept.last().family, QString("Kai"));
        }
        // What the dialog offers is that list.
        WallLedInfo dlg;
        CVideoWallLEDBean led;
        CADUCapability cap;
        int w = 1920, h = 1080;
        dlg.SetLedInfo(9001, led, cap, &w, &h);
        QCOMPARE(dlg.cbxShowMode->count(), chinese.size());
        for (int i = 0; i < chinese.size(); ++i)
            QCOMPARE(dlg.cbxShowMode->itemText(i), chinese[i].family);
    }

    void colourNamesAndButtons()
    {
        // Colours are stored as 0xRRGGBB. The two values would swap their meaning with blue if red
        // and blue were read in reverse, so pure blue is checked along with green.
        QCOMPARE(WallLedInfo::ColorName(0x00FF00), QString("#00ff00"));
        QCOMPARE(WallLedInfo::ColorName(0x0000FF), QString("#0000ff"));
        WallLedInfo dlg;
        CVideoWallLEDBean led;
        CADUCapability cap;
        int w = 1920;
        int h = 1080;
        dlg.SetLedInfo(9001, led, cap, &w, &h);
        QVERIFY(dlg.btnFontColor->styleSheet().contains("#ffffff"));
        // The colour dialog: a colour chosen, then one cancelled.
        QColor choose(0, 128, 255);
        dlg.Modal().AnswerDialogs([&](QDialog& d) {
            auto* colours = qobject_cast<QColorDialog*>(&d);
            if (!colours)
                return int(QDialog::Rejected);
            // Even the picker that is to be cancelled gets a colour, red. If the dialog took it
            // despite the cancel, the background would be red instead of 0 at the end.
            colours->setCurrentColor(choose.isValid() ? choose : QColor(Qt::red));
            if (choose.isValid())
                colours->accept();
            else
                colours->reject();
            return colours->result();
        });
        dlg.btnFontColor->click();
        choose = QColor();
        dlg.btnBackColor->click();
        CVideoWallLEDBean out;
        dlg.GetLedInfo(out);
        // The chosen (0, 128, 255) packs to 0x0080FF, since 128 is 0x80 and 255 is 0xFF.
        QCOMPARE(out.font.nFontColor, 0x0080FF);
        QVERIFY(dlg.btnFontColor->styleSheet().contains("rgb(0,128,255)"));
        // A cancelled picker leaves the colour.
        QCOMPARE(out.nBgColor, 0);
    }

    void ledsAddedToggledAndDeletedOnTheLiveWall()
    {
        HalvernTest::PopCollector pops(&host);
        WallScene canvas(true, nullptr);
        showLiveWall(canvas);
        WallCtrlPanel panel;
        panel.SetScene(&canvas);
        panel.btnLED->click();
        // Close-all on the LED page deletes every LED, without asking.
        panel.btnClose->click();
        QCOMPARE(int(liveScene().listLed.size()), 0);
        QCOMPARE(panel.LedPage()->Table()->rowCount(), 0);

        // The new LED starts at the wall's top; X + width = the wall's width
        // passes.
        QString left;
        HalvernTest::WhenOpen<WallLedInfo> fill([&](WallLedInfo* dlg) {
            left = dlg->leLeft->text();
            // With X at 0 this puts the right edge exactly on the wall's edge, the largest width
            // that is accepted.
            dlg->leWidth->setText(QString::number(canvas.OutputWidth()));
            dlg->leHeight->setText("100");
            dlg->ledTxt->setPlainText("Welcome");
            dlg->btnOK->click();
            // If OK was refused the dialog is still open and would block the click that opened it.
            // Closing it lets the test go on to the checks, where the collected message shows the
            // reason.
            if (dlg->isVisible())
                dlg->reject();
        });
        panel.LedPage()->AddButton()->click();
        QVERIFY(fill.opened);
        QCOMPARE(left, QString("0"));
        QCOMPARE(pops.all(), QStringList());
        std::list<CVideoWallLEDBean> leds = liveScene().listLed;
        QCOMPARE(int(leds.size()), 1);
        const CVideoWallLEDBean added = leds.back();
        QCOMPARE(QString::fromStdString(added.strText), QString("Welcome"));
        QCOMPARE(panel.LedPage()->Table()->rowCount(), 1);

        // The row's toggle disables it in the library.
        const int row = panel.LedPage()->Table()->rowCount() - 1;
        // The tip "Disable" also shows that a new LED starts out enabled.
        QCOMPARE(panel.LedPage()->RowButton(row, 2)->toolTip(), QString("Disable"));
        panel.LedPage()->RowButton(row, 2)->click();
        QCOMPARE(liveScene().listLed.back().bEnable, 0);
        // The tool bar's button enables the LEDs of the whole page and needs no selected row. The
        // wall has one LED here, which the row's own button has just turned off.
        panel.btnEnable->click();
        QCOMPARE(liveScene().listLed.back().bEnable, 1);
        // The row's delete button removes it.
        panel.LedPage()->RowButton(0, 1)->click();
        QCOMPARE(int(liveScene().listLed.size()), 0);
    }

    void wallCommandsReachTheLibrary()
    {
        HalvernTest::PopCollector pops(&host);
        WallScene canvas(true, nullptr);
        showLiveWall(canvas);
        WallCtrlPanel panel;
        panel.SetScene(&canvas);
        const int wnd = canvas.Windows().first()->WndId();
        CVideoWallLiveParam live;
        live.lWallId = m_kv;
        live.nWndId = wnd;
        live.lChnId = m_cam1;
        // The decoding is started in the library directly, so the canvas does not know of it until
        // RefreshScene. The order matters: refresh, then select, then hand the pane to the panel,
        // or the strip would show a pane that is not playing.
        QCOMPARE(lib()->VideoWallRealPlay(live), 0);
        canvas.RefreshScene();
        canvas.SelectPane(wnd, 0);
        panel.SetCurPane(canvas.GetCurPane());
        WallCtrlWindow* strip = panel.WindowPage();
        // A live pane: stop offered, start not, the channel listed.
        QVERIFY(strip->btnStop->isEnabled());
        QVERIFY(!strip->btnPlay->isEnabled());
        QCOMPARE(strip->PaneKind(), 2);

        panel.btnLock->click();
        // The scene returned here is a temporary. It lives as long as the loop because the loop
        // binds to one of its data members; a function called on it that returned a reference
        // would not keep it alive.
        for (const CVideoWallSceneWndBean& w : liveScene().listWnd)
            QCOMPARE(w.bLocked, 1);
        panel.btnUnlock->click();
        for (const CVideoWallSceneWndBean& w : liveScene().listWnd)
            QCOMPARE(w.bLocked, 0);
        strip->btnLock->click();
        QCOMPARE(liveScene().listWnd.front().bLocked, 1);
        strip->btnLock->click();
        QCOMPARE(liveScene().listWnd.front().bLocked, 0);

        // "Stop All Decoding" runs as a task: the panes stop when it is done.
        panel.btnStop->click();
        // A pane without a channel has stopped. The function looks at every pane of every window
        // in the library, and it is called again and again until it holds or the time is up.
        const auto allStopped = [this] {
            for (const CVideoWallSceneWndBean& w : liveScene().listWnd)
                for (const auto& pane : w.mapSubWnd)
                    if (pane.second.lChnId != 0)
                        return false;
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(allStopped(), 10000);
        // The library can be done before the canvas has finished its task. Waiting for this too
        // makes sure that the last check reads a current pane already brought up to date.
        QTRY_VERIFY_WITH_TIMEOUT(!canvas.IsBusy(), 10000);
        QCOMPARE(pops.all(), QStringList());
        QCOMPARE(canvas.GetCurPane()->SubWndInfo().nPlayType, 0);
    }

    void ledSizes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("pixels");
        // Codes 0 to 6 are presets. A number outside the presets, such as 100 or -3, is passed
        // through as pixels already, without being corrected.
        const int px[] = {48, 64, 96, 128, 192, 256, 512};
        for (int i = 0; i < 7; ++i)
            QTest::newRow(qPrintable(QString::number(i))) << i << px[i];
        QTest::newRow("pixels already") << 100 << 100;
        QTest::newRow("negative") << -3 << -3;
    }
    void ledSizes()
    {
        QFETCH(int, code);
        QFETCH(int, pixels);
        QCOMPARE(LedFontSizeToPixel(code), pixels);
    }

    void ledSpacing()
    {
        QCOMPARE(LedLetterSpacingToPixel(3, 48), 72);
        QCOMPARE(LedLetterSpacingToPixel(5, 48), 12);
        QCOMPARE(LedLetterSpacingToPixel(9, 10), 22);
        // 12 gives the same 12 pixels as code 5 does for this font size, so a code out of the
        // usual run still yields a spacing.
        QCOMPARE(LedLetterSpacingToPixel(12, 48), 12);
        // Counted are A, b, the space, 1, the backslash and the bar, which makes 6. The Chinese
        // character is full width and is left out.
        QCOMPARE(CountHalfWidthChars(QString::fromUtf8("Ab 1\\|中")), 6);
        // The result agrees with two half-width characters of 48 / 2 = 24 px each: 200 - 48 = 152
        // px are left, and shared between the two characters that is 76.
        QCOMPARE(CalcAutoLetterSpacing("AB", 200, 48), 76);
        // A line of fewer than two characters leaves no room to spread.
        QCOMPARE(CalcAutoLetterSpacing("AB\n", 200, 48), 0);
        QCOMPARE(CalcAutoLetterSpacing(QString(), 200, 48), 0);
    }

    void ledPaneLooks_data()
    {
        QTest::addColumn<int>("opaque");
        QTest::addColumn<QString>("background");
        // Only 1 makes the background opaque. Any other value, like the 2 in the next row, keeps
        // the colour but sets its alpha to 0.
        QTest::newRow("opaque") << 1 << "rgba(0, 0, 255, 255)";
        QTest::newRow("other value") << 2 << "rgba(0, 0, 255, 0)";
    }
    void ledPaneLooks()
    {
        QFETCH(int, opaque);
        QFETCH(QString, background);
        // Declared before the pane, which is its child. The pane is then destroyed first and takes
        // itself off the parent; the other way round, the parent would try to delete an object on
        // the stack.
        QWidget canvas;
        int w = 30240;
        int h = 20160;
        WallLedPane pane(&w, &h, &canvas);
        CVideoWallLEDBean led;
        led.font.nFontColor = 0x00FF00;
        led.nBgColor = 0x0000FF;
        led.bBackground = opaque;
        led.font.nAlignH = 3;
        led.font.nAlignV = 3;
        // Every carriage return becomes a line feed of its own, so "\r\n" turns into two line
        // feeds and the label shows an empty line between the words.
        led.strText = "One\r\nTwo";
        pane.SetLedInfo(led);
        pane.UpdatePalette(led);
        pane.SetAlignment(led);
        QCOMPARE(pane.Label()->text(), QString("One\n\nTwo"));
        QVERIFY(pane.Label()->styleSheet().contains("color: #00ff00;"));
        QVERIFY(pane.Label()->styleSheet().contains(background));
        QCOMPARE(int(pane.Label()->alignment()), 0);
        QCOMPARE(pane.palette().window().color().alpha(), opaque == 1 ? 255 : 0);

        // The text's size follows the canvas on every relayout and replaces
        // the one before; the label's look stays as it was set.
        double scale = 0.5;
        // The pane does not know the canvas's scale. It emits the size in wall pixels and reads
        // the answer from the reference, so the receiver must be connected directly. Capturing
        // scale by reference lets the test change the zoom between layouts.
        connect(&pane, &WallLedPane::cal_RealPointSize,
                [&scale](int px, double& out) { out = px * scale; });
        pane.Relayout();
        const QString look = pane.Label()->styleSheet();
        QVERIFY(look.contains("color: #00ff00;"));
        const int half = pane.Label()->font().pixelSize();
        QVERIFY(half > 0);
        scale = 1.0;
        pane.Relayout();
        // The second call at the same scale is the point: if the size were appended instead of
        // replaced, the style sheet would hold more than one font-size rule.
        pane.Relayout();
        QVERIFY(pane.Label()->font().pixelSize() > half);
        QCOMPARE(pane.Label()->styleSheet().count("font-size"), 1);
        QVERIFY(pane.Label()->styleSheet().contains(
            QString("font-size: %1px").arg(pane.Label()->font().pixelSize())));
        // Too small for any font: the rule goes, the look stays.
        scale = 0.001;
        pane.Relayout();
        QVERIFY(!pane.Label()->styleSheet().contains("font-size"));
        QVERIFY(pane.Label()->styleSheet().contains(background));
    }

    // An LED in Auto size took its size from its height alone: a long line
    // lost its first and last letters ("elcome visitors - Gat"). On the wall
    // page, where the pane is placed before its label is laid out, and with
    // Auto spacing, the fit shrank the line to a row of dots.
    void ledAutoSizeShowsTheWholeLine_data()
    {
        QTest::addColumn<int>("spacing");
        QTest::addColumn<bool>("laidOut");
        QTest::newRow("spacing 0, label laid out") << 0 << true;
        QTest::newRow("spacing 0, placed before shown") << 0 << false;
        QTest::newRow("auto spacing, placed before shown") << 10 << false;
        QTest::newRow("auto spacing, label laid out") << 10 << true;
    }
    void ledAutoSizeShowsTheWholeLine()
    {
        QFETCH(int, spacing);
        QFETCH(bool, laidOut);
        QWidget canvas;
        canvas.resize(600, 400);
        int w = 30240;
        int h = 20160;
        WallLedPane pane(&w, &h, &canvas);
        connect(&pane, &WallLedPane::cal_RealPointSize,
                [](int px, double& out) { out = px * 0.5; });
        CVideoWallLEDBean led;
        led.strText = "Welcome visitors - Gate";
        led.font.nFontSize = 7;       // Auto
        // Code 6 is 512 px, and at the scale of 0.5 that is 256 px, the upper limit for the fit.
        // The label is far too low and narrow for it, so the width of the line has to bring the
        // size down.
        led.font.nCustomFontSize = 6; // as the canvas found it from the height
        led.font.nLetterSpacing = spacing;
        // The canvas draws the wall at a fiftieth.
        connect(&pane, &WallLedPane::convert_pos_2_screen, [](const QRect& pos, QRect& px) {
            px = QRect(pos.x() / 50, pos.y() / 50, pos.width() / 50, pos.height() / 50);
        });
        pane.SetLedInfo(led);
        // A line across the wall: 480 x 40 px. The wall page places and
        // sizes an LED before it shows it.
        pane.SetPos(QRect(0, 0, 24000, 2000));
        // Two starting points for Relayout: here the label already has its real width, while in
        // the other rows the pane has been placed but its layout has not run, so the label's width
        // cannot be relied on yet.
        if (laidOut) {
            canvas.show();
            QVERIFY(QTest::qWaitForWindowExposed(&canvas));
            pane.layout()->activate();
        }
        pane.Relayout();
        canvas.show();
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));
        // Runs the pending layout now instead of at the next event, so that the width measured
        // below is the final one.
        pane.layout()->activate();
        QLabel* label = pane.Label();
        QVERIFY(label->width() > 0);
        QFont shown = label->font();
        const int px = shown.pixelSize();
        QVERIFY(px > 0);
        QVERIFY(label->styleSheet().contains(QString("font-size: %1px").arg(px)));
        // Measured with the label's own font, letter spacing included, because the spacing takes
        // part in whether the line fits.
        const int need = QFontMetrics(shown).horizontalAdvance(label->text());
        QVERIFY2(need <= label->width(),
                 qPrintable(QString("%1 px of text in %2 px").arg(need).arg(label->width())));
        // The largest size that fits: the height's, or one more would not.
        QFont bigger = shown;
        bigger.setLetterSpacing(QFont::AbsoluteSpacing, 0);
        bigger.setPixelSize(px + 1);
        // Either the size has reached the limit of 256 px, or one pixel more would make the line
        // too wide. The 6 px allow the fit to stop slightly short of the label's full width. The
        // spacing is set to 0 above so that only the size is judged.
        QVERIFY2(px == int(LedFontSizeToPixel(6) * 0.5)
                     || QFontMetrics(bigger).horizontalAdvance(label->text()) > label->width() - 6,
                 qPrintable(QString("%1 px").arg(px)));
    }

    void ledPaneStripAsksTheCanvas()
    {
        QWidget canvas;
        canvas.resize(600, 400);
        int w = 30240;
        int h = 20160;
        WallLedPane pane(&w, &h, &canvas);
        // The pane's signals carry this id, which is how a receiver tells one LED's strip from
        // another's.
        pane.ledId = 77;
        connect(&pane, &WallLedPane::convert_pos_2_pixel,
                [](QRect, QRect& out) { out = QRect(QPoint(10, 20), QPoint(300, 120)); });
        CVideoWallLEDBean led;
        pane.SetLedInfo(led);
        pane.SetEnabled(true);
        canvas.show();
        pane.show();
        QSignalSpy enabled(&pane, &WallLedPane::led_enabled);
        QSignalSpy closed(&pane, &WallLedPane::led_closed);
        QSignalSpy edited(&pane, &WallLedPane::led_edited);
        QCOMPARE(pane.Status()->btnDisable->toolTip(), QString("Disable"));
        // The click is a request with the state wanted. The pane leaves it to the receiver to
        // enable or disable the LED, and SetEnabled brings the result back.
        pane.Status()->btnDisable->click();
        QCOMPARE(enabled.at(0), (QVariantList{77LL, false}));
        pane.Status()->btnEdit->click();
        pane.Status()->btnClose->click();
        QCOMPARE(edited.at(0).at(0).toLongLong(), 77LL);
        QCOMPARE(closed.at(0).at(0).toLongLong(), 77LL);

        // While the dialog is open the strip shows the output coordinates,
        // whatever the mouse does.
        pane.OnShowCoord(true);
        QCOMPARE(pane.Status()->labelArea->text(), QString("(X1:10,Y1:20),(X2:300,Y2:120)"));
        QVERIFY(pane.Status()->isVisible());
        // The events are sent straight to the pane, so the test does not depend on where the mouse
        // pointer really is. Without the coordinates shown, leaving would hide the strip.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&pane, &leave);
        QVERIFY(pane.Status()->isVisible());
        QVERIFY(pane.Status()->btnClose->isHidden());
        pane.OnShowCoord(false);
        QVERIFY(!pane.Status()->isVisible());
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(&pane, &enter);
        QVERIFY(pane.Status()->isVisible());
        QVERIFY(!pane.Status()->btnClose->isHidden());

        // Disabled: the dashed grey look, and the tip offers enabling.
        pane.SetEnabled(false);
        QVERIFY(pane.Label()->styleSheet().contains("color:#6a6a6a"));
        QCOMPARE(pane.Status()->btnDisable->toolTip(), QString("Enable"));
        // The button is checked when the LED is disabled, the reverse of the LED's own flag.
        QVERIFY(pane.Status()->btnDisable->isChecked());
    }

    // A refused enable or disable from the LED's own button, by the canvas or
    // by the library, leaves the button showing the LED as it is.
    void refusedLedToggleKeepsItsButton_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QString>("pop");
        QTest::newRow("enable over a screen no longer bound")
            << false << QRect(20160, 10080, 5000, 2000)
            << QString("Cannot create LED on areas not bound to a decoding channel.");
        // The library has no wall of the offline canvas: it refuses.
        QTest::newRow("disable refused by the library")
            << true << QRect(0, 0, 5000, 2000) << QString();
    }
    void refusedLedToggleKeepsItsButton()
    {
        QFETCH(bool, enabled);
        QFETCH(QRect, area);
        QFETCH(QString, pop);
        HalvernTest::PopCollector pops(&host);
        // Screen 6 of the 3 x 2 wall is not bound.
        OfflinePanel p(VIDEO_WALL_KV, 2, 1, 8, 3, 2, 5);
        CVideoWallScene scene = p.canvas.GetScene();
        scene.listLed.resize(1);
        scene.listLed.front().lLedId = 5;
        scene.listLed.front().bEnable = enabled ? 1 : 0;
        scene.listLed.front().rcArea = area;
        p.canvas.SetScene(scene);
        p.panel.btnLED->click();
        WallLedPane* led = p.canvas.FindLed(5);
        QVERIFY(led && led->isVisibleTo(&p.canvas));
        // For the row without a text, the library is asked the same question first, and its error
        // code gives the message to expect. The wording thus follows the error table and is not
        // repeated here.
        if (pop.isEmpty()) {
            const int rc = lib()->VideoWallLEDSetEnable(9001, 5, 0);
            QVERIFY(rc != 0);
            pop = TxtErrCode::GetInstance()->GetErrText(rc);
        }

        led->Status()->btnDisable->click();
        QCOMPARE(pops.all(), QStringList{pop});
        // Qt flips a checkable button before its click handler runs, so after a refusal the button
        // has to be set back, or it would show a state the LED does not have.
        QCOMPARE(led->Status()->btnDisable->isChecked(), !enabled);
        QCOMPARE(led->Status()->btnDisable->toolTip(),
                 enabled ? QString("Disable") : QString("Enable"));
        QCOMPARE(p.canvas.GetScene().listLed.front().bEnable, enabled ? 1 : 0);
    }

    // The recording search: OK pressed before the day's recordings have
    // arrived waits for them, then takes a start in a gap before a later
    // recording.
    void recordingSearchWaitsForTheDay()
    {
        HalvernTest::PopCollector pops(&host);
        WallQueryRecord dlg;
        dlg.SetChannel(m_cam1);
        dlg.timeEdit->setTime(QTime(0, 0, 1));
        dlg.btnOK->click();
        // The click returns with the dialog still open, as the list of recordings has not come
        // yet. The wait on the next line runs the event loop, which lets it arrive; no second
        // press of OK is needed.
        QCOMPARE(dlg.result(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(dlg.result(), int(QDialog::Accepted), 10000);
        QCOMPARE(pops.all(), QStringList());
        // The user picks a local time, and the dialog hands out the device's time, converted for
        // this channel.
        QCOMPARE(dlg.GetStartTime(),
                 N_TIME_T(LocalToDevTime(m_cam1, QDateTime(dlg.GetDate(), QTime(0, 0, 1)), 0)));
    }

    // The recording search: the end is the day's last second; OK with a start
    // the day's recordings do not reach is refused; the speed slider names
    // its speed and returns to 1x while nothing plays.
    void recordingSearchChecksTheStart()
    {
        HalvernTest::PopCollector pops(&host);
        WallQueryRecord dlg;
        dlg.SetChannel(m_cam1);
        QCOMPARE(dlg.GetEndTime(),
                 N_TIME_T(LocalToDevTime(m_cam1, QDateTime(dlg.GetDate(), QTime(23, 59, 59)), 0)));
        // Nothing is playing, so the slider is enabled by hand before it is moved. RefreshStatus
        // then has to undo the move: position 7 is 1x.
        dlg.horizontalSlider->setEnabled(true);
        dlg.horizontalSlider->setValue(0);
        QCOMPARE(dlg.label_speed->text(), QString("-16x"));
        dlg.RefreshStatus();
        QCOMPARE(dlg.horizontalSlider->value(), 7);
        QCOMPARE(dlg.label_speed->text(), QString("1x"));

        // One second before the end of the day, after the last recording. The refusal can come
        // only once the day's list has arrived, hence the wait for the message.
        dlg.timeEdit->setTime(QTime(23, 59, 58));
        dlg.btnOK->click();
        QTRY_COMPARE_WITH_TIMEOUT(pops.all(), QStringList{"No recording for the specified time."},
                                  10000);
        QCOMPARE(dlg.result(), 0);
        QMap<RECORD_SRC_E, RECORD_LIST> records;
        // Starts with a fixed value, so the comparison below never reads an uninitialised one.
        RECORD_SRC_E source = RECORD_SRC_E(0);
        dlg.GetRecords(records, source);
        QCOMPARE(int(source), int(RECORD_SRC_DEVICE));
    }

    // Qt Test calls this once after the last test. The library runs for the whole class, so no
    // single test may shut it down.
    void cleanupTestCase() { lib()->CleanupService(); }
};

HALVERN_TEST_MAIN(TestWallCtrlPanel)
#include "tst_wall_ctrl_panel.moc"
