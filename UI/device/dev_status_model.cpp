#include "device/dev_status_model.h"

#include "device/dev_list_common.h"
#include "skin/style_sheet.h"
#include "svc_errors.h"
#include "svc_types.h"

namespace {

// Whole gigabytes from megabytes, no decimals.
QString gb(double mb)
{
    return QString::number(mb / 1024.0, 'f', 0);
}

} // namespace

EncodeDevStatusModelEx::EncodeDevStatusModelEx(TableViewEx* view, QList<CDevStatusBean>* rows,
                                               QObject* parent)
    : ModelEx(view, parent)
    , m_pRows(rows)
{
    m_headerLabels = QStringList{tr("Name"),
                                 tr("Device Type"),
                                 tr("IP Address"),
                                 tr("Status"),
                                 tr("Remarks"),
                                 tr("Recording"),
                                 tr("Storage Medium Status(Free/Total)")};
}

int EncodeDevStatusModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_pRows ? 0 : m_pRows->size();
}

int EncodeDevStatusModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 7;
}

bool EncodeDevStatusModelEx::IsOnline(int row) const
{
    if (!m_pRows || row < 0 || row >= m_pRows->size())
        return false;
    const CDevStatusBean& r = m_pRows->at(row);
    return r.nRowType != 0 ? SvcIsOnlineStatus(r.devInfo.status) : r.cameraInfo.status == 1;
}

QString EncodeDevStatusModelEx::StorageText(const CDevStatusBean& r)
{
    if (r.nRowType == 0)
        return QString();
    if (DevList::IsRecorderKind(r.devInfo.kind)) {
        switch (r.diskInfo.status) {
        case -1: return QStringLiteral("--");
        case 0: return tr("No Disk");
        case 1: return tr("Disk Abnormal");
        case 2:
            return tr("Normal(") + gb(r.diskInfo.totalMB - r.diskInfo.usedMB)
                   + QStringLiteral("GB/") + gb(r.diskInfo.totalMB) + QStringLiteral("GB)");
        default: return QString();
        }
    }
    if (DevList::IsCameraKind(r.devInfo.kind)) {
        switch (r.sdCardInfo.status) {
        case -1: return QStringLiteral("--");
        case 0: return tr("No SD Card");
        case 1: return tr("SD Card Abnormal");
        case 2:
            return tr("Normal(") + gb(r.sdCardInfo.freeMB) + QStringLiteral("GB/")
                   + gb(r.sdCardInfo.totalMB) + QStringLiteral("GB)");
        default: return QString();
        }
    }
    return QString();
}

QVariant EncodeDevStatusModelEx::DisplayValue(const CDevStatusBean& r, int column) const
{
    const bool device = r.nRowType != 0;
    switch (column) {
    case COL_NAME:
        return QString::fromUtf8(device ? r.devInfo.name.c_str() : r.cameraInfo.name.c_str());
    case COL_TYPE:
        if (!device)
            return tr("Camera");
        if (DevList::IsRecorderKind(r.devInfo.kind))
            return tr("NVR");
        if (DevList::IsCameraKind(r.devInfo.kind))
            return tr("IPC");
        return tr("Unknown");
    case COL_IP:
        if (!device)
            return QString();
        return QString::fromUtf8(r.devInfo.address2.empty() ? r.devInfo.address.c_str()
                                                            : r.devInfo.address2.c_str());
    case COL_STATUS: return device ? SvcIsOnlineStatus(r.devInfo.status) : r.cameraInfo.status == 1;
    case COL_REMARKS:
        return r.devInfo.status == SvcErr::ONLINE ? tr("Alarm subscription failed") : QString();
    case COL_RECORDING:
        if (device)
            return QString();
        if (r.cameraInfo.status != 1)
            return QStringLiteral("NA");
        return r.nRecording != 0 ? QStringLiteral("true") : QStringLiteral("false");
    case COL_STORAGE: return StorageText(r);
    default: return QVariant();
    }
}

QVariant EncodeDevStatusModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_pRows || index.row() >= m_pRows->size())
        return QVariant();
    const CDevStatusBean& r = m_pRows->at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == COL_STORAGE && r.nRowType == 0)
            return ModelEx::data(index, role);
        return DisplayValue(r, index.column());
    case Qt::ForegroundRole: {
        const bool normal = r.nRowType != 0 ? SvcIsOnlineStatus(r.devInfo.status)
                                            : r.cameraInfo.status != 0;
        return StyleSheet::GetInstance()->GetColor(normal ? StyleId::COLOR_556
                                                          : StyleId::COLOR_557);
    }
    case ROLE_DEVICE_ROW: return r.nRowType != 0;
    case ROLE_EXPAND:
        if (index.column() == COL_NAME)
            return !r.bHasChild ? 0 : (r.bExpanded ? 2 : 1);
        return ModelEx::data(index, role);
    default: return ModelEx::data(index, role);
    }
}

bool EncodeDevStatusModelEx::setData(const QModelIndex& index, const QVariant&, int)
{
    return index.isValid();
}

#include "moc_dev_status_model.cpp"
