// What the X server shows of two panes whose shape is not the picture's: a
// door camera's pane on the access page, taller than wide, and the clip
// player of the behaviour page. The red ball of the test picture must come
// out round, with the pane's ground above and below it, until the pane's
// menu asks for the picture to fill the pane.

#include "access/access_live_chn_panel.h"
#include "access/access_live_form.h"
#include "access_lib/access_form.h"
#include "behavior/behavior_chn_panel.h"
#include "behavior/behavior_form.h"
#include "behavior/common_video_play_wdt.h"
#include "frame_walk.h"
#include "library_under_test.h"
#include "pane/video_ctrl_panel_btn.h"
#include "picture_strip.h"
#include "store_sql.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"
#include "widgets/scope_select_wgt.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QScreen>
#include <QtTest>

using HalvernTest::FrameWalk;
using HalvernTest::lib;

namespace {

// What the screen shows of the widget: read back from the X server.
QImage onScreen(QWidget* w)
{
    const QPoint at = w->mapToGlobal(QPoint(0, 0));
    return w->screen()->grabWindow(0, at.x(), at.y(), w->width(), w->height()).toImage();
}

QWidget* videoArea(VideoPlay* pane)
{
    return QWidget::find(reinterpret_cast<WId>(pane->GetHwnd()));
}

// The box round the red ball of the simulated cameras' picture.
QRect ballIn(const QImage& img)
{
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c(img.pixel(x, y));
            if (c.red() > 180 && c.green() < 110 && c.blue() < 110)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

bool round(const QRect& ball)
{
    return ball.width() >= 6 && qAbs(ball.width() - ball.height()) <= qMax(2, ball.width() / 10);
}

// Whether the row is of one colour across the widget.
bool plainRow(const QImage& img, int y)
{
    for (int x = 1; x < img.width(); ++x)
        if (img.pixel(x, y) != img.pixel(0, y))
            return false;
    return true;
}

QString describe(const QImage& img, const QRect& ball)
{
    return QStringLiteral("pane %1 x %2, ball %3 x %4, top row %5")
        .arg(img.width())
        .arg(img.height())
        .arg(ball.width())
        .arg(ball.height())
        .arg(plainRow(img, 2) ? QStringLiteral("plain") : QStringLiteral("picture"));
}

} // namespace

class TestPaneProportionsX11 : public QObject
{
    Q_OBJECT

    FrameWalk walk;

public:
    explicit TestPaneProportionsX11(SingleApplication* app)
        : walk(app, this)
    {}

public slots:
    void openLink(const QUrl&) {}

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server: ctest runs it under xvfb-run with a window manager");
        FrameWalk::quietPlatform();
        HalvernTest::writeVideo({{"RecordStream", "640x360@10,64"}});
        QCOMPARE(FrameWalk::startSite(), 0);
        // An intrusion an hour ago on the recorder's first channel (in the
        // first hour of a day, at its start): the behaviour page finds it
        // today and plays its recording.
        const long long nvr = HalvernTest::deviceNamed("NVR 01");
        std::list<CChannelBean> chans;
        lib()->DevGetChannelList(nvr, CHANNEL_TYPE_VIDEO, 0, chans);
        QVERIFY(!chans.empty());
        const QByteArray sql = QStringLiteral("INSERT INTO alarms(type, source_id, device_id, "
                                              "alarm_time, device_time, source_name, has_picture) "
                                              "VALUES(904, %1, %2, %3, %3, 'NVR 01', 1);")
                                   .arg(chans.front().chnId)
                                   .arg(nvr)
                                   .arg(qMax(QDate::currentDate().startOfDay().toSecsSinceEpoch(),
                                             QDateTime::currentSecsSinceEpoch() / 60 * 60 - 3600))
                                   .toUtf8();
        QVERIFY(HalvernTest::runOnStore(sql.constData()));
        QVERIFY(walk.enter(QStringLiteral("Eng"), 1));
        HalvernTest::deliverLibraryEvents();
    }

    void cleanupTestCase() { FrameWalk::stopSite(); }

    // Double-clicking a door's camera in the tree plays it in the first
    // pane: the 16:9 picture spans the pane's width only, the ball is round.
    void accessLivePaneKeepsTheProportions()
    {
        auto* access = qobject_cast<AccessForm*>(walk.open(PAGE_BTN_ACCESS));
        QVERIFY(access);
        AccessLiveForm* live = access->LivePage();
        access->Tabs()->setCurrentWidget(live);
        QList<qint64> doors;
        live->Panel()->Model()->GetVisibleIds(TREE_NODE_CHANNEL, doors);
        QVERIFY(!doors.isEmpty());
        const QModelIndex index = live->Panel()->Model()->FindIndexById(
            QVariant::fromValue<qlonglong>(doors.first()), TREE_NODE_CHANNEL);
        QVERIFY(index.isValid());
        emit live->Panel()->View()->mouse_double_click(index);
        VideoPlay* pane = live->Grid()->Pane(0);
        QWidget* area = videoArea(pane);
        QVERIFY(area);
        QVERIFY2(area->height() > area->width(), "the access page's panes are tall");
        QImage shown;
        QTRY_VERIFY_WITH_TIMEOUT(
            HalvernTest::readPictureStrip(shown = onScreen(area)).chnId == doors.first(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(round(ballIn(shown = onScreen(area))), 5000);
        const QRect picture = HalvernTest::pictureInside(shown);
        QVERIFY2(plainRow(shown, 2) && plainRow(shown, shown.height() - 3),
                 qPrintable(describe(shown, ballIn(shown))));
        QVERIFY2(qAbs(picture.width() * 9 - picture.height() * 16) <= 16 * 2,
                 qPrintable(
                     QStringLiteral("picture %1 x %2").arg(picture.width()).arg(picture.height())));
        QCOMPARE(picture.width(), area->width());

        // The menu's fill choice covers the ground, and back again.
        pane->OnStretch();
        QTRY_VERIFY_WITH_TIMEOUT(!plainRow(onScreen(area), 2), 5000);
        pane->onScale();
        QTRY_VERIFY_WITH_TIMEOUT(plainRow(onScreen(area), 2), 5000);
        live->Grid()->ClosePane(0);
    }

    // An intrusion written an hour ago, searched and played: its 640 x 360
    // clip in the player's narrower box keeps the ball round.
    void behaviourAlarmVideoKeepsTheProportions()
    {
        auto* page = qobject_cast<BehaviorForm*>(walk.open(PAGE_BTN_BEHAVIOR));
        QVERIFY(page);
        TreeModel* tree = page->ChannelPanel()->Model();
        QVERIFY(tree->setData(tree->index(0, 0), Qt::Checked, Qt::CheckStateRole));
        page->IntrusionRadio()->setChecked(true);
        page->SearchButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!page->IsFetching() && !page->Records().isEmpty(), 20000);
        CommonVideoPlayWdt* player = page->Player();
        QTRY_VERIFY_WITH_TIMEOUT(player->PlayButton()->isEnabled(), 10000);
        player->PlayButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(player->Pane()->GetStatusInfo()->nPlayStatus >= 3, 10000);
        QWidget* area = videoArea(player->Pane());
        QVERIFY(area);
        const double paneRatio = double(area->width()) / area->height();
        QVERIFY2(paneRatio < 16.0 / 9 - 0.2, qPrintable(QString::number(paneRatio)));
        QImage shown;
        QTRY_VERIFY_WITH_TIMEOUT(ballIn(shown = onScreen(area)).width() >= 6, 10000);
        QTRY_VERIFY2_WITH_TIMEOUT(round(ballIn(shown = onScreen(area))),
                                  qPrintable(describe(shown, ballIn(shown))), 5000);
        QVERIFY2(plainRow(shown, 2), qPrintable(describe(shown, ballIn(shown))));
        player->StopButton()->click();
    }
};

HALVERN_WALK_MAIN(TestPaneProportionsX11)

#include "tst_pane_proportions_x11.moc"
