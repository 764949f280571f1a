/*
 * Lets the operator check channels in a tree and passes them on, with the folder's id, through the
 * add_channels signal. CollChnPanel overrides the loading hooks of its base class and hands its
 * mode to the service in each channel query. The dialog sets that mode when it is built, checks
 * the selection on OK and stays open when the selection is refused.
 */
#include "trees/add_channel_dialog.h"
#include "trees/tree_types.h"

#include "ui_add_channel_dialog.h"

#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "service_manager.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"

CollChnPanel::CollChnPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    InitPanel(true, false, false, false);
}

void CollChnPanel::SetMode(int mode)
{
    m_mode = mode;
    // The channels already in the tree were queried with the old mode, so they have to be loaded
    // again.
    RefreshTree(true);
}

bool CollChnPanel::GetCheckedChannels(QList<CHN_ID>& ids, bool treeOrder)
{
    ids.clear();
    // Ids are read from the model, so the tree has to be built first. No checked channel gives an
    // empty list and false.
    EnsureBuilt();
    m_model->GetCheckedIds(ids, TREE_NODE_CHANNEL, treeOrder, false);
    return !ids.isEmpty();
}

void CollChnPanel::GetDeviceChannels(const QSet<qint64>& deviceIds,
                                     std::map<qint64, std::list<CChannelBean>>& channelsByDevice)
{
    const int rc = CServiceManager::GetInstance()->DevGetChannelList(
        deviceIds, CHANNEL_TYPE_VIDEO, static_cast<unsigned int>(m_mode), channelsByDevice);
    if (rc != 0)
        ShowError(rc);
}

bool CollChnPanel::AcceptDevice(const CDeviceBean& device, bool& alwaysShow)
{
    // Other device classes are refused, and alwaysShow is then left as the caller set it.
    if (device.devClass != 0 && device.devClass != 4 && device.devClass != 5)
        return false;
    alwaysShow = false;
    return true;
}

void CollChnPanel::GetExtChannels(qint64 organisationId, std::list<CChannelBean>& channels)
{
    CServiceManager::GetInstance()->OrgGetExtChnList(organisationId, CHANNEL_TYPE_VIDEO,
                                                     static_cast<unsigned int>(m_mode), channels);
}

void CollChnPanel::GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels)
{
    const int rc = CServiceManager::GetInstance()->OrgGetLogicChnList(
        groupId, CHANNEL_TYPE_VIDEO, static_cast<unsigned int>(m_mode), channels);
    if (rc != 0)
        ShowError(rc);
}

AddChannelDialog::AddChannelDialog(ORG_ID folder, int mode, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::AddChannelDialog)
    , m_folder(folder)
{
    RegisterTreeTypes();
    ui->setupUi(this);
    setWindowTitle(tr("Select Channels"));
    SetTitle(windowTitle());
    ui->oChannel->SetMode(mode);
    SetDefaultButton(ui->btnOK);
    connect(ui->btnCancel, &QPushButton::clicked, this, &AddChannelDialog::OnCancel);
    connect(ui->btnOK, &QPushButton::clicked, this, &AddChannelDialog::OnAddItem);
}

AddChannelDialog::~AddChannelDialog()
{
    delete ui;
}

CollChnPanel* AddChannelDialog::Panel() const
{
    return ui->oChannel;
}

void AddChannelDialog::OnCancel()
{
    reject();
}

void AddChannelDialog::OnAddItem()
{
    QList<CHN_ID> ids;
    ui->oChannel->GetCheckedChannels(ids, true);
    if (ids.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select at least one item.")));
        return;
    }
    // Exactly 1024 channels still pass; 1025 bring the notice and leave the checks in place for
    // the operator to reduce.
    if (ids.size() > kMaxChannels) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(0, tr("Up to %1 channels are allowed.").arg(kMaxChannels)));
        return;
    }
    // Emitted before accept, so directly connected slots have run by the time exec returns to the
    // opener.
    emit add_channels(m_folder, ids);
    accept();
}

#include "moc_add_channel_dialog.cpp"
