// When a player shows the pictures it decodes, followed on a clock of the
// test's own: a decoder that keeps up shows its pictures at the speed's
// pace, one a frame at the fast speeds; one slower than the speed, forward
// or backward, keeps the pane's picture moving (a late picture is shown
// where the pane has had none for a while) without showing every late one.
// Library internals, reached through svc/src.

#include "media/picture_pace.h"

#include <QtTest>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

using svc::media::PicturePace;
using Clock = PicturePace::Clock;
using Ms = std::chrono::duration<double, std::milli>;

constexpr double kFrame = 0.04; // 25 pictures a second
constexpr int kPerSecond = 25;
constexpr double kBegin = 1000.0;

struct Played
{
    int pictures = 0; // decoded
    int shown = 0;
    double longestGapMs = 0; // without a new picture, to the end too
    double wallMs = 0;
};

// A play of `seconds` of a recording at factor, as a player's thread runs
// it: each picture takes decodeMs to decode; backward, the pictures of a
// second are decoded (fillMs) before they are shown last first. A picture
// due later than it is decoded is waited for.
Played play(double factor, int seconds, double decodeMs, double fillMs)
{
    const auto cost = [](double ms) { return std::chrono::duration_cast<Clock::duration>(Ms(ms)); };
    PicturePace pace(kFrame);
    const Clock::time_point begin = PicturePace::onFrameGrid(Clock::now(), kFrame);
    Clock::time_point now = begin;
    Clock::time_point lastShown = begin;
    Played played;
    pace.start(now, factor > 0 ? kBegin : kBegin + seconds, false);
    const auto offer = [&](double at) {
        ++played.pictures;
        Clock::time_point when;
        if (!pace.due(at, factor, now, when))
            return;
        now = std::max(now, when);
        pace.shown(when, now);
        ++played.shown;
        played.longestGapMs = std::max(played.longestGapMs, Ms(now - lastShown).count());
        lastShown = now;
    };
    for (int s = 0; s < seconds; ++s) {
        const int second = factor > 0 ? s : seconds - 1 - s;
        now += cost(fillMs);
        for (int i = 0; i < kPerSecond; ++i) {
            const int k = factor > 0 ? i : kPerSecond - 1 - i;
            now += cost(decodeMs);
            offer(kBegin + second + 0.02 + k * kFrame);
        }
    }
    played.longestGapMs = std::max(played.longestGapMs, Ms(now - lastShown).count());
    played.wallMs = Ms(now - begin).count();
    return played;
}

} // namespace

class PicturePaceTest : public QObject
{
    Q_OBJECT

private slots:
    void picturesKeepThePaneMoving_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<double>("decodeMs"); // a picture's
        QTest::addColumn<double>("fillMs");   // a second's, before its pictures
        QTest::addColumn<bool>("keepsUp");
        QTest::addColumn<double>("longestGapMs");

        QTest::newRow("1x, decoded in time") << 1.0 << 5.0 << 0.0 << true << 60.0;
        QTest::newRow("16x, decoded in time") << 16.0 << 0.1 << 0.0 << true << 45.0;
        QTest::newRow("4x, decoded at half the pace") << 4.0 << 20.0 << 0.0 << false << 110.0;
        QTest::newRow("-16x, a second read in 30 ms") << -16.0 << 0.0 << 30.0 << true << 70.0;
        QTest::newRow("-16x, a second read in 150 ms") << -16.0 << 0.0 << 150.0 << false << 160.0;
        QTest::newRow("-256x, a second read in 40 ms") << -256.0 << 0.0 << 40.0 << false << 130.0;
    }

    // Twelve seconds played: never longer without a new picture than the
    // row allows; a decoder that keeps up plays at the speed's pace, one
    // that does not loses no time to the pictures' pace; faster than 1x,
    // no more than a picture for three quarters of a frame is shown, and
    // at 1x every one.
    void picturesKeepThePaneMoving()
    {
        QFETCH(double, factor);
        QFETCH(double, decodeMs);
        QFETCH(double, fillMs);
        QFETCH(bool, keepsUp);
        QFETCH(double, longestGapMs);
        const int seconds = 12;
        const Played played = play(factor, seconds, decodeMs, fillMs);
        const QString seen = QStringLiteral("%1 of %2 pictures shown in %3 ms, %4 ms at most apart")
                                 .arg(played.shown)
                                 .arg(played.pictures)
                                 .arg(played.wallMs)
                                 .arg(played.longestGapMs);
        QVERIFY2(played.longestGapMs <= longestGapMs, qPrintable(seen));
        const double work = seconds * (kPerSecond * decodeMs + fillMs);
        const double paced = seconds * 1000 / std::fabs(factor);
        QVERIFY2(played.wallMs <= (keepsUp ? paced : work) + 2 * kFrame * 1000, qPrintable(seen));
        if (factor == 1)
            QCOMPARE(played.shown, played.pictures);
        else
            QVERIFY2(played.shown <= played.wallMs / (0.75 * kFrame * 1000) + 2, qPrintable(seen));
    }
};

QTEST_GUILESS_MAIN(PicturePaceTest)
#include "tst_picture_pace.moc"
