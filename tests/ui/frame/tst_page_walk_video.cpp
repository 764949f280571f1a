// The video pages as a new operator meets them, in English and Chinese, in
// the White and the Black skin, at the main window's default size: live
// view, playback, the e-map (a floor plan with hot spots of the recorder's
// channels), the video walls and their screen control, the view and
// sequence resources, with every window their buttons and menus open, and
// Screen Control on a wall of 36 rows. No button is blank and no text is
// cut, on the map's hot spots neither.

#include "../emap/emap_site.h"
#include "emap/map_form.h"
#include "emap/map_graphics_item.h"
#include "emap/map_widget.h"
#include "frame_walk.h"
#include "library_under_test.h"
#include "wall/wall_add_wall_btn.h"
#include "wall/wall_config_form.h"
#include "wall_canvas.h"

#include <QtTest>

using HalvernTest::lib;

using HalvernTest::FrameWalk;

class TestPageWalkVideo : public QObject
{
    Q_OBJECT

    FrameWalk walk;
    QStringList spotNames;
    long long tallWall = -1;

    // Each hot spot's name shows whole under it, or elided with the whole
    // name in its tool tip.
    static QStringList cutSpotNames(MapForm* map)
    {
        QStringList out;
        for (MapGraphicsItem* item : map->Canvas()->Items()) {
            const QString name = QString::fromStdString(item->Point().strName);
            const QString shown = item->ShownName();
            if (shown != name
                && !(HalvernTest::elidedWithTip(shown, item->toolTip()) && item->toolTip() == name))
                out << QStringLiteral("cut text: hot spot \"%1\" shows \"%2\"").arg(name, shown);
        }
        return out;
    }

public:
    explicit TestPageWalkVideo(SingleApplication* app)
        : walk(app, this)
    {}

public slots:
    void openLink(const QUrl&) {}

private slots:
    void initTestCase()
    {
        FrameWalk::quietPlatform();
        QCOMPARE(FrameWalk::startSite(), 0);
        // A floor plan with the recorder's channels on it, under their own names.
        const long long plan = HalvernTest::importFloorPlan(QStringLiteral("Ground floor"));
        const long long map = HalvernTest::addMap(0, plan, "Ground floor");
        std::list<CChannelBean> channels;
        lib()->DevGetChannelList(HalvernTest::deviceNamed("NVR 01"), CHANNEL_TYPE_VIDEO, 0,
                                 channels);
        QVERIFY(channels.size() >= 4);
        int i = 0;
        for (const CChannelBean& c : channels) {
            if (i == 4)
                break;
            HalvernTest::addSpot(map, c.chnId, CHN_TYPE_VIDEO, -450 + 300 * i, -150 + 100 * i,
                                 c.name);
            spotNames << QString::fromStdString(c.name);
            ++i;
        }
        // A KV wall of 36 rows of screens beside the site's own, shown on
        // Screen Control: its screens' texts have the least room.
        const CVideoWallInfo kv = HalvernTest::firstKvWall();
        QVERIFY(kv.lWallId > 0);
        tallWall = HalvernTest::addTallKvWall(kv);
        QVERIFY(tallWall > 0);
    }

    void cleanupTestCase() { FrameWalk::stopSite(); }

    void walkPage_data()
    {
        FrameWalk::addRows({{PAGE_BTN_LIVE, "Live View"},
                            {PAGE_BTN_PLAYBACK, "Playback"},
                            {PAGE_BTN_EMAP, "E-map"},
                            {PAGE_BTN_WALL, "Video Wall"},
                            {PAGE_BTN_SCREEN_CONTROL, "Screen Control"},
                            {PAGE_BTN_VIEW, "Views"},
                            {PAGE_BTN_PATROL, "Sequences"}});
    }

    void walkPage()
    {
        walk.walkRow([this](PageForm* page, QStringList& faults) {
            if (auto* map = qobject_cast<MapForm*>(page)) {
                QTRY_COMPARE(map->Canvas()->Items().size(), spotNames.size());
                faults << cutSpotNames(map);
            } else if (auto* screens = qobject_cast<WallConfigForm*>(page)) {
                // The tall wall, chosen in the walls' menu.
                screens->RefreshPage();
                QVERIFY(screens->Buttons().contains(tallWall));
                screens->Buttons().value(tallWall)->TextButton()->click();
                QTRY_VERIFY(screens->WallTabs()->currentWidget());
                QTRY_VERIFY(screens->WallTabs()->currentWidget()->isVisible());
            }
        });
    }
};

HALVERN_WALK_MAIN(TestPageWalkVideo)

#include "tst_page_walk_video.moc"
