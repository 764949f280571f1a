// The sections of the wall canvas, each against a small canvas of its own
// instead of a whole WallScene: the context records what a section asks of
// the canvas, and the windows it holds are real windows, offline (nothing
// reaches a decoder), on the simulated site.

#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_codes.h"
#include "test_env.h"
#include "wall/wall_audio.h"
#include "wall/wall_geometry.h"
#include "wall/wall_led_pane.h"
#include "wall/wall_pane.h"
#include "wall/wall_scene_alarms.h"
#include "wall/wall_scene_audio.h"
#include "wall/wall_scene_context.h"
#include "wall/wall_scene_decoding.h"
#include "wall/wall_scene_drawing.h"
#include "wall/wall_scene_layouts.h"
#include "wall/wall_scene_leds.h"
#include "wall/wall_scene_sequences.h"
#include "wall/wall_screen.h"
#include "wall_site.h"
#include "when_open.h"
#include "widgets/combo_box_ex.h"

#include "app/waitingdlg.h"

#include <QPushButton>
#include <QtTest>

#include <iterator>
#include <list>
#include <memory>

namespace {

// A canvas as its sections see it: a plain widget over a 3 x 2 KV wall of
// 1080p screens drawn 960 x 360, the windows it is given, and a record of
// what the sections asked for.
class FakeCanvas : public WallSceneContext
{
public:
    explicit FakeCanvas(int mode = 2)
        : m_mode(mode)
    {
        widget.resize(960, 360);
        wall.lWallId = 9300;
        wall.nWallType = VIDEO_WALL_KV;
        wall.lDevId = 600;
        wall.nCols = 3;
        wall.nRows = 2;
        wall.nVideoFmt = VIDEO_FMT_1080P25;
        for (int screen = 1; screen <= 6; ++screen)
            wall.mapBind[screen].lChnId = 200 + screen;
        capability.bUsable = 1;
        capability.nMaxWnd = 64;
        capability.nMaxLed = 8;
        capability.nLedFontLimit = 128;
        capability.nLedSpacingLimit = 32;
        geometry.SetWall(wall, QSize(1920, 1080));
        geometry.SetCanvasSize(widget.size());
        scene.lWallId = wall.lWallId;
    }
    ~FakeCanvas() override
    {
        qDeleteAll(windows);
        windows.clear();
    }

    WallScreen* AddWindow(int id, const QRect& pos, int layout = 0)
    {
        CVideoWallSceneWndBean bean;
        bean.nWndId = id;
        bean.nWndNo = id;
        bean.nLayout = layout;
        bean.rcPos = pos;
        auto* w = new WallScreen(bean, this, wall.lWallId, m_mode);
        w->SetArea(pos, false);
        windows << w;
        scene.listWnd.push_back(bean);
        return w;
    }

    QWidget* Widget() override { return &widget; }
    int CanvasMode() const override { return m_mode; }
    bool HasWall() const override { return wall.lWallId > 0; }
    const CVideoWallInfo& Wall() const override { return wall; }
    const CADUCapability& Capability() const override { return capability; }
    const WallGeometry& Geometry() const override { return geometry; }
    CVideoWallScene& Scene() override { return scene; }
    const QList<WallScreen*>& Windows() const override { return windows; }
    WallScreen* WindowById(int wndId) const override
    {
        for (WallScreen* w : windows)
            if (w->WndId() == wndId)
                return w;
        return nullptr;
    }
    void SelectPane(int wndId, int index) override { selected << qMakePair(wndId, index); }
    void RefreshSelection() override {}
    bool IsSelectedPane(int wndId, int index) const override
    {
        return !selected.isEmpty() && selected.last() == qMakePair(wndId, index);
    }
    WallPane* CurrentPane() const override { return nullptr; }
    void SyncSceneWindows() override
    {
        scene.listWnd.clear();
        for (WallScreen* w : windows)
            scene.listWnd.push_back(w->Window());
    }
    void RefreshScene() override {}
    void MaxWindow(WallScreen*) override {}
    int CloseAllWindows() override
    {
        ++closed;
        return 0;
    }
    int AddWindows(const QList<QRect>& rects, long long outputChnId) override
    {
        added = rects;
        addedOutput = outputChnId;
        return 0;
    }
    bool IsAreaUnbound(const QRect& pos) const override { return unbound.intersects(pos); }
    void ChannelSelected(CHN_ID channel) override { channels << channel; }
    void SelectionChanged() override {}
    void BeginAreaPreview() override {}
    void PreviewArea(QRect&) override {}
    void EndAreaPreview() override {}
    bool IsBusy() const override { return false; }
    void StartTask(TaskThread* task) override
    {
        ++tasks;
        delete task;
    }
    long long GetBindingOfWindow(int wndId) const override
    {
        return sequences ? sequences->GetBindingOfWindow(wndId) : -1;
    }
    int GetPatrolBind(long long bindId, CPatrolSceneWndsBindInfo& out) const override
    {
        return sequences ? sequences->GetPatrolBind(bindId, out) : -1;
    }
    void GetBoundWindows(WallScreen* window, QList<WallScreen*>& out) const override
    {
        if (sequences)
            sequences->GetBoundWindows(window, out);
    }
    bool DeletePatrolBind(long long bindId) override
    {
        return !sequences || sequences->DeletePatrolBind(bindId);
    }
    int DetachWindowsFromPatrols(const QList<WallScreen*>& list) override
    {
        return sequences ? sequences->DetachWindowsFromPatrols(list) : 0;
    }
    int StartPatrolIn(WallScreen* window, COMMON_ID patrolId) override
    {
        return sequences ? sequences->StartPatrol(window, patrolId) : 0;
    }
    void PausePatrol(WallScreen*, bool) override {}
    qint64 CurAudioChannel() const override { return 0; }
    bool HasAudioOutputs() const override { return false; }
    bool ChooseAudioChannel(qint64&) override { return false; }

    QWidget widget;
    CVideoWallInfo wall;
    CADUCapability capability;
    WallGeometry geometry;
    CVideoWallScene scene;
    QList<WallScreen*> windows;
    std::unique_ptr<WallSceneSequences> sequences;
    QRect unbound;
    QList<QPair<int, int>> selected;
    QList<CHN_ID> channels;
    QList<QRect> added;
    long long addedOutput = 0;
    int closed = 0;
    int tasks = 0;

private:
    int m_mode = 2;
};

constexpr int kU = WALL_SCREEN_UNITS;

} // namespace

class TestWallSections : public QObject
{
    Q_OBJECT
    QWidget host;
    HalvernTest::WallSite m_site;

private slots:
    void initTestCase()
    {
        QVERIFY(HalvernTest::startWallSite(m_site));
        host.resize(800, 600);
    }

    // A split asks the canvas to close its windows, then to open one a cell
    // of the layout over the drawn wall; past the pane limit it asks nothing.
    void layoutsSplitThroughTheCanvas_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("windows");
        QTest::newRow("one window") << 0 << 64 << 1;
        QTest::newRow("four windows") << 3 << 64 << 4;
        QTest::newRow("past the pane limit") << 3 << 2 << 0;
    }
    void layoutsSplitThroughTheCanvas()
    {
        QFETCH(int, layout);
        QFETCH(int, limit);
        QFETCH(int, windows);
        HalvernTest::PopCollector pops(&host);
        FakeCanvas canvas;
        canvas.capability.nMaxWnd = limit;
        WallSceneLayouts layouts(canvas);
        layouts.SplitByLayout(layout);
        QCOMPARE(canvas.added.size(), windows);
        QCOMPARE(canvas.closed, windows > 0 ? 1 : 0);
        if (windows == 0) {
            QCOMPARE(pops.all(), QStringList{"No more windows allowed."});
            return;
        }
        QCOMPARE(pops.total(), 0);
        QCOMPARE(canvas.addedOutput, canvas.wall.lDevId);
        // Together the windows cover the wall, each from a corner of its own.
        QRect covered;
        QSet<QPair<int, int>> corners;
        for (const QRect& r : qAsConst(canvas.added)) {
            covered |= r;
            corners.insert(qMakePair(r.left(), r.top()));
        }
        QCOMPARE(covered,
                 QRect(QPoint(0, 0), QPoint(canvas.geometry.ExtentX(), canvas.geometry.ExtentY())));
        QCOMPARE(corners.size(), windows);
        // On the live wall a window's new split is checked against the same
        // limit; offline every split is taken.
        FakeCanvas live(1);
        live.capability.nMaxWnd = 3;
        WallSceneLayouts liveLayouts(live);
        WallScreen* w = live.AddWindow(1, QRect(0, 0, kU, kU));
        QVERIFY(liveLayouts.CanSetScreenLayout(w, 0));
        QVERIFY(!liveLayouts.CanSetScreenLayout(w, 3));
        QVERIFY(layouts.CanSetScreenLayout(canvas.AddWindow(1, QRect(0, 0, kU, kU)), 15));
    }

    // Offline the bindings live in the scene record only: a binding shows
    // in its windows, is found from each of them, and goes without a word
    // to the library.
    void sequencesKeepTheirBindingsInTheScene()
    {
        FakeCanvas canvas;
        canvas.sequences = std::make_unique<WallSceneSequences>(canvas);
        WallScreen* a = canvas.AddWindow(1, QRect(0, 0, kU, kU));
        WallScreen* b = canvas.AddWindow(2, QRect(kU, 0, kU, kU));
        canvas.AddWindow(3, QRect(2 * kU, 0, kU, kU));
        CPatrolSceneWndsBindInfo bind;
        bind.lBindId = 7;
        bind.lPatrolId = 3;
        canvas.sequences->FillBindingWindows(bind, {a, b});
        canvas.sequences->AddPatrolBind(bind);
        canvas.sequences->AddPatrolBind(bind);
        QCOMPARE(int(canvas.scene.vecPatrolBind.size()), 1);
        QCOMPARE(canvas.scene.nPatrolBindCount, 1);
        canvas.sequences->MarkBoundWindows(bind.lBindId, {a, b});
        QCOMPARE(a->Window().lPatrolId, 7LL);
        QCOMPARE(b->RunningPatrolId(), 3LL);
        QCOMPARE(canvas.sequences->GetBindingOfWindow(2), 7LL);
        QCOMPARE(canvas.sequences->GetBindingOfWindow(3), -1LL);
        QList<WallScreen*> bound;
        canvas.sequences->GetBoundWindows(b, bound);
        QCOMPARE(bound, (QList<WallScreen*>{a, b}));
        std::vector<CPatrolSceneWndsBindInfo> of;
        canvas.sequences->GetBindsOfPatrol(3, of);
        QCOMPARE(int(of.size()), 1);
        QVERIFY(canvas.sequences->DeletePatrolBind(7));
        QCOMPARE(canvas.sequences->GetBindingOfWindow(1), -1LL);
        QCOMPARE(canvas.scene.nPatrolBindCount, 0);
    }

    // The LEDs follow the scene's list as panes on the canvas, shown on the
    // LED page only; an area is refused on unbound screens and over another
    // LED, and the counts are by kind.
    void ledsFollowTheSceneAndCheckAreas()
    {
        HalvernTest::PopCollector pops(&host);
        FakeCanvas canvas;
        WallSceneLeds leds(canvas);
        CVideoWallLEDBean fixed;
        fixed.lLedId = 1;
        fixed.rcArea = QRect(QPoint(0, 0), QPoint(kU - 1, 3000));
        fixed.strText = "Hall";
        CVideoWallLEDBean scrolling = fixed;
        scrolling.lLedId = 2;
        scrolling.rcArea = QRect(QPoint(kU, 0), QPoint(2 * kU - 1, 3000));
        scrolling.font.nMoveMode = 1;
        canvas.scene.listLed = {fixed, scrolling};
        leds.SyncLeds();
        QCOMPARE(leds.Count(), 2);
        WallLedPane* pane = leds.FindLed(2);
        QVERIFY(pane && pane->parentWidget() == &canvas.widget);
        QVERIFY(pane->isHidden());
        leds.SetShown(true);
        QVERIFY(!pane->isHidden());
        QCOMPARE(pane->geometry(), canvas.geometry.CanvasRect(scrolling.rcArea));
        qint32 moving = -1;
        qint32 still = -1;
        leds.OnDLedCount(moving, still);
        QCOMPARE(moving, 1);
        QCOMPARE(still, 1);

        // Edge to edge is allowed; inside another LED is not.
        QVERIFY(leds.CheckLedArea(3, QRect(QPoint(2 * kU, 0), QPoint(3 * kU - 1, 3000))));
        QVERIFY(!leds.CheckLedArea(3, QRect(QPoint(5000, 1000), QPoint(15000, 2000))));
        canvas.unbound = QRect(2 * kU, kU, kU, kU);
        QVERIFY(
            !leds.CheckLedArea(3, QRect(QPoint(2 * kU + 10, kU + 10), QPoint(3 * kU - 10, 15000))));
        QCOMPARE(pops.all(),
                 (QStringList{"Cannot overlap LEDs.",
                              "Cannot create LED on areas not bound to a decoding channel."}));

        canvas.scene.listLed = {fixed};
        leds.SyncLeds();
        QCOMPARE(leds.Count(), 1);
        QVERIFY(!leds.FindLed(2));
    }

    // The alarm window is one window at a time: marking another takes the
    // mark off the first.
    void alarmsMarkOneWindow()
    {
        FakeCanvas canvas;
        WallSceneAlarms alarms(canvas);
        WallScreen* a = canvas.AddWindow(1, QRect(0, 0, kU, kU));
        WallScreen* b = canvas.AddWindow(2, QRect(kU, 0, kU, kU));
        alarms.MarkAlarmWindow(1);
        QVERIFY(a->IsAlarmWindow());
        alarms.MarkAlarmWindow(2);
        QVERIFY(!a->IsAlarmWindow());
        QVERIFY(b->IsAlarmWindow());
        alarms.ClearAlarmWindows(2);
        QVERIFY(b->IsAlarmWindow());
        alarms.ClearAlarmWindows();
        QVERIFY(!b->IsAlarmWindow());
    }

    // The audio outputs are the live wall's only: offline nothing is asked.
    // Live, the channel a pane sends its sound to is the current one and
    // taken; choosing it again changes nothing, choosing another hands the
    // panes with sound to a task and moves the mark.
    void audioIsTheLiveWallsOnly()
    {
        FakeCanvas offline;
        offline.wall = m_site.kv;
        WallSceneAudio quiet(offline);
        quiet.RefreshAudioChannels();
        QVERIFY(!quiet.HasAudioOutputs());
        QVERIFY(quiet.AudioChannels().empty());

        std::list<long long> ids;
        QCOMPARE(
            CServiceManager::GetInstance()->VideoWallGetAudioOutChnlList(m_site.kv.lWallId, ids),
            0);
        QVERIFY(ids.size() >= 2);
        const qint64 first = ids.front();
        const qint64 second = *std::next(ids.begin());
        FakeCanvas live(1);
        live.wall = m_site.kv;
        WallSceneAudio audio(live);
        WallScreen* w = live.AddWindow(1, QRect(0, 0, kU, kU));
        QVERIFY(!w->Panes().isEmpty());
        CVideoWallAudioOut use;
        use.lWallId = m_site.kv.lWallId;
        use.nWndId = 1;
        use.nSubWndId = 0;
        use.audio.lAudioChnId = second;
        w->Panes().first()->SetAudioOut(1, use);
        audio.RefreshAudioChannels();
        QVERIFY(audio.HasAudioOutputs());
        QCOMPARE(audio.AudioChannels(), std::list<qint64>(ids.begin(), ids.end()));
        QCOMPARE(audio.CurAudioChannel(), second);
        QVERIFY(audio.AudioChannelMap().at(second).taken);
        QVERIFY(!audio.AudioChannelMap().at(first).taken);

        const auto pick = [](qint64 channel) {
            return [channel](WallAudioInfo* d) {
                d->Combo()->setCurrentIndex(d->Combo()->findData(QVariant::fromValue(channel)));
                d->OkButton()->click();
            };
        };
        qint64 chosen = 0;
        {
            HalvernTest::WhenOpen<WallAudioInfo> same(pick(second));
            QVERIFY(!audio.ChooseAudioChannel(chosen));
        }
        QCOMPARE(live.tasks, 0);
        {
            HalvernTest::WhenOpen<WallAudioInfo> other(pick(first));
            QVERIFY(audio.ChooseAudioChannel(chosen));
        }
        QCOMPARE(chosen, first);
        QCOMPARE(audio.CurAudioChannel(), first);
        QCOMPARE(live.tasks, 1);
        QVERIFY(audio.AudioChannelMap().at(first).taken);
        QVERIFY(!audio.AudioChannelMap().at(second).taken);
    }

    // Offline, channels dropped on a pane fill the records of that pane on
    // and of the windows numbered after it, without a task; the canvas hears
    // nothing of a selection it did not make.
    void decodingSpreadsChannelsOverTheWindows()
    {
        FakeCanvas canvas;
        WallSceneDecoding decoding(canvas);
        WallScreen* first = canvas.AddWindow(1, QRect(0, 0, kU, kU), 3);
        WallScreen* second = canvas.AddWindow(2, QRect(kU, 0, kU, kU));
        decoding.OnBatchPlay(1, 2, {m_site.cam1, m_site.cam2, m_site.cam1}, SVC_ANY_STREAM, false);
        QCOMPARE(canvas.tasks, 0);
        QCOMPARE(first->Window().mapSubWnd.at(2).lChnId, m_site.cam1);
        QCOMPARE(first->Window().mapSubWnd.at(3).lChnId, m_site.cam2);
        QCOMPARE(second->Window().mapSubWnd.at(0).lChnId, m_site.cam1);
        QCOMPARE(first->Window().mapSubWnd.count(0), size_t(0));
        QCOMPARE(canvas.scene.listWnd.size(), size_t(2));
        QVERIFY(canvas.channels.isEmpty());
        // Stopping every pane offline leaves the channels, not playing.
        decoding.StopAllDecoding();
        QCOMPARE(first->Window().mapSubWnd.at(2).nPlayType, 0);
        QCOMPARE(canvas.tasks, 0);
    }

    // Held down in an editing canvas the right button blocks the windows and
    // a drag draws a band over the drawn wall, given back when the button
    // goes up; a drag from a window is refused when windows may not overlap,
    // and a read-only canvas draws nothing.
    void drawingBandsWithTheRightButton()
    {
        HalvernTest::PopCollector pops(&host);
        FakeCanvas canvas;
        canvas.capability.nWndOpenMode = 1;
        WallSceneDrawing drawing(canvas);
        WallScreen* w = canvas.AddWindow(1, QRect(0, 0, kU, kU));
        w->setGeometry(canvas.geometry.CanvasRect(w->Window().rcPos));
        drawing.Press(QPoint(500, 200), true);
        QVERIFY(drawing.RightButtonHeld());
        QVERIFY(w->IsInputBlocked());
        QCOMPARE(canvas.widget.cursor().shape(), Qt::CrossCursor);
        drawing.Move(QPoint(700, 300));
        QVERIFY(drawing.IsDrawing());
        QCOMPARE(drawing.Band(), QRect(QPoint(500, 200), QPoint(700, 300)));
        QRect drawn;
        QVERIFY(drawing.Release(drawn));
        drawing.Finish();
        QCOMPARE(drawn, QRect(QPoint(500, 200), QPoint(700, 300)));
        QVERIFY(!drawing.RightButtonHeld());
        QVERIFY(!w->IsInputBlocked());
        QVERIFY(drawing.Band().isNull());
        QCOMPARE(canvas.widget.cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(pops.total(), 0);

        const QPoint onWindow = w->geometry().center();
        drawing.Press(onWindow, true);
        drawing.Move(onWindow + QPoint(100, 50));
        QVERIFY(!drawing.IsDrawing());
        QVERIFY(!drawing.Release(drawn));
        drawing.Finish();
        QCOMPARE(pops.all(), QStringList{"Overlapping windows is not supported."});

        FakeCanvas readOnly(0);
        readOnly.capability.nWndOpenMode = 1;
        WallSceneDrawing looking(readOnly);
        looking.Press(QPoint(500, 200), true);
        QVERIFY(!looking.RightButtonHeld());
        looking.Move(QPoint(700, 300));
        QVERIFY(!looking.IsDrawing());
        QVERIFY(looking.Band().isNull());
    }

    void cleanupTestCase() { CServiceManager::GetInstance()->CleanupService(); }
};

HALVERN_TEST_MAIN(TestWallSections)
#include "tst_wall_sections.moc"
