// Picture buttons that took no picture from either skin: the playback page's
// control bar (its rules named the live page's bar only), the pagers' arrows
// and the calendars' month and year arrows. In both skins each draws a
// picture, the play button another one while it offers "Pause". The bar's
// picture in each skin is kept (scripts/screenshot.sh).

#include "app/single_application.h"
#include "playback/playback_playctrl.h"
#include "service_manager.h"
#include "skin_switch.h"
#include "test_env.h"
#include "widgets/custom_calendar.h"
#include "widgets/page_bar.h"
#include "widgets/page_control_bar.h"

#include <QPushButton>
#include <QtTest>

using HalvernTest::drawsPicture;

// Both test functions run once per row of addSkinRows and switch the skin before building any
// widget. The service session is opened once and shared by all rows, and the application comes
// from main because switchSkin works on it.
class TestPlayBarSkin : public QObject
{
    Q_OBJECT
    SingleApplication* app = nullptr;

    // Finds buttons by object name, so renaming one in a widget fails here with that name in the
    // message. A failed check returns from this helper alone: the failure is recorded, but the
    // caller goes on.
    static void allDraw(QWidget& host, const QStringList& names)
    {
        for (const QString& name : names) {
            auto* b = host.findChild<QPushButton*>(name);
            QVERIFY2(b, qPrintable(name));
            QVERIFY2(drawsPicture(b), qPrintable(name));
        }
    }

public:
    explicit TestPlayBarSkin(SingleApplication* application)
        : app(application)
    {}

private slots:
    void initTestCase()
    {
        // The service must be running before the login; either one failing ends the setup, and
        // QtTest then skips the tests.
        QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
        QCOMPARE(
            CServiceManager::GetInstance()->SessionLogin("admin", HalvernTest::adminPassword(), 0),
            0);
    }
    void cleanupTestCase()
    {
        CServiceManager::GetInstance()->CleanupService();
        CServiceManager::DelInstance();
    }

    void playbackBar_data() { HalvernTest::addSkinRows(); }
    void playbackBar()
    {
        QFETCH(int, skin);
        QFETCH(QString, name);
        QVERIFY(HalvernTest::switchSkin(app, skin));
        PlaybackPlayctrl bar;
        bar.SetPlaybackType(0);
        bar.resize(1100, 42);
        const QString dir = HalvernTest::screenshotDir();
        QVERIFY(!dir.isEmpty());
        // The row's name fills %1, so each skin keeps its own file and the second row does not
        // overwrite the first.
        QVERIFY(
            !HalvernTest::saveScreenshot(bar, dir, QStringLiteral("playback_bar_%1.png").arg(name))
                 .isNull());
        const QList<QPushButton*> buttons = {
            bar.btnLayout, bar.btnCloseAll, bar.btnSnapAll,     bar.btnSync,     bar.btnStepBack,
            bar.btnPlay,   bar.btnStop,     bar.btnStepForward, bar.btnDownload, bar.btnFull};
        for (QPushButton* b : buttons)
            QVERIFY2(drawsPicture(b), qPrintable(b->objectName()));
        // The unchecked look has to be grabbed before setChecked. drawsPicture alone would also
        // pass if both states showed the same picture, so the two images are compared as well.
        const QImage play = bar.btnPlay->grab().toImage();
        bar.btnPlay->setChecked(true);
        QVERIFY(drawsPicture(bar.btnPlay));
        QVERIFY2(bar.btnPlay->grab().toImage() != play, "Pause looks like Play");
    }

    void pagersAndCalendarArrows_data() { HalvernTest::addSkinRows(); }
    void pagersAndCalendarArrows()
    {
        QFETCH(int, skin);
        QVERIFY(HalvernTest::switchSkin(app, skin));
        // The check itself: a button that no rule names draws no picture.
        QPushButton plain;
        // Without this counter-check, a drawsPicture that returned true for everything would let
        // all the checks below pass.
        plain.setObjectName(QStringLiteral("NoRuleNamesThis"));
        plain.resize(36, 32);
        QVERIFY(!drawsPicture(&plain));
        CommonPageWdt pager;
        pager.show();
        // Showing a widget applies its style rules and runs its layout, so its buttons have their
        // final look and size when allDraw examines them.
        QVERIFY(QTest::qWaitForWindowExposed(&pager));
        allDraw(pager, {QStringLiteral("PrePageBtn"), QStringLiteral("NextPageBtn")});
        CommonPageControlWdt control;
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        allDraw(control, {QStringLiteral("FirstPage"), QStringLiteral("PrevPage"),
                          QStringLiteral("NextPage"), QStringLiteral("LastPage")});
        CustomCalendar calendar(nullptr, false);
        calendar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calendar));
        allDraw(calendar, {QStringLiteral("btnYearPrevious"), QStringLiteral("btnMonthPrevious"),
                           QStringLiteral("btnMonthNext"), QStringLiteral("btnYearNext")});
    }
};

int main(int argc, char** argv)
{
    // The environment is prepared before the application object exists, as Qt reads parts of it
    // while being constructed.
    HalvernTest::prepareEnvironment();
    QApplication::setStyle(QStringLiteral("Fusion"));
    SingleApplication app(argc, argv);
    // The tests show and destroy several top-level windows; closing the last one must not ask the
    // application to quit.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestPlayBarSkin tc(&app);
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_play_bar_skin.moc"
