// The face live page's card feed without a widget: captures go in, on a clock
// the test moves, and a row list in place of the page's list widgets shows
// which cards were made, filled again and dropped.

#include "face/face_card_feed.h"
#include "face/face_record_text.h"
#include "fake_clock.h"
#include "test_env.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QtTest>

namespace {

using List = FaceCardFeed::List;

QByteArray cardFeedPng(int i)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(i * 37 % 360, 255, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A capture: a snapshot, an alarm of a kind (0 match, 1 not match), or both;
// a snapshot of no kind is no alarm.
CFaceRecordLogInfo cardFeedRecord(int id, bool snap, int kind = -1, qint64 channel = 5,
                                  long time = 0)
{
    CFaceRecordLogInfo r;
    r.id = id;
    r.snapFlag = snap ? 1 : 0;
    r.kind = kind < 0 ? FaceRecordText::kNotMatchNoName : kind;
    r.chnId = channel;
    r.time = time ? time : 1000 + id;
    r.snapshot.bytes = cardFeedPng(id);
    if (r.kind == FaceRecordText::kMatchAlarm)
        r.person.picture.bytes = cardFeedPng(id + 1000);
    return r;
}

// The rows of the four lists, and what the feed did to them.
class CardRows : public FaceCardFeed::Cards
{
public:
    QList<CFaceRecordLogInfo> rows[FaceCardFeed::kLists];
    int inserted = 0;
    int refilled = 0;
    int removed = 0;
    int pictureless = 0;

    int Count(List list) const override { return rows[list].size(); }
    const CFaceRecordLogInfo& RecordAt(List list, int row) const override
    {
        return rows[list][row];
    }
    void Insert(List list, int row, const CFaceRecordLogInfo& record,
                const FaceCardFeed::Pictures& pictures) override
    {
        Check(record, pictures);
        rows[list].insert(row, record);
        ++inserted;
    }
    bool Refill(List list, int row, const CFaceRecordLogInfo& record,
                const FaceCardFeed::Pictures& pictures) override
    {
        Check(record, pictures);
        rows[list][row] = record;
        ++refilled;
        return true;
    }
    void Remove(List list, int row) override
    {
        rows[list].removeAt(row);
        ++removed;
    }
    void Clear(List list) override { rows[list].clear(); }

    QList<COMMON_ID> Ids(List list) const
    {
        QList<COMMON_ID> ids;
        for (const CFaceRecordLogInfo& r : rows[list])
            ids << r.id;
        return ids;
    }
    void Forget() { inserted = refilled = removed = 0; }

private:
    // Each card gets its own record's pictures, decoded.
    void Check(const CFaceRecordLogInfo& record, const FaceCardFeed::Pictures& pictures)
    {
        const QImage face = QImage::fromData(record.snapshot.bytes);
        if (pictures.face.isNull() || pictures.face.pixel(0, 0) != face.pixel(0, 0))
            ++pictureless;
        if (record.kind == FaceRecordText::kMatchAlarm
            && (pictures.libraryFace.isNull()
                || pictures.libraryFace.pixel(0, 0)
                       != QImage::fromData(record.person.picture.bytes).pixel(0, 0)))
            ++pictureless;
    }
};

QList<COMMON_ID> idsDown(int newest, int oldest)
{
    QList<COMMON_ID> ids;
    for (int id = newest; id >= oldest; --id)
        ids << id;
    return ids;
}

} // namespace

class FaceCardFeedTest : public QObject
{
    Q_OBJECT

private slots:
    void refreshesPacedByTheClock();
    void floodFillsOverRefreshesAndDropsTheOldest();
    void burstsAddOnTopOrFillTheRowsAgain();
    void alarmListsByKindsFilterAndMode_data();
    void alarmListsByKindsFilterAndMode();
    void listChangedWhileDecodingKeepsItsNewCards();
    void showNowAndReset();

private:
    // Takes records on the event path, as the page does.
    static void feed(FaceCardFeed& f, const QList<CFaceRecordLogInfo>& records,
                     const CPreventionParam& prevention = CPreventionParam())
    {
        for (const CFaceRecordLogInfo& r : records) {
            f.Take(r, prevention);
            f.Schedule();
        }
    }
    static QList<CFaceRecordLogInfo> snaps(int from, int to)
    {
        QList<CFaceRecordLogInfo> list;
        for (int i = from; i <= to; ++i)
            list << cardFeedRecord(i, true);
        return list;
    }
    // Moves the clock by ms and waits for the refresh it starts.
    static bool refreshAfter(HalvernTest::FakeClock& clock, FaceCardFeed& f, qint64 ms)
    {
        QSignalSpy done(&f, &FaceCardFeed::refreshed);
        clock.advance(ms);
        if (!f.IsDecoding())
            return false;
        return done.wait(10000);
    }
};

void FaceCardFeedTest::refreshesPacedByTheClock()
{
    HalvernTest::FakeClock clock;
    CardRows cards;
    FaceCardFeed f(&cards);
    QSignalSpy refreshed(&f, &FaceCardFeed::refreshed);

    // The first capture after a quiet spell shows at once.
    feed(f, snaps(1, 1));
    QCOMPARE(cards.Count(FaceCardFeed::Snaps), 0);
    QVERIFY(refreshAfter(clock, f, 0));
    QCOMPARE(cards.Ids(FaceCardFeed::Snaps), idsDown(1, 1));

    // The next ones wait until the last refresh is kCardsRefreshMs old.
    clock.advance(100);
    feed(f, snaps(2, 3));
    clock.advance(FaceCardFeed::kCardsRefreshMs - 100 - 1);
    QVERIFY(!f.IsDecoding());
    QCOMPARE(refreshed.count(), 1);
    QCOMPARE(cards.Ids(FaceCardFeed::Snaps), idsDown(1, 1));
    QVERIFY(refreshAfter(clock, f, 1));
    QCOMPARE(cards.Ids(FaceCardFeed::Snaps), idsDown(3, 1));
    QCOMPARE(cards.pictureless, 0);

    // Nothing marked, nothing refreshed.
    clock.advance(10 * FaceCardFeed::kCardsRefreshMs);
    QVERIFY(!f.IsDecoding());
    QCOMPARE(refreshed.count(), 2);
}

void FaceCardFeedTest::floodFillsOverRefreshesAndDropsTheOldest()
{
    HalvernTest::FakeClock clock;
    CardRows cards;
    FaceCardFeed f(&cards);

    // 30 snapshots at once: the 20 newest are kept, and an empty list gets
    // kNewCardsPerRefresh new cards a refresh, newest first.
    feed(f, snaps(1, 30));
    const QList<CFaceRecordLogInfo>& kept = f.Records(FaceCardFeed::Snaps);
    QCOMPARE(kept.size(), FaceCardFeed::kMaxCards);
    QCOMPARE(kept.first().id, COMMON_ID(11));
    QCOMPARE(kept.last().id, COMMON_ID(30));
    QVERIFY(refreshAfter(clock, f, 0));
    int shown = FaceCardFeed::kNewCardsPerRefresh;
    QCOMPARE(cards.Ids(FaceCardFeed::Snaps), idsDown(30, 30 - shown + 1));
    while (shown < FaceCardFeed::kMaxCards) {
        QVERIFY(refreshAfter(clock, f, FaceCardFeed::kCardsRefreshMs));
        shown = qMin(shown + FaceCardFeed::kNewCardsPerRefresh, int(FaceCardFeed::kMaxCards));
        QCOMPARE(cards.Ids(FaceCardFeed::Snaps), idsDown(30, 30 - shown + 1));
    }
    QCOMPARE(cards.inserted, FaceCardFeed::kMaxCards);
    // Full: no further refresh, and only the pictures of the cards on show
    // are kept.
    clock.advance(FaceCardFeed::kCardsRefreshMs);
    QVERIFY(!f.IsDecoding());
    QCOMPARE(f.PicturesKept(), FaceCardFeed::kMaxCards);
    QCOMPARE(cards.pictureless, 0);
}

void FaceCardFeedTest::burstsAddOnTopOrFillTheRowsAgain()
{
    HalvernTest::FakeClock clock;
    CardRows cards;
    FaceCardFeed f(&cards);
    feed(f, snaps(1, 20));
    f.ShowMarked();
    QCOMPARE(cards.Ids(FaceCardFeed::Snaps), idsDown(20, 1));
    cards.Forget();

    // A few newer records: cards of their own on top, the oldest dropped.
    clock.advance(FaceCardFeed::kCardsRefreshMs);
    feed(f, snaps(21, 23));
    QVERIFY(refreshAfter(clock, f, 0));
    QCOMPARE(cards.Ids(FaceCardFeed::Snaps), idsDown(23, 4));
    QCOMPARE(cards.inserted, 3);
    QCOMPARE(cards.removed, 3);
    QCOMPARE(cards.refilled, 0);
    cards.Forget();

    // Many: the rows on show are filled again in place, no card made.
    feed(f, snaps(24, 38));
    QVERIFY(refreshAfter(clock, f, FaceCardFeed::kCardsRefreshMs));
    QCOMPARE(cards.Ids(FaceCardFeed::Snaps), idsDown(38, 19));
    QCOMPARE(cards.inserted, 0);
    QCOMPARE(cards.removed, 0);
    QCOMPARE(cards.refilled, FaceCardFeed::kMaxCards);

    // A row of another layout is never filled again: a not-match card in
    // the combined column makes way for a match card of its own.
    cards.Forget();
    f.Take(cardFeedRecord(100, false, FaceRecordText::kNotMatchAlarm), CPreventionParam());
    f.ShowMarked();
    for (int i = 101; i < 101 + FaceCardFeed::kMaxCards; ++i)
        f.Take(cardFeedRecord(i, false, FaceRecordText::kMatchAlarm), CPreventionParam());
    f.ShowMarked();
    QCOMPARE(cards.Ids(FaceCardFeed::All), idsDown(100 + FaceCardFeed::kMaxCards, 101));
    QCOMPARE(cards.refilled, 0);
    QCOMPARE(cards.pictureless, 0);
}

void FaceCardFeedTest::alarmListsByKindsFilterAndMode_data()
{
    QTest::addColumn<bool>("comparison");
    QTest::addColumn<bool>("match");
    QTest::addColumn<bool>("noMatch");
    QTest::addColumn<int>("cameraFilter");
    QTest::addColumn<int>("visible");
    QTest::addColumn<QList<COMMON_ID>>("shown");

    // Records: 1 not match (other camera, time 10), 2 match (live camera,
    // time 10), 3 match (other camera, time 11), 4 not match (live camera,
    // time 12, no mask), 5 match (live camera, time 13, 39 degrees).
    using Ids = QList<COMMON_ID>;
    QTest::newRow("both kinds: by time, a miss first on a tie")
        << true << true << true << 0 << int(FaceCardFeed::All) << Ids{5, 4, 3, 1, 2};
    QTest::newRow("both kinds, live cameras")
        << true << true << true << 1 << int(FaceCardFeed::All) << Ids{5, 4, 2};
    QTest::newRow("matches only") << true << true << false << 0 << int(FaceCardFeed::Match)
                                  << Ids{5, 3, 2};
    QTest::newRow("misses only, live cameras")
        << true << false << true << 1 << int(FaceCardFeed::NoMatch) << Ids{4};
    QTest::newRow("no kind") << true << false << false << 0 << -1 << Ids{};
    QTest::newRow("mask and temperature: the abnormal ones")
        << false << true << true << 0 << int(FaceCardFeed::All) << Ids{5, 4};
}

void FaceCardFeedTest::alarmListsByKindsFilterAndMode()
{
    QFETCH(bool, comparison);
    QFETCH(bool, match);
    QFETCH(bool, noMatch);
    QFETCH(int, cameraFilter);
    QFETCH(int, visible);
    QFETCH(QList<COMMON_ID>, shown);

    CardRows cards;
    FaceCardFeed f(&cards);
    f.SetLiveChannels({5});
    CPreventionParam prevention;
    prevention.maskDetection = 1;
    prevention.temperatureDetection = 1;
    prevention.temperatureUnit = 1;
    prevention.threshold = QStringLiteral("37.5");
    QList<CFaceRecordLogInfo> records = {
        cardFeedRecord(1, false, FaceRecordText::kNotMatchAlarm, 6, 10),
        cardFeedRecord(2, false, FaceRecordText::kMatchAlarm, 5, 10),
        cardFeedRecord(3, false, FaceRecordText::kMatchAlarm, 6, 11),
        cardFeedRecord(4, false, FaceRecordText::kNotMatchAlarm, 5, 12),
        cardFeedRecord(5, false, FaceRecordText::kMatchAlarm, 5, 13)};
    records[3].mask = 1;
    records[4].temperature = 39.0f;

    // The settings made first and the records taken after, or the records
    // first and the lists made again as the settings change: the same cards.
    // (The abnormal records are kept only while their column is chosen.)
    for (bool settingsFirst : {true, false}) {
        if (!comparison && !settingsFirst)
            continue;
        f.Reset();
        auto settle = [&] {
            if (comparison) {
                f.SetKinds(match, noMatch);
                f.ShowKinds();
            } else {
                f.SetComparisonMode(false);
            }
            f.SetCameraFilter(cameraFilter);
        };
        if (settingsFirst)
            settle();
        for (const CFaceRecordLogInfo& r : records)
            f.Take(r, prevention);
        if (!settingsFirst)
            settle();
        f.ShowMarked();
        QCOMPARE(f.VisibleAlarmList(), visible);
        // No kind shown: the combined column is emptied (the page hides the
        // other two).
        QCOMPARE(cards.Ids(List(visible < 0 ? FaceCardFeed::All : visible)), shown);
        QVERIFY(cards.rows[FaceCardFeed::Snaps].isEmpty());
        // Every match is kept whatever is shown.
        QCOMPARE(f.MatchRecords().size(), comparison ? 3 : 0);
        if (!comparison)
            f.SetComparisonMode(true);
        f.SetCameraFilter(0);
    }
}

void FaceCardFeedTest::listChangedWhileDecodingKeepsItsNewCards()
{
    HalvernTest::FakeClock clock;
    CardRows cards;
    FaceCardFeed f(&cards);
    f.SetLiveChannels({5});
    feed(f, {cardFeedRecord(1, false, FaceRecordText::kMatchAlarm, 5),
             cardFeedRecord(2, false, FaceRecordText::kMatchAlarm, 6)});
    QSignalSpy done(&f, &FaceCardFeed::refreshed);
    clock.advance(0);
    QVERIFY(f.IsDecoding());
    // The user narrows the list to the live cameras while the refresh of
    // both records decodes: the refresh leaves the narrowed list alone.
    f.SetCameraFilter(1);
    QCOMPARE(cards.Ids(FaceCardFeed::All), QList<COMMON_ID>{1});
    QVERIFY(done.wait(10000));
    QCOMPARE(cards.Ids(FaceCardFeed::All), QList<COMMON_ID>{1});
    QCOMPARE(cards.pictureless, 0);
}

void FaceCardFeedTest::showNowAndReset()
{
    CardRows cards;
    FaceCardFeed f(&cards);
    qRegisterMetaType<FaceCardFeed::List>();
    QSignalSpy shown(&f, &FaceCardFeed::shown);
    f.Take(cardFeedRecord(1, true, FaceRecordText::kMatchAlarm), CPreventionParam());
    f.ShowMarked();
    // A snapshot of a match: a snapshot card and an alarm card, pictures
    // decoded on the spot.
    QCOMPARE(cards.Ids(FaceCardFeed::Snaps), QList<COMMON_ID>{1});
    QCOMPARE(cards.Ids(FaceCardFeed::All), QList<COMMON_ID>{1});
    QCOMPARE(shown.count(), 2);
    QCOMPARE(cards.pictureless, 0);

    f.SetKinds(false, false);
    f.Reset();
    for (int l = 0; l < FaceCardFeed::kLists; ++l) {
        QVERIFY(cards.rows[l].isEmpty());
        QVERIFY(f.Records(List(l)).isEmpty());
    }
    QCOMPARE(f.VisibleAlarmList(), int(FaceCardFeed::All));
    QVERIFY(f.MatchRecords().isEmpty());
}

HALVERN_TEST_GUILESS_MAIN(FaceCardFeedTest)
#include "tst_face_card_feed.moc"
