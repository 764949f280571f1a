#include "imports/access_face_lib_list.h"

#include "ui_access_face_lib_list.h"

#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
#include "imports/access_face_lib_dlg.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include "service_manager.h"

#include <QCursor>
#include <QHeaderView>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>

namespace {

// Hover buttons of the nodes.
enum LIB_BUTTON_E { BTN_EDIT = 0, BTN_NEW = 1, BTN_DELETE = 2 };

void ShowError(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text));
}

void ShowErrorCode(int code)
{
    ShowError(TxtErrCode::GetInstance()->GetErrText(code));
}

void AppendOrgDevices(ORG_ID org, std::list<CDeviceBean>& devices)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<COrgBean> orgs;
    svc->OrgGetOrgList(org, orgs);
    for (const COrgBean& o : orgs) {
        svc->OrgGetDevList(o.id, devices);
        AppendOrgDevices(o.id, devices);
    }
}

} // namespace

// ---------------------------------------------------------------------------

AccessDevComboBox::AccessDevComboBox(QWidget* parent)
    : CustomBaseComboBox(parent)
    , m_pList(new QTreeWidget(this))
{
    m_pList->setColumnCount(2);
    m_pList->setRootIsDecorated(false);
    m_pList->header()->hide();
    m_pList->setColumnHidden(1, true);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    setModel(m_pList->model());
    setView(m_pList);
    Reload();
}

bool AccessDevComboBox::IsOnlineFaceTerminal(const CDeviceBean& device)
{
    return device.devClass == DEVICE_TYPE_ACCESS && device.kind == DEV_SUB_ACCESS_TERMINAL
           && (device.capability & DEV_CAPABILITY_ACCESS_FACE) != 0
           && SvcIsOnlineStatus(device.status);
}

void AccessDevComboBox::CollectAllDevices(std::list<CDeviceBean>& devices)
{
    // Terminals may sit in any organisation of the site, not only the top ones.
    AppendOrgDevices(0, devices);
}

qint64 AccessDevComboBox::CurrentDeviceId() const
{
    const int row = currentIndex();
    if (row < 0 || row >= m_pList->topLevelItemCount())
        return 0;
    return m_pList->topLevelItem(row)->data(0, Qt::UserRole).toLongLong();
}

void AccessDevComboBox::ReloadLater()
{
    // A site coming back on line sends a status event per device; each
    // reload reads every device of the site.
    if (m_reloadPending)
        return;
    m_reloadPending = true;
    QTimer::singleShot(0, this, [this] {
        m_reloadPending = false;
        Reload();
    });
}

void AccessDevComboBox::Reload()
{
    const qint64 before = CurrentDeviceId();
    m_pList->clear();
    std::list<CDeviceBean> devices;
    CollectAllDevices(devices);
    int keep = -1;
    for (const CDeviceBean& d : devices) {
        if (!IsOnlineFaceTerminal(d))
            continue;
        const QString name = QString::fromStdString(d.name);
        auto* item = new QTreeWidgetItem(m_pList);
        item->setText(0, name);
        item->setData(0, Qt::UserRole, QVariant(qlonglong(d.id)));
        item->setToolTip(0, name);
        item->setData(1, Qt::UserRole, name);
        if (d.id == before)
            keep = m_pList->topLevelItemCount() - 1;
    }
    if (m_pList->topLevelItemCount() > 0)
        setCurrentIndex(keep >= 0 ? keep : 0);
    else
        setCurrentIndex(-1);
    if (CurrentDeviceId() != before)
        emit activated(currentIndex());
}

// ---------------------------------------------------------------------------

AccessFaceLibList::AccessFaceLibList(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AccessFaceLibList)
{
    ui->setupUi(this);
    m_pModel = new TreeModel(ui->treeView, false);
    ui->treeView->setModel(m_pModel);
    m_pDelegate = new TreeItemDelegate(true, false);
    ui->treeView->setItemDelegate(m_pDelegate);
    ui->oSearchEdit->SetInGroup(true);

    connect(ui->treeView, &TreeViewEx::click_left_button, this,
            &AccessFaceLibList::slotPushTreeItemButton);
    connect(ui->treeView, &TreeViewEx::mouse_over_button, this,
            &AccessFaceLibList::slotMouseOverTreeButton);
    connect(ui->oDevBox, QOverload<int>::of(&QComboBox::activated), this,
            &AccessFaceLibList::slotQueryPeopleLib);
    connect(m_pModel, &TreeModel::check_changed, this, &AccessFaceLibList::sigCheckChanged);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &AccessFaceLibList::slotFilter);
    connect(ui->treeView, &TreeViewEx::sig_switch_style, this,
            &AccessFaceLibList::slotRefreshLibList, Qt::QueuedConnection);

    m_events.Attach({EVENT_GROUP_ACCESS_FACE_LIB, EVENT_GROUP_DEVICE});
}

AccessFaceLibList::~AccessFaceLibList()
{
    // The search edit still speaks while the form is torn down.
    disconnect(ui->oSearchEdit, nullptr, this, nullptr);
    m_events.Detach();
    // The view goes with the form; it must not paint with a deleted delegate.
    ui->treeView->setItemDelegate(nullptr);
    ui->treeView->setModel(nullptr);
    delete m_pModel;
    delete m_pDelegate;
    delete ui;
}

AccessDevComboBox* AccessFaceLibList::DeviceBox() const
{
    return ui->oDevBox;
}

void AccessFaceLibList::SetViewOptions(bool checkable, bool showSearch, bool showDeviceBox,
                                       bool manageMode, bool currentDeviceOnly)
{
    m_bCurrentDeviceOnly = showDeviceBox || currentDeviceOnly;
    m_pModel->SetCheckable(checkable);
    ui->oSearchEdit->setVisible(showSearch);
    ui->oDevBox->setVisible(showDeviceBox);
    m_bManageMode = manageMode;
}

void AccessFaceLibList::GetCheckedLibs(QList<qint64>& out) const
{
    m_pModel->GetCheckedIds(out, TREE_NODE_ACCESS_FACE_LIB, true, false);
}

void AccessFaceLibList::SetCheckedLibs(const QList<qint64>& ids)
{
    m_pModel->SetCheckedIds(ids, TREE_NODE_ACCESS_FACE_LIB);
}

void AccessFaceLibList::ResetTree()
{
    RefreshTree(false);
    m_lCurLibId = -1;
}

void AccessFaceLibList::CollectDevices()
{
    m_devIds.clear();
    m_capacities.clear();
    m_terminalNames.clear();
    if (m_bCurrentDeviceOnly) {
        m_devIds.append(ui->oDevBox->CurrentDeviceId());
        return;
    }
    std::list<CDeviceBean> devices;
    AccessDevComboBox::CollectAllDevices(devices);
    for (const CDeviceBean& d : devices) {
        if (AccessDevComboBox::IsOnlineFaceTerminal(d))
            m_devIds.append(d.id);
    }
}

void AccessFaceLibList::RefreshTree(bool keepState)
{
    m_pModel->BeginUpdate(keepState);
    CollectDevices();
    CServiceManager* svc = CServiceManager::GetInstance();
    QList<CFaceLibInfo> entries;
    for (qint64 devId : qAsConst(m_devIds)) {
        svc->AccessGetDevLib(devId, entries);
        AddDeviceItems(entries, devId);
    }
    m_pModel->EndUpdate(false, keepState);
    emit sigTreeRefresh();
    if (!m_strFilter.isEmpty())
        slotFilter(m_strFilter);
}

void AccessFaceLibList::AddDeviceItems(const QList<CFaceLibInfo>& entries, qint64 devId)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    StyleSheet* style = StyleSheet::GetInstance();
    CFaceLibCapacity& cap = m_capacities[devId];
    svc->GetAccessLibCap(devId, cap);
    const QString folder = style->GetStyle(StyleId::TREE_FOLDER_UNEXPAND);

    TreeItem* terminal = nullptr;
    for (const CFaceLibInfo& entry : entries) {
        TreeItem item;
        item.iconPath = folder;
        if (entry.id == 0) {
            m_terminalNames.insert(devId, entry.name);
            item.bean.kind = TREE_NODE_DEVICE;
            item.bean.id = QVariant(qlonglong(devId));
            if (m_bManageMode) {
                int members = 0;
                for (const CFaceLibInfo& e : entries)
                    members += e.id != 0 ? e.count : 0;
                item.bean.name = QStringLiteral("%1(%2)").arg(entry.name, QString::number(members));
                item.SetButtons({{BTN_NEW, style->GetStyle(StyleId::BUTTON_ADD_NORMAL)}});
                item.SetHoverPictures({style->GetStyle(StyleId::BUTTON_ADD_ACTIVE)});
            } else {
                svc->GetAccessLibCap(devId, cap);
                item.bean.name = QStringLiteral("%1(%2%3)")
                                     .arg(entry.name, tr("Free Space:"), QString::number(cap.free));
            }
            terminal = m_pModel->AddItem(item);
            continue;
        }
        item.bean.kind = TREE_NODE_ACCESS_FACE_LIB;
        item.bean.id = QVariant(qlonglong(entry.id));
        item.bean.name = QStringLiteral("%1(%2)").arg(entry.name, QString::number(entry.count));
        if (m_bManageMode) {
            item.SetButtons({{BTN_EDIT, style->GetStyle(StyleId::BUTTON_EDIT_NORMAL_15)},
                             {BTN_DELETE, style->GetStyle(StyleId::BUTTON_DELETE_NORMAL_18)}});
            item.SetHoverPictures({style->GetStyle(StyleId::BUTTON_EDIT_ACTIVE_16),
                                   style->GetStyle(StyleId::BUTTON_DELETE_ACTIVE_19)});
        }
        m_pModel->AddItem(item, terminal);
    }
}

QString AccessFaceLibList::MakeNewLibName(TreeItem* terminal) const
{
    const QString base = tr("New Library");
    for (int n = 1;; ++n) {
        const QString candidate = base + QString::number(n);
        bool taken = false;
        for (TreeItem* child : qAsConst(terminal->children)) {
            const QString& text = child->bean.name;
            const int open = text.lastIndexOf(QLatin1Char('('));
            if ((open < 0 ? text : text.left(open)) == candidate) {
                taken = true;
                break;
            }
        }
        if (!taken)
            return candidate;
    }
}

void AccessFaceLibList::slotPushTreeItemButton(long buttonId, const QModelIndex& index)
{
    TreeItem* node = m_pModel->ItemOf(index);
    if (!node || m_pModel->IsRoot(node))
        return;
    if (node->bean.kind == TREE_NODE_ACCESS_FACE_LIB) {
        const qint64 id = TreeIdToInt64(node->bean.id);
        if (id != m_lCurLibId) {
            m_lCurLibId = id;
            emit sigResetFaceLib();
            emit sigQueryLib(id);
        }
    }
    switch (buttonId) {
    case BTN_EDIT: EditLibrary(); break;
    case BTN_NEW: AddLibrary(node); break;
    case BTN_DELETE: DeleteLibrary(); break;
    default: break;
    }
}

QList<qint64> AccessFaceLibList::TerminalsWithoutLibrary() const
{
    QList<qint64> bare;
    QList<qint64> all;
    bool anyLibrary = false;
    bool anyChecked = false;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        TreeItem* t = m_pModel->ItemOf(m_pModel->index(row, 0));
        if (!t || t->bean.kind != TREE_NODE_DEVICE)
            continue;
        const qint64 id = TreeIdToInt64(t->bean.id);
        anyLibrary = anyLibrary || t->HasChildren();
        anyChecked = anyChecked || t->IsChecked();
        for (TreeItem* lib : qAsConst(t->children))
            anyChecked = anyChecked || lib->IsChecked();
        if (t->HasChildren())
            continue;
        all.append(id);
        if (t->IsChecked())
            bare.append(id);
    }
    if (bare.isEmpty() && !anyChecked && !anyLibrary)
        return all;
    return bare;
}

int AccessFaceLibList::CreateLibrary(qint64 devId, qint64& newId)
{
    TreeItem* terminal = nullptr;
    if (!m_pModel->FindItemById(nullptr, devId, TREE_NODE_DEVICE, &terminal) || !terminal)
        return SvcErr::NOT_FOUND;
    if (m_capacities.value(devId).total == 0)
        return 2100;
    CFaceLibInfo lib;
    lib.name = MakeNewLibName(terminal);
    lib.type = 3;
    const int rc = CServiceManager::GetInstance()->AccessAddLib(devId, lib);
    if (rc == 0)
        newId = lib.id;
    return rc;
}

void AccessFaceLibList::AddLibrary(TreeItem* terminal)
{
    qint64 made = -1;
    const int rc = CreateLibrary(TreeIdToInt64(terminal->bean.id), made);
    if (rc != 0)
        ShowErrorCode(rc);
}

void AccessFaceLibList::EditLibrary()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CFaceLibInfo lib;
    int rc = svc->GetAccessLibInfo(m_lCurLibId, lib);
    if (rc != 0) {
        ShowErrorCode(rc);
        return;
    }
    AccessFaceLibDlg dlg(lib.name, this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    dlg.GetLibName(lib.name);
    rc = svc->AccessEditLib(lib);
    if (rc != 0)
        ShowErrorCode(rc);
}

void AccessFaceLibList::DeleteLibrary()
{
    if (MyMessagBox::ShowMessage(1, tr("Do you want to delete it?"), QString(), QString()) != 1)
        return;
    const int rc = CServiceManager::GetInstance()->AccessDeleteLib(m_lCurLibId, 1);
    if (rc != 0)
        ShowErrorCode(rc);
}

void AccessFaceLibList::slotMouseOverTreeButton(int buttonId)
{
    QString tip;
    switch (buttonId) {
    case BTN_EDIT: tip = tr("Edit"); break;
    case BTN_NEW: tip = tr("New Library"); break;
    case BTN_DELETE: tip = tr("Delete"); break;
    default: return;
    }
    QToolTip::showText(QCursor::pos(), tip);
}

void AccessFaceLibList::slotFilter(QString keyword)
{
    m_strFilter = keyword;
    m_pModel->Filter(keyword);
}

void AccessFaceLibList::slotQueryPeopleLib(int /*index*/)
{
    RefreshTree(false);
    m_lCurLibId = -1;
    emit sigQueryLib(-1);
}

void AccessFaceLibList::slotRefreshLibList()
{
    RefreshTree(false);
}

void AccessFaceLibList::slotRefreshLater(bool suspend, bool refreshNow)
{
    m_bRefreshSuspended = suspend;
    if (refreshNow && !suspend)
        RefreshTree(true);
}

void AccessFaceLibList::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_nStyleMode == 0) {
        StyleSheet* style = StyleSheet::GetInstance();
        const QString colour = style->GetStyle(StyleId::COLOR_94);
        m_pDelegate->SetCustomColor(true, colour);
        ui->treeView->setStyleSheet(style->GetStyle(StyleId::SHEET_92).arg(colour));
    }
    CollectDevices();
    RefreshTree(true);
}

void AccessFaceLibList::slotReportEvent(const ServiceEvent& event)
{
    switch (event.code) {
    case SvcEvent::DEVICE_STATUS:
        ui->oDevBox->ReloadLater();
        if (m_lCurLibId >= 0 && (m_lCurLibId >> 32) == event.p1)
            emit sigQueryLib(m_lCurLibId);
        break;
    case SvcEvent::ACCESS_LIB_CHANGED:
        if (!m_bRefreshSuspended)
            RefreshTree(true);
        if (event.p2 == 0) {
            m_pModel->SelectItemById(QVariant(qlonglong(event.p1)), TREE_NODE_ACCESS_FACE_LIB);
            m_lCurLibId = event.p1;
            emit sigQueryLib(m_lCurLibId);
        } else if (event.p2 == 1 && event.p1 == m_lCurLibId) {
            m_lCurLibId = -1;
            emit sigQueryLib(-1);
        }
        break;
    default: break;
    }
}

#include "moc_access_face_lib_list.cpp"
