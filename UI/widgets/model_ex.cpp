/*
 * Gives table models shared sorting, keyword filtering, hover colours and check marks. Sorting
 * computes an order of row numbers and announces it as a series of changePos swaps, which the
 * holder of the records has to carry out. Filtering hides rows in the view and leaves the model's
 * rows alone, so it is applied again after each sort or refresh. Check marks are kept as record
 * ids, not row numbers, and therefore follow their records through both. Changes to marks or to
 * row visibility end in UpdateAllChecked, which keeps the header's all-checked state current.
 */
#include "widgets/model_ex.h"

#include "widgets/tableview_ex.h"

#include "skin/pinyin_manager.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"

#include "common_util.h"
#include "svc_errors.h"
#include "svc_types.h"

#include <QHeaderView>

#include <algorithm>
#include <numeric>

namespace {

QColor ModelColour(int id)
{
    return StyleSheet::GetInstance()->GetColor(id);
}

// One string per text that orders like the pinyin comparison: each character
// becomes a marker (without or with a reading, so readings sort after), its
// reading or itself, and a terminator, so a shorter text or reading sorts
// first. Comparing these plain strings is far cheaper than comparing key
// lists, which matters for tables of many thousand rows.
QString PinyinSortKey(const QString& text)
{
    const PinyinManager* pinyin = PinyinManager::GetInstance();
    const QString lowered = text.toLower();
    // With no readings, "Ab" becomes 1 a 0 1 b 0 and "A" becomes 1 a 0, a prefix of it, so "A"
    // sorts first.
    QString key;
    key.reserve(lowered.size() * 3);
    for (const QChar c : lowered) {
        const QString reading = pinyin->readingOf(c);
        if (reading.isNull()) {
            key.append(QChar(1));
            key.append(c);
        } else {
            key.append(QChar(2));
            key.append(reading);
        }
        key.append(QChar(0));
    }
    return key;
}

// Sorts row numbers by keys computed once per row; stable, so rows whose keys
// are equal keep their order in both directions.
template<typename Key, typename Compare>
void SortRows(QVector<int>& rows, const QVector<Key>& keys, bool descending, Compare cmp)
{
    // Descending swaps the operands and does not reverse the sorted result, since a reversal would
    // also turn around rows with equal keys.
    if (descending) {
        std::stable_sort(rows.begin(), rows.end(),
                         [&](int a, int b) { return cmp(keys[b], keys[a]) < 0; });
    } else {
        std::stable_sort(rows.begin(), rows.end(),
                         [&](int a, int b) { return cmp(keys[a], keys[b]) < 0; });
    }
}

} // namespace

ModelEx::ModelEx(TableViewEx* view, QObject* parent)
    : QAbstractTableModel(parent)
    , m_view(view)
{
    if (m_view) {
        m_view->SetCheckable(true);
        connect(m_view, &TableViewEx::mouse_over_reset, this, &ModelEx::OnMouseLeaveView);
    }
}

ModelEx::~ModelEx() = default;

void ModelEx::SetCheckable(bool on)
{
    m_checkable = on;
    if (m_view)
        m_view->SetCheckable(on);
}

// Only stores the row; data() picks the hover colour from it when the cells are next painted.
void ModelEx::SetHoverRow(int row)
{
    m_hoverRow = row;
}

void ModelEx::OnMouseLeaveView()
{
    m_hoverRow = -1;
}

// The first kind set for a column stays; later calls for that column are ignored.
void ModelEx::SetColumnSortType(int column, int kind)
{
    if (!m_compareKinds.contains(column))
        m_compareKinds.insert(column, kind);
}

// TEXT_ROLE gets no value here, yet sorting and filtering read their text through it, so a model
// has to answer that role itself to be sorted or searched.
QVariant ModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0)
        return QVariant();
    switch (role) {
    case Qt::BackgroundRole: return ModelColour(index.row() == m_hoverRow ? 555 : 554);
    case Qt::ForegroundRole: return ModelColour(556);
    case Qt::CheckStateRole:
        if (index.column() == 0 && m_checkable && RowId(index.row()) >= 0)
            return int(IsRowChecked(index.row()) ? Qt::Checked : Qt::Unchecked);
        return QVariant();
    default: return QVariant();
    }
}

bool ModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::CheckStateRole || index.column() != 0
        || RowId(index.row()) < 0) {
        return false;
    }
    // Anything but Qt::Checked, a partial mark included, clears the mark. The result is true even
    // if the mark was already as wanted.
    SetRowChecked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

QVariant ModelEx::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        const QString label = m_headerLabels.value(section);
        if (label == kCheckLabel)
            return QString();
        return QStringLiteral("   ") + label;
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ModelEx::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Rows without an id get the checkable flag too, but data() gives them no check state and
    // setData() refuses them.
    if (index.column() == 0 && m_checkable)
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

// Texts that do not parse as a number count as 0. sort() does not call this but builds keys by the
// same rules, so a change to an ordering belongs in both places.
int ModelEx::CompareText(const QString& a, const QString& b, int kind)
{
    if (kind == SORT_NUMBER) {
        const uint x = a.toUInt(nullptr, 10);
        const uint y = b.toUInt(nullptr, 10);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (kind == SORT_IPV4) {
        const quint32 x = CCommonUtil::ToULongIp(a.toUtf8().toStdString());
        const quint32 y = CCommonUtil::ToULongIp(b.toUtf8().toStdString());
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return PinyinManager::GetInstance()->compare(a, b);
}

QString ModelEx::SortText(int row, int column) const
{
    return data(index(row, column), TEXT_ROLE).toString();
}

// order[i] is the original row that belongs at position i. For {2, 0, 1} it emits changePos(0, 2)
// and then changePos(1, 2), after which position 2 is already right. Each signal must be answered
// by swapping exactly those two rows at once, because later positions are computed as if that had
// happened.
void ModelEx::ApplyRowOrder(const QVector<int>& order)
{
    const int n = order.size();
    QVector<int> at(n);    // original row now at each position
    QVector<int> where(n); // position of each original row
    std::iota(at.begin(), at.end(), 0);
    std::iota(where.begin(), where.end(), 0);
    for (int i = 0; i < n; ++i) {
        const int wanted = order.at(i);
        // Positions before i are settled, so j is never below i.
        const int j = where.at(wanted);
        if (j == i)
            continue;
        emit changePos(i, j);
        const int moved = at.at(i);
        at[i] = wanted;
        at[j] = moved;
        where[wanted] = i;
        where[moved] = j;
    }
}

void ModelEx::sort(int column, Qt::SortOrder order)
{
    // Stored before the checks below, so that a sort asked for on an empty table is carried out by
    // RefreshModel once rows exist.
    m_sortColumn = column;
    m_sortOrder = order;
    const int kind = m_compareKinds.value(column, SORT_TEXT);
    const int n = rowCount();
    if (n >= 2 && column >= 0 && column < columnCount()
        && (order == Qt::AscendingOrder || order == Qt::DescendingOrder)) {
        const bool descending = order == Qt::DescendingOrder;
        QVector<int> rows(n);
        std::iota(rows.begin(), rows.end(), 0);
        if (kind == SORT_NUMBER || kind == SORT_IPV4) {
            // Keys are read once per row; reading them in the comparison would fetch and parse
            // cell text again for every compare.
            QVector<quint32> keys(n);
            for (int row = 0; row < n; ++row) {
                const QString text = SortText(row, column);
                keys[row] = kind == SORT_NUMBER
                                ? text.toUInt(nullptr, 10)
                                : quint32(CCommonUtil::ToULongIp(text.toUtf8().toStdString()));
            }
            SortRows(rows, keys, descending,
                     [](quint32 a, quint32 b) { return a < b ? -1 : (a > b ? 1 : 0); });
        } else {
            QVector<QString> keys(n);
            for (int row = 0; row < n; ++row)
                keys[row] = PinyinSortKey(SortText(row, column));
            SortRows(rows, keys, descending, [](const QString& a, const QString& b) {
                return a < b ? -1 : (b < a ? 1 : 0);
            });
        }
        ApplyRowOrder(rows);
    }
    if (m_view) {
        // The view hides positions, not records. After the swaps the hidden flags sit on the wrong
        // records until the filter is applied again.
        SetFilter(m_filter);
        m_view->viewport()->update();
    }
}

// Without a view nothing happens, and the keyword is not remembered either.
void ModelEx::SetFilter(const QString& keyword)
{
    if (!m_view)
        return;
    m_filter = keyword;
    const int rows = rowCount();
    // Hiding rows one by one makes the header recompute every row position
    // while it paints; with its updates off the work stays linear.
    QHeaderView* header = m_view->verticalHeader();
    const bool updates = header->updatesEnabled();
    header->setUpdatesEnabled(false);
    for (int row = 0; row < rows; ++row) {
        const bool show = RowShown(row, keyword);
        // Touches only rows whose visibility really changes.
        if (m_view->isRowHidden(row) == show)
            m_view->setRowHidden(row, !show);
    }
    header->setUpdatesEnabled(updates);
    // The header's mark covers visible rows only, so hiding or showing rows can change it.
    UpdateAllChecked();
}

bool ModelEx::RowShown(int row, const QString& keyword) const
{
    const int columns = columnCount();
    // Every text holds the empty keyword: a refresh without a filter reads no
    // cell.
    if (keyword.isEmpty())
        return columns > 0;
    for (int column = 0; column < columns; ++column) {
        if (data(index(row, column), TEXT_ROLE).toString().contains(keyword, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// To be called after the records were replaced. The reset makes views drop what they know of the
// rows; then the filter and the last sort are applied to the new ones. Checked ids are not
// cleared, so records that are still present stay checked.
void ModelEx::RefreshModel()
{
    beginResetModel();
    endResetModel();
    SetFilter(m_filter);
    if (m_sortColumn >= 0)
        sort(m_sortColumn, m_sortOrder);
    // The view is laid out only while it shows this very model.
    if (m_view && m_view->model() == this)
        m_view->LayOutRowsNow();
}

QString ModelEx::StatusText(int status, int deviceKind)
{
    if (SvcIsOnlineStatus(status)) {
        // For this device kind the two statuses named here mean online without the alarm binding;
        // its other online statuses read plain Online.
        if (deviceKind == DEV_SUB_ALARM_DECODER
            && (status == SvcErr::ONLINE || status == SvcErr::ONLINE_SUBSCRIBED))
            return tr("Online(bind alarm fail)");
        return tr("Online");
    }
    // A device restarted from here is said to be so until it answers.
    if (status == SvcErr::DEVICE_RESTARTING)
        return tr("Restarting");
    return tr("Offline(%1)").arg(TxtErrCode::GetInstance()->GetErrTextInline(status));
}

// A device that StatusText calls Restarting gets the offline colour, as that text is reached only
// for statuses that are not online.
QColor ModelEx::StatusColor(int status)
{
    return ModelColour(SvcIsOnlineStatus(status) ? 656 : 657);
}

// ---------------------------------------------------------------------------
// Check marks by record id

qint64 ModelEx::RowId(int) const
{
    return -1;
}

// Row 0 speaks for the whole table, so ids must be given for all rows or for none. An empty table
// answers false.
bool ModelEx::UsesIdChecks() const
{
    return rowCount() > 0 && RowId(0) >= 0;
}

bool ModelEx::IsRowHidden(int row) const
{
    return m_view && m_view->isRowHidden(row);
}

bool ModelEx::IsRowChecked(int row) const
{
    const qint64 id = RowId(row);
    return id >= 0 && m_checkedIds.contains(id);
}

// For changes to many marks: one dataChanged for the whole column, not one per row.
// sigCheckedChanged is sent even without rows, because the id set may have changed all the same.
void ModelEx::EmitCheckColumnChanged()
{
    const int rows = rowCount();
    if (rows > 0)
        emit dataChanged(index(0, 0), index(rows - 1, 0), {Qt::CheckStateRole});
    emit sigCheckedChanged();
    UpdateAllChecked();
}

void ModelEx::SetRowChecked(int row, bool on)
{
    const qint64 id = RowId(row);
    // A row already in the wanted state sends no signals, so listeners that set the mark back do
    // not loop.
    if (id < 0 || m_checkedIds.contains(id) == on)
        return;
    if (on)
        m_checkedIds.insert(id);
    else
        m_checkedIds.remove(id);
    const QModelIndex cell = index(row, 0);
    emit dataChanged(cell, cell, {Qt::CheckStateRole});
    emit sigCheckedChanged();
    UpdateAllChecked();
}

// Replaces the current marks; rows not listed end up unchecked.
void ModelEx::SetCheckedRows(const QList<int>& rows)
{
    if (!UsesIdChecks()) {
        // A model with marks of its own is told row by row.
        const int count = rowCount();
        QSet<int> wanted(rows.begin(), rows.end());
        for (int row = 0; row < count; ++row)
            setData(index(row, 0), int(Qt::Unchecked), Qt::CheckStateRole);
        for (int row : qAsConst(wanted))
            setData(index(row, 0), int(Qt::Checked), Qt::CheckStateRole);
        return;
    }
    QSet<qint64> ids;
    for (int row : rows) {
        const qint64 id = RowId(row);
        if (id >= 0)
            ids.insert(id);
    }
    // The same set again is no change and sends nothing.
    if (ids == m_checkedIds)
        return;
    m_checkedIds = ids;
    EmitCheckColumnChanged();
}

QList<qint64> ModelEx::GetCheckedIds() const
{
    // In row order, so callers act on the records as the operator sees them.
    QList<qint64> ids;
    const int rows = rowCount();
    // Rows may share an id; it is returned once, at its first row. Checked ids that have no row
    // now are left out, while checked rows hidden by the filter are included.
    QSet<qint64> seen;
    for (int row = 0; row < rows; ++row) {
        const qint64 id = RowId(row);
        if (id >= 0 && m_checkedIds.contains(id) && !seen.contains(id)) {
            ids.append(id);
            seen.insert(id);
        }
    }
    return ids;
}

// Ids need not have a row yet; such a mark shows once its record is loaded. Signals are sent even
// if the set is unchanged.
void ModelEx::SetCheckedIds(const QList<qint64>& ids)
{
    m_checkedIds = QSet<qint64>(ids.begin(), ids.end());
    EmitCheckColumnChanged();
}

void ModelEx::ClearChecked()
{
    if (m_checkedIds.isEmpty())
        return;
    m_checkedIds.clear();
    EmitCheckColumnChanged();
}

// Rows hidden by the filter keep their marks, so the operator changes only what is on screen. The
// set is edited directly and announced once at the end, where SetRowChecked would signal and
// rescan the table for each row.
void ModelEx::slotSetAllChecked(bool on)
{
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        if (IsRowHidden(row))
            continue;
        const qint64 id = RowId(row);
        if (id < 0)
            continue;
        if (on)
            m_checkedIds.insert(id);
        else
            m_checkedIds.remove(id);
    }
    EmitCheckColumnChanged();
}

void ModelEx::OnHeaderPressed(int section)
{
    if (section != 0 || !m_checkable)
        return;
    // A partly checked table counts as not all checked, so the first press checks the remaining
    // visible rows and the next one clears them.
    slotSetAllChecked(!m_allChecked);
}

// True only if at least one row is visible and every visible row is checked: with three rows, one
// hidden and unchecked and two checked, it is true; with all rows hidden or none present, false.
void ModelEx::UpdateAllChecked()
{
    const int rows = rowCount();
    bool all = false;
    if (rows == 0 || UsesIdChecks()) {
        bool anyVisible = false;
        all = true;
        for (int row = 0; row < rows && all; ++row) {
            if (IsRowHidden(row))
                continue;
            anyVisible = true;
            all = IsRowChecked(row);
        }
        all = all && anyVisible;
    } else {
        // A model that has rows but no ids keeps its own marks, which cannot be judged from here,
        // so the state stays as it was.
        return;
    }
    // Signals only a real change, which matters because this runs after every filter and mark
    // change.
    if (all == m_allChecked)
        return;
    m_allChecked = all;
    emit AllCheckedChanged(all);
}

#include "moc_model_ex.cpp"
