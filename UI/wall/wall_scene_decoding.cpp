// Plays and stops on many panes of the canvas at once.

#include "wall/wall_scene_decoding.h"

#include "common/client_log.h"
#include "common/service.h"
#include "dialogs/page_messages.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_err_code.h"
#include "wall/wall_pane.h"
#include "wall/wall_scene_context.h"
#include "wall/wall_screen.h"
#include "wall/wall_task_threads.h"

#include "service_manager.h"
#include "svc_codes.h"
#include "svc_errors.h"

#include <algorithm>

WallSceneDecoding::WallSceneDecoding(WallSceneContext& canvas, QObject* parent)
    : QObject(parent)
    , m_canvas(canvas)
{}

// Writes straight into the window's own record, creating the pane's entry if there is none, and
// then hands the finished entry to the pane. The pane may be missing; the record is kept all the
// same.
void WallSceneDecoding::StorePane(WallScreen* window, int index, CHN_ID channel, int stream,
                                  int channelType)
{
    CVideoWallSceneSubWndInfo& sub = window->Window().mapSubWnd[index];
    sub.nSubWndId = index;
    sub.lChnId = channel;
    sub.nStream = stream;
    sub.nChnType = channelType;
    sub.nPlayType = 2;
    if (WallPane* pane = window->Pane(index))
        pane->SetSubWndInfo(sub, window->Window().lPatrolId > 0);
}

void WallSceneDecoding::OnPlayTrans(int wndId, int index, N_HWND handle)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    unsigned int taskNo = 0;
    // A refusal returns before any record is touched, so the pane goes on showing what it had.
    const int rc = svc->AvPlayTransByWnd(handle, m_canvas.Wall().lWallId, wndId, index, taskNo);
    if (rc != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
        return;
    }
    // The pane shows what the library now decodes there.
    CPlayStatusBean status;
    svc->AvPlayGetStatus(handle, status);
    if (WallScreen* w = m_canvas.WindowById(wndId)) {
        StorePane(w, index, status.lChnId, status.nStream, 0);
        // StorePane knows nothing of the task number, so it is added to the window's record
        // afterwards.
        w->Window().mapSubWnd[index].nTaskNo = static_cast<int>(taskNo);
    }
    if (m_canvas.IsSelectedPane(wndId, index))
        m_canvas.ChannelSelected(status.lChnId);
}

// Channels are dealt out pane by pane. Five channels dropped on pane 2 of a window with four panes
// fill its panes 2 and 3, then panes 0 to 2 of the next window in order. Offline the records
// change at once; in live operation requests are collected for one task, and OnPlayFinished
// updates each pane later.
void WallSceneDecoding::OnBatchPlay(int wndId, int index, QList<CHN_ID> channels, int stream,
                                    bool selectedOnly)
{
    WallScreen* pressed = m_canvas.WindowById(wndId);
    if (!pressed || channels.isEmpty())
        return;
    // A refused task must leave sequences and bindings as they are: nothing
    // is changed while another wall task runs.
    if (m_canvas.CanvasMode() != 2 && m_canvas.IsBusy())
        return;
    // The pane's window alone, or every window numbered from it on in
    // ascending number; of equal numbers the later window comes first.
    QList<WallScreen*> order;
    if (selectedOnly) {
        order << pressed;
    } else {
        QList<QPair<int, WallScreen*>> ranked;
        for (int i = 0; i < m_canvas.Windows().size(); ++i)
            if (m_canvas.Windows().at(i)->Window().nWndNo >= pressed->Window().nWndNo)
                ranked << qMakePair(i, m_canvas.Windows().at(i));
        // The position in the canvas list is kept beside each window to settle ties. Windows
        // numbered 3, 5 and 3 at positions 0, 1 and 2 come out as positions 2, 0, 1.
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const QPair<int, WallScreen*>& a, const QPair<int, WallScreen*>& b) {
                             const int na = a.second->Window().nWndNo;
                             const int nb = b.second->Window().nWndNo;
                             return na != nb ? na < nb : a.first > b.first;
                         });
        for (const auto& r : qAsConst(ranked))
            order << r.second;
    }
    CServiceManager* svcMgr = svc();
    const bool userLive = svcMgr->SessionQueryUserPermission(SvcRight::LIVE_VIEW) != 0;
    QList<CVideoWallLiveParam> requests;
    int next = 0;
    // Ends with whichever runs out first; channels beyond the last pane are dropped.
    for (int t = 0; t < order.size() && next < channels.size(); ++t) {
        WallScreen* x = order.at(t);
        // A copy: changes to it reach the window only through UpdatePanes below.
        CVideoWallSceneWndBean record = x->Window();
        bool changed = false;
        QList<QPair<int, CHN_ID>> refused;
        for (int i = (t == 0 ? index : 0); i < x->PaneCount() && next < channels.size(); ++i) {
            // The channel is consumed before the rights are checked, so a refused one still
            // occupies its pane and the next goes to the following pane.
            const CHN_ID channel = channels.at(next++);
            CChannelBean chn;
            svcMgr->GetChnInfo(channel, chn);
            // Settled anew for each pane from its window's layout, so one drop can use different
            // streams in differently divided windows. The parameter itself stays unchanged.
            int s = stream;
            if (s == SVC_ANY_STREAM)
                SvcWallPaneOps::SwitchStreamId(x->Window().nLayout, s);
            // An unsupported stream is only logged; the pane is still given the channel.
            if (!svcMgr->GetRealSupportStream(chn, s))
                UiLog(4, "wall_scene", __LINE__, QStringLiteral("Unsupported encoding format"));
            if (!userLive || (chn.rights & 0x1u) == 0) {
                // Without the channel's live right its pane only names it.
                refused << qMakePair(i, channel);
                continue;
            }
            if (m_canvas.CanvasMode() == 2) {
                CVideoWallSceneSubWndInfo& sub = record.mapSubWnd[i];
                sub.nSubWndId = i;
                sub.lChnId = channel;
                sub.nStream = s;
                sub.nChnType = chn.type;
                sub.nPlayType = 2;
            } else {
                CVideoWallLiveParam request;
                request.lWallId = m_canvas.Wall().lWallId;
                request.nWndId = x->WndId();
                request.nSubWndId = i;
                request.lChnId = channel;
                request.nStream = s;
                requests << request;
            }
            // A window showing a sequence (its own or a binding's) leaves it.
            if (record.lPatrolId > 0 || m_canvas.GetBindingOfWindow(x->WndId()) != -1) {
                // Reached only for a channel that was not refused, so in live operation a window
                // whose channels are all refused keeps its sequence.
                record.lPatrolId = -1;
                changed = true;
            }
        }
        if (changed || m_canvas.CanvasMode() == 2) {
            QList<WallScreen*> bound;
            // Collected before the detach below, while the window still has the binding that leads
            // to the others.
            m_canvas.GetBoundWindows(x, bound);
            if (m_canvas.GetBindingOfWindow(x->WndId()) != -1)
                m_canvas.DetachWindowsFromPatrols({x});
            for (WallScreen* b : qAsConst(bound))
                if (b->WndId() != pressed->WndId())
                    for (WallPane* pane : b->Panes()) {
                        pane->SetSelected(pane->IsSelected(), false);
                        pane->SetStatus(0);
                    }
            record.lPatrolId = -1;
            x->UpdatePanes(record);
            if (changed)
                x->RefreshLayout();
        }
        // Comes after UpdatePanes, so that the channel's name and the missing permission are the
        // last thing put on these panes.
        for (const auto& r : qAsConst(refused)) {
            if (WallPane* pane = x->Pane(r.first)) {
                pane->SetContent(r.second, stream, WallChannelText(r.second));
                pane->SetStatus(SvcErr::NO_PERMISSION);
            }
            UiLog(2, "wall_scene", __LINE__,
                  QStringLiteral("Chn [%1] no live privilege").arg(r.second));
        }
    }
    if (!requests.isEmpty()) {
        auto* task = new WallBatchPlayThread(requests);
        // Connected before the task starts, so that no early result is lost.
        connect(task, &WallBatchPlayThread::play_finished, this, &WallSceneDecoding::OnPlayFinished,
                Qt::QueuedConnection);
        m_canvas.StartTask(task);
    } else {
        m_canvas.SyncSceneWindows();
    }
    if (WallPane* pane = m_canvas.CurrentPane())
        m_canvas.ChannelSelected(pane->Channel());
}

void WallSceneDecoding::StartAllDecoding()
{
    QList<CVideoWallLiveParam> requests;
    for (WallScreen* w : qAsConst(m_canvas.Windows())) {
        CVideoWallSceneWndBean record = w->Window();
        // The loop edits a copy. Offline it is handed back through UpdatePanes; in live operation
        // it serves only as the source of the requests.
        for (auto& kv : record.mapSubWnd) {
            CVideoWallSceneSubWndInfo& p = kv.second;
            if (p.lChnId <= 0 || p.nPlayType == 2)
                continue;
            if (m_canvas.CanvasMode() == 2) {
                p.nPlayType = 2;
                continue;
            }
            CVideoWallLiveParam request;
            request.lWallId = m_canvas.Wall().lWallId;
            request.nWndId = w->WndId();
            request.nSubWndId = kv.first;
            request.lChnId = p.lChnId;
            request.nStream = p.nStream;
            request.nChnType = p.nChnType;
            // For other channel types the request keeps its default play type.
            if (p.nChnType == 9)
                request.nPlayType = 12;
            requests << request;
        }
        if (m_canvas.CanvasMode() == 2)
            w->UpdatePanes(record);
    }
    // Offline ends here every time, as requests are only made in live operation; the scene then
    // takes over the changed records.
    if (requests.isEmpty()) {
        m_canvas.SyncSceneWindows();
        return;
    }
    auto* task = new WallBatchPlayThread(requests);
    connect(task, &WallBatchPlayThread::play_finished, this, &WallSceneDecoding::OnPlayFinished,
            Qt::QueuedConnection);
    m_canvas.StartTask(task);
}

// Owns the record it receives and deletes it, whether or not the window still exists. A second
// receiver connected to the same signal would be left with a dangling pointer.
void WallSceneDecoding::OnPlayFinished(CVideoWallSceneSubWndInfo* record, int wndId, int result)
{
    if (!record) {
        UiLog(4, "wall_scene", __LINE__, QStringLiteral("pBean is null"));
        return;
    }
    if (WallScreen* w = m_canvas.WindowById(wndId)) {
        w->UpdatePane(*record, result);
        if (m_canvas.IsSelectedPane(wndId, record->nSubWndId))
            m_canvas.ChannelSelected(record->lChnId);
    }
    delete record;
}

// Windows with a sequence are dealt with in the loop itself; the others only contribute their
// playing panes to one stop task, whose results arrive in OnStopPlayFinished.
void WallSceneDecoding::StopAllDecoding()
{
    QList<QPair<int, int>> panes;
    // Walks a copy of the list, so that a change to the canvas's windows during the calls below
    // cannot upset the loop.
    for (WallScreen* w : QList<WallScreen*>(m_canvas.Windows())) {
        CVideoWallSceneWndBean record = w->Window();
        if (record.lPatrolId > 0) {
            // The binding goes: every window of it stops showing the sequence.
            const long long bind = m_canvas.GetBindingOfWindow(w->WndId());
            // Without a binding nothing is deleted and the window is simply reset. If the deletion
            // fails, the window is left untouched with its sequence.
            if (bind != -1 && !m_canvas.DeletePatrolBind(bind))
                continue;
            record.lPatrolId = -1;
            w->UpdatePanes(record);
            w->RefreshLayout();
            continue;
        }
        for (auto& kv : record.mapSubWnd) {
            if (kv.second.nPlayType == 0)
                continue;
            if (m_canvas.CanvasMode() == 2)
                kv.second.nPlayType = 0;
            else
                panes << qMakePair(w->WndId(), kv.first);
        }
        if (m_canvas.CanvasMode() == 2)
            w->UpdatePanes(record);
    }
    if (panes.isEmpty()) {
        m_canvas.SyncSceneWindows();
        return;
    }
    auto* task = new WallScreenStopAllThread(m_canvas.Wall().lWallId, panes);
    connect(task, &WallScreenStopAllThread::stop_play_finished, this,
            &WallSceneDecoding::OnStopPlayFinished, Qt::QueuedConnection);
    m_canvas.StartTask(task);
}

void WallSceneDecoding::OnStopPlayFinished(int wndId, int subWndId)
{
    // The slot is queued, so the window may have been closed since the task reported.
    WallScreen* w = m_canvas.WindowById(wndId);
    if (!w)
        return;
    CVideoWallSceneWndBean record = w->Window();
    // A window showing a sequence is emptied as a whole, whichever pane was reported. Later
    // reports for its other panes then find no entry and do nothing.
    if (record.lPatrolId > 0) {
        record.lPatrolId = -1;
        record.mapSubWnd.clear();
        w->UpdatePanes(record);
        w->RefreshLayout();
        return;
    }
    auto it = record.mapSubWnd.find(subWndId);
    if (it == record.mapSubWnd.end())
        return;
    it->second.nPlayType = 0;
    w->UpdatePane(it->second, 0);
}

void WallSceneDecoding::OnTaskFinished(int, TaskThread* thread)
{
    // Play tasks give null here and are passed over; their results reach the panes one by one
    // through OnPlayFinished.
    if (auto* stop = qobject_cast<WallScreenStopAllThread*>(thread))
        if (stop->FailureCode() != 0)
            PageMessages::ShowError(stop->FailureCode());
}

#include "moc_wall_scene_decoding.cpp"
