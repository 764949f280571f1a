#include "video/live_video_manager.h"

#include "video/video_play.h"

LiveVideoManager::LiveVideoManager(QWidget* parent)
    : VideoManager(parent)
{}

void LiveVideoManager::ResetAfterCloseAll()
{
    VideoManager::ResetAfterCloseAll();
    emit sel_pane_refresh();
}

void LiveVideoManager::OnPlayStream(CHN_ID lChnId, int lStream, bool bStartRecord,
                                    bool bCloseRecord)
{
    emit sel_pane_refresh();
    m_layout = m_layoutMgr->currentLayout();
    const int p = GetPlayPane();
    if (!IsValidPane(p))
        return;
    m_panes[p]->StopAndPlayLive(lChnId, lStream, bStartRecord, bCloseRecord, PLAY_TYPE_LIVE);
    std::list<CHN_ID> played{lChnId};
    emit record_history(played);
}

void LiveVideoManager::OnPlayHistory(CHN_ID lChnId)
{
    const int p = GetPlayPane();
    if (!IsValidPane(p))
        return;
    m_panes[p]->StopAndPlayLive(lChnId, 255, true, true, PLAY_TYPE_LIVE);
}

void LiveVideoManager::OnPlayDragVideoChn(int index, CHN_ID lChnId, bool flag)
{
    emit sel_pane_refresh();
    if (!IsValidPane(index))
        return;
    m_panes[index]->StopAndPlayLive(lChnId, 255, flag, true, PLAY_TYPE_LIVE);
    std::list<CHN_ID> played{lChnId};
    emit record_history(played);
}

void LiveVideoManager::OnPlayGroup(std::list<CHN_ID>& oChnList)
{
    if (oChnList.empty())
        return;
    ResetAfterCloseAll();
    const int n = LayoutManager::paneCountOf(m_layoutMgr->currentLayout());
    auto next = oChnList.begin();
    for (int i = 0; i < m_paneCount && i < kMaxPanes; ++i) {
        VideoPlay* pane = m_panes[i];
        if (!pane)
            continue; // a missing pane takes no channel
        if (i >= n || next == oChnList.end()) {
            pane->StopPlay();
            continue;
        }
        pane->PlayLive(*next, 255, false, true, PLAY_TYPE_LIVE);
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
            pane->PlayLive(channels.at(i), 255, false, true, PLAY_TYPE_LIVE);
        else
            pane->StopPlay();
    }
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
