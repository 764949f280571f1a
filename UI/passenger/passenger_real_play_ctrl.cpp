/*
 * Builds a strip 42 pixels high with the layout and close-all buttons on the left and the
 * full-screen button on the right, and passes clicks on as signals. Close all and full screen go
 * straight out to whoever is connected; the layout button alone is handled here, toggling a
 * chooser popup that is created hidden. Full-screen state flows the other way: the owner reports
 * it through SetFullScreenState, which updates the button's check mark and tooltip together.
 */
#include "passenger/passenger_real_play_ctrl.h"

#include "pane/video_ctrl_panel_btn.h"
#include "video/play_ctrl_layout.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

PassengerRealPlayCtrl::PassengerRealPlayCtrl(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PassengerRealPlayCtrl"));
    resize(824, 42);
    setMinimumHeight(42);
    setMaximumHeight(42);
    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("PlayCtrlPanel"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    frame->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(frame);
    auto* column = new QVBoxLayout(frame);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    column->addLayout(grid);

    m_btnLayout = new VideoCtrlPanelBtn(frame);
    m_btnLayout->setObjectName(QStringLiteral("btnSplitPanel"));
    m_btnLayout->setToolTip(tr("Layout"));
    m_btnCloseAll = new VideoCtrlPanelBtn(frame);
    m_btnCloseAll->setObjectName(QStringLiteral("btnClosePanel"));
    m_btnCloseAll->setToolTip(tr("Close All Windows"));
    auto* divider = new QLabel(frame);
    divider->setObjectName(QStringLiteral("PlayCtrlDivider"));
    divider->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_btnFullScreen = new VideoCtrlPanelBtn(frame);
    m_btnFullScreen->setObjectName(QStringLiteral("btnFullScreen"));
    grid->addWidget(m_btnLayout, 0, 0);
    grid->addWidget(m_btnCloseAll, 0, 1);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    grid->addWidget(divider, 0, 3);
    grid->addWidget(m_btnFullScreen, 0, 4);

    m_layout = new PlayCtrlLayout(this, true);
    m_layout->hide();
    // A click toggles the check mark at once, before the owner has switched anything; the tooltip
    // waits for SetFullScreenState.
    m_btnFullScreen->setCheckable(true);
    SetFullScreenTip(false);

    connect(m_btnLayout, &QPushButton::clicked, this, &PassengerRealPlayCtrl::OnBtnLayoutClicked);
    connect(m_btnCloseAll, &QPushButton::clicked, this, &PassengerRealPlayCtrl::sig_closeall);
    connect(m_btnFullScreen, &QPushButton::clicked, this, &PassengerRealPlayCtrl::sig_fullscreen);
}

PassengerRealPlayCtrl::~PassengerRealPlayCtrl()
{
    // Runs before QWidget's destructor deletes the remaining children, so the chooser is gone from
    // any child list by then and is not deleted twice.
    delete m_layout;
}

void PassengerRealPlayCtrl::SetFullScreenState(bool on)
{
    // setChecked does not emit clicked, so reporting the state back cannot raise sig_fullscreen
    // again.
    m_btnFullScreen->setChecked(on);
    SetFullScreenTip(on);
}

void PassengerRealPlayCtrl::SetFullScreenTip(bool on)
{
    m_btnFullScreen->setToolTip(on ? tr("Exit Full Screen") : tr("Full Screen"));
}

void PassengerRealPlayCtrl::OnBtnLayoutClicked()
{
    if (!m_layout->isHidden()) {
        m_layout->hide();
        return;
    }
    m_layout->show();
    m_layout->raise();
    // The chooser opens above the button, its bottom edge 6 pixels above the
    // button's top.
    const QPoint at = m_btnLayout->mapToGlobal(QPoint(0, 0));
    // Read after show(), when the size is settled. QRect::bottom() is top + height - 1: with the
    // button at y 500 and a chooser 200 high at top 100, bottom is 299 and the new y is 500 + 100
    // - 6 - 299 = 295, so its last row is 494.
    const QRect g = m_layout->geometry();
    m_layout->move(at.x(), at.y() + g.top() - 6 - g.bottom());
}

#include "moc_passenger_real_play_ctrl.cpp"
