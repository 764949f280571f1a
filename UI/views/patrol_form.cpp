#include "views/patrol_form.h"

#include "ui_patrol_form.h"

#include "dialogs/page_messages.h"
#include "views/list_page.h"
#include "views/patrol_dlg.h"
#include "widgets/custom_btn.h"
#include "widgets/search_edit.h"
#include "widgets/tableview_ex.h"

#include "service_manager.h"

#include <QHeaderView>
#include <QScrollBar>

namespace {

const QString kCheckLabel = QStringLiteral("\u221A");

} // namespace

PatrolModel::PatrolModel(TableViewEx* view, QList<CPatrolBean>* records)
    : ModelEx(view)
    , m_records(records)
{
    m_headerLabels = QStringList{kCheckLabel, tr("Name"), tr("Remarks")};
    connect(this, &ModelEx::changePos, this, &PatrolModel::OnChangePos);
}

int PatrolModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_records->size();
}

int PatrolModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

qint64 PatrolModel::RowId(int row) const
{
    return row >= 0 && row < m_records->size() ? m_records->at(row).id : -1;
}

QVariant PatrolModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_records->size())
        return QVariant();
    if (role == TEXT_ROLE) {
        const CPatrolBean& p = m_records->at(index.row());
        switch (index.column()) {
        case 1: return QString::fromStdString(p.name);
        case 2: return QString::fromStdString(p.remarks);
        default: return QString();
        }
    }
    return ModelEx::data(index, role);
}

void PatrolModel::OnChangePos(int a, int b)
{
    if (a >= 0 && b >= 0 && a < m_records->size() && b < m_records->size())
        m_records->swapItemsAt(a, b);
}

PatrolForm::PatrolForm(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::PatrolForm)
{
    // The tool bar's buttons connect by their names here.
    ui->setupUi(this);
    ui->TablePanelFrame->setObjectName(QStringLiteral("PanelBackgroud"));
    btnAdd = ui->btnAdd;
    btnEdit = ui->btnEdit;
    btnDel = ui->btnDel;
    oSearchEdit = ui->oSearchEdit;
    oTableView = ui->oTableView;
    model = new PatrolModel(oTableView, &records);
    ListPage::SetUp(btnAdd, btnEdit, btnDel, oTableView, model);

    connect(oSearchEdit, &SearchEdit::input_changed, this, &PatrolForm::onFilter);
    connect(oTableView, &QAbstractItemView::entered, this, &PatrolForm::mouseEnterEncView);
    connect(oTableView->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &PatrolForm::onTableViewHeaderClicked);
    ReloadList();
    m_events.Attach({EVENT_GROUP_PATROL});
}

PatrolForm::~PatrolForm()
{
    m_events.Detach();
    oTableView->setModel(nullptr);
    delete model;
    delete ui;
}

void PatrolForm::ReloadList()
{
    const int scroll = oTableView->verticalScrollBar()->value();
    records.clear();
    std::list<CPatrolBean> list;
    if (const int rc = CServiceManager::GetInstance()->PatrolQueryElement(list, 1)) {
        model->RefreshModel();
        PageMessages::ShowError(rc);
        return;
    }
    for (const CPatrolBean& p : list)
        records.append(p);
    model->ClearChecked();
    model->RefreshModel();
    model->UpdateAllChecked();
    oTableView->verticalScrollBar()->setValue(scroll);
}

void PatrolForm::OnReportEvent(const ServiceEvent& event)
{
    if (event.code == SvcEvent::PATROLS_CHANGED)
        ReloadList();
}

void PatrolForm::RunDialog(CPatrolBean* bean)
{
    if (runner) {
        runner(bean, this);
        return;
    }
    PatrolDlg dlg(bean, this, true);
    dlg.exec();
}

void PatrolForm::on_btnAdd_clicked()
{
    RunDialog(nullptr);
}

void PatrolForm::on_btnEdit_clicked()
{
    const QList<qint64> checked = model->GetCheckedIds();
    if (checked.size() != 1) {
        PageMessages::ShowPop(0, tr("Please select one item."));
        return;
    }
    for (const CPatrolBean& p : qAsConst(records)) {
        if (p.id == checked.first()) {
            CPatrolBean copy = p;
            RunDialog(&copy);
            return;
        }
    }
}

void PatrolForm::on_btnDel_clicked()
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
    const int rc = CServiceManager::GetInstance()->PatrolDelElements(items);
    if (rc != 0)
        PageMessages::ShowError(rc);
    else
        PageMessages::ShowBatchResult(items);
    model->ClearChecked();
    model->UpdateAllChecked();
}

void PatrolForm::onFilter(const QString& keyword)
{
    model->SetFilter(keyword);
    model->UpdateAllChecked();
}

void PatrolForm::onTableViewHeaderClicked(int section)
{
    model->OnHeaderPressed(section);
}

void PatrolForm::mouseEnterEncView(const QModelIndex& index)
{
    model->SetHoverRow(index.row());
}
