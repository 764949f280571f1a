#include "views/view_config_dlg.h"

#include "common/client_log.h"
#include "common/service.h"
#include "dialogs/page_messages.h"
#include "dialogs/play_select_stream.h"
#include "skin/style_sheet.h"
#include "skin/txt_rc.h"
#include "ui_view_config_dlg.h"
#include "video/play_ctrl_layout.h"
#include "views/patrol_dlg.h"
#include "views/patrol_drag_list.h"
#include "views/patrol_list.h"
#include "views/view_config_pane.h"
#include "views/view_layout.h"
#include "widgets/custom_btn.h"
#include "widgets/line_edit_ex.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include "service_manager.h"
#include "svc_codes.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QThread>

namespace {

const char kViewConfigDlgLogSrc[] = "UI/viewconfig_dlg";

// The code the library re-finds a device by: its registration code, or its
// serial code when it has none.
std::string linkCode(const CDeviceBean& device)
{
    return device.regCode.empty() ? device.code : device.regCode;
}

constexpr int kPatrolIdRole = PatrolDragList::kIdRole;

} // namespace

// ViewConfigPanel

ViewConfigPanel::ViewConfigPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    InitPanel(true, true, true, false);
}

void ViewConfigPanel::AddBound(CHN_ID channel)
{
    bound.append(channel);
    RefreshTreeLater();
}

void ViewConfigPanel::RemoveBound(CHN_ID channel)
{
    bound.removeOne(channel);
    RefreshTreeLater();
}

bool ViewConfigPanel::AcceptDevice(const CDeviceBean& device, bool& alwaysShow)
{
    switch (device.devClass) {
    case 0:
    case 4:
    case 5: return LogicDevicePanel::AcceptDevice(device, alwaysShow);
    default: return false;
    }
}

bool ViewConfigPanel::AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures)
{
    overlayPictures.clear();
    if (bound.contains(channel.chnId))
        overlayPictures.append(StyleSheet::GetInstance()->GetStyle(StyleId::STATUS_RES_BIND));
    return LogicDevicePanel::AcceptChannel(channel, overlayPictures);
}

void ViewConfigPanel::GetDeviceChannels(const QSet<qint64>& deviceIds,
                                        std::map<qint64, std::list<CChannelBean>>& channelsByDevice)
{
    if (const int rc = svc()->DevGetChannelList(deviceIds, CHANNEL_TYPE_VIDEO, 1, channelsByDevice))
        ShowError(rc);
}

void ViewConfigPanel::GetExtChannels(qint64 organisationId, std::list<CChannelBean>& channels)
{
    channels.clear();
    svc()->OrgGetExtChnList(organisationId, CHANNEL_TYPE_VIDEO, 1, channels);
}

void ViewConfigPanel::GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels)
{
    if (const int rc = svc()->OrgGetLogicChnList(groupId, CHANNEL_TYPE_VIDEO, 1, channels))
        ShowError(rc);
}

// ViewConfigDlg

ViewConfigDlg::ViewConfigDlg(CViewBean* view, QWidget* parent)
    : DialogEx(parent)
    , addMode(view == nullptr)
    , ui(new Ui::ViewConfigDlg)
{
    // OK and Cancel connect by their names here.
    ui->setupUi(this);
    SetTitle(windowTitle());
    if (view)
        working = *view;
    oNameEdit = ui->oNameEdit;
    oChn = ui->oChn;
    oPatrol = ui->oPatrol;
    btnToAll = ui->btnToAll;
    btnAdd = ui->btnAdd;
    btnEdit = ui->btnEdit;
    btnDel = ui->btnDel;
    oLayoutCtrl = ui->oLayoutCtrl;
    oPatrolList = ui->oPatrolList;
    oDescEdit = ui->oDescEdit;
    btnOK = ui->btnOK;
    btnCancel = ui->btnCancel;
    // The names the skins style these by.
    ui->frameLeft->setObjectName(QStringLiteral("PatrolDlgBackgroud"));
    ui->btnChnTitle->setObjectName(QStringLiteral("PatrolVideoBtn"));
    ui->btnPatrolTitle->setObjectName(QStringLiteral("PatrolVideoBtn"));
    ui->oEditFrm->setObjectName(QStringLiteral("PatrolDlgEdit"));
    oNameEdit->SetInputType(1, 64, 1);
    oDescEdit->SetLengthRange(128, 0);
    oChn->SetThemeColor(StyleSheet::GetInstance()->GetStyle(StyleId::COLOR_94));
    ui->btnToAll->SetIcons(24, 25, 26);
    ui->btnAdd->SetIcons(12, 13, 14);
    ui->btnEdit->SetIcons(15, 16, 17);
    ui->btnDel->SetIcons(18, 19, 20);

    oPatrolList->SetStyle(false, 0);
    SetDefaultButton(btnOK);

    // Sequence resources are shown with right 12 and changed only with 11.
    const bool showPatrols = svc()->SessionQueryUserPermission(SvcRight::SEQUENCE_USE) != 0;
    patrolRights = svc()->SessionQueryUserPermission(SvcRight::SEQUENCE_EDIT) != 0;
    ui->btnPatrolTitle->setVisible(showPatrols);
    oPatrol->setVisible(showPatrols);
    for (QPushButton* b : {btnAdd, btnEdit, btnDel})
        b->setVisible(showPatrols && patrolRights);

    for (int i = 0; i < kWindows; ++i) {
        auto* pane = new ViewConfigPane(this);
        pane->SetNumber(i);
        connect(pane, &ViewConfigPane::bind_res, this, &ViewConfigDlg::OnBindRes);
        connect(pane, &ViewConfigPane::sel_pane, this, &ViewConfigDlg::OnSelPane);
        connect(pane, &ViewConfigPane::del_res, this, &ViewConfigDlg::DelResItem);
        connect(pane, &ViewConfigPane::batch_add, this, &ViewConfigDlg::OnDragAdd);
        panes.append(pane);
    }
    layouts = std::make_unique<LayoutManager>(ui->gridLayout);
    layouts->setPanes(QList<QWidget*>(panes.begin(), panes.end()));

    connect(oLayoutCtrl, &ViewLayout::OnClickLayout, this, &ViewConfigDlg::OnSetLayout);
    connect(oLayoutCtrl->chooser, &PlayCtrlLayout::OnClickLayout, this,
            &ViewConfigDlg::OnSetLayout);
    connect(oPatrolList, &PatrolList::change_stream, this, &ViewConfigDlg::OnChangeStream);
    connect(oPatrolList, &PatrolList::change_preset, this, &ViewConfigDlg::OnChangePreset);
    connect(oPatrolList, &PatrolList::delete_all, this, &ViewConfigDlg::OnDeleteAll);
    connect(btnToAll, &QPushButton::clicked, this, &ViewConfigDlg::OnBatchAdd);
    connect(oPatrol, &QListWidget::itemDoubleClicked, this, &ViewConfigDlg::OnPatrolActivated);
    connect(btnAdd, &QPushButton::clicked, this, &ViewConfigDlg::OnPatrolAdd);
    connect(btnEdit, &QPushButton::clicked, this, &ViewConfigDlg::OnPatrolEdit);
    connect(btnDel, &QPushButton::clicked, this, &ViewConfigDlg::OnPatrolDelete);

    LoadView();
    ReloadPatrols();
    m_events.Attach({EVENT_GROUP_PATROL});
}

ViewConfigDlg::~ViewConfigDlg()
{
    m_events.Detach();
    delete ui;
}

void ViewConfigDlg::LoadView()
{
    oNameEdit->setText(QString::fromStdString(working.name));
    oDescEdit->setPlainText(QString::fromStdString(working.remarks));
    const int layout = working.layout >= 0 && working.layout <= 29 ? working.layout : 0;
    layouts->setLayout(layout, false);
    for (auto& [index, entry] : working.resources) {
        if (index < 0 || index >= kWindows)
            continue;
        // A sequence resource is marked while it exists; a channel while the
        // library still finds it behind its registration code.
        CPatrolBean patrol;
        const bool linked = entry.resType == 1
                                ? svc()->PatrolGetElement(entry.patrolId, patrol) == 0
                                : svc()->ViewCheckLinkChannel(false, entry.regCode, entry.chnId)
                                      != 0;
        if (linked)
            AddResItem(entry);
        panes[index]->SetRes(entry);
    }
}

void ViewConfigDlg::ReloadPatrols()
{
    const long long current = CurrentPatrolId();
    oPatrol->clear();
    std::list<CPatrolBean> list;
    if (svc()->PatrolQueryElement(list, 1) != 0)
        return;
    for (const CPatrolBean& p : list) {
        if (!p.enabled)
            continue;
        auto* item = new QListWidgetItem(QString::fromStdString(p.name), oPatrol);
        item->setData(kPatrolIdRole, QVariant::fromValue<qlonglong>(p.id));
        if (boundPatrols.contains(int(p.id)))
            item->setIcon(QIcon(StyleSheet::GetInstance()->GetStyle(StyleId::STATUS_RES_BIND)));
        if (p.id == current)
            oPatrol->setCurrentItem(item);
    }
}

void ViewConfigDlg::OnReportEvent(const ServiceEvent& event)
{
    if (event.code == SvcEvent::PATROLS_CHANGED)
        ReloadPatrols();
}

long long ViewConfigDlg::CurrentPatrolId() const
{
    const QListWidgetItem* item = oPatrol->currentItem();
    return item ? item->data(kPatrolIdRole).toLongLong() : -1;
}

void ViewConfigDlg::AddResItem(CViewRes res)
{
    if (res.resType == 1) {
        boundPatrols.append(res.patrolId);
        ReloadPatrols();
    } else if (res.chnId > 0) {
        oChn->AddBound(res.chnId);
    }
}

void ViewConfigDlg::DelResItem(CViewRes res)
{
    if (res.resType == 1) {
        boundPatrols.removeOne(res.patrolId);
        ReloadPatrols();
    } else if (res.chnId > 0) {
        oChn->RemoveBound(res.chnId);
    }
}

void ViewConfigDlg::OnSelPane(ViewConfigPane* pane)
{
    if (!pane)
        return;
    if (pane->IsBound()) {
        const CViewRes& res = pane->Res();
        if (res.resType != 0) {
            for (int i = 0; i < oPatrol->count(); ++i)
                if (oPatrol->item(i)->data(kPatrolIdRole).toLongLong() == res.patrolId)
                    oPatrol->setCurrentRow(i);
        } else if (TreeModel* model = oChn->Model()) {
            model->SelectItemById(QVariant::fromValue<qlonglong>(res.chnId), TREE_NODE_CHANNEL);
        }
    }
    if (pane == selected)
        return;
    if (selected)
        selected->SetSelected(false);
    selected = pane;
    selected->SetSelected(true);
    oPatrolList->LoadResource(selected, selected->Res());
}

void ViewConfigDlg::OnBindRes(ViewConfigPane* pane, CViewRes res)
{
    if (!pane)
        return;
    if (res.resType == 0 && res.chnId > 0) {
        CDeviceBean device;
        if (svc()->DevGetElement(SvcDeviceOfChannel(res.chnId), device) == 0) {
            res.regCode = linkCode(device);
            AdaptStream(res);
        }
    }
    pane->SetRes(res);
    OnSelPane(pane);
    AddResItem(res);
    oPatrolList->LoadResource(pane, res);
}

void ViewConfigDlg::AdaptStream(CViewRes& res) const
{
    // A stream the library cannot fit to the channel plays automatically.
    if (svc()->StreamTypeAdapt(res.chnId, res.regCode, layouts->currentLayout(), res.streamType)
        != 0)
        res.streamType = SVC_ANY_STREAM;
}

void ViewConfigDlg::BatchFill(const QList<CHN_ID>& channels, int streamType, int start)
{
    int n = start;
    for (CHN_ID c : channels) {
        if (n < 0 || n >= layouts->visibleCount())
            break;
        ViewConfigPane* pane = panes[n];
        if (pane->IsBound())
            DelResItem(pane->Res());
        CViewRes res;
        res.resType = 0;
        res.patrolId = -1;
        res.chnId = c;
        CDeviceBean device;
        if (svc()->DevGetElement(SvcDeviceOfChannel(c), device) != 0) {
            UiLog(4, kViewConfigDlgLogSrc, __LINE__, QStringLiteral("Get DeviceBean fail."));
            break;
        }
        res.regCode = linkCode(device);
        res.streamType = streamType;
        AdaptStream(res);
        pane->SetRes(res);
        pane->SetBound(true);
        oPatrolList->LoadResource(pane, res);
        AddResItem(res);
        ++n;
    }
}

void ViewConfigDlg::OnDragAdd(QList<CHN_ID>& channels, int streamType, int number)
{
    const QList<CHN_ID> copy = channels;
    BatchFill(copy, streamType, number);
    oChn->ClearChecked();
    OnSelPane(panes.value(number));
}

void ViewConfigDlg::OnBatchAdd()
{
    QList<qint64> checked;
    if (!oChn->GetCheckedChannels(checked, true) || checked.isEmpty())
        return;
    if (!selected) {
        PageMessages::ShowPop(0, tr("Please select a window."));
        return;
    }
    // The stream of the batch is asked first; a cancel fills nothing.
    PlaySelectStream chooser(btnToAll->window());
    if (m_modal.Run(chooser) != QDialog::Accepted)
        return;
    const int stream = chooser.GetStreamType();
    BatchFill(QList<CHN_ID>(checked.begin(), checked.end()), stream, selected->GetNumber());
    oChn->ClearChecked();
    oPatrolList->LoadResource(selected, selected->Res());
}

void ViewConfigDlg::OnSetLayout(VIDEO_LAYOUT_E layout)
{
    if (layout < 0 || layout > 29) {
        UiLog(3, kViewConfigDlgLogSrc, __LINE__, QStringLiteral("Invalid layout [%1]").arg(layout));
        return;
    }
    layouts->setLayout(layout, false);
    if (selected && selected->GetNumber() >= layouts->visibleCount())
        OnSelPane(panes[0]);
}

void ViewConfigDlg::OnChangeStream(N_LPVOID owner, int stream)
{
    auto* pane = static_cast<ViewConfigPane*>(owner);
    if (!pane || !panes.contains(pane))
        return;
    CViewRes res = pane->Res();
    res.streamType = stream;
    pane->SetRes(res);
}

void ViewConfigDlg::OnChangePreset(N_LPVOID owner, CHN_ID channel, int preset)
{
    auto* pane = static_cast<ViewConfigPane*>(owner);
    if (!pane || !panes.contains(pane))
        return;
    CViewRes res = pane->Res();
    res.chnId = channel;
    res.preset = preset;
    pane->SetRes(res);
}

void ViewConfigDlg::OnDeleteAll(N_LPVOID owner)
{
    auto* pane = static_cast<ViewConfigPane*>(owner);
    if (!pane || !panes.contains(pane))
        return;
    if (pane->IsBound())
        DelResItem(pane->Res());
    pane->SetRes(CViewRes());
}

void ViewConfigDlg::OnPatrolActivated(QListWidgetItem* item)
{
    if (!item)
        return;
    if (!selected) {
        PageMessages::ShowPop(0, tr("Please select a window."));
        return;
    }
    if (selected->IsBound())
        DelResItem(selected->Res());
    CViewRes res;
    res.resType = 1;
    res.patrolId = int(item->data(kPatrolIdRole).toLongLong());
    OnBindRes(selected, res);
}

void ViewConfigDlg::OnPatrolAdd()
{
    if (!patrolRights)
        return;
    PatrolDlg dlg(nullptr, this, true);
    m_modal.Run(dlg);
}

void ViewConfigDlg::OnPatrolEdit()
{
    if (!patrolRights)
        return;
    const long long id = CurrentPatrolId();
    CPatrolBean record;
    if (id < 0 || svc()->PatrolGetElement(id, record) != 0) {
        PageMessages::ShowPop(0, tr("Please select one item."));
        return;
    }
    PatrolDlg dlg(&record, this, true);
    m_modal.Run(dlg);
}

void ViewConfigDlg::OnPatrolDelete()
{
    if (!patrolRights)
        return;
    const long long id = CurrentPatrolId();
    if (id < 0) {
        PageMessages::ShowPop(0, tr("Please select one item."));
        return;
    }
    if (PageMessages::AskYesNo(tr("Deleting the item(s) may affect existing services. Continue?"))
        != 1) {
        return;
    }
    std::list<CBatchTaskResult> items(1);
    items.front().lId = id;
    if (const int rc = svc()->PatrolDelElements(items))
        PageMessages::ShowError(rc);
    else if (items.front().nResult != 0)
        PageMessages::ShowError(items.front().nResult);
}

void ViewConfigDlg::on_btnOK_clicked()
{
    if (oNameEdit->text().isEmpty()) {
        PageMessages::ShowPop(0, tr("Please enter the view name."));
        return;
    }
    const int visible = layouts->visibleCount();
    for (int i = 0; i < kWindows; ++i)
        working.resources[i] = i < visible ? panes[i]->Res() : CViewRes();
    working.name = oNameEdit->text().toStdString();
    working.remarks = oDescEdit->GetText().toStdString();
    working.layout = layouts->currentLayout();
    const int rc = addMode ? svc()->ViewAddElement(working) : svc()->ViewModifyElement(working);
    if (rc != 0) {
        PageMessages::ShowError(rc);
        return;
    }
    accept();
}

void ViewConfigDlg::on_btnCancel_clicked()
{
    reject();
}

#include "moc_view_config_dlg.cpp"
