#include "device/dev_table_model.h"

#include "skin/style_sheet.h"

#include <QPainter>
#include <QRegularExpression>

namespace {

QString devTableModelFromStd(const std::string& s)
{
    return QString::fromUtf8(s.c_str());
}

// The column table of a device list: each column's text, the status painted
// by the list's delegate, the addresses sorted in IPv4 order.
RecordTableModel<CDeviceBean>::Columns devTableColumns(const QVector<DevTableModel::Column>& ids,
                                                       const QStringList& labels)
{
    RecordTableModel<CDeviceBean>::Columns columns;
    for (int i = 0; i < ids.size(); ++i) {
        RecordTableModel<CDeviceBean>::Column c;
        c.header = labels.value(i);
        switch (ids.at(i)) {
        case DevTableModel::COL_NAME:
            c.text = [](const CDeviceBean& d) { return devTableModelFromStd(d.name); };
            break;
        case DevTableModel::COL_ADDRESS:
            c.text = [](const CDeviceBean& d) {
                return devTableModelFromStd(d.address2.empty() ? d.address : d.address2);
            };
            c.sortKind = ModelEx::SORT_IPV4;
            break;
        case DevTableModel::COL_STATUS:
            c.text = [](const CDeviceBean& d) { return DevTableModel::StatusTextOf(d); };
            c.painted = true;
            break;
        case DevTableModel::COL_MODEL:
            c.text = [](const CDeviceBean& d) { return devTableModelFromStd(d.model); };
            break;
        case DevTableModel::COL_CONFIG:
            c.text = [](const CDeviceBean& d) { return DevTableModel::ConfigTextOf(d.config); };
            break;
        case DevTableModel::COL_VERSION:
            c.text = [](const CDeviceBean& d) { return devTableModelFromStd(d.version); };
            break;
        default: break;
        }
        columns << c;
    }
    return columns;
}

} // namespace

DevTableModel::DevTableModel(TableViewEx* view, QList<CDeviceBean>* devices,
                             const QVector<Column>& columns, const QStringList& labels,
                             QObject* parent)
    : RecordTableModel<CDeviceBean>(
        view, devices, devTableColumns(columns, labels), [](const CDeviceBean& d) { return d.id; },
        parent)
    , m_columns(columns)
{
    SetRowColor([](const CDeviceBean& d) {
        return StyleSheet::GetInstance()->GetColor(IsOnline(d.status) ? 556 : 557);
    });
}

QString DevTableModel::StatusTextOf(const CDeviceBean& device)
{
    return ModelEx::StatusText(device.status, device.devClass);
}

QString DevTableModel::ConfigTextOf(const std::string& config)
{
    static const QRegularExpression channels(QStringLiteral("^(\\d{1,4}) channel\\(s\\)$"));
    const QString text = devTableModelFromStd(config);
    const QRegularExpressionMatch m = channels.match(text);
    return m.hasMatch() ? tr("%1 channel(s)").arg(m.captured(1).toInt()) : text;
}

QString DevTableModel::StatusTextOf(int row) const
{
    const CDeviceBean* d = DeviceAt(row);
    return d ? StatusTextOf(*d) : QString();
}

void DevTableModel::PruneChecked()
{
    SetCheckedIds(GetCheckedIds());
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
