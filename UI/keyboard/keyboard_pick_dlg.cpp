/*
 * Offers the objects of one kind that have no keyboard number yet as a checkable tree and adds the
 * checked ones through the library. The current numbering is read into id sets, and the tree is
 * then filled from the service's devices, groups, walls or patrols, leaving out what the sets
 * contain. Only nodes of the kind's item kind carry a choice; folders and devices are there for
 * grouping. OK gathers the checked ids and closes the dialog when the library accepts them, after
 * which the page reads its list again.
 */
#include "keyboard/keyboard_pick_dlg.h"

#include "ui_keyboard_pick_dlg.h"

#include "common/service.h"
#include "dialogs/page_messages.h"
#include "skin/style_sheet.h"
#include "skin/txt_rc.h"
#include "widgets/search_edit.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include "service_manager.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>
#include <vector>

namespace {

const char kFolderIcon[] = ":/piccommon/tree/folder_expand.png";

struct KeyboardPickLook
{
    const char* context;
    QSize size;
    const char* tree;
    bool search;
    int itemKind;
    const char* nothingChecked;
};

const KeyboardPickLook& pickLookOf(KeyboardKind kind)
{
    static const KeyboardPickLook camera{
        "Keyboard_Device_Dlg", QSize(327, 486),
        "cameraTree",          true,
        TREE_NODE_CHANNEL,     QT_TRANSLATE_NOOP("Keyboard_Device_Dlg", "Select a camera.")};
    static const KeyboardPickLook wall{
        "Keyboard_Wall_Dlg",
        QSize(326, 447),
        "WallTree",
        false,
        TREE_NODE_DECODER_CHN,
        QT_TRANSLATE_NOOP("Keyboard_Wall_Dlg", "Please select a video wall.")};
    static const KeyboardPickLook seqRes{
        "Keyboard_SeqRes_Dlg",
        QSize(362, 492),
        "seqresTree",
        true,
        TREE_NODE_SEQUENCE,
        QT_TRANSLATE_NOOP("Keyboard_SeqRes_Dlg", "Please select a sequence resource.")};
    switch (kind) {
    case KeyboardKind::Camera: return camera;
    case KeyboardKind::Wall: return wall;
    case KeyboardKind::SeqRes: break;
    }
    return seqRes;
}

QString pickText(KeyboardKind kind, const char* text)
{
    return KeyboardLists::KindText(pickLookOf(kind).context, "KeyboardPickDlg", text);
}

// The tree model copies the node it is given.
struct PickItem
{
    TreeItem item;
    PickItem(const QVariant& id, const QString& name, int kind, const QString& icon);
};

// The id is a QVariant because nodes differ: groups and decoders pass an int, while the choices
// pass 64 bits, without which a group camera would lose the group in its upper half.
PickItem::PickItem(const QVariant& id, const QString& name, int kind, const QString& icon)
{
    item.bean.id = id;
    item.bean.name = name;
    item.bean.kind = kind;
    item.iconPath = icon;
}

} // namespace

KeyboardPickDlg::KeyboardPickDlg(KeyboardKind kind, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::KeyboardPickDlg)
    , m_kind(kind)
{
    ui->setupUi(this);
    const KeyboardPickLook& look = pickLookOf(kind);
    setObjectName(QString::fromLatin1(look.context));
    resize(look.size);
    if (kind != KeyboardKind::SeqRes)
        SetDefaultButton(ui->btnOK);
    ui->oSearchEdit->SetInGroup(true);
    ui->oSearchEdit->setVisible(look.search);
    ui->frame->setObjectName(QStringLiteral("BottomFrame"));
    ui->treeView->setObjectName(QString::fromLatin1(look.tree));

    m_model = new TreeModel(ui->treeView, true, this);
    auto* delegate = new TreeItemDelegate(false, false, ui->treeView);
    const StyleSheet* styles = StyleSheet::GetInstance();
    delegate->SetCustomColor(true, styles->GetStyle(StyleId::COLOR_94));
    ui->treeView->setStyleSheet(
        styles->GetStyle(StyleId::SHEET_92).arg(styles->GetStyle(StyleId::COLOR_94)));
    ui->treeView->setItemDelegate(delegate);
    ui->treeView->setModel(m_model);
    RefreshTree();
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &KeyboardPickDlg::OnFilter);
    SetTitle(pickText(kind, "Add Item"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Comes after RefreshTree, since expanding affects only the nodes already in the tree.
    ui->treeView->expandAll();
}

KeyboardPickDlg::~KeyboardPickDlg()
{
    // The view lets go of the model before teardown, so the order in which the dialog's children
    // are deleted does not matter to it.
    ui->treeView->setModel(nullptr);
    delete ui;
}

TreeViewEx* KeyboardPickDlg::View() const
{
    return ui->treeView;
}

int KeyboardPickDlg::ItemKind() const
{
    return pickLookOf(m_kind).itemKind;
}

void KeyboardPickDlg::RefreshTree()
{
    m_model->Clear(false);
    if (m_kind == KeyboardKind::Wall) {
        AddWalls();
    } else if (m_kind == KeyboardKind::SeqRes) {
        AddSequences();
    } else {
        QList<NetKBRow> rows;
        KeyboardLists::Read(m_kind, rows);
        // Two sets are kept: numbered holds whole ids, lowIds their low halves. A camera numbered
        // as 12884901905, group 3 with device 17, puts 17 into lowIds and so also hides camera 17
        // under its device and in other groups.
        QSet<qint64> numbered;
        QSet<qint64> lowIds;
        for (const NetKBRow& r : rows) {
            numbered.insert(r.objectId);
            lowIds.insert(SvcDeviceOfChannel(r.objectId));
        }
        AddDeviceCameras(numbered, lowIds);
        AddGroupCameras(numbered, lowIds);
    }
    m_model->Reset();
}

void KeyboardPickDlg::AddDeviceCameras(const QSet<qint64>& numbered, const QSet<qint64>& lowIds)
{
    std::map<long long, std::list<CCameraInfo>> devices;
    // On failure nothing is added, not even the IPC folder; the group pass still runs.
    if (svc()->DevGetAllDevAndCameraMap(devices, true) != 0)
        return;
    TreeItem* ipc = m_model->AddItem(PickItem(QString(), pickText(m_kind, "IPC"), TREE_NODE_ORG,
                                              QString::fromLatin1(kFolderIcon))
                                         .item);
    // By name, and by id among equal names: devices that share a name are
    // all listed.
    std::vector<std::pair<std::string, long long>> byName;
    // Devices that cannot be read are dropped here, as there is no name to sort them by.
    for (const auto& entry : devices) {
        CDeviceBean d;
        if (svc()->DevGetElement(entry.first, d) == 0)
            byName.emplace_back(d.name, entry.first);
    }
    // Pairs compare by the bytes of the name and then by id, so B comes before a, and two devices
    // named Gate with ids 4 and 9 stand in that order.
    std::sort(byName.begin(), byName.end());
    const StyleSheet* styles = StyleSheet::GetInstance();
    TreeItem* recorder = nullptr;
    for (const auto& named : byName) {
        CDeviceBean d;
        // Offline and cloud devices offer no cameras. The record is read again because the sorted
        // list keeps only name and id.
        if (svc()->DevGetElement(named.second, d) != 0 || !IsOnlineStatus(d.status)
            || SvcIsCloudDeviceKind(d.kind))
            continue;
        // The key comes from this same map, so the lookup inserts nothing.
        const std::list<CCameraInfo>& cameras = devices[named.second];
        const QString name = QString::fromStdString(d.name);
        TreeItem* parent = nullptr;
        if (d.kind == DEV_SUB_NVR) {
            recorder = m_model->AddItem(
                PickItem(QString(), name, TREE_NODE_ORG, QString::fromLatin1(kFolderIcon)).item);
            parent = recorder;
        } else if (d.kind == DEV_SUB_IPC) {
            // An IPC with a single camera puts it straight into the IPC folder; with two or more
            // it gets a node of its own there. The count covers all its cameras, so a device with
            // two still gets the node when one is already numbered.
            parent = cameras.size() >= 2
                         ? m_model->AddItem(PickItem(QString(), name, TREE_NODE_ORG,
                                                     styles->GetStyle(StyleId::TREE_NODE_CHN_VIDEO))
                                                .item,
                                            ipc)
                         : ipc;
        } else {
            parent = recorder;
        }
        for (const CCameraInfo& c : cameras) {
            // chnId is compared whole with both sets. Numbering channel 4294967305, low half 9,
            // hides that channel and a camera with id 9, but not channel 8589934601, whose low
            // half is also 9.
            if (c.status != 1 || numbered.contains(c.chnId) || lowIds.contains(c.chnId))
                continue;
            CChannelBean channel;
            // A camera whose channel cannot be read is left out; the others
            // of its device still are listed.
            if (svc()->GetChnInfo(c.chnId, channel) != 0)
                continue;
            m_model->AddItem(PickItem(QVariant::fromValue<qlonglong>(c.chnId),
                                      QString::fromStdString(c.name), TREE_NODE_CHANNEL,
                                      GetTreeNodeIcon(channel))
                                 .item,
                             parent);
        }
    }
}

// The sets are not changed while the tree fills, so a camera without a number can appear under its
// device and again in the groups that hold it.
void KeyboardPickDlg::AddGroupCameras(const QSet<qint64>& numbered, const QSet<qint64>& lowIds)
{
    std::list<CGroupBean> groups;
    if (svc()->GroupQueryElement(groups, 1) != 0)
        return;
    for (const CGroupBean& g : groups) {
        const QString name = g.name.empty() ? pickText(m_kind, "Default Group")
                                            : QString::fromStdString(g.name);
        // The folder goes in first because the cameras need a parent; it is taken out again below
        // when none qualified.
        TreeItem* folder = m_model->AddItem(
            PickItem(int(g.id), name, TREE_NODE_ORG, QString::fromLatin1(kFolderIcon)).item);
        bool any = false;
        for (const CGroupCamera& c : g.cameras) {
            // Here the low half is tested, so one numbered entry of a device hides that device's
            // cameras in every group.
            const qint64 low = SvcDeviceOfChannel(c.key);
            if (numbered.contains(c.key) || lowIds.contains(low))
                continue;
            CDeviceBean d;
            if (svc()->DevGetElement(low, d) != 0)
                continue;
            CChannelBean channel;
            if (svc()->GetChnInfo(c.key, channel) != 0)
                continue;
            if (!IsOnlineStatus(d.status) || SvcIsCloudDeviceKind(d.kind))
                continue;
            // The id is put together from group and device: 3 and 17 give 12884901905, the form
            // NameOf splits again. The group is widened before the shift, and the mask keeps the
            // sign bits of a negative device id out of the upper half.
            const qint64 groupCamera = (qint64(g.id) << 32) | (d.id & 0xffffffffLL);
            m_model->AddItem(PickItem(QVariant::fromValue<qlonglong>(groupCamera),
                                      QString::fromStdString(c.name), TREE_NODE_CHANNEL,
                                      GetTreeNodeIcon(channel))
                                 .item,
                             folder);
            any = true;
        }
        if (!any)
            m_model->RemoveItem(folder);
    }
}

void KeyboardPickDlg::AddWalls()
{
    std::list<long long> decoders;
    if (svc()->DevGetDeviceList(DEVICE_TYPE_DECODER, decoders) != 0)
        return;
    QList<NetKBRow> rows;
    KeyboardLists::Read(m_kind, rows);
    QSet<qint64> numbered;
    for (const NetKBRow& r : rows)
        numbered.insert(r.objectId);
    const StyleSheet* styles = StyleSheet::GetInstance();
    for (long long dev : decoders) {
        CDeviceBean d;
        if (svc()->DevGetElement(dev, d) != 0)
            continue;
        // A decoder whose capability cannot be read or is marked unusable gets no node.
        CADUCapability cap;
        if (svc()->KvDevGetCap(dev, cap) != 0 || !cap.bUsable)
            continue;
        const bool online = IsOnlineStatus(d.status);
        QString icon;
        // The range test relies on the order of the kind constants; kinds outside it other than
        // the NVR keep an empty icon path.
        if (d.kind >= DEV_SUB_ADU && d.kind <= DEV_SUB_DECODER_BY_ADDRESS)
            icon = styles->GetStyle(online ? StyleId::TREE_NODE_DEV_ADU_NORMAL
                                           : StyleId::TREE_NODE_DEV_ADU_OFFLINE);
        else if (d.kind == DEV_SUB_NVR)
            icon = styles->GetStyle(online ? StyleId::COMMON_TREE_NODE_DEV_DC_NORMAL_180
                                           : StyleId::COMMON_TREE_NODE_DEV_DC_OFFLINE_181);
        TreeItem* device = m_model->AddItem(
            PickItem(int(dev & 0xffffffffLL), QString::fromStdString(d.name), TREE_NODE_NONE, icon)
                .item);
        // An offline decoder is shown, but without walls to choose.
        if (!online)
            continue;
        std::list<CVideoWallInfo> walls;
        svc()->VideoWallGetListOfDev(dev, walls);
        for (const CVideoWallInfo& w : walls) {
            if (numbered.contains(w.lWallId))
                continue;
            m_model->AddItem(PickItem(QVariant::fromValue<qlonglong>(w.lWallId),
                                      QString::fromStdString(w.strName), TREE_NODE_DECODER_CHN,
                                      styles->GetStyle(StyleId::TREE_NODE_WALL))
                                 .item,
                             device);
        }
    }
}

void KeyboardPickDlg::AddSequences()
{
    QList<NetKBRow> rows;
    KeyboardLists::Read(m_kind, rows);
    QSet<qint64> numbered;
    for (const NetKBRow& r : rows)
        numbered.insert(r.objectId);
    std::list<CPatrolBean> patrols;
    if (svc()->PatrolQueryElement(patrols, 1) != 0)
        return;
    const QString icon = StyleSheet::GetInstance()->GetStyle(StyleId::TREE_NODE_PATROL_RES);
    for (const CPatrolBean& p : patrols) {
        if (numbered.contains(p.id))
            continue;
        // Id 0 is shown as Default whatever name is stored for it.
        const QString name = p.id == 0 ? pickText(m_kind, "Default")
                                       : QString::fromStdString(p.name);
        m_model->AddItem(
            PickItem(QVariant::fromValue<qlonglong>(p.id), name, TREE_NODE_SEQUENCE, icon).item);
    }
}

void KeyboardPickDlg::on_btnOK_clicked()
{
    QList<qint64> ids;
    // Asks only for nodes of this kind, so a checked folder adds no id of its own.
    m_model->GetCheckedIds(ids, ItemKind(), true, false);
    if (ids.isEmpty()) {
        PageMessages::ShowPop(1, pickText(m_kind, pickLookOf(m_kind).nothingChecked));
        return;
    }
    // The ids are already copied out, so clearing the checks loses nothing. After a refusal the
    // dialog stays open for another choice.
    m_model->ClearChecked();
    std::list<long long> chosen(ids.begin(), ids.end());
    const int rc = KeyboardLists::Add(m_kind, chosen);
    if (rc != 0) {
        PageMessages::ShowError(rc);
        return;
    }
    accept();
}

void KeyboardPickDlg::on_btnCancel_clicked()
{
    close();
}

void KeyboardPickDlg::OnFilter(const QString& keyword)
{
    m_model->Filter(keyword);
}

Keyboard_Device_Dlg::Keyboard_Device_Dlg(QWidget* parent)
    : KeyboardPickDlg(KeyboardKind::Camera, parent)
{}

Keyboard_Wall_Dlg::Keyboard_Wall_Dlg(QWidget* parent)
    : KeyboardPickDlg(KeyboardKind::Wall, parent)
{}

Keyboard_SeqRes_Dlg::Keyboard_SeqRes_Dlg(QWidget* parent)
    : KeyboardPickDlg(KeyboardKind::SeqRes, parent)
{}

#include "moc_keyboard_pick_dlg.cpp"
