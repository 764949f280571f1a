/*
 * Builds a checkable list with one row per element, lets its delegate paint the rows, and turns a
 * button press into a result that outlives exec(). The constructor stores the ids in m_ids and
 * ticks the rows, and the row's item type carries the same id. The button slots go through
 * Choose(), which drops the ids of unticked rows, records the action and accepts. If the dialog is
 * dismissed without a choice, the action stays NONE and m_ids still holds the full list, so a
 * caller should look at the action before the ids.
 */
#include "emap/map_sel_list.h"

#include "common/client_log.h"
#include "service_manager.h"
#include "skin/style_sheet.h"
#include "skin/txt_rc.h"
#include "widgets/custom_btn.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QVBoxLayout>

void mapListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    const StyleSheet* styles = StyleSheet::GetInstance();
    const bool selected = option.state & QStyle::State_Selected;
    const bool hovered = option.state & QStyle::State_MouseOver;
    const QRect& r = option.rect;
    // The fill starts at x = 0, not at r.left(), so an indented row is coloured from the edge.
    // QRect::right() is left + width - 1, hence the + 1: a 480-pixel row at 0 has right() 479 and
    // is filled 480 wide.
    painter->fillRect(QRect(0, r.top(), r.right() + 1, r.height()),
                      styles->GetColor(selected  ? StyleId::COLOR_87
                                       : hovered ? StyleId::COLOR_88
                                                 : StyleId::COLOR_583));
    if (index.flags() & Qt::ItemIsUserCheckable) {
        // The role holds a Qt::CheckState, and toBool() makes any non-zero state true. A tick
        // takes precedence over hovering when the picture is chosen.
        const bool checked = index.data(Qt::CheckStateRole).toBool();
        const QPixmap box(styles->GetStyle(checked   ? StyleId::SHEET_153
                                           : hovered ? StyleId::SHEET_156
                                                     : StyleId::WIDGET_CHECKBOX_NORMAL));
        // Centres a 23-pixel box in the row: with bottom - top = 40 it starts (40 - 23) / 2 = 8
        // pixels below the top.
        painter->drawPixmap(r.left() + 12, r.top() + (r.bottom() - r.top() - 23) / 2, box);
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return;
    // Leaves room for the check box that starts at 12; a 480-pixel row keeps 443 pixels for the
    // text, and longer names are elided to that width.
    const QRect textRect = r.adjusted(37, 0, 0, 0);
    const QPen pen = painter->pen();
    painter->setPen(styles->GetColor(selected  ? StyleId::COLOR_90
                                     : hovered ? StyleId::COLOR_91
                                               : StyleId::COLOR_89));
    painter->drawText(textRect,
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextWordWrap,
                      option.fontMetrics.elidedText(text, Qt::ElideRight, textRect.width()));
    // The view paints its rows with a shared painter, so the pen is put back for the next one.
    painter->setPen(pen);
}

MapSelList::MapSelList(const QList<CEmapPointBean>& elements, QWidget* parent)
    : DialogEx(parent)
{
    resize(480, 469);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(20);
    layout->setContentsMargins(0, 40, 0, 0);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("MapListWidget"));
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setDragDropOverwriteMode(false);
    m_list->setIconSize(QSize(24, 24));
    m_list->setItemDelegate(new mapListDelegate(m_list));
    layout->addWidget(m_list);
    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("BottomFrame"));
    bottom->setMaximumHeight(50);
    auto* row = new QHBoxLayout(bottom);
    row->setSpacing(10);
    row->setContentsMargins(10, 8, 10, 8);
    auto* toWall = new CustomComBtn(bottom);
    toWall->setObjectName(QStringLiteral("btnStep"));
    toWall->setText(tr("Play To Video Wall"));
    // Playing to a wall is offered by the wall control, not here.
    toWall->hide();
    row->addWidget(toWall);
    row->addStretch();
    m_live = new CustomComBtn(bottom);
    m_live->setObjectName(QStringLiteral("btnPublic"));
    m_live->setText(tr("Live View"));
    m_playback = new CustomComBtn(bottom);
    m_playback->setObjectName(QStringLiteral("btnStep"));
    m_playback->setText(tr("Playback"));
    row->addWidget(m_live);
    row->addWidget(m_playback);
    layout->addWidget(bottom);
    SetDefaultButton(m_live);
    m_live->setFocus();
    connect(m_live, &QPushButton::clicked, this, &MapSelList::on_btnLive_clicked);
    connect(m_playback, &QPushButton::clicked, this, &MapSelList::on_btnPlayback_clicked);
    connect(toWall, &QPushButton::clicked, this, &MapSelList::on_btnLiveToWall_clicked);

    for (const CEmapPointBean& e : elements) {
        // QListWidgetItem has an int type field, which is used here to carry the element id;
        // RemoveUnchecked() reads it back through type().
        const int id = int(e.lId);
        m_ids << id;
        auto* item = new QListWidgetItem(QString::fromStdString(e.strName), m_list, id);
        item->setCheckState(Qt::Checked);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        if (e.nType != 0) {
            item->setIcon(QIcon(QStringLiteral(":/piccommon/minibtn/hot_area.png")));
        } else {
            CChannelBean channel;
            // A result other than 0 means the channel data was not obtained, and the row then
            // stays without an icon.
            if (CServiceManager::GetInstance()->GetChnInfo(e.lLinkId, channel) == 0)
                item->setIcon(QIcon(GetTreeNodeIcon(channel)));
        }
    }
}

void MapSelList::RemoveUnchecked()
{
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem* item = m_list->item(row);
        if (!item) {
            UiLog(4, "UI/map_sellist", __LINE__, QStringLiteral("pItem is null"));
            continue;
        }
        // removeAll() drops every copy of the id, so if two rows share an id, unticking one of
        // them removes it for both.
        if (item->checkState() != Qt::Checked)
            m_ids.removeAll(item->type());
    }
}

void MapSelList::Choose(int action)
{
    // The ids are trimmed before accept(), because the caller may read Ids() as soon as exec()
    // returns.
    RemoveUnchecked();
    m_action = action;
    accept();
}

void MapSelList::on_btnLive_clicked()
{
    Choose(LIVE_VIEW);
}

void MapSelList::on_btnPlayback_clicked()
{
    Choose(PLAYBACK);
}

void MapSelList::on_btnLiveToWall_clicked()
{
    Choose(PLAY_TO_WALL);
}

#include "moc_map_sel_list.cpp"
