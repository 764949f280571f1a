/*
 * Shows the alarm plans in a checkable table and runs the tool bar's actions on them. The plans
 * live in m_plans, which the model reads through a pointer, so a reload changes that list first
 * and refreshes the model afterwards. Delete, enable and disable collect the checked ids into a
 * batch, pass it to the service and reload whatever the outcome. Add and edit go through the
 * wizard and reload only when it was accepted.
 */
#include "alarm/alarm_config_plan.h"

#include "alarm/alarm_config_dialog.h"
#include "dialogs/page_messages.h"
#include "ui_alarm_config_plan.h"
#include "widgets/custom_btn.h"
#include "widgets/search_edit.h"
#include "widgets/tableview_ex.h"

#include "service_manager.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QVBoxLayout>

AlarmConfigPlan::AlarmConfigPlan(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmConfigPlan)
{
    // The tool bar's slots connect by their names here.
    ui->setupUi(this);
    // Object names may change only after setupUi, which has used the form's own names to connect
    // the slots.
    ui->ToolPanel->setObjectName(QStringLiteral("frame_bkg_white"));
    ui->btnAdd->SetIcons(12, 13, 14);
    ui->btnEdit->SetIcons(15, 16, 17);
    ui->btnDel->SetIcons(18, 19, 20);
    oTableView = ui->oTableView;
    oSearchEdit = ui->oSearchEdit;

    const char* const context = "AlarmConfigPlanModel";
    m_model = new AlarmConfigPlanModel(
        oTableView, &m_plans,
        AlarmConfigPlanModel::Headers(context,
                                      {QT_TRANSLATE_NOOP("AlarmConfigPlanModel", "Name"),
                                       QT_TRANSLATE_NOOP("AlarmConfigPlanModel", "Time Template"),
                                       QT_TRANSLATE_NOOP("AlarmConfigPlanModel", "Status")}),
        // Plans are checked by their whole 64-bit id.
        [](const CAlarmPlanInfo& p) { return qint64(p.id); },
        [context](const CAlarmPlanInfo& p, int column) -> QVariant {
            // Column 0 carries no text, so the three headers above belong to columns 1 to 3.
            switch (column) {
            case 0: return QString();
            case 1: return QString::fromStdString(p.name);
            case 2: {
                // Read afresh: templates are edited on the recording schedule page.
                CPlanTemplateInfo t;
                // A template that cannot be read leaves its cell empty; a message here would
                // appear whenever the table asks for the text.
                if (CServiceManager::GetInstance()->TempGetInfo(p.templateId, t) != 0)
                    return QString();
                return QString::fromStdString(t.name);
            }
            case 3:
                return QCoreApplication::translate(
                    context, p.enabled != 0 ? QT_TR_NOOP("Enabled") : QT_TR_NOOP("Disabled"));
            default: return QVariant();
            }
        });
    oTableView->setModel(m_model);
    oTableView->horizontalHeader()->setStretchLastSection(true);
    oTableView->setColumnWidth(0, 20);
    oTableView->setColumnWidth(1, 150);
    oTableView->setColumnWidth(2, 150);

    connect(oTableView, &QAbstractItemView::entered, this, &AlarmConfigPlan::mouseEnterEncView);
    connect(oTableView->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &AlarmConfigPlan::onAlarmTableViewHeaderClicked);
    connect(oSearchEdit, &SearchEdit::input_changed, this, &AlarmConfigPlan::onFilter);
}

AlarmConfigPlan::~AlarmConfigPlan()
{
    // The view is a child widget and outlives this destructor body, so it must let go of the model
    // before the model is deleted.
    oTableView->setModel(nullptr);
    delete m_model;
    delete ui;
}

void AlarmConfigPlan::LoadPlans()
{
    // Taken before the list is emptied, because the refresh can move the scroll bar; it is put
    // back once the rows exist again.
    const int scroll = oTableView->verticalScrollBar()->value();
    m_plans.clear();
    std::list<CAlarmPlanInfo> list;
    const int rc = CServiceManager::GetInstance()->AlarmGetAllPlans(list);
    // The checks go with the plans they named: kept over a failed load they
    // would let Delete remove plans no longer shown.
    m_model->ClearChecked();
    if (rc != 0) {
        // m_plans is already empty here, so the model must be refreshed before the message opens,
        // or the view would go on counting rows that are gone.
        m_model->RefreshModel();
        m_model->UpdateAllChecked();
        PageMessages::ShowError(rc);
        return;
    }
    for (const CAlarmPlanInfo& p : list)
        m_plans.append(p);
    m_model->RefreshModel();
    oTableView->verticalScrollBar()->setValue(scroll);
    m_model->UpdateAllChecked();
}

// Returns the dialog's result code. An id of -1 opens the wizard for a new plan, any other id for
// that plan.
int AlarmConfigPlan::RunWizard(qint64 planId)
{
    AlarmConfigDialog wizard(planId, this);
    return m_modal.Run(wizard);
}

void AlarmConfigPlan::on_btnAdd_clicked()
{
    if (RunWizard(-1) == QDialog::Accepted)
        LoadPlans();
}

void AlarmConfigPlan::on_btnEdit_clicked()
{
    const QList<qint64> checked = m_model->GetCheckedIds();
    if (checked.size() != 1) {
        PageMessages::ShowPop(0, tr("Please select one item."));
        return;
    }
    // The checked id is looked up among the loaded plans; if it is not there, nothing opens.
    for (const CAlarmPlanInfo& p : qAsConst(m_plans)) {
        if (p.id == checked.first()) {
            if (RunWizard(p.id) == QDialog::Accepted)
                LoadPlans();
            return;
        }
    }
}

// Appends one batch item per checked plan. With nothing checked it tells the user and returns
// false, and the callers then stop without calling the service or reloading.
bool AlarmConfigPlan::CheckedItems(std::list<CBatchTaskResult>& items)
{
    const QList<qint64> checked = m_model->GetCheckedIds();
    if (checked.isEmpty()) {
        PageMessages::ShowPop(0, tr("Please select at least one item."));
        return false;
    }
    for (qint64 id : checked) {
        CBatchTaskResult item;
        item.lId = id;
        items.push_back(item);
    }
    return true;
}

void AlarmConfigPlan::on_btnDel_clicked()
{
    std::list<CBatchTaskResult> items;
    if (!CheckedItems(items))
        return;
    // Only the answer 1 goes on; any other result leaves the plans and their checks as they are.
    if (PageMessages::AskYesNo(tr("Deleting the plan(s) may affect existing services. Continue?"))
        != 1) {
        return;
    }
    // A non-zero code means the call failed as a whole and is shown as one error. With zero, the
    // same list that went into the call is shown as the result of the batch.
    if (const int rc = CServiceManager::GetInstance()->AlarmDelPlan(items))
        PageMessages::ShowError(rc);
    else
        PageMessages::ShowBatchResult(items);
    // Reloading after a failure too keeps the table in step with the service if part of the batch
    // went through.
    LoadPlans();
}

void AlarmConfigPlan::SetPlansEnabled(int enable)
{
    std::list<CBatchTaskResult> items;
    if (!CheckedItems(items))
        return;
    if (const int rc = CServiceManager::GetInstance()->AlarmEnablePlan(enable, items))
        PageMessages::ShowError(rc);
    else
        PageMessages::ShowBatchResult(items);
    LoadPlans();
}

void AlarmConfigPlan::on_btnEnable_clicked()
{
    SetPlansEnabled(1);
}

void AlarmConfigPlan::on_btnDisable_clicked()
{
    SetPlansEnabled(0);
}

void AlarmConfigPlan::onFilter(const QString& keyword)
{
    m_model->SetFilter(keyword);
    // The filter changes which rows are shown, so the header's check state is worked out again.
    m_model->UpdateAllChecked();
}

void AlarmConfigPlan::onAlarmTableViewHeaderClicked(int section)
{
    m_model->OnHeaderPressed(section);
}

void AlarmConfigPlan::mouseEnterEncView(const QModelIndex& index)
{
    m_model->SetHoverRow(index.row());
}

#include "moc_alarm_config_plan.cpp"
