/*
 * Runs the alarm plan wizard on a private copy of the plan. The constructor reads the plan and
 * gives it to three pages, whose positions in the stacked widget are the step numbers 0 to 2.
 * Navigation goes through GoToStep, which checks the earlier steps before it shows a later one.
 * CheckSources carries the sources of step 1 over to the actions of step 2, so it runs both on
 * entering step 2 and before saving. OK gathers the pages into the plan, confirms that its time
 * template still exists and only then sends it to the service.
 */
#include "alarm/alarm_config_dialog.h"

#include "alarm/alarm_config_link_action.h"
#include "alarm/alarm_config_link_info.h"
#include "alarm/alarm_config_source.h"
#include "dialogs/my_messag_box.h"
#include "dialogs/page_messages.h"
#include "skin/style_sheet.h"
#include "skin/txt_rc.h"
#include "ui_alarm_config_dialog.h"

#include "service_manager.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

AlarmConfigDialog::AlarmConfigDialog(qint64 planId, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::AlarmConfigDialog)
{
    // The step and bottom buttons connect by their names here.
    ui->setupUi(this);
    SetTitle(windowTitle());
    btnGlobal = ui->btnGlobal;
    btnSrc = ui->btnSrc;
    btnLink = ui->btnLink;
    btnPrev = ui->btnPrev;
    btnNext = ui->btnNext;
    btnOK = ui->btnOK;
    btnCancel = ui->btnCancel;
    stackedWidget = ui->stackedWidget;
    m_captions[0] = ui->label;
    m_captions[1] = ui->label_2;
    m_captions[2] = ui->label_3;
    // Style selectors, set once the names have served the connections.
    btnPrev->setObjectName(QStringLiteral("btnStep"));
    btnNext->setObjectName(QStringLiteral("btnStep"));
    btnOK->setObjectName(QStringLiteral("btnOk"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->frame->setObjectName(QStringLiteral("AlarmCfgFrameTitle"));
    SetDefaultButton(btnNext);

    // An id of -1 means a new plan: nothing is read and the pages start from a default plan.
    m_add = planId == -1;
    if (!m_add) {
        if (const int rc = CServiceManager::GetInstance()->AlarmGetPlan(planId, m_plan)) {
            // Without the plan there are no steps for the buttons to use:
            // say why, and let exec() close the wizard.
            PageMessages::ShowError(rc);
            m_loaded = false;
            for (QPushButton* b : {btnGlobal, btnSrc, btnLink, btnPrev, btnNext, btnOK})
                b->setEnabled(false);
            // Leaves the three page pointers null. Methods that use the pages therefore test
            // m_loaded first or are reached only after such a test.
            return;
        }
    }
    m_global = new AlarmConfigLinkInfo(this);
    m_global->LoadPlan(m_plan);
    // The insert positions 0, 1 and 2 must match the step numbers, as CurrentStep returns the
    // stack index and GoToStep sets it.
    stackedWidget->insertWidget(0, m_global);
    m_source = new AlarmConfigSource(this);
    m_source->SetAlarmSrcList(m_plan.rules);
    stackedWidget->insertWidget(1, m_source);
    m_link = new AlarmConfigLinkAction(this);
    // Brings in the saved rules with their actions. Later calls to SetAlarmSources only add or
    // drop sources and keep the actions of those that stay.
    m_link->SetPlanSources(m_plan.rules);
    stackedWidget->insertWidget(2, m_link);
    GoToStep(0);
}

AlarmConfigDialog::~AlarmConfigDialog()
{
    delete ui;
}

int AlarmConfigDialog::exec()
{
    if (!m_loaded) {
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    return DialogEx::exec();
}

int AlarmConfigDialog::CurrentStep() const
{
    return stackedWidget->currentIndex();
}

void AlarmConfigDialog::on_btnGlobal_clicked()
{
    GoToStep(0);
}

void AlarmConfigDialog::on_btnSrc_clicked()
{
    GoToStep(1);
}

void AlarmConfigDialog::on_btnLink_clicked()
{
    GoToStep(2);
}

void AlarmConfigDialog::on_btnPrev_clicked()
{
    // On the first step this asks for step -1, which GoToStep refuses.
    GoToStep(CurrentStep() - 1);
}

void AlarmConfigDialog::on_btnNext_clicked()
{
    if (!m_loaded)
        return;
    // An index of -1 means that no time template is chosen. The test needs the first page, hence
    // the m_loaded test before it.
    if (m_global->TemplateIndex() == -1) {
        MyMessagBox::ShowMessage(2, tr("Please select one time template."));
        return;
    }
    GoToStep(CurrentStep() + 1);
}

void AlarmConfigDialog::on_btnCancel_clicked()
{
    reject();
}

// More than a test: on success it also brings the rules of the last page in line with the current
// sources. Skipping it before a save would store actions for removed sources and miss new ones.
bool AlarmConfigDialog::CheckSources()
{
    QList<CAlarmSrcBean> sources;
    m_source->GetAlarmSrcList(sources);
    if (sources.isEmpty()) {
        PageMessages::ShowPop(0, tr("Please add at least one alarm source."));
        return false;
    }
    m_link->SetAlarmSources(sources);
    return true;
}

void AlarmConfigDialog::GoToStep(int step)
{
    if (!m_loaded || step < 0 || step > 2)
        return;
    if (step >= 1) {
        // Applies to going back from step 2 to step 1 as well. On failure the current page and its
        // buttons stay as they are.
        if (!m_global->CheckInput() || m_global->CheckNameExists(m_plan.id))
            return;
    }
    switch (step) {
    case 0:
        btnPrev->hide();
        btnNext->show();
        btnOK->hide();
        break;
    case 1:
        btnPrev->show();
        btnNext->show();
        // OK is offered from here on, so a plan can be saved without opening the actions page;
        // on_btnOK_clicked therefore calls CheckSources itself.
        btnOK->show();
        SetDefaultButton(btnNext);
        break;
    case 2:
        if (!CheckSources()) {
            // Recurses once at most, since step 1 does not call CheckSources.
            GoToStep(1);
            return;
        }
        btnPrev->show();
        btnNext->hide();
        btnOK->show();
        SetDefaultButton(btnOK);
        break;
    }
    ShowStepLooks(step);
    stackedWidget->setCurrentIndex(step);
}

void AlarmConfigDialog::ShowStepLooks(int step)
{
    // Each step shows its number on the skin's step markers: the current one
    // filled, the others quiet until hovered.
    constexpr int kFirstStepPicture = 690; // then per step: current, quiet
    StyleSheet* styles = StyleSheet::GetInstance();
    QPushButton* buttons[3] = {btnGlobal, btnSrc, btnLink};
    for (int i = 0; i < 3; ++i) {
        // The style selectors use the object names, and these three buttons keep the ones from the
        // form, unlike the buttons renamed in the constructor.
        const QString name = buttons[i]->objectName();
        const QString current = styles->GetStyle(kFirstStepPicture + 2 * i);
        if (i == step) {
            buttons[i]->setStyleSheet(
                QStringLiteral("QPushButton#%1{background-image:url(%2);border:none;}")
                    .arg(name, current));
            m_captions[i]->setStyleSheet(QStringLiteral("QLabel{color:#FF9933;}"));
        } else {
            const QString quiet = styles->GetStyle(kFirstStepPicture + 2 * i + 1);
            buttons[i]->setStyleSheet(
                QStringLiteral("QPushButton#%1{background-image:url(%2);border:none;} "
                               "#%1:hover{background-image:url(%3);border:none;}")
                    .arg(name, quiet, current));
            m_captions[i]->setStyleSheet(QString());
        }
    }
}

void AlarmConfigDialog::on_btnOK_clicked()
{
    if (!m_loaded)
        return;
    if (!CheckSources()) {
        GoToStep(1);
        return;
    }
    // Writes the pages into m_plan before the service is asked, so the entries survive in the
    // wizard when a later step fails.
    m_global->SavePlan(m_plan);
    m_link->SaveActions(m_plan.rules);
    CServiceManager* svc = CServiceManager::GetInstance();
    // Read afresh, because the template may have been deleted while the wizard was open.
    std::list<CPlanTemplateInfo> templates;
    if (const int rc = svc->TemplateGetAll(templates)) {
        PageMessages::ShowError(rc);
        return;
    }
    bool found = false;
    for (const CPlanTemplateInfo& t : templates)
        found = found || t.id == m_plan.templateId;
    if (!found) {
        m_plan.templateId = -1;
        // Reloads the first page from the plan just saved into, so the name and other entries stay
        // while the missing template is cleared and the user can choose another.
        m_global->LoadPlan(m_plan);
        GoToStep(0);
        m_global->ClearTemplate();
        MyMessagBox::ShowMessage(2, tr("The time template has been deleted."));
        return;
    }
    const int rc = m_add ? svc->AlarmAddPlan(m_plan) : svc->AlarmModifyPlan(m_plan.id, m_plan);
    if (rc != 0) {
        // A refusal leaves the wizard open, and OK can be pressed again with the same entries.
        PageMessages::ShowError(rc);
        return;
    }
    accept();
}

#include "moc_alarm_config_dialog.cpp"
