#include "alarm/alarm_config_form.h"

#include "alarm/alarm_config_plan.h"
#include "alarm/alarm_config_wall.h"
#include "ui_alarm_config_form.h"

#include <QTabWidget>

AlarmConfigForm::AlarmConfigForm(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::AlarmConfigForm)
{
    ui->setupUi(this);
    // Shown in a window of its own, it paints its own background.
    setAttribute(Qt::WA_StyledBackground, true);
    tabWidget = ui->tabWidget;
    m_plans = new AlarmConfigPlan(tabWidget);
    tabWidget->addTab(m_plans, tr("Alarm Plan"));
    m_tasks = new AlarmConfigWall(tabWidget);
    tabWidget->addTab(m_tasks, tr("Alarm to Video Wall Task"));
    m_plans->LoadPlans();
    m_tasks->Refresh();
    m_events.Attach({EVENT_GROUP_ALARM_CONFIG});
}

AlarmConfigForm::~AlarmConfigForm()
{
    // First, so that no event reaches a list being destroyed.
    m_events.Detach();
    delete ui;
}

void AlarmConfigForm::OnReportEvent(const ServiceEvent& event)
{
    switch (event.code) {
    case SvcEvent::ALARM_PLANS_CHANGED:
    case SvcEvent::ALARM_PLANS_CHANGED2: m_plans->LoadPlans(); break;
    case SvcEvent::ALARM_WALL_TASKS: m_tasks->Refresh(); break;
    default: break;
    }
}

#include "moc_alarm_config_form.cpp"
