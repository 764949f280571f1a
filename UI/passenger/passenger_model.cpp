/*
 * Shows report rows held in the caller's list, and carries out on that list each swap that sorting
 * asks for. The model keeps just the pointer, so the list must outlive it.
 */
#include "passenger/passenger_model.h"

CPassengerModelEx::CPassengerModelEx(TableViewEx* view, QList<CPassengerInfo>* rows,
                                     QObject* parent)
    : ModelEx(view, parent)
    , m_rows(rows)
{
    m_headerLabels = QStringList{tr("Channel Name"), tr("Statistics Time"), tr("People Entered"),
                                 tr("People Left"), tr("Result")};
    // The counts are texts, and as text "10" would sort before "9"; sorting by number puts 9
    // first.
    SetColumnSortType(2, SORT_NUMBER);
    SetColumnSortType(3, SORT_NUMBER);
    connect(this, &ModelEx::changePos, this, &CPassengerModelEx::OnChangePos);
}

int CPassengerModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows->size();
}

int CPassengerModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 5;
}

QVariant CPassengerModelEx::data(const QModelIndex& index, int role) const
{
    if (role != TEXT_ROLE)
        return ModelEx::data(index, role);
    // Checked against the list's present size, as an index may date from before the list shrank.
    if (!index.isValid() || index.row() >= m_rows->size())
        return QVariant();
    const CPassengerInfo& r = m_rows->at(index.row());
    switch (index.column()) {
    case 0: return QString::fromStdString(r.strChnName);
    case 1: return QString::fromStdString(r.strTime);
    case 2: return QString::fromStdString(r.strEnter);
    case 3: return QString::fromStdString(r.strLeft);
    case 4: return QString::fromStdString(r.strResult);
    default: return QVariant();
    }
}

// Stores nothing: the value is ignored and the cells go on reading from m_rows.
bool CPassengerModelEx::setData(const QModelIndex& index, const QVariant&, int)
{
    return index.isValid();
}

void CPassengerModelEx::OnChangePos(int a, int b)
{
    if (a >= 0 && b >= 0 && a < m_rows->size() && b < m_rows->size())
        m_rows->swapItemsAt(a, b);
}

#include "moc_passenger_model.cpp"
