#include "live/live_play_ctrl.h"

#include "video/play_ctrl_layout.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QSpacerItem>

LivePlayCtrl::LivePlayCtrl(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LivePlayCtrl"));
    resize(1470, 42);
    setMinimumHeight(40);
    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QWidget(this);
    // The style selector of the bar's background.
    frame->setObjectName(QStringLiteral("LiveFormPlayCtrl"));
    frame->setFixedHeight(40);
    frame->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(frame);
    auto* row = new QHBoxLayout(frame);
    row->setObjectName(QStringLiteral("horizontalLayout_5"));
    row->setContentsMargins(0, 0, 0, 0);

    auto make = [frame](const char* objectName, const QString& tip) {
        auto* b = new VideoCtrlPanelBtn(frame);
        b->setObjectName(QLatin1String(objectName));
        b->setToolTip(tip);
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        return b;
    };
    auto* left = new QHBoxLayout;
    left->setObjectName(QStringLiteral("horizontalLayout_2"));
    left->setSpacing(6);
    btnLayout = make("btnSplitPanel", tr("Layout"));
    btnSaveAs = make("btnSaveViewAs", tr("Save View"));
    btnStop = make("btnClosePanel", tr("Close All Windows"));
    btnSnapAll = make("btnSnapAll", tr("Snapshot All"));
    btnRecAllOpen = make("btnRecAllOpen", tr("Start Recording All"));
    btnRecAllClose = make("btnRecAllClose", tr("Stop Recording All"));
    for (VideoCtrlPanelBtn* b :
         {btnLayout, btnSaveAs, btnStop, btnSnapAll, btnRecAllOpen, btnRecAllClose}) {
        b->setMaximumWidth(40);
        left->addWidget(b);
    }
    row->addLayout(left);
    row->addItem(new QSpacerItem(40, 18, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto* middle = new QHBoxLayout;
    middle->setObjectName(QStringLiteral("horizontalLayout_3"));
    middle->setSpacing(6);
    btnPrev = make("liveBtnPrevious", tr("Previous"));
    btnResume = make("btnResume", tr("Resume"));
    btnPause = make("btnPause", tr("Pause"));
    btnNext = make("liveBtnNext", tr("Next"));
    for (VideoCtrlPanelBtn* b : {btnPrev, btnResume, btnPause, btnNext})
        middle->addWidget(b);
    row->addLayout(middle);
    row->addItem(new QSpacerItem(40, 18, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto* right = new QHBoxLayout;
    right->setObjectName(QStringLiteral("horizontalLayout_4"));
    right->setSpacing(0);
    right->addItem(new QSpacerItem(224, 18, QSizePolicy::Fixed, QSizePolicy::Minimum));
    btnFull = make("btnFullScreen", tr("Full Screen"));
    btnFull->setCheckable(true);
    right->addWidget(btnFull);
    row->addLayout(right);

    connect(btnLayout, &QPushButton::clicked, this, &LivePlayCtrl::on_btnLayout_clicked);
    connect(btnPause, &QPushButton::clicked, this, &LivePlayCtrl::on_btnPause_clicked);
    connect(btnResume, &QPushButton::clicked, this, &LivePlayCtrl::on_btnResume_clicked);

    m_layout = new PlayCtrlLayout(this, true);
    m_layout->hide();
    SetPaused(false);
    SetFullScreen(false);
}

LivePlayCtrl::~LivePlayCtrl()
{
    delete m_layout;
}

void LivePlayCtrl::SetFullScreen(bool full)
{
    btnFull->setChecked(full);
    btnFull->setToolTip(full ? tr("Exit Full Screen") : tr("Full Screen"));
}

void LivePlayCtrl::UpdateSeqButtons(bool enabled, bool paused)
{
    for (VideoCtrlPanelBtn* b : {btnPrev, btnNext, btnPause, btnResume})
        b->setEnabled(enabled);
    SetPaused(paused);
}

void LivePlayCtrl::SetPaused(bool paused)
{
    m_paused = paused;
    btnResume->setVisible(paused);
    btnPause->setVisible(!paused);
}

void LivePlayCtrl::on_btnLayout_clicked()
{
    if (m_layout->isVisible()) {
        m_layout->hide();
        return;
    }
    m_layout->show();
    m_layout->raise();
    const QPoint at = btnLayout->mapToGlobal(QPoint(0, 0));
    m_layout->move(at.x(), at.y() - (m_layout->height() - 1) - 6);
}

void LivePlayCtrl::on_btnPause_clicked()
{
    SetPaused(true);
}

void LivePlayCtrl::on_btnResume_clicked()
{
    SetPaused(false);
}

void LivePlayCtrl::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_layout->hide();
}
