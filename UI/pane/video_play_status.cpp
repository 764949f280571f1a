#include "pane/video_play_status.h"

#include "widgets/custom_btn.h"
#include "widgets/label_movie.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr int kStripHeight = 16;
constexpr int kIcon = 16;
constexpr int kRecTimeRoom = 54; // "hh:mm:ss" beside the recording icon
constexpr int kCentralWidth = 80;

} // namespace

video_playmanualstatus::video_playmanualstatus(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("video_playmanualstatus"));
    resize(400, kStripHeight);
    horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    labelManualStaus = new QLabel(this);
    labelManualStaus->setObjectName(QStringLiteral("labelManualStaus"));
    labelManualStaus->setFixedSize(kIcon, kIcon);
    labelManualExplain = new QLabel(this);
    labelManualExplain->setObjectName(QStringLiteral("labelManualExplain"));
    labelManualExplain->setMinimumSize(64, kStripHeight);
    labelManualExplain->setMaximumHeight(kStripHeight);
    labelManualExplain->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    horizontalLayout->addWidget(labelManualStaus);
    horizontalLayout->addWidget(labelManualExplain);

    labelManualStaus->hide();
    labelManualExplain->hide();
    hide();
    // Every pane has these icons, mostly hidden: each animates only while
    // shown, else a few dozen idle panes woke the client twenty times a
    // second, and its movie is made when it first shows, else every pane
    // held four decoders.
    PlayWhileVisible(labelManualStaus, QStringLiteral(":/piccommon/gif/recording.gif"));
    labelManualExplain->setText(tr("Central Recording"));
}

video_playmanualstatus::~video_playmanualstatus() = default;

void video_playmanualstatus::SetCentralRecording(bool on)
{
    m_central = on;
    Relayout();
}

void video_playmanualstatus::Relayout()
{
    labelManualStaus->setVisible(m_central);
    labelManualExplain->setVisible(m_central);
    setVisible(m_central);
    resize(m_central ? kCentralWidth : 1, height());
    repaint();
    emit size_changed();
}

void video_playmanualstatus::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit setCtrlPanel();
}

void video_playmanualstatus::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    emit setCtrlPanel();
}

void video_playmanualstatus::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit setCtrlPanel();
}

VideoPlayStatus::VideoPlayStatus(video_playmanualstatus* centralStrip, QWidget* parent)
    : QWidget(parent)
    , m_central(centralStrip)
{
    // The style sheet picks the pictures by these names.
    setObjectName(QStringLiteral("VideoFrame"));
    resize(265, kStripHeight);
    setMinimumHeight(kStripHeight);
    setMaximumHeight(kStripHeight);
    setAutoFillBackground(false);
    horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);

    labelInstant = new QLabel(this);
    labelInstant->setObjectName(QStringLiteral("InstantPlayback"));
    labelInstant->setToolTip(tr("Instant Playback"));
    labelPauseing = new QLabel(this);
    labelPauseing->setObjectName(QStringLiteral("labelPauseing"));
    labelPauseing->setFixedSize(kIcon, kIcon); // its movie's size, made when it first shows
    labelRecStatus = new QLabel(this);
    labelRecStatus->setObjectName(QStringLiteral("labelRecStatus"));
    labelRecStatus->setFixedSize(kIcon, kIcon);
    labelIntercom = new QLabel(this);
    labelIntercom->setObjectName(QStringLiteral("labelIntercom"));
    labelIntercom->setFixedSize(kIcon, kIcon);
    labelRecTime = new QLabel(this);
    labelRecTime->setObjectName(QStringLiteral("RecTime"));
    labelRecTime->setTextFormat(Qt::AutoText);
    btnClose = new CustomBtn(this);
    btnClose->setObjectName(QStringLiteral("VideoCloseBtn"));
    btnClose->setFixedSize(kIcon, kIcon);
    btnClose->setToolTip(tr("Close"));
    for (QWidget* w : {static_cast<QWidget*>(labelInstant), static_cast<QWidget*>(labelPauseing),
                       static_cast<QWidget*>(labelRecStatus), static_cast<QWidget*>(labelIntercom),
                       static_cast<QWidget*>(labelRecTime), static_cast<QWidget*>(btnClose)}) {
        horizontalLayout->addWidget(w);
        w->hide();
    }
    hide();

    PlayWhileVisible(labelRecStatus, QStringLiteral(":/piccommon/gif/recording.gif"));
    PlayWhileVisible(labelPauseing, QStringLiteral(":/piccommon/gif/pausing.gif"));
    PlayWhileVisible(labelIntercom, QStringLiteral(":/piccommon/gif/intercom.gif"));
    // No translucent background: the pane's video area is a native window, so
    // the strip becomes one too, and a translucent native child gets a 32-bit
    // visual that the 24-bit backing store cannot be put into (a BadMatch per
    // repaint of the animated icons, the strip drawn black). Left without a
    // background of its own, it still shows the video under it.
}

VideoPlayStatus::~VideoPlayStatus() = default;

void VideoPlayStatus::SetRecording(bool on)
{
    m_recording = on;
    Relayout();
}

void VideoPlayStatus::SetPaused(bool on)
{
    m_paused = on;
    Relayout();
}

void VideoPlayStatus::SetInstantPlayback(bool on)
{
    m_instant = on;
    Relayout();
}

void VideoPlayStatus::SetIntercom(bool on)
{
    m_intercom = on;
    Relayout();
}

void VideoPlayStatus::SetMouseOver(bool on)
{
    m_mouseOver = on;
    OnTimeOut();
}

void VideoPlayStatus::OnTimeOut()
{
    if (m_mouseOver) {
        btnClose->show();
        show();
    } else if (m_recording || m_paused || m_instant || m_intercom) {
        btnClose->hide();
        show();
    } else {
        hide();
    }
    Relayout();
}

void VideoPlayStatus::Relayout()
{
    int shown = 0;
    labelRecStatus->setVisible(m_recording);
    labelRecTime->setVisible(m_recording);
    shown += m_recording ? 1 : 0;
    labelPauseing->setVisible(m_paused);
    // The pause icon takes the place of the running time.
    if (m_paused)
        labelRecTime->hide();
    shown += m_paused ? 1 : 0;
    btnClose->setVisible(m_mouseOver);
    shown += m_mouseOver ? 1 : 0;
    labelInstant->setVisible(m_instant);
    shown += m_instant ? 1 : 0;
    labelIntercom->setVisible(m_intercom);
    shown += m_intercom ? 1 : 0;

    if (shown == 0) {
        hide();
        resize(1, height());
    } else {
        show();
        resize(kIcon * shown + (m_recording ? kRecTimeRoom : 0), height());
    }
    repaint();
    emit size_changed();
}

void VideoPlayStatus::enterEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QWidget::enterEvent(event);
}

void VideoPlayStatus::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit setCtrlPanel();
}

void VideoPlayStatus::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    emit setCtrlPanel();
}

void VideoPlayStatus::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit setCtrlPanel();
}

#include "moc_video_play_status.cpp"
