#pragma once

#include "widgets/model_ex.h"

#include "svc_behaviour.h"

#include <QList>

// The behaviour page's list: device, channel, alarm time and alarm type of
// the records of the page on screen, over the page's own list, which a sort
// reorders so that the grid, the picture and an export follow the list.
class BehaviorFormModelEx : public ModelEx
{
    Q_OBJECT
public:
    BehaviorFormModelEx(TableViewEx* view, QList<CBehaviorBean>* rows, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private slots:
    void OnChangePos(int a, int b);

private:
    QList<CBehaviorBean>* m_rows;
};
