#include "views/list_page.h"

#include "dialogs/page_messages.h"
#include "widgets/custom_btn.h"
#include "widgets/search_edit.h"
#include "widgets/tableview_ex.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>

ListPageForm::ListPageForm(QWidget* parent, int changed)
    : PageForm(parent)
    , m_events(this, {changed}, &ListPageForm::OnReportEvent)
{}

void ListPageForm::ReleaseTable()
{
    m_events.Detach();
    if (m_table)
        m_table->setModel(nullptr);
}

void ListPageForm::SetUp(CustomIconBtn* add, CustomIconBtn* edit, CustomIconBtn* del,
                         SearchEdit* search, TableViewEx* table, ModelEx* model,
                         tagEventGroup group)
{
    m_table = table;
    m_model = model;
    add->SetIcons(12, 13, 14);
    edit->SetIcons(15, 16, 17);
    del->SetIcons(18, 19, 20);
    table->setModel(model);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setColumnWidth(0, 28);
    table->setColumnWidth(1, 300);
    table->setColumnWidth(2, 200);
    connect(search, &SearchEdit::input_changed, this, &ListPageForm::onFilter);
    connect(table, &QAbstractItemView::entered, this, &ListPageForm::mouseEnterEncView);
    connect(table->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &ListPageForm::onTableViewHeaderClicked);
    ReloadList();
    m_events.Attach({group});
}

QString ListPageForm::Text(const char* source) const
{
    return QCoreApplication::translate(metaObject()->className(), source);
}

void ListPageForm::ReloadList()
{
    const int scroll = m_table->verticalScrollBar()->value();
    if (const int rc = LoadRecords()) {
        m_model->RefreshModel();
        PageMessages::ShowError(rc);
        return;
    }
    m_model->ClearChecked();
    m_model->RefreshModel();
    m_model->UpdateAllChecked();
    m_table->verticalScrollBar()->setValue(scroll);
}

void ListPageForm::OnReportEvent(const ServiceEvent&)
{
    // The bridge lets only the page's change event through.
    ReloadList();
}

void ListPageForm::on_btnAdd_clicked()
{
    OpenEditor(-1);
}

void ListPageForm::on_btnEdit_clicked()
{
    const QList<qint64> checked = m_model->GetCheckedIds();
    if (checked.size() != 1) {
        PageMessages::ShowPop(0, Text(QT_TR_NOOP("Please select one item.")));
        return;
    }
    OpenEditor(checked.first());
}

void ListPageForm::on_btnDel_clicked()
{
    const QList<qint64> checked = m_model->GetCheckedIds();
    if (checked.isEmpty()) {
        PageMessages::ShowPop(0, Text(QT_TR_NOOP("Please select at least one item.")));
        return;
    }
    if (PageMessages::AskYesNo(
            Text(QT_TR_NOOP("Deleting the item(s) may affect existing services. Continue?")))
        != 1) {
        return;
    }
    std::list<CBatchTaskResult> items;
    for (qint64 id : checked) {
        CBatchTaskResult item;
        item.lId = id;
        items.push_back(item);
    }
    const int rc = DeleteRecords(items);
    if (rc != 0)
        PageMessages::ShowError(rc);
    else
        PageMessages::ShowBatchResult(items);
    m_model->ClearChecked();
    m_model->UpdateAllChecked();
}

void ListPageForm::onFilter(const QString& keyword)
{
    m_model->SetFilter(keyword);
    m_model->UpdateAllChecked();
}

void ListPageForm::onTableViewHeaderClicked(int section)
{
    m_model->OnHeaderPressed(section);
}

void ListPageForm::mouseEnterEncView(const QModelIndex& index)
{
    m_model->SetHoverRow(index.row());
}

#include "moc_list_page.cpp"
