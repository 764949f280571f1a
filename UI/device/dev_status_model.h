#pragma once

// The device status table's model: a row per device and per camera, with
// type, address, online state, remarks, recording and storage texts.

#include "device/refresh_status_thread.h"
#include "widgets/model_ex.h"

#include <QList>

class EncodeDevStatusModelEx : public ModelEx
{
    Q_OBJECT
public:
    enum { ROLE_DEVICE_ROW = Qt::UserRole - 1, ROLE_EXPAND = Qt::UserRole };
    enum { COL_NAME, COL_TYPE, COL_IP, COL_STATUS, COL_REMARKS, COL_RECORDING, COL_STORAGE };

    EncodeDevStatusModelEx(TableViewEx* view, QList<CDevStatusBean>* rows,
                           QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    bool IsOnline(int row) const;
    // "Normal(3GB/4GB)", "No Disk", "--"...: the storage text of a device row.
    static QString StorageText(const CDevStatusBean& row);

private:
    QVariant DisplayValue(const CDevStatusBean& row, int column) const;

    QList<CDevStatusBean>* m_pRows;
};
