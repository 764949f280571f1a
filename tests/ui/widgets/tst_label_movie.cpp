// Animations on labels run only while the label is on screen: shown and
// hidden by itself or with its window, and the title bar's alarm icon, which
// starts hidden.

#include "test_env.h"
#include "widgets/label_movie.h"
#include "widgets/widget_title.h"

#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>
#include <QtTest>

using HalvernTest::child;

namespace {

const char* const kGif = ":/piccommon/gif/alarm.gif";

bool running(QLabel* label)
{
    return label->movie() && label->movie()->state() == QMovie::Running;
}

} // namespace

class TestLabelMovie : public QObject
{
    Q_OBJECT

private slots:
    void runsOnlyWhileVisible()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* label = new QLabel(&window);
        layout->addWidget(label);
        QMovie movie(QString::fromLatin1(kGif));
        QVERIFY(movie.isValid());
        PlayWhileVisible(label, &movie);
        QCOMPARE(label->movie(), &movie);
        QVERIFY(!running(label)); // the window is not open yet

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(running(label));

        label->hide();
        QVERIFY(!running(label));
        label->show();
        QVERIFY(running(label));

        // With its window.
        window.hide();
        QVERIFY(!running(label));
        QCOMPARE(movie.state(), QMovie::Paused);
        const int stopped = movie.currentFrameNumber();
        // The same picture running beside it shows how many frames the
        // hidden one would have moved on by.
        QSignalSpy frames(&movie, &QMovie::frameChanged);
        QMovie beside(QString::fromLatin1(kGif));
        QSignalSpy besideFrames(&beside, &QMovie::frameChanged);
        beside.start();
        QTRY_VERIFY(besideFrames.count() > 3);
        QCOMPARE(movie.state(), QMovie::Paused);
        QCOMPARE(frames.count(), 0); // no frame decoded meanwhile
        QCOMPARE(movie.currentFrameNumber(), stopped);
        window.show();
        QVERIFY(running(label));
    }

    // Given by its file, the movie is made when the label first shows (a
    // hidden icon holds no decoder) and then runs only while it shows.
    void movieOfAFileMadeWhenFirstShown()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* label = new QLabel(&window);
        layout->addWidget(label);
        label->hide();
        PlayWhileVisible(label, QString::fromLatin1(kGif));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!label->movie());

        label->show();
        QVERIFY(label->movie());
        QCOMPARE(label->movie()->fileName(), QString::fromLatin1(kGif));
        QVERIFY(running(label));
        QMovie* movie = label->movie();
        label->hide();
        QVERIFY(!running(label));
        label->show();
        QCOMPARE(label->movie(), movie); // the same one goes on
        QVERIFY(running(label));

        QLabel shown;
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        PlayWhileVisible(&shown, QString::fromLatin1(kGif));
        QVERIFY(running(&shown));
    }

    void labelShownFromTheStart()
    {
        QLabel label;
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        QMovie movie(QString::fromLatin1(kGif));
        PlayWhileVisible(&label, &movie);
        QVERIFY(running(&label));
        label.close();
        QVERIFY(!running(&label));
    }

    // Regression: every title bar's hidden alarm icon animated for nobody.
    void titleAlarmIconAnimatesOnlyWhenShown()
    {
        WidgetTitle title;
        title.show();
        QVERIFY(QTest::qWaitForWindowExposed(&title));
        auto* icon = child<QLabel>(&title, "lblAlarm");
        QVERIFY(icon->movie());
        QVERIFY(!running(icon));
        title.SetAlarmIconVisible(true);
        QVERIFY(running(icon));
        title.SetAlarmIconVisible(false);
        QVERIFY(!running(icon));
    }
};

HALVERN_TEST_MAIN(TestLabelMovie)
#include "tst_label_movie.moc"
