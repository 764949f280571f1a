/*
 * Offers the usable walls, draws the chosen one's current scene and hands back the pane picked on
 * it. The file registers playOnWall as the panes' runner; that function runs the dialog modally
 * and passes the video pane's window handle to the chosen wall pane. OfferedWalls and ShowWall are
 * static and keep no state, so WallSelect uses them for its own combo box and canvas.
 */
#include "wall/wall_select_dlg.h"

#include "common/client_log.h"
#include "dialogs/page_messages.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "pane/pane_hand_offs.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "wall/wall_scene.h"
#include "widgets/custom_btn.h"

#include "service_manager.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <list>

namespace {

const char kWallSelectDlgLogSrc[] = "UI/wall_select_dlg";

// A video pane's "Play To Video Wall": the chosen wall pane takes the stream.
void playOnWall(N_HWND handle)
{
    WallSelectDlg dialog(nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The pane is used while the dialog, which owns the canvas, still exists. OnOk accepts only
    // with a pane, so null here means that the pane was deleted after OK.
    if (WallPane* pane = dialog.GetSelectedPane())
        pane->PlayTransByWnd(handle);
    else
        UiLog(4, kWallSelectDlgLogSrc, __LINE__, QStringLiteral("Select pane is null"));
}

// The panes ask for the dialog without including this folder.
const bool g_registered = (PaneHandOffs::SetWallPlayRunner(playOnWall), true);

} // namespace

WallSelectDlg::WallSelectDlg(QWidget* parent)
    : DialogEx(parent)
{
    Q_UNUSED(g_registered);
    setObjectName(QStringLiteral("WallSelectDlg"));
    setWindowTitle(tr("Select Video Wall"));
    SetTitle(tr("Select Video Wall"));
    resize(720, 500);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 45, 20, 20);
    outer->setSpacing(10);
    auto* top = new QHBoxLayout;
    auto* label = new QLabel(tr("Video Wall"), this);
    m_walls = new QComboBox(this);
    m_walls->setObjectName(QStringLiteral("cbxWall"));
    m_walls->setMinimumWidth(240);
    top->addWidget(label);
    top->addWidget(m_walls);
    top->addStretch();
    outer->addLayout(top);
    m_scene = new WallScene(true, this);
    m_scene->setObjectName(QStringLiteral("oWallArea"));
    m_scene->nWorkMode = 0;
    outer->addWidget(m_scene, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    m_ok = new CustomMainBtn(this);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_ok->setText(tr("OK"));
    auto* cancel = new CustomComBtn(this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setText(tr("Cancel"));
    row->addWidget(m_ok);
    row->addWidget(cancel);
    outer->addLayout(row);
    SetDefaultButton(m_ok);
    connect(m_ok, &QPushButton::clicked, this, &WallSelectDlg::OnOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    for (const CVideoWallInfo& wall : OfferedWalls())
        m_walls->addItem(QString::fromStdString(wall.strName), QVariant::fromValue(wall.lWallId));
    // No wall is taken for the operator: the canvas stays empty until one
    // is picked.
    m_walls->setCurrentIndex(-1);
    // Connected only after the box is filled: adding the first item to an empty QComboBox selects
    // it, which would otherwise load that wall at once.
    connect(m_walls, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &WallSelectDlg::OnWallChosen);
}

WallPane* WallSelectDlg::GetSelectedPane() const
{
    return m_pane.data();
}

void WallSelectDlg::OnOk()
{
    // HasWall is false until a wall has been shown, so OK without a choice ends in the hint below
    // and the dialog stays open.
    m_pane = m_scene->HasWall() ? m_scene->GetCurPane() : nullptr;
    if (!m_pane) {
        PageMessages::ShowPop(1, tr("Please select a window that is bound to a decoding channel."));
        return;
    }
    accept();
}

std::list<CVideoWallInfo> WallSelectDlg::OfferedWalls()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CVideoWallInfo> walls;
    if (const int rc = svc->VideoWallGetList(walls))
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
    // A wall is offered only if its capability can be read and both flags are set: of three walls,
    // one unusable and one without decoding, a single one remains. A wall whose capability read
    // fails is left out without a message.
    std::list<CVideoWallInfo> offered;
    for (CVideoWallInfo& wall : walls) {
        CADUCapability cap;
        if (svc->VideoWallGetCap(wall, cap) == 0 && cap.bUsable && cap.bSupportDecode)
            offered.push_back(wall);
    }
    return offered;
}

int WallSelectDlg::ShowWall(WallScene* canvas, long long wallId)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CVideoWallInfo wall;
    // Both reads that can end the function come before the canvas is touched, so a failure never
    // leaves a new wall with an old scene. The caller shows the returned code.
    if (const int rc = svc->VideoWallGetWall(wallId, wall))
        return rc;
    CADUCapability cap;
    svc->VideoWallGetCap(wall, cap);
    CVideoWallScene scene;
    if (const int rc = svc->VideoWallGetCurScene(wall.lWallId, wall.nWallType, scene))
        return rc;
    // Only a pane is chosen here: nothing moves and no LED shows.
    for (CVideoWallSceneWndBean& window : scene.listWnd)
        window.bLocked = 1;
    scene.listLed.clear();
    canvas->SetWall(wall, cap);
    canvas->SetScene(scene);
    return 0;
}

void WallSelectDlg::OnWallChosen(int index)
{
    if (index < 0)
        return;
    // The item data holds the wall id, so the order of the entries has no meaning.
    if (const int rc = ShowWall(m_scene, m_walls->itemData(index).toLongLong()))
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
}

#include "moc_wall_select_dlg.cpp"
