#include "video/live_video_manager.h"

#include "pane/video_seq_display.h"
#include "svc_codes.h"
#include "video/video_play.h"

LiveVideoManager::LiveVideoManager(QWidget* parent)
    : VideoManager(parent)
    , m_customSeq(new CustomVideoSeqDisplay(this))
    , m_defaultSeq(new DefaultVideoSeqDisplay(this))
{
    connect(m_customSeq, &CustomVideoSeqDisplay::customseq_play_view, this,
            &LiveVideoManager::OnPlayCustomSeqView);
    connect(m_defaultSeq, &DefaultVideoSeqDisplay::defalutseq_play_chnlist, this,
            &LiveVideoManager::OnPlayDefaultSeqView);
}

LiveVideoManager::~LiveVideoManager()
{
    delete m_customSeq;
    delete m_defaultSeq;
}

void LiveVideoManager::StopViewSequences()
{
    if (m_customSeq->IsRunning())
        m_customSeq->Stop();
    if (m_defaultSeq->IsRunning())
        m_defaultSeq->Stop();
}

void LiveVideoManager::ResetAfterCloseAll()
{
    StopViewSequences();
    VideoManager::ResetAfterCloseAll();
    emit sel_pane_refresh();
}

void LiveVideoManager::SetLiveWndTypeAll()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    for (VideoPlay* pane : m_panes) {
        if (pane)
            svc->AvSetPlayWndType(pane->GetHwnd(), WND_PLAY_LIVE);
    }
}

void LiveVideoManager::StopPaneSequence(int index)
{
    VideoPlay* pane = m_panes[index];
    VideoSeqDisplay* seq = pane ? pane->SeqDisplay() : nullptr;
    if (seq && seq->Id() > 0)
        seq->Stop();
}

void LiveVideoManager::OnPlayStream(CHN_ID lChnId, int lStream, bool bStartRecord,
                                    bool bCloseRecord)
{
    StopViewSequences();
    emit sel_pane_refresh();
    m_layout = m_layoutMgr->currentLayout();
    CServiceManager::GetInstance()->AvSetLayout(m_screen, m_layout);
    const int p = GetPlayPane();
    if (!IsValidPane(p))
        return;
    m_panes[p]->StopAndPlayLive(lChnId, lStream, bStartRecord, bCloseRecord, PLAY_TYPE_LIVE);
    std::list<CHN_ID> played{lChnId};
    emit record_history(played);
    SetLiveWndTypeAll();
}

void LiveVideoManager::OnPlayHistory(CHN_ID lChnId)
{
    const int p = GetPlayPane();
    if (!IsValidPane(p))
        return;
    m_panes[p]->StopAndPlayLive(lChnId, SVC_ANY_STREAM, true, true, PLAY_TYPE_LIVE);
}

void LiveVideoManager::OnPlayDragVideoChn(int index, CHN_ID lChnId, bool flag)
{
    StopViewSequences();
    emit sel_pane_refresh();
    if (!IsValidPane(index))
        return;
    m_panes[index]->StopAndPlayLive(lChnId, SVC_ANY_STREAM, flag, true, PLAY_TYPE_LIVE);
    std::list<CHN_ID> played{lChnId};
    emit record_history(played);
    SetLiveWndTypeAll();
}

void LiveVideoManager::ConnectPane(int index)
{
    VideoManager::ConnectPane(index);
    if (!IsValidPane(index))
        return;
    VideoPlay* pane = m_panes[index];
    connect(pane, &VideoPlay::play_videochn, this, [this](int pane, CHN_ID chnId, N_BOOL flag) {
        OnPlayDragVideoChn(pane, chnId, flag != 0);
    });
    connect(pane, &VideoPlay::play_group, this, &LiveVideoManager::OnPlayGroup);
    // Instant playback in a pane pauses the view sequences.
    connect(pane, &VideoPlay::sigGetMultiSeqStatus, this, &LiveVideoManager::GetMultiSeqStatus);
    connect(pane, &VideoPlay::sigSetMultiSeqStatus, this, &LiveVideoManager::SetMultiSeqStatus);
}

void LiveVideoManager::OnPlayPatrol(COMMON_ID lPatrolId)
{
    StopViewSequences();
    emit sel_pane_refresh();
    const int p = GetPlayPane();
    if (!IsValidPane(p))
        return;
    m_panes[p]->PlayPatrol(lPatrolId);
}

void LiveVideoManager::OnPlayGroup(std::list<CHN_ID>& oChnList)
{
    if (oChnList.empty())
        return;
    ResetAfterCloseAll();
    const int n = CCommonUtil::GetWndCountByViewLayout(m_layoutMgr->currentLayout());
    auto next = oChnList.begin();
    for (int i = 0; i < m_paneCount && i < kMaxPanes; ++i) {
        VideoPlay* pane = m_panes[i];
        if (!pane)
            continue; // a missing pane takes no channel
        if (i >= n || next == oChnList.end()) {
            pane->StopPlay();
            continue;
        }
        StopPaneSequence(i);
        pane->PlayLive(*next, SVC_ANY_STREAM, false, true, PLAY_TYPE_LIVE);
        ++next;
    }
    emit record_history(oChnList);
}

void LiveVideoManager::PlayChannelList(QList<CHN_ID>& channels)
{
    ResetAfterCloseAll();
    for (int i = 0; i < m_paneCount && i < kMaxPanes; ++i) {
        VideoPlay* pane = m_panes[i];
        if (!pane)
            continue;
        if (i < channels.size())
            pane->PlayLive(channels.at(i), SVC_ANY_STREAM, false, true, PLAY_TYPE_LIVE);
        else
            pane->StopPlay();
    }
}

void LiveVideoManager::OnPlayView(CViewBean& oBean)
{
    ResetAfterCloseAll();
    SetPaneLayout(oBean.layout);
    RecordScreenState(m_layout, oBean.id);
    if (oBean.kind == 1) {
        const int n = CCommonUtil::GetWndCountByViewLayout(oBean.layout);
        for (int i = 0; i < m_paneCount && i < kMaxPanes; ++i) {
            VideoPlay* pane = m_panes[i];
            if (!pane)
                continue;
            auto it = oBean.resources.find(i);
            const bool filled = it != oBean.resources.end()
                                && (it->second.chnId > 0 || it->second.resType != 0);
            if (i < n && filled) {
                StopPaneSequence(i);
                pane->PlayViewRes(it->second, PLAY_TYPE_VIEW);
            } else {
                pane->StopPlay();
            }
        }
        return;
    }
    for (int i = 0; i < m_paneCount && i < kMaxPanes; ++i) {
        if (m_panes[i])
            m_panes[i]->StopPlay();
    }
    PlayAllCameras(oBean);
}

void LiveVideoManager::PlayAllCameras(CViewBean& view)
{
    m_fillLimit = CCommonUtil::GetWndCountByViewLayout(view.layout);
    m_fillPos = 0;
    const QList<CHN_ID> cameras = AllCamerasInPlayOrder();
    for (CHN_ID ch : cameras) {
        if (m_fillPos >= m_fillLimit)
            break;
        if (m_fillPos < kMaxPanes && m_panes[m_fillPos])
            m_panes[m_fillPos]->StopAndPlayLive(ch, SVC_ANY_STREAM, false, true, PLAY_TYPE_LIVE);
        ++m_fillPos;
    }
}

void LiveVideoManager::OnPlayCustomViewSeq(QList<qint32>& views, int interval)
{
    Q_UNUSED(views); // the runner takes the custom views from the library
    ResetAfterCloseAll();
    m_customSeq->Start(interval);
    emit sel_pane_refresh();
}

void LiveVideoManager::OnPlayDefaultViewSeq(CViewBean& view, int interval)
{
    ResetAfterCloseAll();
    m_defaultSeq->Start(view, interval);
    emit sel_pane_refresh();
}

void LiveVideoManager::OnPlayCustomSeqView(CViewBean oViewBean)
{
    SetPaneLayout(oViewBean.layout);
    RecordScreenState(m_layout, oViewBean.id);
    for (int i = 0; i < m_paneCount && i < kMaxPanes; ++i) {
        if (m_panes[i])
            m_panes[i]->StopPlay();
    }
    const int n = CCommonUtil::GetWndCountByViewLayout(oViewBean.layout);
    for (int i = 0; i < kMaxPanes; ++i) {
        VideoPlay* pane = m_panes[i];
        if (!pane)
            continue;
        auto it = oViewBean.resources.find(i);
        if (i < n && it != oViewBean.resources.end())
            pane->PlayViewRes(it->second, PLAY_TYPE_CUSTOM_SEQUENCE);
        else
            pane->StopPlay();
    }
    emit setCurPlayView(oViewBean);
}

void LiveVideoManager::OnPlayDefaultSeqView(CViewBean view, std::list<CHN_ID> channels)
{
    SetPaneLayout(view.layout);
    RecordScreenState(m_layout, view.id);
    int k = 0;
    for (CHN_ID ch : channels) {
        if (k >= kMaxPanes)
            break;
        if (m_panes[k])
            m_panes[k]->StopAndPlayLive(ch, SVC_ANY_STREAM, false, true,
                                        PLAY_TYPE_DEFAULT_SEQUENCE);
        ++k;
    }
}

bool LiveVideoManager::IsViewSeqRunning() const
{
    return m_customSeq->IsRunning() || m_defaultSeq->IsRunning();
}

bool LiveVideoManager::IsViewSeqPaused() const
{
    return m_customSeq->IsPaused() || m_defaultSeq->IsPaused();
}

void LiveVideoManager::PauseResumeViewSeq()
{
    if (m_customSeq->IsRunning())
        m_customSeq->PauseResume();
    if (m_defaultSeq->IsRunning())
        m_defaultSeq->PauseResume();
}

void LiveVideoManager::NextViewSeqStep()
{
    if (m_customSeq->IsRunning())
        m_customSeq->Next();
    if (m_defaultSeq->IsRunning())
        m_defaultSeq->Next();
}

void LiveVideoManager::PrevViewSeqStep()
{
    if (m_customSeq->IsRunning())
        m_customSeq->Prev();
    if (m_defaultSeq->IsRunning())
        m_defaultSeq->Prev();
}

void LiveVideoManager::GetMultiSeqStatus(bool& running, bool& paused)
{
    running = IsViewSeqRunning();
    paused = IsViewSeqPaused();
}

void LiveVideoManager::SetMultiSeqStatus(bool run, bool pause)
{
    if (IsViewSeqRunning()) {
        if (!run)
            StopViewSequences();
        if (!IsViewSeqPaused() && pause)
            PauseResumeViewSeq();
    }
    emit sel_pane_refresh();
}

void LiveVideoManager::OnSelPaneByDev(DEV_ID lDevId)
{
    for (int i = 0; i < m_paneCount && i < kMaxPanes; ++i) {
        VideoPlay* pane = m_panes[i];
        if (pane && SvcDeviceOfChannel(pane->GetStatusInfo()->lChnId) == lDevId) {
            SetSelPane(i);
            return;
        }
    }
}

void LiveVideoManager::slotSetSelPaneByChn(CHN_ID lChnId, int lStream)
{
    for (int i = 0; i < m_paneCount && i < kMaxPanes; ++i) {
        VideoPlay* pane = m_panes[i];
        if (pane && pane->GetStatusInfo()->lChnId == lChnId) {
            SetSelPane(i);
            return;
        }
    }
    OnPlayStream(lChnId, lStream, false, false);
}

#include "moc_live_video_manager.cpp"
