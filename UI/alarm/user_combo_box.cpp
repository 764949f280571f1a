/*
 * Fills two combo boxes whose pop-up is a QTreeWidget serving as both model and view. UserComboBox
 * rebuilds its tree from the library in showPopup, while AlarmTypeComboBox does so only when
 * SetShowAll or RefreshTree is called and is empty until then. Entries carry their value under
 * Qt::UserRole, apart from the text shown: a user name in the first, a number in the second.
 */
#include "alarm/user_combo_box.h"

#include "dialogs/pop_info.h"
#include "skin/txt_err_code.h"
#include "texts/alarm_texts.h"

#include "service_manager.h"

#include <QHeaderView>
#include <QTreeWidget>

#include <list>

UserComboBox::UserComboBox(QWidget* parent)
    : CustomBaseComboBox(parent)
{
    m_pTree = new QTreeWidget(this);
    m_pTree->setRootIsDecorated(false);
    m_pTree->header()->hide();
    m_pTree->setSelectionMode(QAbstractItemView::SingleSelection);
    // The model has to come before the view: setView gives the view the combo's model, and a
    // QTreeWidget accepts no model but its own.
    setModel(m_pTree->model());
    setView(m_pTree);
    // Gives the closed combo a text before its first opening.
    auto* all = new QTreeWidgetItem(m_pTree, {tr("All")});
    all->setData(0, Qt::UserRole, tr("All"));
    setCurrentIndex(0);
}

bool UserComboBox::RefreshUsers()
{
    m_pTree->clear();
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CUserBean> users;
    int rc = svc->UserQueryElement(users);
    CUserBean me;
    if (rc == 0)
        rc = svc->SessionQueryUserInfo(me);
    // Shows the first error met; if the users could not be read, the session is not asked.
    if (rc != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
        return false;
    }
    auto* all = new QTreeWidgetItem(m_pTree, {tr("All")});
    all->setData(0, Qt::UserRole, tr("All"));
    // For a user of level 2, those of level 3 and above are listed and others of level 1 or 2 are
    // not; the user's own entry passes by name.
    for (const CUserBean& u : users) {
        // Lower ranks have higher level numbers; of one's own rank or above
        // only oneself is listed.
        if (u.level > me.level || u.name == me.name) {
            const QString name = QString::fromUtf8(u.name.c_str());
            auto* item = new QTreeWidgetItem(m_pTree, {name});
            item->setData(0, Qt::UserRole, name);
            item->setToolTip(0, name);
        }
    }
    m_pTree->expandAll();
    // Clearing the tree removed the chosen item, so each rebuild selects "All" again.
    setCurrentIndex(0);
    return true;
}

void UserComboBox::showPopup()
{
    if (!RefreshUsers())
        return;
    CustomBaseComboBox::showPopup();
}

AlarmTypeComboBox::AlarmTypeComboBox(QWidget* parent)
    : CustomBaseComboBox(parent)
{
    m_pTree = new QTreeWidget(this);
    m_pTree->setRootIsDecorated(false);
    m_pTree->header()->hide();
    m_pTree->setSelectionMode(QAbstractItemView::SingleSelection);
    setModel(m_pTree->model());
    setView(m_pTree);
}

void AlarmTypeComboBox::SetShowAll(bool showAll)
{
    m_bShowAll = showAll;
    RefreshTree();
}

void AlarmTypeComboBox::AddAlarmTypeItem(QTreeWidgetItem* group, int type)
{
    auto* item = new QTreeWidgetItem(group, {GetAlarmTypeText(type, -1)});
    item->setData(0, Qt::UserRole, type);
}

void AlarmTypeComboBox::RefreshTree()
{
    m_pTree->clear();
    if (m_bShowAll) {
        auto* all = new QTreeWidgetItem(m_pTree, {tr("All")});
        all->setData(0, Qt::UserRole, kAllData);
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    CDeviceVerInfo version;
    svc->GetDevVersion(version);
    auto hasEntry = [&version](int code) {
        for (const CDeviceVerEntry& e : version.entries) {
            if (e.code == code)
                return true;
        }
        return false;
    };
    for (int group : {5000, 5001, 5002, 5003, 5004, 5005, 5006, 5008}) {
        // These two groups are single entries without children. They appear only if the version
        // data has code 10 or 14 respectively, and carry 701 or 801 in place of the group number.
        if (group == 5005 || group == 5006) {
            if (hasEntry(group == 5005 ? 10 : 14)) {
                auto* item = new QTreeWidgetItem(m_pTree, {GetAlarmGroupText(group)});
                item->setData(0, Qt::UserRole, group == 5005 ? 701 : 801);
            }
            continue;
        }
        std::list<long long> types;
        svc->GetAlarmType(group, types);
        // A group for which the library names no types gets no node.
        if (types.empty())
            continue;
        auto* item = new QTreeWidgetItem(m_pTree, {GetAlarmGroupText(group)});
        // Group nodes hold the group number and their children the alarm type, so whoever reads
        // the role can get either.
        item->setData(0, Qt::UserRole, group);
        for (long long type : types) {
            if (m_bShowAll && svc->IsRecoverAlarm(int(type)))
                continue;
            AddAlarmTypeItem(item, int(type));
        }
    }
    m_pTree->expandAll();
}

#include "moc_user_combo_box.cpp"
