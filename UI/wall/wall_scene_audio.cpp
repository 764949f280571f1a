// The wall's audio outputs as a canvas shows and assigns them.

#include "wall/wall_scene_audio.h"

#include "common/service.h"
#include "dialogs/my_messag_box.h"
#include "dialogs/page_messages.h"
#include "wall/wall_pane.h"
#include "wall/wall_scene_context.h"
#include "wall/wall_screen.h"
#include "wall/wall_task_threads.h"

#include "service_manager.h"

#include <QCoreApplication>

WallSceneAudio::WallSceneAudio(WallSceneContext& canvas, QObject* parent)
    : QObject(parent)
    , m_canvas(canvas)
{}

// The answer comes from the panes' own records, not from the library, so it is only as fresh as
// the last OnRefreshAudioInfo. On false, use is left as it was.
bool WallSceneAudio::FindAudioUseHere(qint64 channel, CVideoWallAudioOut& use) const
{
    if (channel <= 0)
        return false;
    for (WallScreen* w : m_canvas.Windows())
        for (WallPane* pane : w->Panes()) {
            const CAudioOutInfo& audio = pane->SubWndInfo().audio;
            if (audio.lAudioChnId != channel)
                continue;
            use.lWallId = m_canvas.Wall().lWallId;
            use.nWndId = w->WndId();
            use.nSubWndId = pane->Index();
            use.audio = audio;
            return true;
        }
    return false;
}

// Entries are walked in order of wall id and this wall's own is passed over, so with several
// foreign users the lowest wall id wins. The caller fetches outs once and can reuse it for many
// channels.
bool WallSceneAudio::FindAudioUseElsewhere(qint64 channel, const AudioOuts& outs,
                                           CVideoWallAudioOut& use) const
{
    if (channel <= 0)
        return false;
    for (const auto& kv : outs) {
        if (kv.first == m_canvas.Wall().lWallId)
            continue;
        for (const CVideoWallAudioOut& out : kv.second)
            if (out.audio.lAudioChnId == channel) {
                use = out;
                return true;
            }
    }
    return false;
}

// Sets or clears the mark of every known channel in one pass, so at most one stays marked. With 0
// the first test fails for each entry and all marks go.
void WallSceneAudio::MarkAudioTaken(qint64 channel)
{
    for (auto& kv : m_audioChnMap)
        kv.second.taken = channel > 0 && kv.first == channel;
}

void WallSceneAudio::RefreshAudioChannels()
{
    m_audioChns.clear();
    // Audio is worked on the live wall only: the selection dialogs and the
    // offline task editor offer no audio and ask the library nothing of it.
    if (!m_canvas.HasWall() || m_canvas.CanvasMode() != 1) {
        m_audioConfigured = false;
        return;
    }
    std::list<long long> ids;
    if (const int rc = svc()->VideoWallGetAudioOutChnlList(m_canvas.Wall().lWallId, ids)) {
        m_audioConfigured = false;
        PageMessages::ShowError(rc);
        return;
    }
    m_audioChns.assign(ids.begin(), ids.end());
    m_audioConfigured = !m_audioChns.empty();
    if (!m_audioConfigured)
        return;
    // Without the other walls' assignments no channel counts as theirs.
    AudioOuts outs;
    svc()->VideoWallGetAudioOutInfoList(outs);
    m_audioChnMap.clear();
    for (qint64 id : m_audioChns) {
        std::string name;
        svc()->GetWallAudioChnName(m_canvas.Wall().lWallId, id, name);
        CVideoWallAudioOut use;
        // Starts as taken and is cleared only when neither lookup finds a user. A use on this wall
        // is looked for first and hides one on another wall.
        bool taken = true;
        if (FindAudioUseHere(id, use))
            m_curAudioChn = use.audio.lAudioChnId;
        else if (FindAudioUseElsewhere(id, outs, use))
            m_curAudioChn = 0;
        else
            taken = false;
        m_audioChnMap.emplace(id, WallAudioChannel{QString::fromStdString(name), taken});
    }
}

void WallSceneAudio::OnRefreshAudioInfo()
{
    // An offline scene keeps the audio its task was given, whatever the wall
    // plays now.
    if (m_canvas.CanvasMode() == 2 || !m_canvas.HasWall())
        return;
    AudioOuts outs;
    // On a failed query the panes keep the assignments they already show.
    if (svc()->VideoWallGetAudioOutInfoList(outs) != 0)
        return;
    // A wall without assignments gets an empty list here, so each of its panes is then handed a
    // default-constructed assignment in place of its former one.
    const std::list<CVideoWallAudioOut>& mine = outs[m_canvas.Wall().lWallId];
    for (WallScreen* w : qAsConst(m_canvas.Windows())) {
        CVideoWallSceneWndBean& record = w->Window();
        for (WallPane* pane : w->Panes()) {
            // Each pane its own assignment: with two outputs two panes of
            // the wall may carry sound.
            CVideoWallAudioOut own;
            for (const CVideoWallAudioOut& out : mine)
                if (out.nWndId == w->WndId() && out.nSubWndId == pane->Index())
                    own = out;
            pane->SetAudioOut(w->WndId(), own);
            // A lookup that adds nothing: a pane without a record in the window stays without one,
            // where operator[] would create it.
            auto it = record.mapSubWnd.find(pane->Index());
            if (it != record.mapSubWnd.end())
                it->second.audio = pane->SubWndInfo().audio;
        }
    }
    // Must follow the loop, because the scene's window list is built from the window records just
    // changed.
    m_canvas.SyncSceneWindows();
    m_canvas.SelectionChanged();
}

void WallSceneAudio::RefreshAudioOut()
{
    // Has to run first: FindAudioUseHere below reads the assignments that this call puts on the
    // panes.
    OnRefreshAudioInfo();
    AudioOuts outs;
    svc()->VideoWallGetAudioOutInfoList(outs);
    bool found = false;
    // Of two channels in use the later in the list decides.
    for (qint64 id : m_audioChns) {
        CVideoWallAudioOut use;
        if (FindAudioUseHere(id, use))
            m_curAudioChn = use.audio.lAudioChnId;
        else if (FindAudioUseElsewhere(id, outs, use))
            m_curAudioChn = 0;
        else
            continue;
        found = true;
        // Each call also clears the marks set before it. With channel 3 used here and 8 on another
        // wall, in that order, the loop ends with current channel 0 and only 8 marked.
        MarkAudioTaken(use.audio.lAudioChnId);
    }
    // With no channel in use only the marks go; m_curAudioChn keeps its value, so an operator's
    // choice survives.
    if (!found)
        MarkAudioTaken(0);
}

void WallSceneAudio::ConfigAudioOut()
{
    // The channel handed back is not needed here, since ChooseAudioChannel applies the choice
    // itself.
    qint64 chosen = 0;
    ChooseAudioChannel(chosen);
}

// False covers a cancelled dialog, an unchanged choice, a failed query and a declined overwrite.
// In all of these m_curAudioChn and the marks stay as they were.
bool WallSceneAudio::ChooseAudioChannel(qint64& chosen)
{
    WallAudioInfo dlg(m_canvas.Widget());
    dlg.SetAudioChannels(m_curAudioChn, m_audioChnMap);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    const qint64 choice = dlg.GetSelectedChannel();
    if (choice == m_curAudioChn)
        return false;
    // Written before the overwrite question, so after a declined question it holds the refused
    // channel. Callers may use it only when the result is true.
    chosen = choice;
    // Offline the choice only marks the channels: the live walls keep their
    // sound.
    if (m_canvas.CanvasMode() != 2 && choice > 0) {
        AudioOuts outs;
        // Without the list nobody can tell whether another wall uses the channel, so the choice is
        // dropped rather than applied unasked.
        if (const int rc = svc()->VideoWallGetAudioOutInfoList(outs)) {
            PageMessages::ShowError(rc);
            return false;
        }
        CVideoWallAudioOut other;
        if (FindAudioUseElsewhere(choice, outs, other)) {
            CVideoWallInfo wall;
            svc()->VideoWallGetWall(other.lWallId, wall);
            const QString question =
                QCoreApplication::translate(
                    "WallScene",
                    "The audio channel has been configured in %1, overwrite the configuration ?")
                    .arg(QString::fromStdString(wall.strName));
            if (MyMessagBox::ShowMessage(1, question) != 1)
                return false;
            // Whatever the other wall answers, this wall takes the channel.
            svc()->VideoWallDeleteSubWndAudioOut(other.lWallId, other.nWndId, other.nSubWndId,
                                                 other.audio);
        }
    }
    // Must be set before ApplyAudioChannel, which copies m_curAudioChn into its requests. A choice
    // of 0 becomes operation 0, which takes the sound away.
    m_curAudioChn = choice;
    ApplyAudioChannel(choice > 0 ? 1 : 0);
    MarkAudioTaken(m_curAudioChn);
    return true;
}

void WallSceneAudio::ReleaseAudioChannelElsewhere()
{
    if (m_canvas.CanvasMode() != 2) {
        AudioOuts outs;
        svc()->VideoWallGetAudioOutInfoList(outs);
        CVideoWallAudioOut other;
        if (FindAudioUseElsewhere(m_curAudioChn, outs, other))
            svc()->VideoWallDeleteSubWndAudioOut(other.lWallId, other.nWndId, other.nSubWndId,
                                                 other.audio);
    }
    MarkAudioTaken(m_curAudioChn);
}

// Builds one request for each pane that already has a channel; silent panes are left out. Say a
// pane is on channel 3: choosing 5 sends 5 with on 1, while choosing 0 sends the old 3 with on 0,
// so the request still names the assignment to remove.
void WallSceneAudio::ApplyAudioChannel(int on)
{
    if (m_canvas.CanvasMode() == 2)
        return;
    QList<CVideoWallAudioOut> outs;
    for (WallScreen* w : qAsConst(m_canvas.Windows()))
        for (WallPane* pane : w->Panes()) {
            const CAudioOutInfo& audio = pane->SubWndInfo().audio;
            if (audio.lAudioChnId <= 0)
                continue;
            CVideoWallAudioOut out;
            out.lWallId = m_canvas.Wall().lWallId;
            out.nWndId = w->WndId();
            out.nSubWndId = pane->Index();
            out.audio = audio;
            if (on == 1)
                out.audio.lAudioChnId = m_curAudioChn;
            outs << out;
        }
    if (outs.isEmpty())
        return;
    auto* task = new WallBatchOperateAudioThread(outs, on);
    // Queued, so that the slot runs in the thread this object lives in, not in the task's.
    connect(task, &WallBatchOperateAudioThread::opera_audio_finished, this,
            &WallSceneAudio::OnOperateFinished, Qt::QueuedConnection);
    m_canvas.StartTask(task);
}

void WallSceneAudio::OnOperateFinished(int on)
{
    // Reads the library first and clears the marks afterwards; the other way round the refresh
    // could set them again.
    RefreshAudioOut();
    if (on == 0)
        MarkAudioTaken(0);
}

void WallSceneAudio::OnTaskFinished(int result, TaskThread* thread)
{
    // The cast gives null for tasks of other kinds, so their results are ignored here.
    if (qobject_cast<WallBatchOperateAudioThread*>(thread) && result != 0) {
        PageMessages::ShowError(result);
        RefreshAudioOut();
    }
}

#include "moc_wall_scene_audio.cpp"
