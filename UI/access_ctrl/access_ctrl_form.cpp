#include "access_ctrl/access_ctrl_form.h"

#include "access_ctrl/accessctrl_chnform.h"
#include "access_ctrl/accessctrl_visitorinfo.h"
#include "access_ctrl/acs_black_list.h"
#include "access_ctrl/acs_inout_record.h"
#include "access_ctrl/acs_permission_groups.h"
#include "common/service.h"

#include "svc_codes.h"

#include <QTabWidget>
#include <QVBoxLayout>

AccessctrlVisitorCfg::AccessctrlVisitorCfg(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AccessctrlVisitorCfg"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(10, 10, 10, 10);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    layout->addWidget(m_tabs);
    m_groups = new AccessctrlPermissionGroupInfo(m_tabs);
    m_blackList = new AccessctrlBlackListInfo(m_tabs);
    m_tabs->addTab(m_groups, tr("Permission Group"));
    m_tabs->addTab(m_blackList, tr("Black List"));
    m_tabs->setCurrentIndex(0);
    m_events.Attach({EVENT_GROUP_VISITOR});
}

AccessctrlVisitorCfg::~AccessctrlVisitorCfg()
{
    // No event may reach the tabs while they go.
    m_events.Detach();
}

void AccessctrlVisitorCfg::ResetPage()
{
    m_groups->ResetPage();
    m_blackList->ResetPage();
    m_tabs->setCurrentIndex(0);
    m_loaded = false;
}

void AccessctrlVisitorCfg::Reload()
{
    m_loaded = true;
    m_groups->RefreshPermissionGroups();
    m_blackList->RefreshBlackList();
}

void AccessctrlVisitorCfg::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_loaded)
        Reload();
}

void AccessctrlVisitorCfg::OnReportEvent(const ServiceEvent& event)
{
    if (event.code == SvcEvent::PERMISSION_GROUPS)
        m_groups->RefreshPermissionGroups();
    else if (event.code == SvcEvent::BLACK_LIST)
        m_blackList->RefreshBlackList();
}

AccessCtrlForm::AccessCtrlForm(QWidget* parent)
    : PageForm(parent)
{
    setObjectName(QStringLiteral("AccessCtrlForm"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    layout->addWidget(m_tabs);
    m_doors = new AccessCtrlChnForm(m_tabs);
    m_visitors = new AccessCtrlVisitorInfo(m_tabs);
    m_records = new AccessCtrlRecordForm(m_tabs);
    m_visitorCfg = new AccessctrlVisitorCfg(m_tabs);
    m_doors->hide();
    m_visitors->hide();
    m_records->hide();
    m_visitorCfg->hide();
}

void AccessCtrlForm::RefreshPage()
{
    while (m_tabs->count() > 0)
        m_tabs->removeTab(0);
    const bool records = svc()->SessionQueryUserPermission(SvcRight::DOOR_RECORDS) != 0;
    const bool doors = svc()->SessionQueryUserPermission(SvcRight::DOOR_CONTROL) != 0;
    const bool visitors = svc()->SessionQueryUserPermission(SvcRight::DOOR_VISITORS) != 0;
    // The groups and the black list change who may pass: their own right.
    const bool config = svc()->SessionQueryUserPermission(SvcRight::DOOR_ACCESS) != 0;
    const struct
    {
        QWidget* tab;
        QString title;
        bool shown;
    } tabs[] = {{m_doors, tr("Manual Control"), doors},
                {m_visitors, tr("Visitor Management"), visitors},
                {m_records, tr("Records Search"), records},
                {m_visitorCfg, tr("Visitor Config"), config}};
    for (const auto& t : tabs) {
        if (t.shown)
            m_tabs->addTab(t.tab, t.title);
        else
            t.tab->hide();
    }
    m_tabs->setCurrentIndex(0);
    // Another user may see other lists: they are read afresh.
    if (config && m_visitorCfg->isVisible())
        m_visitorCfg->Reload();
    else
        m_visitorCfg->ResetPage();
}

void AccessCtrlForm::ResetPage()
{
    m_visitors->ResetPage();
    m_records->ResetPage();
    m_visitorCfg->ResetPage();
    m_tabs->setCurrentIndex(0);
}

#include "moc_access_ctrl_form.cpp"
