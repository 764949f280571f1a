#include "device/dev_table_model.h"

#include "skin/style_sheet.h"

#include <QPainter>

namespace {

QString devTableModelFromStd(const std::string& s)
{
    return QString::fromUtf8(s.c_str());
}

} // namespace

DevTableModel::DevTableModel(TableViewEx* view, QList<CDeviceBean>* devices,
                             const QVector<Column>& columns, const QStringList& labels,
                             QObject* parent)
    : ModelEx(view, parent)
    , m_pDevices(devices)
    , m_columns(columns)
{
    m_headerLabels = labels;
    const int address = m_columns.indexOf(COL_ADDRESS);
    if (address >= 0)
        SetColumnSortType(address, SORT_IPV4);
    connect(this, &ModelEx::changePos, this, &DevTableModel::OnChangePos);
}

int DevTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_pDevices ? 0 : m_pDevices->size();
}

int DevTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns.size();
}

const CDeviceBean* DevTableModel::DeviceAt(int row) const
{
    if (!m_pDevices || row < 0 || row >= m_pDevices->size())
        return nullptr;
    return &m_pDevices->at(row);
}

qint64 DevTableModel::RowId(int row) const
{
    const CDeviceBean* d = DeviceAt(row);
    return d ? d->id : -1;
}

QString DevTableModel::StatusTextOf(int row) const
{
    const CDeviceBean* d = DeviceAt(row);
    return d ? ModelEx::StatusText(d->status, d->devClass) : QString();
}

QString DevTableModel::CellText(int row, int column) const
{
    const CDeviceBean* d = DeviceAt(row);
    if (!d || column < 0 || column >= m_columns.size())
        return QString();
    switch (m_columns.at(column)) {
    case COL_NAME: return devTableModelFromStd(d->name);
    case COL_ADDRESS: return devTableModelFromStd(d->address2.empty() ? d->address : d->address2);
    case COL_STATUS: return StatusTextOf(row);
    case COL_MODEL: return devTableModelFromStd(d->model);
    case COL_CONFIG: return devTableModelFromStd(d->config);
    case COL_VERSION: return devTableModelFromStd(d->version);
    default: return QString();
    }
}

QVariant DevTableModel::data(const QModelIndex& index, int role) const
{
    const CDeviceBean* d = index.isValid() ? DeviceAt(index.row()) : nullptr;
    if (!d)
        return QVariant();
    switch (role) {
    case TEXT_ROLE:
        // The status cell is painted by the delegate, with its mark.
        if (m_columns.value(index.column()) == COL_STATUS)
            return QString();
        return CellText(index.row(), index.column());
    case Qt::ForegroundRole:
        return StyleSheet::GetInstance()->GetColor(IsOnline(d->status) ? 556 : 557);
    default: return ModelEx::data(index, role);
    }
}

QString DevTableModel::SortText(int row, int column) const
{
    return CellText(row, column);
}

void DevTableModel::SetFilter(const QString& keyword)
{
    // The base keeps the keyword and hides by the painted texts; the status
    // text counts as well, as the operator reads it.
    ModelEx::SetFilter(keyword);
    TableViewEx* view = GetView();
    if (!view)
        return;
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        bool show = false;
        for (int column = 0; column < m_columns.size() && !show; ++column)
            show = CellText(row, column).contains(keyword, Qt::CaseInsensitive);
        if (view->isRowHidden(row) == show)
            view->setRowHidden(row, !show);
    }
    UpdateAllChecked();
}

void DevTableModel::ToggleCheckAll()
{
    const bool all = IsAllChecked();
    ClearChecked();
    if (!all)
        slotSetAllChecked(true);
    RefreshModel();
}

void DevTableModel::PruneChecked()
{
    SetCheckedIds(GetCheckedIds());
}

void DevTableModel::OnChangePos(int a, int b)
{
    if (!m_pDevices || a < 0 || b < 0 || a >= m_pDevices->size() || b >= m_pDevices->size())
        return;
    m_pDevices->swapItemsAt(a, b);
}

// ---------------------------------------------------------------------------

EncodeDevModelEx::EncodeDevModelEx(TableViewEx* view, QList<CDeviceBean>* devices, QObject* parent)
    : DevTableModel(view, devices,
                    {COL_CHECK, COL_NAME, COL_ADDRESS, COL_STATUS, COL_MODEL, COL_CONFIG,
                     COL_VERSION, COL_OPERATION},
                    {QStringLiteral("\u221A"), tr("Name"), tr("IP Address"), tr("Status"),
                     tr("Model"), tr("Device Configuration"), tr("Version Info"), tr("Operation")},
                    parent)
{}

DecoderDevModelEx::DecoderDevModelEx(TableViewEx* view, QList<CDeviceBean>* devices,
                                     QObject* parent)
    : DevTableModel(
        view, devices, {COL_CHECK, COL_NAME, COL_ADDRESS, COL_MODEL, COL_STATUS},
        {QStringLiteral("\u221A"), tr("Device Name"), tr("IP Address"), tr("Model"), tr("Status")},
        parent)
{}

AccessDevModelEx::AccessDevModelEx(TableViewEx* view, QList<CDeviceBean>* devices, QObject* parent)
    : DevTableModel(view, devices,
                    {COL_CHECK, COL_NAME, COL_ADDRESS, COL_STATUS, COL_MODEL, COL_VERSION},
                    {QStringLiteral("\u221A"), tr("Name"), tr("IP Address"), tr("Status"),
                     tr("Model"), tr("Version Info")},
                    parent)
{}

// ---------------------------------------------------------------------------

DevStatusDelegate::DevStatusDelegate(TableViewEx* view, DevTableModel* model, Mark mark, bool elide,
                                     QObject* parent)
    : NoFocusDelegate(parent)
    , m_pModel(model)
    , m_mark(mark)
    , m_bElide(elide)
{
    SetView(view);
}

QString DevStatusDelegate::ShownText(const QString& text, const QFontMetrics& metrics,
                                     int cellWidth) const
{
    const int width = cellWidth - 33;
    if (!m_bElide || metrics.horizontalAdvance(text) <= width)
        return text;
    return metrics.elidedText(text, Qt::ElideRight, width);
}

void DevStatusDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    NoFocusDelegate::paint(painter, option, index);
    if (!m_pModel || index.column() != m_pModel->StatusColumn())
        return;
    const CDeviceBean* d = m_pModel->DeviceAt(index.row());
    if (!d)
        return;
    const QColor colour = ModelEx::StatusColor(d->status);
    const QRect r = option.rect;
    const QString text = ShownText(m_pModel->StatusTextOf(index.row()), option.fontMetrics,
                                   r.width());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(colour);
    const int textTop = r.top() + (r.bottom() - r.top() - 11) / 2;
    painter->drawText(QRect(r.left() + 33, textTop, r.width() - 32, r.bottom() + 1 - textTop),
                      Qt::AlignLeft | Qt::AlignTop, text);
    painter->setBrush(colour);
    const QRect mark(r.left() + 20, r.top() + (r.bottom() - r.top() - 7) / 2, 8, 8);
    if (m_mark == SQUARE)
        painter->drawRect(mark);
    else
        painter->drawRoundedRect(mark, 2, 2);
    painter->restore();
}

#include "moc_dev_table_model.cpp"
