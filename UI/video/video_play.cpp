#include "video/video_play.h"

#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_err_code.h"
#include "svc_codes.h"
#include "ui_video_play.h"
#include "video/action_manager.h"
#include "video/playing_windows.h"
#include "video/video_background.h"
#include "video/video_play_ctrl.h"
#include "video/video_play_status.h"
#include "video/video_play_status_bean.h"
#include "video/video_playbackmgr.h"
#include "video/video_ptz_manager.h"
#include "widgets/custom_menu.h"
#include "widgets/custom_slider.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTime>
#include <QTimer>

namespace {

constexpr int kMaxPanes = 64;

// Codes of the pane events of a handle.
enum PaneEvent : int {
    kPlayState = 64,
    kPlayError = 65,
    kPlaybackChannel = 66,
    kHandBack = 67,
    kPlaybackContinue = 68,
    kLocalRecordDone = 69,
    kCentralRecordStopped = 70,
    kSnapshotRequest = 71,
    kRecordSpaceLow = 125,
    kLocalRecordState = 126
};

constexpr int kResumeCode = 2167; // "Video will resume in a few seconds."

void registerPaneTypes()
{
    static const bool done = [] {
        RegisterQueuedTypes();
        qRegisterMetaType<CEventBean>("CEventBean");
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace

VideoPlay::VideoPlay(bool live, int paneIndex, int screenId, QWidget* parent, int wallAudioMode,
                     TAB_PAGE_E page)
    : QWidget(parent)
    , ui(new Ui::VideoPlay)
    , m_paneIndex(paneIndex)
    , m_wallAudioMode(wallAudioMode)
{
    registerPaneTypes();
    ui->setupUi(this);
    m_screenId = screenId;
    m_live = live;

    ui->frame_BK->setFrameShape(QFrame::NoFrame);
    ui->label->setObjectName(QStringLiteral("VideoPlayLabel"));
    ui->label->setText(QString());

    m_recTimer = new QTimer();
    m_recClock = new QTime(0, 0, 0, 0);
    connect(m_recTimer, &QTimer::timeout, this, &VideoPlay::Ondisplay);

    // The skin gives the no-video picture by its name.
    m_noVideo = new QLabel(this);
    m_noVideo->setObjectName(page == TAB_PAGE_AUDIO ? QStringLiteral("NoAudio")
                                                    : QStringLiteral("NoVideo"));
    auto* noVideoLayout = new QHBoxLayout(ui->oNoVideo);
    noVideoLayout->addWidget(m_noVideo, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    setAcceptDrops(true);

    // The handle names the pane to the library for its whole life.
    m_hWnd = reinterpret_cast<N_HWND>(ui->oVideoPlayArea->winId());

    // The tools, in the order the status record needs them.
    m_slider = new CustomSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("playbackInVideoSlider"));
    m_slider->setMaximum(1000);
    m_slider->setPageStep(0);
    m_slider->hide();
    m_ctrl = new VideoPlayCtrl(m_hWnd, m_live, this);
    m_ctrl->hide();
    m_centralStrip = new video_playmanualstatus(this);
    m_centralStrip->hide();
    m_statusStrip = new VideoPlayStatus(m_centralStrip, this);
    m_statusBean = new VideoPlayStatusBean(m_ctrl, m_statusStrip, m_centralStrip, nullptr);
    InitMouseInput();
    m_actions = new ActionManager(nullptr);
    connect(m_actions->actClose, &QAction::triggered, this, &VideoPlay::OnClickClose);
    connect(m_actions->actCloseAll, &QAction::triggered, this, &VideoPlay::close_all_inthread);
    connect(m_actions->actFullScreen, &QAction::triggered, this, &VideoPlay::full_screen);
    connect(m_actions->actMainStream, &QAction::triggered, this, &VideoPlay::OnClickMainStream);
    connect(m_actions->actSubStream, &QAction::triggered, this, &VideoPlay::OnClickSubStream);
    connect(m_actions->actThirdStream, &QAction::triggered, this, &VideoPlay::OnClickThirdStream);
    connect(m_actions->actCameraInfo, &QAction::triggered, this,
            [this] { emit show_camera_info(m_paneIndex); });
    connect(m_actions->actSysConfig, &QAction::triggered, this, &VideoPlay::sys_config);
    ConnectToolCommands();
    ConnectCaptureCommands();
    connect(m_statusStrip->CloseButton(), &QPushButton::clicked, this, &VideoPlay::OnClickClose);
    connect(m_statusStrip, &VideoPlayStatus::size_changed, this, &VideoPlay::ResizeCtrlStatus);
    connect(m_centralStrip, &video_playmanualstatus::size_changed, this,
            &VideoPlay::ResizeCtrlManual);

    m_thread = new VideoBackThread(nullptr);
    m_worker = new VideoBackground();

    connect(this, &VideoPlay::play_live, m_worker, &VideoBackground::OnPlayLive,
            Qt::QueuedConnection);
    connect(this, &VideoPlay::change_stream, m_worker, &VideoBackground::OnChangeStream,
            Qt::QueuedConnection);
    connect(this, &VideoPlay::stop_play, m_worker, &VideoBackground::OnStopPlay,
            Qt::QueuedConnection);
    connect(this, &VideoPlay::play_event, m_worker, &VideoBackground::OnPlayEvent,
            Qt::QueuedConnection);
    m_playback = new VideoPlaybackMgr(m_statusBean, m_hWnd, m_paneIndex);
    ConnectPlaybackWorker();

    m_worker->moveToThread(m_thread);
    m_thread->start(QThread::InheritPriority);

    RefreshToolTip();
    setMinimumSize(20, 20);
    ui->label->setMinimumSize(20, 20);
    ui->oNoVideo->setMouseTracking(true);
    ui->oPlayRec->setMouseTracking(true);

    ConnectPaneTools();
    RefreshPlayStatus(-1);
    m_events.AttachVideoPlay(m_hWnd);
}

VideoPlay::~VideoPlay()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    m_events.Detach();
    SetSmartSearch(false, nullptr);
    // A pane that goes away no longer shows its channel anywhere.
    ForgetPlayingPane(m_hWnd);
    m_thread->quit();
    m_thread->wait();
    svc->AvStopPlay(m_hWnd);
    svc->DetachPlayCtrl(m_hWnd);
    delete m_worker;
    // After the worker: a smart search's area stays the engine's until read.
    delete m_playback;
    delete m_ptzMgr;
    delete m_statusBean;
    delete m_actions;
    delete m_recTimer;
    delete m_recClock;
    delete ui;
    delete m_thread;
}

void VideoPlay::SetPaneIndex(int index)
{
    if (index < 0 || index >= kMaxPanes)
        return;
    m_paneIndex = index;
    if (m_ptzMgr)
        m_ptzMgr->SetPaneIndex(index);
    RefreshToolTip();
}

void VideoPlay::PlayLive(CHN_ID channel, int stream, bool bOpenRecord, bool bCloseRecord,
                         PLAY_TYPE_E type)
{
    ui->label->clear();
    m_playRequested = true;
    emit play_live(m_hWnd, channel, stream, bOpenRecord, bCloseRecord, type);
}

void VideoPlay::StopAndPlayLive(CHN_ID channel, int stream, bool bOpenRecord, bool bCloseRecord,
                                PLAY_TYPE_E type)
{
    StopPlay();
    ui->label->clear();
    m_playRequested = true;
    emit play_live(m_hWnd, channel, stream, bOpenRecord, bCloseRecord, type);
}

void VideoPlay::StopPlay()
{
    StopSequence();
    // The library's status event that follows the stop refreshes the pane. A play
    // still on its way has no status yet, and must be stopped all the same.
    if (m_status.nPlayStatus != 0 || m_playRequested) {
        emit stop_play(m_hWnd);
        ForgetMissingDevice();
    }
    m_playRequested = false;
    m_errText.clear();
    ui->label->clear();
    setCursor(Qt::ArrowCursor);
}

void VideoPlay::OnClickClose()
{
    StopPlay();
    if (!m_live)
        m_playback->ClosePlayback();
    emit close_wnd(m_paneIndex);
}

void VideoPlay::ChangeStream(int stream, bool tip)
{
    if (m_status.nPlayStatus != 2)
        return;
    // Re-choosing would cut a running recording.
    if (stream == SVC_ANY_STREAM && (isHidden() || m_status.nLocalRecord || m_status.nCenterRecord))
        return;
    emit change_stream(m_hWnd, stream, tip);
}

void VideoPlay::OnClickMainStream()
{
    if (m_status.nPlayStatus == 2)
        emit change_stream(m_hWnd, 0, true);
}

void VideoPlay::OnClickSubStream()
{
    if (m_status.nPlayStatus == 2)
        emit change_stream(m_hWnd, 1, true);
}

void VideoPlay::OnClickThirdStream()
{
    if (m_status.nPlayStatus == 2)
        emit change_stream(m_hWnd, 2, true);
}

void VideoPlay::RefreshPlayStatus()
{
    RefreshPlayStatus(-1);
}

void VideoPlay::RefreshPlayStatus(int state)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CPlayStatusBean status;
    svc->AvPlayGetStatus(m_hWnd, status);
    // The state of a status event overrides the one just read.
    if (state != -1)
        status.nPlayStatus = state;
    m_status = status;
    if (AnnouncesPlayStatus(m_screenId))
        emit playstatus_changed(VIDEO_PLAY_TYPE_E(status.nPlayStatus), status.lChnId, m_hWnd);
    // By the library's playing flag, not by a state an event forced on the
    // pane: a stream still open keeps the pane in its page's registry.
    ReportPlayingPane(m_screenId, m_hWnd, status.lChnId, status.nPlaying != 0);
    ResetPanel();
    RefreshToolTip();
    unsigned int caps = 0;
    svc->AvPlayGetCapability(m_hWnd, &caps);
    m_capabilities = caps;
    m_statusBean->SetStatus(status, m_live);
    m_statusBean->ApplyCapabilities(caps, m_live, m_screenId);
    m_ptzMgr->OnPlayStatusRefreshed();
    m_ptzMgr->RefreshMousePtz();
    m_playback->UpdatePlayTimer();
    m_ctrl->SetLivePlaying(status.nPlayStatus == 2);
    m_ctrl->btnSpeed->setVisible(status.nPlayStatus == 5);
    if (status.nPlayStatus == 5) {
        tagPlaybackSpeed speed = PLAYBACK_SPEED_NORMAL;
        if (svc->AvGetPlaySpeed(m_hWnd, speed) == 0)
            m_ctrl->SetSpeedButton(speed);
    }
    if (status.nPlayStatus == 0) {
        // Nothing to control: the bar and the close button go.
        m_statusStrip->SetMouseOver(false);
        if (!m_ctrl->IsHidden())
            m_ctrl->OnLeave();
    } else if (underMouse()) {
        ShowTools();
    }
    OnSetCtrlPanel();
}

void VideoPlay::ShowTools()
{
    if (m_status.nPlayStatus == 0)
        return;
    m_statusStrip->SetMouseOver(true);
    m_ctrl->show();
    m_ctrl->OnEnter();
    ResizeCtrlStatus();
}

QMenu* VideoPlay::CreateContextMenu()
{
    auto* menu = new CustomMenu(this);
    m_statusBean->maximised = m_maximized;
    m_statusBean->fullScreen = m_fullScreen;
    m_statusBean->BuildContextMenu(*menu, *m_actions, m_live);
    return menu;
}

void VideoPlay::contextMenuEvent(QContextMenuEvent* event)
{
    ShowContextMenu(event->globalPos());
}

CHN_ID VideoPlay::ShownChannel() const
{
    // A recording pane names the channel of its playback, which live panes
    // do not have.
    return m_live ? m_status.lChnId : -1;
}

void VideoPlay::RefreshToolTip()
{
    const CHN_ID chn = ShownChannel();
    CChannelBean channel;
    if (chn > 0 && CServiceManager::GetInstance()->GetChnInfo(chn, channel) == 0)
        setToolTip(QString::fromStdString(channel.name));
    else
        setToolTip(tr("Window%1").arg(m_paneIndex + 1));
}

void VideoPlay::OnReportEvent(const ServiceEvent& event)
{
    switch (event.code) {
    case kPlayState:
        RefreshPlayStatus(static_cast<int>(event.p2));
        emit refresh_status(m_paneIndex);
        break;
    case kPlayError: setErrMsg(static_cast<int>(event.p2)); break;
    case kPlaybackContinue:
        // A record ended: play on from the time the library names.
        m_playback->SeekTo(static_cast<int>(event.p3), m_status.nSmart != 0, true);
        break;
    case kPlaybackChannel:
    case kHandBack:
        // Device work the library left for this pane: done on its worker.
        emit play_event(m_hWnd, CEventBean(event.code, event.p1, event.p2, event.p3));
        break;
    case kLocalRecordDone:
        // A recording without a file says nothing.
        if (!event.path.isEmpty())
            OnRecordingFinished(event.path);
        break;
    case kCentralRecordStopped:
        // The library ended it (the play stopped or the camera went away).
        m_statusBean->SetCentralRecording(false);
        ShowPopup(1, tr("Central recording stopped."));
        break;
    case kRecordSpaceLow:
        if (static_cast<int>(event.p2) == 1)
            ShowPopup(0, tr("Insufficient recording space. Please clean up the disk."));
        else
            MyMessagBox::ShowMessage(2, tr("Insufficient recording space."));
        break;
    case kLocalRecordState: OnRecordingState(event.p3, event.p2); break;
    case kSnapshotRequest: OnSnapshotRequested(event.p1); break;
    default: break;
    }
}

void VideoPlay::ShowPopup(int kind, const QString& text, const QString& folder, const QString& file)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(kind, text, folder, -1, file));
}

void VideoPlay::OnRecordingFinished(const QString& path)
{
    m_status.nLocalRecord = 0;
    m_statusBean->SetLocalRecording(false);
    m_recTimer->stop();
    const QString folder = CCommonUtil::GetFilePath(path);
    const QString name = CCommonUtil::GetFileName(path);
    QString text = tr("Recording succeeded (%1).").arg(name);
    text.replace(QLatin1String("$"), QLatin1String(" $"));
    ShowPopup(2, text, folder, path);
}

void VideoPlay::OnRecordingState(long long result, long long silent)
{
    if (result == 0) {
        m_status.nLocalRecord = 1;
        // The bar's button and the strip's recording icon follow the library.
        m_statusBean->SetLocalRecording(true);
        *m_recClock = QTime(0, 0, 0, 0);
        ShowRecordingClock();
        m_recTimer->start(1000);
        return;
    }
    // The clock runs on until the finished recording is reported.
    m_status.nLocalRecord = 0;
    m_statusBean->SetLocalRecording(false);
    if (silent != 0)
        return;
    switch (result) {
    case 22:
        ShowPopup(1, tr("Failed to start local recording due to insufficient CPU resources."));
        break;
    case 23: ShowPopup(0, tr("Insufficient recording space.")); break;
    case 24: ShowPopup(0, tr("The maximum local recording channels has been exceeded.")); break;
    default: break;
    }
}

void VideoPlay::Ondisplay()
{
    *m_recClock = m_recClock->addSecs(1);
    ShowRecordingClock();
}

void VideoPlay::ShowRecordingClock()
{
    m_statusStrip->RecTimeLabel()->setText(m_recClock->toString(QStringLiteral("hh:mm:ss")));
}

void VideoPlay::setErrMsg(int code)
{
    if (code == 0) {
        m_errText.clear();
        ui->label->clear();
    } else if (ShownChannel() > 0) {
        TxtErrCode* texts = TxtErrCode::GetInstance();
        CChannelBean channel;
        if (CServiceManager::GetInstance()->GetChnInfo(ShownChannel(), channel) != 0)
            m_errText = texts->GetErrTextInline(code);
        else if (code == kResumeCode)
            m_errText = texts->GetErrTextInline(kResumeCode);
        else
            m_errText = QString::fromStdString(channel.name) + QLatin1Char(':')
                        + texts->GetErrTextInline(code);
        resetErrorMsg();
    }
    ResetPanel();
}

void VideoPlay::resetErrorMsg()
{
    // Measured with the label's own font (the skin's): measured with another,
    // the text overflowed the label and lost words at both ends. What the
    // middle cut leaves out is in the tool tip.
    const QFontMetrics metrics(ui->label->font());
    ui->label->setText(metrics.elidedText(m_errText, Qt::ElideMiddle, qMax(0, width() - 10)));
    ui->label->setToolTip(m_errText);
}

void VideoPlay::ResetPanel()
{
    if (m_status.nPlayStatus != 0) {
        ui->label->show();
        ui->oNoVideo->hide();
        ui->oPlayRec->hide();
    } else {
        ui->label->hide();
        ui->oNoVideo->show();
        ui->oPlayRec->hide();
    }
    update();
}
