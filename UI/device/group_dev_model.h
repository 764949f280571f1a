#pragma once

// The table of a device group's cameras: check box, name, address and status,
// with check marks kept by camera device id, a keyword filter over the texts
// as shown (status included) and a delegate painting the status as a square
// mark and text.

#include "device/dev_table_model.h"
#include "widgets/model_ex.h"
#include "widgets/record_table_model.h"
#include "widgets/tableview_ex.h"

#include <QList>

// One camera of a group, as the list shows it.
struct GroupCameraInfo
{
    QString name;
    QString ip;
    int status = 0;
    qint64 devId = 0;   // the camera device's id
    qint64 groupId = 0; // the group the row was read for
};

class GroupDevModelEx : public RecordTableModel<GroupCameraInfo>
{
    Q_OBJECT
public:
    enum { COL_CHECK, COL_NAME, COL_IP, COL_STATUS, COL_COUNT };

    GroupDevModelEx(TableViewEx* view, QList<GroupCameraInfo>* rows, QObject* parent = nullptr);

    const GroupCameraInfo* RowAt(int row) const { return RecordAt(row); }
    QString StatusTextOf(int row) const;
};

class GroupDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    GroupDelegate(TableViewEx* view, GroupDevModelEx* model, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    GroupDevModelEx* m_pModel;
};
