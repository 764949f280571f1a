/*
 * Steps one pane through the entries of a patrol with a single timer, which this class drives only
 * through its own start_timer and stop_timer signals. Start copies the resource and plays entry 0;
 * afterwards OnTimeout, Next and Prev move m_index by one and leave the wrapping to PlayCurrent.
 * The sign of m_seq.id is the state the methods share: above 0 a tick advances the sequence,
 * otherwise it makes the pane retry.
 */
#include "pane/video_seq_display.h"

#include "common/client_log.h"
#include "common/clock_timer.h"
#include "pane/pane_sequence.h"

namespace {
constexpr const char* kVideoSeqDisplaySrc = "UI/pane/video_seq_display.cpp";
} // namespace

VideoSeqDisplay::VideoSeqDisplay(PaneSequence* pane, QObject* parent)
    : QObject(parent)
    , m_pane(pane)
    , m_timer(new ClockTimer(this))
{
    m_seq.id = -1;
    // A start that arrives while the timer runs starts it again.
    connect(this, &VideoSeqDisplay::start_timer, m_timer, qOverload<int>(&ClockTimer::start));
    connect(this, &VideoSeqDisplay::stop_timer, m_timer, &ClockTimer::stop);
    connect(m_timer, &ClockTimer::timeout, this, &VideoSeqDisplay::OnTimeout);
    // Must follow the connects above, since a signal emitted earlier would never reach the timer.
    emit start_timer(kIdleTickMs);
}

int VideoSeqDisplay::DwellMs() const
{
    // The interval counts seconds: 5 gives 5000 ms, while 0 or a negative value is raised to 1000
    // ms.
    return qMax(1, m_seq.interval) * 1000;
}

void VideoSeqDisplay::Log(int level, const QString& text) const
{
    UiLog(level, kVideoSeqDisplaySrc, __LINE__, text);
}

void VideoSeqDisplay::Start(COMMON_ID id)
{
    CPatrolBean seq;
    // A failed read or an empty list also ends a sequence that was already running. PlayCurrent
    // relies on this: while the id is above 0 the list has an entry to index.
    if (CServiceManager::GetInstance()->PatrolGetElement(id, seq) != 0 || seq.resList.empty()) {
        Stop();
        return;
    }
    m_seq = seq;
    m_paused = false;
    m_index = 0;
    Log(2, QStringLiteral("Start wnd [%1] seq display [%2][%3]")
               .arg(QString::number(quintptr(m_pane ? m_pane->Handle() : nullptr), 16),
                    QString::fromStdString(m_seq.name), QString::number(m_seq.id)));
    PlayCurrent();
    emit start_timer(DwellMs());
}

void VideoSeqDisplay::Stop()
{
    // Logged before the reset, while m_seq still names the sequence that ends.
    Log(2, QStringLiteral("Stop wnd [%1] seq display [%2][%3]")
               .arg(QString::number(quintptr(m_pane ? m_pane->Handle() : nullptr), 16),
                    QString::fromStdString(m_seq.name), QString::number(m_seq.id)));
    m_seq = CPatrolBean();
    m_seq.id = -1;
    m_index = 0;
    m_paused = false;
    emit start_timer(kIdleTickMs);
}

void VideoSeqDisplay::PlayCurrent()
{
    if (m_seq.id <= 0) {
        Log(3, QStringLiteral("Invalid res [%1]").arg(m_seq.id));
        return;
    }
    const int count = int(m_seq.resList.size());
    // With 5 entries, Prev from 0 arrives as -1 and becomes 4, and Next from 4 arrives as 5 and
    // becomes 0.
    if (m_index < 0)
        m_index = count - 1;
    else if (m_index >= count)
        m_index = 0;
    const CPatrolRes& item = m_seq.resList[size_t(m_index)];
    CViewRes res;
    res.resType = 0;
    res.chnId = item.chnId;
    res.streamType = item.streamType;
    res.preset = item.preset;
    std::copy(std::begin(item.reserved), std::end(item.reserved), std::begin(res.reserved));
    res.regCode = item.regCode;
    res.enableRecord = item.enableRecord;
    if (m_pane)
        m_pane->PlayViewRes(res, PLAY_TYPE_SEQUENCE_ITEM);
}

void VideoSeqDisplay::Next()
{
    if (m_seq.id <= 0)
        return;
    ++m_index;
    PlayCurrent();
    // Restarting gives the new channel a full dwell; while paused the timer stays stopped and only
    // the picture changes.
    if (!m_paused)
        emit start_timer(DwellMs());
}

void VideoSeqDisplay::Prev()
{
    if (m_seq.id <= 0) {
        Log(3, QStringLiteral("Invalid res [%1]").arg(m_seq.id));
        return;
    }
    --m_index;
    PlayCurrent();
    if (!m_paused)
        emit start_timer(DwellMs());
}

void VideoSeqDisplay::PauseResume()
{
    if (m_seq.id <= 0) {
        Log(3, QStringLiteral("Invalid res [%1]").arg(m_seq.id));
        return;
    }
    m_paused = !m_paused;
    // Resuming waits a whole dwell again, not what was left of it at the pause.
    if (m_paused)
        emit stop_timer();
    else
        emit start_timer(DwellMs());
}

void VideoSeqDisplay::OnTimeout()
{
    if (m_seq.id <= 0) {
        if (m_pane)
            m_pane->RetryOfflineChannel();
        return;
    }
    ++m_index;
    PlayCurrent();
}

#include "moc_video_seq_display.cpp"
