// The sections of the e-map canvas, each against a small canvas of its own
// instead of a whole MapWidget: a plain view with real hot spots of the
// simulated site, and a record of what the sections asked of the canvas.

#include "emap/map_context.h"
#include "emap/map_editing.h"
#include "emap/map_filters.h"
#include "emap/map_graphics_item.h"
#include "emap/map_selection.h"
#include "emap_site.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

using namespace HalvernTest;

namespace {

// A canvas as its sections see it: a view over a 1600 x 1000 picture
// centred on the scene's origin, a map, and the hot spots it is given.
class FakeCanvas : public MapContext
{
public:
    FakeCanvas()
    {
        view.resize(800, 600);
        view.setScene(&scene);
        map.lId = 5;
    }
    ~FakeCanvas() override
    {
        for (MapGraphicsItem* item : items)
            scene.removeItem(item);
        qDeleteAll(items);
    }
    MapGraphicsItem* AddSpot(long long link, int chnType)
    {
        CEmapPointBean point;
        point.lId = 100 + items.size();
        point.lLinkId = link;
        point.nChnType = chnType;
        auto* item = new MapGraphicsItem(point);
        item->SetCanvas(this);
        scene.addItem(item);
        items << item;
        return item;
    }

    QGraphicsView* View() override { return &view; }
    const CEmapBean& CurrentMap() const override { return map; }
    const QList<MapGraphicsItem*>& Items() const override { return items; }
    bool IsReviewMode() const override { return true; }
    QSize PictureSize() const override { return QSize(1600, 1000); }
    void ShowMap(COMMON_ID mapId, bool) override { shown << mapId; }
    int CountLiveWindows() const override { return 0; }
    void PlayToWall(const QList<CHN_ID>& channels) override { toWall << channels; }
    void PlaybackChannels(const QList<CHN_ID>& channels) override { played << channels; }
    void ClearAlarm(MapGraphicsItem*) override { ++cleared; }
    void SelectModeEnded() override { ++ended; }

    QGraphicsScene scene;
    QGraphicsView view;
    CEmapBean map;
    QList<MapGraphicsItem*> items;
    QList<COMMON_ID> shown;
    QList<CHN_ID> toWall;
    QList<CHN_ID> played;
    int cleared = 0;
    int ended = 0;
};

} // namespace

class MapSectionsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        writeEmapSite();
        QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
        QCOMPARE(loginAdmin(), 0);
        m_cams = onlineCameras(2);
        QCOMPARE(m_cams.size(), 2);
    }

    // A filter turned off hides its kind only; a spot looked for turns its
    // kind on again and ticks its box.
    void filtersHideTheirKindOnly()
    {
        FakeCanvas canvas;
        MapFilters filters(canvas);
        QSignalSpy videoBox(&filters, &MapFilters::setVideoCheck);
        MapGraphicsItem* cam = canvas.AddSpot(m_cams[0], CHN_TYPE_VIDEO);
        filters.OnFilterMap();
        filters.ApplyFilter();
        QVERIFY(cam->isVisible());
        filters.OnAlarmFilter(false);
        QVERIFY(cam->isVisible());
        QVERIFY(!filters.VisibleTypes().contains(CHN_TYPE_ALARM_IN));
        filters.OnVideoFilter(false);
        QVERIFY(!cam->isVisible());
        filters.Show(CHN_TYPE_VIDEO);
        QVERIFY(cam->isVisible());
        QCOMPARE(videoBox.size(), 1);
        QVERIFY(!filters.VisibleTypes().contains(CHN_TYPE_ALARM_IN));
    }

    // What a drop needs before anything is placed: a map shown, a point on
    // its picture, a node of a kind the map places.
    void dropsNeedTheMapsPicture_data()
    {
        QTest::addColumn<long long>("map");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<int>("node");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("on the picture") << 5LL << QPointF(100, -50) << 3 << true;
        QTest::newRow("no map shown") << -1LL << QPointF(100, -50) << 3 << false;
        QTest::newRow("beside the picture") << 5LL << QPointF(900, 0) << 3 << false;
        QTest::newRow("below the picture") << 5LL << QPointF(0, 500) << 3 << false;
        QTest::newRow("another kind of node") << 5LL << QPointF(0, 0) << 21 << false;
    }
    void dropsNeedTheMapsPicture()
    {
        QFETCH(long long, map);
        QFETCH(QPointF, at);
        QFETCH(int, node);
        QFETCH(bool, accepted);
        FakeCanvas canvas;
        canvas.map.lId = map;
        MapEditing editing(canvas);
        QMimeData data;
        data.setProperty("lNodeType", node);
        QCOMPARE(editing.Accepts(&data, at), accepted);
    }

    // The select mode holds the rubber band until a release ends it, which
    // the canvas hears; one spot selected unselects the others.
    void selectionEndsItsMode()
    {
        FakeCanvas canvas;
        MapSelection selection(canvas);
        MapGraphicsItem* a = canvas.AddSpot(m_cams[0], CHN_TYPE_VIDEO);
        MapGraphicsItem* b = canvas.AddSpot(m_cams[1], CHN_TYPE_VIDEO);
        selection.OnSelect(true);
        QVERIFY(selection.IsSelectMode());
        QCOMPARE(canvas.view.dragMode(), QGraphicsView::RubberBandDrag);
        selection.EndRubberBand();
        QVERIFY(!selection.IsSelectMode());
        QCOMPARE(canvas.view.dragMode(), QGraphicsView::ScrollHandDrag);
        QCOMPARE(canvas.ended, 1);
        a->setSelected(true);
        selection.SelectOne(b);
        QVERIFY(!a->isSelected());
        QVERIFY(b->isSelected());
    }

    void cleanupTestCase() { CServiceManager::GetInstance()->CleanupService(); }

private:
    QList<long long> m_cams;
};

HALVERN_TEST_MAIN(MapSectionsTest)
#include "tst_map_sections.moc"
