// Pictures of the e-map page in preview and in edit mode over a generated
// floor plan with hot spots of each kind and a child map, and of "Picture
// Management", in the White and the Black skin. The pictures go to
// HALVERN_SCREENSHOT_DIR when it is set (scripts/screenshot.sh), else to the
// test's own data folder. Each picture is checked to show the plan: the
// canvas is not one flat colour; and the skin leaves the map resources tree
// room to show its maps and the overview's picture the strip beside its
// fold arrow.

#include "emap/map_form.h"
#include "emap/map_preview.h"
#include "emap/map_relation.h"
#include "emap/map_widget.h"
#include "emap_site.h"
#include "panels/map_pictures.h"
#include "skin_switch.h"

#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

class MapScreenshotTest : public QObject
{
    Q_OBJECT

    SingleApplication* app = nullptr;
    QString outDir;

public:
    explicit MapScreenshotTest(SingleApplication* application)
        : app(application)
    {}

private slots:
    void initTestCase()
    {
        outDir = HalvernTest::screenshotDir();
        QVERIFY(!outDir.isEmpty());
        HalvernTest::writeEmapSite();
        CServiceManager* svc = CServiceManager::GetInstance();
        QCOMPARE(svc->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        const long long plan = HalvernTest::importFloorPlan(QStringLiteral("Ground floor"));
        HalvernTest::importFloorPlan(QStringLiteral("First floor"), 1200, 900);
        const long long site = HalvernTest::addMap(0, plan, "Ground floor");
        HalvernTest::addMap(site, plan, "Stair hall");
        const QList<long long> cams = HalvernTest::onlineCameras(3);
        QCOMPARE(cams.size(), 3);
        for (int i = 0; i < cams.size(); ++i)
            HalvernTest::addSpot(site, cams[i], CHN_TYPE_VIDEO, -500 + 350 * i, -200 + 150 * i,
                                 "Camera " + std::to_string(i + 1));
        HalvernTest::addSpot(site, HalvernTest::deviceNamed("Camera 05"), CHN_TYPE_DEVICE, 420, 260,
                             "Camera 05");
    }

    void cleanupTestCase()
    {
        CServiceManager::GetInstance()->CleanupService();
        CServiceManager::DelInstance();
    }

    void shots_data() { HalvernTest::addSkinRows(); }

    void shots()
    {
        QFETCH(int, skin);
        QFETCH(QString, name);
        QVERIFY(HalvernTest::switchSkin(app, skin));
        MapForm page;
        page.resize(1280, 760);
        for (const char* mode : {"preview", "edit"}) {
            QPushButton* button = QByteArray(mode) == "preview" ? page.ReviewButton()
                                                                : page.EditButton();
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            button->click();
            page.Canvas()->LoadRootMap();
            const QImage shot = HalvernTest::saveScreenshot(
                page, outDir, QStringLiteral("emap_%1_%2.png").arg(mode, name));
            QVERIFY(!shot.isNull());
            const QRect canvas(page.Canvas()->mapTo(&page, QPoint()), page.Canvas()->size());
            const QImage part = shot.copy(canvas);
            QSet<QRgb> colours;
            for (int y = 0; y < part.height(); y += 7)
                for (int x = 0; x < part.width(); x += 7)
                    colours.insert(part.pixel(x, y));
            // The plan's ground, its walls, the icons and their outlines.
            QVERIFY2(colours.size() >= 4, qPrintable(QString::number(colours.size())));
            // The skin's rules leave the tree its height: the top-level map is
            // on screen, not squeezed into a line.
            QTreeWidget* tree = page.Relation()->Tree();
            QVERIFY(tree->topLevelItemCount() > 0);
            const QRect row = tree->visualItemRect(tree->topLevelItem(0));
            QVERIFY2(!row.isEmpty() && tree->viewport()->rect().contains(row),
                     qPrintable(QStringLiteral("tree %1 px high").arg(tree->height())));
            // The overview's fold arrow stays narrow: the picture of the map
            // gets the rest of the overview, not a part of it.
            MapPreviewPanel* overview = page.Canvas()->PreviewPanel();
            QCOMPARE(overview->ArrowButton()->width(), 14);
            QCOMPARE(overview->Preview()->width(), overview->width() - 14);
            // The zoom buttons are the small squares in the map's corner.
            for (QPushButton* b : page.Canvas()->ZoomPanel()->findChildren<QPushButton*>())
                QCOMPARE(b->size(), QSize(28, 28));
        }
        MapPicDlg pictures;
        QVERIFY(!HalvernTest::saveScreenshot(pictures, outDir,
                                             QStringLiteral("emap_pictures_%1.png").arg(name))
                     .isNull());
        QCOMPARE(pictures.Pictures()->List()->count(), 3); // two pictures and the add tile
    }
};

HALVERN_SCREENSHOT_MAIN(MapScreenshotTest)

#include "tst_map_screenshot.moc"
