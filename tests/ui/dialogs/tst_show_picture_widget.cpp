#include "test_env.h"

#include "widgets/show_picture_widget.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

QString makePicture(const QString& name, QColor colour)
{
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(colour);
    const QString path = HalvernTest::dataDir() + name;
    img.save(path, "PNG");
    return path;
}

SNAP_LIST snaps(CHN_ID chn, const QStringList& paths)
{
    SNAP_LIST list;
    for (const QString& p : paths) {
        CSnapBean s;
        s.chnId = chn;
        s.path = p;
        list.push_back(s);
    }
    return list;
}

void wheel(QWidget* w, QPoint pos, int delta)
{
    QWheelEvent ev(QPointF(pos), QPointF(w->mapToGlobal(pos)), QPoint(), QPoint(0, delta),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &ev);
}

} // namespace

class TestShowPictureWidget : public QObject
{
    Q_OBJECT

    QString a0, a1, b0, b1;

private slots:
    void initTestCase()
    {
        a0 = makePicture(QStringLiteral("a0.png"), Qt::red);
        a1 = makePicture(QStringLiteral("a1.png"), Qt::green);
        b0 = makePicture(QStringLiteral("b0.png"), Qt::blue);
        b1 = makePicture(QStringLiteral("b1.png"), Qt::yellow);
    }

    void walksChannelsInARing()
    {
        CShowPictureWidget w;
        w.resize(400, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QSignalSpy changed(&w, &CShowPictureWidget::picture_changed);
        std::map<CHN_ID, SNAP_LIST> map;
        map[9] = snaps(9, {b0, b1});
        map[5] = snaps(5, {a0, a1});
        w.SetPictures(map);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.takeFirst(), (QList<QVariant>{CHN_ID(5), 0}));

        w.on_btnNext_clicked(); // 5/1
        w.on_btnNext_clicked(); // 9/0
        w.on_btnNext_clicked(); // 9/1
        w.on_btnNext_clicked(); // wraps to 5/0
        QCOMPARE(changed.count(), 4);
        QCOMPARE(changed.last(), (QList<QVariant>{CHN_ID(5), 0}));
        w.on_btnPrev_clicked(); // wraps back to 9/1
        QCOMPARE(changed.last(), (QList<QVariant>{CHN_ID(9), 1}));
        QVERIFY(w.HasPicture());
        QCOMPARE(w.ShownSize(), QSize(400, 300)); // stretched to the widget

        // preview: no echo; unknown channel shows index of the current list
        changed.clear();
        w.PicturePreview(5, 1);
        QCOMPARE(w.CurrentIndex(), 1);
        w.PicturePreview(77, 0);
        QCOMPARE(w.CurrentIndex(), 0);
        w.PicturePreview(9, 5); // switches the list, shows nothing new
        QCOMPARE(w.CurrentIndex(), 0);
        QCOMPARE(changed.count(), 0);
        w.on_btnNext_clicked(); // next within channel 9 now
        QCOMPARE(changed.last(), (QList<QVariant>{CHN_ID(9), 1}));
    }

    void emptyChannelStopsTheWalk()
    {
        CShowPictureWidget w;
        w.resize(400, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        std::map<CHN_ID, SNAP_LIST> map;
        map[1] = snaps(1, {a0});
        map[2] = SNAP_LIST();
        w.SetPictures(map);
        QSignalSpy changed(&w, &CShowPictureWidget::picture_changed);
        QSignalSpy rows(&w, &CShowPictureWidget::linkPictureRow);
        w.on_btnNext_clicked(); // into the empty channel: old picture stays
        QVERIFY(w.HasPicture());
        w.on_btnNext_clicked();
        w.on_btnPrev_clicked();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(rows.count(), 3);

        w.SetPictures(std::map<CHN_ID, SNAP_LIST>());
        QVERIFY(!w.HasPicture());
        QCOMPARE(changed.count(), 0);
    }

    void linkedRowCounts()
    {
        CShowPictureWidget w;
        QSignalSpy rows(&w, &CShowPictureWidget::linkPictureRow);
        w.on_btnPrev_clicked();
        QCOMPARE(rows.last().at(0).toInt(), -2);
        w.ClearPictures();
        w.on_btnNext_clicked();
        QCOMPARE(rows.last().at(0).toInt(), 1);
        QFile f(a0);
        QVERIFY(f.open(QIODevice::ReadOnly));
        w.SetPictureData(7, f.readAll());
        QVERIFY(w.HasPicture());
        QCOMPARE(w.GetPictureIndex(), 7);
        w.ClearPicture();
        QVERIFY(!w.HasPicture());
        QCOMPARE(w.GetPictureIndex(), 7);
    }

    void wheelZoomLevels_data()
    {
        QTest::addColumn<QVector<int>>("deltas");
        QTest::addColumn<double>("zoom");
        QTest::newRow("ten steps up end at 5") << QVector<int>(10, 120) << 5.0;
        QTest::newRow("one step down from 1 stays") << QVector<int>{-120} << 1.0;
        QTest::newRow("delta 0 zooms out") << QVector<int>{120, 120, 0} << 1.5;
        QTest::newRow("up twice") << QVector<int>{120, 120} << 2.0;
    }

    void wheelZoomLevels()
    {
        QFETCH(QVector<int>, deltas);
        QFETCH(double, zoom);
        CShowPictureWidget w;
        w.resize(400, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        std::map<CHN_ID, SNAP_LIST> map;
        map[1] = snaps(1, {a0});
        w.SetPictures(map);
        for (int d : deltas)
            wheel(&w, QPoint(100, 100), d);
        QCOMPARE(w.Zoom(), zoom);
        QCOMPARE(w.ShownSize(), QSize(int(400 * zoom), int(300 * zoom)));
    }

    void zoomKeepsPointAndDragClamps()
    {
        CShowPictureWidget w;
        w.resize(400, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        std::map<CHN_ID, SNAP_LIST> map;
        map[1] = snaps(1, {a0, a1});
        w.SetPictures(map);
        wheel(&w, QPoint(100, 60), 120);
        wheel(&w, QPoint(100, 60), 120); // 2.0 about (100, 60)
        QCOMPARE(w.ShownSize(), QSize(800, 600));
        QCOMPARE(w.Offset(), QPoint(-100, -60));

        QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
        QMouseEvent move(QEvent::MouseMove, QPoint(-900, -900), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&w, &move);
        QCOMPARE(w.Offset(), QPoint(-400, -300));
        QMouseEvent back(QEvent::MouseMove, QPoint(2000, 2000), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&w, &back);
        QCOMPARE(w.Offset(), QPoint(0, 0));
        QTest::mouseRelease(&w, Qt::LeftButton);

        // resize and another picture fit again
        wheel(&w, QPoint(10, 10), 120);
        w.resize(500, 300);
        QCOMPARE(w.Zoom(), 1.0);
        QCOMPARE(w.Offset(), QPoint(0, 0));
        wheel(&w, QPoint(10, 10), 120);
        w.on_btnNext_clicked();
        QCOMPARE(w.Zoom(), 1.0);
        QCOMPARE(w.ShownSize(), QSize(500, 300));
    }
};

HALVERN_TEST_MAIN(TestShowPictureWidget)
#include "tst_show_picture_widget.moc"
