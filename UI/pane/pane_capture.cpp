// Snapshots and recordings of a pane: the library writes the picture or the
// recording (locally, or on the centre); the section asks for them, repeats
// a continuous series, lets the operator review snapshots first, marks clips
// of recorded video, and reports the outcome.

#include "pane/pane_capture.h"

#include "common/clock_timer.h"
#include "pane/action_manager.h"
#include "pane/manual_snap.h"
#include "pane/pane_context.h"
#include "pane/video_play_ctrl.h"
#include "pane/video_play_status.h"
#include "pane/video_play_status_bean.h"
#include "pane/video_ptz_manager.h"
#include "skin/txt_err_code.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QRectF>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include <algorithm>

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

// The part of a picture of pw x ph pixels that a zoom rectangle of the
// pane's video area (w x h) shows. Stretched, the picture fills the area;
// kept to its ratio (Scale), it lies in the middle at its own proportions and what the zoom
// takes in beside it is the pane's ground, not the picture (the whole area
// read as the picture framed a part the pane never showed, and enlarged it
// out of its proportions).
QRect zoomedCrop(int pw, int ph, int w, int h, const QRect& zoom, bool keepsRatio)
{
    if (!keepsRatio)
        return QRect(pw * zoom.left() / w, ph * zoom.top() / h,
                     (zoom.right() - zoom.left() + 1) * pw / w,
                     (zoom.bottom() - zoom.top() + 1) * ph / h);
    const double s = std::min(double(w) / pw, double(h) / ph);
    const QRectF laid((w - pw * s) / 2, (h - ph * s) / 2, pw * s, ph * s);
    const QRectF shown = QRectF(zoom.left(), zoom.top(), zoom.right() - zoom.left() + 1,
                                zoom.bottom() - zoom.top() + 1)
                             .intersected(laid);
    if (shown.isEmpty())
        return QRect();
    const QRectF part((shown.x() - laid.x()) / s, (shown.y() - laid.y()) / s, shown.width() / s,
                      shown.height() / s);
    return QRect(qRound(part.left()), qRound(part.top()), qRound(part.width()),
                 qRound(part.height()))
        .intersected(QRect(0, 0, pw, ph));
}

// A snapshot taken while digitally zoomed: the whole picture with the zoomed
// part framed in yellow, and that part enlarged to the full height beside
// it. area is the size of the pane's video area, zoom the part shown in it,
// keepsRatio whether the pane keeps the picture's proportions. The file stays as
// the library wrote it when any of this cannot be done.
void composeZoomedSnapshot(const QString& path, const QSize& area, const QRect& zoom,
                           bool keepsRatio)
{
    QImage full(path);
    const int w = area.width();
    const int h = area.height();
    if (full.isNull() || w <= 0 || h <= 0)
        return;
    const int pw = full.width();
    const int ph = full.height();
    const QRect crop = zoomedCrop(pw, ph, w, h, zoom, keepsRatio);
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

PaneCapture::PaneCapture(PaneContext& pane, QObject* parent)
    : QObject(parent)
    , m_pane(pane)
    , m_recTimer(new QTimer(this))
{
    connect(m_recTimer, &QTimer::timeout, this, &PaneCapture::Ondisplay);
    if (VideoPlayCtrl* ctrl = Tools().ctrl)
        ConnectBar(*ctrl);
    if (ActionManager* a = Tools().actions)
        ConnectActions(*a);
}

void PaneCapture::ConnectBar(VideoPlayCtrl& ctrl)
{
    connect(ctrl.btnSnap, &QPushButton::clicked, this, &PaneCapture::onClickSnap);
    connect(ctrl.btnRec, &QPushButton::clicked, this, &PaneCapture::onClickRec);
}

void PaneCapture::ConnectActions(ActionManager& a)
{
    connect(a.actSnapshot, &QAction::triggered, this, &PaneCapture::onClickSnap);
    connect(a.actContinuousSnapshot, &QAction::triggered, this,
            &PaneCapture::onClickContinuousSnap);
    connect(a.actSnapshotAll, &QAction::triggered, this, &PaneCapture::snap_all);
    connect(a.actLocalRecord, &QAction::triggered, this, &PaneCapture::OnRec);
    connect(a.actCentralRecord, &QAction::triggered, this, &PaneCapture::OnManualRec);
    connect(a.actStartClip, &QAction::triggered, this, &PaneCapture::OnCut);
    connect(a.actStopClip, &QAction::triggered, this, &PaneCapture::OnCut);
}

const PaneTools& PaneCapture::Tools() const
{
    return m_pane.Tools();
}

bool PaneCapture::CanSnapshot() const
{
    // A picture exists only while a stream is open in the pane.
    return m_pane.Status().nPlaying != 0 && m_pane.Status().nPlayStatus >= PlayState::LIVE;
}

void PaneCapture::RunManualSnap(void (PaneCapture::*start)())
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
        connect(this, &PaneCapture::snap_finished, &dialog, &ManualSnap::OnGetSnapItem);
        dialog.exec();
        // A series still running reports no more pictures to the dialog.
        if (m_conSnapTimer)
            m_conSnapTimer->stop();
    }
    m_snapReview = false;
    svc->SetSysConfig(SysConfigId::SNAPSHOT, &param);
}

void PaneCapture::onClickSnap()
{
    if (readSnapshotParam().mode == kSnapshotMode_Review)
        RunManualSnap(&PaneCapture::Snap);
    else
        Snap();
}

void PaneCapture::onClickContinuousSnap()
{
    if (readSnapshotParam().mode == kSnapshotMode_Review)
        RunManualSnap(&PaneCapture::ClickContinuousSnap);
    else
        ClickContinuousSnap();
}

void PaneCapture::ClickContinuousSnap()
{
    const CSnapshotParam param = readSnapshotParam();
    m_snapTarget = param.burstCount;
    m_snapInterval = param.burstIntervalSec;
    m_snapTaken = 0;
    if (!m_conSnapTimer) {
        m_conSnapTimer = new ClockTimer(this);
        connect(m_conSnapTimer, &ClockTimer::timeout, this, &PaneCapture::ClickConSnap);
    }
    // A series of one picture (or none) needs no timer.
    if (m_snapTarget > 1)
        m_conSnapTimer->start(qMax(1, m_snapInterval) * 1000);
    else
        m_conSnapTimer->stop();
    Snap();
}

void PaneCapture::ClickConSnap()
{
    ++m_snapTaken;
    // Stops at the picture that completes the series, whatever the number.
    if (m_snapTaken >= m_snapTarget - 1)
        m_conSnapTimer->stop();
    Snap();
}

void PaneCapture::Snap()
{
    if (!CanSnapshot())
        return;
    CServiceManager* svc = CServiceManager::GetInstance();
    QString path;
    const int code = svc->AvSnapshot(m_pane.Handle(), m_snapReview ? 1 : 0, path);
    tagVideoAreaStatus area = VIDEO_AREA_NORMAL;
    const int areaCode = svc->AvGetVideoAreaStatus(m_pane.Handle(), area);
    if (code != 0 || areaCode != 0) {
        m_pane.ShowPopup(0, TxtErrCode::GetInstance()->GetErrText(code != 0 ? code : areaCode));
        return;
    }
    if (area == VIDEO_AREA_ZOOMED)
        composeZoomedSnapshot(path, Tools().videoArea->size(), Tools().ptz->GetZoomRect(),
                              m_pane.Status().nDisplayRatio == 1);
    emit snap_finished(path);
    // A dewarped fisheye view: the library wrote the dewarped picture too.
    if (m_pane.Status().nMouseMode == kMouseFisheye) {
        tagFisheyePlayerPtzMode ptz = tagFisheyePlayerPtzMode(0);
        tagFisheyePlayerfFixMode fix = tagFisheyePlayerfFixMode(0);
        svc->AvGetFishEyePtzFixMode(m_pane.Handle(), ptz, fix);
        if (ptz != 0) {
            QString variant = insertBeforeSuffix(path, QStringLiteral("_fisheye"));
            emit snap_finished(variant);
        }
    }
    // A tracking view also has the dome's picture next to the first one.
    if (m_pane.Status().nMouseMode == kMouseTracking) {
        QString variant = insertBeforeSuffix(path, QStringLiteral("_ptz"));
        emit snap_finished(variant);
    }
    if (m_snapReview)
        return;
    AnnounceSnapshot(path);
}

void PaneCapture::AnnounceSnapshot(const QString& path)
{
    const QString name = CCommonUtil::GetFileName(path);
    QString text = tr("Snapshot succeeded (%1).").arg(name);
    text.replace(QLatin1String("$"), QLatin1String(" $"));
    QString converted;
    CCommonUtil::ConvertFolderPath(path, converted);
    m_pane.ShowPopup(2, text, CCommonUtil::GetFilePath(path), converted);
}

void PaneCapture::OnSnapshotRequested(long long handle)
{
    // The library names the handle it wants a picture of; none, nothing.
    if (handle == 0)
        return;
    QString path;
    const int code = CServiceManager::GetInstance()->AvSnapshot(
        reinterpret_cast<N_HWND>(static_cast<quintptr>(handle)), 0, path);
    if (code != 0) {
        m_pane.ShowPopup(0, TxtErrCode::GetInstance()->GetErrText(code));
        return;
    }
    AnnounceSnapshot(path);
}

void PaneCapture::onClickRec(bool checked)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    if (!checked) {
        // Its end arrives as the library's event.
        svc->AvStopRecord(m_pane.Handle());
        return;
    }
    const int code = svc->AvStartRecord(m_pane.Handle());
    if (code == kRefusedInSequence) {
        m_pane.ShowPopup(1, tr("Local recording is not supported in sequence display."));
        Tools().bean->CheckPart(BarPart::Rec, false);
    } else if (code != 0) {
        // Refused (an operator without the right, say): told, and the button
        // does not stay pressed over a recording that never started.
        m_pane.ShowPopup(0, TxtErrCode::GetInstance()->GetErrText(code));
        Tools().bean->CheckPart(BarPart::Rec, false);
    }
}

void PaneCapture::OnRec()
{
    if (m_pane.Status().nLocalRecord == 0)
        onClickRec(true);
    else
        CServiceManager::GetInstance()->AvStopRecord(m_pane.Handle());
}

void PaneCapture::OnManualRec()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    const bool stop = Tools().bean->status.nCenterRecord != 0;
    const int code = stop ? svc->AvStopManualRec(m_pane.Handle())
                          : svc->AvStartManualRec(m_pane.Handle());
    if (code != 0) {
        m_pane.ShowPopup(0, TxtErrCode::GetInstance()->GetErrText(code));
        return;
    }
    Tools().bean->SetCentralRecording(!stop);
    m_pane.ShowPopup(1, stop ? tr("Central recording stopped.") : tr("Central recording started."));
}

void PaneCapture::OnCut()
{
    onClickCut(!Tools().bean->clipping);
}

void PaneCapture::OnRecordingFinished(const QString& path)
{
    m_pane.Status().nLocalRecord = 0;
    Tools().bean->SetLocalRecording(false);
    m_recTimer->stop();
    const QString folder = CCommonUtil::GetFilePath(path);
    const QString name = CCommonUtil::GetFileName(path);
    QString text = tr("Recording succeeded (%1).").arg(name);
    text.replace(QLatin1String("$"), QLatin1String(" $"));
    m_pane.ShowPopup(2, text, folder, path);
}

void PaneCapture::OnRecordingState(long long result, long long silent)
{
    if (result == 0) {
        m_pane.Status().nLocalRecord = 1;
        // The bar's button and the strip's recording icon follow the library.
        Tools().bean->SetLocalRecording(true);
        m_recClock = QTime(0, 0, 0, 0);
        ShowRecordingClock();
        m_recTimer->start(1000);
        return;
    }
    // The clock runs on until the finished recording is reported.
    m_pane.Status().nLocalRecord = 0;
    Tools().bean->SetLocalRecording(false);
    if (silent != 0)
        return;
    switch (result) {
    case 22:
        m_pane.ShowPopup(1,
                         tr("Failed to start local recording due to insufficient CPU resources."));
        break;
    case 23: m_pane.ShowPopup(0, tr("Insufficient recording space.")); break;
    case 24:
        m_pane.ShowPopup(0, tr("The maximum local recording channels has been exceeded."));
        break;
    default: break;
    }
}

void PaneCapture::Ondisplay()
{
    m_recClock = m_recClock.addSecs(1);
    ShowRecordingClock();
}

void PaneCapture::ShowRecordingClock()
{
    m_pane.StatusStrip()->RecTimeLabel()->setText(m_recClock.toString(QStringLiteral("hh:mm:ss")));
}

void PaneCapture::onClickCut(bool checked)
{
    // Live panes clip through their own recording; here only recordings.
    if (m_pane.IsLive() || m_pane.Status().nPlayStatus < PlayState::RECORDED_FIRST)
        return;
    emit record_cut(checked, m_pane.PaneIndex());
    Tools().bean->SetClipping(Tools().bean->clipping);
}

void PaneCapture::OnCentralRecordStopped()
{
    // The library ended it (the play stopped or the camera went away).
    Tools().bean->SetCentralRecording(false);
    m_pane.ShowPopup(1, tr("Central recording stopped."));
}

QString PaneCapture::SnapshotPath()
{
    QString path;
    if (CServiceManager::GetInstance()->AvSnapshot(m_pane.Handle(), m_snapReview ? 1 : 0, path)
        != 0)
        return QString();
    return path;
}

QString PaneCapture::RecordingClockText() const
{
    return m_recClock.toString(QStringLiteral("hh:mm:ss"));
}

#include "moc_pane_capture.cpp"
