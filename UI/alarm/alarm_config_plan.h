#pragma once

// The "Alarm Plan" tab: every alarm plan with its time template and state,
// filtered by keyword; plans are added and edited in the wizard, and the
// checked ones deleted, enabled or disabled in one batch.

#include "dialogs/modal_runner.h"
#include "widgets/record_table_model.h"

#include "svc_alarm_plans.h"

#include <QList>
#include <QWidget>

class SearchEdit;
class TableViewEx;

namespace Ui {
class AlarmConfigPlan;
}

using AlarmConfigPlanModel = RecordTableModel<CAlarmPlanInfo>;

class AlarmConfigPlan : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmConfigPlan(QWidget* parent = nullptr);
    ~AlarmConfigPlan() override;

    void LoadPlans();

    const QList<CAlarmPlanInfo>& Plans() const { return m_plans; }
    AlarmConfigPlanModel* Model() const { return m_model; }
    TableViewEx* View() const { return oTableView; }
    SearchEdit* Search() const { return oSearchEdit; }

    // Runs the plan wizard.
    ModalRunner& Modal() { return m_modal; }

public slots:
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();
    void on_btnEnable_clicked();
    void on_btnDisable_clicked();
    void onFilter(const QString& keyword);
    void onAlarmTableViewHeaderClicked(int section);
    void mouseEnterEncView(const QModelIndex& index);

private:
    int RunWizard(qint64 planId);
    void SetPlansEnabled(int enable);
    bool CheckedItems(std::list<CBatchTaskResult>& items);

    Ui::AlarmConfigPlan* ui = nullptr;
    QList<CAlarmPlanInfo> m_plans;
    AlarmConfigPlanModel* m_model = nullptr;
    TableViewEx* oTableView = nullptr;
    SearchEdit* oSearchEdit = nullptr;
    ModalRunner m_modal;
};
