#include "face/face_lib_list.h"

#include "ui_face_lib_list.h"

#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "face/dev_combo_box.h"
#include "imports/face_lib_dlg.h"
#include "service_manager.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"
#include "texts/face_texts.h"
#include "widgets/search_edit.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QCursor>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>

#include <algorithm>

namespace {

// How long a run of member changes has to rebuild the tree once.
constexpr int kFaceLibListCountsDelayMs = 200;

void FaceLibListPop(int type, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text, QString(), -1, QString()));
}

QVariant IdVariant(qint64 id)
{
    return QVariant::fromValue<qlonglong>(id);
}

// The name of a node without its "(counts)" suffix.
QString BaseName(const QString& text)
{
    const int open = text.lastIndexOf(QLatin1Char('('));
    return open < 0 ? text : text.left(open);
}

} // namespace

FaceLibList::FaceLibList(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FaceLibList)
{
    // Library ids travel through queued connections and signal spies by name.
    qRegisterMetaType<COMMON_ID>("COMMON_ID");
    ui->setupUi(this);
    m_model = new TreeModel(ui->treeView, false);
    m_delegate = new TreeItemDelegate(true, false);
    ui->treeView->setModel(m_model);
    ui->treeView->setItemDelegate(m_delegate);
    ui->oSearchEdit->SetInGroup(true);

    connect(ui->treeView, &TreeViewEx::click_left_button, this,
            &FaceLibList::on_pushTreeItemButton);
    connect(ui->treeView, &TreeViewEx::mouse_over_button, this,
            &FaceLibList::OnMouseOverTreeButton);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &FaceLibList::onFilter);
    connect(ui->oDevBox, QOverload<int>::of(&QComboBox::activated), this,
            &FaceLibList::OnQueryPeopleLib);
    connect(m_model, &TreeModel::check_changed, this, &FaceLibList::check_changed);

    m_countsTimer = new QTimer(this);
    m_countsTimer->setSingleShot(true);
    m_countsTimer->setInterval(kFaceLibListCountsDelayMs);
    connect(m_countsTimer, &QTimer::timeout, this, [this] { RefreshTree(true); });

    m_events.Attach({EVENT_GROUP_FACE_LIB, EVENT_GROUP_FACE_TASK, EVENT_GROUP_DEVICE});
}

FaceLibList::~FaceLibList()
{
    m_events.Detach();
    ui->treeView->setItemDelegate(nullptr);
    ui->treeView->setModel(nullptr);
    delete m_delegate;
    delete m_model;
    delete ui;
}

void FaceLibList::SetDisplayMode(bool checkable, bool showSearch, bool showDeviceBox,
                                 bool showButtons, bool useDeviceBox)
{
    m_useDeviceBox = showDeviceBox || useDeviceBox;
    m_model->SetCheckable(checkable);
    ui->oSearchEdit->setVisible(showSearch);
    ui->oDevBox->setVisible(showDeviceBox);
    m_showButtons = showButtons;
}

void FaceLibList::GetCheckedLibIds(QList<COMMON_ID>& ids)
{
    ids.clear();
    QList<qint64> checked;
    m_model->GetCheckedIds(checked, NODE_LIBRARY, false, false);
    for (qint64 id : checked)
        ids.append(id);
}

void FaceLibList::SetCheckedLibIds(const QList<COMMON_ID>& ids)
{
    QList<qint64> list;
    for (COMMON_ID id : ids)
        list.append(id);
    m_model->SetCheckedIds(list, NODE_LIBRARY);
}

void FaceLibList::SetDeviceList(const QList<qint64>& ids)
{
    m_fixedDevices = true;
    m_deviceList = ids;
    RefreshTree(false);
}

void FaceLibList::ResetTree()
{
    RefreshTree(false);
    m_currentId = -1;
}

bool FaceLibList::NeedEnableFaceDetection() const
{
    const std::list<int>& states = m_smartStatus.states;
    return m_smartStatus.flag == 0 && std::find(states.begin(), states.end(), 0) != states.end();
}

void FaceLibList::EnableFaceDetection()
{
    const std::list<int>& functions = m_smartStatus.functions;
    const bool others = !functions.empty()
                        && std::find(functions.begin(), functions.end(), 0) == functions.end();
    const QString question =
        others ? tr("Enabling face detection will disable other smart function(s) of the "
                    "device. Continue?")
               : tr("Enable face detection?");
    if (MyMessagBox::ShowMessage(1, question) != 1)
        return;
    m_smartStatus.functions = {0};
    // Each device gets face detection alone; re-reading a device's status
    // below must not change what the next device is sent.
    const CDevSmartStatus wanted = m_smartStatus;
    const QList<qint64> devices = m_deviceList;
    for (qint64 deviceId : devices) {
        CDevSmartStatus sent = wanted;
        if (CServiceManager::GetInstance()->FaceSetDevSmartStatus(deviceId, sent) != 0) {
            m_smartStatus.flag = 1;
            m_smartStatus.functions.clear();
            m_smartStatus.states.clear();
            emit sigRefreshNotesStatus();
            FaceLibListPop(1, tr("Failed to enable face detection."));
        } else {
            RefreshSmartStatus(-1);
        }
    }
}

QString FaceLibList::MakeNewLibName(TreeItem* deviceNode) const
{
    const QString base = tr("New Library");
    int n = 1;
    bool taken = true;
    while (taken) {
        taken = false;
        const QString name = base + QString::number(n);
        for (int i = 0; deviceNode && i < deviceNode->ChildCount(); ++i) {
            if (BaseName(deviceNode->Child(i)->bean.name) == name) {
                taken = true;
                ++n;
                break;
            }
        }
    }
    return base + QString::number(n);
}

qint64 FaceLibList::ComboDeviceId() const
{
    QTreeWidgetItem* item = ui->oDevBox->Tree()->topLevelItem(ui->oDevBox->currentIndex());
    if (!item)
        return -1;
    return item->data(0, Qt::UserRole).toLongLong();
}

void FaceLibList::BuildDeviceList()
{
    if (m_fixedDevices)
        return;
    m_deviceList.clear();
    m_capacities.clear();
    if (m_useDeviceBox) {
        // No device in the box: no library to show (-1 would read every
        // device's libraries as though they were one device's).
        const qint64 device = ComboDeviceId();
        if (device != -1)
            m_deviceList.append(device);
        return;
    }
    std::list<CDeviceBean> devices;
    GatherOrgDevices(devices);
    for (const CDeviceBean& d : devices) {
        if (d.devClass != DEVICE_TYPE_ENCODER || d.kind == DEV_SUB_ACCESS_TERMINAL)
            continue;
        if ((d.capability & DEV_CAPABILITY_FACE) != 0 && SvcIsOnlineStatus(d.status))
            m_deviceList.append(d.id);
    }
}

void FaceLibList::RefreshTree(bool keepState)
{
    m_model->BeginUpdate(keepState);
    BuildDeviceList();
    QList<CFaceLibInfo> libs;
    for (qint64 deviceId : m_deviceList) {
        CServiceManager::GetInstance()->FaceGetAllLib(deviceId, libs);
        AddDeviceNodes(libs, deviceId);
    }
    m_model->EndUpdate(false, keepState);
    emit tree_refresh();
    if (!m_filterText.isEmpty())
        onFilter(m_filterText);
}

void FaceLibList::AddDeviceNodes(QList<CFaceLibInfo>& libs, qint64 deviceId)
{
    CFaceLibCapacity& cap = m_capacities[deviceId];
    CServiceManager::GetInstance()->FaceGetLibCap(deviceId, cap);
    StyleSheet* styles = StyleSheet::GetInstance();
    TreeItem* device = nullptr;
    for (const CFaceLibInfo& lib : libs) {
        TreeItem item;
        item.iconPath = styles->GetStyle(StyleId::TREE_FOLDER_UNEXPAND);
        if (lib.inUse)
            item.overlayPictures << styles->GetStyle(StyleId::STATUS_MONITOR_SIGN);
        if (lib.id == 0) {
            item.bean.id = IdVariant(deviceId);
            item.bean.kind = NODE_DEVICE;
            item.bean.name = QStringLiteral("%1(%2/%3)")
                                 .arg(lib.name, QString::number(cap.total - cap.free),
                                      QString::number(cap.total));
            if (m_showButtons) {
                item.SetButtons(
                    {qMakePair(int(BTN_NEW), styles->GetStyle(StyleId::BUTTON_ADD_NORMAL))});
                item.SetHoverPictures({styles->GetStyle(StyleId::BUTTON_ADD_ACTIVE)});
            }
            device = m_model->AddItem(item, nullptr);
            continue;
        }
        item.bean.id = IdVariant(lib.id);
        item.bean.kind = NODE_LIBRARY;
        item.bean.name = FaceTexts::LibraryText(lib.id, lib.name, lib.count);
        if (m_showButtons) {
            item.SetButtons(
                {qMakePair(int(BTN_EDIT), styles->GetStyle(StyleId::BUTTON_EDIT_NORMAL_15)),
                 qMakePair(int(BTN_DELETE), styles->GetStyle(StyleId::BUTTON_DELETE_NORMAL_18))});
            item.SetHoverPictures({styles->GetStyle(StyleId::BUTTON_EDIT_ACTIVE_16),
                                   styles->GetStyle(StyleId::BUTTON_DELETE_ACTIVE_19)});
        }
        m_model->AddItem(item, device);
    }
}

void FaceLibList::RefreshSmartStatus(qint64 deviceId)
{
    m_smartStatus.flag = 1;
    m_smartStatus.functions.clear();
    m_smartStatus.states.clear();
    if (deviceId == -1)
        deviceId = m_deviceList.isEmpty() ? -1 : m_deviceList.last();
    CServiceManager* svc = CServiceManager::GetInstance();
    CDeviceBean bean;
    if (svc->DevGetElement(deviceId, bean) == 0 && bean.kind == DEV_SUB_IPC) {
        if (svc->FaceGetDevSmartStatus(deviceId, m_smartStatus) != 0)
            FaceLibListPop(1, tr("Failed to obtain device VCA function status."));
    }
    emit sigRefreshNotesStatus();
}

void FaceLibList::ReportFailure(int code, qint64 deviceId)
{
    RefreshSmartStatus(deviceId);
    if (NeedEnableFaceDetection())
        FaceLibListPop(1, tr("You need to enable face detection for face library operations."));
    else
        FaceLibListPop(0, TxtErrCode::GetInstance()->GetErrText(code));
}

void FaceLibList::on_pushTreeItemButton(long button, const QModelIndex& index)
{
    TreeItem* node = m_model->ItemOf(index);
    if (!node || m_model->IsRoot(node))
        return;
    const qint64 id = TreeIdToInt64(node->bean.id);
    if (node->bean.kind == NODE_LIBRARY && id != m_currentId) {
        m_currentId = id;
        emit query_lib(id);
    } else if (node->bean.kind == NODE_DEVICE) {
        m_currentId = id;
        emit sig_del_member_list();
    }
    switch (button) {
    case BTN_EDIT: OnEditLib(node); break;
    case BTN_NEW: OnNewLib(node); break;
    case BTN_CLEAR: OnClearLib(); break;
    case BTN_DELETE: OnDeleteLib(node); break;
    default: break;
    }
}

void FaceLibList::OnMouseOverTreeButton(int id)
{
    QString tip;
    switch (id) {
    case BTN_EDIT: tip = tr("Edit"); break;
    case BTN_NEW: tip = tr("New Library"); break;
    case BTN_CLEAR: tip = tr("Clear All"); break;
    case BTN_DELETE: tip = tr("Delete"); break;
    default: return;
    }
    QToolTip::showText(QCursor::pos(), tip);
}

void FaceLibList::OnNewLib(TreeItem* node)
{
    const qint64 deviceId = TreeIdToInt64(node->bean.id);
    if (m_capacities.value(deviceId).free == 0) {
        FaceLibListPop(0, TxtErrCode::GetInstance()->GetErrText(2100));
        return;
    }
    CFaceLibInfo info;
    info.name = MakeNewLibName(node);
    const int rc = CServiceManager::GetInstance()->FaceAddLib(deviceId, info);
    if (rc != 0)
        ReportFailure(rc, deviceId);
}

void FaceLibList::OnEditLib(TreeItem* node)
{
    CFaceLibInfo info;
    CServiceManager* svc = CServiceManager::GetInstance();
    const int rc = svc->FaceGetLibInfo(m_currentId, info);
    if (rc != 0) {
        FaceLibListPop(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    FaceLibDlg dlg(0, info.name, this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    dlg.GetLibName(info.name);
    const int edit = svc->FaceEditLib(info);
    if (edit != 0)
        ReportFailure(edit, SvcDeviceOfLibrary(TreeIdToInt64(node->bean.id)));
}

void FaceLibList::OnDeleteLib(TreeItem* node)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->isFaceLibMonitor(m_currentId)) {
        MyMessagBox::ShowMessage(
            2, tr("This face library is in use for monitoring and cannot be edited."));
        return;
    }
    if (MyMessagBox::ShowMessage(1, tr("Do you want to delete it?")) != 1)
        return;
    const int rc = svc->FaceDeleteLib(m_currentId, 1);
    if (rc != 0)
        ReportFailure(rc, SvcDeviceOfLibrary(TreeIdToInt64(node->bean.id)));
}

void FaceLibList::OnClearLib()
{
    CFaceLibInfo info;
    CServiceManager::GetInstance()->FaceGetLibInfo(m_currentId, info);
    if (info.count == 0)
        return;
    if (MyMessagBox::ShowMessage(1, tr("Clear all the faces in the library?")) == 1)
        emit sig_del_lib(m_currentId);
}

void FaceLibList::OnReportEvent(const ServiceEvent& event)
{
    if (event.code == SvcEvent::DEVICE_STATUS) {
        ui->oDevBox->RefreshDevicesLater();
        if (m_currentId != -1 && SvcDeviceOfLibrary(m_currentId) == event.p1)
            emit query_lib(m_currentId);
    } else if (event.code == SvcEvent::FACE_LIB_PERSONS
               || event.code == SvcEvent::FACE_LIBS_PERSONS) {
        if (!m_importing && !m_countsTimer->isActive())
            m_countsTimer->start();
    } else if (event.code == SvcEvent::FACE_LIB_CHANGED) {
        const qint64 id = event.p1;
        if (event.p2 == 0) {
            m_model->SelectItemById(IdVariant(id), NODE_LIBRARY);
            m_currentId = id;
            emit query_lib(id);
        } else if (event.p2 == 1 && id == m_currentId) {
            m_currentId = -1;
            emit query_lib(-1);
        }
        RefreshTree(true);
    }
}

void FaceLibList::onFilter(QString text)
{
    if (!m_model)
        return;
    m_filterText = text;
    m_model->Filter(text);
}

void FaceLibList::OnQueryPeopleLib(int)
{
    BuildDeviceList();
    RefreshSmartStatus(-1);
    RefreshTree(false);
    m_currentId = -1;
    emit query_lib(-1);
}

void FaceLibList::OnRefreshLater(bool busy, bool refresh)
{
    m_importing = busy;
    if (refresh && !busy)
        RefreshTree(true);
}

void FaceLibList::slotRefreshNodeShow()
{
    QTreeWidgetItem* item = ui->oDevBox->Tree()->topLevelItem(ui->oDevBox->currentIndex());
    if (!item || item->data(0, Qt::UserRole).toInt() == -1)
        return;
    m_model->SelectItemById(IdVariant(m_currentId), NODE_DEVICE);
    m_model->SelectItemById(IdVariant(m_currentId), NODE_LIBRARY);
}

void FaceLibList::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_styleType == 0) {
        const QString colour = StyleSheet::GetInstance()->GetStyle(StyleId::COLOR_94);
        m_delegate->SetCustomColor(true, colour);
        ui->treeView->setStyleSheet(
            StyleSheet::GetInstance()->GetStyle(StyleId::SHEET_92).arg(colour));
    }
    BuildDeviceList();
    // Check marks are the caller's choice and outlive hiding (a wizard's
    // library page shown again after going back keeps them).
    RefreshTree(m_model->IsCheckable());
}

#include "moc_face_lib_list.cpp"
