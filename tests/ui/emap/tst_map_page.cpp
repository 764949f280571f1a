// The e-map page as an operator uses it: the modes the rights allow, the map
// shown with its view kept, zoom buttons and wheel, drops from the channel
// tree that become hot spots only on the picture, a dropped device placed
// with the channels its wizard picks on a new child map, alarms that make spots
// blink and are listed and cleared, floating live windows within their limit,
// the alarm-output switch, locating a channel's spot, and the overview's
// thumbnail written as a real JPEG.

#include "../../../svc/src/alarm_hooks.h"
#include "app/client_types.h"
#include "emap/map_alarm_dlg.h"
#include "emap/map_device_add_edit.h"
#include "emap/map_form.h"
#include "emap/map_graphics_item.h"
#include "emap/map_playback_dlg.h"
#include "emap/map_preview.h"
#include "emap/map_relation.h"
#include "emap/map_select_rect.h"
#include "emap/map_side_tree.h"
#include "emap/map_widget.h"
#include "emap_site.h"
#include "fake_clock.h"
#include "library_events.h"
#include "library_under_test.h"
#include "page_said.h"
#include "panels/map_pictures.h"
#include "playback/playback_form.h"
#include "trees/sidebar.h"
#include "video/video_play.h"
#include "wall/wall_select.h"
#include "when_open.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/custom_menu.h"
#include "widgets/line_edit_ex.h"

#include <QAction>
#include <QCheckBox>
#include <QGraphicsSceneMouseEvent>
#include <QImageReader>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QtTest>

#include <cmath>
#include <memory>

using HalvernTest::lib;

using namespace HalvernTest;

namespace {

// Reads the map back from the library, so a test compares what was stored, not what the canvas
// shows. The call's status is dropped here; callers judge the map by its fields and its
// listPoints.
CEmapBean storedMap(long long id)
{
    CEmapBean m;
    lib()->EmapGetElement(id, m);
    return m;
}

// Matches the whole text exactly and gives back the first hit, or null when the menu has no such
// entry. Tests that call trigger() straight on the result therefore depend on the entry being
// present under that exact text.
QAction* actionNamed(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

} // namespace

// One library session, started and logged in once, serves all the tests, while init() gives each
// test and each data row a fresh single map. A test that changes the session, as
// modesFollowTheRights does, has to put the admin login back for those after it.
class MapPageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void emptySiteOffersAddMapInEditMode();
    void modesFollowTheRights_data();
    void modesFollowTheRights();
    void zoomButtonsAndWheelStepTheKeptView();
    void mapEventsForOtherMapsNeedTheFlag();
    void dropsBecomeSpotsOnThePictureOnly_data();
    void dropsBecomeSpotsOnThePictureOnly();
    void droppedDeviceRunsTheWizard_data();
    void droppedDeviceRunsTheWizard();
    void spotsBeyondAnEdgeLandInside();
    void editAsksForOneElement();
    void alarmedSpotsBlinkInPreviewOnly();
    void alarmListShowsTheLastTenNewestFirst();
    void clearAlarmSaysSoOnlyWhenCleared();
    void liveWindowsStopAtFour();
    void cameraMenuPlaysToTheWall();
    void spotPlaybackPlaysItsCamera();
    void resourceTabKeepsTheFiltersAndTheSpots();
    void rubberBandActsOnTheTickedSpots();
    void alarmOutputActionReadsItsState();
    void failedMoveGoesBackToTheStoredPlace();
    void locateFindsTheSpotAndTurnsItsFilterOn();
    void overviewThumbnailIsAJpegInItsBox();
    void eventBurstRebuildsTheTreeOnce();
    void cleanupTestCase();

private:
    // The caller owns the page, so it closes with the test's scope. A MapGraphicsItem pointer
    // taken from the page must not be used after that.
    std::unique_ptr<MapForm> openPage();
    // Delivers pending library events before looking the item up, which matters to tests that want
    // the canvas to stay behind the library for a moment.
    MapGraphicsItem* item(MapForm& page, long long id);

    // Channel ids of five online cameras, filled once by initTestCase and only read afterwards;
    // tests index it from 0 to 4.
    QList<long long> m_cams;
    // First channel of "Camera 06", used where Live View has to be refused because the camera is
    // offline. It is -1 until initTestCase finds it.
    long long m_offline = -1;
    // Picture id of the imported floor plan. Nearly all maps in these tests are made on it, so
    // they share the same scene size.
    long long m_plan = -1;
    // Id of the map named "Site" that init() makes anew before each test, so an id kept from an
    // earlier test is of no use.
    long long m_root = -1;
};

// The order matters: the site is written before the service starts, and the login comes before
// cameras are asked for and the plan is imported. A failed check here makes QtTest skip the test
// functions, since none of them could work without these ids.
void MapPageTest::initTestCase()
{
    RegisterQueuedTypes(); // as the client does at start
    writeEmapSite();
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(loginAdmin(), 0);
    m_cams = onlineCameras(5);
    QCOMPARE(m_cams.size(), 5);
    m_offline = firstChannelOf("Camera 06");
    QVERIFY(m_offline > 0);
    m_plan = importFloorPlan(QStringLiteral("Ground floor"));
}

// Runs before each test function and again before each data row, so rows can't see one another's
// spots.
void MapPageTest::init()
{
    clearMaps();
    // Flushes what the clean-up queued, and the second call does the same for the new map. A page
    // opened later then starts with no leftover events that could reload it halfway through a
    // test.
    deliverLibraryEvents();
    m_root = addMap(0, m_plan, "Site");
    deliverLibraryEvents();
}

// Shows the page at a fixed size first and loads the map second, because the fitted zoom comes
// from the canvas size and the layout is only settled once the window is up.
std::unique_ptr<MapForm> MapPageTest::openPage()
{
    auto page = std::make_unique<MapForm>();
    page->resize(1400, 800);
    page->show();
    // The result is not asserted, so a platform that doesn't report the window as exposed still
    // goes on with the test. Q_UNUSED keeps the compiler quiet about it.
    const bool exposed = QTest::qWaitForWindowExposed(page.get());
    Q_UNUSED(exposed)
    // The map is fitted to the canvas as it is now.
    page->Canvas()->LoadRootMap();
    return page;
}

// Looks the spot up afresh on each call, so a test can wait on it with QTRY_VERIFY: every retry
// delivers events again and asks the canvas for its present item.
MapGraphicsItem* MapPageTest::item(MapForm& page, long long id)
{
    deliverLibraryEvents();
    return page.Canvas()->ItemOf(id);
}

// Takes away the map init() made and builds the page directly, since openPage() would go on to
// load a root map. With nothing to preview, the page has to start in edit mode although the admin
// may use both modes.
void MapPageTest::emptySiteOffersAddMapInEditMode()
{
    clearMaps();
    deliverLibraryEvents();
    MapForm page;
    page.resize(1200, 700);
    page.show();
    QVERIFY(!page.HasRootMap());
    QVERIFY(!page.ReviewButton()->isEnabled());
    QVERIFY(page.EditButton()->isChecked());
    QVERIFY(!page.IsPreview());
    // isVisibleTo asks whether the widget would show if the page did, so the answer doesn't depend
    // on the window really being on screen.
    QVERIFY(page.Canvas()->AddMapButton()->isVisibleTo(&page));
    QVERIFY(!page.FilterRow()->isVisibleTo(&page));
    QVERIFY(!page.Canvas()->ZoomPanel()->isVisibleTo(&page));

    // A map added elsewhere shows up through the library's event.
    addMap(0, m_plan, "First");
    // The page learns of the new map from a queued event, so the check spins the event loop until
    // it arrives. The button and the filter row are then checked without waiting, as they must
    // change together with it.
    QTRY_VERIFY(page.HasRootMap());
    QVERIFY(page.ReviewButton()->isEnabled());
    QVERIFY(page.FilterRow()->isVisibleTo(&page));
}

// Right 3 opens editing and right 4 opens the preview. The last row fixes the tie: with both
// rights both buttons show, and the page starts in preview.
void MapPageTest::modesFollowTheRights_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QList<int>>("rights");
    QTest::addColumn<bool>("mapShown");
    QTest::addColumn<bool>("editShown");
    QTest::addColumn<bool>("preview");
    QTest::newRow("edit right only") << "mapeditor" << QList<int>{3} << false << true << false;
    QTest::newRow("preview right only") << "mapviewer" << QList<int>{4} << true << false << true;
    QTest::newRow("both") << "mapboth" << QList<int>{3, 4} << true << true << true;
}

// Each row adds its own operator and logs in as that user, because the page takes its modes from
// the rights of the session in force when it is built. The user names differ from row to row, so
// adding one doesn't clash with the row before.
void MapPageTest::modesFollowTheRights()
{
    QFETCH(QString, user);
    QFETCH(QList<int>, rights);
    QFETCH(bool, mapShown);
    QFETCH(bool, editShown);
    QFETCH(bool, preview);
    CUserBean u;
    u.name = user.toStdString();
    u.password = "Map-Pw-1234";
    u.level = USER_LEVEL_OPERATOR;
    // The bean wants a std::list while the data table holds a QList, hence the copy by iterators.
    u.menuRights = std::list<int>(rights.begin(), rights.end());
    QCOMPARE(lib()->UserAddElement(u), 0);
    QCOMPARE(lib()->SessionLogout(), 0);
    QCOMPARE(lib()->SessionLogin(u.name.c_str(), "Map-Pw-1234", 0), 0);
    {
        // The inner scope destroys the page before the logout, so it doesn't live on through a
        // change of session. It is never shown, which is why all the checks use isVisibleTo.
        MapForm page;
        QCOMPARE(page.ReviewButton()->isVisibleTo(&page), mapShown);
        QCOMPARE(page.EditButton()->isVisibleTo(&page), editShown);
        QCOMPARE(page.IsPreview(), preview);
        QCOMPARE(page.EditPanel()->isVisibleTo(&page), !preview);
        QCOMPARE(page.PreviewPanel()->isVisibleTo(&page), preview);
        QCOMPARE(page.SideTree()->isVisibleTo(&page), !preview);
        QCOMPARE(page.PicManageButton()->isVisibleTo(&page), !preview);
    }
    // Back to the admin, on whose rights the next row's UserAddElement and all later tests rely.
    QCOMPARE(lib()->SessionLogout(), 0);
    QCOMPARE(loginAdmin(), 0);
}

// Follows one zoom value through each way of changing it, then checks that zoom and scroll
// position are saved with the map and restored when it is opened again.
void MapPageTest::zoomButtonsAndWheelStepTheKeptView()
{
    auto page = openPage();
    MapWidget* canvas = page->Canvas();
    QCOMPARE(canvas->CurrentMap().lId, m_root);
    // Starts 20 below the top so that the first step of 40 is cut short: 430 + 40 would be 470,
    // but the value stops at 450. The second click shows that it stays there, and zooming out
    // gives 450 - 40 = 410.
    canvas->ZoomSlider()->setValue(430);
    QTest::mouseClick(canvas->ZoomInButton(), Qt::LeftButton);
    QCOMPARE(canvas->ZoomValue(), 450);
    QTest::mouseClick(canvas->ZoomInButton(), Qt::LeftButton);
    QCOMPARE(canvas->ZoomValue(), 450);
    QTest::mouseClick(canvas->ZoomOutButton(), Qt::LeftButton);
    QCOMPARE(canvas->ZoomValue(), 410);
    // An angle delta of 120 is one notch of an ordinary wheel. It adds 12, a finer step than the
    // buttons' 40, so 410 becomes 422.
    QWheelEvent wheel(QPointF(100, 100), canvas->mapToGlobal(QPoint(100, 100)), QPoint(0, 0),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas->viewport(), &wheel);
    QCOMPARE(canvas->ZoomValue(), 422);
    // The picture shows at 1.02^(z - 400).
    QVERIFY(std::abs(canvas->transform().m11() / std::pow(1.02, 22) - 1) < 1e-3);
    // The view is kept with the map and comes back with it.
    canvas->horizontalScrollBar()->setValue(canvas->horizontalScrollBar()->maximum() / 2);
    const int h = canvas->horizontalScrollBar()->value();
    // No events are delivered between the scroll and this read, so the view must have been written
    // to the library by the time setValue returns.
    QCOMPARE(storedMap(m_root).nZoom, 422);
    QCOMPARE(storedMap(m_root).nHPos, h);
    // Another map and back: the view comes back with the map.
    const long long annex = addMap(0, m_plan, "Annex");
    deliverLibraryEvents();
    canvas->goToSelfMap(annex);
    QCOMPARE(canvas->CurrentMap().lId, annex);
    // The annex opens at a zoom of its own. Were 422 carried over, the check after the way back
    // would prove nothing.
    QVERIFY(canvas->ZoomValue() != 422);
    canvas->goToSelfMap(m_root);
    QCOMPARE(canvas->ZoomValue(), 422);
    QCOMPARE(canvas->horizontalScrollBar()->value(), h);
}

// Both events name the annex while the root map is open, and they differ only in the third
// argument: with 0 the canvas stays where it is, with 1 it switches to the map named.
void MapPageTest::mapEventsForOtherMapsNeedTheFlag()
{
    auto page = openPage();
    const long long annex = addMap(0, m_plan, "Annex");
    deliverLibraryEvents();
    QCOMPARE(page->Canvas()->CurrentMap().lId, m_root);
    deliverEvent(page.get(), CEventBean(SvcEvent::EMAP_CHANGED, annex, 0, 0));
    QCOMPARE(page->Canvas()->CurrentMap().lId, m_root);
    deliverEvent(page.get(), CEventBean(SvcEvent::EMAP_CHANGED, annex, 1, 0));
    QCOMPARE(page->Canvas()->CurrentMap().lId, annex);
}

// The plan is 1600 wide and centred on the scene's origin, so x on the picture runs from -800 to
// 800. An empty expectedX means that the drop must leave nothing behind.
void MapPageTest::dropsBecomeSpotsOnThePictureOnly_data()
{
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<QPointF>("at"); // scene point
    QTest::addColumn<int>("channels");
    QTest::addColumn<QList<int>>("expectedX");
    QTest::newRow("camera on the picture") << 3 << QPointF(-200, 100) << 1 << QList<int>{-200};
    // 850 is 50 past the right edge at 800, so this drop of a valid camera is turned down for its
    // place alone.
    QTest::newRow("camera beside the picture") << 3 << QPointF(850, 0) << 1 << QList<int>{};
    QTest::newRow("node type 21") << 21 << QPointF(0, 0) << 1 << QList<int>{};
    QTest::newRow("negative node type") << -1 << QPointF(0, 0) << 1 << QList<int>{};
    // Several channels from one drop are laid out in steps of 50. Here they run towards the
    // middle: 700, 650, 600.
    QTest::newRow("folder near the right edge runs left")
        << 0 << QPointF(700, 50) << 3 << QList<int>{700, 650, 600};
    // The mirror case: from -700 the row grows to the right, giving -700 and -650. Node type 20 is
    // spread out in the same way as type 0.
    QTest::newRow("folder near the left edge runs right")
        << 20 << QPointF(-700, 50) << 2 << QList<int>{-700, -650};
}

// Plays the drag by hand: a mime object carrying the tree's properties, then a drag-enter and a
// drop event sent to the viewport, with no real mouse drag involved.
void MapPageTest::dropsBecomeSpotsOnThePictureOnly()
{
    QFETCH(int, nodeType);
    QFETCH(QPointF, at);
    QFETCH(int, channels);
    QFETCH(QList<int>, expectedX);
    auto page = openPage();
    QTest::mouseClick(page->EditButton(), Qt::LeftButton);
    MapWidget* canvas = page->Canvas();
    QVERIFY(canvas->acceptDrops());
    // At the fitted zoom with the view centred on the target, the scene point falls inside the
    // viewport, so mapFromScene gives a position that a real drop could have.
    canvas->ZoomSlider()->setValue(canvas->FitZoom());
    canvas->centerOn(at);
    QMimeData data;
    // The channel tree passes its data as dynamic properties on the mime object, not as a mime
    // format: the node type, the node's id and the list of channels. The names have to match what
    // the canvas reads.
    data.setProperty("lNodeType", nodeType);
    data.setProperty("id", m_cams.first());
    QVariantList list;
    for (int i = 0; i < channels; ++i)
        list << m_cams.at(i);
    data.setProperty("chnList", list);
    const QPoint pos = canvas->mapFromScene(at);
    // The enter event goes first, as in a real drag, since Qt lets a widget take or refuse a drag
    // there before anything is dropped.
    QDragEnterEvent enter(pos, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas->viewport(), &enter);
    QDropEvent drop(pos, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas->viewport(), &drop);
    deliverLibraryEvents();
    QList<int> xs;
    // Type 0 is a hot spot, while a child map is stored in the same list as type 1. The filter
    // keeps the count to spots.
    for (const CEmapPointBean& p : storedMap(m_root).listPoints)
        if (p.nType == 0)
            xs << p.nX;
    QCOMPARE(xs.size(), expectedX.size());
    for (int i = 0; i < xs.size(); ++i)
        QVERIFY2(std::abs(xs[i] - expectedX[i]) <= 2, qPrintable(QString::number(xs[i])));
    // The canvas shows what the library stored.
    QCOMPARE(canvas->Items().size(), expectedX.size());
}

// The rows differ in whether a camera is ticked and whether the wizard is accepted. The cancelled
// row ticks one too, so that leaving nothing behind is owed to the cancel and not to an empty
// choice.
void MapPageTest::droppedDeviceRunsTheWizard_data()
{
    QTest::addColumn<bool>("pick");
    QTest::addColumn<bool>("confirm");
    QTest::newRow("nothing picked: the device alone") << false << true;
    QTest::newRow("a camera picked: a child map") << true << true;
    QTest::newRow("cancelled: nothing") << true << false;
}

// The drop opens the wizard and doesn't return until it is closed, so the answers are prepared
// beforehand in a callback. What the library holds is checked once the drop event has come back.
void MapPageTest::droppedDeviceRunsTheWizard()
{
    QFETCH(bool, pick);
    QFETCH(bool, confirm);
    auto page = openPage();
    QTest::mouseClick(page->EditButton(), Qt::LeftButton);
    // The side tree lists devices.
    page->SideTree()->SideBar()->SelectItem(SIDEBAR_BTN_DEVICE);
    MapWidget* canvas = page->Canvas();
    canvas->ZoomSlider()->setValue(canvas->FitZoom());
    const long long nvr = deviceNamed("NVR 01");
    std::list<CChannelBean> cams;
    lib()->DevGetChannelList(nvr, CHANNEL_TYPE_VIDEO, 0xffffffffu, cams);
    QVERIFY(!cams.empty());
    const long long cam = cams.front().chnId;

    // Has to exist before the drop is sent, because no line after sendEvent runs while the wizard
    // is open. The `opened` flag checked later shows that the callback did run.
    HalvernTest::WhenOpen<MapDeviceAddEdit> wizard([&](MapDeviceAddEdit* w) {
        if (pick) {
            // Ticks the camera through the model's check state, which spares the test from
            // scrolling to the row and hitting its box.
            TreeModel* model = w->VideoPanel()->Model();
            model->setData(
                model->FindIndexById(QVariant::fromValue<qlonglong>(cam), TREE_NODE_CHANNEL),
                Qt::Checked, Qt::CheckStateRole);
        }
        // Next is pressed in all three rows, so the cancelled row leaves from a later stage of the
        // wizard and still must not store anything.
        QTest::mouseClick(w->NextButton(), Qt::LeftButton);
        if (!confirm) {
            QTest::mouseClick(w->CancelButton(), Qt::LeftButton);
            return;
        }
        if (pick) {
            // Name and picture are given only when a camera was picked, for only then is a child
            // map made and in need of them.
            w->NameEdit()->setText(QStringLiteral("Recorder room"));
            w->Pictures()->List()->setCurrentRow(w->Pictures()->RowOf(int(m_plan)));
        }
        QTest::mouseClick(w->OkButton(), Qt::LeftButton);
    });
    QMimeData data;
    // Node type 2 is a device, and no chnList is set: the channels come from the wizard, not from
    // the drag.
    data.setProperty("lNodeType", 2);
    data.setProperty("id", nvr);
    const QPoint pos = canvas->mapFromScene(QPointF(100, 100));
    QDragEnterEvent enter(pos, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas->viewport(), &enter);
    QDropEvent drop(pos, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas->viewport(), &drop);
    QVERIFY(wizard.opened);
    deliverLibraryEvents();

    const CEmapBean root = storedMap(m_root);
    if (!confirm) {
        QVERIFY(root.listPoints.empty());
        QCOMPARE(canvas->CurrentMap().lId, m_root);
        return;
    }
    // Either way the open map gains exactly one entry: the device itself, or the child map that
    // holds it.
    QCOMPARE(int(root.listPoints.size()), 1);
    const CEmapPointBean& first = root.listPoints.front();
    if (!pick) {
        // The device as one hot spot on the open map.
        QCOMPARE(first.nType, 0);
        QCOMPARE(first.lLinkId, nvr);
        QCOMPARE(first.nChnType, int(CHN_TYPE_DEVICE));
        QCOMPARE(canvas->CurrentMap().lId, m_root);
        return;
    }
    // A child map, now open, holding the device and the picked camera a row below.
    QCOMPARE(first.nType, 1);
    QCOMPARE(first.strName, std::string("Recorder room"));
    // The entry on the parent and the child map share one id, so first.lId serves both to compare
    // with the open map and to read the child back.
    QCOMPARE(canvas->CurrentMap().lId, first.lId);
    const CEmapBean child = storedMap(first.lId);
    QCOMPARE(int(child.listPoints.size()), 2);
    const CEmapPointBean& device = child.listPoints.front();
    const CEmapPointBean& camera = child.listPoints.back();
    QCOMPARE(device.lLinkId, nvr);
    QCOMPARE(device.nChnType, int(CHN_TYPE_DEVICE));
    QCOMPARE(camera.lLinkId, cam);
    QCOMPARE(camera.nChnType, int(CHN_TYPE_VIDEO));
    // Scene y grows downwards, so a larger y is a lower row.
    QVERIFY(camera.nY > device.nY);
    QTRY_COMPARE(canvas->Items().size(), 2);
}

// Calls AddHotSpot directly with points off the picture. Unlike a drop there, which is refused,
// the spot is stored, with x brought 100 inside the edge it passed: 1100 becomes 800 - 100 = 700,
// and -950 becomes -800 + 100 = -700.
void MapPageTest::spotsBeyondAnEdgeLandInside()
{
    auto page = openPage();
    MapWidget* canvas = page->Canvas();
    QVERIFY(canvas->AddHotSpot(m_cams[0], true, false, false, 1100, 30));
    // 600 is also past the picture's half height of 500, yet it is stored as given: only x is
    // brought in.
    QVERIFY(canvas->AddHotSpot(m_cams[1], true, false, false, -950, 600));
    // An id that belongs to no channel is refused, which is why the list below holds two places
    // and not three.
    QVERIFY(!canvas->AddHotSpot(987654321, true, false, false, 0, 0));
    QList<QPoint> places;
    for (const CEmapPointBean& p : storedMap(m_root).listPoints)
        places << QPoint(p.nX, p.nY);
    // 1600 x 1000: the right edge at 800, the left at -800; y stays.
    QCOMPARE(places, (QList<QPoint>{QPoint(700, 30), QPoint(-700, 600)}));
}

// Edit works on a single element and Delete on the whole selection. The same two selected spots
// are used for both, so the refused edit must also leave the selection as it was.
void MapPageTest::editAsksForOneElement()
{
    // Collects the page's messages and questions so that the test can read them. The question
    // asked by Delete gets a yes, as both spots are gone afterwards.
    PageSaid said;
    const long long a = addSpot(m_root, m_cams[0], CHN_TYPE_VIDEO, 0, 0, "A");
    const long long b = addSpot(m_root, m_cams[1], CHN_TYPE_VIDEO, 100, 0, "B");
    auto page = openPage();
    QTest::mouseClick(page->EditButton(), Qt::LeftButton);
    item(*page, a)->setSelected(true);
    item(*page, b)->setSelected(true);
    QTest::mouseClick(page->EditItemButton(), Qt::LeftButton);
    QCOMPARE(said.pops.size(), 1);
    QCOMPARE(said.last(), QStringLiteral("Please select one hot zone or spot."));

    // Delete asks once, then both go.
    QTest::mouseClick(page->DeleteButton(), Qt::LeftButton);
    QCOMPARE(said.questions, QStringList{QStringLiteral("Are you sure you want to delete it?")});
    deliverLibraryEvents();
    QVERIFY(storedMap(m_root).listPoints.empty());
    QVERIFY(page->Canvas()->Items().isEmpty());
}

// Two spots on different cameras, with an alarm on one only: the quiet one shows that blinking
// follows the camera and not the map as a whole.
void MapPageTest::alarmedSpotsBlinkInPreviewOnly()
{
    const long long spot = addSpot(m_root, m_cams[0], CHN_TYPE_VIDEO, 50, 50, "Gate");
    const long long quiet = addSpot(m_root, m_cams[1], CHN_TYPE_VIDEO, -50, 50, "Hall");
    auto page = openPage();
    QVERIFY(page->IsPreview());
    QVERIFY(!item(*page, spot)->IsBlinking());
    QCOMPARE(svc::raiseAlarm(1, m_cams[0], 1), 0);
    // The alarm reaches the page through events, hence the wait. The dot gets a wait of its own,
    // because a blinking spot shows it only part of the time.
    QTRY_VERIFY(item(*page, spot)->IsBlinking());
    QTRY_VERIFY(item(*page, spot)->DotVisible());
    QVERIFY(!item(*page, quiet)->IsBlinking());
    // Going to edit mode stops the blinking and hides the dot at once. No new alarm is raised
    // before the return to preview, so the spot must have remembered that it is still alarming.
    QTest::mouseClick(page->EditButton(), Qt::LeftButton);
    QVERIFY(!item(*page, spot)->IsBlinking());
    QVERIFY(!item(*page, spot)->DotVisible());
    QTest::mouseClick(page->ReviewButton(), Qt::LeftButton);
    QVERIFY(item(*page, spot)->IsBlinking());
}

// Twelve alarms against a list of ten: ids[11] must head the list and ids[2] must end it, with
// ids[0] and ids[1] dropped.
void MapPageTest::alarmListShowsTheLastTenNewestFirst()
{
    const long long spot = addSpot(m_root, m_cams[2], CHN_TYPE_VIDEO, 0, 0, "Dock");
    QList<long long> ids;
    for (int i = 0; i < 12; ++i) {
        long long id = 0;
        // The alarm type alternates, 3 for even i and 1 for odd, so the list is shown to mix types
        // instead of keeping to one.
        QCOMPARE(svc::raiseAlarm(i % 2 ? 1 : 3, m_cams[2], 1, 0, &id), 0);
        ids << id;
    }
    auto page = openPage();
    MapGraphicsItem* dock = item(*page, spot);
    actionNamed(dock->ViewMenu(), QStringLiteral("Show Alarm Info"))->trigger();
    MapAlarmDlg* dlg = page->Canvas()->AlarmDialog();
    QVERIFY(dlg->isVisible());
    // The dialog is visible before its text has come, so the text gets a wait of its own.
    QTRY_VERIFY(!dlg->Text().isEmpty());
    const QStringList lines = dlg->Text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 10);
    CAlarmBean newest;
    QCOMPARE(lib()->AlarmGetElement(ids.last(), newest), 0);
    // Each line begins with the alarm's time and two spaces, which is how a line is matched to its
    // alarm.
    QVERIFY(lines.first().startsWith(QString::fromStdString(newest.alarmTime) + "  "));
    CAlarmBean third;
    QCOMPARE(lib()->AlarmGetElement(ids.at(2), third), 0);
    QVERIFY(lines.last().startsWith(QString::fromStdString(third.alarmTime) + "  "));
    // Longer than the time and the two spaces together, so something is written after them.
    QVERIFY(lines.last().size() > QString::fromStdString(third.alarmTime).size() + 2);
}

// Covers the three outcomes in turn: nothing selected, two alarming spots cleared with one
// message, and a clear that the library turns down.
void MapPageTest::clearAlarmSaysSoOnlyWhenCleared()
{
    PageSaid said;
    const long long a = addSpot(m_root, m_cams[0], CHN_TYPE_VIDEO, 0, 0, "A");
    const long long b = addSpot(m_root, m_cams[1], CHN_TYPE_VIDEO, 80, 0, "B");
    auto page = openPage();
    QCOMPARE(svc::raiseAlarm(1, m_cams[0], 1), 0);
    QCOMPARE(svc::raiseAlarm(1, m_cams[1], 1), 0);
    QTRY_VERIFY(item(*page, a)->IsAlarming() && item(*page, b)->IsAlarming());

    // Not alarming: nothing is cleared.
    QTest::mouseClick(page->ClearAlarmButton(), Qt::LeftButton);
    QCOMPARE(said.last(),
             QStringLiteral("Please select the hot spot(s) where an alarm is being reported."));
    item(*page, a)->setSelected(true);
    item(*page, b)->setSelected(true);
    // Emptied so that the next count covers this click alone: two spots cleared must give one
    // message, not one each.
    said.pops.clear();
    QTest::mouseClick(page->ClearAlarmButton(), Qt::LeftButton);
    QCOMPARE(said.pops.size(), 1);
    // The first member of the pair is the kind of message: 1 for success here, 0 for the error
    // further down.
    QCOMPARE(said.pops.first(), qMakePair(1, QStringLiteral("Alarm cleared successfully.")));
    QTRY_VERIFY(!item(*page, a)->IsBlinking() && !item(*page, b)->IsBlinking());
    std::list<long long> open;
    // The message and the end of the blinking are only the page's side. This asks the library
    // itself whether alarms are still open for the spot.
    QCOMPARE(lib()->EmapGetRelatedAlarm(a, open), 0);
    QVERIFY(open.empty());

    // A clear the library refuses is reported as its error, never as done.
    QCOMPARE(svc::raiseAlarm(1, m_cams[0], 1), 0);
    QTRY_VERIFY(item(*page, a)->IsAlarming());
    // Fetched before the deletion and kept, because item() delivers events first and the canvas
    // would then drop the spot. Its menu has to be used while the canvas still shows what the
    // library no longer has.
    MapGraphicsItem* gone = item(*page, a);
    std::list<CBatchTaskResult> del(1);
    del.front().lId = a;
    QCOMPARE(lib()->EmapDelHotPoints(del), 0);
    said.pops.clear();
    actionNamed(gone->ViewMenu(), QStringLiteral("Clear Alarm"))->trigger();
    QCOMPARE(said.pops.size(), 1);
    QCOMPARE(said.pops.first().first, 0);
    QCOMPARE(said.pops.first().second, QStringLiteral("Object not found."));
}

// Four windows fill the limit, and the fifth spot and the offline camera are then refused, each
// with its own message and without closing a window.
void MapPageTest::liveWindowsStopAtFour()
{
    PageSaid said;
    QList<long long> spots;
    // Places the five spots in a row at x = -400, -300, -200, -100 and 0, far enough apart not to
    // lie on one another.
    for (int i = 0; i < 5; ++i)
        spots << addSpot(m_root, m_cams[i], CHN_TYPE_VIDEO, -400 + 100 * i, 0,
                         "Cam " + std::to_string(i + 1));
    const long long offline = addSpot(m_root, m_offline, CHN_TYPE_VIDEO, 300, 200, "Cam 6");
    auto page = openPage();
    for (int i = 0; i < 4; ++i)
        actionNamed(item(*page, spots[i])->ViewMenu(), QStringLiteral("Live View"))->trigger();
    QCOMPARE(page->Canvas()->CountLiveWindows(), 4);
    QVERIFY(page->CloseAllButton()->isEnabled());
    QVERIFY(said.pops.isEmpty());
    // Live View again on an open one only refills its window.
    WidgetForm* first = item(*page, spots[0])->LiveWindow();
    actionNamed(item(*page, spots[0])->ViewMenu(), QStringLiteral("Live View"))->trigger();
    QCOMPARE(item(*page, spots[0])->LiveWindow(), first);
    actionNamed(item(*page, spots[4])->ViewMenu(), QStringLiteral("Live View"))->trigger();
    QCOMPARE(page->Canvas()->CountLiveWindows(), 4);
    QCOMPARE(said.pops.last(),
             qMakePair(0, QStringLiteral("Up to 4 channels of live video are allowed.")));
    // All four windows are still open at this point, yet the message is about the camera being
    // offline. So that check comes before the one on the limit, and swapping them would change the
    // text expected here.
    actionNamed(item(*page, offline)->ViewMenu(), QStringLiteral("Live View"))->trigger();
    QCOMPARE(said.pops.last(), qMakePair(0, QStringLiteral("Camera offline.")));
    QTest::mouseClick(page->CloseAllButton(), Qt::LeftButton);
    QCOMPARE(page->Canvas()->CountLiveWindows(), 0);
    QVERIFY(!page->CloseAllButton()->isEnabled());
}

// A right-click on a camera spot in preview opens its view menu; its
// "Play To Video Wall" opens the wall pop-up for that one camera.
void MapPageTest::cameraMenuPlaysToTheWall()
{
    const long long spot = addSpot(m_root, m_cams[0], CHN_TYPE_VIDEO, 0, 0, "Lobby");
    auto page = openPage();
    MapWidget* canvas = page->Canvas();
    MapGraphicsItem* cam = item(*page, spot);
    QVERIFY(cam);
    QVERIFY(!canvas->WallPopup());
    QStringList entries;
    // The right-click below doesn't return until the menu closes, so the menu has to be handled
    // from a timer that fires inside the menu's own event loop. It looks every 10 ms until a popup
    // is there.
    QTimer picker;
    connect(&picker, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Stopped before anything is clicked, so that events handled during the click can't run
        // this code a second time.
        picker.stop();
        for (QAction* a : menu->actions())
            entries << a->text();
        QAction* wall = actionNamed(menu, QStringLiteral("Play To Video Wall"));
        if (wall)
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(wall).center());
        // When the entry is missing or the click didn't close the menu, it is closed here.
        // Otherwise the right-click would wait for ever and the test would hang instead of
        // failing.
        if (menu->isVisible())
            menu->close();
    });
    picker.start(10);
    // From the icon's own coordinates to the scene and on to the viewport, so the click hits the
    // spot at whatever zoom and scroll position the map opened with.
    const QPoint at = canvas->mapFromScene(cam->mapToScene(cam->IconRect().center()));
    QTest::mouseClick(canvas->viewport(), Qt::RightButton, {}, at);
    // The texts were collected while the menu was up, and they are compared in order, so moving or
    // adding an entry fails here.
    QCOMPARE(entries,
             (QStringList{QStringLiteral("Live View"), QStringLiteral("Playback"),
                          QStringLiteral("Play To Video Wall"), QStringLiteral("Show Alarm Info"),
                          QStringLiteral("Clear Alarm")}));
    WallSelect* popup = canvas->WallPopup();
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->Mode(), 0);
    QCOMPARE(popup->Channels(), (QList<CHN_ID>{m_cams[0]}));
    popup->close();
}

// "Playback" in a camera spot's menu opens the playback window playing that
// camera's recording of the day; a second spot's "Playback" plays its camera
// in the window already open.
void MapPageTest::spotPlaybackPlaysItsCamera()
{
    const long long lobby = addSpot(m_root, m_cams[0], CHN_TYPE_VIDEO, 0, 0, "Lobby");
    const long long gate = addSpot(m_root, m_cams[1], CHN_TYPE_VIDEO, 200, 0, "Gate");
    auto page = openPage();
    MapWidget* canvas = page->Canvas();
    // Opens the spot's menu by a right-click and picks "Playback" from a timer. `chosen` is final
    // when mouseClick returns, since the menu is closed by then; false means the entry wasn't
    // offered.
    const auto choosePlayback = [&](long long spot) {
        MapGraphicsItem* cam = item(*page, spot);
        bool chosen = false;
        QTimer picker;
        connect(&picker, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            picker.stop();
            if (QAction* playback = actionNamed(menu, QStringLiteral("Playback"))) {
                chosen = true;
                QTest::mouseClick(menu, Qt::LeftButton, {},
                                  menu->actionGeometry(playback).center());
            }
            if (menu->isVisible())
                menu->close();
        });
        picker.start(10);
        const QPoint at = canvas->mapFromScene(cam->mapToScene(cam->IconRect().center()));
        QTest::mouseClick(canvas->viewport(), Qt::RightButton, {}, at);
        return chosen;
    };
    // True when the window is up and its first pane shows this camera with a play status of 3 or
    // more. The camera is compared as well because on the second choice the pane is already
    // playing the first one.
    const auto playing = [&](CHN_ID camera) {
        MapPlaybackDlg* window = page->PlaybackWindow();
        if (!window || !window->isVisible())
            return false;
        const CPlayStatusBean* status = window->Page()->ScreenManager()->Pane(0)->GetStatusInfo();
        return status->nPlayStatus >= 3 && status->lChnId == camera;
    };
    QVERIFY(choosePlayback(lobby));
    QVERIFY(page->PlaybackWindow());
    QVERIFY(page->PlaybackWindow()->isVisible());
    // Playback has to find the recording and start it, which can outlast the usual five seconds of
    // QTRY_VERIFY.
    QTRY_VERIFY_WITH_TIMEOUT(playing(m_cams[0]), 15000);
    QVERIFY(choosePlayback(gate));
    QTRY_VERIFY_WITH_TIMEOUT(playing(m_cams[1]), 15000);
    page->PlaybackWindow()->OnCloseWindow();
}

// Choosing a resource tab while editing leaves the filters ticked and the
// placed spots shown; the tab's own kind is ticked when it was not.
void MapPageTest::resourceTabKeepsTheFiltersAndTheSpots()
{
    const long long spot = addSpot(m_root, m_cams[0], CHN_TYPE_VIDEO, 0, 0, "Lobby");
    auto page = openPage();
    QTest::mouseClick(page->EditButton(), Qt::LeftButton);
    MapGraphicsItem* cam = item(*page, spot);
    QVERIFY(cam && cam->isVisible());
    // Unticks the alarm input filter, so that the first tab chosen below has something to tick
    // again.
    QTest::mouseClick(page->AlarmCheck()->CheckBox(), Qt::LeftButton);
    QVERIFY(!page->AlarmCheck()->IsChecked());
    Sidebar* tabs = page->SideTree()->SideBar();
    // The alarm input tab comes first on purpose: its filter is the one just unticked, and all
    // four boxes are expected to be ticked from the first round on.
    for (SIDEBAR_BTN_E tab :
         {SIDEBAR_BTN_ALARMINPUT, SIDEBAR_BTN_DEVICE, SIDEBAR_BTN_ALARMOUTPUT, SIDEBAR_BTN_GROUP}) {
        tabs->SelectItem(tab);
        QCOMPARE(tabs->CurrentKind(), tab);
        for (CustomCheck* box : {page->VideoCheck(), page->AlarmCheck(), page->DeviceCheck(),
                                 page->AlarmOutputCheck()})
            QVERIFY2(box->IsChecked(), qPrintable(box->objectName()));
        QVERIFY(item(*page, spot)->isVisible());
    }
    // The loop ends on the group tab, so this is the tree for that tab: video channels and nothing
    // else.
    QCOMPARE(page->SideTree()->Tree()->Types(), QList<CHN_TYPE_E>{CHN_TYPE_VIDEO});
}

// The select button's rubber band: framed hot zones alone end the select
// mode without a question; framed cameras and alarm inputs come up on their
// tabs, and the action chosen acts on the ticked rows of its tab only.
void MapPageTest::rubberBandActsOnTheTickedSpots()
{
    const long long nvr = deviceNamed("NVR 01");
    std::list<CChannelBean> inputs;
    QCOMPARE(lib()->DevGetChannelList(nvr, CHANNEL_TYPE_ALARM_IN, 0, inputs), 0);
    QVERIFY(!inputs.empty());
    QList<long long> cams;
    for (int i = 0; i < 3; ++i)
        cams << addSpot(m_root, m_cams[i], CHN_TYPE_VIDEO, -300 + 150 * i, 0,
                        "Cam " + std::to_string(i + 1));
    const long long input = addSpot(m_root, inputs.front().chnId, CHN_TYPE_ALARM_IN, 0, 150,
                                    "Door");
    const long long zone = addMap(m_root, m_plan, "Wing");
    auto page = openPage();
    MapWidget* canvas = page->Canvas();
    // Frames the spots and releases the band; `act` runs on the dialog the
    // release opens. True when one opened.
    const auto frame = [&](const QList<long long>& ids, std::function<void(MapSelectRect*)> act) {
        // Each run presses the select button anew, as the mode ends with the release. A canvas
        // that isn't in rubber-band mode afterwards counts as no dialog opened.
        QTest::mouseClick(page->SelectButton(), Qt::LeftButton);
        if (canvas->dragMode() != QGraphicsView::RubberBandDrag)
            return false;
        // Selects the spots in code instead of dragging a frame over them, so the outcome doesn't
        // hang on pixel positions. The release alone then ends the band.
        for (long long id : ids)
            item(*page, id)->setSelected(true);
        bool seen = false;
        // If the release opens a modal dialog, this timer fires in the dialog's own loop and can
        // work on it. It captures `seen` by reference, so it must have run before the function
        // returns, which processEvents sees to when no dialog came.
        QTimer::singleShot(0, [&] {
            if (auto* dlg = qobject_cast<MapSelectRect*>(QApplication::activeModalWidget())) {
                seen = true;
                act(dlg);
            }
        });
        QTest::mouseRelease(canvas->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCoreApplication::processEvents(); // the timer, when no dialog ran it
        return seen;
    };
    // Every row comes ticked.
    const auto untick = [](BatchProcessWdt* tab, int row) {
        tab->Model()->setData(tab->Model()->index(row, 0), int(Qt::Unchecked), Qt::CheckStateRole);
    };

    // A hot zone offers nothing to choose, so no dialog comes. If one did open, reject() would
    // close it, and the test would fail instead of hanging.
    QVERIFY(!frame({zone}, [](MapSelectRect* dlg) { dlg->reject(); }));
    QVERIFY(!page->SelectButton()->isChecked());
    QCOMPARE(canvas->dragMode(), QGraphicsView::ScrollHandDrag);

    QStringList titles;
    QVERIFY(frame({cams[0], cams[1], cams[2], input, zone}, [&](MapSelectRect* dlg) {
        for (int i = 0; i < dlg->Tabs()->count(); ++i)
            titles << dlg->Tabs()->tabText(i);
        // Row 1 is "Cam 2", as rows follow the order in which the spots were placed. Live windows
        // open for the first and third cameras, so the count is 2; it would be 3 if the alarm
        // input, whose row stays ticked, were taken as well.
        untick(dlg->CameraTab(), 1); // the alarm input's tick is not taken along
        dlg->CameraTab()->Button(QStringLiteral("oLiveBtn"))->click();
    }));
    // The zone was framed too but gets no tab.
    QCOMPARE(titles, (QStringList{QStringLiteral("Video Channel"), QStringLiteral("Alarm Input")}));
    QCOMPARE(canvas->CountLiveWindows(), 2);
    QVERIFY(item(*page, cams[0])->LiveWindow() && item(*page, cams[2])->LiveWindow());
    QVERIFY(!item(*page, cams[1])->LiveWindow());
    QCOMPARE(canvas->dragMode(), QGraphicsView::ScrollHandDrag);

    // Playback is asked for by a signal that carries the channels. With rows 0 and 2 unticked only
    // m_cams[1] may be left, in a single signal for the whole choice.
    QSignalSpy playback(canvas, &MapWidget::playbackChannels);
    QVERIFY(frame({cams[0], cams[1], cams[2]}, [&](MapSelectRect* dlg) {
        untick(dlg->CameraTab(), 0);
        untick(dlg->CameraTab(), 2);
        dlg->CameraTab()->Button(QStringLiteral("oPlaybackBtn"))->click();
    }));
    QCOMPARE(playback.size(), 1);
    QCOMPARE(playback.first().at(0).value<QList<CHN_ID>>(), (QList<CHN_ID>{m_cams[1]}));
    QTest::mouseClick(page->CloseAllButton(), Qt::LeftButton);
}

// The entry's text offers the step that the present state allows: "Trigger" on a cleared output,
// "Clear" on a triggered one. It reads "Unknown" until the state has been asked for.
void MapPageTest::alarmOutputActionReadsItsState()
{
    const long long nvr = deviceNamed("NVR 01");
    std::list<CChannelBean> outputs;
    QCOMPARE(lib()->DevGetChannelList(nvr, CHANNEL_TYPE_ALARM_OUT, 0, outputs), 0);
    QVERIFY(!outputs.empty());
    const long long out = outputs.front().chnId;
    const long long spot = addSpot(m_root, out, CHN_TYPE_ALARM_OUT, 0, 100, "Siren");
    auto page = openPage();
    MapGraphicsItem* siren = item(*page, spot);
    QCOMPARE(siren->ViewMenu()->actions().size(), 1);
    QCOMPARE(siren->AlarmOutputAction()->text(), QStringLiteral("Unknown"));
    // The text is brought up to date by this call, so it comes before both checks that expect a
    // known state.
    siren->RefreshOutputState();
    QCOMPARE(siren->AlarmOutputAction()->text(), QStringLiteral("Trigger"));
    siren->AlarmOutputAction()->trigger();
    // The list is both question and answer: chnId says which output is meant, and the library
    // fills in alarmOutState. That is why the same list can be used again for the second query.
    std::list<CChannelBean> state(1);
    state.front().chnId = out;
    QCOMPARE(lib()->GetAlarmOutputStatus(state), 0);
    QCOMPARE(state.front().alarmOutState, int(ALARM_OUT_TRIGGERED));
    siren->RefreshOutputState();
    QCOMPARE(siren->AlarmOutputAction()->text(), QStringLiteral("Clear"));
    siren->AlarmOutputAction()->trigger();
    QCOMPARE(lib()->GetAlarmOutputStatus(state), 0);
    QCOMPARE(state.front().alarmOutState, int(ALARM_OUT_CLEARED));
}

void MapPageTest::failedMoveGoesBackToTheStoredPlace()
{
    PageSaid said;
    const long long spot = addSpot(m_root, m_cams[0], CHN_TYPE_VIDEO, 120, -40, "Moved");
    auto page = openPage();
    QTest::mouseClick(page->EditButton(), Qt::LeftButton);
    MapGraphicsItem* moved = item(*page, spot);
    // Sends the item just the mouse release that ends a drag; setPos has done the moving. Storing
    // the new place is the release's job.
    auto release = [&](MapGraphicsItem* it) {
        QGraphicsSceneMouseEvent ev(QEvent::GraphicsSceneMouseRelease);
        ev.setButton(Qt::LeftButton);
        page->Canvas()->scene()->sendEvent(it, &ev);
    };
    // Stored places are whole numbers with the fraction cut off: 300.7 becomes 300, where rounding
    // would have given 301.
    moved->setPos(300.7, 200.2);
    release(moved);
    CEmapPointBean stored;
    QCOMPARE(lib()->EmapGetElement(spot, stored), 0);
    QCOMPARE(QPoint(stored.nX, stored.nY), QPoint(300, 200));

    std::list<CBatchTaskResult> del(1);
    del.front().lId = spot;
    QCOMPARE(lib()->EmapDelHotPoints(del), 0);
    // `moved` is used again without item(), so the deletion event is not delivered and the item is
    // still on the canvas when the library refuses the move.
    moved->setPos(-10, -10);
    release(moved);
    // It returns to the place last stored, not to the 120, -40 it started from, nor to the 300.7
    // it was dropped at.
    QCOMPARE(moved->pos(), QPointF(300, 200));
    QCOMPARE(said.last(), QStringLiteral("Object not found."));
}

// The camera sits on a child map while the root is open, and its filter is off, so locating it has
// to change the map, select the spot and tick the filter for it to be seen.
void MapPageTest::locateFindsTheSpotAndTurnsItsFilterOn()
{
    PageSaid said;
    const long long floor = addMap(m_root, m_plan, "Floor 1");
    const long long spot = addSpot(floor, m_cams[3], CHN_TYPE_VIDEO, 400, 300, "Lift");
    auto page = openPage();
    QCheckBox* video = page->VideoCheck()->CheckBox();
    QTest::mouseClick(video, Qt::LeftButton);
    QVERIFY(!page->VideoCheck()->IsChecked());

    QVERIFY(page->LocateChannel(m_cams[3]));
    QCOMPARE(page->Canvas()->CurrentMap().lId, floor);
    MapGraphicsItem* lift = item(*page, spot);
    QVERIFY(lift->isSelected());
    QVERIFY(lift->isVisible());
    QVERIFY(page->VideoCheck()->IsChecked());
    QVERIFY(said.pops.isEmpty());

    // This camera was put on no map. The call says so and leaves the open map alone.
    QVERIFY(!page->LocateChannel(m_cams[4]));
    QCOMPARE(said.last(), QStringLiteral("The channel is not added on any map."));
    QCOMPARE(page->Canvas()->CurrentMap().lId, floor);
}

void MapPageTest::overviewThumbnailIsAJpegInItsBox()
{
    // A picture much wider than it is high, so the width sets the scale: 3000 is brought down to
    // 280, and 900 * 280 / 3000 = 84 is the height.
    const long long wide = importFloorPlan(QStringLiteral("Wide hall"), 3000, 900);
    const long long hall = addMap(0, wide, "Hall");
    auto page = openPage();
    page->Canvas()->goToSelfMap(hall);
    const QString path = CCommonUtil::GetPicTempDir() + QStringLiteral("/temp.jpg");
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    QCOMPARE(reader.size(), QSize(280, 84));
    QProcess identify;
    // A second opinion from ImageMagick's identify, which has to be installed where the test runs;
    // without it the wait fails. It reads the file itself, so the .jpg ending doesn't settle the
    // format.
    identify.start(QStringLiteral("identify"),
                   {QStringLiteral("-format"), QStringLiteral("%m %w %h"), path});
    QVERIFY(identify.waitForFinished(20000));
    QCOMPARE(QString::fromLatin1(identify.readAllStandardOutput()).trimmed(),
             QStringLiteral("JPEG 280 84"));
    QCOMPARE(page->Canvas()->PreviewPanel()->Preview()->m_thumbWidth, 280.0);
}

void MapPageTest::eventBurstRebuildsTheTreeOnce()
{
    // Made before the page, so that the page's timers run on it from the start and time moves only
    // when the test advances it.
    HalvernTest::FakeClock clock; // the rebuild waits half a second on it
    auto page = openPage();
    deliverLibraryEvents();
    // 600 ms is more than the half second, so a rebuild owed to the opening of the page is done
    // before the count is taken.
    clock.advance(600);
    const int before = page->Relation()->Rebuilds();
    deliverEvent(page.get(), CEventBean(SvcEvent::EMAP_CHANGED, 12345, 0, 0));
    clock.advance(250);
    deliverEvent(page.get(), CEventBean(SvcEvent::EMAP_CHANGED, 12346, 0, 0));
    QCOMPARE(page->Relation()->Rebuilds(), before);
    // This makes 500 ms since the first event but only 250 since the second. The rebuild comes
    // now, so the wait runs from the first event and the second doesn't start it over, which would
    // have put it off to 750.
    clock.advance(250);
    QCOMPARE(page->Relation()->Rebuilds(), before + 1);
    // Long enough for a second rebuild to show, if the second event had queued one of its own.
    clock.advance(700);
    deliverLibraryEvents();
    QCOMPARE(page->Relation()->Rebuilds(), before + 1);
}

// Runs once after the last test, so its maps don't stay in the library's store.
void MapPageTest::cleanupTestCase()
{
    clearMaps();
}

// Supplies main() for this program. The .moc file included after it is needed because the class
// with Q_OBJECT is declared in a source file and not in a header.
HALVERN_TEST_MAIN(MapPageTest)
#include "tst_map_page.moc"
