// Recorded video in a pane: instant playback of the last minutes of a live
// camera, a list of recordings handed over by the pane's owner, and local
// recording files chosen by the operator. The searches and plays run on the
// pane's worker; the answers come back here.

#include "video/video_play.h"

#include "app/app_log.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_err_code.h"
#include "video/video_background.h"

#include <QFileDialog>
#include <QFileInfo>

void VideoPlay::ConnectPlaybackWorker()
{
    VideoBackground::RegisterTypes();
    connect(this, &VideoPlay::instant_playback, m_worker, &VideoBackground::OnInstantPlayback,
            Qt::QueuedConnection);
    connect(this, &VideoPlay::play_file, m_worker, &VideoBackground::OnPlayLocalFile,
            Qt::QueuedConnection);
    connect(this, &VideoPlay::play_record, m_worker,
            qOverload<CHN_ID, RECORD_LIST*, N_TIME_T, quint32, qint32, N_HWND, qint32, bool>(
                &VideoBackground::OnPlayback),
            Qt::QueuedConnection);
    connect(m_worker, &VideoBackground::finish_instant_playback, this,
            &VideoPlay::OnFinishInstantPlayback, Qt::QueuedConnection);
    connect(m_worker, &VideoBackground::finish_localfile, this, &VideoPlay::OnFinishFilePlay,
            Qt::QueuedConnection);
    connect(m_worker, &VideoBackground::sig_norecord, this, &VideoPlay::OnNoRecord,
            Qt::QueuedConnection);
}

void VideoPlay::OnClickPlayback()
{
    const CHN_ID channel = m_status.lChnId;
    if (m_status.nPlayStatus != 2 || channel <= 0)
        return;
    // Remembered now: the answer comes after the live stream has stopped.
    m_returnChannel = channel;
    m_returnStream = m_status.nStream;
    // The device's clock and the search may wait for the device: worker.
    emit instant_playback(m_hWnd, channel, PLAYBACK_SPEED_NORMAL);
}

void VideoPlay::OnFinishInstantPlayback(qint32 code, bool found)
{
    if (code != 0)
        ShowPopup(0, TxtErrCode::GetInstance()->GetErrText(code));
    else if (!found)
        ShowPopup(1, tr("Instant playback failed."));
}

void VideoPlay::PlayRecordList(CHN_ID channel, const RECORD_LIST& records, N_TIME_T start,
                               N_TIME_T end)
{
    Q_UNUSED(end);
    const quint32 source = records.empty() ? quint32(SVC_RECORD_SRC_DEVICE)
                                           : quint32(records.front().src);
    m_playRequested = true;
    emit play_record(channel, new RECORD_LIST(records), start, source, RECORD_TYPE_ALL, m_hWnd,
                     PLAYBACK_SPEED_NORMAL, false);
}

void VideoPlay::OnPlayLocalVideo()
{
    CRecordParam param;
    CServiceManager::GetInstance()->GetSysConfig(SysConfigId::RECORD, &param);
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Select Recording"), param.localFolder, QStringLiteral("video file(*.ts *.mp4)"));
    if (!path.isEmpty())
        PlayLocalFile(path);
}

void VideoPlay::PlayLocalFile(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(QLatin1String("ts"), Qt::CaseInsensitive) != 0
        && suffix.compare(QLatin1String("mp4"), Qt::CaseInsensitive) != 0)
        return;
    m_playRequested = true;
    emit play_file(m_hWnd, path);
}

void VideoPlay::OnFinishFilePlay(qint32 code, QString path)
{
    if (code == 0)
        return;
    m_playRequested = false;
    const QString name = QFileInfo(path).fileName();
    AppLog(3, "video/play", __LINE__, QStringLiteral("File %1 not played: %2").arg(path).arg(code));
    if (code == SvcErr::NOT_SUPPORTED)
        ShowPopup(0, tr("%1 is not a video file that can be played.").arg(name));
    else
        ShowPopup(0, TxtErrCode::GetInstance()->GetErrText(code));
}

void VideoPlay::OnNoRecord()
{
    m_playRequested = false;
    ShowPopup(1, tr("No recording for the specified time."));
}
