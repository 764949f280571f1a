/*
 * Presents a record list that it does not own as four text columns, and carries row swaps back
 * into that list. Only a pointer is kept, so counts and cell texts are read from the list as it
 * stands at each call, and the list must outlive the model's use of it.
 */
#include "behavior/behavior_model.h"

#include "texts/behavior_texts.h"

BehaviorFormModelEx::BehaviorFormModelEx(TableViewEx* view, QList<CBehaviorBean>* rows,
                                         QObject* parent)
    : ModelEx(view, parent)
    , m_rows(rows)
{
    m_headerLabels = QStringList{tr("Device"), tr("Channel"), tr("Alarm Time"), tr("Alarm Type")};
    connect(this, &ModelEx::changePos, this, &BehaviorFormModelEx::OnChangePos);
}

int BehaviorFormModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows->size();
}

int BehaviorFormModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant BehaviorFormModelEx::data(const QModelIndex& index, int role) const
{
    if (role != TEXT_ROLE)
        return ModelEx::data(index, role);
    // The list can change outside this class, so an index past its present end gives an empty
    // value.
    if (!index.isValid() || index.row() >= m_rows->size())
        return QVariant();
    const CBehaviorBean& r = m_rows->at(index.row());
    switch (index.column()) {
    case 0: return QString::fromStdString(r.devName);
    case 1: return QString::fromStdString(r.chnName);
    case 2: return QString::fromStdString(r.alarmTime);
    case 3: return BehaviorTexts::AlarmTypeText(r.alarmType);
    default: return QVariant();
    }
}

void BehaviorFormModelEx::OnChangePos(int a, int b)
{
    // Both positions are checked first because swapItemsAt requires valid indexes.
    if (a >= 0 && b >= 0 && a < m_rows->size() && b < m_rows->size())
        m_rows->swapItemsAt(a, b);
}

#include "moc_behavior_model.cpp"
