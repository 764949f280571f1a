// The wall's audio output as the operator works it: "Audio Management" of
// the control panel moves the sound of every pane that has some to the
// chosen output on a task under the canvas's overlay; an output another wall
// uses is marked (read again on a wall switch), taken over after the
// question and released from that wall after a scene switch; a wall whose
// outputs cannot be read says so and offers no audio; and a pane's "Turn
// Audio On" on a wall without an output asks the operator for the wall's.

#include "library_under_test.h"
#include "message_answerer.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "shown_wall_page.h"
#include "sim_site.h"
#include "skin/txt_err_code.h"
#include "test_env.h"
#include "wall/wall_add_wall_btn.h"
#include "wall/wall_area.h"
#include "wall/wall_audio.h"
#include "wall/wall_ctrl_panel.h"
#include "wall/wall_form.h"
#include "wall/wall_operate_form.h"
#include "wall/wall_pane_status.h"
#include "wall/wall_scene.h"
#include "wall/wall_scene_panel.h"
#include "wall_site.h"
#include "when_open.h"
#include "widgets/combo_box_ex.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <vector>

using HalvernTest::lib;

namespace {

// The channel the library has a pane of the wall send its sound to, 0 when
// none.
qint64 assignedChannel(long long wallId, int wnd, int sub, int* volume = nullptr)
{
    std::map<long long, std::list<CVideoWallAudioOut>> outs;
    if (lib()->VideoWallGetAudioOutInfoList(outs) != 0)
        return -1;
    for (const CVideoWallAudioOut& out : outs[wallId])
        if (out.nWndId == wnd && out.nSubWndId == sub) {
            if (volume)
                *volume = out.audio.nVolume;
            return out.audio.lAudioChnId;
        }
    return 0;
}

int assignAudio(long long wallId, int wnd, qint64 channel, int volume = 40)
{
    CAudioOutInfo audio;
    audio.lAudioChnId = channel;
    audio.nVolume = volume;
    return lib()->VideoWallSetSubWndAudioOut(wallId, wnd, 0, audio);
}

// Every pane of every wall without sound.
void clearAllAudio()
{
    std::map<long long, std::list<CVideoWallAudioOut>> outs;
    QCOMPARE(lib()->VideoWallGetAudioOutInfoList(outs), 0);
    for (auto& kv : outs)
        for (CVideoWallAudioOut& out : kv.second)
            QCOMPARE(lib()->VideoWallDeleteSubWndAudioOut(kv.first, out.nWndId, out.nSubWndId,
                                                          out.audio),
                     0);
}

bool audioIconShown(WallPane* pane)
{
    return pane->StateStrip()->labelAudioOut->isVisibleTo(pane);
}

// Picks an entry of the "Audio Management" dialog by channel (0 "No output")
// and confirms, or cancels with -1.
void answerAudioDialog(WallAudioInfo* d, qint64 channel)
{
    if (channel < 0) {
        d->CancelButton()->click();
        return;
    }
    const int row = channel == 0 ? 0 : d->Combo()->findData(QVariant::fromValue(channel));
    d->Combo()->setCurrentIndex(row);
    d->OkButton()->click();
}

// A live canvas of a KV wall with two windows of one pane each and the
// control panel bound to it.
struct AudioWall
{
    WallScene canvas{true, nullptr};
    WallCtrlPanel panel;
    bool ok = false;
    explicit AudioWall(long long wallId)
    {
        const int h = WALL_SCREEN_UNITS / 2;
        ok = HalvernTest::openLiveCanvas(canvas, wallId, {QRect(0, 0, h, h), QRect(h, 0, h, h)}, 1);
        panel.SetScene(&canvas);
        panel.resize(900, 200);
        canvas.show();
    }
    int wnd(int i) const { return canvas.Windows().at(i)->WndId(); }
    WallPane* pane(int i) const { return canvas.Windows().at(i)->Pane(0); }
    // "Audio Management" answered as given; true when the dialog opened.
    bool manage(qint64 choice)
    {
        HalvernTest::WhenOpen<WallAudioInfo> choose(
            [&](WallAudioInfo* d) { answerAudioDialog(d, choice); });
        panel.btnAudioManager->click();
        return choose.opened;
    }
    QList<bool> marks() const
    {
        QList<bool> out;
        for (const auto& kv : canvas.AudioChannelMap())
            out << kv.second.taken;
        return out;
    }
};

QModelIndex audioSceneRow(TreeModel* model, long long id)
{
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->ItemOf(model->index(r, 0))->bean.id.toLongLong() == id)
            return model->index(r, 0);
    return QModelIndex();
}

} // namespace

class TestWallAudio : public QObject
{
    Q_OBJECT
    QWidget host;
    long long m_kv = -1;
    long long m_kv2 = -1;
    CVideoWallInfo m_card;
    std::vector<qint64> m_out; // the KV controller's audio outputs, in list order

    // The output of a table row: 0 none, 1 and 2 the first and second.
    qint64 out(int n) const { return n <= 0 ? 0 : m_out.at(std::size_t(n - 1)); }

private slots:
    void initTestCase()
    {
        // Walls 2 and 5 are KV walls on one controller, which has two audio
        // outputs; wall 3 is a decoding-card wall, whose card has none.
        HalvernTest::writeSite({{"Recorders", 0}, {"Cameras", 2}, {"VideoWalls", 5}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        std::list<CVideoWallInfo> walls;
        QCOMPARE(lib()->VideoWallGetList(walls), 0);
        for (const CVideoWallInfo& w : walls) {
            if (w.nWallType == VIDEO_WALL_KV)
                (m_kv < 0 ? m_kv : m_kv2) = w.lWallId;
            if (w.nWallType == VIDEO_WALL_CARD)
                m_card = w;
        }
        QVERIFY(m_kv > 0 && m_kv2 > 0 && m_card.lWallId > 0);
        std::list<long long> outputs;
        QCOMPARE(lib()->VideoWallGetAudioOutChnlList(m_kv, outputs), 0);
        m_out.assign(outputs.begin(), outputs.end());
        QCOMPARE(int(m_out.size()), 2);
        host.resize(1400, 900);
    }

    void init() { clearAllAudio(); }

    // ---- Audio Management ---------------------------------------------------

    void audioManagementMovesThePanesWithSound_data()
    {
        QTest::addColumn<int>("soundA");
        QTest::addColumn<int>("soundB");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("choice"); // -1 cancel, 0 "No output", else the output
        QTest::addColumn<bool>("sent");
        QTest::addColumn<int>("afterA");
        QTest::addColumn<int>("afterB");
        QTest::addColumn<QList<bool>>("marks");
        QTest::newRow("to the other output")
            << 1 << 0 << 1 << 2 << true << 2 << 0 << QList<bool>{false, true};
        // Both panes are set in turn; the library gives an output to one pane
        // only, so the last one set keeps it. The later output of the list
        // was the current one.
        QTest::newRow("both panes to the first")
            << 1 << 2 << 2 << 1 << true << 0 << 1 << QList<bool>{true, false};
        QTest::newRow("no output switches every pane off")
            << 1 << 2 << 2 << 0 << true << 0 << 0 << QList<bool>{false, false};
        QTest::newRow("the current one again")
            << 1 << 0 << 1 << 1 << false << 1 << 0 << QList<bool>{true, false};
        QTest::newRow("cancelled")
            << 1 << 0 << 1 << -1 << false << 1 << 0 << QList<bool>{true, false};
        // Without sound on the wall the choice is only kept, for the next
        // pane whose sound goes on.
        QTest::newRow("no pane has sound")
            << 0 << 0 << 0 << 2 << false << 0 << 0 << QList<bool>{false, true};
    }
    void audioManagementMovesThePanesWithSound()
    {
        QFETCH(int, soundA);
        QFETCH(int, soundB);
        QFETCH(int, current);
        QFETCH(int, choice);
        QFETCH(bool, sent);
        QFETCH(int, afterA);
        QFETCH(int, afterB);
        QFETCH(QList<bool>, marks);
        HalvernTest::PopCollector pops(&host);
        AudioWall wall(m_kv);
        QVERIFY(wall.ok);
        if (soundA)
            QCOMPARE(assignAudio(m_kv, wall.wnd(0), out(soundA)), 0);
        if (soundB)
            QCOMPARE(assignAudio(m_kv, wall.wnd(1), out(soundB)), 0);
        wall.canvas.RefreshScene();
        wall.panel.SetScene(&wall.canvas);
        QCOMPARE(wall.canvas.CurAudioChannel(), out(current));
        QVERIFY(wall.panel.btnAudioManager->isVisibleTo(&wall.panel));

        QVERIFY(wall.manage(choice < 0 ? -1 : out(choice)));
        // The panes are set on a task of the canvas, or nothing is sent.
        QCOMPARE(wall.canvas.IsBusy(), sent);
        QTRY_VERIFY_WITH_TIMEOUT(!wall.canvas.IsBusy(), 10000);
        QCOMPARE(assignedChannel(m_kv, wall.wnd(0), 0), out(afterA));
        QCOMPARE(assignedChannel(m_kv, wall.wnd(1), 0), out(afterB));
        // The panes show what the library has.
        QCOMPARE(wall.pane(0)->SubWndInfo().audio.lAudioChnId, out(afterA));
        QCOMPARE(wall.pane(1)->SubWndInfo().audio.lAudioChnId, out(afterB));
        QCOMPARE(audioIconShown(wall.pane(0)), afterA > 0);
        QCOMPARE(audioIconShown(wall.pane(1)), afterB > 0);
        if (choice >= 0)
            QCOMPARE(wall.canvas.CurAudioChannel(), out(choice));
        QCOMPARE(wall.marks(), marks);
        QCOMPARE(pops.all(), QStringList());
    }

    // A pane's volume goes with its sound to the new output.
    void audioManagementKeepsTheVolume()
    {
        AudioWall wall(m_kv);
        QVERIFY(wall.ok);
        QCOMPARE(assignAudio(m_kv, wall.wnd(0), out(1), 35), 0);
        wall.canvas.RefreshScene();
        QVERIFY(wall.manage(out(2)));
        QTRY_VERIFY_WITH_TIMEOUT(!wall.canvas.IsBusy(), 10000);
        int volume = -1;
        QCOMPARE(assignedChannel(m_kv, wall.wnd(0), 0, &volume), out(2));
        QCOMPARE(volume, 35);
    }

    // A refusal of the library ends the task: the panes after it keep their
    // sound, and the refusal is shown.
    void refusedAssignmentStopsTheRest()
    {
        HalvernTest::PopCollector pops(&host);
        AudioWall wall(m_kv);
        QVERIFY(wall.ok);
        QCOMPARE(assignAudio(m_kv, wall.wnd(0), out(1)), 0);
        QCOMPARE(assignAudio(m_kv, wall.wnd(1), out(2)), 0);
        wall.canvas.RefreshScene();
        // The first window goes behind the canvas's back.
        std::list<CBatchTaskResult> gone(1);
        gone.front().lId = wall.wnd(0);
        QCOMPARE(lib()->VideoWallDelSceneWnd(m_kv, gone), 0);
        CAudioOutInfo probe;
        const int refused = lib()->VideoWallDeleteSubWndAudioOut(m_kv, wall.wnd(0), 0, probe);
        QVERIFY(refused != 0);

        QVERIFY(wall.manage(0));
        QVERIFY(wall.canvas.IsBusy());
        QTRY_VERIFY_WITH_TIMEOUT(!wall.canvas.IsBusy(), 10000);
        QCOMPARE(assignedChannel(m_kv, wall.wnd(1), 0), out(2));
        QCOMPARE(pops.all(), QStringList{TxtErrCode::GetInstance()->GetErrText(refused)});
        // The canvas shows where the sound is after all.
        QCOMPARE(wall.pane(1)->SubWndInfo().audio.lAudioChnId, out(2));
        QCOMPARE(wall.canvas.CurAudioChannel(), out(2));
    }

    // An output the other KV wall uses is marked; taking it asks first.
    void outputOfAnotherWall_data()
    {
        QTest::addColumn<bool>("overwrite");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void outputOfAnotherWall()
    {
        QFETCH(bool, overwrite);
        AudioWall other(m_kv2);
        QVERIFY(other.ok);
        QCOMPARE(assignAudio(m_kv2, other.wnd(0), out(1)), 0);
        AudioWall wall(m_kv);
        QVERIFY(wall.ok);
        QCOMPARE(assignAudio(m_kv, wall.wnd(0), out(2)), 0);
        wall.canvas.RefreshScene();
        // The other wall's output is taken, and not this wall's.
        QCOMPARE(wall.marks(), (QList<bool>{true, true}));
        QCOMPARE(wall.canvas.CurAudioChannel(), out(2));

        CVideoWallInfo otherWall;
        QCOMPARE(lib()->VideoWallGetWall(m_kv2, otherWall), 0);
        HalvernTest::MessageAnswerer answer(overwrite ? HalvernTest::MessageAnswerer::First
                                                      : HalvernTest::MessageAnswerer::Second);
        QVERIFY(wall.manage(out(1)));
        QCOMPARE(answer.texts,
                 QStringList{QStringLiteral("The audio channel has been configured in %1, "
                                            "overwrite the configuration ?")
                                 .arg(QString::fromStdString(otherWall.strName))});
        QTRY_VERIFY_WITH_TIMEOUT(!wall.canvas.IsBusy(), 10000);
        if (overwrite) {
            QCOMPARE(assignedChannel(m_kv2, other.wnd(0), 0), 0LL);
            QCOMPARE(assignedChannel(m_kv, wall.wnd(0), 0), out(1));
            QCOMPARE(wall.canvas.CurAudioChannel(), out(1));
            QCOMPARE(wall.marks(), (QList<bool>{true, false}));
        } else {
            QCOMPARE(assignedChannel(m_kv2, other.wnd(0), 0), out(1));
            QCOMPARE(assignedChannel(m_kv, wall.wnd(0), 0), out(2));
            QCOMPARE(wall.canvas.CurAudioChannel(), out(2));
            QCOMPARE(wall.marks(), (QList<bool>{true, true}));
        }
    }

    // After a scene switch on the page the wall's output is this wall's
    // alone: another wall that sends its sound there too loses it.
    void sceneSwitchReleasesTheOutputElsewhere()
    {
        AudioWall other(m_kv2);
        QVERIFY(other.ok);
        ShownWallPage wallPage(&host);
        WallOperateForm* operate = wallPage.operate;
        operate->WallButton(m_kv)->TextButton()->click();
        WallScene* canvas = operate->Area()->GetCurScene();
        QVERIFY(canvas && canvas->Wall().lWallId == m_kv);
        const int h = WALL_SCREEN_UNITS / 2;
        QCOMPARE(canvas->CloseAllWindows(), 0);
        QCOMPARE(canvas->AddWindows({QRect(0, 0, h, h)}, -1), 0);
        operate->RefreshCurScene();
        QCOMPARE(canvas->Windows().size(), 1);
        const int wnd = canvas->Windows().first()->WndId();
        QCOMPARE(assignAudio(m_kv, wnd, out(1)), 0);
        QTRY_COMPARE(canvas->CurAudioChannel(), out(1));
        CVideoWallSceneInfo sound;
        sound.strName = "Sound";
        QCOMPARE(lib()->VideoWallAddScene(m_kv, sound), 0);
        QCOMPARE(lib()->VideoWallSaveScene(m_kv, sound.lSceneId), 0);
        // The other wall sends its sound to the output too.
        QCOMPARE(assignAudio(m_kv2, other.wnd(0), out(1)), 0);
        QCOMPARE(assignedChannel(m_kv, wnd, 0), out(1));

        WallScenePanel* scenes = operate->ScenePanel();
        QTRY_VERIFY(audioSceneRow(scenes->Model(), sound.lSceneId).isValid());
        emit scenes->TreeView()->click_left_button(0,
                                                   audioSceneRow(scenes->Model(), sound.lSceneId));
        QTRY_VERIFY_WITH_TIMEOUT(!operate->IsBusy(), 10000);
        QTRY_COMPARE(assignedChannel(m_kv2, other.wnd(0), 0), 0LL);
        QCOMPARE(assignedChannel(m_kv, wnd, 0), out(1));
        QCOMPARE(canvas->CurAudioChannel(), out(1));
        QCOMPARE(canvas->AudioChannelMap().at(out(1)).taken, true);
        QCOMPARE(canvas->AudioChannelMap().at(out(2)).taken, false);
    }

    // Back on a wall through its button, the page has the canvas read the
    // outputs again: one another wall took meanwhile shows taken.
    void wallSwitchRereadsTheOutputs()
    {
        AudioWall other(m_kv2);
        QVERIFY(other.ok);
        ShownWallPage wallPage(&host);
        WallOperateForm* operate = wallPage.operate;
        operate->WallButton(m_kv)->TextButton()->click();
        WallScene* canvas = operate->Area()->GetCurScene();
        QVERIFY(canvas && canvas->Wall().lWallId == m_kv);
        QCOMPARE(canvas->AudioChannelMap().at(out(1)).taken, false);
        QCOMPARE(assignAudio(m_kv2, other.wnd(0), out(1)), 0);
        operate->WallButton(m_kv2)->TextButton()->click();
        operate->WallButton(m_kv)->TextButton()->click();
        QCOMPARE(operate->Area()->GetCurScene(), canvas);
        QCOMPARE(canvas->AudioChannelMap().at(out(1)).taken, true);
        QCOMPARE(canvas->CurAudioChannel(), 0LL);
    }

    // ---- Walls without audio -------------------------------------------------

    void wallWithoutReadableOutputs_data()
    {
        QTest::addColumn<bool>("unknown");
        QTest::addColumn<bool>("error");
        // The library does not know the wall: its error is shown.
        QTest::newRow("failed query") << true << true;
        // A decoding card without audio outputs: nothing to say.
        QTest::newRow("no outputs") << false << false;
    }
    void wallWithoutReadableOutputs()
    {
        QFETCH(bool, unknown);
        QFETCH(bool, error);
        HalvernTest::PopCollector pops(&host);
        WallScene canvas(true, nullptr);
        canvas.nWorkMode = 1;
        canvas.resize(900, 400);
        CVideoWallInfo wall = m_card;
        if (unknown) {
            wall.lWallId = 987654;
            wall.nWallType = VIDEO_WALL_KV;
        }
        CADUCapability cap;
        lib()->VideoWallGetCap(m_card, cap);
        canvas.SetWall(wall, cap);
        CVideoWallScene scene;
        scene.lWallId = wall.lWallId;
        CVideoWallSceneWndBean w;
        w.nWndId = 1;
        w.nWndNo = 1;
        w.rcPos = QRect(0, 0, WALL_SCREEN_UNITS, WALL_SCREEN_UNITS);
        scene.listWnd.push_back(w);
        canvas.SetScene(scene);
        QVERIFY(!canvas.HasAudioOutputs());
        QVERIFY(!canvas.Windows().first()->HasAudioOutputs());
        QVERIFY(canvas.AudioChannels().empty());
        std::list<long long> none;
        const int rc = lib()->VideoWallGetAudioOutChnlList(wall.lWallId, none);
        QCOMPARE(rc != 0, error);
        QCOMPARE(pops.all(),
                 error ? QStringList{TxtErrCode::GetInstance()->GetErrText(rc)} : QStringList());
        WallCtrlPanel panel;
        panel.SetScene(&canvas);
        QVERIFY(!panel.btnAudioManager->isVisibleTo(&panel));
    }

    // ---- A pane's sound ------------------------------------------------------

    // "Turn Audio On" of a pane: on the wall's output when it has one, else
    // on the one the operator chooses for the wall.
    void paneSoundOn_data()
    {
        QTest::addColumn<int>("otherSound"); // the output the other pane sends to
        QTest::addColumn<int>("choice");     // -2 no question expected
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("volume");
        QTest::newRow("chosen") << 0 << 2 << 2 << 50;
        QTest::newRow("choice cancelled") << 0 << -1 << 0 << 0;
        QTest::newRow("no output chosen") << 0 << 0 << 0 << 0;
        // The wall's output with its volume; the other pane loses it.
        QTest::newRow("wall has an output") << 1 << -2 << 1 << 40;
    }
    void paneSoundOn()
    {
        QFETCH(int, otherSound);
        QFETCH(int, choice);
        QFETCH(int, after);
        QFETCH(int, volume);
        HalvernTest::PopCollector pops(&host);
        AudioWall wall(m_kv);
        QVERIFY(wall.ok);
        if (otherSound)
            QCOMPARE(assignAudio(m_kv, wall.wnd(1), out(otherSound), 40), 0);
        wall.canvas.RefreshScene();
        WallPane* pane = wall.pane(0);
        QMenu menu;
        pane->FillContextMenu(menu);
        QVERIFY(menu.actions().contains(pane->ActionAudio()));
        QCOMPARE(pane->ActionAudio()->text(), QString("Turn Audio On"));
        bool asked = false;
        {
            HalvernTest::WhenOpen<WallAudioInfo> choose(
                [&](WallAudioInfo* d) { answerAudioDialog(d, choice < 0 ? -1 : out(choice)); });
            pane->ActionAudio()->trigger();
            asked = choose.opened;
        }
        QCOMPARE(asked, choice != -2);
        int shownVolume = 0;
        QCOMPARE(assignedChannel(m_kv, wall.wnd(0), 0, &shownVolume), out(after));
        QCOMPARE(shownVolume, volume);
        QCOMPARE(pane->SubWndInfo().audio.lAudioChnId, out(after));
        QCOMPARE(audioIconShown(pane), after > 0);
        if (after > 0)
            QCOMPARE(wall.canvas.CurAudioChannel(), out(after));
        if (otherSound) {
            QCOMPARE(assignedChannel(m_kv, wall.wnd(1), 0), 0LL);
            QCOMPARE(wall.pane(1)->SubWndInfo().audio.lAudioChnId, 0LL);
            QVERIFY(!audioIconShown(wall.pane(1)));
        }
        QCOMPARE(pops.all(), QStringList());
    }
};

HALVERN_TEST_MAIN(TestWallAudio)
#include "tst_wall_audio.moc"
