#include "views/view_config_form.h"

#include "ui_view_config_form.h"

#include "dialogs/page_messages.h"
#include "views/list_page.h"
#include "views/view_config_dlg.h"
#include "widgets/custom_btn.h"
#include "widgets/search_edit.h"
#include "widgets/tableview_ex.h"

#include "service_manager.h"

#include <QHeaderView>
#include <QScrollBar>

namespace {

const QString kCheckLabel = QStringLiteral("\u221A");

} // namespace

ViewConfigModel::ViewConfigModel(TableViewEx* view, QList<CViewBean>* records)
    : ModelEx(view)
    , m_records(records)
{
    m_headerLabels = QStringList{kCheckLabel, tr("Name"), tr("Remarks")};
    connect(this, &ModelEx::changePos, this, &ViewConfigModel::OnChangePos);
}

int ViewConfigModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_records->size();
}

int ViewConfigModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

qint64 ViewConfigModel::RowId(int row) const
{
    return row >= 0 && row < m_records->size() ? m_records->at(row).id : -1;
}

QVariant ViewConfigModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_records->size())
        return QVariant();
    if (role == TEXT_ROLE) {
        const CViewBean& p = m_records->at(index.row());
        switch (index.column()) {
        case 1: return QString::fromStdString(p.name);
        case 2: return QString::fromStdString(p.remarks);
        default: return QString();
        }
    }
    return ModelEx::data(index, role);
}

void ViewConfigModel::OnChangePos(int a, int b)
{
    if (a >= 0 && b >= 0 && a < m_records->size() && b < m_records->size())
        m_records->swapItemsAt(a, b);
}

ViewConfigForm::ViewConfigForm(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::ViewConfigForm)
{
    // The tool bar's buttons connect by their names here.
    ui->setupUi(this);
    ui->TablePanelFrame->setObjectName(QStringLiteral("PanelBackgroud"));
    btnAdd = ui->btnAdd;
    btnEdit = ui->btnEdit;
    btnDel = ui->btnDel;
    oSearchEdit = ui->oSearchEdit;
    oTableView = ui->oTableView;
    model = new ViewConfigModel(oTableView, &records);
    ListPage::SetUp(btnAdd, btnEdit, btnDel, oTableView, model);

    connect(oSearchEdit, &SearchEdit::input_changed, this, &ViewConfigForm::onFilter);
    connect(oTableView, &QAbstractItemView::entered, this, &ViewConfigForm::mouseEnterEncView);
    connect(oTableView->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &ViewConfigForm::onTableViewHeaderClicked);
    ReloadList();
    m_events.Attach({EVENT_GROUP_VIEW});
}

ViewConfigForm::~ViewConfigForm()
{
    m_events.Detach();
    oTableView->setModel(nullptr);
    delete model;
    delete ui;
}

void ViewConfigForm::ReloadList()
{
    const int scroll = oTableView->verticalScrollBar()->value();
    records.clear();
    std::list<CViewBean> list;
    if (const int rc = CServiceManager::GetInstance()->ViewQueryElement(list, 1)) {
        model->RefreshModel();
        PageMessages::ShowError(rc);
        return;
    }
    // Default views belong to the library; only custom ones are managed here.
    for (const CViewBean& v : list)
        if (v.kind == 1)
            records.append(v);
    model->ClearChecked();
    model->RefreshModel();
    model->UpdateAllChecked();
    oTableView->verticalScrollBar()->setValue(scroll);
}

void ViewConfigForm::OnReportEvent(const ServiceEvent& event)
{
    if (event.code == SvcEvent::VIEWS_CHANGED)
        ReloadList();
}

void ViewConfigForm::RunDialog(CViewBean* bean)
{
    if (runner) {
        runner(bean, this);
        return;
    }
    ViewConfigDlg dlg(bean, this);
    dlg.exec();
}

void ViewConfigForm::on_btnAdd_clicked()
{
    RunDialog(nullptr);
}

void ViewConfigForm::on_btnEdit_clicked()
{
    const QList<qint64> checked = model->GetCheckedIds();
    if (checked.size() != 1) {
        PageMessages::ShowPop(0, tr("Please select one item."));
        return;
    }
    for (const CViewBean& p : qAsConst(records)) {
        if (p.id == checked.first()) {
            CViewBean copy = p;
            RunDialog(&copy);
            return;
        }
    }
}

void ViewConfigForm::on_btnDel_clicked()
{
    const QList<qint64> checked = model->GetCheckedIds();
    if (checked.isEmpty()) {
        PageMessages::ShowPop(0, tr("Please select at least one item."));
        return;
    }
    if (PageMessages::AskYesNo(tr("Deleting the item(s) may affect existing services. Continue?"))
        != 1) {
        return;
    }
    std::list<CBatchTaskResult> items;
    for (qint64 id : checked) {
        CBatchTaskResult item;
        item.lId = id;
        items.push_back(item);
    }
    const int rc = CServiceManager::GetInstance()->ViewDelElements(items);
    if (rc != 0)
        PageMessages::ShowError(rc);
    else
        PageMessages::ShowBatchResult(items);
    model->ClearChecked();
    model->UpdateAllChecked();
}

void ViewConfigForm::onFilter(const QString& keyword)
{
    model->SetFilter(keyword);
    model->UpdateAllChecked();
}

void ViewConfigForm::onTableViewHeaderClicked(int section)
{
    model->OnHeaderPressed(section);
}

void ViewConfigForm::mouseEnterEncView(const QModelIndex& index)
{
    model->SetHoverRow(index.row());
}
