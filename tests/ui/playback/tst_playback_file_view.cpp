// The recording files of the playback right panel: records clipped to the
// day, files grouped by channel in source order, the playing mark by play
// time or chosen file, and plays asked from file rows only.

#include "../trees/tree_test_util.h"
#include "app/client_types.h"
#include "pane/video_background.h"
#include "playback/playback_file_view.h"
#include "sim_site.h"
#include "skin/txt_rc.h"
#include "test_env.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The channel is not set here; the view gets it from the call or from the store's key. The tests
// pass src 1 for centre records and 2 for device records.
CRecordBean rec(int begin, int end, int src)
{
    CRecordBean r;
    r.begin = begin;
    r.end = end;
    r.src = src;
    return r;
}

} // namespace

// The tests share the channels and the day's bounds read in initTestCase, while each builds a view
// of its own, so marks and records do not leak between them.
class PlaybackFileViewTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void recordsClippedToTheDay();
    void playingFromFileRowsOnly();
    void playingMarkFollowsThePlayTime();
    void unknownChannelsAreLeftOut();

private:
    // Rows with the playing sign, under the first channel node only. An empty tree gives an empty
    // list.
    QList<int> markedRows(PlaybackFileView& view) const;
    QList<qint64> m_channels;
    QDate m_day{2026, 3, 10};
    // Bounds of m_day in seconds, filled by GetDevDayRange; most records below are written as
    // offsets from them.
    int m_begin = 0;
    int m_end = 0;
};

void PlaybackFileViewTest::initTestCase()
{
    RegisterQueuedTypes();
    TreesTest::writeSite(1, 2, 0, QString(), QStringLiteral("0"));
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    m_channels = TreesTest::videoChannels();
    // The tests index channels 0 and 1 without checking again.
    QVERIFY(m_channels.size() >= 2);
    GetDevDayRange(m_channels[0], m_day, m_begin, m_end, RECORD_SRC_CENTER);
}

QList<int> PlaybackFileViewTest::markedRows(PlaybackFileView& view) const
{
    QList<int> out;
    TreeModel* model = view.Model();
    const QModelIndex channel = model->index(0, 0);
    for (int row = 0; row < model->rowCount(channel); ++row) {
        TreeItem* item = model->ItemOf(model->index(row, 0, channel));
        if (item && item->overlayPictures.contains(QLatin1String(PlaybackFileView::kPlayingSign)))
            out << row;
    }
    return out;
}

void PlaybackFileViewTest::recordsClippedToTheDay()
{
    PlaybackFileView view;
    const CHN_ID c = m_channels[0];
    PlaybackFileView::ChannelRecords records;
    records[RECORD_SRC_DEVICE] = {rec(m_begin + 100, m_begin + 200, 2)};
    // The first record starts half an hour before the day and is cut to begin at m_begin. The
    // second ends exactly at m_begin and the third begins exactly at m_end, so they only touch the
    // day and are dropped. Two centre files remain, which with the device's one makes three rows.
    records[RECORD_SRC_CENTER] = {rec(m_begin - 1800, m_begin + 1800, 1),
                                  rec(m_begin - 600, m_begin, 1), rec(m_end, m_end + 600, 1),
                                  rec(m_begin + 5000, m_begin + 6000, 1)};
    // A source searched without result keeps its key in the store, as checked below, so it can be
    // told from one that was not searched.
    records[RECORD_SRC_BACKUP] = {};
    view.SetChannelRecords(c, m_day, records);
    // Fetched once and used after later calls: the view refills this model rather than replacing
    // it.
    TreeModel* model = view.Model();
    QCOMPARE(model->rowCount(), 1);
    const QModelIndex channel = model->index(0, 0);
    QCOMPARE(model->rowCount(channel), 3);
    PlaybackFileView::RecordStore store;
    view.GetRecords(store);
    const RECORD_LIST& centre = store[c][RECORD_SRC_CENTER];
    QCOMPARE(int(centre.size()), 2);
    QCOMPARE(centre.front().begin, m_begin);
    QCOMPARE(centre.front().end, m_begin + 1800);
    QVERIFY(store[c].contains(RECORD_SRC_BACKUP));
    // Centre files first, then the device's, with no node per source.
    QCOMPARE(model->index(0, 0, channel).data().toString(), GetRecordTimeRangeText(centre.front()));
    QCOMPARE(model->index(2, 0, channel).data().toString(),
             GetRecordTimeRangeText(store[c][RECORD_SRC_DEVICE].front()));

    // New records replace the channel's old ones. With nothing found the channel node stays,
    // without files; only ClearRecords removes it.
    view.SetChannelRecords(c, m_day, {{RECORD_SRC_CENTER, {}}});
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->rowCount(model->index(0, 0)), 0);
    view.ClearRecords();
    QCOMPARE(model->rowCount(), 0);
}

void PlaybackFileViewTest::playingFromFileRowsOnly()
{
    PlaybackFileView view;
    const CHN_ID c = m_channels[0];
    view.SetChannelRecords(
        c, m_day,
        {{RECORD_SRC_CENTER,
          {rec(m_begin + 10, m_begin + 20, 1), rec(m_begin + 30, m_begin + 40, 1)}}});
    QSignalSpy play(&view, &PlaybackFileView::sigPlayRecordByFile);
    CRecordBean asked;
    // The record is copied while the signal is delivered, so the test does not hold on to the
    // pointer.
    connect(&view, &PlaybackFileView::sigPlayRecordByFile, this,
            [&asked](CRecordBean* r) { asked = *r; });
    TreeModel* model = view.Model();
    // A double click on the channel row must ask for nothing; the count checked below covers this
    // call and the button call after it.
    view.OnTreeDoubleClicked(model->index(0, 0));
    // Rows are looked up afresh: a play may rebuild the tree under an index.
    const auto fileRow = [model](int row) { return model->index(row, 0, model->index(0, 0)); };
    // A button other than kPlayButton plays nothing, even on a file row.
    view.on_pushTreeItemButton(-1, fileRow(1));
    QCOMPARE(play.count(), 0);
    view.OnTreeDoubleClicked(fileRow(1));
    QCOMPARE(play.count(), 1);
    QCOMPARE(asked.begin, m_begin + 30);
    // Without a play time the chosen file carries the mark.
    QCOMPARE(markedRows(view), QList<int>{1});
    // The play button works like the double click, and the mark moves from row 1 to row 0 rather
    // than being added.
    view.on_pushTreeItemButton(PlaybackFileView::kPlayButton, fileRow(0));
    QCOMPARE(play.count(), 2);
    QCOMPARE(markedRows(view), QList<int>{0});

    // Handing the records out keeps the rows pointing at the listed records.
    PlaybackFileView::RecordStore copy;
    view.GetRecords(copy);
    view.OnTreeDoubleClicked(fileRow(1));
    QCOMPARE(play.count(), 3);
    QCOMPARE(asked.begin, m_begin + 30);
}

void PlaybackFileViewTest::playingMarkFollowsThePlayTime()
{
    PlaybackFileView view;
    const CHN_ID c = m_channels[0];
    // Rows come out as centre 100-200 (row 0), device 100-200 (row 1) and device 300-400 (row 2).
    view.SetChannelRecords(
        c, m_day,
        {{RECORD_SRC_CENTER, {rec(m_begin + 100, m_begin + 200, 1)}},
         {RECORD_SRC_DEVICE,
          {rec(m_begin + 100, m_begin + 200, 2), rec(m_begin + 300, m_begin + 400, 2)}}});
    // Second 150 lies in both row 0 and row 1; the play source decides for row 1.
    view.SetPlaySource(RECORD_SRC_DEVICE);
    view.SetPlayPos(m_begin + 150);
    QCOMPARE(markedRows(view), QList<int>{1});
    const int rebuilds = view.RefreshCount();
    // 190 is still inside the marked file, so the tree must not be rebuilt for each tick of the
    // play time. 350 falls in the next file and costs exactly one rebuild.
    view.SetPlayPos(m_begin + 190);
    QCOMPARE(view.RefreshCount(), rebuilds);
    view.SetPlayPos(m_begin + 350);
    QCOMPARE(view.RefreshCount(), rebuilds + 1);
    QCOMPARE(markedRows(view), QList<int>{2});

    PlaybackFileView::RecordStore all;
    view.GetRecords(all);
    // Handing back the very same records still clears the mark.
    view.SetAllRecords(all);
    QCOMPARE(markedRows(view), QList<int>());
}

void PlaybackFileViewTest::unknownChannelsAreLeftOut()
{
    PlaybackFileView view;
    PlaybackFileView::RecordStore store;
    // Neither 987654321 nor -5 is a channel of the site, so of three entries only the one for
    // m_channels[1] gets a node.
    store[987654321][RECORD_SRC_CENTER] = {rec(100, 200, 1)};
    // Seconds 100 to 200 lie far outside m_day, yet the file is listed: SetAllRecords takes no
    // date and does not clip.
    store[m_channels[1]][RECORD_SRC_CENTER] = {rec(100, 200, 1)};
    store[-5][RECORD_SRC_CENTER] = {rec(100, 200, 1)};
    view.SetAllRecords(store);
    QCOMPARE(view.Model()->rowCount(), 1);
    QCOMPARE(view.Model()->rowCount(view.Model()->index(0, 0)), 1);
}

HALVERN_TEST_MAIN(PlaybackFileViewTest)

#include "tst_playback_file_view.moc"
