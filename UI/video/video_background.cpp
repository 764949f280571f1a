#include "video/video_background.h"

#include <QTimer>

VideoBackThread::VideoBackThread(QObject* sequence, QObject* parent)
    : QThread(parent)
    , m_sequence(sequence)
{}

void VideoBackThread::run()
{
    if (m_sequence) {
        // Created here, so that the timer belongs to this thread.
        m_seqTimer = new QTimer();
        connect(m_seqTimer, SIGNAL(timeout()), m_sequence, SLOT(OnTimeout()));
        connect(m_sequence, SIGNAL(start_timer(int)), m_seqTimer, SLOT(start(int)));
        connect(m_sequence, SIGNAL(stop_timer()), m_seqTimer, SLOT(stop()));
        // Puts the sequence into its idle state, which starts the timer with
        // the idle interval at once: emitter and timer share this thread.
        QMetaObject::invokeMethod(m_sequence, "Stop", Qt::DirectConnection);
    }
    exec();
    if (m_seqTimer) {
        m_seqTimer->stop();
        delete m_seqTimer;
        m_seqTimer = nullptr;
    }
}

VideoBackground::VideoBackground(QObject* parent)
    : QObject(parent)
{}

void VideoBackground::OnPlayLive(N_HWND pPlayWnd, CHN_ID nChnId, qint32 nStream, bool bOpenRecord,
                                 bool bStopRecord, PLAY_TYPE_E enPlayType)
{
    // Failures come back as events of the handle.
    CServiceManager::GetInstance()->AvPlayLive(nChnId, pPlayWnd, nStream, bOpenRecord ? 1 : 0,
                                               bStopRecord ? 1 : 0,
                                               static_cast<tagWndPlayType>(enPlayType));
}

void VideoBackground::OnStopPlay(N_HWND pPlayWnd)
{
    CServiceManager::GetInstance()->AvStopPlay(pPlayWnd);
}

void VideoBackground::OnChangeStream(N_HWND pPlayWnd, qint32 nStream, bool bTip)
{
    const int rc = CServiceManager::GetInstance()->AvRealPlayChangeStream(pPlayWnd, nStream);
    if (rc == 0 && bTip)
        emit finish_changestream(nStream);
}

void VideoBackground::OnPlayEvent(N_HWND pPlayWnd, CEventBean event)
{
    CServiceManager::GetInstance()->AvOnReportEvent(pPlayWnd, &event);
}

void VideoBackground::OnSetSync(bool bSync)
{
    m_sync = bSync;
}
