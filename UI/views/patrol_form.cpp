#include "views/patrol_form.h"

#include "ui_patrol_form.h"

#include "views/patrol_dlg.h"
#include "widgets/custom_btn.h"
#include "widgets/search_edit.h"
#include "widgets/tableview_ex.h"

#include "service_manager.h"

PatrolForm::PatrolForm(QWidget* parent)
    : RecordListPage(parent, SvcEvent::PATROLS_CHANGED)
    , ui(new Ui::PatrolForm)
{
    // The tool bar's buttons connect by their names here.
    ui->setupUi(this);
    ui->TablePanelFrame->setObjectName(QStringLiteral("PanelBackgroud"));
    SetUpList(ui->btnAdd, ui->btnEdit, ui->btnDel, ui->oSearchEdit, ui->oTableView,
              EVENT_GROUP_PATROL, "PatrolModel");
}

PatrolForm::~PatrolForm()
{
    delete ui;
}

int PatrolForm::QueryRecords(std::list<CPatrolBean>& out)
{
    if (const int rc = CServiceManager::GetInstance()->PatrolQueryElement(out, 1))
        return rc;
    return 0;
}

void PatrolForm::RunEditor(CPatrolBean* bean)
{
    PatrolDlg dlg(bean, this, true);
    Modal().Run(dlg);
}

int PatrolForm::DeleteRecords(std::list<CBatchTaskResult>& items)
{
    return CServiceManager::GetInstance()->PatrolDelElements(items);
}

#include "moc_patrol_form.cpp"
