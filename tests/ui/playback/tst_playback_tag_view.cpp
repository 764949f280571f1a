// The tag list: the day's tags of one channel, search results in channel
// order, playing by family, renames and deletions reported back, the
// selection of an added tag and the keyword filter.

#include "../trees/tree_test_util.h"
#include "app/client_types.h"
#include "common/playback_family.h"
#include "dialogs/pop_info.h"
#include "pane/video_background.h"
#include "playback/playback_tag_view.h"
#include "sim_site.h"
#include "skin/txt_rc.h"
#include "test_env.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Feeds tags into a PlaybackTagView and checks the rows, signals and selection that result. The
// tree has two levels, channels at the top and their tags beneath; tagOf makes the input and names
// reads one level back. Qt Test runs initTestCase first, which supplies the channels and the day
// limits that most tag times are built from. Each test has a view of its own, filled through
// SetChannelTags for one channel's day or SetTags for a search result.
CPlaybackTagInfo tagOf(CHN_ID channel, const std::string& id, int time, const std::string& name)
{
    CPlaybackTagInfo t;
    t.chnId = channel;
    t.strTagId = id;
    t.nTime = time;
    t.strName = name;
    return t;
}

// Reads the texts in row order, so a comparison checks the order too. It walks the model and not
// the view, so rows hidden by the filter are still included.
QStringList names(TreeModel* model, const QModelIndex& parent)
{
    QStringList out;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        out << model->index(row, 0, parent).data().toString();
    }
    return out;
}

} // namespace

class PlaybackTagViewTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dayKeepsTagsStrictlyInside();
    void searchResultInChannelOrder();
    void playingByFamily();
    void changesReportedBack();
    void addedTagIsSelected();
    void filterByName();

private:
    QList<qint64> m_channels;
    QDate m_day{2026, 3, 10};
    // The limits of m_day for the first channel, in the unit of nTime; both are 0 until
    // initTestCase fills them.
    int m_begin = 0;
    int m_end = 0;
};

void PlaybackTagViewTest::initTestCase()
{
    RegisterQueuedTypes();
    TreesTest::writeSite(1, 4, 0, QString(), QStringLiteral("0"));
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    m_channels = TreesTest::videoChannels();
    // Two channels are needed because some tests also read m_channels[1].
    QVERIFY(m_channels.size() >= 2);
    GetDevDayRange(m_channels[0], m_day, m_begin, m_end, 0);
    // Catches a range left at 0 and 0, which would make the later times meaningless.
    QVERIFY(m_end > m_begin);
}

void PlaybackTagViewTest::dayKeepsTagsStrictlyInside()
{
    PlaybackTagView view;
    QSignalSpy cleared(&view, &PlaybackTagView::clear_search);
    const CHN_ID c = m_channels[0];
    // Both limits are exclusive: the tags exactly at m_begin and m_end are dropped and only the
    // one at m_begin + 60 gets a row.
    view.SetChannelTags(c, m_day,
                        {tagOf(c, "1", m_begin, "first second"), tagOf(c, "2", m_begin + 60, "in"),
                         tagOf(c, "3", m_end, "last second")});
    QCOMPARE(cleared.count(), 1);
    TreeModel* model = view.Model();
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(names(model, model->index(0, 0)), QStringList{QStringLiteral("in")});

    // Only tags outside the day: the channel row alone.
    view.SetChannelTags(c, m_day, {tagOf(c, "4", m_end + 10, "tomorrow")});
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->rowCount(model->index(0, 0)), 0);
}

void PlaybackTagViewTest::searchResultInChannelOrder()
{
    PlaybackTagView view;
    // Sorting the two ids here makes the expected row order independent of the order in which the
    // site lists its channels.
    const CHN_ID a = std::min(m_channels[0], m_channels[1]);
    const CHN_ID b = std::max(m_channels[0], m_channels[1]);
    std::map<CHN_ID, RECORDTAG_LIST> found;
    // The later tag comes first on purpose: within a channel the given order is kept, so 500 stays
    // ahead of 100.
    found[b] = {tagOf(b, "x", 500, "late"), tagOf(b, "y", 100, "early")};
    found[a] = {tagOf(a, "z", 300, "a-tag")};
    found[4000000000LL] = {tagOf(4000000000LL, "w", 1, "unknown")}; // not shown
    view.SetTags(found);
    TreeModel* model = view.Model();
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(names(model, model->index(1, 0)), (QStringList{"late", "early"}));
    QCOMPARE(names(model, model->index(0, 0)), QStringList{"a-tag"});
    std::map<CHN_ID, RECORDTAG_LIST> back;
    view.GetTags(back);
    // The unknown channel has no row but is still handed back, which makes three entries against
    // two rows.
    QCOMPARE(back.size(), size_t(3));

    // A channel id beyond 32 bits survives the row key.
    CPlaybackTagInfo big = tagOf(4000000000LL, "w", 1, "unknown");
    // The key starts with the channel id, ended by a dollar sign. 4000000000 is above 2147483647,
    // the largest signed 32-bit value, so a key built through a 32-bit int would not read back the
    // same.
    QCOMPARE(PlaybackTagView::RowKey(big).section(QLatin1Char('$'), 0, 0).toLongLong(),
             4000000000LL);
}

// The family decides the signal: the starting one emits playRecTag with the time alone, TAGS emits
// play_RecTag with the whole tag, and LOCKS emits neither.
void PlaybackTagViewTest::playingByFamily()
{
    PlaybackTagView view;
    const CHN_ID c = m_channels[0];
    view.SetChannelTags(c, m_day, {tagOf(c, "1", m_begin + 100, "gate")});
    QSignalSpy byDay(&view, &PlaybackTagView::playRecTag);
    QSignalSpy search(&view, &PlaybackTagView::play_RecTag);
    std::string playedId;
    connect(&view, &PlaybackTagView::play_RecTag, this,
            [&playedId](CPlaybackTagInfo* t) { playedId = t->strTagId; });
    TreeModel* model = view.Model();
    const QModelIndex channel = model->index(0, 0);
    const QModelIndex tag = model->index(0, 0, channel);

    // Three actions that must not play: the play button on a channel row, a double click on a
    // channel row, and a button other than play on a tag row.
    view.on_pushTreeItemButton(PlaybackTagView::kPlayButton, channel);
    view.OnTreeDoubleClicked(channel);
    view.on_pushTreeItemButton(-1, tag);
    QCOMPARE(byDay.count(), 0);
    view.OnTreeDoubleClicked(tag);
    QCOMPARE(byDay.count(), 1);
    QCOMPARE(byDay.first().first().value<N_TIME_T>(), N_TIME_T(m_begin + 100));

    view.SetPlaybackType(PlaybackFamily::TAGS);
    // The indexes are fetched again because a plain QModelIndex must not be kept across changes to
    // its model.
    view.on_pushTreeItemButton(PlaybackTagView::kPlayButton,
                               model->index(0, 0, model->index(0, 0)));
    QCOMPARE(search.count(), 1);
    QCOMPARE(playedId, std::string("1"));
    QCOMPARE(view.CurrentTag().strTagId, std::string("1"));

    view.SetPlaybackType(PlaybackFamily::LOCKS);
    view.OnTreeDoubleClicked(model->index(0, 0, model->index(0, 0)));
    // One signal of each kind came before, so a sum of 2 means that LOCKS added none.
    QCOMPARE(byDay.count() + search.count(), 2);

    // An empty list for the channel forgets the played tag.
    view.SetChannelTags(c, m_day, {});
    QVERIFY(view.CurrentTag().strTagId.empty());
}

void PlaybackTagViewTest::changesReportedBack()
{
    PlaybackTagView view;
    const CHN_ID c = m_channels[0];
    view.SetChannelTags(c, m_day,
                        {tagOf(c, "1", m_begin + 10, "one"), tagOf(c, "2", m_begin + 20, "two")});
    TreeModel* model = view.Model();
    // The time of 0 is deliberate: the row is found by channel and id, and only the name is taken
    // over.
    CPlaybackTagInfo renamed = tagOf(c, "2", 0, "renamed");
    view.ApplyTagChange(renamed, false);
    QCOMPARE(names(model, model->index(0, 0)), (QStringList{"one", "renamed"}));
    view.ApplyTagChange(tagOf(c, "1", 0, ""), true);
    QCOMPARE(names(model, model->index(0, 0)), QStringList{"renamed"});
    // A channel not listed: nothing changes.
    view.ApplyTagChange(tagOf(m_channels[1], "2", 0, "x"), true);
    QCOMPARE(names(model, model->index(0, 0)), QStringList{"renamed"});

    // Renaming reads the selected row back with its exact time.
    view.View()->setCurrentIndex(model->index(0, 0, model->index(0, 0)));
    CPlaybackTagInfo selected;
    QVERIFY(view.GetSelectedTag(selected));
    QCOMPARE(selected.chnId, CHN_ID(c));
    QCOMPARE(selected.strTagId, std::string("2"));
    // The listed time survived the rename, although the change carried 0.
    QCOMPARE(selected.nTime, m_begin + 20);
    view.View()->setCurrentIndex(model->index(0, 0));
    // A channel row is no tag, so the call returns false.
    QVERIFY(!view.GetSelectedTag(selected));
    PopInfo::GetInstance()->CloseButton()->click();
}

void PlaybackTagViewTest::addedTagIsSelected()
{
    PlaybackTagView view;
    const CHN_ID c = m_channels[0];
    const CPlaybackTagInfo one = tagOf(c, "1", m_begin + 10, "one");
    const CPlaybackTagInfo added = tagOf(c, "2", m_begin + 20, "added");
    view.SetChannelTags(c, m_day, {one});
    TreeModel* model = view.Model();
    // Selecting the old tag first makes sure that the check at the end cannot pass by a kept
    // selection.
    view.View()->setCurrentIndex(model->index(0, 0, model->index(0, 0)));
    // The tag is not listed yet, so the request is remembered and takes effect when the next
    // SetChannelTags brings it in. It must therefore come before that call.
    view.SelectTagOnRefresh(added);
    view.SetChannelTags(c, m_day, {one, added});
    CPlaybackTagInfo selected;
    QVERIFY(view.GetSelectedTag(selected));
    QCOMPARE(selected.strTagId, std::string("2"));
}

void PlaybackTagViewTest::filterByName()
{
    PlaybackTagView view;
    const CHN_ID c = m_channels[0];
    view.SetChannelTags(
        c, m_day, {tagOf(c, "1", m_begin + 10, "Front Gate"), tagOf(c, "2", m_begin + 20, "yard")});
    TreeModel* model = view.Model();
    const QModelIndex channel = model->index(0, 0);
    // The match ignores case and looks inside the name, so gate finds Front Gate and hides yard.
    // The channel row stays visible.
    view.OnFilter(QStringLiteral("gate"));
    QVERIFY(!view.View()->isRowHidden(0, channel));
    QVERIFY(view.View()->isRowHidden(1, channel));
    QVERIFY(!view.View()->isRowHidden(0, QModelIndex()));
    // A renamed tag rebuilds the list under the keyword still in the box.
    view.ApplyTagChange(tagOf(c, "1", 0, "Front Gate 2"), false);
    // Both names are read back, as filtering hides rows in the view without removing them from the
    // model.
    QCOMPARE(names(model, model->index(0, 0)), (QStringList{"Front Gate 2", "yard"}));
    QVERIFY(!view.View()->isRowHidden(0, model->index(0, 0)));
    QVERIFY(view.View()->isRowHidden(1, model->index(0, 0)));
    // An empty keyword lifts the filter, so the hidden row shows again.
    view.OnFilter(QString());
    QVERIFY(!view.View()->isRowHidden(1, model->index(0, 0)));
}

HALVERN_TEST_MAIN(PlaybackTagViewTest)

#include "tst_playback_tag_view.moc"
