// Dialogs over the main window under a real X server with a window manager
// (ctest runs this program in xvfb-run with openbox): each dialog opens
// above its parent, centred on it, stays above it when the parent is raised,
// and a file dialog opened from a dialog shows above that dialog.

#include "config/sys_config_dlg.h"
#include "dialogs/dialog_ex.h"
#include "frame/frame.h"
#include "service_manager.h"
#include "test_env.h"

#include <QFileDialog>
#include <QFrame>
#include <QScreen>
#include <QWindow>
#include <QtTest>

namespace {

// The share of the window's own picture that the screen shows where the
// window is: near 1 when it is on top, low when another window covers it.
double shownShare(QWidget* w)
{
    QTest::qWait(200); // let the window manager and the server settle
    QCoreApplication::processEvents();
    const QImage own = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = w->mapToGlobal(QPoint(0, 0));
    const QImage seen = w->screen()
                            ->grabWindow(0, at.x(), at.y(), w->width(), w->height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    if (own.size() != seen.size() || own.isNull())
        return 0;
    int same = 0, all = 0;
    for (int y = 0; y < own.height(); y += 3)
        for (int x = 0; x < own.width(); x += 3) {
            const QRgb a = own.pixel(x, y), b = seen.pixel(x, y);
            ++all;
            if (qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b))
                < 24)
                ++same;
        }
    return all ? double(same) / all : 0;
}

QPoint centreOf(const QWidget* w)
{
    // The native window's frame: a frameless widget's own frameGeometry()
    // reports a 1x1 frame under X11 until the window manager sends one.
    return w->windowHandle() ? w->windowHandle()->frameGeometry().center()
                             : w->frameGeometry().center();
}

} // namespace

class TestWindowStackingX11 : public QObject
{
    Q_OBJECT

    CServiceManager* svc = nullptr;
    Frame* frame = nullptr;

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server: ctest runs it under xvfb-run with a window manager");
        svc = CServiceManager::GetInstance();
        QCOMPARE(svc->StartupService(), 0);
        QCOMPARE(svc->SessionLogin("admin", HalvernTest::adminPassword(), 0), 0);
        frame = new Frame;
        frame->SetQuestionHandler([](const QString&) { return false; });
        frame->createPagesAfterLogin();
        frame->SetLoginState(true);
        QVERIFY(QTest::qWaitForWindowExposed(frame));
    }

    void cleanupTestCase()
    {
        if (!svc)
            return;
        delete frame;
        QCoreApplication::processEvents();
        svc->SessionLogout();
        svc->CleanupService();
        CServiceManager::DelInstance();
    }

    // Regression: the settings dialog bypassed the window manager, opened at
    // the screen's top-left and went under the main window once that was
    // raised; the file dialogs of its configuration export took the keyboard
    // focus under it, out of sight.
    void settingsDialogAndItsFileDialogStayOnTop()
    {
        SysConfigDlg dlg(0, frame);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QVERIFY2(shownShare(&dlg) > 0.9, "the settings dialog is not on top");
        QVERIFY((centreOf(&dlg) - centreOf(frame)).manhattanLength() <= 4);
        QVERIFY(dlg.frameGeometry().topLeft() != frame->screen()->availableGeometry().topLeft());

        // The main window raised and active: its dialog stays above it.
        frame->raise();
        frame->activateWindow();
        QTest::qWait(300);
        QVERIFY2(shownShare(&dlg) > 0.9, "the main window covers its settings dialog");

        QFileDialog files(&dlg, QStringLiteral("Export"));
        files.setOption(QFileDialog::DontUseNativeDialog);
        files.setAcceptMode(QFileDialog::AcceptSave);
        files.open();
        QVERIFY(QTest::qWaitForWindowExposed(&files));
        QTRY_VERIFY(files.isActiveWindow());
        QVERIFY2(shownShare(&files) > 0.9, "the file dialog is under the settings dialog");
        files.reject();
        dlg.reject();
    }

    // Any dialog centres on the window of its parent, also a smaller window
    // away from the screen's middle, and stays above that window.
    void dialogCentresOnItsParentWindow()
    {
        QWidget parent;
        parent.setGeometry(150, 120, 900, 640);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QTest::qWait(200);
        DialogEx dlg(&parent);
        dlg.resize(400, 300);
        // A colour of its own, unlike its parent's.
        auto* fill = new QFrame(&dlg);
        fill->setStyleSheet(QStringLiteral("background-color: #C03030;"));
        fill->setGeometry(0, 0, 400, 300);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QTest::qWait(200);
        QVERIFY2((centreOf(&dlg) - centreOf(&parent)).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("dialog centre %1,%2, parent centre %3,%4")
                                .arg(centreOf(&dlg).x())
                                .arg(centreOf(&dlg).y())
                                .arg(centreOf(&parent).x())
                                .arg(centreOf(&parent).y())));
        parent.raise();
        parent.activateWindow();
        QVERIFY2(shownShare(&dlg) > 0.9, "the parent covers its dialog");
    }
};

HALVERN_TEST_MAIN(TestWindowStackingX11)
#include "tst_window_stacking_x11.moc"
