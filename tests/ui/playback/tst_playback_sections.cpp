// The sections of the playback page, each against a small page of its own
// instead of a whole PlayBackForm: the context records what a section asks
// of the page, and the widgets it offers are real, on the simulated site.

#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"

#include "common/playback_family.h"
#include "pane/video_playbackmgr.h"
#include "playback/playback_context.h"
#include "playback/playback_marks.h"
#include "playback/playback_playctrl.h"
#include "playback/playback_right_panel.h"
#include "playback/playback_search.h"
#include "playback/playback_sync_bar.h"
#include "playback/playback_tag_view.h"
#include "playback/playback_video_manager.h"
#include "timeline/playback_timeline_form.h"
#include "trees/collect_panel.h"
#include "trees/playback_video_chn_panel.h"
#include "video/video_play.h"
#include "widgets/custom_calendar.h"

#include "svc_codes.h"

#include <QtTest>

namespace {

// A page as its sections see it: the widgets they use on a plain widget,
// the family and day it is given, and a record of what they asked for.
class FakePage : public PlaybackContext
{
public:
    explicit FakePage(bool panes)
    {
        widget.resize(1000, 700);
        widgets.timeline = new PlayBackTimelineForm(&widget);
        widgets.ctrl = new PlaybackPlayctrl(&widget);
        widgets.right = new PlaybackRightPanel(&widget);
        widgets.calendar = new CustomCalendar(&widget, false);
        widgets.chnPanel = new PlaybackVideoChnPanel(&widget);
        widgets.collect = new CollectPanel(&widget);
        if (panes) {
            widgets.video = new PlaybackVideoManager(&widget);
            widgets.video->Init(21, false, kPlaybackPanes);
            widgets.video->SetSelPane(0);
        }
    }

    QWidget* Widget() override { return &widget; }
    const PlaybackWidgets& Widgets() const override { return widgets; }
    int Family() const override { return family; }
    int RecordSource() const override { return RECORD_SRC_DEVICE; }
    QDate PageDate() const override { return date; }
    void SetPageDate(const QDate& day) override { date = day; }
    VideoPlaybackMgr* Engine(int pane) const override
    {
        VideoPlay* p = widgets.video ? widgets.video->Pane(pane) : nullptr;
        return p ? p->GetPlaybackMgr() : nullptr;
    }
    bool SelectedPaneValid() const override
    {
        return widgets.video && Engine(widgets.video->GetSelPane());
    }
    bool IsSync() const override { return sync; }
    int Speed() const override { return PLAYBACK_SPEED_NORMAL; }
    void PausePlay(bool play) override { pauses << play; }
    void ShowInfo(const QString& text) override { infos << text; }
    void RefreshCtrlBar() override { ++refreshes; }
    void CloseAll() override { ++closes; }
    void PlayRecord(N_TIME_T time, RECORD_SRC_E source) override
    {
        plays << qMakePair(time, source);
    }
    void StartSmartSearch(CHN_ID channel) override { smart << channel; }
    void LoadPreviews(int) override {}

    QWidget widget;
    PlaybackWidgets widgets;
    int family = PlaybackFamily::NORMAL;
    QDate date = QDate::currentDate();
    bool sync = false;
    QStringList infos;
    QList<bool> pauses;
    QList<QPair<N_TIME_T, RECORD_SRC_E>> plays;
    QList<CHN_ID> smart;
    int refreshes = 0;
    int closes = 0;
};

} // namespace

class TestPlaybackSections : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        HalvernTest::writeSite({{"Recorders", 1}, {"Cameras", 2}});
        QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }

    // The search keeps at most 16 channels, the page's own first, and says
    // so; the calendar's marks are asked with the family's source.
    void searchKeepsSixteenChannels()
    {
        FakePage page(false);
        PlaybackSearch search(page);
        QList<CHN_ID> ten;
        for (CHN_ID c = 1; c <= 10; ++c)
            ten << c;
        search.UpdateCheckedList(ten);
        QCOMPARE(search.CheckedChannels(), ten);
        QVERIFY(page.infos.isEmpty());
        QList<CHN_ID> twenty;
        for (CHN_ID c = 20; c >= 1; --c)
            twenty << c;
        search.UpdateCheckedList(twenty);
        QCOMPARE(search.CheckedChannels().size(), 16);
        QCOMPARE(search.CheckedChannels().mid(0, 10), ten);
        QCOMPARE(page.infos, QStringList{"Up to 16 video channels are allowed at a time."});
        search.ClearChecked();
        QVERIFY(search.CheckedChannels().isEmpty());
    }

    void monthMarksFollowTheFamily_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("mask");
        QTest::newRow("device recordings") << int(PlaybackFamily::NORMAL) << int(RECORD_SRC_DEVICE);
        QTest::newRow("smart search") << int(PlaybackFamily::SMART) << int(RECORD_SRC_DEVICE);
        QTest::newRow("local recordings") << int(PlaybackFamily::LOCAL) << int(RECORD_SRC_LOCAL);
        QTest::newRow("event recordings") << int(PlaybackFamily::EVENT) << 0;
    }
    void monthMarksFollowTheFamily()
    {
        QFETCH(int, family);
        QFETCH(int, mask);
        FakePage page(false);
        page.family = family;
        QCOMPARE(PlaybackSearch(page).MonthMarkMask(), mask);
    }

    // The bar's synchronous play tells the timeline and every pane's engine,
    // and a reset page plays each pane on its own again at normal speed.
    void syncBarTellsTheTimelineAndThePanes()
    {
        FakePage page(true);
        PlaybackSyncBar bar(page);
        bar.OnSyncPlay(true);
        QVERIFY(bar.IsSync());
        QVERIFY(page.widgets.timeline->SyncMode());
        QCOMPARE(page.widgets.timeline->PlaySource(), RECORD_SRC_DEVICE);
        bar.OnChangeSpeed(PLAYBACK_SPEED_NORMAL + 1);
        QCOMPARE(bar.Speed(), PLAYBACK_SPEED_NORMAL + 1);
        bar.OnSyncPlay(false);
        QVERIFY(!bar.IsSync());
        QVERIFY(!page.widgets.timeline->SyncMode());
        bar.Reset();
        QCOMPARE(bar.Speed(), int(PLAYBACK_SPEED_NORMAL));
        // Without a pane that plays, the bar shows the selected pane's state.
        QVERIFY(page.SelectedPaneValid());
        bar.OnStop();
        QVERIFY(page.plays.isEmpty());
    }

    // Tags are kept with centre recordings only; a quick tag of a pane that
    // plays nothing adds none.
    void tagsOnCentreRecordingsOnly_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("centre") << int(RECORD_SRC_CENTER) << true;
        QTest::newRow("device") << int(RECORD_SRC_DEVICE) << false;
        QTest::newRow("local") << int(RECORD_SRC_LOCAL) << false;
    }
    void tagsOnCentreRecordingsOnly()
    {
        QFETCH(int, source);
        QFETCH(bool, allowed);
        FakePage page(true);
        PlaybackMarks marks(page);
        page.widgets.timeline->SetPlaySource(RECORD_SRC_E(source));
        QCOMPARE(marks.IsTagAllowed(), allowed);
        marks.OnQuickTag();
        QCOMPARE(page.widgets.right->TagView()->Model()->rowCount(), 0);
    }

    void cleanupTestCase() { CServiceManager::GetInstance()->CleanupService(); }
};

HALVERN_TEST_MAIN(TestPlaybackSections)
#include "tst_playback_sections.moc"
