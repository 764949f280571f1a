/*
 * Ties the list page's query, edit and delete steps to the service manager's view calls and the
 * view editor dialog.
 */
#include "views/view_config_form.h"

#include "ui_view_config_form.h"

#include "views/view_config_dlg.h"
#include "widgets/custom_btn.h"
#include "widgets/search_edit.h"
#include "widgets/tableview_ex.h"

#include "service_manager.h"

ViewConfigForm::ViewConfigForm(QWidget* parent)
    : RecordListPage(parent, SvcEvent::VIEWS_CHANGED)
    , ui(new Ui::ViewConfigForm)
{
    // The tool bar's buttons connect by their names here.
    ui->setupUi(this);
    ui->TablePanelFrame->setObjectName(QStringLiteral("PanelBackgroud"));
    // Must follow setupUi, which creates the buttons, search edit and table passed here.
    SetUpList(ui->btnAdd, ui->btnEdit, ui->btnDel, ui->oSearchEdit, ui->oTableView,
              EVENT_GROUP_VIEW, "ViewConfigModel");
}

ViewConfigForm::~ViewConfigForm()
{
    delete ui;
}

int ViewConfigForm::QueryRecords(std::list<CViewBean>& out)
{
    // A nonzero code goes back unchanged before the filter runs, so only a successful query is
    // trimmed to kind 1.
    if (const int rc = CServiceManager::GetInstance()->ViewQueryElement(out, 1))
        return rc;
    // Default views belong to the library; only custom ones are managed here.
    out.remove_if([](const CViewBean& v) { return v.kind != 1; });
    return 0;
}

void ViewConfigForm::RunEditor(CViewBean* bean)
{
    // The dialog lives on the stack, so it is gone once Run returns.
    ViewConfigDlg dlg(bean, this);
    Modal().Run(dlg);
}

int ViewConfigForm::DeleteRecords(std::list<CBatchTaskResult>& items)
{
    return CServiceManager::GetInstance()->ViewDelElements(items);
}

#include "moc_view_config_form.cpp"
