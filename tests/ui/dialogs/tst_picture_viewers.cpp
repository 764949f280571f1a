/*
 * Checks two picture widgets: PictureFullScreen, which fits a pixmap to its window, and
 * PictureEnlarge, which shows a picture in a label and can open it in a full-screen view of its
 * own. PictureEnlarge keeps a source picture apart from what the label shows, and the full-screen
 * view is given the source. Default pictures switch the enlarging off. The overlay buttons follow
 * Enter and Leave events, which the tests send directly so that the real cursor does not matter.
 */
#include "library_events.h"
#include "test_env.h"

#include "skin/style_sheet.h"
#include "widgets/picture_enlarge.h"
#include "widgets/picture_full_screen.h"

#include <QGraphicsScene>
#include <QLayout>
#include <QPushButton>
#include <QtTest>

namespace {

// Filled because a new QPixmap has undefined content; the tests look at its size only.
QPixmap picture(int w, int h)
{
    QPixmap p(w, h);
    p.fill(Qt::darkCyan);
    return p;
}

} // namespace

class TestPictureViewers : public QObject
{
    Q_OBJECT

private slots:
    // The 1920x1080 window leaves 1918x1078 for the picture. With the aspect kept, the height
    // decides: 1600x1200 becomes 1078 * 1600 / 1200 = 1437 wide, and 4000x1000 becomes 4312 wide,
    // which is more than the window holds. Without it the picture takes the whole 1918x1078.
    void fullScreenScaling_data()
    {
        QTest::addColumn<bool>("keepAspect");
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("4:3 centred between bands")
            << true << QSize(1600, 1200) << QSize(1437, 1078);
        QTest::newRow("wide picture wider than the window")
            << true << QSize(4000, 1000) << QSize(4312, 1078);
        QTest::newRow("stretched") << false << QSize(1600, 1200) << QSize(1918, 1078);
        QTest::newRow("no picture, no scene content") << true << QSize(0, 0) << QSize(0, 0);
    }

    void fullScreenScaling()
    {
        QFETCH(bool, keepAspect);
        QFETCH(QSize, source);
        QFETCH(QSize, shown);
        PictureFullScreen fs(keepAspect, nullptr);
        fs.resize(1920, 1080);
        // A 0x0 source stands for no picture and is passed as a null pixmap.
        fs.SetPixmap(source.isEmpty() ? QPixmap() : picture(source.width(), source.height()));
        QCOMPARE(fs.ShownSize(), shown);
        QCOMPARE(fs.View()->Scene()->sceneRect().size().toSize(), shown);
        QCOMPARE(fs.styleSheet().isEmpty(), !keepAspect);
    }

    void fullScreenKeysAndSecondPicture()
    {
        QWidget owner;
        PictureFullScreen fs(true, &owner);
        fs.resize(800, 600);
        fs.SetPixmap(picture(400, 300));
        fs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fs));
        QTest::keyPress(&fs, Qt::Key_Escape);
        QVERIFY(fs.isVisible()); // not before the release
        QTest::keyRelease(&fs, Qt::Key_A);
        QVERIFY(fs.isVisible());
        QTest::keyRelease(&fs, Qt::Key_Escape);
        QVERIFY(fs.isHidden());

        fs.SetPixmap(picture(200, 100));
        // The second picture must replace the first in the scene, not lie on top of it.
        QCOMPARE(fs.View()->Scene()->items().size(), 1);

        QEvent enter(QEvent::Enter);
        fs.show();
        QApplication::sendEvent(&fs, &enter);
        QVERIFY(fs.CloseButton()->isVisible());
        // QRect counts its right edge as x + width - 1, so a button flush with the right side ends
        // at width() - 1; its top is one pixel down.
        QCOMPARE(fs.CloseButton()->geometry().topRight(), QPoint(fs.width() - 1, 1));
        fs.CloseButton()->click();
        QVERIFY(fs.isHidden());
    }

    void enlargeFixedWidthKeepsTheSource()
    {
        PictureEnlarge box;
        box.SetPixMapFixedWidth(picture(640, 480), 160);
        // 640x480 at width 160 gives 160 * 480 / 640 = 120. Minimum and maximum are pinned to the
        // same size, so a layout cannot stretch the label.
        QCOMPARE(box.Label()->size(), QSize(160, 120));
        QCOMPARE(box.Label()->minimumSize(), QSize(160, 120));
        QCOMPARE(box.Label()->maximumSize(), QSize(160, 120));
        QCOMPARE(box.Label()->pixmap(Qt::ReturnByValue).size(), QSize(160, 120));
        // Of 752 pixels in height 750 are left for the picture, and 750 * 640 / 480 = 1000.
        box.FullScreen()->resize(1000, 752);
        box.OnFullScreen();
        QCOMPARE(box.FullScreen()->ShownSize(), QSize(1000, 750)); // from the 640x480 source
        box.FullScreen()->hide();

        // 60 * 640 / 480 = 80. The new size also has to get past the 160x120 limits set by the
        // call before.
        box.SetPixMapFixedHeight(picture(640, 480), 60);
        QCOMPARE(box.Label()->size(), QSize(80, 60));
    }

    void enlargeTwoPicturesShowsTheSecondFullScreen()
    {
        PictureEnlarge box;
        // The two sizes differ so that the checks can tell which picture went to the label and
        // which became the source.
        box.SetPixmaps(picture(50, 50), picture(300, 100));
        QCOMPARE(box.Label()->pixmap(Qt::ReturnByValue).size(), QSize(50, 50));
        QCOMPARE(box.SourcePicture().size(), QSize(300, 100));
    }

    void defaultPictures()
    {
        PictureEnlarge box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));

        box.ShowDefaultPicture(1);
        QVERIFY(!box.enlargeable);
        QVERIFY(!box.Label()->doubleClickEnabled);
        QCOMPARE(box.Label()->styleSheet(), StyleSheet::GetInstance()->GetStyle(615));
        const QPixmap access(StyleSheet::GetInstance()->GetStyle(614));
        // The style entry is used as a picture's path and may not load; the label's size means
        // something only if it did.
        if (!access.isNull())
            QCOMPARE(box.Label()->pixmap(Qt::ReturnByValue).size(), QSize(102, 108));

        const QPixmap face(StyleSheet::GetInstance()->GetStyle(600));
        box.ShowDefaultPicture(0);
        // The height of the face picture scaled to 200 wide, rounded down: 400x300 gives 150 and a
        // limit of 154. A picture that did not load has width 0, so the division is skipped and
        // the limit is 4.
        const int h = face.width() == 0 ? 0 : face.height() * 200 / face.width();
        QCOMPARE(box.Label()->maximumHeight(), h + 4);

        box.ShowDefaultPicture(2);
        QVERIFY(box.Label()->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(!box.enlargeable);

        // no enlarge button over a default picture, and no full screen
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&box, &enter);
        QVERIFY(box.EnlargeButton()->isHidden());
        QTest::mouseDClick(box.Label(), Qt::LeftButton);
        QVERIFY(box.FullScreen()->isHidden());

        // cleared, it still knows it shows a default, so a skin switch restores it
        box.ShowDefaultPicture(0);
        box.ClearPicture();
        QVERIFY(box.IsShowingDefault());
        // If the face picture did not load, both sides are null and the check still holds.
        HalvernTest::deliverEvent(&box, CEventBean(134));
        QCOMPARE(box.Label()->pixmap(Qt::ReturnByValue).isNull(), face.isNull());
    }

    void enlargeButtonFollowsTheFlag()
    {
        PictureEnlarge box;
        box.resize(300, 200);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.SetPixmap(picture(100, 100));
        // The button's place is checked against the label's size, so the layout has to settle
        // before the Enter event.
        box.layout()->activate();
        QCoreApplication::processEvents();
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&box, &enter);
        QVERIFY(box.EnlargeButton()->isVisible());
        QCOMPARE(box.EnlargeButton()->geometry().bottomRight(),
                 QPoint(box.Label()->width() - 1, box.Label()->height() - 1));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&box, &leave);
        QVERIFY(box.EnlargeButton()->isHidden());

        // the press, not the click, opens the full-screen view
        QTest::mousePress(box.EnlargeButton(), Qt::LeftButton);
        // Waited for, since the view need not be up yet when mousePress returns; the release is
        // sent only after it.
        QTRY_VERIFY(box.FullScreen()->isVisible());
        QTest::mouseRelease(box.EnlargeButton(), Qt::LeftButton);
        box.FullScreen()->hide();
    }
};

HALVERN_TEST_MAIN(TestPictureViewers)
#include "tst_picture_viewers.moc"
