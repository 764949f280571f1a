#pragma once

// The plan-based alarm configuration page: the alarm plans in one tab, the
// alarm-to-video-wall tasks in the other. It reloads the list a library
// event concerns and does no service work of its own.

#include "app/page_form.h"
#include "common/observer_bridge.h"

class AlarmConfigPlan;
class AlarmConfigWall;
class QTabWidget;

namespace Ui {
class AlarmConfigForm;
}

class AlarmConfigForm : public PageForm
{
    Q_OBJECT
public:
    explicit AlarmConfigForm(QWidget* parent = nullptr);
    ~AlarmConfigForm() override;

    // Loaded at construction; reloaded only by events and the lists' own work.
    void RefreshPage() override {}

    QTabWidget* Tabs() const { return tabWidget; }
    AlarmConfigPlan* PlanList() const { return m_plans; }
    AlarmConfigWall* TaskList() const { return m_tasks; }

    void OnReportEvent(const ServiceEvent& event);

private:
    Ui::AlarmConfigForm* ui = nullptr;
    QTabWidget* tabWidget = nullptr;
    AlarmConfigPlan* m_plans = nullptr;
    AlarmConfigWall* m_tasks = nullptr;
    ObserverBridge<CEventBean> m_events{
        this,
        {SvcEvent::ALARM_PLANS_CHANGED, SvcEvent::ALARM_PLANS_CHANGED2, SvcEvent::ALARM_WALL_TASKS},
        &AlarmConfigForm::OnReportEvent};
};
