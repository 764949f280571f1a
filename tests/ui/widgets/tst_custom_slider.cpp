#include "fake_clock.h"
#include "test_env.h"

#include "widgets/custom_slider.h"

#include <QSignalSpy>
#include <QtTest>

// The progress slider of a pane: where a click lands, and the preview asked
// for when the mouse rests on it or taken away when it moves on.
class TestCustomSlider : public QObject
{
    Q_OBJECT

private slots:
    void positions_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("position");
        QTest::newRow("quarter") << 50.0 << 200 << 250;
        QTest::newRow("rounded to the pixel") << 49.6 << 200 << 250;
        QTest::newRow("left edge") << 0.0 << 200 << 0;
        QTest::newRow("right edge") << 200.0 << 200 << 1000;
        QTest::newRow("no width") << 10.0 << 0 << 0;
    }
    void positions()
    {
        QFETCH(double, x);
        QFETCH(int, width);
        QFETCH(int, position);
        QCOMPARE(CustomSlider::PositionAt(x, width), position);
    }

    void clickAndHover()
    {
        QWidget host;
        host.resize(240, 40);
        CustomSlider slider(Qt::Horizontal, &host);
        slider.setMaximum(1000);
        slider.setPageStep(0);
        slider.setGeometry(10, 10, 200, 10);
        QSignalSpy moved(&slider, &CustomSlider::moveToPos);
        QSignalSpy panel(&slider, &CustomSlider::setCtrlPanel);
        QSignalSpy hovered(&slider, &CustomSlider::sliderTimeout);
        QSignalSpy gone(&slider, &CustomSlider::mousemove);
        // The rest is timed on this clock.
        HalvernTest::FakeClock clock;
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCOMPARE(panel.count(), 1); // shown: the pane re-reports what covers it

        QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(50, 5));
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved[0][0].toInt(), 250);

        // Resting still: one preview request with the global point.
        QMouseEvent move(QEvent::MouseMove, QPointF(50, 5),
                         QPointF(slider.mapToGlobal(QPoint(50, 5))), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&slider, &move);
        QCOMPARE(gone.count(), 1); // every move takes a shown preview away
        QVERIFY(slider.HoverPending());
        clock.advance(CustomSlider::kHoverMs - 1);
        QCOMPARE(hovered.count(), 0);
        clock.advance(1);
        QCOMPARE(hovered.count(), 1);
        QCOMPARE(hovered[0][0].toPoint(), slider.mapToGlobal(QPoint(50, 5)));
        QCOMPARE(hovered[0][1].toInt(), 250);

        // Leaving before the rest is over: no preview, and the leave says so.
        QMouseEvent again(QEvent::MouseMove, QPointF(150, 5),
                          QPointF(slider.mapToGlobal(QPoint(150, 5))), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&slider, &again);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&slider, &leave);
        QCOMPARE(gone.count(), 3);
        QVERIFY(!slider.HoverPending());
        clock.advance(CustomSlider::kHoverMs + 200);
        QCOMPARE(hovered.count(), 1);
        // A leave without a pending rest says nothing.
        QApplication::sendEvent(&slider, &leave);
        QCOMPARE(gone.count(), 3);
    }
};

HALVERN_TEST_MAIN(TestCustomSlider)
#include "tst_custom_slider.moc"
