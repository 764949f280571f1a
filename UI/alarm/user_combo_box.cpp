#include "alarm/user_combo_box.h"

#include "dialogs/pop_info.h"
#include "skin/txt_err_code.h"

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
    setModel(m_pTree->model());
    setView(m_pTree);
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
    if (rc != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
        return false;
    }
    auto* all = new QTreeWidgetItem(m_pTree, {tr("All")});
    all->setData(0, Qt::UserRole, tr("All"));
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
    setCurrentIndex(0);
    return true;
}

void UserComboBox::showPopup()
{
    if (!RefreshUsers())
        return;
    CustomBaseComboBox::showPopup();
}
