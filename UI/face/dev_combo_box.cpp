#include "face/dev_combo_box.h"

#include "service_manager.h"

#include <QHeaderView>
#include <QTimer>
#include <QTreeWidget>

namespace {

// The organisation that only gathers channels lists no devices of its own.
constexpr long long kChannelOrgId = 4;

// Organisation trees are shallow; the limit only guards against a cycle.
constexpr int kMaxOrgDepth = 32;

void GatherBelow(CServiceManager* svc, long long parent, long long skipOrg, int depth,
                 std::list<CDeviceBean>& devices)
{
    if (depth > kMaxOrgDepth)
        return;
    std::list<COrgBean> orgs;
    svc->OrgGetOrgList(parent, orgs);
    for (const COrgBean& org : orgs) {
        if (org.id == skipOrg)
            continue;
        svc->OrgGetDevList(org.id, devices);
        GatherBelow(svc, org.id, skipOrg, depth + 1, devices);
    }
}

} // namespace

void GatherOrgDevices(std::list<CDeviceBean>& devices, long long skipOrg)
{
    GatherBelow(CServiceManager::GetInstance(), 0, skipOrg, 0, devices);
}

DevComboBox::DevComboBox(QWidget* parent)
    : CustomBaseComboBox(parent)
    , m_tree(new QTreeWidget(this))
{
    m_tree->setRootIsDecorated(false);
    m_tree->header()->hide();
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    setModel(m_tree->model());
    setView(m_tree);
    RefreshDevices();
}

void DevComboBox::RefreshDevicesLater()
{
    // A site coming back on line sends a status event per device; each
    // refill reads every device of the site.
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QTimer::singleShot(0, this, [this] {
        m_refreshPending = false;
        RefreshDevices();
    });
}

void DevComboBox::RefreshDevices()
{
    const QString before = currentText();
    m_tree->clear();

    std::list<CDeviceBean> devices;
    GatherOrgDevices(devices, kChannelOrgId);

    for (const CDeviceBean& d : devices) {
        if ((d.capability & DEV_CAPABILITY_FACE) == 0 || !SvcIsOnlineStatus(d.status)
            || d.devClass == DEVICE_TYPE_ACCESS || d.kind == DEV_SUB_ACCESS_TERMINAL)
            continue;
        auto* item = new QTreeWidgetItem(m_tree);
        const QString name = QString::fromStdString(d.name);
        item->setText(0, name);
        item->setData(0, Qt::UserRole, QVariant::fromValue<qlonglong>(d.id));
        item->setToolTip(0, name);
    }
    // The blank entry only stands for "no device": blank beside devices, the
    // page showed every device's libraries under no device at all.
    if (m_tree->topLevelItemCount() == 0) {
        auto* empty = new QTreeWidgetItem(m_tree);
        empty->setText(0, QString());
        empty->setData(0, Qt::UserRole, -1);
    }

    setCurrentText(before);
    if (currentText() != before || currentIndex() < 0) {
        // The device shown went (or none was yet): the first one is shown.
        setCurrentIndex(0);
        emit activated(currentIndex());
    }
}

#include "moc_dev_combo_box.cpp"
