#include "device/dev_disk_table_view.h"

#include <QColor>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPolygon>
#include <QStyle>

#include <cmath>

namespace {

// The bar leaves this much above (for the total) and below (for the arrow).
constexpr int kBarMargin = 18;

const QColor kBackground(0xE1, 0xE1, 0xE1);
const QColor kUsed(0xFF, 0x00, 0x00);
const QColor kAssigned(0x00, 0x00, 0xFF);
const QColor kAdded(0x00, 0xFF, 0x00);

// trunc(part / total * width), 0 for a disk without capacity.
int segment(double part, double total, int width)
{
    if (total <= 0)
        return 0;
    return static_cast<int>(part / total * width);
}

} // namespace

DiskDistributeDelegate::DiskDistributeDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{}

void DiskDistributeDelegate::SetData(QList<DiskDistributeInfo>* disks, QList<int>* added)
{
    m_disks = disks;
    m_added = added;
}

void DiskDistributeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    opt.state &= ~QStyle::State_HasFocus;
    // A selected row keeps the text colour its model gives.
    const QVariant fg = index.data(Qt::ForegroundRole);
    QColor colour;
    if (fg.canConvert<QBrush>())
        colour = fg.value<QBrush>().color();
    else if (fg.canConvert<QColor>())
        colour = fg.value<QColor>();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        opt.palette.setBrush(g, QPalette::HighlightedText, colour);
    QStyledItemDelegate::paint(painter, opt, index);

    if (!m_disks || !m_added || index.row() < 0 || index.row() >= m_disks->size()
        || index.row() >= m_added->size())
        return;
    const DiskDistributeInfo& disk = m_disks->at(index.row());
    const unsigned added = static_cast<unsigned>(m_added->at(index.row()));
    const QRect& r = option.rect;

    painter->save();
    switch (index.column()) {
    case 0:
        painter->drawText(r, Qt::AlignCenter | Qt::TextSingleLine,
                          QString::fromLatin1(disk.name.c_str()));
        break;
    case 1: PaintBar(painter, r, disk, added); break;
    case 2: {
        const unsigned after = static_cast<unsigned>(disk.assigned) + added;
        painter->drawText(r.adjusted(10, 0, 0, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          QString::number(after));
        break;
    }
    default: break;
    }
    painter->restore();
}

void DiskDistributeDelegate::PaintBar(QPainter* painter, const QRect& r,
                                      const DiskDistributeInfo& disk, unsigned added) const
{
    const int x1 = r.left();
    const int y1 = r.top();
    const int x2 = r.right();
    const int y2 = r.bottom();
    const int w = x2 - x1 + 1;
    const double total = static_cast<unsigned>(disk.total);
    const int top = y1 + kBarMargin;
    const int bottom = y2 - kBarMargin;

    auto band = [&](int from, int to, const QColor& c) {
        painter->fillRect(QRect(QPoint(from, top), QPoint(to, bottom)), c);
    };
    band(x1, x2 - 3, kBackground);
    const int usedEnd = x1 + segment(double(disk.total) - disk.assigned - disk.free, total, w);
    band(x1, usedEnd, kUsed);
    const int assignedEnd = usedEnd + segment(static_cast<unsigned>(disk.assigned), total, w);
    if (disk.assigned != 0)
        band(usedEnd, assignedEnd, kAssigned);
    const int addedEnd = assignedEnd + segment(added, total, w);
    if (added != 0)
        band(assignedEnd, addedEnd, kAdded);

    painter->setPen(QColor(0xFF, 0xFF, 0xFF));
    painter->drawText(QRect(QPoint(x1, y1), QPoint(x2, y1 + kBarMargin)),
                      Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                      QString::number(disk.total));

    // The drag handle: a small arrow under the end of the added segment,
    // pointing up at the bar, in the box the arrow picture would take.
    const QRect box(QPoint(addedEnd - 7, bottom), QPoint(addedEnd + 6, bottom + 13));
    const QPolygon arrow(
        {QPoint(box.center().x(), box.top()), box.bottomLeft(), box.bottomRight()});
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0x60, 0x60, 0x60));
    painter->drawPolygon(arrow);
}

DevDiskTableView::DevDiskTableView(QWidget* parent)
    : QTableView(parent)
    , m_delegate(new DiskDistributeDelegate(this))
{
    setItemDelegate(m_delegate);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMouseTracking(true);
}

void DevDiskTableView::SetData(QList<DiskDistributeInfo>* disks, QList<int>* added)
{
    m_disks = disks;
    m_added = added;
    m_delegate->SetData(disks, added);
}

void DevDiskTableView::mousePressEvent(QMouseEvent* event)
{
    QTableView::mousePressEvent(event);
}

void DevDiskTableView::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
}

void DevDiskTableView::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
    if (event->buttons() == Qt::NoButton)
        return;
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    if (index.column() == 1 && m_disks && m_added && index.row() < m_disks->size()
        && index.row() < m_added->size()) {
        const DiskDistributeInfo& disk = m_disks->at(index.row());
        const double x = event->pos().x();
        const double w0 = columnWidth(0);
        const double W = columnWidth(1) - 1;
        const double total = static_cast<unsigned>(disk.total);
        // A disk without capacity has nothing to hand out.
        if (total > 0 && W > 0) {
            const double start = w0 + std::trunc((total - disk.free) * W / total);
            if (x > start) {
                (*m_added)[index.row()] = static_cast<int>(
                    static_cast<unsigned>(std::trunc(total * (x - start) / W)));
                emit data_changed(index);
            }
        }
    }
    viewport()->update();
}

#include "moc_dev_disk_table_view.cpp"
