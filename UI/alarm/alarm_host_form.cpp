#include "alarm/alarm_host_form.h"

#include "alarm/alarmhost_point_form.h"

#include "service_manager.h"
#include "svc_codes.h"

#include <QTabWidget>
#include <QVBoxLayout>

AlarmHostForm::AlarmHostForm(QWidget* parent)
    : PageForm(parent)
{
    setObjectName(QStringLiteral("AlarmHostForm"));
    resize(400, 300);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(5, 5, 5, 5);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    layout->addWidget(m_tabs);
    // The tables outlive the tabs: each refresh adds them again by right.
    m_groups = new AlarmHostGroupForm(m_tabs);
    m_zones = new AlarmHostChnForm(m_tabs);
    m_groups->hide();
    m_zones->hide();
}

AlarmHostForm::~AlarmHostForm()
{
    m_tabs->clear();
    delete m_groups;
    delete m_zones;
}

void AlarmHostForm::RefreshPage()
{
    m_tabs->clear();
    CServiceManager* svc = CServiceManager::GetInstance();
    const bool partitions = svc->SessionQueryUserPermission(SvcRight::ALARM_HOST_PARTITIONS) != 0;
    const bool zones = svc->SessionQueryUserPermission(SvcRight::ALARM_HOST_ZONES) != 0;
    // A table not added as a tab keeps the tab widget as parent; hidden, it
    // stays out of sight.
    if (partitions)
        m_tabs->addTab(m_groups, tr("Partition"));
    m_groups->setVisible(partitions);
    if (zones)
        m_tabs->addTab(m_zones, tr("Zone"));
    m_zones->setVisible(zones);
    m_tabs->setCurrentIndex(0);
}

#include "moc_alarm_host_form.cpp"
