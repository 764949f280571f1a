/*
 * Builds a pane's control bar, keeps its camera text current and runs its pop-ups. The constructor
 * connects slots by object name and only then gives the widgets their skin names, so a new button
 * must be added before that step. m_timer drives OnUpdateCamInfo and is started on enter or show
 * and stopped on leave or hide. Pop-ups are made on first request; until then the bar holds the
 * speed position and rule display state they will start from. Hovering over a checked sound or
 * intercom button opens a volume pop-up through the event filter, while clicks open the speed and
 * linkage ones.
 */
#include "pane/video_play_ctrl.h"
#include "service_manager.h"

#include "pane/video_camera_info.h"
#include "pane/video_speed.h"
#include "pane/video_volume.h"
#include "skin/txt_rc.h"
#include "svc_pane_tools.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVariant>

namespace {

constexpr int kPlayCtrlRefreshMs = 200;

QString streamName(int stream)
{
    switch (stream) {
    case 0: return VideoPlayCtrl::tr("Main");
    case 1: return VideoPlayCtrl::tr("Sub");
    case 2: return VideoPlayCtrl::tr("Third");
    default: return QString();
    }
}

} // namespace

VideoPlayCtrl::VideoPlayCtrl(N_HWND handle, bool live, QWidget* parent)
    : QWidget(parent)
    , m_handle(handle)
    , m_livePlaying(live)
{
    setObjectName(QStringLiteral("VideoPlayCtrl"));
    // The skin paints the bar's dark ground under its buttons.
    setAttribute(Qt::WA_StyledBackground, true);
    resize(741, kHeight);
    setMinimumHeight(kHeight);
    setMaximumHeight(kHeight);
    horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(5);
    horizontalLayout->setContentsMargins(2, 0, 2, 0);

    // Parks the skin's name in the styleName property until the slots are connected. Each call
    // appends to the layout, so the order of the calls below is the order on the bar.
    auto button = [this](const char* member, const char* style, const QString& tip,
                         bool checkable) {
        auto* b = new VideoPlayBtn(this);
        // The member's name for the connections by name, then the skin's.
        b->setObjectName(QLatin1String(member));
        b->setProperty("styleName", QLatin1String(style));
        b->setToolTip(tip);
        b->setCheckable(checkable);
        b->setIconSize(QSize(20, 20));
        horizontalLayout->addWidget(b);
        return b;
    };
    btnPlay = button("btnPlay", "Resume1", tr("Play"), true);
    btnSnap = button("btnSnap", "Snapshot", tr("Snapshot"), false);
    btnRec = button("btnRec", "RecordStart", tr("Start Local Recording"), true);
    btnFisheye = button("btnFisheye", "FishEye", tr("Fisheye Control"), false);
    btnPtz = button("btnPtz", "Ptz", tr("PTZ Control"), false);
    btnZoom = button("btnZoom", "ZoomStart", tr("Enable Digital Zoom"), true);
    btnCut = button("btnCut", "CutBegin", tr("Start Clipping"), true);
    btnSound = button("btnSound", "Sound", QString(), true);
    btnIntercom = button("btnIntercom", "Intercom", QString(), true);
    btnPlayBack = button("btnPlayBack", "InstantPlayback", tr("Start Instant Playback"), false);
    btnStop = button("btnStop", "StopInstantPlayback", tr("Stop Instant Playback"), false);
    btnAlarmOut = button("btnAlarmOut", "AlarmOut", tr("Alarm Output Control"), false);
    btnImageEnhance = button("btnImageEnhance", "ImageEnhance", tr("Video Setting"), false);
    btnAccess = button("btnAccess", "Access", tr("Open Door"), true);

    Frm5ePTZ = new QFrame(this);
    Frm5ePTZ->setObjectName(QStringLiteral("Frm5ePTZ"));
    auto* trackingLayout = new QHBoxLayout(Frm5ePTZ);
    trackingLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    trackingLayout->setSpacing(0);
    trackingLayout->setContentsMargins(1, 0, 1, 0);
    // Built without the helper, which would put the button straight into the bar's layout; inside
    // the frame it is shown and hidden with Frm5ePTZ.
    btn5ePTZ = new VideoPlayBtn(Frm5ePTZ);
    btn5ePTZ->setObjectName(QStringLiteral("btn5ePTZ"));
    btn5ePTZ->setProperty("styleName", QStringLiteral("5ePTZ"));
    btn5ePTZ->setToolTip(tr("Tracking Mode"));
    btn5ePTZ->setCheckable(true);
    btn5ePTZ->setIconSize(QSize(20, 20));
    trackingLayout->addWidget(btn5ePTZ);
    horizontalLayout->addWidget(Frm5ePTZ);
    // The style name equals the member's name, so the renaming below leaves it as it is; the
    // picture comes from SetLinkBallButton.
    btnLinkBall = button("btnLinkBall", "btnLinkBall", QString(), false);

    btnSpeed = new CustomBtn(this);
    btnSpeed->setObjectName(QStringLiteral("btnSpeed"));
    btnSpeed->setProperty("styleName", QStringLiteral("PlaybackSpeed"));
    QFont speedFont = btnSpeed->font();
    speedFont.setPointSize(9);
    btnSpeed->setFont(speedFont);
    btnSpeed->setText(QStringLiteral("1x"));
    btnSpeed->setToolTip(tr("Speed"));
    horizontalLayout->addWidget(btnSpeed);
    // The expanding spacer takes the free width and pushes the camera text to the far end of the
    // bar.
    horizontalLayout->addSpacerItem(
        new QSpacerItem(514, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    labCamInfo = new QLabel(this);
    labCamInfo->setObjectName(QStringLiteral("labCamInfo"));
    horizontalLayout->addWidget(labCamInfo);
    horizontalLayout->addSpacerItem(
        new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));

    for (QWidget* w : {static_cast<QWidget*>(btnImageEnhance), static_cast<QWidget*>(btnAccess),
                       static_cast<QWidget*>(btn5ePTZ), static_cast<QWidget*>(btnLinkBall)})
        w->setAcceptDrops(true);

    m_timer = new QTimer(this);

    // By the form's names first; the skin's selector names come after.
    QMetaObject::connectSlotsByName(this);
    // The search is recursive, so it also reaches btn5ePTZ inside its frame. Objects without the
    // property keep their names. Connections made above survive the renaming, but a later lookup
    // by a member's name, such as "btnSpeed", finds nothing.
    for (QObject* o : findChildren<QObject*>()) {
        const QVariant style = o->property("styleName");
        if (style.isValid())
            o->setObjectName(style.toString());
    }
    labCamInfo->setObjectName(QStringLiteral("LabVideoPlayCtrl"));
    btnImageEnhance->hide();

    connect(m_timer, &QTimer::timeout, this, &VideoPlayCtrl::OnUpdateCamInfo);
    // These two slots do not follow the on_name_signal pattern, so connectSlotsByName has not
    // connected them.
    connect(btnSound, &QPushButton::clicked, this, &VideoPlayCtrl::OnSoundClicked);
    connect(btnIntercom, &QPushButton::clicked, this, &VideoPlayCtrl::OnIntercomClicked);
    btnSound->installEventFilter(this);
    btnIntercom->installEventFilter(this);
    // m_linkBallShown is still -1 here, so the automatic mode (0) counts as a change and the
    // button gets its first picture.
    SetLinkBallButton(VIDEO_LINK_BALL_AUTO);
}

VideoPlayCtrl::~VideoPlayCtrl()
{
    m_timer->stop();
}

QWidget* VideoPlayCtrl::PartWidget(BarPart part) const
{
    if (part == BarPart::Tracking)
        return Frm5ePTZ;
    return PartButton(part);
}

// Count, like a value without a case, gives null, and PartWidget passes that null on, so a caller
// looping over parts must stop before Count.
QAbstractButton* VideoPlayCtrl::PartButton(BarPart part) const
{
    switch (part) {
    case BarPart::Play: return btnPlay;
    case BarPart::Snap: return btnSnap;
    case BarPart::Rec: return btnRec;
    case BarPart::Fisheye: return btnFisheye;
    case BarPart::Ptz: return btnPtz;
    case BarPart::Zoom: return btnZoom;
    case BarPart::Cut: return btnCut;
    case BarPart::Sound: return btnSound;
    case BarPart::Intercom: return btnIntercom;
    case BarPart::PlayBack: return btnPlayBack;
    case BarPart::Stop: return btnStop;
    case BarPart::AlarmOut: return btnAlarmOut;
    case BarPart::ImageEnhance: return btnImageEnhance;
    case BarPart::Access: return btnAccess;
    case BarPart::Tracking: return btn5ePTZ;
    case BarPart::LinkBall: return btnLinkBall;
    case BarPart::Speed: return btnSpeed;
    case BarPart::Count: break;
    }
    return nullptr;
}

void VideoPlayCtrl::OnEnter()
{
    OnUpdateCamInfo();
    m_timer->start(kPlayCtrlRefreshMs);
    raise();
    // Only OnEnter and OnLeave change this flag. Showing or hiding the bar in another way leaves
    // it alone, so IsHidden() can differ from QWidget::isHidden().
    m_hidden = false;
}

void VideoPlayCtrl::OnLeave()
{
    // Stops the timer and hides the pop-ups here as well as in hideEvent, since hide() sends no
    // hide event for a bar that is not visible.
    m_timer->stop();
    HidePopups();
    hide();
    m_hidden = true;
}

// The first call makes the pop-up, later ones return the same object. The bar is its parent, so Qt
// deletes the two together. The other three getters work the same way.
VideoVolume* VideoPlayCtrl::SpeakerPopup()
{
    if (!m_speakerPopup) {
        m_speakerPopup = new VideoVolume(true, false, this);
        m_speakerPopup->hide();
    }
    return m_speakerPopup;
}

VideoVolume* VideoPlayCtrl::IntercomPopup()
{
    if (!m_intercomPopup) {
        m_intercomPopup = new VideoVolume(true, true, this);
        m_intercomPopup->hide();
    }
    return m_intercomPopup;
}

VideoSpeed* VideoPlayCtrl::SpeedPopup()
{
    if (!m_speedPopup) {
        m_speedPopup = new VideoSpeed(this);
        // Set before the connect below: restoring the remembered position must not go out through
        // setPlaySpeed as if the user had chosen a speed.
        m_speedPopup->SetSliderValue(m_speedPosition);
        connect(m_speedPopup, &VideoSpeed::setPlaySpeed, this, &VideoPlayCtrl::setPlaySpeed);
    }
    return m_speedPopup;
}

VideoLinkBall* VideoPlayCtrl::LinkBallPopup()
{
    if (!m_linkBall) {
        m_linkBall = new VideoLinkBall(this);
        m_linkBall->SetTrackVisible(m_ivaOn);
        connect(m_linkBall, &VideoLinkBall::sig_SelLinkType, this, &VideoPlayCtrl::OnSelLinkType);
    }
    return m_linkBall;
}

// Reads the pointers instead of calling the getters, so hiding never makes a pop-up. The linkage
// pop-up is not in the list; it hides itself on a choice or when its window is deactivated.
void VideoPlayCtrl::HidePopups()
{
    for (QWidget* popup :
         {static_cast<QWidget*>(m_speakerPopup), static_cast<QWidget*>(m_intercomPopup),
          static_cast<QWidget*>(m_speedPopup)})
        if (popup)
            popup->hide();
}

void VideoPlayCtrl::SetSpeedButton(int speed, bool relay)
{
    const int position = VideoSpeed::PositionOf(speed);
    // A negative position marks a speed the slider has no place for; leaving here keeps the
    // button's text and the stored position in step.
    if (position < 0)
        return;
    btnSpeed->setText(TxtRc::GetPlaySpeedText(speed) + QLatin1Char('x'));
    if (m_speedPopup) {
        m_speedPosition = position;
        m_speedPopup->SetSliderValue(position); // relayed by the pop-up when it moves
        return;
    }
    // As the pop-up's slider would relay it once made.
    if (position != m_speedPosition) {
        // From the starting position 0, a speed at position 1 stores 1 and emits SpeedAt(1). The
        // same speed again only rewrites the button's text, so repeated status updates do not
        // repeat the signal.
        m_speedPosition = position;
        if (relay)
            emit setPlaySpeed(VideoSpeed::SpeedAt(position));
    }
}

void VideoPlayCtrl::SetLinkBallButton(VIDEO_LINK_BALL_E type)
{
    QString picture;
    QString tip;
    switch (type) {
    case VIDEO_LINK_BALL_TRACK:
        picture = QStringLiteral(":/piccommon/video/link_manual.png");
        tip = tr("Track");
        break;
    case VIDEO_LINK_BALL_LINK:
        picture = QStringLiteral(":/piccommon/video/link_click.png");
        tip = tr("Link");
        break;
    case VIDEO_LINK_BALL_RECT:
        picture = QStringLiteral(":/piccommon/video/link_rect.png");
        tip = tr("Drag to Zoom");
        break;
    default:
        // Turns an unlisted value into the automatic mode before the comparison below: 9 is
        // handled as 0, and changes nothing if that picture is already shown.
        type = VIDEO_LINK_BALL_AUTO;
        picture = QStringLiteral(":/piccommon/video/link_auto.png");
        tip = tr("Auto-Track ");
        break;
    }
    if (m_linkBallShown == type)
        return;
    m_linkBallShown = type;
    btnLinkBall->setStyleSheet(
        QStringLiteral("QPushButton{min-height:24px;max-height:24px;min-width:24px;"
                       "max-width:24px;border:0px;background-image:url(%1);}"
                       "QPushButton:hover{background-color:#62a8f6;}")
            .arg(picture));
    btnLinkBall->setToolTip(tip);
}

// Only a choice in the pop-up comes through here and is announced; calling SetLinkBallButton
// directly changes the picture without a signal.
void VideoPlayCtrl::OnSelLinkType(VIDEO_LINK_BALL_E type)
{
    SetLinkBallButton(type);
    emit sigSelLinkType(type);
}

void VideoPlayCtrl::SetIvaState(bool on)
{
    // Stored even when there is no pop-up yet, because LinkBallPopup reads it when it makes one.
    m_ivaOn = on;
    if (m_linkBall)
        m_linkBall->SetTrackVisible(on);
}

void VideoPlayCtrl::OnSoundClicked(bool checked)
{
    emit set_sound(checked);
    // Switching off closes the volume pop-up. Switching on does not open it; that takes the next
    // Enter event on the checked button.
    if (!checked && m_speakerPopup)
        m_speakerPopup->hide();
}

void VideoPlayCtrl::OnIntercomClicked(bool checked)
{
    emit set_intercom(checked);
    if (!checked && m_intercomPopup)
        m_intercomPopup->hide();
}

// For live stream 1 with "512kbps" and "704x576" the text is "Sub(512kbps, 704x576)". Playback
// drops the name and gives "(512kbps, 704x576)"; an empty size gives "Sub(512kbps)".
QString VideoPlayCtrl::CamInfoText(bool livePlaying, int stream, const QString& rateText,
                                   const QString& sizeText)
{
    if (rateText.isEmpty())
        return QString();
    QString text = livePlaying ? streamName(stream) : QString();
    text += QLatin1Char('(') + rateText;
    if (!sizeText.isEmpty())
        text += QStringLiteral(", ") + sizeText;
    return text + QLatin1Char(')');
}

void VideoPlayCtrl::OnUpdateCamInfo()
{
    QString sizeText;
    QString rateText;
    int stream = -1;
    // The results of these queries are not checked: a failed helper leaves its text empty and
    // CamInfoText copes with that. Without a rate the label is cleared, and a stream still at -1
    // gets no name.
    VideoCameraInfo::GetResolutionText(m_handle, sizeText);
    VideoCameraInfo::GetBitRateText(m_handle, rateText);
    CServiceManager::GetInstance()->AvGetCurStreamID(m_handle, stream);
    labCamInfo->setText(CamInfoText(m_livePlaying, stream, rateText, sizeText));
}

void VideoPlayCtrl::on_btnSpeed_clicked()
{
    // pos() is relative to the bar, the button's direct parent, so the bar does the mapping. The
    // pop-up's bottom then meets the button's top: with the button at screen height 700, a pop-up
    // 100 high is moved to 600.
    const QPoint at = mapToGlobal(btnSpeed->pos());
    VideoSpeed* popup = SpeedPopup();
    popup->move(at.x(), at.y() - popup->height());
    popup->show();
}

void VideoPlayCtrl::on_btnLinkBall_clicked()
{
    const QPoint at = mapToGlobal(btnLinkBall->pos());
    VideoLinkBall* popup = LinkBallPopup();
    // The height is already right on first use, because LinkBallPopup calls SetTrackVisible, which
    // adjusts the size.
    popup->move(at.x(), at.y() - popup->height());
    popup->show();
}

void VideoPlayCtrl::PlaceVolumePopup(QWidget* popup, QWidget* button)
{
    // geometry() is in the parent's coordinates, so the button must be a direct child of the bar.
    // A button at 100 that is 24 wide has right() 123 and centre 111; a pop-up 30 wide then starts
    // at 96.
    const QRect r = button->geometry();
    const int x = (r.left() + r.right()) / 2 - popup->width() / 2;
    const int y = r.top() - popup->height();
    popup->move(mapToGlobal(QPoint(x, y)));
}

bool VideoPlayCtrl::eventFilter(QObject* obj, QEvent* event)
{
    if (event->type() == QEvent::Enter) {
        // An unchecked button opens nothing, as its sound or intercom is off.
        const bool sound = obj == btnSound && btnSound->isChecked();
        const bool intercom = obj == btnIntercom && btnIntercom->isChecked();
        if (sound || intercom) {
            VideoVolume* popup = sound ? SpeakerPopup() : IntercomPopup();
            // Taken from the members, not the getters, so the other pop-up is hidden if it exists
            // but not made for that purpose.
            if (QWidget* other = sound ? m_intercomPopup : m_speakerPopup)
                other->hide();
            PlaceVolumePopup(popup, sound ? btnSound : btnIntercom);
            CVoiceStateInfo voice;
            // Starting values for a status query whose result is not checked; if it fills in
            // nothing, the sliders show 100.
            voice.nSpeakerVolume = 100;
            voice.nMicVolume = 100;
            CServiceManager::GetInstance()->AvGetVoiceStatus(voice);
            // The speaker pop-up opens only for a checked button, so its speaker is given as on
            // and its microphone as off. The intercom one takes both states from the voice status.
            if (sound)
                popup->SetState(true, voice.nSpeakerVolume, false, voice.nMicVolume);
            else
                popup->SetState(voice.bSpeakerOn != 0, voice.nSpeakerVolume, voice.bMicOn != 0,
                                voice.nMicVolume);
            popup->show();
        }
    }
    // Returning false lets the buttons handle the event too, so their own hover reaction still
    // works.
    return false;
}

// A mouse event arrives accepted. QWidget's handler would ignore it and so send it on to the
// parent; not calling that handler keeps the press here.
void VideoPlayCtrl::mousePressEvent(QMouseEvent*)
{
    // A press on the bar is not a press on the pane.
}

void VideoPlayCtrl::enterEvent(QEvent* event)
{
    // A widget without a cursor of its own shows its parent's; setting the arrow keeps the pane's
    // cursor off the bar.
    setCursor(Qt::ArrowCursor);
    QWidget::enterEvent(event);
}

void VideoPlayCtrl::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Fills the text before the first tick, so the bar does not show an outdated one for 200 ms.
    OnUpdateCamInfo();
    m_timer->start(kPlayCtrlRefreshMs);
}

void VideoPlayCtrl::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Also covers a bar that disappears with its parent and never gets OnLeave; otherwise the
    // timer would keep querying the stream.
    m_timer->stop();
    HidePopups();
}

#include "moc_video_play_ctrl.cpp"
