#include "video/video_ptz.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr unsigned int kCapPtz = 0x80;
}

VideoPtz::VideoPtz(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VideoPtz"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* titleBar = new QWidget(this);
    titleBar->setObjectName(QStringLiteral("PtzTitleBar"));
    auto* row = new QHBoxLayout(titleBar);
    row->setContentsMargins(6, 2, 2, 2);
    m_title = new QLabel(titleBar);
    m_title->setObjectName(QStringLiteral("PtzTitle"));
    m_modeBtn = new QPushButton(titleBar);
    m_modeBtn->setObjectName(QStringLiteral("btnPtzDock"));
    m_modeBtn->setToolTip(tr("Dock"));
    m_closeBtn = new QPushButton(titleBar);
    m_closeBtn->setObjectName(QStringLiteral("btnPtzClose"));
    m_closeBtn->setToolTip(tr("Close"));
    row->addWidget(m_title, 1);
    row->addWidget(m_modeBtn);
    row->addWidget(m_closeBtn);
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("PtzContent"));
    m_content->setMinimumSize(220, 160);
    outer->addWidget(titleBar);
    outer->addWidget(m_content, 1);
    connect(m_closeBtn, &QPushButton::clicked, this, &VideoPtz::OnClose);
    connect(m_modeBtn, &QPushButton::clicked, this, [this] { emit sigPtzSuspended(true); });
    adjustSize();
}

QString VideoPtz::Title() const
{
    return m_title->text();
}

void VideoPtz::SetInfo(const QString& title, CHN_ID chnId, int paneIndex, N_HWND hWnd)
{
    unsigned int caps = 0;
    CServiceManager::GetInstance()->AvPlayGetCapability(hWnd, &caps);
    if (!(caps & kCapPtz)) {
        hide();
        return;
    }
    m_title->setText(title);
    m_chnId = chnId;
    m_paneIndex = paneIndex;
    m_hWnd = hWnd;
}

void VideoPtz::SetPtzModeBtnVisible(bool visible)
{
    m_modeBtn->setVisible(visible);
}

void VideoPtz::OnClose()
{
    m_open = false;
    hide();
    emit ptzClosed();
}

void VideoPtz::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit sizeChanged();
}
