// The pane's views and sequences: view windows, sequence resources and the
// retry of a view channel the library could not link yet.

#include "ui_video_play.h"
#include "video/video_play.h"
#include "video/video_seq_display.h"

#include <QLabel>

VideoSeqDisplay* VideoPlay::GetSeqDisplay()
{
    if (!m_seq)
        m_seq = new VideoSeqDisplay(this, this);
    return m_seq;
}

void VideoPlay::StopSequence()
{
    if (m_seq && m_seq->IsRunning())
        m_seq->Stop();
}

void VideoPlay::PlayPatrol(COMMON_ID id)
{
    GetSeqDisplay()->Start(id);
}

void VideoPlay::PlayViewRes(const CViewRes& res, PLAY_TYPE_E type)
{
    if (res.resType != 0) {
        GetSeqDisplay()->Start(res.patrolId);
        return;
    }
    long long channel = res.chnId;
    const int linked = CServiceManager::GetInstance()->ViewCheckLinkChannel(true, res.regCode,
                                                                            channel);
    if (linked == 1) {
        ui->label->clear();
        m_playRequested = true;
        emit play_live(m_hWnd, channel, res.streamType, res.enableRecord != 0, true, type);
        emit goto_preset(channel, res.preset);
        return;
    }
    // Not playable yet: the pane names the channel as offline, and the idle
    // tick of its sequence tries again.
    GetSeqDisplay();
    SetOfflineViewRes(res);
}

void VideoPlay::GetViewRes(CViewRes& res) const
{
    if (m_seq && m_seq->IsRunning()) {
        res.resType = 1;
        res.patrolId = static_cast<int>(m_seq->Id());
        return;
    }
    if (m_status.nPlayStatus == 0)
        return;
    res.resType = 0;
    res.chnId = m_status.lChnId;
    res.streamType = m_status.nStream;
    res.regCode = m_status.strRegCode;
    res.enableRecord = m_status.lReserved != 0 ? 1 : 0;
}

void VideoPlay::RetryOfflineChannel()
{
    if (!m_live || m_status.nPlayStatus != 1)
        return;
    long long channel = m_status.lChnId;
    if (CServiceManager::GetInstance()->ViewCheckLinkChannel(false, m_status.strRegCode, channel)
        != 1)
        return;
    ui->label->clear();
    m_playRequested = true;
    emit play_live(m_hWnd, channel, m_status.nStream, m_status.lReserved != 0, false,
                   PLAY_TYPE_LIVE);
}
