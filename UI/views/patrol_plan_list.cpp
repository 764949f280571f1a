/*
 * Keeps the ordered items of a plan in a table whose cells are the data: the id sits in the name
 * cell, the start time in its editor, and the row order is the playing order. InitHeader works out
 * the column numbers from the mode and the check column, and the other methods go through those
 * numbers, with -1 for an absent column. The load functions turn a timer or time table into id and
 * time pairs for LoadRows, which adds the rows; GetItemIds and GetTimeTable read them back.
 */
#include "views/patrol_plan_list.h"

#include "ui_patrol_plan_list.h"

#include "views/view_display_name.h"

#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/style_sheet.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_table_wdt.h"
#include "widgets/custom_time_edit.h"

#include "service_manager.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QIcon>
#include <QTime>

#include <list>
#include <map>

namespace {

constexpr int kDayStartMs = 8 * 3600 * 1000;
constexpr int kDayMs = 24 * 3600 * 1000;
const char* const kTimeFormat = "hh:mm:ss";

void patrolPlanListNotify(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text));
}

} // namespace

PatrolPlanList::PatrolPlanList(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PatrolPlanList)
{
    // Delete connects by its name here.
    ui->setupUi(this);
    m_btnDel = ui->btnDel;
    m_table = ui->tableWidget;
    m_btnDel->setIcon(QIcon(StyleSheet::GetInstance()->GetStyle(StyleId::BUTTON_DELETE_NORMAL_18)));
    m_table->SetCheckable(true);
    InitHeader();
}

PatrolPlanList::~PatrolPlanList()
{
    delete ui;
}

void PatrolPlanList::SetToolbarVisible(bool visible)
{
    ui->widget->setVisible(visible);
}

// Changes the header and column numbers but not the cells of existing rows, so the rows have to be
// loaded again afterwards. With the check column, going from mode 1 to 0 moves the operation
// column from 3 to 2, where the time editors still sit. Other modes are ignored.
void PatrolPlanList::SetSelectMode(int mode)
{
    if (mode != 0 && mode != 1)
        return;
    m_mode = mode;
    InitHeader();
}

// Start times have a column in mode 1 alone, and the row tools exist only together with the check
// column. With both, the order is check 0, name 1, time 2, operation 3; with neither, the name is
// the sole column. Labels and widths must be added in the same order as the numbers.
void PatrolPlanList::InitHeader()
{
    const QString name = m_kind != 0 ? tr("View Name") : tr("Scene Name");
    QStringList labels;
    QList<int> widths;
    if (m_checkColumn) {
        m_colCheck = 0;
        m_colName = 1;
        m_colTime = m_mode == 1 ? 2 : -1;
        m_colOper = m_mode == 1 ? 3 : 2;
        labels << QStringLiteral("\u221A") << name;
        widths << 30 << 150;
        if (m_mode == 1) {
            labels << tr("Start Time");
            widths << 130;
        }
        labels << tr("Operation");
        widths << 150;
    } else {
        m_colCheck = -1;
        m_colName = 0;
        m_colTime = m_mode == 1 ? 1 : -1;
        m_colOper = -1;
        labels << name;
        widths << (m_mode == 1 ? 150 : 200);
        if (m_mode == 1) {
            labels << tr("Start Time");
            widths << 130;
        }
    }
    m_table->setColumnCount(labels.size());
    m_table->SetHeaderLabels(labels);
    for (int i = 0; i < widths.size(); ++i)
        m_table->setColumnWidth(i, widths[i]);
}

// Appends a row built for the current columns; once kMaxRows is reached the item is dropped
// silently. The caller gives an empty startTime when there is none yet.
void PatrolPlanList::AddItem(qint64 id, const QString& name, const QString& startTime)
{
    const int row = m_table->rowCount();
    if (row >= kMaxRows)
        return;
    m_table->insertRow(row);
    if (m_colCheck >= 0) {
        auto* box = new QCheckBox;
        m_table->SetCellWidget(row, m_colCheck, box, false);
        connect(box, &QCheckBox::stateChanged, m_table,
                [this](int state) { m_table->slotAllCheckedChanged(state); });
    }
    if (m_colTime >= 0) {
        if (m_timeEditors) {
            auto* edit = new CustomTimeEdit;
            edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
            edit->SetTimeType(0);
            // An empty or unreadable text gives an invalid time, and the editor then keeps its
            // initial value until ApplyStartTimes or the user sets it.
            const QTime t = QTime::fromString(startTime, Qt::TextDate);
            if (t.isValid())
                edit->setTime(t);
            m_table->SetCellWidget(row, m_colTime, edit, true);
        } else {
            m_table->setItem(row, m_colTime, new TableWidgetItemEx(startTime));
        }
    }
    auto* nameItem = new TableWidgetItemEx(name);
    // The id travels with the name item, so SwapRows moves both by moving the item; ItemId reads
    // it from here.
    nameItem->setData(Qt::UserRole, QVariant(qlonglong(id)));
    m_table->setItem(row, m_colName, nameItem);
    if (m_colOper < 0)
        return;
    auto* tools = new QWidget;
    auto* layout = new QHBoxLayout(tools);
    layout->setAlignment(Qt::AlignLeft);
    layout->setContentsMargins(20, 0, 10, 0);
    struct Tool
    {
        const char* tip;
        int normal;
        int hover;
        int move; // 0 up, 1 down, 2 top, 3 bottom, 4 delete
    };
    const Tool toolList[] = {{QT_TR_NOOP("Up"), 308, 313, 0},
                             {QT_TR_NOOP("Down"), 309, 314, 1},
                             {QT_TR_NOOP("Top"), 310, 315, 2},
                             {QT_TR_NOOP("Bottom"), 311, 316, 3},
                             {QT_TR_NOOP("Delete"), 312, 317, 4}};
    for (const Tool& t : toolList) {
        auto* b = new CustomTranPicBtn(tools);
        b->setToolTip(tr(t.tip));
        // The normal picture also serves as the disabled one.
        b->SetPictures(t.normal, t.hover, t.normal);
        layout->addWidget(b);
        const int move = t.move;
        // The handler keeps the button and not the row number, because moves and deletions change
        // which item a row holds and which row a button is in. The row is looked up at the time of
        // the click.
        connect(b, &QPushButton::clicked, this, [this, b, move] {
            const int r = RowOfTool(b);
            const int n = GetRowCount();
            if (r < 0)
                return;
            switch (move) {
            case 0: MoveRow(r, r - 1); break;
            case 1: MoveRow(r, r + 1); break;
            case 2: MoveRow(r, 0); break;
            case 3: MoveRow(r, n - 1); break;
            default: DeleteRow(r); break;
            }
        });
    }
    m_table->SetCellWidget(row, m_colOper, tools, false);
}

// Finds the row by position: the button's parent is the tools widget, and its top left corner is
// looked up in the table. Gives -1 when there is no parent or no cell at that point.
int PatrolPlanList::RowOfTool(QObject* button) const
{
    auto* w = qobject_cast<QWidget*>(button);
    if (!w || !w->parentWidget())
        return -1;
    const QWidget* container = w->parentWidget();
    return m_table->indexAt(container->geometry().topLeft()).row();
}

// Exchanges two rows' items and check marks. The row widgets stay where they are, so just the
// check states are copied across.
void PatrolPlanList::SwapRows(int a, int b)
{
    if (m_colCheck >= 0) {
        const bool ca = IsRowChecked(a);
        SetRowChecked(a, IsRowChecked(b));
        SetRowChecked(b, ca);
    }
    // The items (and their ids) move; start times stay with their rows.
    QTableWidgetItem* ia = m_table->takeItem(a, m_colName);
    // Both items are taken out before either is put back, since setItem deletes an item it
    // replaces. Taking hands ownership to this function and setItem returns it to the table.
    QTableWidgetItem* ib = m_table->takeItem(b, m_colName);
    m_table->setItem(a, m_colName, ib);
    m_table->setItem(b, m_colName, ia);
}

// Moves by swapping neighbours, so the rows in between shift by one and keep their order: A B C D
// with row 0 moved to 3 becomes B C D A, where a single swap would give D B C A. Targets outside
// the table are ignored, which covers Up on the first row and Down on the last.
void PatrolPlanList::MoveRow(int row, int to)
{
    const int n = GetRowCount();
    if (row < 0 || row >= n || to < 0 || to >= n || row == to)
        return;
    const int step = to > row ? 1 : -1;
    for (int r = row; r != to; r += step)
        SwapRows(r, r + step);
}

// The remaining rows keep their start times; nothing is spread anew here.
void PatrolPlanList::DeleteRow(int row)
{
    if (row < 0 || row >= GetRowCount())
        return;
    m_table->removeRow(row);
    m_table->slotAllCheckedChanged(0, false);
}

void PatrolPlanList::on_btnDel_clicked()
{
    if (GetRowCount() == 0) {
        patrolPlanListNotify(tr("Please select one or more items."));
        return;
    }
    bool removed = false;
    // Goes from the bottom up so that a removal does not shift rows still to be visited. Going
    // down with rows 1 and 2 checked, removing 1 would turn row 2 into row 1 and skip it.
    for (int r = GetRowCount() - 1; r >= 0; --r) {
        if (IsRowChecked(r)) {
            m_table->removeRow(r);
            removed = true;
        }
    }
    if (!removed)
        patrolPlanListNotify(tr("Please select one or more items."));
    m_table->slotAllCheckedChanged(0, false);
}

void PatrolPlanList::ClearRows()
{
    m_table->clearContents();
    m_table->setRowCount(0);
    m_table->slotAllCheckedChanged(0, true);
}

// Replaces all rows. Names are looked up afresh from the service rather than taken from the plan,
// which holds ids. For scenes, wallId must be set before the call.
void PatrolPlanList::LoadRows(const std::vector<std::pair<long long, QString>>& items)
{
    ClearRows();
    // Items that are no longer saved views (or scenes of the wall) are left
    // out.
    std::map<long long, QString> names;
    if (m_kind != 0) {
        std::list<CViewBean> views;
        CServiceManager::GetInstance()->ViewQueryElement(views, 1);
        for (const CViewBean& v : views)
            names.emplace(v.id, ViewDisplayName(v));
    } else {
        std::list<CVideoWallSceneInfo> scenes;
        CServiceManager::GetInstance()->VideoWallGetSceneList(wallId, scenes);
        for (const CVideoWallSceneInfo& s : scenes)
            names.emplace(s.lSceneId, QString::fromUtf8(s.strName.c_str()));
    }
    // Walks the plan's items and not the map, so the plan's order is kept and an item listed twice
    // gets two rows.
    for (const auto& [id, start] : items) {
        const auto found = names.find(id);
        if (found != names.end())
            AddItem(id, found->second, start);
    }
}

void PatrolPlanList::LoadFromTimer(const CPatrolPlanTimerInfo& timer)
{
    std::vector<std::pair<long long, QString>> items;
    for (long long id : timer.itemIds)
        items.emplace_back(id, QString());
    LoadRows(items);
}

void PatrolPlanList::LoadFromTimeTable(const CPatrolPlanTimeTableInfo& table)
{
    std::vector<std::pair<long long, QString>> items;
    for (const CPatrolTimeTableInfo& e : table.entries)
        items.emplace_back(e.itemId, QString::fromLatin1(e.startTime.c_str()));
    LoadRows(items);
}

// Appends in row order without clearing what timer already holds; false means there were no rows.
bool PatrolPlanList::GetItemIds(CPatrolPlanTimerInfo& timer) const
{
    const int n = GetRowCount();
    for (int r = 0; r < n; ++r)
        timer.itemIds.push_back(ItemId(r));
    return n > 0;
}

// Adds nothing and returns false without time editors or rows. In interval mode there is no time
// column, so the entries carry empty start times.
bool PatrolPlanList::GetTimeTable(CPatrolPlanTimeTableInfo& table) const
{
    const int n = GetRowCount();
    if (!m_timeEditors || n == 0)
        return false;
    for (int r = 0; r < n; ++r) {
        CPatrolTimeTableInfo e;
        e.itemId = ItemId(r);
        e.startTime = StartTime(r).toLatin1().toStdString();
        table.entries.push_back(e);
    }
    return true;
}

// Spreads count start times evenly over 24 hours from 08:00, wrapping at midnight. Three items
// give a step of 28800000 ms and the times 08:00:00, 16:00:00, 00:00:00. The step is rounded down,
// so the last time stays less than a day after the first, and fractions of a second are cut off:
// with seven items the second time is 11:25:42.
void PatrolPlanList::BuildStartTimes(int count, std::vector<QString>& out)
{
    out.clear();
    if (count <= 0)
        return;
    const unsigned int step = static_cast<unsigned int>(kDayMs) / static_cast<unsigned int>(count);
    long long at = kDayStartMs;
    for (int k = 0; k < count; ++k) {
        out.push_back(
            QTime::fromMSecsSinceStartOfDay(int(at % kDayMs)).toString(QLatin1String(kTimeFormat)));
        at += step;
    }
}

// Overwrites the times of all rows that have an editor, including times entered by hand. Does
// nothing in interval mode or when times are shown as plain text.
void PatrolPlanList::ApplyStartTimes()
{
    if (!m_timeEditors || m_mode != 1 || m_colTime < 0)
        return;
    std::vector<QString> times;
    BuildStartTimes(GetRowCount(), times);
    for (int r = 0; r < GetRowCount(); ++r) {
        auto* edit = qobject_cast<CustomTimeEdit*>(m_table->GetCellWidget(r, m_colTime));
        if (!edit)
            continue;
        edit->setTime(QTime::fromString(times[size_t(r)], Qt::TextDate));
        edit->setEnabled(true);
    }
}

int PatrolPlanList::GetRowCount() const
{
    return m_table->rowCount();
}

// Gives -1 for a row without a name item.
qint64 PatrolPlanList::ItemId(int row) const
{
    QTableWidgetItem* item = m_table->item(row, m_colName);
    return item ? item->data(Qt::UserRole).toLongLong() : -1;
}

// Reads the editor if the cell has one, otherwise the text of the plain item; AddItem creates one
// or the other. Without a time column the result is empty.
QString PatrolPlanList::StartTime(int row) const
{
    if (m_colTime < 0)
        return QString();
    if (auto* edit = qobject_cast<CustomTimeEdit*>(m_table->GetCellWidget(row, m_colTime)))
        return edit->time().toString(QLatin1String(kTimeFormat));
    QTableWidgetItem* item = m_table->item(row, m_colTime);
    return item ? item->text() : QString();
}

// Without the check column a row counts as unchecked, and SetRowChecked does nothing.
bool PatrolPlanList::IsRowChecked(int row) const
{
    return m_colCheck >= 0 && m_table->IsRowChecked(row);
}

void PatrolPlanList::SetRowChecked(int row, bool on)
{
    if (m_colCheck >= 0)
        m_table->SetRowChecked(row, on);
}

bool PatrolPlanList::ContainsItem(qint64 id) const
{
    for (int r = 0; r < GetRowCount(); ++r)
        if (ItemId(r) == id)
            return true;
    return false;
}

#include "moc_patrol_plan_list.cpp"
