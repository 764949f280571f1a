/*
 * Wraps one video pane in a borderless dialog. A play request must pass the hidden flag and the
 * user's live-view right before the pane starts and the window shows; the hide event is the other
 * end of that path and stops the pane.
 */
#include "wall/preview_widget.h"

#include "video/video_play.h"

#include "service_manager.h"
#include "svc_codes.h"

#include <QFrame>
#include <QHBoxLayout>

PreviewWidget::PreviewWidget(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PreviewWidget"));
    resize(400, 300);
    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("oFrame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    // Naming oFrame in the selector keeps the border off frames nested inside it.
    frame->setStyleSheet(QStringLiteral("QFrame#oFrame{border:2px solid #FFD493}"));
    outer->addWidget(frame);
    auto* inFrame = new QHBoxLayout(frame);
    inFrame->setSpacing(0);
    inFrame->setContentsMargins(0, 0, 0, 0);
    auto* inner = new QHBoxLayout;
    inner->setObjectName(QStringLiteral("horizontalLayout"));
    inner->setSpacing(6);
    inFrame->addLayout(inner);
    m_pane = new VideoPlay(true, 0, -1, this, 3, TAB_PAGE_COUNT);
    m_pane->setMouseTracking(false);
    inner->addWidget(m_pane);
    setWindowFlags(Qt::FramelessWindowHint);
}

void PreviewWidget::SetPreviewHidden(bool hidden)
{
    m_hidden = hidden;
}

void PreviewWidget::PlayPreview(CHN_ID channel)
{
    // The tree offers every channel; without the live right nothing plays.
    if (m_hidden
        || CServiceManager::GetInstance()->SessionQueryUserPermission(SvcRight::LIVE_VIEW) == 0)
        return;
    // A second request while the window is open needs no hide first: show() does nothing on a
    // visible widget, so hideEvent does not stop the new stream.
    m_pane->StopAndPlayLive(channel, 0, false, false, PLAY_TYPE_LIVE);
    show();
}

void PreviewWidget::hideEvent(QHideEvent* event)
{
    m_pane->StopPlay();
    QDialog::hideEvent(event);
}

#include "moc_preview_widget.cpp"
