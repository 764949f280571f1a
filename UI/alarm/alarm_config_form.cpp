#include "alarm/alarm_config_form.h"

#include "alarm/alarm_config_plan.h"

#include <QTabWidget>
#include <QVBoxLayout>

AlarmConfigForm::AlarmConfigForm(QWidget* parent)
    : PageForm(parent)
{
    setObjectName(QStringLiteral("AlarmConfigForm"));
    resize(904, 713);
    // Shown in a window of its own, it paints its own background.
    setAttribute(Qt::WA_StyledBackground, true);
    auto* column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setSpacing(0);
    column->setContentsMargins(5, 5, 5, 5);
    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    column->addWidget(tabWidget);
    m_plans = new AlarmConfigPlan(tabWidget);
    tabWidget->addTab(m_plans, tr("Alarm Plan"));
    // The "Alarm to Video Wall Task" list joins as the second tab and reloads
    // on event 75.
    m_plans->LoadPlans();
    m_events.Attach({EVENT_GROUP_ALARM_CONFIG});
}

AlarmConfigForm::~AlarmConfigForm()
{
    // First, so that no event reaches a list being destroyed.
    m_events.Detach();
}

void AlarmConfigForm::OnReportEvent(const ServiceEvent& event)
{
    switch (event.code) {
    case SvcEvent::ALARM_PLANS_CHANGED:
    case SvcEvent::ALARM_PLANS_CHANGED2: m_plans->LoadPlans(); break;
    default: break;
    }
}
