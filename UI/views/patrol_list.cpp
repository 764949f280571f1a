#include "views/patrol_list.h"

#include "common/client_log.h"
#include "common/service.h"
#include "ui_patrol_list.h"

#include "skin/stream_type_text.h"

#include "dialogs/page_messages.h"

#include "service_manager.h"
#include "svc_codes.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QListView>
#include <QScrollBar>
#include <QThread>

#include <algorithm>

namespace {

const char kPatrolListLogSrc[] = "UI/patrol_list";

bool offersStream(CChannelBean& channel, int stream)
{
    svc()->ReserveSupportStream(channel);
    return std::find(channel.streams.begin(), channel.streams.end(), stream)
           != channel.streams.end();
}

} // namespace

// PatrolModelEx

PatrolModelEx::PatrolModelEx(TableViewEx* view, QList<PatrolListRow*>* rows, QObject* parent)
    : ModelEx(view, parent)
    , m_rows(rows)
{
    m_headerLabels = QStringList{kCheckLabel, tr("Channel Name"), tr("Stream"), tr("Preset"),
                                 tr("Operation")};
}

int PatrolModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows->size();
}

int PatrolModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 5;
}

QVariant PatrolModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() < 0 || index.row() < 0 || index.row() >= m_rows->size())
        return QVariant();
    const PatrolListRow* row = m_rows->at(index.row());
    switch (role) {
    case Qt::CheckStateRole:
        if (index.column() != COL_CHECK)
            return QVariant();
        return int(row->isChecked ? Qt::Checked : Qt::Unchecked);
    case Qt::UserRole: return QVariant::fromValue<qlonglong>(row->chnId);
    case Qt::UserRole + 1: return editable;
    case TEXT_ROLE:
        switch (index.column()) {
        case COL_NAME: return row->name;
        case COL_STREAM: return StreamTypeText(row->streamType);
        case COL_PRESET: return row->preset > 0 ? QString::number(row->preset) : QString();
        default: return QString();
        }
    default: return ModelEx::data(index, role);
    }
}

bool PatrolModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() < 0 || index.row() >= m_rows->size()
        || !value.isValid()) {
        return false;
    }
    PatrolListRow* row = m_rows->at(index.row());
    if (role == Qt::EditRole && index.column() == COL_STREAM) {
        if (value.toInt() != row->streamType) {
            row->streamType = value.toInt();
            emit dataChanged(index, index);
            emit sigStreamChanged(index.row());
        }
    } else if (role == Qt::EditRole && index.column() == COL_PRESET) {
        if (value.toInt() != row->preset) {
            row->preset = value.toInt();
            emit sigPresetChanged(index.row());
            emit dataChanged(index, index);
        }
    } else if (role == Qt::CheckStateRole && index.column() == COL_CHECK) {
        row->isChecked = value.toInt() == Qt::Checked;
        emit dataChanged(index, index, {Qt::CheckStateRole});
        UpdateRowsAllChecked();
    }
    return true;
}

Qt::ItemFlags PatrolModelEx::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= m_rows->size())
        return Qt::NoItemFlags;
    const Qt::ItemFlags base = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    const bool open = editable || !isSequence;
    switch (index.column()) {
    case COL_CHECK: return base | Qt::ItemIsUserCheckable;
    case COL_STREAM: return open && streamEditable ? base | Qt::ItemIsEditable : base;
    case COL_PRESET:
        return open && m_rows->at(index.row())->presetEnabled ? base | Qt::ItemIsEditable : base;
    default: return base;
    }
}

void PatrolModelEx::UpdateRowsAllChecked()
{
    bool all = !m_rows->isEmpty();
    for (int i = 0; i < m_rows->size() && all; ++i)
        if (!IsRowHidden(i) && !m_rows->at(i)->isChecked)
            all = false;
    if (all != allChecked) {
        allChecked = all;
        emit AllCheckedChanged(all);
    }
}

void PatrolModelEx::Reset()
{
    beginResetModel();
    endResetModel();
}

// PatrolItemDelegate

PatrolItemDelegate::PatrolItemDelegate(PatrolManagerViewEx* view, QObject* parent)
    : NoFocusDelegate(parent)
    , view(view)
{
    SetView(view);
}

QWidget* PatrolItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    const int column = index.column();
    if (column != PatrolModelEx::COL_STREAM && column != PatrolModelEx::COL_PRESET)
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto* box = new QComboBox(parent);
    box->setView(new QListView(box));
    if (view && view->style == 1)
        box->setObjectName(QStringLiteral("PatrolWall"));
    const long long chnId = index.data(Qt::UserRole).toLongLong();
    if (column == PatrolModelEx::COL_STREAM) {
        CChannelBean channel;
        svc()->GetChnInfo(chnId, channel);
        svc()->ReserveSupportStream(channel);
        for (int type : channel.streams)
            if (type >= 0 && type <= 2)
                box->addItem(StreamTypeText(type), type);
    } else {
        box->addItem(QString(), 0);
        for (int preset = 1; preset <= 255; ++preset)
            box->addItem(QString::number(preset), preset);
    }
    connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PatrolItemDelegate::OnCommit);
    return box;
}

void PatrolItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* box = qobject_cast<QComboBox*>(editor);
    if (!box) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    const QSignalBlocker quiet(box);
    box->setCurrentIndex(box->findText(index.data(ModelEx::TEXT_ROLE).toString(),
                                       Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void PatrolItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const
{
    auto* box = qobject_cast<QComboBox*>(editor);
    if (!box) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    if (box->currentIndex() >= 0)
        model->setData(index, box->currentData(Qt::UserRole), Qt::EditRole);
}

void PatrolItemDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const
{
    Q_UNUSED(index);
    editor->setGeometry(option.rect.adjusted(16, 6, -23, 0));
}

void PatrolItemDelegate::OnCommit()
{
    if (auto* box = qobject_cast<QComboBox*>(sender()))
        emit commitData(box);
}

// PatrolList

PatrolList::PatrolList(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PatrolList)
{
    ui->setupUi(this);
    tableWidget = ui->tableWidget;

    model = new PatrolModelEx(tableWidget, &rows, this);
    tableWidget->setModel(model);
    delegate = new PatrolItemDelegate(tableWidget, this);
    tableWidget->setItemDelegate(delegate);

    tableWidget->setColumnWidth(0, 30);
    tableWidget->setColumnWidth(1, 180);
    tableWidget->setColumnWidth(2, 180);
    tableWidget->setColumnWidth(3, 150);
    tableWidget->horizontalHeader()->setStretchLastSection(true);
    tableWidget->SetOperationButtons(
        {OPERAT_UP, OPERAT_DOWN, OPERAT_BOTTOM, OPERAT_TOP, OPERAT_DELETE}, 4);
    tableWidget->verticalHeader()->setDefaultSectionSize(36);
    tableWidget->setEditTriggers(QAbstractItemView::CurrentChanged
                                 | QAbstractItemView::DoubleClicked
                                 | QAbstractItemView::SelectedClicked);

    connect(tableWidget->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &PatrolList::checkAll);
    connect(model, &PatrolModelEx::sigStreamChanged, this, &PatrolList::onStreamChanged);
    connect(model, &PatrolModelEx::sigPresetChanged, this, &PatrolList::onPresetChanged);
    connect(tableWidget, &TableViewEx::sigItemUp, this, &PatrolList::MoveUp);
    connect(tableWidget, &TableViewEx::sigItemDown, this, &PatrolList::MoveDown);
    connect(tableWidget, &TableViewEx::sigItemTop, this, &PatrolList::MoveTop);
    connect(tableWidget, &TableViewEx::sigItemBottom, this, &PatrolList::MoveBottom);
    connect(tableWidget, &TableViewEx::sigItemDelete, this, &PatrolList::DeleteChecked);
    connect(tableWidget, &QAbstractItemView::entered, this, &PatrolList::mouseEnterView);
}

PatrolList::~PatrolList()
{
    tableWidget->setModel(nullptr);
    qDeleteAll(rows);
    delete ui;
}

void PatrolList::SetStyle(bool on, int style)
{
    editable = on;
    model->editable = on;
    tableWidget->style = style;
    if (style == 1) {
        tableWidget->horizontalHeader()->setObjectName(QStringLiteral("WallOperateHeaderView"));
        tableWidget->setObjectName(QStringLiteral("WallOperateTabView"));
        tableWidget->horizontalScrollBar()->setObjectName(QStringLiteral("WallWinListScrollBar"));
        tableWidget->verticalScrollBar()->setObjectName(QStringLiteral("WallWinListScrollBar"));
    }
    UpdateColumns();
}

void PatrolList::UpdateColumns()
{
    const bool hide = !editable || !isSequence;
    tableWidget->setColumnHidden(PatrolModelEx::COL_CHECK, hide);
    tableWidget->setColumnHidden(PatrolModelEx::COL_OPERATION, hide);
}

void PatrolList::ReplaceRows(const QList<PatrolListRow*>& newRows)
{
    qDeleteAll(rows);
    rows = newRows;
    model->Reset();
    model->UpdateRowsAllChecked();
}

void PatrolList::LoadResource(N_LPVOID newOwner, const CViewRes& res)
{
    owner = newOwner;
    isSequence = res.resType != 0;
    model->isSequence = isSequence;
    UpdateColumns();
    std::vector<CPatrolRes> items;
    Build kind = Build::Channel;
    if (isSequence) {
        CPatrolBean patrol;
        if (svc()->PatrolGetElement(static_cast<long long>(res.patrolId), patrol) == 0)
            items = patrol.resList;
        kind = Build::Sequence;
    } else if (res.chnId > 0) {
        CPatrolRes item;
        item.chnId = res.chnId;
        item.streamType = res.streamType;
        item.preset = res.preset;
        std::copy(std::begin(res.reserved), std::end(res.reserved), std::begin(item.reserved));
        item.regCode = res.regCode;
        item.enableRecord = res.enableRecord;
        items.push_back(item);
    }
    ReplaceRows(MakeRows(items, kind));
}

void PatrolList::SetPresetColumnHidden(bool hidden)
{
    tableWidget->setColumnHidden(PatrolModelEx::COL_PRESET, hidden);
}

void PatrolList::LoadItems(const std::vector<CPatrolRes>& items)
{
    owner = nullptr;
    ReplaceRows(MakeRows(items, Build::Sequence));
}

void PatrolList::AddItem(const CPatrolRes& item)
{
    QList<PatrolListRow*> made = MakeRows({item}, Build::Channel);
    if (made.isEmpty())
        return;
    rows.append(made.takeFirst());
    qDeleteAll(made);
    model->Reset();
    model->UpdateRowsAllChecked();
    tableWidget->verticalScrollBar()->update();
    tableWidget->verticalScrollBar()->setValue(rows.size());
}

QList<PatrolListRow*> PatrolList::MakeRows(const std::vector<CPatrolRes>& items, Build kind) const
{
    QList<PatrolListRow*> out;
    for (const CPatrolRes& source : items) {
        long long chnId = source.chnId;
        svc()->ViewCheckLinkChannel(false, source.regCode, chnId);
        CChannelBean channel;
        if (svc()->GetChnInfo(chnId, channel) != 0)
            continue;
        auto* row = new PatrolListRow;
        row->chnId = chnId;
        row->name = QString::fromStdString(channel.name);
        row->streamType = source.streamType;
        if (kind == Build::Channel) {
            if (!streamsEnabled) {
                row->streamType = -1;
            } else if (source.streamType == SVC_ANY_STREAM) {
                const int proposal = isSequence ? 1 : (wallMode ? 0 : SVC_ANY_STREAM);
                if (proposal != SVC_ANY_STREAM) {
                    // The library says which stream the channel will really
                    // send for the proposal.
                    int stream = proposal;
                    if (svc()->GetRealSupportStream(channel, stream))
                        row->streamType = stream;
                    else
                        UiLog(4, kPatrolListLogSrc, __LINE__,
                              QStringLiteral("Unsupported encoding format"));
                }
            }
        }
        const bool ptz = channel.ptzFlag != 0 || (channel.ability & CHN_ABILITY_PTZ) != 0;
        if (ptz && (!wallMode || (channel.ability & 8) != 0)) {
            row->presetEnabled = true;
            row->preset = source.preset;
        }
        out.append(row);
    }
    return out;
}

bool PatrolList::GetItems(std::vector<CPatrolRes>& items)
{
    items.clear();
    for (int i = 0; i < rows.size(); ++i) {
        const PatrolListRow* row = rows.at(i);
        if (row->streamType < 0) {
            tableWidget->verticalScrollBar()->setValue(i);
            PageMessages::ShowPop(0, tr("Please select a stream type."));
            return false;
        }
        CPatrolRes item;
        item.chnId = row->chnId;
        item.streamType = row->streamType;
        item.preset = row->preset;
        items.push_back(item);
    }
    return true;
}

void PatrolList::GetChannelIds(QList<qint64>& ids) const
{
    ids.clear();
    for (const PatrolListRow* row : rows)
        ids.append(row->chnId);
}

bool PatrolList::CheckStreams()
{
    if (!streamsEnabled)
        return true;
    for (int i = 0; i < rows.size(); ++i) {
        const PatrolListRow* row = rows.at(i);
        if (row->streamType < 0 || row->streamType == SVC_ANY_STREAM)
            continue;
        CChannelBean channel;
        if (svc()->GetChnInfo(row->chnId, channel) != 0)
            continue;
        if (!offersStream(channel, row->streamType)) {
            tableWidget->verticalScrollBar()->setValue(i);
            PageMessages::ShowPop(0, tr("Channel [%1] does not offer the %2 stream.")
                                         .arg(row->name, StreamTypeText(row->streamType)));
            return false;
        }
    }
    return true;
}

void PatrolList::SetStreamsEnabled(bool on)
{
    streamsEnabled = on;
    model->streamEditable = on;
}

void PatrolList::DeleteChecked()
{
    if (editable && isSequence) {
        bool any = false;
        for (int i = rows.size() - 1; i >= 0; --i) {
            if (rows.at(i)->isChecked) {
                delete rows.takeAt(i);
                any = true;
            }
        }
        if (!any) {
            PageMessages::ShowPop(0, tr("Please select at least one item."));
            return;
        }
    } else {
        qDeleteAll(rows);
        rows.clear();
        emit delete_all(owner);
    }
    model->Reset();
    model->UpdateRowsAllChecked();
}

void PatrolList::checkAll(int section)
{
    if (section != 0)
        return;
    if (rows.isEmpty()) {
        model->SetAllCheckedState(!model->AllChecked());
        return;
    }
    const bool all = std::all_of(rows.cbegin(), rows.cend(),
                                 [](const PatrolListRow* r) { return r->isChecked; });
    for (PatrolListRow* row : qAsConst(rows))
        row->isChecked = !all;
    model->SetAllCheckedState(!all);
    model->Reset();
}

int PatrolList::SelectedRow() const
{
    int found = -1;
    int count = 0;
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i)->isChecked) {
            found = i;
            ++count;
        }
    }
    if (count != 1) {
        PageMessages::ShowPop(0, tr("Please select one item."));
        return -1;
    }
    return found;
}

void PatrolList::AfterMove(int scrollTo)
{
    model->Reset();
    tableWidget->verticalScrollBar()->setValue(scrollTo);
}

void PatrolList::MoveTop()
{
    const int row = SelectedRow();
    if (row > 0) {
        rows.move(row, 0);
        AfterMove(0);
    }
}

void PatrolList::MoveUp()
{
    const int row = SelectedRow();
    if (row > 0) {
        rows.swapItemsAt(row, row - 1);
        AfterMove(row - 1);
    }
}

void PatrolList::MoveDown()
{
    const int row = SelectedRow();
    if (row >= 0 && row < rows.size() - 1) {
        rows.swapItemsAt(row, row + 1);
        AfterMove(row + 1);
    }
}

void PatrolList::MoveBottom()
{
    const int row = SelectedRow();
    if (row >= 0 && row < rows.size() - 1) {
        rows.move(row, rows.size() - 1);
        AfterMove(rows.size());
    }
}

void PatrolList::onStreamChanged(int row)
{
    if (row < 0 || row >= rows.size())
        return;
    emit change_stream(owner, std::max(0, rows.at(row)->streamType));
}

void PatrolList::onPresetChanged(int row)
{
    if (row < 0 || row >= rows.size())
        return;
    emit change_preset(owner, rows.at(row)->chnId, std::max(0, rows.at(row)->preset));
}

void PatrolList::mouseEnterView(const QModelIndex& index)
{
    model->SetHoverRow(index.row());
}

#include "moc_patrol_list.cpp"
#include "widgets/model_ex.h"
