/*
 * Draws a weekly plan as one 24-hour strip per row and turns mouse drags, typed times, copies and
 * deletes into direct changes of the plan it points to. Painting and editing meet at RowPeriods,
 * which maps a table row to its period array. A press selects the row and decides between adding
 * and erasing; moves then feed slots through EditSlot to AddTimeRange or RemoveTimeRange, which
 * tidy the array with NormalizePeriods. LoadEditor copies the row into the embedded time editor,
 * and typed times return through OnTimeEdited. Until SetPlan has supplied a plan, RowPeriods gives
 * nullptr and the edits do nothing.
 */
#include "schedule/recplan_table_view.h"

#include "dialogs/page_messages.h"
#include "schedule/recplan_time_section.h"
#include "skin/style_sheet.h"

#include "common_util.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace {

// 96 slots of 900 s make up the 86400 s day. The three must stay in step: SlotAt counts in slots,
// EditSlot turns slots into seconds.
constexpr int kSlotSeconds = 900;
constexpr int kSlots = 96;
constexpr int kDaySeconds = 86400;

// A skin without a valid colour for the id gets the fallback, so painting does not depend on the
// skin being complete.
QColor styleColor(int id, const char* fallback)
{
    const QColor c = StyleSheet::GetInstance()->GetColor(id);
    return c.isValid() ? c : QColor(QLatin1String(fallback));
}

// An entry of 0 to 0 is an unused one. Seconds turns negative results into 0, so a time the
// converter answers with a negative number counts as 0 here too.
bool emptyPeriod(const CPlanPeriod& p)
{
    return RecPlanTableViewEx::Seconds(p.start) == 0 && RecPlanTableViewEx::Seconds(p.end) == 0;
}

void writeSecs(std::string& text, int secs)
{
    CCommonUtil::SecCountToString2(secs, text);
}

} // namespace

RecPlanDelegate::RecPlanDelegate(RecPlanTableViewEx* owner)
    : QItemDelegate(owner)
    , m_owner(owner)
{}

void RecPlanDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    const QRect r = option.rect;
    painter->save();
    if (index.row() >= 8)
        painter->fillRect(r.adjusted(0, 0, -36, 0), styleColor(594, "#152132"));
    if (index.column() == 1) {
        const int w = RecPlanTableViewEx::StripWidth(r.width());
        // Seconds to pixels on the strip: with w = 960, 08:00 is 28800 s and lands 320 pixels
        // right of the cell's edge.
        const auto x = [&](int secs) { return r.left() + int(double(secs) / kDaySeconds * w); };
        if (const CPlanPeriod* periods = m_owner->RowPeriods(index.row())) {
            for (int i = 0; i < PLAN_PERIOD_COUNT; ++i) {
                const int a = RecPlanTableViewEx::Seconds(periods[i].start);
                const int b = RecPlanTableViewEx::Seconds(periods[i].end);
                // Unused entries are 0 to 0 and fail this test; without it each would leave a
                // sliver at midnight.
                if (a < b)
                    painter->fillRect(QRect(QPoint(x(a), r.top() + 3), QPoint(x(b), r.top() + 15)),
                                      styleColor(595, "#99CC66"));
            }
        }
        painter->setPen(styleColor(591, "#D9D9D9"));
        painter->drawLine(r.left(), r.top(), r.right() - 36, r.top());
        painter->drawLine(r.left(), r.top() + 18, r.right() - 36, r.top() + 18);
        // Tick 3 and the header's label for slot 8 both sit at 1/12 of the width, so every third
        // tick belongs to a two-hour label.
        for (int i = 0; i <= 36; ++i) {
            const int tx = r.left() + int(double(i) / 36 * w);
            painter->drawLine(tx, r.top() + 18, tx, r.top());
        }
    } else if (index.column() == 0) {
        painter->setPen(styleColor(m_owner->isEnabled() ? 592 : 593,
                                   m_owner->isEnabled() ? "#666666" : "#C2C2C2"));
        painter->drawText(QRect(QPoint(r.left() + 26, r.top()), QPoint(r.right(), r.top() + 18)),
                          Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
    }
    painter->restore();
}

RecPlanViewHeader::RecPlanViewHeader(RecPlanTableViewEx* owner)
    : QHeaderView(Qt::Horizontal, owner)
    , m_owner(owner)
{
    setFixedHeight(30);
}

void RecPlanViewHeader::paintSection(QPainter* painter, const QRect& rect, int section) const
{
    painter->save();
    painter->setPen(styleColor(591, "#D9D9D9"));
    if (section == 1) {
        painter->setPen(styleColor(m_owner->isEnabled() ? 592 : 593,
                                   m_owner->isEnabled() ? "#666666" : "#C2C2C2"));
        // Integer division comes first: a height of 30 gives 3 * 7 + 2, a text baseline 23 pixels
        // below the top.
        const int y = rect.top() + (rect.height() / 8) * 7 + 2;
        const int w = RecPlanTableViewEx::StripWidth(rect.width());
        painter->drawText(rect.left(), y, QStringLiteral("0"));
        // Four slots make an hour, so slot 8 is labelled 2 and slot 96 is labelled 24. That last
        // label starts at the strip's end and uses the 36 pixels StripWidth leaves free.
        for (int i = 8; i <= kSlots; i += 8)
            painter->drawText(rect.left() + int(double(i) / kSlots * w), y, QString::number(i / 4));
    }
    painter->restore();
}

RecPlanTableViewEx::RecPlanTableViewEx(QWidget* parent)
    : QTableView(parent)
    , m_lastLimitMessage(SvcClock::Get().Now())
{
    m_editor = new RecPlanTimeSection(this);
    m_editor->hide();
    m_header = new RecPlanViewHeader(this);
    m_delegate = new RecPlanDelegate(this);
    setHorizontalHeader(m_header);
    m_header->setDefaultAlignment(Qt::AlignLeft);
    m_header->setVisible(true);
    m_header->setStretchLastSection(true);
    m_header->setHighlightSections(false);
    setItemDelegate(m_delegate);
    setColumnWidth(0, 60);
    setAlternatingRowColors(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    verticalHeader()->hide();
    verticalScrollBar()->setCursor(Qt::ArrowCursor);
    // Moves without a pressed button must arrive too, or ChooseCursor would not run while
    // hovering.
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("QTableView{selection-background-color:transparent;}"));
    connect(m_editor, &RecPlanTimeSection::del_row, this, &RecPlanTableViewEx::sendDeleteSignal);
    connect(m_editor, &RecPlanTimeSection::copy_to, this, &RecPlanTableViewEx::copyTo);
    connect(m_editor, &RecPlanTimeSection::sel_resource, this,
            &RecPlanTableViewEx::setTimeSectionResource);
    connect(m_editor, &RecPlanTimeSection::edit_timesection, this,
            &RecPlanTableViewEx::OnTimeEdited);
    // The editor is a child of the table and not of the viewport, so it does not scroll with the
    // rows and has to be placed again.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            &RecPlanTableViewEx::AdjustTimeSectionPos);
}

QString RecPlanTableViewEx::GetDayName(int row)
{
    switch (row) {
    case 0: return tr("Monday");
    case 1: return tr("Tuesday");
    case 2: return tr("Wednesday");
    case 3: return tr("Thursday");
    case 4: return tr("Friday");
    case 5: return tr("Saturday");
    case 6: return tr("Sunday");
    case 7: return tr("Holiday");
    default: return QString();
    }
}

// Keeps the pointer and copies nothing: edits go straight into the caller's plan, which must
// outlive its use here. nullptr is accepted and leaves the table without periods.
void RecPlanTableViewEx::SetPlan(CPlanBean* plan)
{
    m_plan = plan;
    m_delegate->SetPlan(plan);
}

int RecPlanTableViewEx::Seconds(const std::string& text)
{
    const int s = CCommonUtil::TimeStringToSecCount2(const_cast<char*>(text.c_str()));
    return s < 0 ? 0 : s;
}

// Rows 0 to 6 map to days[1] to days[7], and row 7, the generic holiday, wraps to days[0]. Row 8
// is the first dated holiday: n starts at 1 and reaches 0 on the first element. The result points
// into the plan, so it must not be kept across the removal of that holiday.
CPlanPeriod* RecPlanTableViewEx::RowPeriods(int row) const
{
    if (!m_plan || row < 0)
        return nullptr;
    if (row < 8)
        return m_plan->days[(row + 1) % 8].periods;
    int n = row - 7;
    for (CExPlanBean& h : m_plan->holidays)
        if (--n == 0)
            return h.periods;
    return nullptr;
}

void RecPlanTableViewEx::SetCurrentRow(int row)
{
    m_currentRow = row;
    m_delegate->SetCurrentRow(row);
    m_editor->SetDeleteVisible(row > 7);
    AdjustTimeSectionPos();
    viewport()->update();
}

// Example with column 0 at 60 pixels and a strip of 960: x = 420 gives 360 / 960 * 96 = slot 36,
// which is 09:00; TimeAt gives 32400 s for the same x. A strip without width yields -1, which
// EditSlot ignores.
int RecPlanTableViewEx::SlotAt(int x) const
{
    const int w = StripWidth(columnWidth(1));
    return w > 0 ? int(double(x - columnWidth(0)) / w * kSlots) : -1;
}

int RecPlanTableViewEx::TimeAt(int x) const
{
    const int w = StripWidth(columnWidth(1));
    return w > 0 ? int(double(x - columnWidth(0)) / w * kDaySeconds) : -1;
}

// Only the top 22 pixels of a row react to drawing. AdjustTimeSectionPos puts the time editor
// right below them, at the same offset.
bool RecPlanTableViewEx::InBand(const QModelIndex& index, int y) const
{
    const int top = rowViewportPosition(index.row());
    return y >= top && y <= top + 22;
}

void RecPlanTableViewEx::ShowLimitMessage(bool throttle)
{
    if (throttle && SvcClock::Get().Now() - m_lastLimitMessage < std::chrono::milliseconds(500))
        return;
    PageMessages::ShowBox(tr("A maximum of 8 time periods is allowed."));
    // Counted from when the box closed: a drag held while it was open must
    // not open one box per slot.
    m_lastLimitMessage = SvcClock::Get().Now();
}

// Grows the first entry that overlaps or touches the range, and takes an unused entry only if none
// does. Adding 09:00-09:15 between 08:00-09:00 and 09:15-10:00 extends the first to 09:15, and
// NormalizePeriods then joins both into 08:00-10:00. A range already covered counts as success;
// false means no entry was left, even if the throttle kept the message back.
bool RecPlanTableViewEx::AddTimeRange(CPlanPeriod* periods, int a, int b)
{
    for (int i = 0; i < PLAN_PERIOD_COUNT; ++i) {
        const int s = Seconds(periods[i].start);
        const int e = Seconds(periods[i].end);
        if (s <= a && e >= b)
            return true;
        // With a = 0 an unused entry also matches here, since its end 0 is not below a, and
        // becomes 0 to b.
        if (e < b && s <= a && e >= a) {
            writeSecs(periods[i].end, b);
            NormalizePeriods(periods);
            return true;
        }
        if (a < s && s <= b && e > b) {
            writeSecs(periods[i].start, a);
            NormalizePeriods(periods);
            return true;
        }
        if (s > a && e < b) {
            writeSecs(periods[i].start, a);
            writeSecs(periods[i].end, b);
            NormalizePeriods(periods);
            return true;
        }
    }
    bool any = false;
    // Every unused entry receives the range, not just one. NormalizePeriods folds the duplicates
    // back into a single period, so that call must follow.
    for (int i = 0; i < PLAN_PERIOD_COUNT; ++i) {
        if (emptyPeriod(periods[i])) {
            writeSecs(periods[i].start, a);
            writeSecs(periods[i].end, b);
            any = true;
        }
    }
    if (!any) {
        ShowLimitMessage(true);
        return false;
    }
    NormalizePeriods(periods);
    return true;
}

// Clears entries inside the range, trims those that reach into it and splits one that surrounds
// it. Taking 09:00-09:15 out of 08:00-12:00 leaves 08:00-09:00 and puts 09:15-12:00 into an unused
// entry. Without an unused entry the surrounding period stays whole and the result is false, while
// the other entries are still handled.
bool RecPlanTableViewEx::RemoveTimeRange(CPlanPeriod* periods, int a, int b)
{
    bool ok = true;
    for (int i = 0; i < PLAN_PERIOD_COUNT; ++i) {
        if (emptyPeriod(periods[i]))
            continue;
        const int s = Seconds(periods[i].start);
        const int e = Seconds(periods[i].end);
        if (s >= a && e <= b) {
            writeSecs(periods[i].start, 0);
            writeSecs(periods[i].end, 0);
        } else if (a <= s && s <= b) {
            writeSecs(periods[i].start, b);
        } else if (a <= e && e <= b) {
            writeSecs(periods[i].end, a);
        } else if (s < a && e > b) {
            int free = -1;
            for (int j = 0; j < PLAN_PERIOD_COUNT && free < 0; ++j)
                if (emptyPeriod(periods[j]))
                    free = j;
            if (free < 0) {
                ShowLimitMessage(false);
                ok = false;
                continue;
            }
            writeSecs(periods[free].start, b);
            writeSecs(periods[free].end, e);
            writeSecs(periods[i].end, a);
        }
    }
    NormalizePeriods(periods);
    return ok;
}

// Bubble-sorts the entries by start, moves unused ones to the end and joins periods that overlap
// or touch, repeating until a pass changes nothing. 08:00-09:00 and 09:00-10:00 become 08:00-10:00
// plus an unused entry.
void RecPlanTableViewEx::NormalizePeriods(CPlanPeriod* periods)
{
    bool changed = true;
    while (changed) {
        changed = false;
        for (int i = 0; i + 1 < PLAN_PERIOD_COUNT; ++i) {
            CPlanPeriod& p = periods[i];
            CPlanPeriod& q = periods[i + 1];
            // Whatever text was read as 86400 s is rewritten in the converter's own form. This
            // does not set changed, as it would otherwise keep the loop running.
            for (CPlanPeriod* x : {&p, &q})
                if (Seconds(x->end) == kDaySeconds)
                    writeSecs(x->end, kDaySeconds);
            // An unused q starts at 0 and would be swapped before p, only for the next pass to
            // swap it back because p is unused: the loop would not end.
            if (emptyPeriod(q))
                continue;
            if (Seconds(p.start) > Seconds(q.start) || emptyPeriod(p)) {
                std::swap(p.start, q.start);
                std::swap(p.end, q.end);
                changed = true;
            } else if (Seconds(q.start) <= Seconds(p.end)) {
                // p may already reach beyond q, as with 08:00-12:00 and 09:00-10:00; its end must
                // not shrink then.
                if (Seconds(q.end) > Seconds(p.end))
                    p.end = q.end;
                writeSecs(q.start, 0);
                writeSecs(q.end, 0);
                changed = true;
            }
        }
    }
}

// Slot 36 covers 32400 to 33300 s, which is 09:00-09:15. Slots outside the day, which a drag
// beyond the strip produces, are dropped.
void RecPlanTableViewEx::EditSlot(int slot, const QModelIndex& cell)
{
    if (slot < 0 || slot >= kSlots || m_dragMode == 2)
        return;
    CPlanPeriod* periods = RowPeriods(m_currentRow);
    if (!periods)
        return;
    const int a = slot * kSlotSeconds;
    if (m_dragMode == 0)
        AddTimeRange(periods, a, a + kSlotSeconds);
    else
        RemoveTimeRange(periods, a, a + kSlotSeconds);
    update(cell);
}

void RecPlanTableViewEx::LoadEditor()
{
    if (CPlanPeriod* periods = RowPeriods(m_currentRow))
        m_editor->SetTimeSections(periods);
}

void RecPlanTableViewEx::ChooseCursor(const QModelIndex& index, const QPoint& pos)
{
    if (!index.isValid() || !InBand(index, pos.y())) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    const int t = TimeAt(pos.x());
    bool inside = false;
    if (const CPlanPeriod* periods = RowPeriods(index.row()))
        for (int i = 0; i < PLAN_PERIOD_COUNT; ++i)
            if (Seconds(periods[i].start) <= t && t < Seconds(periods[i].end))
                inside = true;
    const QPixmap pic(
        StyleSheet::GetInstance()->GetStyle(inside ? StyleId::PLAN_ERASETIME : StyleId::PLAN_EDIT));
    if (pic.isNull())
        setCursor(inside ? Qt::CrossCursor : Qt::PointingHandCursor);
    else
        setCursor(inside ? QCursor(pic, 12, 22) : QCursor(pic, 9, 22));
}

// Where the press lands sets the mode for the whole drag: inside a period it erases, elsewhere in
// the band it adds, and outside the band nothing is drawn.
void RecPlanTableViewEx::mousePressEvent(QMouseEvent* event)
{
    QTableView::mousePressEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        m_currentRow = -1;
        return;
    }
    const int previous = m_currentRow;
    m_currentRow = index.row();
    if (m_editable) {
        m_delegate->SetCurrentRow(m_currentRow);
        m_editor->SetDeleteVisible(m_currentRow > 7);
        AdjustTimeSectionPos();
        viewport()->update();
    }
    if (!m_editable || !InBand(index, event->pos().y())) {
        m_dragMode = 2;
    } else {
        m_lastSlot = SlotAt(event->pos().x());
        const int t = TimeAt(event->pos().x());
        m_dragMode = 0;
        if (const CPlanPeriod* periods = RowPeriods(m_currentRow))
            for (int i = 0; i < PLAN_PERIOD_COUNT; ++i)
                if (Seconds(periods[i].start) <= t && t < Seconds(periods[i].end))
                    m_dragMode = 1;
        // The first click on a row only selects it; a click on the row already selected edits at
        // once. A drag edits in either case, as mouseMoveEvent starts from m_lastSlot.
        if (previous == m_currentRow)
            EditSlot(m_lastSlot, index);
    }
    LoadEditor();
}

void RecPlanTableViewEx::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
    if (event->buttons() == Qt::LeftButton) {
        if (m_currentRow < 0 || m_lastSlot < 0)
            return;
        const int slot = SlotAt(event->pos().x());
        if (slot != m_lastSlot) {
            const int step = slot > m_lastSlot ? 1 : -1;
            const QModelIndex cell = model() ? model()->index(m_currentRow, 1) : QModelIndex();
            // A fast mouse skips slots, so all from the last to the present one are edited: 36 to
            // 39 covers 36, 37, 38 and 39. Including the first matters when the press only
            // selected the row.
            for (int k = m_lastSlot; k != slot + step; k += step)
                EditSlot(k, cell);
            m_lastSlot = slot;
        }
        LoadEditor();
        return;
    }
    ChooseCursor(indexAt(event->pos()), event->pos());
}

void RecPlanTableViewEx::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    ChooseCursor(index, event->pos());
    LoadEditor();
    m_lastSlot = -1;
}

// Runs after the editor has accepted all its fields, so the times are stored without another
// check.
void RecPlanTableViewEx::OnTimeEdited()
{
    if (CPlanPeriod* periods = RowPeriods(m_currentRow)) {
        m_editor->GetTimeSections(periods);
        viewport()->update();
    }
}

// The index is the position in the "Copy To" list: 0 is every row, 1 to 8 are Monday to Holiday
// with 8 wrapping to days[0], and 9 is the first dated holiday, row 8.
void RecPlanTableViewEx::copyTo(int index)
{
    const CPlanPeriod* source = RowPeriods(m_currentRow);
    if (!source || !m_plan)
        return;
    // The source may be among the targets, so it is copied out before anything is written.
    CPlanPeriod copy[PLAN_PERIOD_COUNT];
    std::copy(source, source + PLAN_PERIOD_COUNT, copy);
    const auto put = [&](CPlanPeriod* target) {
        std::copy(copy, copy + PLAN_PERIOD_COUNT, target);
    };
    if (index == 0) {
        for (CDayPlan& d : m_plan->days)
            put(d.periods);
        for (CExPlanBean& h : m_plan->holidays)
            put(h.periods);
    } else if (index >= 1 && index <= 8) {
        put(m_plan->days[index % 8].periods);
    } else if (CPlanPeriod* target = RowPeriods(index - 9 + 8)) {
        put(target);
    }
    viewport()->update();
}

void RecPlanTableViewEx::setTimeSectionResource(int period)
{
    CPlanPeriod* periods = RowPeriods(m_currentRow);
    if (!periods || period < 0 || period >= PLAN_PERIOD_COUNT)
        return;
    // The number before the bracket is the resource: "12[abc" gives 12. A text without a bracket
    // gives -1, which checkCombox treats as not chosen.
    const QString text = m_editor->GetResourceText(period);
    periods[period].resource = text.contains(QLatin1Char('['))
                                   ? text.section(QLatin1Char('['), 0, 0).toInt()
                                   : -1;
}

// Stops at the first period in use without a resource, so one message appears at a time. Weekday
// rows come before dated holidays, and ok stays true without a plan.
void RecPlanTableViewEx::checkCombox(bool& ok)
{
    ok = true;
    if (!m_plan)
        return;
    const auto check = [&](const CPlanPeriod* periods, const QString& name) {
        for (int i = 0; i < PLAN_PERIOD_COUNT; ++i) {
            if (periods[i].resource == -1 && periods[i].start != periods[i].end) {
                PageMessages::ShowPop(
                    0, tr("Please select related patrol resource for %1.").arg(name));
                ok = false;
                return false;
            }
        }
        return true;
    };
    for (int r = 0; r < 8; ++r)
        if (!check(RowPeriods(r), GetDayName(r)))
            return;
    for (const CExPlanBean& h : m_plan->holidays)
        if (!check(h.periods, QString::fromStdString(h.date)))
            return;
}

// The holiday leaves the plan before del_row is emitted, so receivers see the shortened list,
// while m_currentRow still holds the removed row until they return. Weekday and generic holiday
// rows are not erased.
void RecPlanTableViewEx::sendDeleteSignal()
{
    if (m_plan && m_currentRow > 7) {
        int n = m_currentRow - 7;
        for (auto it = m_plan->holidays.begin(); it != m_plan->holidays.end(); ++it) {
            if (--n == 0) {
                m_plan->holidays.erase(it);
                break;
            }
        }
    }
    emit del_row();
    m_currentRow = -1;
    AdjustTimeSectionPos();
}

void RecPlanTableViewEx::AdjustTimeSectionPos(int)
{
    if (!m_editable) {
        m_editor->hide();
        viewport()->update();
        return;
    }
    m_editor->SetResourceVisible(m_resourceMode);
    if (m_currentRow < 0) {
        m_editor->hide();
        return;
    }
    const int x = columnViewportPosition(0) + 20;
    // Table coordinates include the header, viewport ones do not. A row at viewport position 0
    // under a header of 30 puts the editor at 52.
    const int y = rowViewportPosition(m_currentRow) + horizontalHeader()->height() + 11 + 11;
    const QRect r(x, y, 730, m_resourceMode ? 60 : 30);
    m_editor->setGeometry(r);
    // A partly scrolled-out editor is hidden, as it would otherwise cover the header or be cut off
    // at the bottom.
    const bool inside = r.top() > 0 && r.bottom() < height();
    m_editor->setVisible(inside);
    viewport()->update();
}

#include "moc_recplan_table_view.cpp"
