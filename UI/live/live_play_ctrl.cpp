/*
 * Takes the buttons out of the generated form, gives them their skin names and tooltips, and keeps
 * two visible states: full screen, and paused or running. SetPaused is the one place where pause
 * and resume change over, whether a click or UpdateSeqButtons asks for it. The layout chooser is a
 * separate widget, placed by hand above its button and hidden together with the bar.
 */
#include "live/live_play_ctrl.h"

#include "ui_live_play_ctrl.h"
#include "video/play_ctrl_layout.h"

#include <QHideEvent>

LivePlayCtrl::LivePlayCtrl(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::LivePlayCtrl)
{
    // The pause, resume and layout slots connect by the form's names here,
    // before the buttons take the names the skins style them by.
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("LiveFormPlayCtrl"));
    ui->frame->setAttribute(Qt::WA_StyledBackground);
    btnLayout = ui->btnLayout;
    btnSaveAs = ui->btnSaveAs;
    btnStop = ui->btnStop;
    btnSnapAll = ui->btnSnapAll;
    btnRecAllOpen = ui->btnRecAllOpen;
    btnRecAllClose = ui->btnRecAllClose;
    btnPrev = ui->btnPrev;
    btnResume = ui->btnResume;
    btnPause = ui->btnPause;
    btnNext = ui->btnNext;
    btnFull = ui->btnFull;
    const struct
    {
        VideoCtrlPanelBtn* button;
        const char* name;
        QString tip;
    } looks[] = {
        {btnLayout, "btnSplitPanel", tr("Layout")},
        {btnSaveAs, "btnSaveViewAs", tr("Save View")},
        {btnStop, "btnClosePanel", tr("Close All Windows")},
        {btnSnapAll, "btnSnapAll", tr("Snapshot All")},
        {btnRecAllOpen, "btnRecAllOpen", tr("Start Recording All")},
        {btnRecAllClose, "btnRecAllClose", tr("Stop Recording All")},
        {btnPrev, "liveBtnPrevious", tr("Previous")},
        {btnResume, "btnResume", tr("Resume")},
        {btnPause, "btnPause", tr("Pause")},
        {btnNext, "liveBtnNext", tr("Next")},
        {btnFull, "btnFullScreen", tr("Full Screen")},
    };
    for (const auto& look : looks) {
        look.button->setObjectName(QLatin1String(look.name));
        look.button->setToolTip(look.tip);
    }
    // SetFullScreen relies on this: setChecked does nothing on a button that is not checkable.
    btnFull->setCheckable(true);

    m_layout = new PlayCtrlLayout(this, true);
    m_layout->hide();
    SetPaused(false);
    SetFullScreen(false);
}

LivePlayCtrl::~LivePlayCtrl()
{
    // Deleting a child takes it off its parent's list, so the QWidget destructor does not delete
    // it a second time.
    delete m_layout;
    delete ui;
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
    // Exactly one of the two is shown, so they read as one button that changes its face.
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
    // Worked out in screen coordinates after show(), so that height() is the size as shown. With
    // the button's top at 900 and a chooser 201 high, y is 900 - 200 - 6 = 694 and its last row is
    // 894.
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

#include "moc_live_play_ctrl.cpp"
