// Snapshots and local recording of a pane: the library writes the picture or
// the recording; the pane asks for them, repeats a continuous series, lets
// the operator review snapshots first, and reports the outcome.

#include "video/video_play.h"

#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_err_code.h"
#include "ui_video_play.h"
#include "video/manual_snap.h"
#include "video/video_ptz_manager.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QTime>
#include <QTimer>

namespace {

constexpr int kSnapshotMode_Review = 1;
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
    // A tracking view also has the dome's picture next to the first one.
    if (m_status.nMouseMode == kMouseTracking) {
        QString variant = insertBeforeSuffix(path, QStringLiteral("_ptz"));
        emit snap_finished(variant);
    }
    if (m_snapReview)
        return;
    const QString name = CCommonUtil::GetFileName(path);
    QString text = tr("Snapshot succeeded (%1).").arg(name);
    text.replace(QLatin1String("$"), QLatin1String(" $"));
    QString converted;
    CCommonUtil::ConvertFolderPath(path, converted);
    ShowPopup(2, text, CCommonUtil::GetFilePath(path), converted);
}

void VideoPlay::onClickRec(bool checked)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    if (!checked) {
        // Its end arrives as the library's event.
        svc->AvStopRecord(m_hWnd);
        return;
    }
    if (svc->AvStartRecord(m_hWnd) == kRefusedInSequence)
        ShowPopup(1, tr("Local recording is not supported in sequence display."));
}

void VideoPlay::OnRec()
{
    if (m_status.nLocalRecord == 0)
        onClickRec(true);
    else
        CServiceManager::GetInstance()->AvStopRecord(m_hWnd);
}

QString VideoPlay::RecordingClockText() const
{
    return m_recClock->toString(QStringLiteral("hh:mm:ss"));
}
