/*
 * Keeps the check boxes of the rows and the check-all mark of the header in step. A press on the
 * header runs CheckAllTableRow, which sets the boxes; a box made by AddRowCheckBox reports its
 * change to slotAllCheckedChanged, which looks at the rows again and emits AllCheckedChanged to
 * the header when the result differs from m_allChecked. Boxes are looked up through
 * GetRowCheckBox, so the other methods need not know how a cell was built.
 */
#include "widgets/custom_table_wdt.h"

#include "widgets/tableview_ex.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLayout>

namespace {

const QString kIndent = QStringLiteral("   ");

// A cell without a layout, or with an empty one, stands for itself; the result is null when the
// layout's first item is not a widget.
QWidget* FirstLayoutWidget(QWidget* cell)
{
    if (!cell)
        return nullptr;
    QLayout* layout = cell->layout();
    if (layout && layout->count() > 0)
        return layout->itemAt(0)->widget();
    return cell;
}

} // namespace

CustomTableWdt::CustomTableWdt(QWidget* parent)
    : QTableWidget(parent)
{
    auto* header = TableViewHeaderEx::Install(this);

    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setShowGrid(false);
    setWordWrap(false);
    setMouseTracking(true);
    // The view does not take ownership of a delegate, so the table is made its parent.
    setItemDelegate(new NoFocusDelegate(this));
    verticalHeader()->setDefaultSectionSize(30);

    connect(header, &QHeaderView::sectionPressed, this, &CustomTableWdt::CheckAllTableRow);
    connect(this, &CustomTableWdt::AllCheckedChanged, header, &TableViewHeaderEx::setbCheckedType);
}

CustomTableWdt::~CustomTableWdt() = default;

// A label of just the check sign is shown blank. QTableWidget ignores labels beyond its columns,
// so the column count has to be set first.
void CustomTableWdt::SetHeaderLabels(const QStringList& labels)
{
    QStringList shown;
    shown.reserve(labels.size());
    for (const QString& label : labels)
        shown.append(label == QStringLiteral("\u221A") ? QString() : kIndent + label);
    setHorizontalHeaderLabels(shown);
}

void CustomTableWdt::SetCellWidget(int row, int column, QWidget* widget, bool wrap)
{
    if (!wrap) {
        setCellWidget(row, column, widget);
        return;
    }
    auto* container = new QWidget;
    auto* layout = new QHBoxLayout(container);
    layout->setContentsMargins(20, 0, 10, 0);
    layout->addWidget(widget);
    setCellWidget(row, column, container);
}

QCheckBox* CustomTableWdt::AddRowCheckBox(int row)
{
    auto* box = new QCheckBox;
    // The lambda brings in the default bupdate = false, which a direct connection could not
    // supply.
    connect(box, &QCheckBox::stateChanged, this,
            [this](int state) { slotAllCheckedChanged(state); });
    auto* container = new QWidget;
    auto* layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box, 0, Qt::AlignCenter);
    setCellWidget(row, 0, container);
    return box;
}

QWidget* CustomTableWdt::GetCellWidget(int row, int column) const
{
    return FirstLayoutWidget(cellWidget(row, column));
}

QCheckBox* CustomTableWdt::GetRowCheckBox(int row) const
{
    QWidget* widget = FirstLayoutWidget(cellWidget(row, 0));
    if (auto* box = qobject_cast<QCheckBox*>(widget))
        return box;
    // Pages that build the cell by hand put the box after the layout object.
    if (widget) {
        const QObjectList kids = widget->children();
        if (kids.size() > 1)
            return qobject_cast<QCheckBox*>(kids.at(1));
    }
    return nullptr;
}

bool CustomTableWdt::IsRowChecked(int row) const
{
    QCheckBox* box = GetRowCheckBox(row);
    return box && box->isChecked();
}

void CustomTableWdt::SetRowChecked(int row, bool on)
{
    if (QCheckBox* box = GetRowCheckBox(row))
        box->setChecked(on);
}

// A row without a box counts as unchecked, and an empty table as not all checked.
bool CustomTableWdt::IsAllChecked() const
{
    const int rows = rowCount();
    if (rows == 0)
        return false;
    for (int row = 0; row < rows; ++row) {
        if (!IsRowChecked(row))
            return false;
    }
    return true;
}

// Appends to out without clearing it. A checked row counts only if column 0 also has an item,
// whose user data is the value returned: with 7, 9 and 12 stored and the outer two rows checked, 7
// and 12 are added.
void CustomTableWdt::GetCheckedRowData(QList<int>& out) const
{
    if (!m_checkable)
        return;
    for (int row = 0; row < rowCount(); ++row) {
        QTableWidgetItem* cell = item(row, 0);
        if (cell && IsRowChecked(row))
            out.append(cell->data(Qt::UserRole).toInt());
    }
}

void CustomTableWdt::CheckAllTableRow(int section)
{
    if (!m_checkable)
        return;
    if (rowCount() == 0) {
        m_allChecked = true;
        return;
    }
    if (section != 0)
        return;
    // Decided once before the loop, since the answer changes while the rows are being set. With
    // one of three rows checked the target is true, and the header hears of it when the last
    // missing box goes on.
    const bool target = !IsAllChecked();
    for (int row = 0; row < rowCount(); ++row)
        SetRowChecked(row, target);
}

void CustomTableWdt::slotAllCheckedChanged(int, bool bupdate)
{
    // With bupdate a set mark is dropped without looking at the rows.
    if (bupdate && m_allChecked) {
        m_allChecked = false;
        emit AllCheckedChanged(false);
        return;
    }
    const bool current = IsAllChecked();
    if (current == m_allChecked)
        return;
    m_allChecked = current;
    emit AllCheckedChanged(current);
}

// ---------------------------------------------------------------------------
// TableWidgetItemEx

TableWidgetItemEx::TableWidgetItemEx()
    : QTableWidgetItem(QTableWidgetItem::Type)
{
    setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

TableWidgetItemEx::TableWidgetItemEx(const QString& text)
    : TableWidgetItemEx()
{
    SetText(text);
}

TableWidgetItemEx::~TableWidgetItemEx() = default;

void TableWidgetItemEx::SetText(const QString& text)
{
    setText(kIndent + text);
}

// Cuts three characters unchecked, so the text must have been written by SetText.
QString TableWidgetItemEx::GetText() const
{
    return text().mid(kIndent.size());
}

#include "moc_custom_table_wdt.cpp"
