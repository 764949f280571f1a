#include "mouse_input.h"
#include "test_env.h"

#include "dialogs/dialog_ex.h"
#include "dialogs/dialog_title.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace HalvernTest;

class TestDialogEx : public QObject
{
    Q_OBJECT

private:
    void showAt(DialogEx& d, QRect geo)
    {
        d.setGeometry(geo);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.setGeometry(geo);
        QTRY_COMPARE(d.geometry(), geo);
    }

private slots:
    void titleButtonAreaIsRightmost70Pixels_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("inTitle");
        QTest::newRow("left part") << 10 << true;
        QTest::newRow("last pixel before the area") << 400 - 2 - 71 << true;
        QTest::newRow("first pixel of the area") << 400 - 2 - 70 << false;
        QTest::newRow("right end") << 395 << false;
    }

    void titleButtonAreaIsRightmost70Pixels()
    {
        QFETCH(int, x);
        QFETCH(bool, inTitle);
        DialogEx d;
        showAt(d, QRect(100, 100, 400, 300));
        DialogTitle* t = d.Title();
        QCOMPARE(t->width(), 398);
        QCOMPARE(t->height(), DialogEx::kTitleHeight);

        // a drag from there moves the window only outside the button area
        drag(t, QPoint(x, 10), QPoint(x + 30, 25));
        QCOMPARE(d.pos(), inTitle ? QPoint(130, 115) : QPoint(100, 100));

        QSignalSpy max(t, &DialogTitle::maxWdtSig);
        doubleClick(t, QPoint(x, 10));
        QCOMPARE(max.count(), inTitle ? 1 : 0);
        QCOMPARE(d.IsMaximized(), inTitle);
    }

    void doubleClickMaximisesAndRestores()
    {
        DialogEx d;
        const QRect normal(100, 100, 400, 300);
        showAt(d, normal);
        QVERIFY(d.Title()->GetMaxButton()->isVisible());
        doubleClick(d.Title(), QPoint(20, 10));
        QVERIFY(d.IsMaximized());
        QVERIFY(d.Title()->GetMaxButton()->isChecked());
        QCOMPARE(d.contentsMargins(), QMargins(0, 0, 0, 0));

        // a maximised dialog is not moved by its title
        const QPoint before = d.pos();
        drag(d.Title(), QPoint(20, 10), QPoint(80, 40));
        QCOMPARE(d.pos(), before);

        doubleClick(d.Title(), QPoint(20, 10));
        QVERIFY(!d.IsMaximized());
        QVERIFY(!d.Title()->GetMaxButton()->isChecked());
        QTRY_COMPARE(d.geometry(), normal);
        QCOMPARE(d.contentsMargins(), QMargins(1, 1, 1, 1));
    }

    void titleCloseReturnsZeroAndRestores()
    {
        DialogEx d;
        const QRect normal(100, 100, 400, 300);
        d.setGeometry(normal);
        QSignalSpy guide(&d, &DialogEx::sigCloseGuideDialog);
        QTimer::singleShot(0, &d, [&] {
            d.OnMaxWindow();
            QVERIFY(d.IsMaximized());
            d.Title()->GetCloseButton()->click();
        });
        QCOMPARE(d.exec(), 0);
        QCOMPARE(guide.count(), 1);
        QVERIFY(!d.IsMaximized());
    }

    void escapeRejectsWithoutGuideSignal()
    {
        DialogEx d;
        QSignalSpy guide(&d, &DialogEx::sigCloseGuideDialog);
        QTimer::singleShot(0, &d, [&] { QTest::keyClick(&d, Qt::Key_Escape); });
        QCOMPARE(d.exec(), 0);
        QCOMPARE(guide.count(), 0);
    }

    void fixedSizeHasNoMaximiseAndNoResize()
    {
        DialogEx d;
        d.setFixedSize(400, 300);
        showAt(d, QRect(100, 100, 400, 300));
        QVERIFY(!d.IsResizable());
        QVERIFY(d.Title()->GetMaxButton()->isHidden());

        hover(&d, QPoint(1, 150)); // on the left border band
        QCOMPARE(d.EdgeCode(), int(DialogEx::EDGE_NONE));
        QCOMPARE(d.cursor().shape(), Qt::ArrowCursor);
        drag(&d, QPoint(1, 150), QPoint(-40, 150));
        QCOMPARE(d.geometry(), QRect(100, 100, 400, 300));

        doubleClick(d.Title(), QPoint(20, 10));
        QVERIFY(!d.IsMaximized());
    }

    void fixedHorizontalPolicyTurnsResizingOff()
    {
        DialogEx d;
        d.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        showAt(d, QRect(100, 100, 400, 300));
        QVERIFY(!d.IsResizable());
        QVERIFY(d.Title()->GetMaxButton()->isHidden());
    }

    void setResizableTrueHidesMaximiseButKeepsResizing()
    {
        DialogEx d;
        d.SetResizable(true);
        showAt(d, QRect(100, 100, 400, 300));
        QVERIFY(d.Title()->GetMaxButton()->isHidden());
        hover(&d, QPoint(398, 150));
        QCOMPARE(d.EdgeCode(), int(DialogEx::EDGE_RIGHT));
        QCOMPARE(d.cursor().shape(), Qt::SizeHorCursor);
        drag(&d, QPoint(398, 150), QPoint(448, 150));
        QCOMPARE(d.geometry(), QRect(100, 100, 450, 300));
        doubleClick(d.Title(), QPoint(20, 10));
        QVERIFY(d.IsMaximized());
    }

    void borderDragStopsAtLimits()
    {
        DialogEx d;
        d.setMinimumSize(300, 200);
        showAt(d, QRect(100, 100, 400, 300));

        // a press and drag before any hover has found an edge does nothing
        drag(&d, QPoint(1, 150), QPoint(-50, 150));
        QCOMPARE(d.geometry(), QRect(100, 100, 400, 300));

        hover(&d, QPoint(1, 150));
        QCOMPARE(d.EdgeCode(), int(DialogEx::EDGE_LEFT));
        drag(&d, QPoint(1, 150), QPoint(-20, 150));
        QCOMPARE(d.geometry(), QRect(79, 100, 421, 300));

        // left edge inward up to the minimum width: it stays where it was
        hover(&d, QPoint(1, 150));
        drag(&d, QPoint(1, 150), QPoint(122, 150));
        QCOMPARE(d.geometry(), QRect(79, 100, 421, 300));

        // right edge inward past the minimum: the toolkit bounds it
        hover(&d, QPoint(419, 150));
        QCOMPARE(d.EdgeCode(), int(DialogEx::EDGE_RIGHT));
        drag(&d, QPoint(419, 150), QPoint(100, 150));
        QCOMPARE(d.size(), QSize(300, 300));

        hover(&d, QPoint(1, 1));
        QCOMPARE(d.EdgeCode(), int(DialogEx::EDGE_TOP_LEFT));
        QCOMPARE(d.cursor().shape(), Qt::SizeFDiagCursor);
        hover(&d, QPoint(150, 150));
        QCOMPARE(d.EdgeCode(), int(DialogEx::EDGE_NONE));
    }

    void titleFollowsWindowTitleAtShow()
    {
        DialogEx d;
        d.setWindowTitle(QStringLiteral("Later title"));
        showAt(d, QRect(100, 100, 400, 300));
        QCOMPARE(d.Title()->GetTitle(), QStringLiteral("Later title"));
    }
};

HALVERN_TEST_MAIN(TestDialogEx)
#include "tst_dialog_ex.moc"
