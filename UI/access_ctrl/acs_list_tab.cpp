#include "access_ctrl/acs_list_tab.h"

#include "dialogs/page_messages.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_table_wdt.h"
#include "widgets/search_edit.h"

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

AcsListTab::AcsListTab(const QString& name, const QStringList& headers, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(0, 10, 0, 0);
    auto* row = new QHBoxLayout;
    m_btnAdd = new CustomIconBtn(this);
    m_btnAdd->setObjectName(QStringLiteral("btnAdd"));
    m_btnAdd->setText(tr("Add"));
    m_btnAdd->setFixedHeight(30);
    m_btnAdd->SetIcons(12, 13, 14);
    m_btnDel = new CustomIconBtn(this);
    m_btnDel->setObjectName(QStringLiteral("btnDel"));
    m_btnDel->setText(tr("Delete"));
    m_btnDel->setFixedHeight(30);
    m_btnDel->SetIcons(18, 19, 20);
    m_search = new SearchEdit(this);
    m_search->setObjectName(QStringLiteral("oSearchEdit"));
    m_search->setFixedWidth(155);
    row->addWidget(m_btnAdd);
    row->addWidget(m_btnDel);
    row->addStretch();
    row->addWidget(m_search);
    layout->addLayout(row);

    m_table = new CustomTableWdt(this);
    m_table->setObjectName(QStringLiteral("oTableWidget"));
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setSortingEnabled(false);
    m_table->SetCheckable(true);
    m_table->setColumnCount(headers.size() + 2);
    m_table->SetHeaderLabels(QStringList{QStringLiteral("\u221A")} + headers
                             + QStringList{tr("Operator")});
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setColumnWidth(0, 20);
    for (int i = 0; i < headers.size(); ++i)
        m_table->setColumnWidth(i + 1, 400);
    m_table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_table);

    connect(m_btnAdd, &QPushButton::clicked, this, &AcsListTab::OnAdd);
    connect(m_btnDel, &QPushButton::clicked, this, &AcsListTab::OnDeleteChecked);
    connect(m_search, &SearchEdit::input_changed, this, &AcsListTab::OnFilterSlot);
}

QPushButton* AcsListTab::RowButton(int row, bool edit) const
{
    QWidget* cell = m_table->cellWidget(row, m_table->columnCount() - 1);
    return cell ? cell->findChild<QPushButton*>(edit ? QStringLiteral("IconToolBtn_Edit")
                                                     : QStringLiteral("IconOperatorBtn_Cancel"))
                : nullptr;
}

void AcsListTab::ResetPage()
{
    m_table->clearContents();
    m_table->setRowCount(0);
    m_search->Clear();
}

void AcsListTab::BeginRefill()
{
    m_scroll = m_table->verticalScrollBar()->value();
    m_table->clearContents();
    m_table->setRowCount(0);
    m_table->slotAllCheckedChanged(0, true);
}

void AcsListTab::EndRefill()
{
    m_table->verticalScrollBar()->setValue(m_scroll);
}

void AcsListTab::AddRow(long long id, const QList<QTableWidgetItem*>& cells)
{
    const int row = m_table->rowCount();
    m_table->setRowCount(row + 1);
    m_table->AddRowCheckBox(row);
    auto* idItem = new QTableWidgetItem;
    idItem->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(id));
    m_table->setItem(row, 0, idItem);
    for (int i = 0; i < cells.size(); ++i) {
        if (!cells[i])
            continue;
        cells[i]->setTextAlignment(Qt::AlignCenter);
        m_table->setItem(row, i + 1, cells[i]);
    }
    auto* ops = new QWidget;
    auto* layout = new QHBoxLayout(ops);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->setAlignment(Qt::AlignCenter);
    auto* edit = new QPushButton(ops);
    edit->setObjectName(QStringLiteral("IconToolBtn_Edit"));
    edit->setToolTip(tr("Edit"));
    auto* del = new QPushButton(ops);
    del->setObjectName(QStringLiteral("IconOperatorBtn_Cancel"));
    del->setToolTip(tr("Cancel"));
    layout->addWidget(edit);
    layout->addWidget(del);
    connect(edit, &QPushButton::clicked, this, &AcsListTab::OnRowEdit);
    connect(del, &QPushButton::clicked, this, &AcsListTab::OnRowDelete);
    m_table->setCellWidget(row, m_table->columnCount() - 1, ops);
    ApplyKeyword(row, m_search->GetKeyword().toLower());
}

void AcsListTab::ApplyKeyword(int row, const QString& keyword)
{
    m_table->setRowHidden(row, !keyword.isEmpty() && !RowMatches(row, keyword));
}

void AcsListTab::OnFilterSlot(const QString& keyword)
{
    const QString k = keyword.toLower();
    for (int row = 0; row < m_table->rowCount(); ++row)
        ApplyKeyword(row, k);
    m_table->slotAllCheckedChanged();
}

bool AcsListTab::SenderRow(long long& id, int& row) const
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button || !button->parentWidget())
        return false;
    const QPoint corner = button->parentWidget()->mapTo(m_table->viewport(), QPoint(0, 0));
    row = m_table->rowAt(corner.y());
    if (row < 0 || !m_table->item(row, 0))
        return false;
    id = m_table->item(row, 0)->data(Qt::UserRole).toLongLong();
    return true;
}

void AcsListTab::OnAdd()
{
    AddEntry();
}

void AcsListTab::OnRowEdit()
{
    long long id = 0;
    int row = -1;
    if (SenderRow(id, row))
        EditRow(row, id);
}

void AcsListTab::OnRowDelete()
{
    // Asked before the row is looked for: the answer decides whether anything
    // happens at all.
    if (PageMessages::AskYesNo(tr("Are you sure you want to delete it?")) != 1)
        return;
    long long id = 0;
    int row = -1;
    if (SenderRow(id, row))
        DeleteIds({id});
    m_table->slotAllCheckedChanged();
}

void AcsListTab::OnDeleteChecked()
{
    QList<long long> ids;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (m_table->IsRowChecked(row) && m_table->item(row, 0))
            ids << m_table->item(row, 0)->data(Qt::UserRole).toLongLong();
    }
    if (ids.isEmpty()) {
        PageMessages::ShowPop(0, tr("Please select at least one item."));
        return;
    }
    if (PageMessages::AskYesNo(tr("Are you sure you want to delete it?")) != 1)
        return;
    DeleteIds(ids);
    m_table->slotAllCheckedChanged();
}

void AcsListTab::DeleteIds(const QList<long long>& ids)
{
    std::list<CBatchTaskResult> items;
    for (long long id : ids) {
        CBatchTaskResult r;
        r.lId = id;
        items.push_back(r);
    }
    if (const int rc = DeleteEntries(items))
        PageMessages::ShowError(rc);
}

void AcsListTab::SaveEntry(QDialog& editor, bool stored, const std::function<int()>& modify,
                           const std::function<int()>& add)
{
    if (const int rc = stored ? modify() : add()) {
        PageMessages::ShowError(rc);
        return;
    }
    editor.accept();
}

QPushButton* AcsListTab::AddOkCancel(QDialog* editor, QBoxLayout* layout)
{
    auto* frame = new QFrame(editor);
    frame->setObjectName(QStringLiteral("BottomFrame"));
    frame->setFixedHeight(60);
    auto* buttons = new QHBoxLayout(frame);
    buttons->setSpacing(10);
    buttons->setContentsMargins(0, 0, 10, 0);
    buttons->addStretch();
    auto* ok = new CustomMainBtn(frame);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setText(tr("OK"));
    auto* cancel = new CustomSecBtn(frame);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setText(tr("Cancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addWidget(frame);
    connect(cancel, &QPushButton::clicked, editor, &QDialog::reject);
    return ok;
}

#include "moc_acs_list_tab.cpp"
