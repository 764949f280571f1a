/*
 * Shows LEDs as rows of a two-column table and turns button clicks into signals that carry an LED
 * id. SetLedList stores the list and hands it to ShowLedList, which builds the rows and writes
 * each LED's id on its three buttons as a dynamic property. The click slots read that id back
 * through sender(), so they have an effect only when a button's signal invoked them. Edit and
 * delete need nothing but the id, while the enable slot also looks the LED up in the stored list
 * to choose the new state.
 */
#include "wall/wall_ctrl_led.h"

#include "widgets/custom_btn.h"
#include "widgets/custom_table_wdt.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The row's buttons carry their LED so that a click needs no geometry lookup.
const char* const kWallCtrlLedIdProperty = "ledId";

// The row buttons and the add button share one object name, so a lookup by name cannot tell them
// apart; RowButton goes by position in the cell instead.
CustomTranPicBtn* wallCtrlLedRowBtn(QWidget* parent, int normal, int hover, int disabled,
                                    const QString& tip)
{
    auto* b = new CustomTranPicBtn(parent);
    b->setObjectName(QStringLiteral("btnAccessConfig"));
    b->SetPictures(normal, hover, disabled);
    b->setToolTip(tip);
    return b;
}

} // namespace

void WallLedDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    opt.state &= ~QStyle::State_HasFocus;
    const QColor text = index.data(Qt::ForegroundRole).value<QColor>();
    opt.palette.setBrush(QPalette::HighlightedText, QBrush(text));
    // The painter is used for other cells too, so its pen is put back after the line is drawn.
    const QPen pen = painter->pen();
    painter->setPen(QColor(62, 62, 62));
    // The bottom edge lies inside the rectangle: with top 0 and height 30 the line is at y = 29.
    // It is drawn before the base call, so whatever the item paints there covers it.
    painter->drawLine(opt.rect.bottomLeft(), opt.rect.bottomRight());
    painter->setPen(pen);
    QStyledItemDelegate::paint(painter, opt, index);
}

WallCtrlLed::WallCtrlLed(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WallCtrlLed"));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* content = new QFrame(this);
    content->setObjectName(QStringLiteral("frame_3"));
    content->setMinimumHeight(40);
    content->setFrameShape(QFrame::NoFrame);
    auto* contentBox = new QVBoxLayout(content);
    contentBox->setSpacing(0);
    contentBox->setContentsMargins(0, 0, 0, 0);

    auto* header = new QFrame(content);
    header->setObjectName(QStringLiteral("Ledframe1"));
    header->setFrameShape(QFrame::NoFrame);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setSpacing(12);
    headerRow->setContentsMargins(10, 0, 0, 0);
    auto* label = new QLabel(tr("Virtual LED"), header);
    label->setObjectName(QStringLiteral("Ledlabel"));
    m_btnAdd = new CustomTranPicBtn(header);
    m_btnAdd->setObjectName(QStringLiteral("btnAccessConfig"));
    m_btnAdd->SetPictures(StyleId::BUTTON_ADD_ACTIVE, StyleId::SAME_AS_NORMAL,
                          StyleId::SAME_AS_NORMAL);
    m_btnAdd->setToolTip(tr("Add Virtual LED"));
    headerRow->addWidget(label);
    headerRow->addWidget(m_btnAdd);
    headerRow->addStretch();
    contentBox->addWidget(header);

    m_table = new CustomTableWdt(content);
    m_table->setObjectName(QStringLiteral("WallLEDTableWidget"));
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->verticalScrollBar()->setObjectName(QStringLiteral("WallWinListScrollBar"));
    m_table->horizontalScrollBar()->setObjectName(QStringLiteral("WallWinListScrollBar"));
    m_table->setColumnCount(2);
    m_table->setColumnWidth(0, 400);
    m_table->setColumnWidth(1, 150);
    m_table->horizontalHeader()->hide();
    // A view does not take ownership of its delegate; the page, as parent, deletes it.
    m_table->setItemDelegate(new WallLedDelegate(this));
    contentBox->addWidget(m_table);
    outer->addWidget(content);

    connect(m_btnAdd, &QPushButton::clicked, this, &WallCtrlLed::sig_AddLed);
}

void WallCtrlLed::SetLedList(const std::list<CVideoWallLEDBean>& leds)
{
    if (&leds != &m_leds)
        m_leds = leds;
    ShowLedList(m_leds);
}

void WallCtrlLed::ShowLedList(const std::list<CVideoWallLEDBean>& leds)
{
    m_table->clearContents();
    m_table->setRowCount(0);
    for (const CVideoWallLEDBean& led : leds) {
        const int row = m_table->rowCount();
        m_table->setRowCount(row + 1);
        // Each carriage return becomes one line feed, so "A\rB" shows on two lines.
        const QString text = QString::fromUtf8(led.strText.c_str()).replace(QChar(13), QChar(10));
        auto* item = new QTableWidgetItem(text);
        item->setData(Qt::UserRole, qint64(led.lLedId));
        item->setData(Qt::TextAlignmentRole, int(Qt::AlignLeft | Qt::AlignVCenter));
        item->setData(Qt::ToolTipRole, text);
        m_table->setItem(row, 0, item);

        auto* cell = new QWidget;
        auto* box = new QHBoxLayout(cell);
        box->setContentsMargins(0, 0, 0, 0);
        box->setAlignment(Qt::AlignCenter);
        // Edit, delete and toggle are created in this order because RowButton's index counts the
        // cell's children in creation order.
        auto* edit = wallCtrlLedRowBtn(cell, 41, 42, 43, tr("Edit"));
        auto* del = wallCtrlLedRowBtn(cell, 44, 45, 46, QString());
        // The button offers the opposite of the current state: bEnable 1 gives Disable, and any
        // other value gives Enable.
        const bool enabled = led.bEnable == 1;
        auto* toggle = enabled ? wallCtrlLedRowBtn(cell, 35, 36, 37, tr("Disable"))
                               : wallCtrlLedRowBtn(cell, 38, 39, 40, tr("Enable"));
        for (CustomTranPicBtn* b : {edit, del, toggle}) {
            b->setProperty(kWallCtrlLedIdProperty, qint64(led.lLedId));
            box->addWidget(b);
        }
        connect(edit, &QPushButton::clicked, this, &WallCtrlLed::OnClickEdit);
        connect(del, &QPushButton::clicked, this, &WallCtrlLed::OnClickDelete);
        connect(toggle, &QPushButton::clicked, this, &WallCtrlLed::OnClickEnable);
        m_table->SetCellWidget(row, 1, cell, false);
    }
}

QPushButton* WallCtrlLed::RowButton(int row, int which) const
{
    QWidget* cell = m_table->cellWidget(row, 1);
    if (!cell)
        return nullptr;
    const QList<QPushButton*> buttons = cell->findChildren<QPushButton*>(
        QString(), Qt::FindDirectChildrenOnly);
    // QList::value returns null for an index outside the list, so a bad button number needs no
    // separate check.
    return buttons.value(which);
}

qint64 WallCtrlLed::SenderLedId() const
{
    const QObject* from = sender();
    // A direct call has no sender, and the cast then yields null, so the result is -1.
    if (!qobject_cast<const QPushButton*>(from))
        return -1;
    bool ok = false;
    const qint64 id = from->property(kWallCtrlLedIdProperty).toLongLong(&ok);
    return ok ? id : -1;
}

void WallCtrlLed::OnClickEdit()
{
    const qint64 id = SenderLedId();
    if (id != -1)
        emit sig_EditLed(id);
}

void WallCtrlLed::OnClickDelete()
{
    const qint64 id = SenderLedId();
    if (id != -1)
        emit sig_DelLed(id);
}

void WallCtrlLed::OnClickEnable()
{
    const qint64 id = SenderLedId();
    // The search covers the list kept by SetLedList. An id that is not in it, including -1 for an
    // unknown sender, ends the loop without a signal.
    for (const CVideoWallLEDBean& led : m_leds) {
        if (led.lLedId == id) {
            // The signal carries the wanted state, so bEnable 1 sends false and 0 sends true. The
            // return must follow at once: a receiver may call SetLedList, which replaces m_leds
            // while this loop still holds an iterator into it.
            emit sig_EnableLed(id, led.bEnable != 1);
            return;
        }
    }
}

#include "moc_wall_ctrl_led.cpp"
#include "skin/style_ids.h"
