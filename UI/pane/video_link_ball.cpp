/*
 * Builds a column of four mode buttons and turns a click on one into a single signal. Each
 * button's slot hands its mode to Choose, which emits sig_SelLinkType and hides the pop-up. The
 * widget also filters its own events, to hide when its window is deactivated. Object names serve
 * twice, first to connect the slots and then to select the skin's styles.
 */
#include "pane/video_link_ball.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

VideoLinkBall::VideoLinkBall(QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("VideoLinkBall"));
    resize(38, 104);
    horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    horizontalLayout->addWidget(frame);
    verticalLayout = new QVBoxLayout(frame);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(2);
    verticalLayout->setContentsMargins(2, 2, 2, 2);

    auto button = [this](const char* name, const QString& tip) {
        auto* b = new QPushButton(frame);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(tip);
        verticalLayout->addWidget(b);
        return b;
    };
    btnAuto = button("btnAuto", tr("Auto-Track"));
    btnManual = button("btnManual", tr("Track"));
    btnRect = button("btnRect", tr("Drag to Zoom"));
    btnClick = button("btnClick", tr("Link"));
    setWindowTitle(QString());
    // By name first: the style names given below would break it.
    QMetaObject::connectSlotsByName(this);

    // Makes the pop-up a window of its own even with a parent, so move() takes screen coordinates.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    installEventFilter(this);
    frame->setObjectName(QStringLiteral("PopWindBackgroud"));
    btnAuto->setObjectName(QStringLiteral("LinkAuto"));
    btnManual->setObjectName(QStringLiteral("LinkManual"));
    btnRect->setObjectName(QStringLiteral("LinkRect"));
    btnClick->setObjectName(QStringLiteral("LinkClick"));
    adjustSize();
}

VideoLinkBall::~VideoLinkBall() = default;

void VideoLinkBall::SetTrackVisible(bool visible)
{
    btnManual->setVisible(visible);
    // Hidden pop-ups get no layout request of their own.
    verticalLayout->invalidate();
    horizontalLayout->invalidate();
    // The frame is sized first, because the outer layout takes its size from it.
    frame->adjustSize();
    adjustSize();
}

void VideoLinkBall::Choose(VIDEO_LINK_BALL_E type)
{
    // Emitted before hiding, so a directly connected slot runs while the pop-up is still visible.
    emit sig_SelLinkType(type);
    hide();
}

void VideoLinkBall::on_btnAuto_clicked()
{
    Choose(VIDEO_LINK_BALL_AUTO);
}

void VideoLinkBall::on_btnManual_clicked()
{
    Choose(VIDEO_LINK_BALL_TRACK);
}

void VideoLinkBall::on_btnRect_clicked()
{
    Choose(VIDEO_LINK_BALL_RECT);
}

void VideoLinkBall::on_btnClick_clicked()
{
    Choose(VIDEO_LINK_BALL_LINK);
}

bool VideoLinkBall::eventFilter(QObject* obj, QEvent* event)
{
    if (obj == this && event->type() == QEvent::WindowDeactivate) {
        hide();
        // Ends the event here, so QWidget's own handling of it is skipped; no mode is emitted on
        // this path.
        return true;
    }
    return QWidget::eventFilter(obj, event);
}

#include "moc_video_link_ball.cpp"
