// The library's presenter under a real X server: what it puts into a pane's
// window, a still layer kept by the server with the moving parts put back and
// drawn there frame after frame, is on screen exactly the picture the
// engine means (no trail of the parts before, no other colour), also after
// a new still layer and after a whole picture in between.

#include "base/test_picture.h"
#include "media/picture_looks.h"
#include "media/window_presenter.h"
#include "test_env.h"

#include <QScreen>
#include <QtTest>

#include <cstring>
#include <memory>

using svc::media::SharedPicture;
using svc::media::WindowPresenter;

namespace {

// A pane's window that Qt leaves alone once shown.
class PresenterPane : public QWidget
{
public:
    explicit PresenterPane(QWidget* parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {}
};

QImage presenterStill(const QSize& size, const QString& name, qint64 ms)
{
    QImage img(size, QImage::Format_RGB32);
    svc::media::PictureInfo info;
    info.chnId = 7;
    info.name = name;
    info.streamWidth = 1920;
    info.streamHeight = 1080;
    info.timeMs = ms;
    svc::media::drawStill(img, info);
    return img;
}

QImage presenterExpected(const QImage& still, qint64 motionMs)
{
    QImage img = still.copy();
    if (motionMs >= 0)
        svc::media::drawMotion(img, motionMs);
    return img;
}

QImage presenterOnScreen(QWidget* w)
{
    return w->screen()
        ->grabWindow(w->winId(), 0, 0, w->width(), w->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

int presenterPixelsOff(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int off = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            off += (a.pixel(x, y) & 0xFFFFFFu) != (b.pixel(x, y) & 0xFFFFFFu);
    return off;
}

// A top-level window holding one pane of `size` at (20, 20), shown.
struct ShownPane
{
    QWidget window;
    PresenterPane* pane = nullptr;
    quint32 id = 0;

    explicit ShownPane(const QSize& size)
    {
        window.resize(size + QSize(40, 40));
        pane = new PresenterPane(&window);
        pane->setGeometry(QRect(QPoint(20, 20), size));
        id = quint32(pane->winId());
        window.show();
    }
    // On the screen, with the events of its showing handled.
    bool exposed()
    {
        const bool shownOnScreen = QTest::qWaitForWindowExposed(&window);
        QCoreApplication::processEvents();
        return shownOnScreen;
    }
};

struct PresenterStep
{
    int still;  // 0 or 1: which still layer; 2: a whole picture of its own
    qint64 ms;  // the moving parts' time
    bool whole; // the window may show anything
};

} // namespace

Q_DECLARE_METATYPE(QVector<PresenterStep>)

class TestWindowPresenterX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server: ctest runs it under xvfb-run with a window manager");
        QVERIFY2(WindowPresenter::get(), "the X server offers shared memory pictures");
    }

    void screenShowsTheMeantPicture_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QVector<PresenterStep>>("steps");
        // The bar moves on a few pixels a frame, the ball up or down; 2300 ms
        // and 2900 ms are far apart (nothing of the parts overlaps).
        const QVector<PresenterStep> frames = {{0, 1000, true},
                                               {0, 1040, false},
                                               {0, 1080, false},
                                               {0, 2300, false},
                                               {0, 2900, false}};
        QTest::newRow("frames over one still layer") << QSize(320, 180) << frames;
        QTest::newRow("odd size") << QSize(199, 113) << frames;
        QTest::newRow("a new still layer each second")
            << QSize(320, 180)
            << QVector<PresenterStep>{{0, 1000, true},  {0, 1040, false}, {1, 2000, false},
                                      {1, 2040, false}, {0, 3000, false}, {0, 3040, false}};
        QTest::newRow("a whole picture between frames") << QSize(320, 180)
                                                        << QVector<PresenterStep>{{0, 1000, true},
                                                                                  {0, 1040, false},
                                                                                  {2, -1, false},
                                                                                  {0, 1120, false},
                                                                                  {0, 1160, false}};
        QTest::newRow("painted over by the GUI meanwhile")
            << QSize(320, 180)
            << QVector<PresenterStep>{{0, 1000, true}, {0, 1040, false}, {0, 2500, true}};
    }

    void screenShowsTheMeantPicture()
    {
        QFETCH(QSize, size);
        QFETCH(QVector<PresenterStep>, steps);
        ShownPane shown(size);
        QVERIFY(shown.exposed());
        PresenterPane* pane = shown.pane;
        const quint32 id = shown.id;

        const std::shared_ptr<WindowPresenter> presenter = WindowPresenter::get();
        QVERIFY(presenter->accepts(id));
        const QImage stills[] = {presenterStill(size, QStringLiteral("Gate"), 1000),
                                 presenterStill(size, QStringLiteral("Yard"), 2000)};
        QImage other(size, QImage::Format_RGB32);
        other.fill(QColor(10, 200, 90));
        std::unique_ptr<SharedPicture> buffer;
        for (int i = 0; i < steps.size(); ++i) {
            const PresenterStep& step = steps[i];
            if (step.whole && i > 0) {
                // What Qt would paint there: anything but the picture.
                QImage grey(size, QImage::Format_RGB32);
                grey.fill(Qt::gray);
                std::unique_ptr<SharedPicture> qtBuffer;
                QVERIFY(presenter->put(id, grey, -1, true, qtBuffer));
                presenter->sync();
            }
            const QImage& picture = step.still == 2 ? other : stills[step.still];
            QVERIFY(presenter->put(id, picture, step.ms, step.whole, buffer));
            presenter->sync();
            const QImage expected = presenterExpected(picture, step.ms);
            int off = -1;
            // The server has drawn it once sync() returned; the grab goes
            // through Qt's own connection.
            QTRY_COMPARE_WITH_TIMEOUT(off = presenterPixelsOff(presenterOnScreen(pane), expected),
                                      0, 5000);
            QVERIFY2(off == 0,
                     qPrintable(QStringLiteral("step %1: %2 pixels off").arg(i).arg(off)));
        }
    }

    // Second after second a camera's still layer is drawn through its cache
    // and sent only where it changed; the screen shows each second's layer
    // with the moving parts over it, also after the GUI painted the window,
    // and after a layer the display does not keep was named as the base.
    void stillLayersGoWhereTheyChanged()
    {
        const QSize size(320, 180);
        ShownPane shown(size);
        QVERIFY(shown.exposed());
        PresenterPane* pane = shown.pane;
        const quint32 id = shown.id;
        const std::shared_ptr<WindowPresenter> presenter = WindowPresenter::get();
        QVERIFY(presenter->accepts(id));

        svc::media::PictureInfo info;
        info.chnId = 9;
        info.name = QStringLiteral("Dock");
        svc::media::StillLayerCache cache;
        QImage turns[2] = {QImage(size, QImage::Format_RGB32), QImage(size, QImage::Format_RGB32)};
        std::unique_ptr<SharedPicture> buffer;
        bool patched = false;
        for (int second = 0; second < 5; ++second) {
            info.timeMs = 1700000000000 + qint64(second) * 1000;
            QImage& still = turns[second % 2];
            svc::media::drawStill(still, info, cache);
            patched = patched || cache.previous != 0;
            const bool gui = second == 3; // Qt painted the window meanwhile
            if (gui) {
                QImage grey(size, QImage::Format_RGB32);
                grey.fill(Qt::gray);
                std::unique_ptr<SharedPicture> qtBuffer;
                QVERIFY(presenter->put(id, grey, -1, true, qtBuffer));
                presenter->sync();
            }
            // The fourth names a base the display does not keep.
            const qint64 base = second == 4 ? qint64(12345) : cache.previous;
            for (int frame = 0; frame < 2; ++frame) {
                const qint64 ms = info.timeMs + frame * 40;
                QVERIFY(presenter->put(id, still, ms, gui && frame == 0, buffer,
                                       frame == 0 && base ? &cache.changing : nullptr, base));
                presenter->sync();
                const QImage expected = presenterExpected(still, ms);
                int off = -1;
                QTRY_COMPARE_WITH_TIMEOUT(
                    off = presenterPixelsOff(presenterOnScreen(pane), expected), 0, 5000);
                QVERIFY2(off == 0, qPrintable(QStringLiteral("second %1, frame %2: %3 pixels off")
                                                  .arg(second)
                                                  .arg(frame)
                                                  .arg(off)));
            }
        }
        QVERIFY(patched);
    }

    void laidOutPicturesGoWhereTheyChanged_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("mode");
        // ms of each frame; -1: the GUI painted the window before it; -2: a
        // look was made and never put before it.
        QTest::addColumn<QVector<qint64>>("frames");
        const QVector<qint64> frames = {1000, 1040, 1080, 1120, 2300, 2900};
        QTest::newRow("round, frame after frame") << QSize(320, 180) << 0 << frames;
        QTest::newRow("strips, odd size") << QSize(199, 113) << 3 << frames;
        QTest::newRow("painted over by the GUI meanwhile")
            << QSize(320, 180) << 0 << QVector<qint64>{1000, 1040, -1, 1080, 1120};
        QTest::newRow("a look that never went")
            << QSize(320, 180) << 1 << QVector<qint64>{1000, 1040, -2, 1500, 1540};
    }

    // A fisheye pane's laid-out pictures go whole once and then only where
    // they differ from the one before: the screen shows each exactly, also
    // when the window showed something else meanwhile.
    void laidOutPicturesGoWhereTheyChanged()
    {
        QFETCH(QSize, size);
        QFETCH(int, mode);
        QFETCH(QVector<qint64>, frames);
        ShownPane shown(size);
        QVERIFY(shown.exposed());
        PresenterPane* pane = shown.pane;
        const quint32 id = shown.id;

        const std::shared_ptr<WindowPresenter> presenter = WindowPresenter::get();
        const QImage still = presenterStill(size, QStringLiteral("Round"), 1000);
        std::unique_ptr<SharedPicture> buffer;
        qint64 beforeMs = -1;
        qint64 beforeKey = 0;
        bool whole = true;
        for (int i = 0; i < frames.size(); ++i) {
            if (frames[i] == -1) {
                QImage grey(size, QImage::Format_RGB32);
                grey.fill(Qt::gray);
                std::unique_ptr<SharedPicture> qtBuffer;
                QVERIFY(presenter->put(id, grey, -1, true, qtBuffer));
                presenter->sync();
                whole = true;
                continue;
            }
            if (frames[i] == -2) {
                const QImage unsent = svc::media::fisheyeLayout(presenterExpected(still, 1020), 0,
                                                                mode);
                beforeKey = unsent.cacheKey();
                beforeMs = 1020;
                continue;
            }
            const QImage look = svc::media::fisheyeLayout(presenterExpected(still, frames[i]), 0,
                                                          mode);
            QVector<QRect> motion = svc::media::motionRects(size, frames[i]);
            if (beforeMs >= 0)
                motion += svc::media::motionRects(size, beforeMs);
            const QVector<QRect> changed = svc::media::fisheyeChangedArea(size, 0, mode, motion);
            QVERIFY(presenter->put(id, look, -1, whole, buffer, &changed, beforeKey));
            presenter->sync();
            int off = -1;
            QTRY_COMPARE_WITH_TIMEOUT(off = presenterPixelsOff(presenterOnScreen(pane), look), 0,
                                      5000);
            QVERIFY2(off == 0,
                     qPrintable(QStringLiteral("frame %1: %2 pixels off").arg(i).arg(off)));
            beforeMs = frames[i];
            beforeKey = look.cacheKey();
            whole = false;
        }
    }

    void framePicturesShowWhatWasWrittenIntoThem_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("rowBytes");
        QTest::newRow("rows padded past the picture") << QSize(199, 113) << 224 * 4;
        QTest::newRow("tight rows") << QSize(320, 180) << 320 * 4;
    }

    // A drawer writes its pictures straight into the display's memory: what
    // it wrote is on screen, picture after picture, whatever its rows'
    // layout, and the memory lives on while a picture of it is held.
    void framePicturesShowWhatWasWrittenIntoThem()
    {
        QFETCH(QSize, size);
        QFETCH(int, rowBytes);
        ShownPane shown(size);
        QVERIFY(shown.exposed());
        PresenterPane* pane = shown.pane;
        const quint32 id = shown.id;

        const std::shared_ptr<WindowPresenter> presenter = WindowPresenter::get();
        std::shared_ptr<SharedPicture> frame = presenter->makeFramePicture(
            size, rowBytes, size_t(rowBytes) * size_t(size.height() + 1));
        QVERIFY(frame);
        QCOMPARE(frame->size(), size);
        QVERIFY(!presenter->makeFramePicture(size, size.width() * 4 - 4, 1 << 20));
        QImage held;
        for (int i = 0; i < 3; ++i) {
            QImage picture = WindowPresenter::frameImage(frame);
            QCOMPARE(picture.size(), size);
            QCOMPARE(int(picture.bytesPerLine()), rowBytes);
            const QImage wanted = presenterStill(size, QStringLiteral("Dock %1").arg(i),
                                                 1000 * (i + 1));
            for (int y = 0; y < size.height(); ++y)
                std::memcpy(picture.scanLine(y), wanted.constScanLine(y), size_t(size.width()) * 4);
            QCOMPARE(picture.constBits(), WindowPresenter::frameImage(frame).constBits());
            QVERIFY(presenter->putFrame(id, *frame));
            presenter->sync();
            int off = -1;
            QTRY_COMPARE_WITH_TIMEOUT(off = presenterPixelsOff(presenterOnScreen(pane), wanted), 0,
                                      5000);
            QVERIFY2(off == 0, qPrintable(QStringLiteral("picture %1: %2 off").arg(i).arg(off)));
            held = picture.copy();
        }
        // Held by a picture only: the memory stays until the picture goes.
        QImage last = WindowPresenter::frameImage(frame);
        std::weak_ptr<SharedPicture> watch = frame;
        frame.reset();
        QVERIFY(!watch.expired());
        QCOMPARE(last, held);
        last = QImage();
        QVERIFY(watch.expired());
    }

    // Drawers put a picture and write their next into another memory: a
    // memory is written again only once the display has read it, which one
    // answer of the display says for every picture put before its ask, and
    // no answer to an ask sent before the put does.
    void framePictureIsWrittenAgainOnlyOnceRead()
    {
        const QSize size(160, 90);
        ShownPane shown(size);
        QVERIFY(shown.exposed());
        PresenterPane* pane = shown.pane;
        const quint32 id = shown.id;

        const std::shared_ptr<WindowPresenter> presenter = WindowPresenter::get();
        const auto make = [&] {
            return presenter->makeFramePicture(size, size.width() * 4,
                                               size_t(size.width()) * 4 * size_t(size.height()));
        };
        const auto write = [](const std::shared_ptr<SharedPicture>& frame, const QImage& from) {
            QImage into = WindowPresenter::frameImage(frame);
            for (int y = 0; y < from.height(); ++y)
                std::memcpy(into.scanLine(y), from.constScanLine(y), size_t(from.width()) * 4);
        };
        const QImage first = presenterStill(size, QStringLiteral("First"), 1000);
        const QImage next = presenterStill(size, QStringLiteral("Next"), 2000);
        std::shared_ptr<SharedPicture> a = make();
        std::shared_ptr<SharedPicture> b = make();
        QVERIFY(a && b);
        QVERIFY(presenter->hasRead(*a));

        // Put, then written at once after the wait: the screen has the put.
        write(a, first);
        QVERIFY(presenter->putFrame(id, *a));
        QVERIFY(!presenter->hasRead(*a));
        presenter->waitRead(*a);
        QVERIFY(presenter->hasRead(*a));
        write(a, next);
        presenter->sync();
        QTRY_COMPARE_WITH_TIMEOUT(presenterPixelsOff(presenterOnScreen(pane), first), 0, 5000);

        // An ask out before the put says nothing of it.
        write(a, first);
        QVERIFY(presenter->putFrame(id, *a));
        presenter->flush(); // an ask goes after a's put
        write(b, first);
        QVERIFY(presenter->putFrame(id, *b));
        presenter->waitRead(*a);
        QVERIFY(!presenter->hasRead(*b));
        presenter->waitRead(*b);
        write(b, next);
        presenter->sync();
        QTRY_COMPARE_WITH_TIMEOUT(presenterPixelsOff(presenterOnScreen(pane), first), 0, 5000);

        // One answer for both: the second wait asks nothing.
        QVERIFY(presenter->putFrame(id, *a));
        QVERIFY(presenter->putFrame(id, *b));
        presenter->flush();
        QVERIFY(!presenter->hasRead(*a) && !presenter->hasRead(*b));
        presenter->waitRead(*b);
        const quint64 asked = presenter->requestsSent();
        QVERIFY(presenter->hasRead(*a));
        presenter->waitRead(*a);
        QCOMPARE(presenter->requestsSent(), asked);
    }
};

HALVERN_TEST_MAIN(TestWindowPresenterX11)
#include "tst_window_presenter_x11.moc"
