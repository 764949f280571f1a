/*
 * Decides what a pane shows for a saved view window: a sequence resource goes to a sequence
 * display made on first need, a channel is played live or marked offline. The offline mark is kept
 * in the pane's play status, where the retry finds the channel, its code, the stream and the
 * record flag again. Starting a sequence makes the display; stop, pause, resume and the view query
 * work only on one that already exists.
 */
#include "pane/pane_sequence.h"

#include "pane/pane_context.h"
#include "pane/video_play_status_bean.h"
#include "pane/video_seq_display.h"

namespace {

constexpr int kCameraOffline = 2019;

} // namespace

PaneSequence::PaneSequence(PaneContext& pane, QObject* parent)
    : QObject(parent)
    , m_pane(pane)
{}

N_HWND PaneSequence::Handle() const
{
    return m_pane.Handle();
}

VideoSeqDisplay* PaneSequence::GetSeqDisplay()
{
    if (!m_seq)
        m_seq = new VideoSeqDisplay(this, this);
    return m_seq;
}

void PaneSequence::StopSequence()
{
    if (m_seq && m_seq->IsRunning())
        m_seq->Stop();
}

void PaneSequence::PauseSequence()
{
    // PauseResume is one toggle for both directions, so the state is checked first; without that,
    // a second pause would set the sequence going again.
    if (m_seq && m_seq->IsRunning() && !m_seq->IsPaused())
        m_seq->PauseResume();
}

void PaneSequence::ResumeSequence()
{
    if (m_seq && m_seq->IsRunning() && m_seq->IsPaused())
        m_seq->PauseResume();
}

void PaneSequence::PlayPatrol(COMMON_ID id)
{
    GetSeqDisplay()->Start(id);
}

void PaneSequence::PlayViewRes(const CViewRes& res, PLAY_TYPE_E type)
{
    if (res.resType != 0) {
        GetSeqDisplay()->Start(res.patrolId);
        return;
    }
    // The check is given this local, and what it holds afterwards is what gets played and sent to
    // the preset.
    long long channel = res.chnId;
    const int linked = CServiceManager::GetInstance()->ViewCheckLinkChannel(true, res.regCode,
                                                                            channel);
    if (linked == 1) {
        m_pane.PlayLive(channel, res.streamType, res.enableRecord != 0, true, type);
        m_pane.GotoPreset(channel, res.preset);
        return;
    }
    // Not playable yet: the pane names the channel as offline, and the idle
    // tick of its sequence tries again.
    GetSeqDisplay();
    SetOfflineViewRes(res);
}

void PaneSequence::GetViewRes(CViewRes& res) const
{
    // A running sequence wins over the play status, so the view stores the sequence and not the
    // channel it happens to show.
    if (m_seq && m_seq->IsRunning()) {
        res.resType = 1;
        res.patrolId = static_cast<int>(m_seq->Id());
        return;
    }
    const CPlayStatusBean& status = m_pane.Status();
    if (status.nPlayStatus == PlayState::IDLE)
        return;
    res.resType = 0;
    res.chnId = status.lChnId;
    res.streamType = status.nStream;
    res.regCode = status.strRegCode;
    res.enableRecord = status.lReserved != 0 ? 1 : 0;
}

void PaneSequence::RetryOfflineChannel()
{
    const CPlayStatusBean& status = m_pane.Status();
    if (!m_pane.IsLive() || status.nPlayStatus != PlayState::NOT_LINKED)
        return;
    long long channel = status.lChnId;
    if (CServiceManager::GetInstance()->ViewCheckLinkChannel(false, status.strRegCode, channel)
        != 1)
        return;
    m_pane.PlayLive(channel, status.nStream, status.lReserved != 0, false, PLAY_TYPE_LIVE);
}

void PaneSequence::SetOfflineViewRes(const CViewRes& res)
{
    // The bean of the pane's tools, where there is one, gets the same values as the pane's own
    // status, so both name the same channel.
    CPlayStatusBean* bean = m_pane.Tools().bean ? &m_pane.Tools().bean->status : nullptr;
    for (CPlayStatusBean* st : {&m_pane.Status(), bean}) {
        if (!st)
            continue;
        st->lChnId = res.chnId;
        st->strRegCode = res.regCode;
        st->nStream = res.streamType;
        st->lReserved = res.enableRecord;
        st->nPlayStatus = PlayState::NOT_LINKED;
    }
    m_pane.ShowError(kCameraOffline);
}

#include "moc_pane_sequence.cpp"
