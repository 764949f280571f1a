// The pane's control bar and status strip in both skins: the bar is dark,
// every picture button of it is 20 by 20 and draws a picture, a checkable
// one a different picture while checked, and the strip's instant-playback
// mark shows in its 16-pixel cell; the behaviour page's idle Alarm Video
// pane shows the skin's picture ground.

#include "app/single_application.h"
#include "behavior/behavior_form.h"
#include "behavior/common_video_play_wdt.h"
#include "pane/video_play_ctrl.h"
#include "pane/video_play_status.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin_switch.h"
#include "test_env.h"
#include "video/video_play.h"
#include "widgets/show_picture_widget.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QtTest>

using HalvernTest::drawsPicture;

class TestPaneCtrlSkin : public QObject
{
    Q_OBJECT
    SingleApplication* app = nullptr;

public:
    explicit TestPaneCtrlSkin(SingleApplication* application)
        : app(application)
    {}

private slots:
    void initTestCase()
    {
        QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }
    void cleanupTestCase()
    {
        CServiceManager::GetInstance()->CleanupService();
        CServiceManager::DelInstance();
    }

    // The behaviour page's Alarm Video box before anything plays: its pane
    // shows the ground of the skin, as a live pane and the Alarm Image box
    // beside it do, not the light ground of Qt's own palette.
    void idleAlarmVideoFollowsTheSkin_data() { HalvernTest::addSkinRows(); }
    void idleAlarmVideoFollowsTheSkin()
    {
        QFETCH(int, skin);
        QVERIFY(HalvernTest::switchSkin(app, skin));
        BehaviorForm page;
        page.resize(1280, 720);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // As the page shows them: the page drawn whole, read at the middle of
        // each box.
        const QImage shown = page.grab().toImage();
        const auto middle = [&](const QWidget* w) {
            return QColor(shown.pixel(w->mapTo(&page, w->rect().center())));
        };
        const QColor idle = middle(page.Player()->Pane());
        const QColor ground = middle(page.PictureView());
        QVERIFY2(qGray(idle.rgb()) < 80, qPrintable(idle.name()));
        QCOMPARE(idle.name(), ground.name());
    }

    void barButtons_data() { HalvernTest::addSkinRows(); }
    void barButtons()
    {
        QFETCH(int, skin);
        QVERIFY(HalvernTest::switchSkin(app, skin));
        VideoPlayCtrl bar(0, true, nullptr);
        bar.resize(741, 22);
        bar.btnImageEnhance->show();
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));

        // The bar lies over the video: dark in both skins, right of its buttons too.
        const QImage ground = bar.grab().toImage();
        const QRgb right = ground.pixel(bar.width() - 5, bar.height() / 2);
        QVERIFY2(qGray(right) < 80, qPrintable(QColor(right).name()));

        const QList<VideoPlayBtn*> buttons = bar.findChildren<VideoPlayBtn*>();
        QCOMPARE(buttons.size(), 16);
        int checked = 0;
        for (VideoPlayBtn* b : buttons) {
            // The linkage button takes its look from its mode, not from the skin.
            if (b == bar.btnLinkBall)
                continue;
            const QString name = b->objectName();
            QVERIFY2(b->isVisible(), qPrintable(name));
            QCOMPARE(b->size(), QSize(20, 20));
            QVERIFY2(drawsPicture(b), qPrintable(name));
            if (!b->isCheckable())
                continue;
            const QImage off = b->grab().toImage();
            b->setChecked(true);
            QVERIFY2(drawsPicture(b), qPrintable(name));
            QVERIFY2(b->grab().toImage() != off, qPrintable(name));
            b->setChecked(false);
            ++checked;
        }
        QCOMPARE(checked, 8);
        // The speed button's text fits the 22-pixel bar.
        bar.btnSpeed->show();
        QVERIFY(bar.btnSpeed->height() <= 22);
        QVERIFY(bar.btnSpeed->width() < 72);
    }

    void stripMarks_data() { HalvernTest::addSkinRows(); }
    void stripMarks()
    {
        QFETCH(int, skin);
        QVERIFY(HalvernTest::switchSkin(app, skin));
        video_playmanualstatus central(nullptr);
        QWidget host;
        host.resize(300, 100);
        VideoPlayStatus strip(&central, &host);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        strip.SetInstantPlayback(true);
        strip.OnTimeOut();
        QVERIFY(strip.isVisible());
        auto* mark = strip.findChild<QLabel*>(QStringLiteral("InstantPlayback"));
        QVERIFY(mark);
        QVERIFY(mark->isVisible());
        QCOMPARE(mark->size(), QSize(16, 16));
        QVERIFY(drawsPicture(mark));
    }
};

int main(int argc, char** argv)
{
    HalvernTest::prepareEnvironment();
    QApplication::setStyle(QStringLiteral("Fusion"));
    SingleApplication app(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestPaneCtrlSkin tc(&app);
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_pane_ctrl_skin.moc"
