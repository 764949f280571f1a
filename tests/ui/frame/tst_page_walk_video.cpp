// The video pages as a new operator meets them, in English and Chinese, in
// the White and the Black skin, at the main window's default size: live
// view, playback, the e-map (a floor plan with hot spots of the recorder's
// channels), the video walls and their screen control, the view and
// sequence resources, with every window their buttons and menus open. No
// button is blank and no text is cut, on the map's hot spots neither.

#include "../emap/emap_site.h"
#include "emap/map_form.h"
#include "emap/map_graphics_item.h"
#include "emap/map_widget.h"
#include "frame_walk.h"
#include "library_under_test.h"

#include <QtTest>

using HalvernTest::lib;

using HalvernTest::FrameWalk;

class TestPageWalkVideo : public QObject
{
    Q_OBJECT

    FrameWalk walk;
    QStringList spotNames;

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
            }
        });
    }
};

HALVERN_WALK_MAIN(TestPageWalkVideo)

#include "tst_page_walk_video.moc"
