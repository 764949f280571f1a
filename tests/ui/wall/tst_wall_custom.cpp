// The "Custom" split dialog's checks and limits, and the canvas's area
// marker: its outline inside its rectangle and the geometry it comes back to.

#include "pop_reader.h"
#include "test_env.h"
#include "wall/custom_wall.h"
#include "widgets/line_edit_ex.h"

#include <QImage>
#include <QPushButton>
#include <QtTest>

// Drives the split dialog through its edits, its OK button and the Return key, and paints the area
// marker into an image to read single pixels. The methods share the host widget, parent of the
// dialogs; each builds its own dialog or canvas on the stack, so they can run in any order.
class TestWallCustom : public QObject
{
    Q_OBJECT

    QWidget host;

private slots:
    void okNeedsBothFieldsAndEnterPressesIt()
    {
        HalvernTest::PopCollector pops(&host);
        CustomWall dlg(2, 3, 8, 6, &host);
        int rows = 0;
        int cols = 0;
        // GetRowCol gives rows first while QPoint takes x first, so 2 rows and 3 columns compare
        // as QPoint(3, 2).
        dlg.GetRowCol(rows, cols);
        QCOMPARE(QPoint(cols, rows), QPoint(3, 2));
        dlg.RowEdit()->clear();
        QTest::mouseClick(dlg.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
        QCOMPARE(pops.all(), QStringList{"The row or column cannot be empty."});
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        dlg.GetRowCol(rows, cols);
        QCOMPARE(rows, 0);

        dlg.RowEdit()->setText("4");
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QTest::keyClick(&dlg, Qt::Key_Return);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        dlg.GetRowCol(rows, cols);
        QCOMPARE(QPoint(cols, rows), QPoint(3, 4));
    }

    void columnsClampToTheirMaximum()
    {
        CustomWall dlg(1, 1, 8, 6, &host);
        dlg.ColumnEdit()->setText("9");
        // setText does not send editingFinished, so it is emitted by hand to run the check: 9
        // becomes 6, the last constructor argument.
        emit dlg.ColumnEdit()->editingFinished();
        QCOMPARE(dlg.ColumnEdit()->text(), QString("6"));
    }

    void markerOutlineAndGeometry()
    {
        QWidget canvas;
        canvas.resize(400, 300);
        WallCustomScreen marker(&canvas);
        canvas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));
        marker.setGeometry(30, 40, 100, 50);
        QCOMPARE(marker.RememberedGeometry(), QRect(30, 40, 100, 50));
        QImage image(100, 50, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        marker.render(&image);
        const QRgb line = QColor("#333333").rgb();
        // In a 100 x 50 image x ends at 99 and y at 49, so the points lie on the left, right, top
        // and bottom edges.
        for (const QPoint& p : {QPoint(0, 10), QPoint(99, 10), QPoint(50, 0), QPoint(50, 49)})
            QCOMPARE(image.pixel(p), line);
        QVERIFY(image.pixel(50, 25) != line);

        // Moved away, it comes back to where it was last sized.
        marker.move(0, 0);
        BringToFront(&marker);
        QCOMPARE(marker.geometry(), QRect(30, 40, 100, 50));
    }
};

HALVERN_TEST_MAIN(TestWallCustom)
#include "tst_wall_custom.moc"
