// Dialogs over a window under a real X server with a window manager (ctest
// runs this program in xvfb-run with openbox): each dialog opens above its
// parent, centred on it where the screen shows it, and what opens over a
// dialog (another dialog, a file dialog) opens centred over that dialog.
// Where a window is is read back from the screen, not from the toolkit.

#include "dialogs/dialog_ex.h"
#include "test_env.h"

#include <QFileDialog>
#include <QFrame>
#include <QScreen>
#include <QtTest>

namespace {

// The bounding box of the pixels of one colour on the whole screen.
QRect shownBoxOf(const QImage& screen, QRgb colour)
{
    int left = screen.width(), top = screen.height(), right = -1, bottom = -1;
    for (int y = 0; y < screen.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
        for (int x = 0; x < screen.width(); ++x) {
            if ((line[x] & 0xFFFFFF) != (colour & 0xFFFFFF))
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// What the X server shows now; the read is a round trip, so the server has
// done every request of the client before it.
QImage wholeScreen()
{
    QCoreApplication::processEvents();
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
}

// Where the screen shows the colour, once it shows it at the size given: the
// window manager places and frames a window in its own time.
QRect shownOnceAt(QRgb colour, const QSize& size)
{
    QRect shown;
    const bool placed = QTest::qWaitFor(
        [&] { return (shown = shownBoxOf(wholeScreen(), colour)).size() == size; }, 10000);
    Q_UNUSED(placed) // the caller's checks say what is wrong
    return shown;
}

// A dialog of the client filled with one colour of its own.
void fillWith(QDialog* dlg, const QString& colour, const QSize& size)
{
    dlg->resize(size);
    auto* fill = new QFrame(dlg);
    fill->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour));
    fill->setGeometry(QRect(QPoint(0, 0), size));
}

bool near(const QPoint& a, const QPoint& b)
{
    return (a - b).manhattanLength() <= 4;
}

QString describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestWindowStackingX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server: ctest runs it under xvfb-run with a window manager");
    }

    // Regression: half of the dialogs opened over a frameless window were
    // taken by the toolkit to be at the screen's top-left (the place the
    // window manager first reported) with a 1x1 frame, so what opened over
    // them went to that corner, or centred on the dialog's corner, under the
    // window it should have covered. Several openings, as an operator's day
    // has: each must hold.
    void nestedDialogsOpenCentredOnTop()
    {
        QWidget parent(nullptr, Qt::Window | Qt::FramelessWindowHint);
        parent.setGeometry(150, 120, 900, 640);
        parent.setStyleSheet(QStringLiteral("background-color: #20A020;"));
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        const QRect parentShown = shownOnceAt(qRgb(0x20, 0xA0, 0x20), QSize(900, 640));
        QVERIFY2(parentShown.isValid(), "the parent window is not on the screen");

        for (int round = 0; round < 4; ++round) {
            DialogEx outer(&parent);
            fillWith(&outer, QStringLiteral("#C03030"), QSize(400, 300));
            outer.show();
            QVERIFY(QTest::qWaitForWindowExposed(&outer));
            // The operator opens the next one over a dialog on the screen.
            shownOnceAt(qRgb(0xC0, 0x30, 0x30), QSize(400, 300));
            DialogEx inner(&outer);
            fillWith(&inner, QStringLiteral("#3030C0"), QSize(200, 150));
            inner.show();
            QVERIFY(QTest::qWaitForWindowExposed(&inner));

            const QRect innerShown = shownOnceAt(qRgb(0x30, 0x30, 0xC0), QSize(200, 150));
            const QImage screen = wholeScreen();
            const QRect outerShown = shownBoxOf(screen, qRgb(0xC0, 0x30, 0x30));
            const QString where = QStringLiteral("round %1: parent %2, dialog %3, inner %4")
                                      .arg(round)
                                      .arg(describe(parentShown), describe(outerShown),
                                           describe(innerShown));
            // Whole on the screen: above its parent, and the inner one above it.
            QVERIFY2(innerShown.size() == QSize(200, 150), qPrintable(where));
            QVERIFY2(outerShown.size() == QSize(400, 300), qPrintable(where));
            QVERIFY2(near(outerShown.center(), parentShown.center()), qPrintable(where));
            QVERIFY2(near(innerShown.center(), outerShown.center()), qPrintable(where));
            // The toolkit knows where the dialog is: what it places next
            // from there lands where it should.
            QVERIFY2(near(outer.mapToGlobal(QPoint(0, 0)), outerShown.topLeft()),
                     qPrintable(where));
            inner.reject();
            outer.reject();
        }
    }

    // A file dialog (a configuration export) opened over a dialog shows on
    // top, centred over that dialog, with the keyboard focus.
    void fileDialogOpensOverItsDialog()
    {
        QWidget parent(nullptr, Qt::Window | Qt::FramelessWindowHint);
        parent.setGeometry(100, 80, 1000, 700);
        parent.setStyleSheet(QStringLiteral("background-color: #20A020;"));
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        DialogEx dlg(&parent);
        fillWith(&dlg, QStringLiteral("#C03030"), QSize(700, 500));
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        const QRect dlgShown = shownOnceAt(qRgb(0xC0, 0x30, 0x30), QSize(700, 500));
        QVERIFY(dlgShown.isValid());

        QFileDialog files(&dlg, QStringLiteral("Export"));
        files.setOption(QFileDialog::DontUseNativeDialog);
        files.setAcceptMode(QFileDialog::AcceptSave);
        files.resize(500, 360);
        files.open();
        QVERIFY(QTest::qWaitForWindowExposed(&files));
        QTRY_VERIFY(files.isActiveWindow());
        // Its own picture is what the screen shows where it is, once the
        // window manager has placed it.
        QPoint at;
        const QImage own = files.grab().toImage().convertToFormat(QImage::Format_RGB32);
        int same = 0, all = 0;
        const auto shownAsOwn = [&] {
            const QImage screen = wholeScreen();
            at = files.mapToGlobal(QPoint(0, 0));
            const QImage seen = screen.copy(QRect(at, files.size()));
            same = 0;
            all = 0;
            for (int y = 0; y < own.height(); y += 3)
                for (int x = 0; x < own.width(); x += 3) {
                    ++all;
                    same += own.pixel(x, y) == seen.pixel(x, y) ? 1 : 0;
                }
            return all > 0 && same > all * 9 / 10;
        };
        QTRY_VERIFY2(shownAsOwn(), "the file dialog is not where it is said to be, "
                                   "or is under its dialog");
        // Centred with its window manager's frame, which the toolkit can
        // only guess: the window itself is a few pixels off the centre.
        const QPoint off = QRect(at, files.size()).center() - dlgShown.center();
        QVERIFY2(qAbs(off.x()) <= 50 && qAbs(off.y()) <= 50,
                 qPrintable(QStringLiteral("file dialog at %1, its dialog %2")
                                .arg(describe(QRect(at, files.size())), describe(dlgShown))));
        files.reject();
        dlg.reject();
    }
};

HALVERN_TEST_MAIN(TestWindowStackingX11)
#include "tst_window_stacking_x11.moc"
