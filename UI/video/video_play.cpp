// The pane itself: its handle, worker, play status, events and error text.
// What it does beyond that is done by its sections in UI/pane/ (PaneCapture,
// PanePlayback, PaneMenu, PaneOverlay, PaneMouse, PaneAudio, PaneSequence),
// which see the pane only through a PaneContext; the pane keeps the
// operations and signals other code uses and passes them on.

#include "video/video_play.h"

#include "common/channel_names.h"
#include "common/client_log.h"
#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "pane/action_manager.h"
#include "pane/pane_audio.h"
#include "pane/pane_capture.h"
#include "pane/pane_context.h"
#include "pane/pane_menu.h"
#include "pane/pane_mouse.h"
#include "pane/pane_overlay.h"
#include "pane/pane_playback.h"
#include "pane/pane_sequence.h"
#include "pane/video_background.h"
#include "pane/video_label.h"
#include "pane/video_play_ctrl.h"
#include "pane/video_play_status.h"
#include "pane/video_play_status_bean.h"
#include "pane/video_playbackmgr.h"
#include "pane/video_ptz_manager.h"
#include "skin/txt_err_code.h"
#include "svc_codes.h"
#include "ui_video_play.h"
#include "video/playing_windows.h"
#include "video/smart_search.h"
#include "widgets/custom_menu.h"
#include "widgets/custom_slider.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QResizeEvent>

namespace {

// SetPaneIndex takes indexes from 0 to kMaxPanes - 1, so 63 is accepted while 64 and -1 leave the
// pane's index as it was.
constexpr int kMaxPanes = 64;

// Codes of the pane events of a handle.
enum PaneEvent : int {
    // OnReportEvent compares these values with the code of each ServiceEvent. A code that is not
    // listed here falls to the default case and is ignored.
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

// setErrMsg shows this text without the channel's name in front, unlike the other codes.
constexpr int kResumeCode = 2167; // "Video will resume in a few seconds."
const char kVideoPlayLogSrc[] = "UI/video_play";

void registerPaneTypes()
{
    // The static local runs the registration once in the process, however many panes are made;
    // later calls find it done. Qt needs a type registered before a queued signal can carry it,
    // and play_event carries a CEventBean.
    static const bool done = [] {
        RegisterQueuedTypes();
        qRegisterMetaType<CEventBean>("CEventBean");
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace

// What the sections see of the pane.
class VideoPlay::Context : public PaneContext
{
public:
    // The context keeps only a reference, so it must not be used once the pane is gone. As a
    // nested class it reads the pane's private members directly, and each call sees their current
    // values.
    explicit Context(VideoPlay& pane)
        : m_pane(pane)
    {}

    QWidget* Widget() override { return &m_pane; }
    N_HWND Handle() const override { return m_pane.m_hWnd; }
    int PaneIndex() const override { return m_pane.m_paneIndex; }
    int ScreenId() const override { return m_pane.m_screenId; }
    bool IsLive() const override { return m_pane.m_live; }
    CPlayStatusBean& Status() override { return m_pane.m_status; }
    // This gives the pointers as they stand and makes nothing. The bar, strips, actions and slider
    // enter the struct when their getter first runs, so a section that needs one for certain asks
    // through PlayCtrl(), StatusStrip(), Actions() or ProgressSlider(), which build it.
    const PaneTools& Tools() const override { return tools; }
    VideoPlayCtrl* PlayCtrl() override { return m_pane.GetPlayCtrl(); }
    VideoPlayStatus* StatusStrip() override { return m_pane.GetStatusStrip(); }
    ActionManager* Actions() override { return m_pane.GetActions(); }
    CustomSlider* ProgressSlider() override { return m_pane.GetProgressSlider(); }
    void PlayLive(CHN_ID channel, int stream, bool openRecord, bool closeRecord,
                  PLAY_TYPE_E type) override
    {
        m_pane.PlayLive(channel, stream, openRecord, closeRecord, type);
    }
    void SetPlayRequested(bool requested) override
    {
        m_pane.m_playRequested = requested;
        // A new request cancels a stop asked for earlier, while withdrawing a request leaves the
        // mark alone. With m_stopAsked true, requested = true gives false, and requested = false
        // keeps it true.
        m_pane.m_stopAsked = m_pane.m_stopAsked && !requested;
    }
    void GotoPreset(CHN_ID channel, int preset) override { m_pane.GotoPreset(channel, preset); }
    void RefreshPlayStatus(int state) override { m_pane.RefreshPlayStatus(state); }
    void ShowError(int code) override { m_pane.setErrMsg(code); }
    VideoBackground* Worker() override { return m_pane.m_worker; }

    PaneTools tools;

private:
    VideoPlay& m_pane;
};

// The order of the steps matters. The handle and the status record come first, because the mouse
// input, the playback engine and the bar are built from them. MakeSections copies the pointers
// made so far, and the first RefreshPlayStatus already goes through the sections.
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

    // The skin gives the no-video picture by its name.
    m_noVideo = new QLabel(this);
    m_noVideo->setObjectName(page == TAB_PAGE_AUDIO ? QStringLiteral("NoAudio")
                                                    : QStringLiteral("NoVideo"));
    auto* noVideoLayout = new QHBoxLayout(ui->oNoVideo);
    noVideoLayout->addWidget(m_noVideo, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    // Without this Qt would send the pane no drag or drop events, and dragEnterEvent and dropEvent
    // would never run.
    setAcceptDrops(true);

    // The handle names the pane to the library for its whole life.
    m_hWnd = reinterpret_cast<N_HWND>(ui->oVideoPlayArea->winId());

    // The tools, in the order the status record needs them.
    m_statusBean = new VideoPlayStatusBean(nullptr, nullptr, nullptr, nullptr);
    InitMouseInput();

    // The worker has no parent, so the destructor has to delete it. The Serve calls pair a request
    // signal of the pane with the worker method that carries it out; a new kind of request needs
    // such a pair, or its emit reaches nothing.
    m_worker = new VideoBackground();

    m_worker->Serve(this, &VideoPlay::play_live, &VideoBackground::OnPlayLive);
    m_worker->Serve(this, &VideoPlay::change_stream, &VideoBackground::OnChangeStream);
    m_worker->Serve(this, &VideoPlay::stop_play, &VideoBackground::OnStopPlay);
    m_worker->Serve(this, &VideoPlay::play_event, &VideoBackground::OnPlayEvent);
    m_playback = new VideoPlaybackMgr(m_statusBean, m_hWnd, m_paneIndex);

    MakeSections();
    // The record gets a way to have the strips made rather than the strips themselves, so they can
    // wait until something needs them. It is set after MakeSections because MakeStrips uses
    // m_context and m_overlay.
    m_statusBean->SetStripMaker([this] { MakeStrips(); });

    RefreshToolTip();
    setMinimumSize(20, 20);
    ui->label->setMinimumSize(20, 20);
    ui->oNoVideo->setMouseTracking(true);
    ui->oPlayRec->setMouseTracking(true);

    m_worker->Serve(this, &VideoPlay::goto_preset, &VideoBackground::OnGotoPreset);
    connect(m_playback, &VideoPlaybackMgr::smartplay_success, this,
            &VideoPlay::OnOpenSmartAreaDrea);
    // -1 means that the library's own state is taken. This has to follow MakeSections, as the
    // refresh ends in m_overlay.
    RefreshPlayStatus(-1);
    // Events are attached last, since one that arrives can reach the engine, the worker and the
    // sections through OnReportEvent.
    m_events.AttachVideoPlay(m_hWnd);
}

VideoPlay::~VideoPlay()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    // Detaching comes first, so that no library event is handled by a pane that is already partly
    // taken down.
    m_events.Detach();
    // This unbinds a drawer that still points at the pane. It writes to m_statusBean, so it has to
    // run before that record is deleted.
    SetSmartSearch(false, nullptr);
    // A pane that goes away no longer shows its channel anywhere.
    ForgetPlayingPane(m_hWnd);
    // Requests are ended before the play is stopped, as a play request served after the stop would
    // open the stream again.
    m_worker->EndRequests();
    svc->AvStopPlay(m_hWnd);
    svc->DetachPlayCtrl(m_hWnd);
    delete m_worker;
    // After the worker: a smart search's area stays the engine's until read.
    delete m_playback;
    // These objects have no Qt parent and are deleted by hand. The sections are made with the pane
    // as parent and go with the QWidget base, after m_context and the objects deleted here, so a
    // section's destructor must not use the context or its tools.
    delete m_ptzMgr;
    delete m_statusBean;
    delete m_actions;
    delete ui;
}

void VideoPlay::MakeSections()
{
    // The context is made and its tools are filled before the first section, because each section
    // is built on a reference to it. m_sequence and m_audio must exist before the playback section
    // is connected, as two of its signals go straight to them.
    m_context = std::make_unique<Context>(*this);
    PaneTools& t = m_context->tools;
    t.bean = m_statusBean;
    t.ptz = m_ptzMgr;
    t.playback = m_playback;
    t.videoArea = ui->oVideoPlayArea;
    t.message = ui->label;

    m_overlay = new PaneOverlay(*m_context, this);
    connect(m_overlay, &PaneOverlay::sigRecStatusChanged, this, &VideoPlay::sigRecStatusChanged);

    m_mouse = new PaneMouse(*m_context, this);
    // Most of these connections pass a section's signal on as the pane's signal of the same name,
    // so other code connects to the pane alone. A signal added to a section stays unheard outside
    // until it is passed on here as well.
    connect(m_mouse, &PaneMouse::click_pane, this, &VideoPlay::click_pane);
    connect(m_mouse, &PaneMouse::double_click_pane, this, &VideoPlay::double_click_pane);
    connect(m_mouse, &PaneMouse::swap_wnd, this, &VideoPlay::swap_wnd);
    connect(m_mouse, &PaneMouse::mouse_move_in_pane, this, &VideoPlay::mouse_move_in_pane);
    connect(m_mouse, &PaneMouse::play_videochn, this, &VideoPlay::play_videochn);
    connect(m_mouse, &PaneMouse::play_group, this, &VideoPlay::play_group);
    connect(m_mouse, &PaneMouse::play_audio, this, &VideoPlay::play_audio);
    connect(m_mouse, &PaneMouse::video_play_dropevent, this, &VideoPlay::video_play_dropevent);
    // Unlike the signals above, this one and the next end in methods of the pane: a patrol goes on
    // to the sequence section and a dropped file to the playback section.
    connect(m_mouse, &PaneMouse::play_patrol, this, &VideoPlay::PlayPatrol);
    connect(m_mouse, &PaneMouse::play_file_dropped, this, &VideoPlay::PlayLocalFile);

    m_menu = new PaneMenu(*m_context, this);
    connect(m_menu, &PaneMenu::double_click_pane, this, &VideoPlay::double_click_pane);
    connect(m_menu, &PaneMenu::show_ptz, this, &VideoPlay::show_ptz);
    connect(m_menu, &PaneMenu::show_fisheye, this, &VideoPlay::show_fisheye);
    connect(m_menu, &PaneMenu::set_panestyle, this, &VideoPlay::set_panestyle);
    connect(m_menu, &PaneMenu::screen_contextmenuevent, this, &VideoPlay::screen_contextmenuevent);
    connect(m_menu, &PaneMenu::download_event, this, &VideoPlay::download_event);
    connect(m_menu, &PaneMenu::view_CameraInfo, this, &VideoPlay::view_CameraInfo);
    connect(m_menu, &PaneMenu::show_WndInfo, this, &VideoPlay::show_WndInfo);
    connect(m_menu, &PaneMenu::sig_Audio, this, &VideoPlay::sig_Audio);

    m_sequence = new PaneSequence(*m_context, this);

    m_audio = new PaneAudio(*m_context, this);
    connect(m_audio, &PaneAudio::start_sound, this, &VideoPlay::start_sound);
    connect(m_audio, &PaneAudio::stop_sound, this, &VideoPlay::stop_sound);
    // start_intercom exists for a handle and for a channel, so qOverload has to pick the version
    // on both sides.
    connect(m_audio, qOverload<N_HWND>(&PaneAudio::start_intercom), this,
            qOverload<N_HWND>(&VideoPlay::start_intercom));
    connect(m_audio, qOverload<CHN_ID>(&PaneAudio::start_intercom), this,
            qOverload<CHN_ID>(&VideoPlay::start_intercom));
    connect(m_audio, &PaneAudio::stop_intercom, this, &VideoPlay::stop_intercom);

    m_capture = new PaneCapture(*m_context, this);
    connect(m_capture, &PaneCapture::snap_finished, this, &VideoPlay::snap_finished);
    connect(m_capture, &PaneCapture::snap_all, this, &VideoPlay::snap_all);
    // A pane on a screen without an owner that answers marks the clip on its
    // own engine, so that the clip button always does something.
    connect(m_capture, &PaneCapture::record_cut, this, [this](bool cutting, int paneIndex) {
        // Any connection to the pane's record_cut counts as an owner. Once something connects to
        // it, the mark on the pane's own engine no longer happens, and the receiver has to do it.
        if (isSignalConnected(QMetaMethod::fromSignal(&VideoPlay::record_cut)))
            emit record_cut(cutting, paneIndex);
        else
            m_playback->MarkClip(cutting, false, false, 0);
    });

    m_playbackSection = new PanePlayback(*m_context, this);
    PanePlayback* pb = m_playbackSection;
    connect(pb, &PanePlayback::instant_playback, this, &VideoPlay::instant_playback);
    connect(pb, &PanePlayback::play_file, this, &VideoPlay::play_file);
    connect(pb, &PanePlayback::play_record, this, &VideoPlay::play_record);
    connect(pb, &PanePlayback::step_back, this, &VideoPlay::step_back);
    connect(pb, &PanePlayback::step_forward, this, &VideoPlay::step_forward);
    connect(pb, &PanePlayback::return_to_live, this, &VideoPlay::ReturnToLive);
    connect(pb, &PanePlayback::sigGetMultiSeqStatus, this, &VideoPlay::sigGetMultiSeqStatus);
    connect(pb, &PanePlayback::sigSetMultiSeqStatus, this, &VideoPlay::sigSetMultiSeqStatus);
    // This pauses the sequence while a recording takes the pane; ReturnToLive is the counterpart
    // that resumes it.
    connect(pb, &PanePlayback::hold_sequence, m_sequence, &PaneSequence::PauseSequence);
    connect(pb, &PanePlayback::show_ptz, this, &VideoPlay::show_ptz);
    // This reaches the audio section directly and does not pass through
    // VideoPlay::StartIntercomOnHandle, so code added to that method would not run here.
    connect(pb, &PanePlayback::resume_intercom, m_audio, &PaneAudio::StartIntercomOnHandle);
    connect(pb, &PanePlayback::place_overlays, this, [this] { PlaceOverlays(true); });
    connect(pb, &PanePlayback::covered_changed, this, &VideoPlay::OnSetCtrlPanel);

    // The engine's word to the pane.
    connect(m_playback, &VideoPlaybackMgr::set_err_msg, this, &VideoPlay::setErrMsg);
    connect(m_playback, &VideoPlaybackMgr::reset_panel, this, &VideoPlay::ResetPanel);
    // The signal goes to the overload without arguments, which takes the state the library
    // reports.
    connect(m_playback, &VideoPlaybackMgr::finish_setchannel, this,
            qOverload<>(&VideoPlay::RefreshPlayStatus));
}

void VideoPlay::MakeStrips()
{
    // m_statusStrip marks the work as done, which lets the getters and the record's strip maker
    // call this freely. It is set before the strips are connected and placed, so a call that comes
    // back here during those steps returns at once.
    if (m_statusStrip)
        return;
    // The central strip is made first because the status strip takes it in its constructor.
    m_centralStrip = new video_playmanualstatus(this);
    m_centralStrip->hide();
    m_statusStrip = new VideoPlayStatus(m_centralStrip, this);
    // The bar goes under them, as when they were made before it.
    if (m_ctrl)
        m_ctrl->stackUnder(m_centralStrip);
    connect(m_statusStrip->CloseButton(), &QPushButton::clicked, this, &VideoPlay::OnClickClose);
    m_context->tools.statusStrip = m_statusStrip;
    m_context->tools.centralStrip = m_centralStrip;
    m_overlay->ConnectStrips(*m_statusStrip, *m_centralStrip);
    m_statusBean->AttachStrips(m_statusStrip, m_centralStrip);
    // The strips missed the resizes that came before they existed, so they are placed once now.
    ResizeCtrlStatus();
    ResizeCtrlManual();
}

VideoPlayStatus* VideoPlay::GetStatusStrip()
{
    MakeStrips();
    return m_statusStrip;
}

video_playmanualstatus* VideoPlay::GetCentralStrip()
{
    MakeStrips();
    return m_centralStrip;
}

ActionManager* VideoPlay::GetActions()
{
    if (m_actions)
        return m_actions;
    // The manager has no parent, and the destructor deletes it. It is made at the first request,
    // and the four sections that handle commands connect themselves to it then.
    m_actions = new ActionManager(nullptr);
    connect(m_actions->actClose, &QAction::triggered, this, &VideoPlay::OnClickClose);
    connect(m_actions->actCloseAll, &QAction::triggered, this, &VideoPlay::close_all_inthread);
    connect(m_actions->actFullScreen, &QAction::triggered, this, &VideoPlay::full_screen);
    connect(m_actions->actMainStream, &QAction::triggered, this, &VideoPlay::OnClickMainStream);
    connect(m_actions->actSubStream, &QAction::triggered, this, &VideoPlay::OnClickSubStream);
    connect(m_actions->actThirdStream, &QAction::triggered, this, &VideoPlay::OnClickThirdStream);
    // The lambda reads m_paneIndex at the moment of the click, so the signal carries the right
    // index after SetPaneIndex has renumbered the pane.
    connect(m_actions->actCameraInfo, &QAction::triggered, this,
            [this] { emit show_camera_info(m_paneIndex); });
    connect(m_actions->actSysConfig, &QAction::triggered, this, &VideoPlay::sys_config);
    m_context->tools.actions = m_actions;
    m_menu->ConnectActions(*m_actions);
    m_audio->ConnectActions(*m_actions);
    m_capture->ConnectActions(*m_actions);
    m_playbackSection->ConnectActions(*m_actions);
    return m_actions;
}

CustomSlider* VideoPlay::GetProgressSlider()
{
    if (m_slider)
        return m_slider;
    // Most panes never play a recording: the slider waits for the first.
    m_slider = new CustomSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("playbackInVideoSlider"));
    m_slider->setMaximum(1000);
    m_slider->setPageStep(0);
    m_slider->hide();
    // The slider enters the tools before ConnectSlider runs, so the playback section can already
    // find it there.
    m_context->tools.slider = m_slider;
    connect(m_slider, &CustomSlider::setCtrlPanel, this, &VideoPlay::OnSetCtrlPanel);
    m_playbackSection->ConnectSlider(*m_slider);
    return m_slider;
}

VideoPlayCtrl* VideoPlay::GetPlayCtrl()
{
    if (m_ctrl)
        return m_ctrl;
    m_ctrl = new VideoPlayCtrl(m_hWnd, m_live, this);
    // The bar stays hidden until ShowTools shows it, which happens only for a pane that is not
    // idle.
    m_ctrl->hide();
    // Under the strips, as when it was the first of the tools.
    if (m_centralStrip)
        m_ctrl->stackUnder(m_centralStrip);
    // RefreshPlayStatus tells the bar about live play only if the bar exists. One made after the
    // play started has missed that and catches up here.
    m_ctrl->SetLivePlaying(m_status.nPlayStatus == PlayState::LIVE);
    m_statusBean->AttachBar(m_ctrl);
    m_context->tools.ctrl = m_ctrl;
    connect(m_ctrl->btnPlay, &QPushButton::clicked, this, &VideoPlay::OnPlayClicked);
    connect(m_ctrl->btnStop, &QPushButton::clicked, this, &VideoPlay::OnStopClicked);
    connect(m_ctrl->btnPlayBack, &QPushButton::clicked, this, &VideoPlay::OnClickPlayback);
    // The cut button goes straight to the capture section, past VideoPlay::onClickCut, while the
    // three buttons above go through the pane.
    connect(m_ctrl->btnCut, &QPushButton::clicked, m_capture, &PaneCapture::onClickCut);
    m_capture->ConnectBar(*m_ctrl);
    m_playbackSection->ConnectBar(*m_ctrl);
    m_audio->ConnectBar(*m_ctrl);
    m_menu->ConnectBar(*m_ctrl);
    ResizeCtrlStatus();
    return m_ctrl;
}

// ---- mouse ----

void VideoPlay::InitMouseInput()
{
    // The manager is built from the status record and the handle, so both must be set before this
    // runs. It also keeps its own copy of the pane index, which SetPaneIndex updates.
    m_ptzMgr = new VideoPtzManager(m_statusBean, m_hWnd, m_paneIndex, nullptr);
    connect(ui->label, &VideoLabel::mouseMoveSig, this, &VideoPlay::mouseMoveSlot);
    // These children lie over the pane and would get the mouse events in its place. The filter
    // sends their events through eventFilter first. The casts give the list a single element type,
    // which the loop needs.
    for (QObject* child :
         {static_cast<QObject*>(ui->label), static_cast<QObject*>(ui->oNoVideo),
          static_cast<QObject*>(ui->oPlayRec), static_cast<QObject*>(ui->oVideoPlayArea)})
        child->installEventFilter(this);
}

void VideoPlay::mousePressEvent(QMouseEvent* event)
{
    m_mouse->mousePressEvent(event);
}

void VideoPlay::mouseReleaseEvent(QMouseEvent* event)
{
    m_mouse->mouseReleaseEvent(event);
}

void VideoPlay::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_mouse->mouseDoubleClickEvent(event);
}

void VideoPlay::mouseMoveEvent(QMouseEvent* event)
{
    // The mouse section sees every move. The base handler then ignores the event, which lets it go
    // on to the parent, so it is called only while the left button is down.
    m_mouse->mouseMoveEvent(event);
    // Moves without the left button stay with the pane.
    if (event->buttons() & Qt::LeftButton)
        QWidget::mouseMoveEvent(event);
}

void VideoPlay::wheelEvent(QWheelEvent* event)
{
    m_mouse->wheelEvent(event);
    // The base handler ignores the wheel event, so the parent gets it too, even after the mouse
    // section has used it.
    QWidget::wheelEvent(event);
}

void VideoPlay::keyPressEvent(QKeyEvent* event)
{
    // Escape belongs to the pane, not to the full-screen window around it.
    if (event->key() == Qt::Key_Escape)
        return;
    QWidget::keyPressEvent(event);
}

void VideoPlay::mouseMoveSlot(QPoint pos)
{
    m_mouse->mouseMoveSlot(pos);
}

bool VideoPlay::event(QEvent* event)
{
    // The channel's name is a store read, which waits behind the library's
    // writes: read again when the tool tip shows (a renamed channel); a status
    // event takes the name known.
    if (event->type() == QEvent::ToolTip)
        RefreshToolTip();
    return QWidget::event(event);
}

bool VideoPlay::eventFilter(QObject* watched, QEvent* event)
{
    // The children are watched from the constructor on, before the sections
    // exist.
    if (m_mouse) {
        // An empty result means that the section has no say and the base class decides. A value is
        // final: true keeps the event from the child, and false lets the child have it.
        if (const std::optional<bool> taken = m_mouse->FilterChildEvent(watched, event))
            return *taken;
    }
    return QWidget::eventFilter(watched, event);
}

void VideoPlay::dragEnterEvent(QDragEnterEvent* event)
{
    m_mouse->dragEnterEvent(event);
}

void VideoPlay::dropEvent(QDropEvent* event)
{
    m_mouse->dropEvent(event);
}

// ---- overlays ----

void VideoPlay::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    m_overlay->OnEnter();
}

void VideoPlay::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    m_overlay->OnLeave();
}

void VideoPlay::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    m_overlay->OnMoved();
}

void VideoPlay::resizeEvent(QResizeEvent* event)
{
    // The next resize of the video area, when it has its final size, hands
    // its rectangle to the mouse handler.
    m_mouse->ExpectVideoAreaResize();
    m_overlay->OnResized();
    // The error text is cut to fit the pane's width, so it is cut again for the new one. A wider
    // pane gets back words that were left out before.
    resetErrorMsg();
    emit size_changed(m_paneIndex);
    QWidget::resizeEvent(event);
}

void VideoPlay::OnSetCtrlPanel()
{
    m_overlay->OnSetCtrlPanel();
}

void VideoPlay::PlaceOverlays(bool statusStripLayout)
{
    m_overlay->PlaceOverlays(statusStripLayout);
}

void VideoPlay::ResizeCtrlStatus()
{
    m_overlay->ResizeCtrlStatus();
}

void VideoPlay::ResizeCtrlManual()
{
    m_overlay->ResizeCtrlManual();
}

// This hides the pieces for the moment only: the next ResetPanel shows the label again if the pane
// is not idle.
void VideoPlay::HideOverlays()
{
    ui->oPlayRec->hide();
    ui->label->hide();
    m_overlay->HideTools();
    update();
}

// ---- playback ----

void VideoPlay::PlayRecordList(CHN_ID channel, const RECORD_LIST& records, N_TIME_T start,
                               N_TIME_T end)
{
    m_playbackSection->PlayRecordList(channel, records, start, end);
}

CHN_ID VideoPlay::ReturnChannel() const
{
    return m_playbackSection->ReturnChannel();
}

int VideoPlay::ReturnStream() const
{
    return m_playbackSection->ReturnStream();
}

void VideoPlay::StepBack()
{
    m_playbackSection->StepBack();
}

void VideoPlay::StepForward()
{
    m_playbackSection->StepForward();
}

void VideoPlay::OnClickPlayback()
{
    m_playbackSection->OnClickPlayback();
}

void VideoPlay::OnPlayClicked(bool checked)
{
    // A checked button means playing, while PausePlay takes the opposite: checked = true calls
    // PausePlay(false).
    m_playback->PausePlay(!checked);
    m_statusBean->CheckPart(BarPart::Play, checked);
}

void VideoPlay::OnStopClicked()
{
    // The playback section holds the channel and stream to go back to. If it has no channel,
    // ReturnToLive starts no live play but still stops the timer and resumes the sequence.
    ReturnToLive(m_playbackSection->ReturnChannel(), m_playbackSection->ReturnStream());
}

void VideoPlay::ReturnToLive(CHN_ID channel, int stream)
{
    ui->label->clear();
    // Not a stop first: that would end the pane's sequence. The library's
    // live play replaces the recording.
    if (channel > 0)
        PlayLive(channel, stream, false, false, PLAY_TYPE_LIVE);
    // This runs whether or not a live play was requested. The next RefreshPlayStatus lets the
    // engine decide about its timer again through UpdatePlayTimer.
    m_playback->StopPlayTimer();
    m_sequence->ResumeSequence();
}

void VideoPlay::OnFinishInstantPlayback(qint32 code, bool found)
{
    m_playbackSection->OnFinishInstantPlayback(code, found);
}

void VideoPlay::OnPlayLocalVideo()
{
    m_playbackSection->OnPlayLocalVideo();
}

// A file dropped on the pane arrives here too, through PaneMouse::play_file_dropped.
void VideoPlay::PlayLocalFile(const QString& path)
{
    m_playbackSection->PlayLocalFile(path);
}

void VideoPlay::OnFinishFilePlay(qint32 code, QString path)
{
    m_playbackSection->OnFinishFilePlay(code, path);
}

void VideoPlay::OnNoRecord()
{
    m_playbackSection->OnNoRecord();
}

void VideoPlay::OnSetPlaySpeed(int speed)
{
    m_playbackSection->OnSetPlaySpeed(speed);
}

void VideoPlay::OnRefreshSlider(int value)
{
    m_playbackSection->OnRefreshSlider(value);
}

void VideoPlay::OnRecordCut(N_TIME_T begin, N_TIME_T end)
{
    m_playbackSection->OnRecordCut(begin, end);
}

void VideoPlay::OnToggleInstant()
{
    m_playbackSection->OnToggleInstant();
}

// ---- menu and tool commands ----

QMenu* VideoPlay::CreateContextMenu()
{
    // This hands the menu to the caller. A right click on the pane takes another way:
    // contextMenuEvent has the section show the menu itself.
    return m_menu->CreateContextMenu();
}

void VideoPlay::SetScreenMenu(bool on)
{
    m_menu->SetScreenMenu(on);
}

void VideoPlay::SetFullScreen(bool on)
{
    m_menu->SetFullScreen(on);
}

bool VideoPlay::IsFullScreen() const
{
    return m_menu->IsFullScreen();
}

void VideoPlay::SetMaximized(bool on)
{
    m_menu->SetMaximized(on);
}

bool VideoPlay::IsMaximized() const
{
    return m_menu->IsMaximized();
}

void VideoPlay::SetWallAudio(bool audioPane, bool audioOn, int wallType, bool audioEnabled)
{
    m_menu->SetWallAudio(audioPane, audioOn, wallType, audioEnabled);
}

void VideoPlay::SetFisheyeFixPtzMode(int pane, int fixMode, int ptzMode)
{
    m_menu->SetFisheyeFixPtzMode(pane, fixMode, ptzMode);
}

void VideoPlay::ReleaseFisheyeMouse()
{
    m_menu->ReleaseFisheyeMouse();
}

void VideoPlay::ResetZoom(bool keepMousePtz)
{
    m_menu->ResetZoom(keepMousePtz);
}

void VideoPlay::do3DZoom(QPoint from, QPoint to)
{
    m_menu->do3DZoom(from, to);
}

void VideoPlay::OnSelLinkType(VIDEO_LINK_BALL_E mode)
{
    m_menu->OnSelLinkType(mode);
}

void VideoPlay::OnFinishChangeStream(int stream)
{
    m_menu->OnFinishChangeStream(stream);
}

void VideoPlay::OnStretch()
{
    m_menu->OnStretch();
}

void VideoPlay::onScale()
{
    m_menu->onScale();
}

void VideoPlay::onClickPtz()
{
    m_menu->onClickPtz();
}

void VideoPlay::onClickFisheye()
{
    m_menu->onClickFisheye();
}

void VideoPlay::onClick5ePTZ()
{
    m_menu->onClick5ePTZ();
}

void VideoPlay::OnImageEnhance()
{
    m_menu->OnImageEnhance();
}

void VideoPlay::OnClickIva()
{
    m_menu->OnClickIva();
}

void VideoPlay::OnMaximize()
{
    m_menu->OnMaximize();
}

void VideoPlay::OnAlarmOut()
{
    m_menu->OnAlarmOut();
}

void VideoPlay::onClickAlarm()
{
    m_menu->onClickAlarm();
}

void VideoPlay::slotBtnAccessClicked()
{
    m_menu->slotBtnAccessClicked();
}

void VideoPlay::OnPlayToVideoWall()
{
    m_menu->OnPlayToVideoWall();
}

void VideoPlay::onClickZoom()
{
    m_menu->onClickZoom();
}

void VideoPlay::OnLinkAuto()
{
    m_menu->OnLinkAuto();
}

void VideoPlay::OnLinkManual()
{
    m_menu->OnLinkManual();
}

void VideoPlay::OnLinkClick()
{
    m_menu->OnLinkClick();
}

void VideoPlay::OnLinkRect()
{
    m_menu->OnLinkRect();
}

void VideoPlay::OnDownload()
{
    m_menu->OnDownload();
}

void VideoPlay::OnViewCameraInfo()
{
    m_menu->OnViewCameraInfo();
}

void VideoPlay::OnWndInfo()
{
    m_menu->OnWndInfo();
}

void VideoPlay::OnAudio()
{
    m_menu->OnAudio();
}

void VideoPlay::SetSmartSearch(bool on, CSmartSearch* drawer)
{
    // A null drawer counts as switching off, even with on = true. The pane only borrows the drawer
    // and never deletes it.
    if (on && drawer) {
        m_smart = drawer;
        drawer->SetPane(m_statusBean, this);
    } else {
        // A drawer still bound here would keep taking the pane's mouse.
        if (m_smart && m_smart->Hwnd() == m_hWnd)
            m_smart->SetPane(nullptr, nullptr);
        m_smart = nullptr;
    }
    // The record's flag follows the pointer, so it is true exactly while the pane has a drawer.
    m_statusBean->smartSearch = m_smart != nullptr;
}

void VideoPlay::ShowSmartArea(bool on)
{
    // Without a drawer nothing changes, not even the library's area status; the call is only
    // logged.
    if (!m_smart) {
        UiLog(3, kVideoPlayLogSrc, __LINE__, QStringLiteral("SmartSearch is null"));
        return;
    }
    m_smart->SetEnabled(on);
    CServiceManager::GetInstance()->AvSetSmartAreaStatus(m_hWnd, on ? 1 : 0);
    m_smart->UpdateVideoAreaStatus();
    // The drawer needs the pane's rectangle only when it is switched on. It starts at 0,0 because
    // it is measured in the pane's own coordinates.
    if (on)
        m_smart->SetPaneRect(QRect(0, 0, width(), height()));
}

void VideoPlay::OnOpenSmartAreaDrea()
{
    // The engine reports a successful smart play some time after it was asked for, and the drawer
    // may have been taken away by then.
    if (!m_smart) {
        UiLog(3, kVideoPlayLogSrc, __LINE__, QStringLiteral("SmartSearch is null"));
        return;
    }
    m_smart->OpenDrawing(true);
}

void VideoPlay::ForgetMissingDevice()
{
    // The key is copied because the loop below clears the string it comes from.
    const std::string key = m_statusBean->status.strRegCode;
    if (key.empty())
        return;
    // The library finds the device by its key; a key it no longer finds
    // names a device deleted from the site.
    long long channel = m_statusBean->status.lChnId;
    if (CServiceManager::GetInstance()->ViewCheckLinkChannel(false, key, channel) == 1)
        return;
    // Both records are cleared, the pane's and the one the tools share, so that neither still
    // names the deleted device's channel.
    for (CPlayStatusBean* st : {&m_status, &m_statusBean->status}) {
        st->lChnId = -1;
        st->strRegCode.clear();
        st->nPlayStatus = PlayState::IDLE;
        st->nStream = SVC_ANY_STREAM;
    }
    // The state is given here instead of being read. The stop was only just requested, so the
    // library may still report the pane as playing.
    RefreshPlayStatus(0);
}

void VideoPlay::GotoPreset(CHN_ID channel, int preset)
{
    emit goto_preset(channel, preset);
}

// ---- capture ----

void VideoPlay::onClickSnap()
{
    m_capture->onClickSnap();
}

void VideoPlay::onClickContinuousSnap()
{
    m_capture->onClickContinuousSnap();
}

void VideoPlay::Snap()
{
    m_capture->Snap();
}

void VideoPlay::ClickContinuousSnap()
{
    m_capture->ClickContinuousSnap();
}

void VideoPlay::ClickConSnap()
{
    m_capture->ClickConSnap();
}

void VideoPlay::onClickRec(bool checked)
{
    m_capture->onClickRec(checked);
}

void VideoPlay::OnRec()
{
    m_capture->OnRec();
}

void VideoPlay::OnManualRec()
{
    m_capture->OnManualRec();
}

void VideoPlay::onClickCut(bool checked)
{
    m_capture->onClickCut(checked);
}

void VideoPlay::OnCut()
{
    m_capture->OnCut();
}

void VideoPlay::Ondisplay()
{
    m_capture->Ondisplay();
}

QString VideoPlay::RecordingClockText() const
{
    return m_capture->RecordingClockText();
}

void VideoPlay::SetSnapReview(bool on)
{
    m_capture->SetSnapReview(on);
}

QString VideoPlay::SnapshotPath()
{
    return m_capture->SnapshotPath();
}

// ---- sequences ----

VideoSeqDisplay* VideoPlay::GetSeqDisplay()
{
    return m_sequence->GetSeqDisplay();
}

VideoSeqDisplay* VideoPlay::SeqDisplay() const
{
    return m_sequence->SeqDisplay();
}

// This is called by other code and also when a patrol is dropped on the pane, through
// PaneMouse::play_patrol.
void VideoPlay::PlayPatrol(COMMON_ID id)
{
    m_sequence->PlayPatrol(id);
}

void VideoPlay::PlayViewRes(const CViewRes& res, PLAY_TYPE_E type)
{
    m_sequence->PlayViewRes(res, type);
}

void VideoPlay::GetViewRes(CViewRes& res) const
{
    m_sequence->GetViewRes(res);
}

void VideoPlay::RetryOfflineChannel()
{
    m_sequence->RetryOfflineChannel();
}

void VideoPlay::SetOfflineViewRes(const CViewRes& res)
{
    m_sequence->SetOfflineViewRes(res);
}

// ---- audio ----

bool VideoPlay::IsVoiceRequestPending()
{
    return m_audio->IsVoiceRequestPending();
}

bool VideoPlay::ConfirmAudioConflicts(int mode)
{
    return m_audio->ConfirmAudioConflicts(mode);
}

void VideoPlay::StartIntercom(CHN_ID channel)
{
    m_audio->StartIntercom(channel);
}

void VideoPlay::StopIntercom()
{
    m_audio->StopIntercom();
}

void VideoPlay::StartIntercomOnHandle()
{
    m_audio->StartIntercomOnHandle();
}

void VideoPlay::StartSoundOnHandle()
{
    m_audio->StartSoundOnHandle();
}

void VideoPlay::OnSetSound(bool on)
{
    m_audio->OnSetSound(on);
}

void VideoPlay::OnSetIntercom(bool on)
{
    m_audio->OnSetIntercom(on);
}

void VideoPlay::OnToggleIntercom()
{
    m_audio->OnToggleIntercom();
}

void VideoPlay::OnFinishPlaySound(int code)
{
    m_audio->OnFinishPlaySound(code);
}

void VideoPlay::SetPaneIndex(int index)
{
    // An index out of range is dropped without a message, and the old one stays in use.
    if (index < 0 || index >= kMaxPanes)
        return;
    // The sections read the index through the context and follow by themselves. The PTZ manager
    // and the playback engine got their own copies when they were made, so they have to be told.
    m_paneIndex = index;
    if (m_ptzMgr)
        m_ptzMgr->SetPaneIndex(index);
    if (m_playback)
        m_playback->SetPaneIndex(index);
    // A pane without a channel name shows its number in the tool tip, so a new index changes that
    // text.
    RefreshToolTip();
}

void VideoPlay::PlayLive(CHN_ID channel, int stream, bool bOpenRecord, bool bCloseRecord,
                         PLAY_TYPE_E type)
{
    // Asked again for the live video it was last asked for and plays, the pane
    // keeps it running: the two-way audio form repeats its request with every
    // voice state, and a new play would cut the picture each time. A newer
    // request for another channel, still on its way, is never undone here.
    if (!bOpenRecord && channel > 0 && m_playRequested && m_liveRequested == channel
        && m_liveStreamRequested == stream) {
        // The library is asked afresh because m_status is only as new as the last refresh. Say
        // channel 12 is asked for twice: if the library reports 12 live and playing, the second
        // request is dropped; if the stream has not opened yet, the request goes out again. A
        // request that also starts a recording skips this check and always goes out.
        CPlayStatusBean now;
        CServiceManager::GetInstance()->AvPlayGetStatus(m_hWnd, now);
        if (now.nPlayStatus == PlayState::LIVE && now.nPlaying && now.lChnId == channel)
            return;
    }
    ui->label->clear();
    // The mark covers the time between the request and the first status of the play. StopPlay
    // relies on it to stop a play that m_status does not show yet.
    m_playRequested = true;
    m_stopAsked = false;
    // The channel and stream are kept for the comparison at the top of the next call, so they have
    // to match what is sent to the worker below.
    m_liveRequested = channel;
    m_liveStreamRequested = stream;
    emit play_live(m_hWnd, channel, stream, bOpenRecord, bCloseRecord, type);
}

void VideoPlay::StopAndPlayLive(CHN_ID channel, int stream, bool bOpenRecord, bool bCloseRecord,
                                PLAY_TYPE_E type)
{
    // Unlike PlayLive, this ends a running sequence and starts again even if the same channel is
    // already live.
    StopPlay();
    ui->label->clear();
    // The request fields are set after StopPlay because that call resets them: it withdraws the
    // request, sets the channel to -1 and may mark a stop as asked for, which no longer holds once
    // a new play is requested.
    m_playRequested = true;
    m_stopAsked = false;
    m_liveRequested = channel;
    m_liveStreamRequested = stream;
    emit play_live(m_hWnd, channel, stream, bOpenRecord, bCloseRecord, type);
}

void VideoPlay::StopPlay()
{
    m_sequence->StopSequence();
    m_playback->StopPlayTimer();
    // The library's status event that follows the stop refreshes the pane. A play
    // still on its way has no status yet, and must be stopped all the same.
    if (m_status.nPlayStatus != PlayState::IDLE || m_playRequested) {
        emit stop_play(m_hWnd);
        // The mark stays until a refresh finds the pane idle or a new play is requested.
        m_stopAsked = true;
        ForgetMissingDevice();
    }
    m_playRequested = false;
    // No valid channel equals -1, so a later PlayLive for the channel just stopped is not taken
    // for a repeat and starts it again.
    m_liveRequested = -1;
    // The stored text goes together with the label's. If it stayed, the next resize would put it
    // back, as resetErrorMsg fills the label from it.
    m_errText.clear();
    ui->label->clear();
    setCursor(Qt::ArrowCursor);
}

void VideoPlay::OnClickClose()
{
    StopPlay();
    if (!m_live)
        m_playback->ClosePlayback();
    // The signal goes out last, so its receivers find the stop already requested and, in a
    // recording pane, the playback closed.
    emit close_wnd(m_paneIndex);
}

void VideoPlay::ChangeStream(int stream, bool tip)
{
    // Only a live stream can be changed. A recording or an idle pane ignores the request without a
    // message.
    if (m_status.nPlayStatus != PlayState::LIVE)
        return;
    // Re-choosing would cut a running recording.
    if (stream == SVC_ANY_STREAM && (isHidden() || m_status.nLocalRecord || m_status.nCenterRecord))
        return;
    emit change_stream(m_hWnd, stream, tip);
}

void VideoPlay::OnClickMainStream()
{
    // The three menu commands name their stream as 0, 1 and 2 and ask for the tip. They skip the
    // recording check in ChangeStream, which concerns only the automatic choice of a stream.
    if (m_status.nPlayStatus == PlayState::LIVE)
        emit change_stream(m_hWnd, 0, true);
}

void VideoPlay::OnClickSubStream()
{
    if (m_status.nPlayStatus == PlayState::LIVE)
        emit change_stream(m_hWnd, 1, true);
}

void VideoPlay::OnClickThirdStream()
{
    if (m_status.nPlayStatus == PlayState::LIVE)
        emit change_stream(m_hWnd, 2, true);
}

void VideoPlay::RefreshPlayStatus()
{
    RefreshPlayStatus(-1);
}

// This is where the pane takes over a new state. It reads the library's status, stores it, informs
// other code and then brings the record, PTZ, playback and tools in line with it. Status events,
// the engine and the sections all come through here. Pass -1 to take the library's state, or a
// state that is to replace it.
void VideoPlay::RefreshPlayStatus(int state)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CPlayStatusBean status;
    svc->AvPlayGetStatus(m_hWnd, status);
    // The state of a status event overrides the one just read.
    if (state != -1)
        status.nPlayStatus = state;
    // The member is set before anything is emitted or called, since the receivers and the methods
    // below, such as ResetPanel, ShownChannel and ShowTools, read the state from it.
    m_status = status;
    if (status.nPlayStatus == PlayState::IDLE)
        m_stopAsked = false;
    if (AnnouncesPlayStatus(m_screenId))
        emit playstatus_changed(VIDEO_PLAY_TYPE_E(status.nPlayStatus), status.lChnId, m_hWnd);
    // By the library's playing flag, not by a state an event forced on the
    // pane: a stream still open keeps the pane in its page's registry.
    ReportPlayingPane(m_screenId, m_hWnd, status.lChnId, status.nPlaying != 0);
    ResetPanel();
    // Status events often repeat the same channel, and the tool tip is then left alone. For a new
    // channel only a name already known is used, so no event waits for the store.
    if (ShownChannel() != m_toolTipChannel)
        RefreshToolTip(false);
    // Starting from 0 means that a call which writes nothing leaves the pane without capabilities
    // instead of with random bits.
    unsigned int caps = 0;
    svc->AvPlayGetCapability(m_hWnd, &caps);
    m_capabilities = caps;
    // The shared record is brought up to date before the PTZ manager and the engine are told,
    // because both were built on that same record.
    m_statusBean->SetStatus(status, m_live);
    m_statusBean->ApplyCapabilities(caps, m_live, m_screenId);
    m_ptzMgr->OnPlayStatusRefreshed();
    m_playback->UpdatePlayTimer();
    // The bar is tested rather than asked for through GetPlayCtrl, so a status event does not
    // build a bar for a pane nobody has pointed at.
    if (m_ctrl)
        m_ctrl->SetLivePlaying(status.nPlayStatus == PlayState::LIVE);
    m_statusBean->ShowPart(BarPart::Speed, status.nPlayStatus == PlayState::RECORDED_SPEED);
    if (status.nPlayStatus == PlayState::RECORDED_SPEED) {
        tagPlaybackSpeed speed = PLAYBACK_SPEED_NORMAL;
        // 0 means success. If the speed cannot be read, the one shown before stays.
        if (svc->AvGetPlaySpeed(m_hWnd, speed) == 0)
            m_statusBean->SetSpeed(speed);
    }
    if (status.nPlayStatus == PlayState::IDLE) {
        // Nothing to control: the bar and the close button go.
        m_statusBean->SetMouseOver(false);
        if (m_ctrl && !m_ctrl->IsHidden())
            m_ctrl->OnLeave();
    } else if (underMouse()) {
        // A pane that starts to play under a resting cursor gets no enter event, so its tools are
        // brought up here.
        ShowTools();
    }
    // The bar may just have been shown or dismissed, so the overlay section goes over the panel
    // again at the end.
    OnSetCtrlPanel();
}

void VideoPlay::ShowTools()
{
    if (m_status.nPlayStatus == PlayState::IDLE)
        return;
    m_statusBean->SetMouseOver(true);
    // This is where the bar is usually built, at the first need for it. The idle check above keeps
    // panes that play nothing from ever getting that far.
    VideoPlayCtrl* bar = GetPlayCtrl();
    bar->show();
    bar->OnEnter();
    ResizeCtrlStatus();
}

void VideoPlay::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu is told whether smart search is in use; a pane without a drawer counts as not using
    // it.
    m_menu->ShowContextMenu(event->globalPos(), m_smart && m_smart->IsEnabled());
}

// Because this gives -1 for a recording pane, such a pane shows its window number as tool tip, and
// setErrMsg puts no error text on it.
CHN_ID VideoPlay::ShownChannel() const
{
    // A recording pane names the channel of its playback, which live panes
    // do not have.
    return m_live ? m_status.lChnId : -1;
}

void VideoPlay::RefreshToolTip(bool fresh)
{
    const CHN_ID chn = ShownChannel();
    // The channel is noted even if no name is known yet. Otherwise every status event would try
    // again; the next tool tip event reads the name from the store.
    m_toolTipChannel = chn;
    const QString name = chn <= 0 ? QString()
                         : fresh  ? ChannelNames::Read(chn)
                                  : ChannelNames::Known(chn);
    // Only a null name falls back to the number, which counts from 1: index 3 gives "Window4".
    if (!name.isNull())
        setToolTip(name);
    else
        setToolTip(tr("Window%1").arg(m_paneIndex + 1));
}

void VideoPlay::OnReportEvent(const ServiceEvent& event)
{
    switch (event.code) {
    case kPlayState:
        // The event's p2 is the new state and overrides the library's answer. The refresh comes
        // before the signal, so receivers find the pane already up to date.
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
            m_capture->OnRecordingFinished(event.path);
        break;
    case kCentralRecordStopped: m_capture->OnCentralRecordStopped(); break;
    case kRecordSpaceLow:
        // A p2 of 1 brings a popup that asks for a cleanup, and any other value a message box.
        if (static_cast<int>(event.p2) == 1)
            ShowPopup(0, tr("Insufficient recording space. Please clean up the disk."));
        else
            MyMessagBox::ShowMessage(2, tr("Insufficient recording space."));
        break;
    // p3 is passed before p2 here, in the order OnRecordingState takes them.
    case kLocalRecordState: m_capture->OnRecordingState(event.p3, event.p2); break;
    case kSnapshotRequest: m_capture->OnSnapshotRequested(event.p1); break;
    default: break;
    }
}

void VideoPlay::ShowPopup(int kind, const QString& text, const QString& folder, const QString& file)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(kind, text, folder, -1, file));
}

// Code 0 clears the error. Another code replaces the text only if the pane shows a channel;
// without one the old text stays, and only the panel is refreshed.
void VideoPlay::setErrMsg(int code)
{
    if (code == 0) {
        // The tool tip held the whole text: it goes with it.
        m_errText.clear();
        ui->label->clear();
        ui->label->setToolTip(QString());
    } else if (ShownChannel() > 0) {
        TxtErrCode* texts = TxtErrCode::GetInstance();
        // The text normally starts with the channel's name, so a channel called Gate gives "Gate:"
        // and then the error. If the lookup returns anything but 0, the error stands alone.
        CChannelBean channel;
        if (CServiceManager::GetInstance()->GetChnInfo(ShownChannel(), channel) != 0)
            m_errText = texts->GetErrTextInline(code);
        else if (code == kResumeCode)
            m_errText = texts->GetErrTextInline(kResumeCode);
        else
            m_errText = QString::fromStdString(channel.name) + QLatin1Char(':')
                        + texts->GetErrTextInline(code);
        resetErrorMsg();
        // The text takes the pane; the bar comes back with the next enter.
        if (m_ctrl && !m_ctrl->IsHidden()) {
            m_ctrl->OnLeave();
            OnSetCtrlPanel();
        }
    }
    // The label is visible only while the pane is not idle, so a text set on an idle pane is not
    // seen until its state changes.
    ResetPanel();
}

void VideoPlay::resetErrorMsg()
{
    // Measured with the label's own font (the skin's): measured with another,
    // the text overflowed the label and lost words at both ends. What the
    // middle cut leaves out is in the tool tip.
    const QFontMetrics metrics(ui->label->font());
    // Ten pixels stay free for a margin: a pane 200 wide leaves 190 for the text. qMax keeps the
    // width from going negative, so a pane 6 wide gives 0 and not -4. m_errText itself stays uncut
    // for the next call.
    ui->label->setText(metrics.elidedText(m_errText, Qt::ElideMiddle, qMax(0, width() - 10)));
    ui->label->setToolTip(m_errText);
}

// This shows either the message label or the no-video picture, never both, and hides oPlayRec in
// both cases. It goes by m_status alone, so that must be current before the call.
void VideoPlay::ResetPanel()
{
    if (m_status.nPlayStatus != PlayState::IDLE) {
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

#include "moc_video_play.cpp"
