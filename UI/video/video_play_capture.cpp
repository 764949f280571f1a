// Snapshots and recordings of a pane: the library writes the picture or the
// recording (locally, or on the centre); the pane asks for them, repeats a
// continuous series, lets the operator review snapshots first, marks clips
// of recorded video, and reports the outcome.

#include "video/video_play.h"

#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_err_code.h"
#include "ui_video_play.h"
#include "video/action_manager.h"
#include "video/manual_snap.h"
#include "video/video_play_ctrl.h"
#include "video/video_play_status_bean.h"
#include "video/video_playbackmgr.h"
#include "video/video_ptz_manager.h"

#include <QAction>
#include <QMetaMethod>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QTime>
#include <QTimer>

namespace {

constexpr int kSnapshotMode_Review = 1;
constexpr int kMouseFisheye = 8;
constexpr int kMouseTracking = 9;
constexpr int kRefusedInSequence = 4;

CSnapshotParam readSnapshotParam()
{
    CSnapshotParam param;
    CServiceManager::GetInstance()->GetSysConfig(SysConfigId::SNAPSHOT, &param);
    return param;
}

QString insertBeforeSuffix(const QString& path, const QString& part)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? path + part : path.left(dot) + part + path.mid(dot);
}

// A snapshot taken while digitally zoomed: the whole picture with the zoomed
// part framed in yellow, and that part enlarged to the full height beside
// it. area is the size of the pane's video area, zoom the part shown in it.
// The file stays as the library wrote it when any of this cannot be done.
void composeZoomedSnapshot(const QString& path, const QSize& area, const QRect& zoom)
{
    QImage full(path);
    const int w = area.width();
    const int h = area.height();
    if (full.isNull() || w <= 0 || h <= 0)
        return;
    const int pw = full.width();
    const int ph = full.height();
    const QRect crop(pw * zoom.left() / w, ph * zoom.top() / h,
                     (zoom.right() - zoom.left() + 1) * pw / w,
                     (zoom.bottom() - zoom.top() + 1) * ph / h);
    const QImage part = full.copy(crop);
    if (part.height() == 0 || part.width() == 0)
        return;
    const QImage scaled = part.scaled(part.width() * ph / part.height(), ph, Qt::IgnoreAspectRatio,
                                      Qt::FastTransformation);
    {
        QPainter p(&full);
        p.setPen(QPen(QColor(255, 255, 0, 255), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        p.drawRect(crop);
    }
    QImage out(pw + scaled.width(), ph, QImage::Format_RGB32);
    {
        QPainter p(&out);
        p.drawImage(0, 0, full);
        p.drawImage(pw, 0, scaled);
    }
    out.save(path, nullptr, 100);
}

} // namespace

bool VideoPlay::CanSnapshot() const
{
    // A picture exists only while a stream is open in the pane.
    return m_status.nPlaying != 0 && m_status.nPlayStatus >= 2;
}

void VideoPlay::RunManualSnap(void (VideoPlay::*start)())
{
    CSnapshotParam param = readSnapshotParam();
    const int format = param.format;
    CSnapshotParam during = param;
    during.format = 0;
    CServiceManager* svc = CServiceManager::GetInstance();
    svc->SetSysConfig(SysConfigId::SNAPSHOT, &during);
    m_snapReview = true;
    {
        ManualSnap dialog(format, nullptr);
        connect(&dialog, &ManualSnap::start_Snap, this, start);
        connect(this, &VideoPlay::snap_finished, &dialog, &ManualSnap::OnGetSnapItem);
        dialog.exec();
        // A series still running reports no more pictures to the dialog.
        if (m_conSnapTimer)
            m_conSnapTimer->stop();
    }
    m_snapReview = false;
    svc->SetSysConfig(SysConfigId::SNAPSHOT, &param);
}

void VideoPlay::onClickSnap()
{
    if (readSnapshotParam().mode == kSnapshotMode_Review)
        RunManualSnap(&VideoPlay::Snap);
    else
        Snap();
}

void VideoPlay::onClickContinuousSnap()
{
    if (readSnapshotParam().mode == kSnapshotMode_Review)
        RunManualSnap(&VideoPlay::ClickContinuousSnap);
    else
        ClickContinuousSnap();
}

void VideoPlay::ClickContinuousSnap()
{
    const CSnapshotParam param = readSnapshotParam();
    m_snapTarget = param.burstCount;
    m_snapInterval = param.burstIntervalSec;
    m_snapTaken = 0;
    if (!m_conSnapTimer) {
        m_conSnapTimer = new QTimer(this);
        connect(m_conSnapTimer, &QTimer::timeout, this, &VideoPlay::ClickConSnap);
    }
    // A series of one picture (or none) needs no timer.
    if (m_snapTarget > 1)
        m_conSnapTimer->start(qMax(1, m_snapInterval) * 1000);
    else
        m_conSnapTimer->stop();
    Snap();
}

void VideoPlay::ClickConSnap()
{
    ++m_snapTaken;
    // Stops at the picture that completes the series, whatever the number.
    if (m_snapTaken >= m_snapTarget - 1)
        m_conSnapTimer->stop();
    Snap();
}

void VideoPlay::Snap()
{
    if (!CanSnapshot())
        return;
    CServiceManager* svc = CServiceManager::GetInstance();
    QString path;
    const int code = svc->AvSnapshot(m_hWnd, m_snapReview ? 1 : 0, path);
    tagVideoAreaStatus area = VIDEO_AREA_NORMAL;
    const int areaCode = svc->AvGetVideoAreaStatus(m_hWnd, area);
    if (code != 0 || areaCode != 0) {
        ShowPopup(0, TxtErrCode::GetInstance()->GetErrText(code != 0 ? code : areaCode));
        return;
    }
    if (area == VIDEO_AREA_ZOOMED)
        composeZoomedSnapshot(path, ui->oVideoPlayArea->size(), m_ptzMgr->GetZoomRect());
    emit snap_finished(path);
    // A dewarped fisheye view: the library wrote the dewarped picture too.
    if (m_status.nMouseMode == kMouseFisheye) {
        tagFisheyePlayerPtzMode ptz = tagFisheyePlayerPtzMode(0);
        tagFisheyePlayerfFixMode fix = tagFisheyePlayerfFixMode(0);
        svc->AvGetFishEyePtzFixMode(m_hWnd, ptz, fix);
        if (ptz != 0) {
            QString variant = insertBeforeSuffix(path, QStringLiteral("_fisheye"));
            emit snap_finished(variant);
        }
    }
    // A tracking view also has the dome's picture next to the first one.
    if (m_status.nMouseMode == kMouseTracking) {
        QString variant = insertBeforeSuffix(path, QStringLiteral("_ptz"));
        emit snap_finished(variant);
    }
    if (m_snapReview)
        return;
    AnnounceSnapshot(path);
}

void VideoPlay::AnnounceSnapshot(const QString& path)
{
    const QString name = CCommonUtil::GetFileName(path);
    QString text = tr("Snapshot succeeded (%1).").arg(name);
    text.replace(QLatin1String("$"), QLatin1String(" $"));
    QString converted;
    CCommonUtil::ConvertFolderPath(path, converted);
    ShowPopup(2, text, CCommonUtil::GetFilePath(path), converted);
}

void VideoPlay::OnSnapshotRequested(long long handle)
{
    // The library names the handle it wants a picture of; none, nothing.
    if (handle == 0)
        return;
    QString path;
    const int code = CServiceManager::GetInstance()->AvSnapshot(
        reinterpret_cast<N_HWND>(static_cast<quintptr>(handle)), 0, path);
    if (code != 0) {
        ShowPopup(0, TxtErrCode::GetInstance()->GetErrText(code));
        return;
    }
    AnnounceSnapshot(path);
}

void VideoPlay::onClickRec(bool checked)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    if (!checked) {
        // Its end arrives as the library's event.
        svc->AvStopRecord(m_hWnd);
        return;
    }
    if (svc->AvStartRecord(m_hWnd) == kRefusedInSequence) {
        ShowPopup(1, tr("Local recording is not supported in sequence display."));
        m_ctrl->btnRec->setChecked(false);
    }
}

void VideoPlay::OnRec()
{
    if (m_status.nLocalRecord == 0)
        onClickRec(true);
    else
        CServiceManager::GetInstance()->AvStopRecord(m_hWnd);
}

void VideoPlay::OnManualRec()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    const bool stop = m_statusBean->status.nCenterRecord != 0;
    const int code = stop ? svc->AvStopManualRec(m_hWnd) : svc->AvStartManualRec(m_hWnd);
    if (code != 0) {
        ShowPopup(0, TxtErrCode::GetInstance()->GetErrText(code));
        return;
    }
    m_statusBean->SetCentralRecording(!stop);
    ShowPopup(1, stop ? tr("Central recording stopped.") : tr("Central recording started."));
}

void VideoPlay::onClickCut(bool checked)
{
    // Live panes clip through their own recording; here only recordings.
    if (m_live || m_status.nPlayStatus < 3)
        return;
    emit record_cut(checked, m_paneIndex);
    // A pane on a screen without an owner that answers marks the clip on
    // its own engine, so that the clip button always does something.
    if (!isSignalConnected(QMetaMethod::fromSignal(&VideoPlay::record_cut)))
        m_playback->MarkClip(checked, false, false, 0);
    m_statusBean->SetClipping(m_statusBean->clipping);
}

void VideoPlay::OnCut()
{
    onClickCut(!m_statusBean->clipping);
}

void VideoPlay::SetSnapReview(bool on)
{
    m_snapReview = on;
}

void VideoPlay::ConnectCaptureCommands()
{
    connect(m_ctrl->btnSnap, &QPushButton::clicked, this, &VideoPlay::onClickSnap);
    connect(m_ctrl->btnRec, &QPushButton::clicked, this, &VideoPlay::onClickRec);
    connect(m_actions->actSnapshot, &QAction::triggered, this, &VideoPlay::onClickSnap);
    connect(m_actions->actContinuousSnapshot, &QAction::triggered, this,
            &VideoPlay::onClickContinuousSnap);
    connect(m_actions->actSnapshotAll, &QAction::triggered, this, &VideoPlay::snap_all);
    connect(m_actions->actLocalRecord, &QAction::triggered, this, &VideoPlay::OnRec);
    connect(m_actions->actCentralRecord, &QAction::triggered, this, &VideoPlay::OnManualRec);
    connect(m_actions->actStartClip, &QAction::triggered, this, &VideoPlay::OnCut);
    connect(m_actions->actStopClip, &QAction::triggered, this, &VideoPlay::OnCut);
}

QString VideoPlay::RecordingClockText() const
{
    return m_recClock->toString(QStringLiteral("hh:mm:ss"));
}
