#include "emap/map_relation.h"

#include "common/clock_timer.h"
#include "common/service.h"
#include "dialogs/page_messages.h"
#include "emap/map_zone_edit.h"
#include "service_manager.h"
#include "skin/pinyin_manager.h"
#include "skin/style_ids.h"
#include "skin/txt_rc.h"
#include "widgets/custom_btn.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>

namespace {

// The channel types whose hot spots a map lists.
const int kRelationSpotOrder[] = {CHN_TYPE_VIDEO, CHN_TYPE_ALARM_IN, CHN_TYPE_ACCESS_ALARM_IN,
                                  CHN_TYPE_DOOR,  CHN_TYPE_DEVICE,   CHN_TYPE_ALARM_OUT};

// The type a hot spot is listed under; -1 when its channel is unusable.
int relationListedType(CEmapPointBean element, CChannelBean& channel)
{
    if (svc()->EmapCheckLinkChannel(element) != 1)
        return -1;
    channel.type = element.nChnType;
    if (svc()->GetChnInfo(element.lLinkId, channel) != 0)
        return -1;
    return element.nChnType == CHN_TYPE_DEVICE ? int(CHN_TYPE_DEVICE) : channel.type;
}

// Siblings read as in the resource trees: hot spots before maps, each kind by
// name in pinyin order.
void relationSortSiblings(QTreeWidget* tree, QTreeWidgetItem* parent)
{
    QList<QTreeWidgetItem*> items;
    if (parent) {
        items = parent->takeChildren();
    } else {
        while (tree->topLevelItemCount() > 0)
            items << tree->takeTopLevelItem(0);
    }
    const PinyinManager* pinyin = PinyinManager::GetInstance();
    std::stable_sort(items.begin(), items.end(), [pinyin](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        const int ka = a->data(0, MapRelation::kNodeRole).toInt();
        const int kb = b->data(0, MapRelation::kNodeRole).toInt();
        if (ka != kb)
            return ka < kb;
        return pinyin->compare(a->text(0), b->text(0)) < 0;
    });
    if (parent)
        parent->addChildren(items);
    else
        tree->addTopLevelItems(items);
}

} // namespace

MapRelation::MapRelation(QWidget* parent)
    : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("PanelBackgroud"));
    outer->addWidget(frame);
    auto* column = new QVBoxLayout(frame);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto* title = new QFrame(frame);
    title->setObjectName(QStringLiteral("PanelCtrl"));
    title->setFixedHeight(39);
    auto* row = new QHBoxLayout(title);
    auto* label = new QLabel(tr("Map Resources"), title);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    row->addWidget(label);
    row->addStretch();
    m_edit = new CustomTranPicBtn(title);
    m_edit->setObjectName(QStringLiteral("btnEdit"));
    m_edit->SetPictures(StyleId::BUTTON_EDIT_NORMAL_579, StyleId::BUTTON_EDIT_ACTIVE_580,
                        StyleId::SAME_AS_NORMAL);
    m_edit->setToolTip(tr("Edit"));
    m_del = new CustomTranPicBtn(title);
    m_del->setObjectName(QStringLiteral("btnDel"));
    m_del->SetPictures(StyleId::BUTTON_DELETE_NORMAL_572, StyleId::BUTTON_DELETE_ACTIVE_573,
                       StyleId::SAME_AS_NORMAL);
    m_del->setToolTip(tr("Delete"));
    row->addWidget(m_edit);
    row->addWidget(m_del);
    column->addWidget(title);
    m_tree = new QTreeWidget(frame);
    m_tree->setObjectName(QStringLiteral("TreeShowLine"));
    m_tree->setFrameShape(QFrame::NoFrame);
    m_tree->header()->hide();
    column->addWidget(m_tree, 1);
    connect(m_edit, &QPushButton::clicked, this, &MapRelation::on_btnEdit_clicked);
    connect(m_del, &QPushButton::clicked, this, &MapRelation::on_btnDel_clicked);
    connect(m_tree, &QTreeWidget::itemClicked, this, &MapRelation::onItemClicked);
}

void MapRelation::SetReviewMode(bool review)
{
    m_review = review;
    m_edit->setVisible(!review);
    m_del->setVisible(!review);
    InitModel();
}

void MapRelation::InitModelLater()
{
    if (m_pending)
        return;
    m_pending = true;
    ClockTimer::singleShot(500, this, &MapRelation::InitModel);
}

void MapRelation::InitModel()
{
    m_pending = false;
    ++m_rebuilds;
    const QVariant current = m_tree->currentItem() ? m_tree->currentItem()->data(0, kIdRole)
                                                   : QVariant();
    m_tree->clear();
    std::list<CEmapPointBean> roots;
    svc()->EmapGetHotZone(0, roots);
    for (const CEmapPointBean& root : roots)
        AddMapItem(root, nullptr);
    relationSortSiblings(m_tree, nullptr);
    m_tree->expandAll();
    if (current.isValid())
        if (QTreeWidgetItem* again = ItemOf(current.toLongLong()))
            m_tree->setCurrentItem(again);
}

void MapRelation::AddMapItem(const CEmapPointBean& element, QTreeWidgetItem* parent)
{
    QTreeWidgetItem* item = CreateItem(element, parent);
    if (!item || element.nType == 0)
        return;
    std::list<CEmapPointBean> children;
    if (m_review && element.lId == m_map.lId)
        children = m_map.listPoints;
    else
        svc()->EmapGetHotZone(element.lId, children);
    for (int type : kRelationSpotOrder)
        for (const CEmapPointBean& child : children) {
            CChannelBean channel;
            if (child.nType == 0 && relationListedType(child, channel) == type)
                CreateItem(child, item);
        }
    for (const CEmapPointBean& child : children)
        if (child.nType != 0)
            AddMapItem(child, item);
    relationSortSiblings(m_tree, item);
}

QTreeWidgetItem* MapRelation::CreateItem(const CEmapPointBean& element, QTreeWidgetItem* parent)
{
    QIcon icon;
    if (element.nType != 0) {
        icon = QIcon(QStringLiteral(":/piccommon/minibtn/hot_area.png"));
    } else {
        CChannelBean channel;
        channel.type = element.nChnType;
        if (svc()->GetChnInfo(element.lLinkId, channel) != 0)
            return nullptr;
        icon = QIcon(GetTreeNodeIcon(channel));
    }
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
    item->setText(0, QString::fromStdString(element.strName));
    item->setIcon(0, icon);
    item->setData(0, kIdRole, element.lId);
    item->setData(0, kNodeRole, element.nType != 0 ? kMapNode : kSpotNode);
    if (m_review && element.lParentId == m_map.lId && m_map.lId != -1)
        item->setToolTip(0, tr("Locate"));
    return item;
}

QTreeWidgetItem* MapRelation::ItemOf(COMMON_ID id) const
{
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        if ((*it)->data(0, kIdRole).toLongLong() == id)
            return *it;
    return nullptr;
}

void MapRelation::onItemClicked(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const COMMON_ID id = item->data(0, kIdRole).toLongLong();
    if (item->data(0, kNodeRole).toInt() == kMapNode) {
        emit sel_map(id);
        return;
    }
    // The elements of the open map are found on the canvas.
    CEmapPointBean element;
    if (m_review && svc()->EmapGetElement(id, element) == 0 && element.lParentId == m_map.lId)
        emit find_point(id);
}

QTreeWidgetItem* MapRelation::CurrentMapItem()
{
    QTreeWidgetItem* item = m_tree->currentItem();
    if (!item || item->data(0, kNodeRole).toInt() != kMapNode) {
        PageMessages::ShowPop(1, tr("Please select a map first."));
        return nullptr;
    }
    return item;
}

void MapRelation::on_btnEdit_clicked()
{
    QTreeWidgetItem* item = CurrentMapItem();
    if (!item)
        return;
    CEmapPointBean map;
    if (svc()->EmapGetElement(item->data(0, kIdRole).toLongLong(), map) != 0)
        return;
    MapZoneEdit dlg(map, this);
    dlg.exec();
}

void MapRelation::on_btnDel_clicked()
{
    QTreeWidgetItem* item = CurrentMapItem();
    if (!item)
        return;
    if (PageMessages::AskYesNo(tr("Deleting the map will also remove all the items on it. "
                                  "Continue?"))
        != 1)
        return;
    std::list<CBatchTaskResult> items(1);
    items.front().lId = item->data(0, kIdRole).toLongLong();
    const int rc = svc()->EmapDelHotZones(items);
    if (rc != 0) {
        PageMessages::ShowError(rc);
    } else if (items.front().nResult != 0) {
        PageMessages::ShowError(items.front().nResult);
    } else if (items.front().lId == m_map.lId) {
        emit sel_map(m_map.lParentId);
    }
}

void MapRelation::OnSetCurrentMap(CEmapBean& map)
{
    m_map = map;
    if (m_review) {
        InitModel();
        return;
    }
    QTreeWidgetItem* current = m_tree->currentItem();
    if (current && current->data(0, kIdRole).toLongLong() != map.lId)
        if (QTreeWidgetItem* item = ItemOf(map.lId))
            m_tree->setCurrentItem(item);
}

#include "moc_map_relation.cpp"
#include "skin/style_ids.h"
