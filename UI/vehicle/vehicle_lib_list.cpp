/*
 * Rebuilds the library tree from the service on each reported event and turns button presses into
 * service calls or signals. A press first settles m_current and announces it through query_lib;
 * the edit, clear and delete steps then work on m_current, not on the pressed node. Adding and
 * renaming call the service directly, while clearing and deleting only ask the operator and emit
 * sig_del_lib for a receiver to carry out. These handlers leave the tree alone after a change:
 * OnReportEvent redraws it.
 */
#include "vehicle/vehicle_lib_list.h"

#include "common/service.h"
#include "dialogs/page_messages.h"
#include "imports/face_lib_dlg.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"
#include "widgets/search_edit.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QCursor>
#include <QSet>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// A node's text without its "(count)".
QString libBaseName(const QString& text)
{
    // The last bracket opens the count, so brackets inside the name survive: "Depot (A)(12)" gives
    // "Depot (A)". Text without a bracket comes back whole.
    const int open = text.lastIndexOf(QLatin1Char('('));
    return open < 0 ? text : text.left(open);
}

} // namespace

VehicleLibList::VehicleLibList(QWidget* parent)
    : QWidget(parent)
{
    // Lets the COMMON_ID argument of the signals pass through queued connections as well.
    qRegisterMetaType<COMMON_ID>("COMMON_ID");
    setObjectName(QStringLiteral("VehicleLibList"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
    m_search = new SearchEdit(this);
    m_search->setObjectName(QStringLiteral("oSearchEdit"));
    m_view = new TreeViewEx(this);
    m_view->setObjectName(QStringLiteral("treeView"));
    m_view->setFrameShape(QFrame::NoFrame);
    layout->addWidget(m_search);
    layout->addWidget(m_view);
    m_model = new TreeModel(m_view, false);
    m_delegate = new TreeItemDelegate(false, true, this);
    m_view->setModel(m_model);
    m_view->setItemDelegate(m_delegate);
    m_search->SetInGroup(true);
    connect(m_view, &TreeViewEx::click_left_button, this, &VehicleLibList::on_pushTreeItemButton);
    connect(m_view, &TreeViewEx::mouse_over_button, this, &VehicleLibList::OnMouseOverTreeButton);
    connect(m_search, &SearchEdit::input_changed, this, &VehicleLibList::onFilter);
    // Attached last, because an event leads straight into RefreshTree, which needs the model and
    // view built above.
    m_events.Attach({EVENT_GROUP_VEHICLE_LIB});
}

VehicleLibList::~VehicleLibList()
{
    // Events are cut off before the model goes, since a late one would rebuild a deleted model.
    m_events.Detach();
    delete m_model;
}

void VehicleLibList::ResetTree()
{
    RefreshTree(false);
    m_current = -1;
}

void VehicleLibList::RefreshTree(bool keepState)
{
    m_model->BeginUpdate(keepState);
    std::list<CVehicleLibInfo> libs;
    svc()->VehicleGetAllLib(libs);
    StyleSheet* styles = StyleSheet::GetInstance();
    // Stays null until the root library turns up in the list. The other libraries are added
    // beneath it, so the service has to deliver the root library first.
    TreeItem* root = nullptr;
    for (const CVehicleLibInfo& lib : libs) {
        TreeItem item;
        // Library ids are 64-bit: the item keeps them whole.
        item.bean.id = QVariant::fromValue<qlonglong>(lib.lLibId);
        item.iconPath = QStringLiteral(":/pic/widget/folder_unexpand.png");
        if (lib.nMonitor)
            item.overlayPictures << QStringLiteral(":/pic/status/monitor_sign.png");
        if (lib.lLibId == SvcVehicles::kRootLibraryId) {
            item.bean.name = QStringLiteral("%1(%2)").arg(tr("Root Library")).arg(lib.nVehicleNum);
            item.SetButtons(
                {qMakePair(int(BTN_NEW), QStringLiteral(":/pic/button/add_3_normal.png")),
                 qMakePair(int(BTN_CLEAR), QStringLiteral(":/pic/button/empty_nomal.png"))});
            item.SetHoverPictures({QStringLiteral(":/pic/button/add_3_active.png"),
                                   QStringLiteral(":/pic/button/empty_active.png")});
            root = m_model->AddItem(item, nullptr);
            continue;
        }
        item.bean.name = QStringLiteral("%1(%2)").arg(QString::fromStdString(lib.strLibName),
                                                      QString::number(lib.nVehicleNum));
        item.SetButtons(
            {qMakePair(int(BTN_EDIT), styles->GetStyle(StyleId::BUTTON_EDIT_NORMAL_15)),
             qMakePair(int(BTN_DELETE), styles->GetStyle(StyleId::BUTTON_DELETE_NORMAL_18))});
        item.SetHoverPictures({styles->GetStyle(StyleId::BUTTON_EDIT_ACTIVE_16),
                               styles->GetStyle(StyleId::BUTTON_DELETE_ACTIVE_19)});
        m_model->AddItem(item, root);
    }
    m_model->EndUpdate(false, keepState);
    // Opens the top level after a fresh build so that the libraries beneath the root can be seen.
    // With keepState the view's expansion is not touched here.
    if (!keepState)
        m_view->expandToDepth(0);
}

QString VehicleLibList::NextNewName(const QStringList& childTexts)
{
    // Compares names without their counts, as "New Library1(3)" would otherwise never equal "New
    // Library1".
    QSet<QString> taken;
    for (const QString& t : childTexts)
        taken.insert(libBaseName(t));
    // Takes the lowest free number, filling gaps: with "New Library1(3)" and "New Library3(0)"
    // present, the result is "New Library2". The loop ends because the taken names are finite.
    for (int n = 1;; ++n) {
        const QString name = tr("New Library") + QString::number(n);
        if (!taken.contains(name))
            return name;
    }
}

void VehicleLibList::on_pushTreeItemButton(long button, const QModelIndex& index)
{
    TreeItem* node = m_model->ItemOf(index);
    if (!node || m_model->IsRoot(node))
        return;
    const qint64 id = TreeIdToInt64(node->bean.id);
    // m_current has to be set before the switch below, as EditLib, ClearLib and DeleteLib read it.
    // Pressing the library that is already current sends no second query.
    if (id != m_current) {
        m_current = id;
        emit query_lib(id);
    }
    switch (button) {
    case BTN_EDIT: EditLib(); break;
    case BTN_NEW: AddLib(node); break;
    case BTN_CLEAR: ClearLib(); break;
    case BTN_DELETE: DeleteLib(); break;
    default: break;
    }
}

void VehicleLibList::onFilter(QString text)
{
    m_model->Filter(text);
}

void VehicleLibList::OnMouseOverTreeButton(int button)
{
    // Indexed by button number, so the order must match BTN_EDIT, BTN_NEW, BTN_CLEAR and
    // BTN_DELETE.
    static const char* const tips[] = {QT_TR_NOOP("Edit"), QT_TR_NOOP("New Library"),
                                       QT_TR_NOOP("Clear All"), QT_TR_NOOP("Delete")};
    if (button >= 0 && button < 4)
        QToolTip::showText(QCursor::pos(), tr(tips[button]));
}

void VehicleLibList::AddLib(TreeItem* root)
{
    QStringList texts;
    for (int i = 0; i < root->ChildCount(); ++i)
        texts << root->Child(i)->bean.name;
    CVehicleLibInfo info;
    info.strLibName = NextNewName(texts).toStdString();
    if (const int rc = svc()->VehicleAddLib(info))
        PageMessages::ShowError(rc);
}

void VehicleLibList::EditLib()
{
    CVehicleLibInfo info;
    if (const int rc = svc()->VehicleGetLibInfo(m_current, info)) {
        PageMessages::ShowError(rc);
        return;
    }
    FaceLibDlg dlg(1, QString::fromStdString(info.strLibName), this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    QString name;
    dlg.GetLibName(name);
    // Only the name is replaced in the record read above; its other fields go back as the service
    // gave them.
    info.strLibName = name.toStdString();
    if (const int rc = svc()->VehicleEditLib(info))
        PageMessages::ShowError(rc);
}

void VehicleLibList::ClearLib()
{
    CVehicleLibInfo info;
    svc()->VehicleGetLibInfo(m_current, info);
    if (info.nVehicleNum == 0)
        return;
    // Emits the same signal as DeleteLib. The clear button is put on the root library alone, so
    // the receiver can tell the two apart by the id.
    if (PageMessages::AskYesNo(tr("Clear all the plates in the library?")) == 1)
        emit sig_del_lib(m_current);
}

void VehicleLibList::DeleteLib()
{
    if (svc()->isVehicleLibMonitor(m_current)) {
        PageMessages::ShowBox(
            tr("This vehicle library is in use for monitoring and cannot be deleted."));
        return;
    }
    if (PageMessages::AskYesNo(tr("Are you sure you want to delete it?")) == 1)
        emit sig_del_lib(m_current);
}

void VehicleLibList::OnReportEvent(const ServiceEvent& event)
{
    // With p2 equal to 1, an event for the root library queries the current library again. One
    // that names the current library resets m_current to -1 and queries -1, so that listeners drop
    // it too. The tree is rebuilt afterwards in either case, and for the other events as well.
    if (event.code == SvcEvent::VEHICLE_LIB_CHANGED && int(event.p2) == 1) {
        const qint32 lib = qint32(event.p1);
        if (lib == SvcVehicles::kRootLibraryId) {
            emit query_lib(m_current);
        } else if (lib == m_current) {
            m_current = -1;
            emit query_lib(-1);
        }
    }
    RefreshTree(true);
}

#include "moc_vehicle_lib_list.cpp"
