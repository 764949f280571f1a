// The client's windows under a real X server that offers GL: prepared as the
// client's main() prepares the process, a window and a dialog show what they
// paint, on plain raster surfaces, and no GL driver is loaded into the
// process for them.

#include "common/window_surfaces.h"
#include "test_env.h"

#include <QDialog>
#include <QFile>
#include <QScreen>
#include <QWindow>
#include <QtTest>

namespace {

// The GL drivers mapped into this process ("swrast_dri.so" and the like).
QStringList rasterWindowsGlDrivers()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no /proc/self/maps)")};
    QStringList drivers;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int slash = line.lastIndexOf('/');
        const QString file = QString::fromLocal8Bit(line.mid(slash + 1));
        if (slash >= 0 && file.endsWith(QLatin1String("_dri.so")) && !drivers.contains(file))
            drivers << file;
    }
    return drivers;
}

// How much of the window's area the screen shows in the colour.
double rasterWindowsShownShare(const QWidget& w, const QColor& colour)
{
    QCoreApplication::processEvents();
    const QPoint at = w.mapToGlobal(QPoint(0, 0));
    const QImage seen = QGuiApplication::primaryScreen()
                            ->grabWindow(0, at.x(), at.y(), w.width(), w.height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    int same = 0, all = 0;
    for (int y = 0; y < seen.height(); y += 4)
        for (int x = 0; x < seen.width(); x += 4) {
            ++all;
            same += (seen.pixel(x, y) & 0xFFFFFF) == (colour.rgb() & 0xFFFFFF) ? 1 : 0;
        }
    return all ? double(same) / all : 0.0;
}

} // namespace

class TestRasterWindowsX11 : public QObject
{
    Q_OBJECT

private slots:
    void windowsShowWithoutGl_data()
    {
        QTest::addColumn<bool>("dialog");
        QTest::newRow("main window") << false;
        QTest::newRow("dialog") << true;
    }

    void windowsShowWithoutGl()
    {
        QFETCH(bool, dialog);
        QScopedPointer<QWidget> w(dialog ? new QDialog : new QWidget);
        const QColor colour(30, 160, 90);
        w->setAutoFillBackground(true);
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, colour);
        w->setPalette(pal);
        w->setGeometry(200, 200, 320, 200);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.data()));
        QTRY_VERIFY2(rasterWindowsShownShare(*w, colour) > 0.9,
                     "the window does not show what it paints");
        QVERIFY(w->windowHandle());
        QCOMPARE(w->windowHandle()->surfaceType(), QSurface::RasterSurface);
        QVERIFY2(rasterWindowsGlDrivers().isEmpty(),
                 qPrintable(rasterWindowsGlDrivers().join(QLatin1Char(' '))));
    }
};

int main(int argc, char** argv)
{
    UseRasterWindowsOnly();
    HalvernTest::prepareEnvironment();
    QApplication app(argc, argv);
    TestRasterWindowsX11 tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_raster_windows_x11.moc"
