#include "trees/device_panel.h"
#include "trees/tree_types.h"

#include "ui_device_panel.h"

#include "common/client_log.h"
#include "common/clock_timer.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "service_manager.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "widgets/search_edit.h"
#include "widgets/treeviewex.h"

#include <QCursor>

#include <QToolTip>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int kDevicePanelRefreshDelayMs = 500;
constexpr int kShowRefreshDelayMs = 10;
constexpr const char* kCloudSign = ":/piccommon/status/cloud_sign.png";
QVariant devicePanelIdValue(qint64 id)
{
    return QVariant::fromValue<qlonglong>(id);
}

int OrgNodeKind(int orgType)
{
    if (orgType == ORG_TYPE_ORG)
        return TREE_NODE_ORG;
    if (orgType == ORG_TYPE_SUB_ORG)
        return TREE_NODE_ORG_KIND2;
    return TREE_NODE_NONE;
}

// The fields of a device's record that deciding its row and drawing it
// read, as the site's digest holds them.
void digestDeviceBean(const SvcSiteDigest::Device& d, CDeviceBean& bean)
{
    bean.id = d.id;
    bean.orgId = d.orgId;
    bean.devClass = d.devClass;
    bean.kind = d.kind;
    bean.status = d.status;
    bean.upgradeFlag = d.upgradeFlag;
}

} // namespace

struct DevicePanel::SiteSnapshot
{
    bool devicesRead = false;
    int devicesResult = 0;
    // The site's device records, read once, and each organisation's in
    // the order read: pointed to, not copied (a record holds a score of
    // strings, and thousands of copies were fresh memory to fill).
    QList<CDeviceBean> devices;
    std::map<qint64, DeviceRefs> devicesByOrg;
    QSet<qint64> deviceIds;
    // The channels of every device of deviceIds, read at the first need.
    bool channelsRead = false;
    std::map<qint64, std::list<CChannelBean>> channelsByDevice;
    bool errorShown = false;
};

struct DevicePanel::DigestSite
{
    std::shared_ptr<const SvcSiteDigest> site;
    QSet<long long> favourites;
    DigestQuery query;
    // A device as the tree shows it: its own row (ownItem) or its one
    // channel in its organisation's, and the channels it lists and shows.
    struct Row
    {
        int device = 0; // in site->devices
        bool alwaysShow = false;
        bool ownItem = false;
        // Whether its row shows its count, as the panel said once it had
        // taken the device.
        bool counted = true;
        int online = 0;
        int total = 0;
    };
    // Slot 2n: organisation n's device rows, in the order of their ids;
    // slot 2n + 1: device row n.
    std::vector<std::vector<Row>> orgs;
    std::vector<Row> devices;
    std::map<long long, std::vector<int>> devicesByOrg;
    // By channel: taken by AcceptChannel as the counts were made, so made
    // into a row.
    std::vector<char> shown;
    // The channels' names folded for the filter, made at its first need.
    mutable std::vector<QString> folded;

    const SvcSiteDigest::Device& deviceOf(const Row& row) const
    {
        return site->devices[size_t(row.device)];
    }
    // A channel of a device that does not answer reads as the device does.
    static int stateOf(const SvcSiteDigest::Device& d, const SvcSiteDigest::Channel& c)
    {
        return SvcIsOnlineStatus(d.status) ? c.stateCode : d.status;
    }
    // The fields of a channel's record that its row and the hooks read
    // (not its name: the row takes the digest's own).
    void fillBean(const SvcSiteDigest::Device& d, const SvcSiteDigest::Channel& c,
                  CChannelBean& bean) const
    {
        bean.chnId = c.id;
        bean.deviceId = d.id;
        bean.deviceKind = d.kind;
        bean.type = c.type;
        bean.number = c.number;
        bean.stateCode = stateOf(d, c);
        bean.ability = c.ability;
        bean.ptzFlag = c.ptzFlag;
        bean.fisheye = c.fisheye;
        bean.multiLens = c.multiLens;
        bean.smart = c.smart;
        bean.favourite = favourites.contains(c.id) ? 1 : 0;
    }
    const QString& foldedName(int channel) const
    {
        if (folded.empty()) {
            folded.reserve(site->channels.size());
            for (const SvcSiteDigest::Channel& c : site->channels)
                folded.push_back(TreeFilterFolded(c.name));
        }
        return folded[size_t(channel)];
    }
    // fn(at) for each channel the device lists, in the order the store's
    // reads append them, until fn returns true; whether one did.
    template<class Fn> bool anyListed(const SvcSiteDigest::Device& d, Fn&& fn) const
    {
        const int end = d.firstChannel + d.channelCount;
        for (const DigestQuery::Part& part : query.parts) {
            for (int at = d.firstChannel; at < end; ++at) {
                const SvcSiteDigest::Channel& c = site->channels[size_t(at)];
                if (c.type == part.channelType && SvcChannelMatchesMask(c.ability, part.mask)
                    && fn(at))
                    return true;
            }
        }
        return false;
    }
    template<class Fn> bool anyShown(const Row& row, Fn&& fn) const
    {
        return anyListed(deviceOf(row), [&](int at) { return shown[size_t(at)] && fn(at); });
    }
};

DevicePanel::DevicePanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::DevicePanel)
{
    RegisterTreeTypes();
    ui->setupUi(this);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &DevicePanel::on_Filter);

    m_model = new TreeModel(ui->treeView, false);
    // A site's tree is tens of thousands of rows: a filter takes out what it
    // does not show instead of hiding it row by row in the view.
    m_model->SetFilterDropsRows(true);
    ui->treeView->setModel(m_model);
    m_delegate = new TreeItemDelegate(true, false);
    ui->treeView->setItemDelegate(m_delegate);
    ui->oSearchEdit->SetInGroup(true);
    ui->ExpandBtn->hide();

    connect(m_model, &TreeModel::check_changed, this, &DevicePanel::check_changed);
    TreeViewEx* view = ui->treeView;
    connect(view, &TreeViewEx::click_left_button, this, &DevicePanel::onTreeItemLeftClicked);
    connect(view, &TreeViewEx::mouse_double_click, this, &DevicePanel::onTreeItemDoubleClicked);
    connect(view, &TreeViewEx::mouse_over_button, this, &DevicePanel::OnMouseOverTreeButton);
    connect(view, &TreeViewEx::sig_mouse_leave_btn, this, &DevicePanel::sig_hide_chn_preview);
    connect(view, &TreeViewEx::sig_preview_change, this, &DevicePanel::sig_preview_change);
    connect(view, &TreeViewEx::click_right_button, this, &DevicePanel::onTreeItemRightClicked);
    connect(view, &TreeViewEx::sig_switch_style, this, &DevicePanel::slotSwitchStyle);

    m_events.Attach({EVENT_GROUP_DEVICE});
}

DevicePanel::~DevicePanel()
{
    m_events.Detach();
    // The child widgets outlive this body: their last signals (the search box
    // losing the focus) must not reach the model deleted here.
    disconnect(ui->oSearchEdit, nullptr, this, nullptr);
    disconnect(ui->treeView, nullptr, this, nullptr);
    ui->treeView->setModel(nullptr);
    delete ui;
    ui = nullptr;
    delete m_model;
    m_model = nullptr;
    delete m_delegate;
}

TreeViewEx* DevicePanel::View() const
{
    return ui->treeView;
}

TreeModel* DevicePanel::Model() const
{
    const_cast<DevicePanel*>(this)->EnsureBuilt();
    return m_model;
}

void DevicePanel::EnsureBuilt()
{
    if (m_built)
        return;
    m_built = true;
    // The search box was cleared when the build was asked for; whatever it
    // holds now was typed since, and filters the new tree.
    m_firstBuild = true;
    RefreshTree(true);
    m_firstBuild = false;
    m_refreshPending = false;
}

SearchEdit* DevicePanel::SearchBox() const
{
    return ui->oSearchEdit;
}

void DevicePanel::InitPanel(bool checkable, bool drag, bool anyStatus, bool parents)
{
    m_model->SetCheckable(checkable);
    ui->treeView->SetDragEnabled(drag, anyStatus, parents);
    ui->oSearchEdit->Clear();
    RefreshTree(true);
}

void DevicePanel::Reload()
{
    ui->oSearchEdit->Clear();
    RefreshTree(true);
}

void DevicePanel::RefreshTreeLater()
{
    if (m_refreshPending.exchange(true))
        return;
    ClockTimer::singleShot(kDevicePanelRefreshDelayMs, this, &DevicePanel::OnRefreshTree);
}

void DevicePanel::SetModel(TreeModel* model)
{
    if (!model)
        return;
    if (m_model) {
        disconnect(m_model, &TreeModel::check_changed, this, &DevicePanel::check_changed);
        ui->treeView->setModel(nullptr);
        delete m_model;
    }
    m_model = model;
    m_model->SetFilterDropsRows(true);
    ui->treeView->setModel(m_model);
    connect(m_model, &TreeModel::check_changed, this, &DevicePanel::check_changed);
}

void DevicePanel::SetThemeColor(const QString& colour)
{
    m_delegate->SetCustomColor(true, colour);
    StyleSheet* styles = StyleSheet::GetInstance();
    ui->treeView->setStyleSheet(styles->GetStyle(StyleId::SHEET_92).arg(colour));
    ui->frameAlarmPanel->setStyleSheet(styles->GetStyle(StyleId::SHEET_93).arg(colour));
    ui->oSearchEdit->RepolishChildren();
}

bool DevicePanel::GetCheckedDevices(QList<qint64>& ids, bool warn)
{
    EnsureBuilt();
    m_model->GetCheckedIds(ids, TREE_NODE_DEVICE, true, true);
    if (ids.isEmpty() && warn)
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please select at least one device.")));
    return !ids.isEmpty();
}

bool DevicePanel::GetCheckedChannels(QList<qint64>& ids, bool warn, bool unique)
{
    EnsureBuilt();
    ids.clear();
    static const int kKinds[] = {
        TREE_NODE_CHANNEL, TREE_NODE_DECODER_CHN,  TREE_NODE_ALARM_IN, TREE_NODE_ALARM_OUT,
        TREE_NODE_AUDIO,   TREE_NODE_ACCESS_POINT, TREE_NODE_DOOR,     TREE_NODE_WALL_LOCAL_OUTPUT};
    for (int kind : kKinds) {
        QList<qint64> part;
        m_model->GetCheckedIds(part, kind, true, unique);
        ids += part;
    }
    if (ids.isEmpty() && warn)
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please select at least one channel.")));
    return !ids.isEmpty();
}

void DevicePanel::SetCheckedItems(const QList<qint64>& ids, TREE_NODE_TYPE_E kind)
{
    EnsureBuilt();
    m_model->SetCheckedIds(ids, kind);
}

void DevicePanel::ClearChecked()
{
    EnsureBuilt();
    m_model->ClearChecked();
}

qint64 DevicePanel::GetCurrentItemId(TREE_NODE_TYPE_E kind) const
{
    const_cast<DevicePanel*>(this)->EnsureBuilt();
    TreeItem* item = m_model->ItemOf(ui->treeView->currentIndex());
    if (!item || item->bean.kind != kind)
        return -1;
    return TreeIdToInt64(item->bean.id);
}

void DevicePanel::OnSetSelectChn(CHN_ID id)
{
    if (id < 0)
        return;
    if (!m_built) {
        // A page's video panes pick their channel while the page is made:
        // the tree is not built for that, the selection waits for the build.
        m_pendingSelect = id;
        return;
    }
    m_pendingSelect = -1;
    m_model->SelectItemById(devicePanelIdValue(id), TREE_NODE_CHANNEL);
}

void DevicePanel::on_Filter(QString text)
{
    m_model->Filter(text);
    m_filterText = text;
}

void DevicePanel::OnRefreshTree()
{
    if (!m_refreshPending)
        return;
    RefreshTree(false);
    m_refreshPending = false;
}

void DevicePanel::onEventReport()
{
    // A hidden panel only notes that it is stale; it rebuilds once shown.
    if (m_visible)
        RefreshTreeLater();
    else
        m_refreshPending = true;
}

void DevicePanel::slotSwitchStyle()
{
    // A skin changes the rows' pictures, nothing else: a shown tree takes
    // them in a keeping rebuild (rows, checks, expansion and filter stay); a
    // hidden one is only marked stale and does so when shown again.
    if (!m_built)
        return;
    if (!m_visible) {
        m_refreshPending = true;
        return;
    }
    RefreshTree(false);
    m_refreshPending = false;
}

void DevicePanel::onExpandNode(bool expand)
{
    m_model->SetAllExpanded(expand);
    m_expandState = expand ? 1 : 0;
}

void DevicePanel::onRefreshBtn()
{
    bool allExpanded = true;
    bool allCollapsed = true;
    const int rows = m_model->rowCount();
    for (int row = 0; row < rows; ++row) {
        TreeItem* item = m_model->ItemOf(m_model->index(row, 0));
        if (!item) {
            allExpanded = allCollapsed = false;
            break;
        }
        if (item->expanded)
            allCollapsed = false;
        else
            allExpanded = false;
    }
    if (allExpanded) {
        ui->ExpandBtn->setChecked(true);
        m_expandState = 1;
    } else if (allCollapsed) {
        ui->ExpandBtn->setChecked(false);
        m_expandState = 0;
    } else {
        m_expandState = 2;
    }
}

void DevicePanel::onTreeItemLeftClicked(long buttonId, const QModelIndex& index)
{
    TreeItem* item = m_model->ItemOf(index);
    if (!item)
        return;
    const qint64 id = TreeIdToInt64(item->bean.id);
    switch (buttonId) {
    case 0: emit open_collect_dialog(id); break;
    case 1: emit del_collect_chn(id); break;
    case 2: emit refresh_device_chn(id); break;
    case 5: emit sigAlarmOutputControl(id); break;
    default: break;
    }
    emit sel_changed();
}

void DevicePanel::onTreeItemDoubleClicked(const QModelIndex& index)
{
    Q_UNUSED(index)
    emit sel_changed();
}

void DevicePanel::onTreeItemRightClicked(QVariant id, TREE_NODE_TYPE_E kind, QPoint pos)
{
    Q_UNUSED(id)
    Q_UNUSED(kind)
    Q_UNUSED(pos)
}

void DevicePanel::OnMouseOverTreeButton(int buttonId)
{
    QString text;
    switch (buttonId) {
    case 0: text = tr("Add Favorite"); break;
    case 1: text = tr("Delete Favorite"); break;
    case 2: text = tr("Refresh"); break;
    case 3: text = tr("Refreshing"); break;
    case 5: text = tr("Alarm Output Control"); break;
    default: return;
    }
    QToolTip::showText(QCursor::pos(), text);
}

void DevicePanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_visible = true;
    EnsureBuilt();
    ClockTimer::singleShot(kShowRefreshDelayMs, this, &DevicePanel::OnRefreshTree);
}

void DevicePanel::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_visible = false;
}

void DevicePanel::GetDeviceChannels(const QSet<qint64>& deviceIds,
                                    std::map<qint64, std::list<CChannelBean>>& channelsByDevice)
{
    Q_UNUSED(deviceIds)
    Q_UNUSED(channelsByDevice)
}

bool DevicePanel::AcceptDevice(const CDeviceBean& device, bool& alwaysShow)
{
    Q_UNUSED(device)
    alwaysShow = false;
    return true;
}

bool DevicePanel::AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures)
{
    // Channel records name their device's kind; a record made without it
    // costs a look-up of the device.
    int kind = channel.deviceKind;
    if (kind == 0) {
        CDeviceBean device;
        CServiceManager::GetInstance()->DevGetElement(SvcDeviceOfChannel(channel.chnId), device);
        kind = device.kind;
    }
    const bool alarmChannel = channel.type == CHANNEL_TYPE_ALARM_IN
                              || channel.type == CHANNEL_TYPE_ALARM_OUT;
    if (kind == DEV_SUB_CLOUD_INTERCOM_36870 || kind == DEV_SUB_CLOUD_DOOR_STATION
        || (SvcIsCloudDeviceKind(kind) && alarmChannel))
        overlayPictures.append(QString::fromLatin1(kCloudSign));
    return true;
}

bool DevicePanel::GetChannelButtons(const CChannelBean& channel, ButtonList& buttons,
                                    QStringList& hoverPictures)
{
    Q_UNUSED(channel)
    Q_UNUSED(buttons)
    Q_UNUSED(hoverPictures)
    return false;
}

bool DevicePanel::GetDeviceButtons(const CDeviceBean& device, ButtonList& buttons,
                                   QStringList& hoverPictures)
{
    Q_UNUSED(device)
    Q_UNUSED(buttons)
    Q_UNUSED(hoverPictures)
    return false;
}

void DevicePanel::GetExtChannels(qint64 organisationId, std::list<CChannelBean>& channels)
{
    Q_UNUSED(organisationId)
    channels.clear();
}

bool DevicePanel::DigestRows(DigestQuery& query) const
{
    Q_UNUSED(query)
    return false;
}

void DevicePanel::RefreshTree(bool reset)
{
    if (!m_model) {
        UiLog(3, "UI/device_panel", __LINE__, QStringLiteral("pModel is null"));
        return;
    }
    if (!m_built && !isVisible()) {
        // The first build waits until the panel is shown or read.
        if (reset) {
            ui->oSearchEdit->Clear();
            m_filterText.clear();
        }
        return;
    }
    m_built = true;
    const bool keep = !reset;
    m_model->BeginUpdate(keep);
    {
        // The old nodes are gone: what made their children can go too.
        m_model->SetChildMaker(nullptr);
        m_digest.reset();
        DigestQuery query;
        if (DigestRows(query)) {
            auto digest = std::make_unique<DigestSite>();
            digest->query = query;
            if (CServiceManager::GetInstance()->DevGetSiteDigest(digest->site, digest->favourites)
                    == 0
                && digest->site) {
                const std::vector<SvcSiteDigest::Device>& devices = digest->site->devices;
                digest->shown.assign(digest->site->channels.size(), 0);
                for (int at = 0; at < int(devices.size()); ++at)
                    digest->devicesByOrg[devices[size_t(at)].orgId].push_back(at);
                m_digest = std::move(digest);
                m_model->SetChildMaker(this);
            }
        }
        SiteSnapshot snapshot;
        SiteSnapshot* outer = m_snapshot;
        m_snapshot = &snapshot;
        m_fromDigest = m_digest != nullptr;
        LoadTree();
        m_fromDigest = false;
        m_snapshot = outer;
    }
    m_model->EndUpdate(false, keep);
    if (reset && !m_firstBuild) {
        ui->oSearchEdit->Clear();
        m_filterText.clear();
    } else if (!m_filterText.isEmpty()) {
        m_model->Filter(m_filterText);
    }
    if (m_pendingSelect >= 0) {
        const qint64 pending = m_pendingSelect;
        m_pendingSelect = -1;
        m_model->SelectItemById(devicePanelIdValue(pending), TREE_NODE_CHANNEL);
    }
    emit tree_refresh();
}

void DevicePanel::LoadTree()
{
    std::list<COrgBean> organisations;
    const int rc = CServiceManager::GetInstance()->OrgGetOrgList(0, organisations);
    if (rc != 0) {
        ShowError(rc);
        return;
    }
    for (const COrgBean& org : organisations) {
        int online = 0;
        int total = 0;
        CreateOrgItem(org, nullptr, online, total);
    }
}

bool DevicePanel::LoadOrgChildren(const COrgBean& organisation,
                                  std::list<COrgBean>& subOrganisations,
                                  std::list<CDeviceBean>& devices,
                                  std::list<CChannelBean>& channels)
{
    return ReadOrgChildren(organisation, subOrganisations, devices, channels, nullptr);
}

bool DevicePanel::ReadOrgChildren(const COrgBean& organisation,
                                  std::list<COrgBean>& subOrganisations,
                                  std::list<CDeviceBean>& devices,
                                  std::list<CChannelBean>& channels, DeviceRefs* orgDevices)
{
    if (orgDevices)
        orgDevices->clear();
    subOrganisations.clear();
    devices.clear();
    channels.clear();
    CServiceManager* svc = CServiceManager::GetInstance();
    int rc = svc->OrgGetOrgList(organisation.id, subOrganisations);
    if (rc != 0) {
        ShowError(rc);
        return false;
    }
    if (organisation.type == ORG_TYPE_CHANNEL_ORG) {
        GetExtChannels(organisation.id, channels);
        return !subOrganisations.empty() || !channels.empty();
    }
    if (m_snapshot) {
        const SiteSnapshot* site = ReadSiteDevices();
        if (site->devicesResult != 0)
            return false;
        const auto it = site->devicesByOrg.find(organisation.id);
        if (it == site->devicesByOrg.end())
            return !subOrganisations.empty();
        // A device record holds a score of strings: thousands of copies were
        // a good part of a big site's build.
        if (orgDevices) {
            *orgDevices = it->second;
        } else {
            for (const CDeviceBean* device : it->second)
                devices.push_back(*device);
        }
        return !subOrganisations.empty() || !it->second.empty();
    }
    rc = svc->OrgGetDevList(organisation.id, devices);
    if (rc != 0) {
        ShowError(rc);
        return false;
    }
    if (orgDevices) {
        orgDevices->reserve(devices.size());
        for (const CDeviceBean& device : devices)
            orgDevices->push_back(&device);
    }
    return !subOrganisations.empty() || !devices.empty();
}

const DevicePanel::SiteSnapshot* DevicePanel::ReadSiteDevices()
{
    SiteSnapshot* site = m_snapshot;
    if (site->devicesRead)
        return site;
    site->devicesRead = true;
    QList<CDeviceBean>& all = site->devices;
    site->devicesResult = CServiceManager::GetInstance()->DevQueryListByType({}, {}, all);
    if (site->devicesResult != 0) {
        // One notice for the whole tree, not one per organisation.
        ShowError(site->devicesResult);
        return site;
    }
    site->deviceIds.reserve(all.size());
    for (const CDeviceBean& device : qAsConst(all)) {
        site->deviceIds.insert(device.id);
        site->devicesByOrg[device.orgId].push_back(&device);
    }
    return site;
}

const std::list<CChannelBean>& DevicePanel::SiteChannelsOf(const CDeviceBean& device)
{
    static const std::list<CChannelBean> kNone;
    SiteSnapshot* site = m_snapshot;
    if (!site->channelsRead) {
        // Every device of the site in one read: the library then walks its
        // channel table once, where reads of a batch of devices each looked
        // every channel up through the index (several times the walk, which
        // outweighs the fresh memory of holding them all).
        site->channelsRead = true;
        GetDeviceChannels(site->deviceIds, site->channelsByDevice);
    }
    const auto it = site->channelsByDevice.find(device.id);
    return it == site->channelsByDevice.end() ? kNone : it->second;
}

TreeItem* DevicePanel::AddOrgItem(const COrgBean& organisation, const std::list<COrgBean>& subs,
                                  TreeItem* parent, int& online, int& total)
{
    TreeItem item(
        TreeNode(OrgNodeKind(organisation.type), devicePanelIdValue(organisation.id),
                 organisation.id == 1 ? tr("root") : QString::fromStdString(organisation.name)));
    TreeItem* orgItem = m_model->AddItem(std::move(item), parent);
    for (const COrgBean& sub : subs) {
        int subOnline = 0;
        int subTotal = 0;
        CreateOrgItem(sub, orgItem, subOnline, subTotal);
        online += subOnline;
        total += subTotal;
    }
    return orgItem;
}

TreeItem* DevicePanel::FinishOrgItem(TreeItem* orgItem, TreeItem* parent, int online, int total)
{
    if (!orgItem->HasChildren()) {
        m_model->RemoveItem(orgItem, parent);
        return nullptr;
    }
    if (m_bShowCount)
        AppendCount(orgItem, online, total);
    return orgItem;
}

TreeItem* DevicePanel::CreateOrgItem(const COrgBean& organisation, TreeItem* parent, int& online,
                                     int& total)
{
    if (m_fromDigest && organisation.type != ORG_TYPE_CHANNEL_ORG)
        return CreateDigestOrgItem(organisation, parent, online, total);
    online = 0;
    total = 0;
    std::list<COrgBean> subs;
    std::list<CDeviceBean> devices;
    std::list<CChannelBean> channels;
    DeviceRefs orgDevices;
    if (!ReadOrgChildren(organisation, subs, devices, channels, &orgDevices))
        return nullptr;

    TreeItem* orgItem = AddOrgItem(organisation, subs, parent, online, total);

    if (organisation.type == ORG_TYPE_CHANNEL_ORG) {
        // Every listed channel counts, shown or not.
        for (const CChannelBean& channel : channels) {
            CreateChannelItem(channel, orgItem);
            ++total;
            if (IsOnlineStatus(channel.stateCode))
                ++online;
        }
    } else {
        // Devices outside the site's list (a subclass's own, or any outside
        // a rebuild) ask for theirs together.
        SiteSnapshot* site = m_snapshot;
        QSet<qint64> unknown;
        for (const CDeviceBean* device : orgDevices) {
            if (!site || !site->deviceIds.contains(device->id))
                unknown.insert(device->id);
        }
        std::map<qint64, std::list<CChannelBean>> own;
        if (!unknown.isEmpty())
            GetDeviceChannels(unknown, own);
        static const std::list<CChannelBean> kNone;
        for (auto it = orgDevices.cbegin(); it != orgDevices.cend(); ++it) {
            const CDeviceBean& device = **it;
            const bool fromSite = !unknown.contains(device.id);
            const std::list<CChannelBean>* channels = &kNone;
            if (fromSite) {
                channels = &SiteChannelsOf(device);
            } else {
                const auto found = own.find(device.id);
                if (found != own.end())
                    channels = &found->second;
            }
            int devOnline = 0;
            int devTotal = 0;
            CreateDeviceItem(device, orgItem, *channels, devOnline, devTotal);
            online += devOnline;
            total += devTotal;
        }
    }

    return FinishOrgItem(orgItem, parent, online, total);
}

TreeItem* DevicePanel::CreateDigestOrgItem(const COrgBean& organisation, TreeItem* parent,
                                           int& online, int& total)
{
    online = 0;
    total = 0;
    std::list<COrgBean> subs;
    const int rc = CServiceManager::GetInstance()->OrgGetOrgList(organisation.id, subs);
    if (rc != 0) {
        ShowError(rc);
        return nullptr;
    }
    // The sub-organisations first, as the store's build takes them.
    TreeItem* orgItem = AddOrgItem(organisation, subs, parent, online, total);
    // Which devices and channels show and what they count is decided now,
    // for the counts; their rows are made when the organisation's are first
    // needed.
    DigestSite& digest = *m_digest;
    std::vector<DigestSite::Row> rows;
    const auto found = digest.devicesByOrg.find(organisation.id);
    if (found != digest.devicesByOrg.end()) {
        CDeviceBean device;
        CChannelBean channel;
        QStringList overlays;
        for (int at : found->second) {
            const SvcSiteDigest::Device& d = digest.site->devices[size_t(at)];
            digestDeviceBean(d, device);
            DigestSite::Row row;
            row.device = at;
            if (!AcceptDevice(device, row.alwaysShow))
                continue;
            row.counted = m_bShowCount;
            int listed = 0;
            digest.anyListed(d, [&](int c) {
                ++listed;
                const SvcSiteDigest::Channel& listedChannel = digest.site->channels[size_t(c)];
                if (NodeKindOfChannelType(listedChannel.type) < 0)
                    return false;
                digest.fillBean(d, listedChannel, channel);
                overlays.clear();
                if (!AcceptChannel(channel, overlays))
                    return false;
                digest.shown[size_t(c)] = 1;
                ++row.total;
                if (IsOnlineStatus(channel.stateCode))
                    ++row.online;
                return false;
            });
            const bool recorder = d.kind == DEV_SUB_NVR || d.kind == DEV_SUB_CLOUD_NVR;
            row.ownItem = row.alwaysShow || listed > 1 || (listed == 1 && recorder);
            if (row.total == 0 && !(row.ownItem && row.alwaysShow))
                continue;
            online += row.online;
            total += row.total;
            rows.push_back(row);
        }
    }
    if (!rows.empty()) {
        m_model->SetPending(orgItem, int(digest.orgs.size()) * 2);
        digest.orgs.push_back(std::move(rows));
    }
    return FinishOrgItem(orgItem, parent, online, total);
}

void DevicePanel::MakeChildren(TreeItem* pending, int slot)
{
    if (!m_digest)
        return;
    DigestSite& digest = *m_digest;
    if (slot % 2 == 0) {
        const size_t org = size_t(slot / 2);
        if (org >= digest.orgs.size())
            return;
        for (size_t row = 0; row < digest.orgs[org].size(); ++row) {
            const DigestSite::Row& r = digest.orgs[org][row];
            if (!r.ownItem) {
                MakeDigestChannels(r.device, pending);
                continue;
            }
            const int at = int(digest.devices.size());
            digest.devices.push_back(r);
            MakeDigestDevice(at, pending);
        }
        return;
    }
    const size_t row = size_t(slot / 2);
    if (row < digest.devices.size())
        MakeDigestChannels(digest.devices[row].device, pending);
}

void DevicePanel::MakeDigestDevice(int row, TreeItem* parent)
{
    const DigestSite::Row& r = m_digest->devices[size_t(row)];
    const SvcSiteDigest::Device& d = m_digest->deviceOf(r);
    CDeviceBean bean;
    digestDeviceBean(d, bean);
    TreeItem item(TreeNode(TREE_NODE_DEVICE, devicePanelIdValue(d.id), d.name, d.status));
    GetDeviceButtons(bean, item.buttons, item.hoverPictures);
    item.iconPath = DeviceIcon(bean);
    if (r.counted)
        AppendCount(&item, r.online, r.total);
    TreeItem* deviceItem = m_model->AddItem(std::move(item), parent);
    if (r.total > 0)
        m_model->SetPending(deviceItem, row * 2 + 1);
}

void DevicePanel::MakeDigestChannels(int device, TreeItem* parent)
{
    const DigestSite& digest = *m_digest;
    const SvcSiteDigest::Device& d = digest.site->devices[size_t(device)];
    parent->children.reserve(parent->children.size() + d.channelCount);
    CChannelBean bean;
    digest.anyListed(d, [&](int at) {
        if (!digest.shown[size_t(at)])
            return false;
        const SvcSiteDigest::Channel& c = digest.site->channels[size_t(at)];
        digest.fillBean(d, c, bean);
        TreeItem item(TreeNode(NodeKindOfChannelType(c.type), devicePanelIdValue(c.id), c.name,
                               bean.stateCode, c.number));
        if (!AcceptChannel(bean, item.overlayPictures))
            return false;
        GetChannelButtons(bean, item.buttons, item.hoverPictures);
        item.iconPath = GetTreeNodeIcon(bean);
        TreeItem* added = m_model->AddItem(std::move(item), parent);
        // Made for a search, the names are folded already.
        if (!digest.folded.empty())
            m_model->SetFoldedName(added, digest.folded[size_t(at)]);
        return false;
    });
}

bool DevicePanel::Holds(const TreeItem* pending, int slot, const QSet<qint64>& ids, int kind) const
{
    Q_UNUSED(pending)
    if (!m_digest)
        return false;
    const DigestSite& digest = *m_digest;
    const auto channelHeld = [&](int at) {
        const SvcSiteDigest::Channel& c = digest.site->channels[size_t(at)];
        return (kind == TREE_NODE_NONE || kind == NodeKindOfChannelType(c.type))
               && ids.contains(c.id);
    };
    const auto rowHolds = [&](const DigestSite::Row& r) {
        if (r.ownItem && (kind == TREE_NODE_NONE || kind == TREE_NODE_DEVICE)
            && ids.contains(digest.deviceOf(r).id))
            return true;
        return digest.anyShown(r, channelHeld);
    };
    if (slot % 2 == 0) {
        const size_t org = size_t(slot / 2);
        if (org >= digest.orgs.size())
            return false;
        return std::any_of(digest.orgs[org].begin(), digest.orgs[org].end(), rowHolds);
    }
    const size_t row = size_t(slot / 2);
    return row < digest.devices.size() && digest.anyShown(digest.devices[row], channelHeld);
}

bool DevicePanel::NamesHold(const TreeItem* pending, int slot, const QString& foldedKeyword) const
{
    Q_UNUSED(pending)
    if (!m_digest)
        return false;
    const DigestSite& digest = *m_digest;
    const auto channelNamed = [&](int at) {
        return digest.foldedName(at).contains(foldedKeyword, Qt::CaseSensitive);
    };
    if (slot % 2 == 0) {
        const size_t org = size_t(slot / 2);
        if (org >= digest.orgs.size())
            return false;
        for (const DigestSite::Row& r : digest.orgs[org]) {
            if (r.ownItem) {
                // The device's row shows its name with its count.
                TreeItem named(TreeNode(TREE_NODE_DEVICE, QVariant(), digest.deviceOf(r).name));
                if (r.counted)
                    AppendCount(&named, r.online, r.total);
                if (TreeFilterFolded(named.bean.name).contains(foldedKeyword, Qt::CaseSensitive))
                    return true;
            }
            if (digest.anyShown(r, channelNamed))
                return true;
        }
        return false;
    }
    const size_t row = size_t(slot / 2);
    return row < digest.devices.size() && digest.anyShown(digest.devices[row], channelNamed);
}

void DevicePanel::CreateDeviceItem(const CDeviceBean& device, TreeItem* parent,
                                   const std::list<CChannelBean>& channels, int& online, int& total)
{
    online = 0;
    total = 0;
    if (!parent) {
        UiLog(3, "UI/device_panel", __LINE__, QStringLiteral("pParentItem is null"));
        return;
    }
    bool alwaysShow = false;
    if (!AcceptDevice(device, alwaysShow))
        return;

    TreeItem item(TreeNode(TREE_NODE_DEVICE, devicePanelIdValue(device.id),
                           QString::fromStdString(device.name), device.status));
    GetDeviceButtons(device, item.buttons, item.hoverPictures);
    item.iconPath = DeviceIcon(device);

    const bool recorder = device.kind == DEV_SUB_NVR || device.kind == DEV_SUB_CLOUD_NVR;
    const bool ownItem = alwaysShow || channels.size() > 1 || (channels.size() == 1 && recorder);
    TreeItem* deviceItem = ownItem ? m_model->AddItem(std::move(item), parent) : nullptr;
    TreeItem* channelParent = deviceItem ? deviceItem : parent;
    channelParent->children.reserve(channelParent->children.size()
                                    + static_cast<int>(channels.size()));

    for (const CChannelBean& channel : channels) {
        if (!CreateChannelItem(channel, channelParent))
            continue;
        ++total;
        if (IsOnlineStatus(channel.stateCode))
            ++online;
    }

    if (!deviceItem)
        return;
    if (!alwaysShow && !deviceItem->HasChildren())
        m_model->RemoveItem(deviceItem, parent);
    else if (m_bShowCount)
        AppendCount(deviceItem, online, total);
}

TreeItem* DevicePanel::CreateChannelItem(const CChannelBean& channel, TreeItem* parent)
{
    TreeItem item(TreeNode(TREE_NODE_NONE, devicePanelIdValue(channel.chnId),
                           QString::fromStdString(channel.name), channel.stateCode,
                           channel.number));
    if (!AcceptChannel(channel, item.overlayPictures))
        return nullptr;
    GetChannelButtons(channel, item.buttons, item.hoverPictures);
    const int kind = NodeKindOfChannelType(channel.type);
    if (kind < 0)
        return nullptr;
    item.bean.kind = kind;
    item.iconPath = GetTreeNodeIcon(channel);
    return m_model->AddItem(std::move(item), parent);
}

QString DevicePanel::DeviceIcon(const CDeviceBean& device)
{
    int online = 186;
    int offline = 187;
    int upgrade = -1;
    switch (device.kind) {
    case DEV_SUB_NVR:
        online = 166;
        offline = 167;
        upgrade = 168;
        break;
    case DEV_SUB_IPC:
    case DEV_SUB_CAMERA_256:
    case DEV_SUB_CAMERA_1024:
    case DEV_SUB_CAMERA_2048:
    case DEV_SUB_ACCESS_TERMINAL:
        online = 169;
        offline = 170;
        break;
    case DEV_SUB_DECODER:
    case DEV_SUB_ALARM_DECODER:
        online = 184;
        offline = 185;
        break;
    case DEV_SUB_ENCODER:
        online = 178;
        offline = 179;
        break;
    case DEV_SUB_SERVER:
        online = 188;
        offline = 189;
        break;
    case DEV_SUB_ALARM_HOST:
    case DEV_SUB_ALARM_HOST_4096:
    case DEV_SUB_ALARM_HOST_8192:
        online = 192;
        offline = 193;
        break;
    case DEV_SUB_ADU:
    case DEV_SUB_ADU_KV:
    case DEV_SUB_ADU_CARD:
        online = 182;
        offline = 183;
        break;
    case DEV_SUB_CLOUD_IPC:
    case DEV_SUB_CLOUD_NVR:
        online = 173;
        offline = 174;
        upgrade = 175;
        break;
    default: break;
    }
    int id = offline;
    if (IsOnlineStatus(device.status))
        id = device.upgradeFlag && upgrade >= 0 ? upgrade : online;
    return StyleSheet::GetInstance()->GetStyle(id);
}

void DevicePanel::AppendCount(TreeItem* item, int online, int total)
{
    item->bean.name += QStringLiteral("(%1/%2)").arg(online).arg(total);
}

void DevicePanel::ShowError(int code)
{
    if (m_snapshot) {
        if (m_snapshot->errorShown)
            return;
        m_snapshot->errorShown = true;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(code)));
}

#include "moc_device_panel.cpp"
