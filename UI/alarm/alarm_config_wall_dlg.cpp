#include "alarm/alarm_config_wall_dlg.h"

#include "common/client_log.h"

#include "ui_alarm_config_wall_dlg.h"

#include "dialogs/play_select_stream.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "wall/wall_ctrl_panel.h"
#include "wall/wall_scene.h"
#include "wall/wall_split_dlg.h"
#include "widgets/treemodel.h"

#include "service_manager.h"

#include <QListView>

#include <list>

WallTaskChnPanel::WallTaskChnPanel(QWidget* parent)
    : LinkChannelPanel(CHANNEL_TYPE_VIDEO, 1, false, parent)
{
    InitPanel(true, true, true, false);
}

AlarmConfigWallDlg::AlarmConfigWallDlg(qint64 taskId, qint64 wallId, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::AlarmConfigWallDlg)
{
    ui->setupUi(this);
    setWindowFlags((windowFlags() | Qt::WindowMaximizeButtonHint)
                   & ~Qt::WindowContextHelpButtonHint);
    SetTitle(tr("Alarm to Video Wall Task Info"));
    SetDefaultButton(ui->btnOK);
    ui->frame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->frame_2->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->oBtnPanel->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->titleButton->setObjectName(QStringLiteral("PanelCtrl"));
    ui->btnToSel->setObjectName(QStringLiteral("btnPlayToScreen"));
    ui->btnToAll->setObjectName(QStringLiteral("btnPlayToWall"));
    ui->oNameEdit->SetInputType(1, 64, 1);
    ui->oDescEdit->SetLengthRange(128, 0);
    ui->cbxWall->setView(new QListView(ui->cbxWall));
    ui->oWallArea->nWorkMode = 2;

    connect(ui->oWallArea, &WallScene::select_changed, this, &AlarmConfigWallDlg::OnSelChanged);
    connect(ui->oWallArea, &WallScene::sel_chn, this, &AlarmConfigWallDlg::OnSelCamera);
    connect(ui->btnToSel, &QPushButton::clicked, this, &AlarmConfigWallDlg::OnPlayToSelScreen);
    connect(ui->btnToAll, &QPushButton::clicked, this, &AlarmConfigWallDlg::OnPlayToWall);
    connect(ui->cbxWall, QOverload<int>::of(&QComboBox::activated), this,
            &AlarmConfigWallDlg::OnSelWall);
    connect(ui->oCtrlPanel->btnSplitJoint, &QPushButton::clicked, this,
            &AlarmConfigWallDlg::OnSplitJoint);
    connect(ui->oCtrlPanel->btnSortByPos, &QPushButton::clicked, this,
            &AlarmConfigWallDlg::OnSortByPos);

    LoadWalls();
    m_taskId = taskId;
    m_isNew = taskId == -1;
    CServiceManager* svc = CServiceManager::GetInstance();
    if (m_isNew && wallId == -1) {
        ui->cbxWall->setCurrentIndex(-1);
    } else if (m_isNew) {
        const int index = ui->cbxWall->findData(wallId);
        if (index >= 0) {
            ui->cbxWall->setCurrentIndex(index);
            OnSelWall(index);
        }
    } else {
        // What cannot be read shows as empty fields and an empty canvas.
        CVideoWallScene scene;
        svc->AlarmGetTask(taskId, scene);
        CVideoWallInfo wall;
        svc->VideoWallGetWall(scene.lWallId, wall);
        CADUCapability cap;
        svc->VideoWallGetCap(wall, cap);
        ui->oNameEdit->setText(QString::fromStdString(scene.strName));
        ui->oDescEdit->setPlainText(QString::fromStdString(scene.strDescription));
        ui->cbxWall->setCurrentIndex(ui->cbxWall->findData(scene.lWallId));
        if (wall.nWallType == VIDEO_WALL_KV && cap.nFreeWnd == 0)
            cap.nWndSecond = 0;
        ui->oWallArea->SetWall(wall, cap);
        scene.listLed.clear();
        ui->oWallArea->SetScene(scene);
        ui->oWallArea->SortWindowsByPos();
    }
    ui->oCtrlPanel->SetScene(ui->oWallArea);
    ui->oCtrlPanel->HideLedTab();
    ui->oCtrlPanel->SetCurPane(ui->oWallArea->GetCurPane());
}

AlarmConfigWallDlg::~AlarmConfigWallDlg()
{
    delete ui;
}

WallScene* AlarmConfigWallDlg::Canvas() const
{
    return ui->oWallArea;
}

WallCtrlPanel* AlarmConfigWallDlg::CtrlPanel() const
{
    return ui->oCtrlPanel;
}

void AlarmConfigWallDlg::ShowText(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text));
}

void AlarmConfigWallDlg::ShowError(int code)
{
    ShowText(TxtErrCode::GetInstance()->GetErrText(code));
}

void AlarmConfigWallDlg::LoadWalls()
{
    ui->cbxWall->clear();
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CVideoWallInfo> walls;
    svc->VideoWallGetList(walls);
    for (CVideoWallInfo& wall : walls) {
        CADUCapability cap;
        svc->VideoWallGetCap(wall, cap);
        if (cap.bUsable)
            ui->cbxWall->addItem(QString::fromStdString(wall.strName), wall.lWallId);
    }
}

void AlarmConfigWallDlg::OnSelWall(int index)
{
    if (index < 0)
        return;
    const qint64 wallId = ui->cbxWall->itemData(index).toLongLong();
    CServiceManager* svc = CServiceManager::GetInstance();
    CVideoWallInfo wall;
    if (const int rc = svc->VideoWallGetWall(wallId, wall)) {
        ShowError(rc);
        return;
    }
    CADUCapability cap;
    svc->VideoWallGetCap(wall, cap);
    CVideoWallScene scene;
    if (const int rc = svc->VideoWallGetCurScene(wallId, wall.nWallType, scene)) {
        ShowError(rc);
        return;
    }
    scene.groupWnd = CVideoWallSceneGroupWndBean();
    scene.listLed.clear();
    if (cap.nFreeWnd != 0) {
        // Windows are opened freely on this wall: the task starts empty.
        scene.listWnd.clear();
    } else {
        for (CVideoWallSceneWndBean& w : scene.listWnd) {
            w.nSeqDisplay = 0;
            w.mapSubWnd.clear();
            w.bSeqPaused = 0;
            w.lGroupWndId = 0;
        }
        if (wall.nWallType == VIDEO_WALL_KV)
            cap.nWndSecond = 0;
    }
    ui->oWallArea->SetWall(wall, cap);
    ui->oWallArea->SetScene(scene);
    ui->oCtrlPanel->SetScene(ui->oWallArea);
    ui->oCtrlPanel->HideLedTab();
    ui->oCtrlPanel->HideAudioButton();
    ui->oWallArea->SortWindowsByPos();
}

void AlarmConfigWallDlg::OnSplitJoint()
{
    CVideoWallScene scene = ui->oWallArea->GetScene();
    CVideoWallScene copy = scene;
    WallSplitDlg dlg(copy, 2, this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    std::list<CVideoWallSceneWndInfo> windows;
    dlg.GetSceneWnds(windows);
    scene.listLed.clear();
    scene.listWnd.clear();
    int id = -1;
    for (const CVideoWallSceneWndInfo& info : windows) {
        CVideoWallSceneWndBean w;
        static_cast<CVideoWallSceneWndInfo&>(w) = info;
        w.nWndId = id--;
        w.nSeqDisplay = 0;
        w.mapSubWnd.clear();
        scene.listWnd.push_back(w);
    }
    ui->oWallArea->SetScene(scene);
    ui->oCtrlPanel->SetScene(ui->oWallArea);
}

void AlarmConfigWallDlg::OnSortByPos()
{
    ui->oWallArea->SortWindowsByPos();
}

void AlarmConfigWallDlg::OnSelChanged()
{
    ui->oCtrlPanel->SetCurPane(ui->oWallArea->GetCurPane());
}

void AlarmConfigWallDlg::OnSelCamera(CHN_ID channel)
{
    if (channel > 0)
        ui->oDevicePanel->Model()->SelectItemById(QVariant(qlonglong(channel)), TREE_NODE_CHANNEL);
}

void AlarmConfigWallDlg::OnPlayToSelScreen()
{
    PlayToWindows(true);
}

void AlarmConfigWallDlg::OnPlayToWall()
{
    PlayToWindows(false);
}

void AlarmConfigWallDlg::PlayToWindows(bool selectedOnly)
{
    QList<qint64> channels;
    if (!ui->oDevicePanel->GetCheckedChannels(channels, true))
        return;
    WallPane* pane = ui->oWallArea->GetCurPane();
    if (!pane) {
        ShowText(tr("Please select a window."));
        return;
    }
    PlaySelectStream chooser(this);
    if (chooser.exec() != QDialog::Accepted)
        return;
    QList<CHN_ID> list;
    for (qint64 id : qAsConst(channels))
        list << id;
    pane->BatchPlay(list, chooser.GetStreamType(), selectedOnly);
    ui->oDevicePanel->ClearChecked();
    ui->oCtrlPanel->SetCurPane(ui->oWallArea->GetCurPane());
}

void AlarmConfigWallDlg::OnPlayStream(CHN_ID channel, int stream)
{
    WallPane* pane = ui->oWallArea->GetCurPane();
    if (!pane) {
        UiLog(4, __FILE__, __LINE__, QStringLiteral("pSelPane is null"));
        return;
    }
    pane->PlayLive(channel, stream, 0);
    ui->oCtrlPanel->SetCurPane(pane);
}

void AlarmConfigWallDlg::on_btnOK_clicked()
{
    if (ui->oNameEdit->text().trimmed().isEmpty()) {
        ShowText(tr("Please enter the task name."));
        return;
    }
    if (ui->cbxWall->currentIndex() < 0) {
        ShowText(tr("Please select a video wall."));
        return;
    }
    CVideoWallScene scene = ui->oWallArea->GetScene();
    scene.lSceneId = m_taskId;
    scene.strName = ui->oNameEdit->text().trimmed().toStdString();
    scene.strDescription = ui->oDescEdit->toPlainText().toStdString();
    scene.listWnd.sort([](const CVideoWallSceneWndBean& a, const CVideoWallSceneWndBean& b) {
        return a.nWndNo < b.nWndNo;
    });
    CServiceManager* svc = CServiceManager::GetInstance();
    const int rc = m_isNew ? svc->AlarmAddTask(scene) : svc->AlarmModifyTask(scene);
    if (rc != 0) {
        ShowError(rc);
        return;
    }
    if (m_isNew)
        m_taskId = scene.lSceneId;
    accept();
}

void AlarmConfigWallDlg::on_btnCancel_clicked()
{
    reject();
}

#include "moc_alarm_config_wall_dlg.cpp"
