/*
 * Shows a wall's screens in a grid and lets the operator join or separate them. The dialog itself
 * holds only the wall record and the mode: the windows live in the WallWnd grid, which splices,
 * saves and returns them, while the WallLayout bar supplies the buttons. Each selection change,
 * splice or unsplice leads to UpdateSpliceButtons, which asks the grid what is possible and sets
 * the buttons and the hint.
 */
#include "wall/wall_split_dlg.h"

#include "common/service.h"
#include "skin/txt_rc.h"
#include "wall/wall_layout.h"
#include "wall/wall_wnd.h"
#include "widgets/custom_btn.h"

#include "service_manager.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

WallSplitDlg::WallSplitDlg(CVideoWallScene& scene, int mode, QWidget* parent)
    : DialogEx(parent)
    , m_mode(mode)
{
    setObjectName(QStringLiteral("WallSplitDlg"));
    resize(754, 476);
    setWindowTitle(tr("Splice Screens"));
    SetTitle(tr("Splice Screens"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 50, 0, 0);
    auto* column = new QVBoxLayout;
    column->setSpacing(10);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    oWallWnd = new WallWnd(frame);
    oWallWnd->setObjectName(QStringLiteral("oWallWnd"));
    oConfigCtrl = new WallLayout(frame);
    oConfigCtrl->setObjectName(QStringLiteral("oConfigCtrl"));
    // The grid sits in a scroll area that takes the spare height, so the button bar below keeps
    // its own.
    frameLayout->addWidget(WallWnd::InScrollArea(oWallWnd, frame), 1);
    frameLayout->addWidget(oConfigCtrl);
    column->addWidget(frame, 1);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(10, 8, 10, 8);
    m_tip = new QLabel(tr("Note: Press Ctrl or drag your mouse to select."), this);
    m_tip->setObjectName(QStringLiteral("TipText"));
    m_tip->setWordWrap(true);
    bottom->addWidget(m_tip);
    bottom->addStretch();
    btnOK = new CustomMainBtn(this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setText(tr("OK"));
    btnCancel = new CustomComBtn(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setText(tr("Cancel"));
    bottom->addWidget(btnOK);
    bottom->addWidget(btnCancel);
    column->addLayout(bottom);
    outer->addLayout(column);
    // Connects on_btnOK_clicked and on_btnCancel_clicked by the object names btnOK and btnCancel.
    // It has to run after the names are set; renaming a button or its slot breaks the link without
    // a compile error.
    QMetaObject::connectSlotsByName(this);
    SetDefaultButton(btnOK);

    // An id of -1 means no wall: the grid stays unfilled and the hint keeps its first text.
    if (scene.lWallId != -1) {
        svc()->VideoWallGetWall(scene.lWallId, m_wall);
        oWallWnd->SetWall(m_wall);
        oWallWnd->SetEditMode(false);
        UpdateSpliceButtons();
        // Mode 2 starts from the windows in the caller's scene, which may differ from those on the
        // wall; otherwise the grid loads the splices itself.
        if (m_mode == 2)
            oWallWnd->SetSceneWnds(scene.listWnd);
        else
            oWallWnd->LoadSplices();
    }
    // Connected after loading, so filling the grid does not call these slots.
    connect(oConfigCtrl->btnSplice, &QPushButton::clicked, this, &WallSplitDlg::OnSplice);
    connect(oConfigCtrl->btnUnsplice, &QPushButton::clicked, this, &WallSplitDlg::OnUnsplice);
    connect(oWallWnd, &WallWnd::select_changed, this, &WallSplitDlg::OnSelWndChanged);
}

void WallSplitDlg::UpdateSpliceButtons()
{
    bool allowed = false;
    bool spliced = false;
    bool enabled = false;
    // The three flags start as false and are filled by the grid. With allowed false and an
    // nWndOpenMode of 3, for example, the hint points to the Operation tab.
    oWallWnd->GetSpliceState(allowed, spliced, enabled);
    oConfigCtrl->SetSpliceState(allowed, spliced, enabled);
    // Without Splice and Unsplice the screens could be selected to no end:
    // the hint says why and what the wall offers instead.
    if (allowed || m_wall.lWallId == -1)
        m_tip->setText(tr("Note: Press Ctrl or drag your mouse to select."));
    else if (oWallWnd->Capability().nWndOpenMode == 3)
        m_tip->setText(tr("This wall does not splice screens: draw one window across them on "
                          "the Operation tab."));
    else
        m_tip->setText(tr("This wall does not splice screens."));
    m_tip->setToolTip(m_tip->text());
}

void WallSplitDlg::OnSelWndChanged()
{
    UpdateSpliceButtons();
}

void WallSplitDlg::OnSplice()
{
    oWallWnd->SpliceSelected();
    // Refreshed directly, without relying on the grid to report a selection change after the
    // splice.
    UpdateSpliceButtons();
}

void WallSplitDlg::OnUnsplice()
{
    oWallWnd->UnspliceSelected();
    UpdateSpliceButtons();
}

void WallSplitDlg::on_btnOK_clicked()
{
    // A refused window change is shown by the grid; the dialog stays open so
    // that the operator sees that the wall was not changed as asked.
    if (!oWallWnd->SaveSceneWnds(m_wall.lWallId, m_mode)) {
        oWallWnd->LoadSceneWnds();
        return;
    }
    accept();
}

void WallSplitDlg::on_btnCancel_clicked()
{
    reject();
}

// Reads the grid as it stands, and Cancel does not undo splices there: a caller should take the
// list only after the dialog was accepted, and before destroying it.
void WallSplitDlg::GetSceneWnds(std::list<CVideoWallSceneWndInfo>& out) const
{
    oWallWnd->GetSceneWnds(out);
}

#include "moc_wall_split_dlg.cpp"
