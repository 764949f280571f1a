#include "vehicle/vehicle_form.h"

#include "common/service.h"
#include "vehicle/vehicle_config_form.h"
#include "vehicle/vehicle_lib_form.h"
#include "vehicle/vehicle_live_form.h"
#include "vehicle/vehicle_record_pages.h"

#include "svc_codes.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>

VehicleForm::VehicleForm(QWidget* parent)
    : PageForm(parent)
{
    setObjectName(QStringLiteral("VehicleForm"));
    SetPageId(TAB_PAGE_VEHICLE);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(5, 5, 5, 5);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    layout->addWidget(m_tabs);
    m_live = new VehicleLiveForm(m_tabs);
    m_passing = new VehicleRecordPassing(m_tabs);
    m_tasks = new VehicleConfigForm(m_tabs);
    m_alarms = new VehicleRecordAlarm(m_tabs);
    m_lib = new VehicleLibForm(m_tabs);
    for (QWidget* w : {static_cast<QWidget*>(m_live), static_cast<QWidget*>(m_passing),
                       static_cast<QWidget*>(m_tasks), static_cast<QWidget*>(m_alarms),
                       static_cast<QWidget*>(m_lib)})
        w->hide();
}

VehicleForm::~VehicleForm()
{
    delete m_live;
    delete m_passing;
    delete m_tasks;
    delete m_alarms;
    delete m_lib;
}

void VehicleForm::RefreshPage()
{
    while (m_tabs->count() > 0)
        m_tabs->removeTab(0);
    const bool live = svc()->SessionQueryUserPermission(SvcRight::VEHICLE_LIVE) != 0;
    const bool passing = svc()->SessionQueryUserPermission(SvcRight::VEHICLE_PASS_RECORDS) != 0;
    const bool tasks = svc()->SessionQueryUserPermission(SvcRight::VEHICLE_TASKS) != 0;
    const bool alarms = svc()->SessionQueryUserPermission(SvcRight::VEHICLE_ALARM_RECORDS) != 0;

    m_lib->show();
    m_lib->ResetQuery();
    m_tabs->addTab(m_lib, tr("Vehicle Library Management"));
    const struct
    {
        QWidget* page;
        bool shown;
        std::function<void()> clear;
        const char* title;
    } pages[] = {
        {m_tasks, tasks, [this] { m_tasks->ResetTaskList(); }, QT_TR_NOOP("Monitoring Task")},
        {m_live, live, [this] { m_live->ClearPage(); }, QT_TR_NOOP("Realtime Monitoring")},
        {m_alarms, alarms, [this] { m_alarms->ClearPage(); }, QT_TR_NOOP("Alarm Records")},
        {m_passing, passing, [this] { m_passing->ClearPage(); }, QT_TR_NOOP("Pass-Thru Records")},
    };
    for (const auto& p : pages) {
        if (!p.shown) {
            p.page->hide();
            continue;
        }
        p.page->show();
        p.clear();
        m_tabs->addTab(p.page, tr(p.title));
    }
    m_tabs->setCurrentIndex(0);
}

void VehicleForm::ResetPage()
{
    m_live->ResetPage();
}

#include "moc_vehicle_form.cpp"
