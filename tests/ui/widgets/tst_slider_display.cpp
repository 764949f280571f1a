/*
 * Presses, drags and wheels a slider that shows its value in a tip, and checks the tip's text,
 * place and visibility. A press shows the tip, value changes made while the button is held rewrite
 * and move it, and the release hides it. The live tests measure the text with the slider's own
 * font, so their positions hold for different fonts. The table test calls the static position
 * function instead, with a fixed text width and no widget at all.
 */
#include "test_env.h"

#include "widgets/common_tip_wdt.h"
#include "widgets/slider_display.h"

#include <QLabel>
#include <QtTest>

#include <climits>

class TestSliderDisplay : public QObject
{
    Q_OBJECT

    static QString tipText(const SliderDisplay& s) { return s.ValueTip()->Label()->text(); }

    // Where the tip's text is centred, in screen coordinates.
    static int tipCentre(const SliderDisplay& s)
    {
        // The tip counts as its text plus 20 pixels wide, so a 20-pixel text has its centre 20
        // pixels right of the tip's x. An odd sum loses half a pixel here, and the exact
        // comparisons need the slider to round the same way.
        const int tw = s.fontMetrics().horizontalAdvance(tipText(s));
        return s.ValueTip()->x() + (tw + 20) / 2;
    }

    static void wheel(QWidget* w, int delta)
    {
        const QPoint at = w->rect().center();
        // The angle delta is in eighths of a degree, 120 for one notch of a common wheel. The
        // event is delivered within the call, so the value can be read right after it.
        QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    }

private slots:
    void tipFollowsTheValueWhileHeld()
    {
        SliderDisplay s(nullptr, true);
        s.setOrientation(Qt::Horizontal);
        s.setRange(0, 100);
        s.setGeometry(100, 200, 300, 20);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QVERIFY(!s.ValueTip()->isVisible());
        const QPoint origin = s.mapToGlobal(QPoint(0, 0));

        QTest::mousePress(&s, Qt::LeftButton, Qt::NoModifier, QPoint(2, 10));
        QVERIFY(s.ValueTip()->isVisible());
        // The value a press gives may depend on the style, so the tip is compared with the slider
        // and not with a number.
        QCOMPARE(tipText(s), QString::number(s.value()));
        QCOMPARE(s.ValueTip()->y(), origin.y() - 40);

        // dragging end to end: the tip moves from the left end to the right
        s.setValue(0);
        QCOMPARE(tipText(s), QStringLiteral("0"));
        QCOMPARE(tipCentre(s), origin.x());
        s.setValue(50);
        QCOMPARE(tipText(s), QStringLiteral("50"));
        // Half of the range is half of the 300-pixel width: 300 * 50 / 100 = 150.
        QCOMPARE(tipCentre(s), origin.x() + 150);
        s.setValue(100);
        QCOMPARE(tipText(s), QStringLiteral("100"));
        QCOMPARE(tipCentre(s), origin.x() + 300);

        QTest::mouseRelease(&s, Qt::LeftButton, Qt::NoModifier, QPoint(2, 10));
        QVERIFY(!s.ValueTip()->isVisible());
        // changes while not held show nothing
        s.setValue(30);
        QVERIFY(!s.ValueTip()->isVisible());
        // The text is still that of the last change made while held; 30 never reached the tip.
        QCOMPARE(tipText(s), QStringLiteral("100"));
    }

    void tipTurnedOffNeverShows()
    {
        SliderDisplay s(nullptr, true);
        s.setOrientation(Qt::Horizontal);
        // Overrides the true given to the constructor; the second slider below is turned off by
        // the constructor alone.
        s.SetShowValueTip(false);
        s.resize(200, 20);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QTest::mousePress(&s, Qt::LeftButton, Qt::NoModifier, QPoint(150, 10));
        s.setValue(70);
        QVERIFY(!s.ValueTip()->isVisible());
        QTest::mouseRelease(&s, Qt::LeftButton, Qt::NoModifier, QPoint(150, 10));
        QVERIFY(!s.ValueTip()->isVisible());

        SliderDisplay off(nullptr, false);
        QVERIFY(!off.IsShowValueTip());
    }

    void tipPosition_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("x");
        // origin (1000, 500), width 200, text width 20: the tip's half is 20
        QTest::newRow("minimum") << 10 << 10 << 20 << 980;
        QTest::newRow("middle") << 15 << 10 << 20 << 1080;
        QTest::newRow("maximum") << 20 << 10 << 20 << 1180;
        // 200 * 1 / 3 gives 66, so x is 1000 + 66 - 20 = 1046.
        QTest::newRow("remainder dropped") << 1 << 0 << 3 << 1046;
        QTest::newRow("negative range") << -5 << -10 << 0 << 1080;
        // The span is zero here, so it cannot be divided by; the tip stays at the left end.
        QTest::newRow("empty range") << 7 << 7 << 7 << 980;
        // The span from INT_MIN to INT_MAX does not fit in an int, let alone multiplied by the
        // width, so the calculation needs a wider type.
        QTest::newRow("full int range at max") << INT_MAX << INT_MIN << INT_MAX << 1180;
        QTest::newRow("full int range at min") << INT_MIN << INT_MIN << INT_MAX << 980;
    }

    void tipPosition()
    {
        QFETCH(int, value);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, x);
        const QPoint at = SliderDisplay::TipPosition(QPoint(1000, 500), 200, value, minimum,
                                                     maximum, 20);
        QCOMPARE(at, QPoint(x, 460));
    }

    void emptyRangeStillShowsTheValue()
    {
        SliderDisplay s(nullptr, true);
        s.setOrientation(Qt::Horizontal);
        s.setRange(5, 5);
        s.resize(200, 20);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QTest::mousePress(&s, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
        QVERIFY(s.ValueTip()->isVisible());
        QCOMPARE(tipText(s), QStringLiteral("5"));
        QCOMPARE(tipCentre(s), s.mapToGlobal(QPoint(0, 0)).x());
        QTest::mouseRelease(&s, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
    }

    void wheelOverSliders()
    {
        ImageSlider image(nullptr, true);
        image.setOrientation(Qt::Horizontal);
        image.setRange(0, 100);
        image.setValue(50);
        image.resize(200, 20);
        wheel(&image, 120);
        // The two turns differ in size on purpose: a slider that followed them would end below 50
        // and not back on it.
        wheel(&image, -240);
        QCOMPARE(image.value(), 50);

        SliderDisplay plain(nullptr, true);
        plain.setOrientation(Qt::Horizontal);
        plain.setRange(0, 100);
        plain.setValue(50);
        plain.resize(200, 20);
        plain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plain));
        wheel(&plain, 120);
        QVERIFY(plain.value() != 50);
        QVERIFY(!plain.ValueTip()->isVisible());
    }
};

HALVERN_TEST_MAIN(TestSliderDisplay)
#include "tst_slider_display.moc"
