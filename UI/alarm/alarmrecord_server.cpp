/*
 * Builds the search conditions for alarm records from a page of inputs and hands them to the
 * history table below. GetServerAlarmTypes supplies the type list, which CustomCheckManager shows
 * as check boxes and later turns back into a string of codes. A search runs from
 * OnQueryServerAlarmLogs, which checks the time range, has BuildQueryCond gather the inputs and
 * passes the result to the table's Search. Select All drives the type boxes through its toggled
 * signal, and Reset restores the inputs before running the same search.
 */
#include "alarm/alarmrecord_server.h"

#include "alarm/alarm_query_items.h"
#include "alarm/alarm_record_level.h"
#include "alarm/alarmrecord_historyrecordinfo.h"
#include "common/client_log.h"
#include "common/std_string_conv.h"
#include "dialogs/pop_info.h"
#include "texts/alarm_texts.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/quick_range_buttons.h"

#include "service_manager.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QListView>
#include <QVBoxLayout>

#include <string>

namespace {

constexpr int kServerGroup = 5001;
// Shows seconds, so the 23:59:59 end of the default range is visible in full.
const char* const kFormat = "yyyy/MM/dd HH:mm:ss";

} // namespace

// ---------------------------------------------------------------- grid

CustomCheckManager::CustomCheckManager(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CustomCheckManager"));
    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    m_pGrid = new QGridLayout;
    m_pGrid->setObjectName(QStringLiteral("gridLayout"));
    m_pGrid->setHorizontalSpacing(10);
    m_pGrid->setVerticalSpacing(6);
    row->addLayout(m_pGrid);
    // The stretch takes the spare width, so the columns stay packed to the left however wide the
    // page is.
    row->addStretch(1);
}

// Boxes are created on first need and then reused. m_nCount says how many are in use, so after a
// change from 10 types to 4, boxes 4 to 9 still exist but are hidden and no longer counted.
void CustomCheckManager::SetAlarmTypes(const QList<AlarmTypeItem>& types)
{
    // Has to come before m_nCount changes: the loops here and in the other methods index m_boxes
    // up to m_nCount without a bounds check of their own. Exactly 64 types still fit.
    if (types.size() > kMaxTypes) {
        UiLog(3, "UI/customcheck_manager", __LINE__,
              QStringLiteral("Alarm list is too large[%1]").arg(types.size()));
        return;
    }
    m_nCount = types.size();
    // takeAt returns null once the layout is empty, which ends the loop. Deleting the item frees
    // only the layout's wrapper; the box remains a child of this widget and is placed again below.
    while (QLayoutItem* item = m_pGrid->takeAt(0)) {
        if (QWidget* w = item->widget())
            w->hide();
        delete item;
    }
    // A reused box may still be checked for the type it showed before, so its state is cleared
    // before it gets a new one.
    for (int i = 0; i < m_nCount; ++i) {
        if (m_boxes[i]) {
            m_boxes[i]->SetChecked(false);
            m_boxes[i]->SetText(QString());
        }
    }
    for (int i = 0; i < m_nCount; ++i) {
        if (!m_boxes[i])
            m_boxes[i] = new CustomCheck(this);
        // The code is stored unsigned and cast back to qint64 in GetCheckedTypes, so a negative
        // code such as -1 comes out as "-1" and not as a huge number.
        m_boxes[i]->SetTextAndData(types[i].text, quint64(qint64(types[i].code)));
        m_boxes[i]->setToolTip(types[i].text);
    }
    for (int i = 0; i < m_nCount; ++i) {
        m_boxes[i]->show();
        // Fills row by row: with seven columns, index 9 goes to row 1, column 2.
        m_pGrid->addWidget(m_boxes[i], i / kColumns, i % kColumns);
    }
}

// Appends to out without clearing it, so the caller should pass an empty string. With codes 3 and
// 7 checked it adds "3,7"; with nothing checked it adds nothing.
void CustomCheckManager::GetCheckedTypes(QString& out) const
{
    QStringList codes;
    for (int i = 0; i < m_nCount; ++i) {
        if (m_boxes[i] && m_boxes[i]->IsChecked())
            codes << QString::number(qint64(m_boxes[i]->m_ulData));
    }
    out += codes.join(QLatin1Char(','));
}

void CustomCheckManager::OnCheckAllAlarmType(bool checked)
{
    for (int i = 0; i < m_nCount; ++i) {
        if (m_boxes[i])
            m_boxes[i]->SetChecked(checked);
    }
}

QList<AlarmTypeItem> GetServerAlarmTypes()
{
    QList<AlarmTypeItem> out;
    std::list<long long> codes;
    CServiceManager::GetInstance()->GetAlarmType(kServerGroup, codes);
    // Codes are narrowed from long long to int here, so they must fit an int. Their order in the
    // list becomes the order of the boxes.
    for (long long c : codes)
        out.append({int(c), GetAlarmTypeText(int(c), -1)});
    return out;
}

// ---------------------------------------------------------------- page

AlarmRecordServer::AlarmRecordServer(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AlarmRecordServer"));
    resize(946, 545);
    auto* page = new QVBoxLayout(this);
    page->setSpacing(10);
    page->setContentsMargins(10, 10, 10, 10);

    auto* timeRow = new QHBoxLayout;
    timeRow->addWidget(new QLabel(tr("Search Time"), this));
    m_pStart = new QDateTimeEdit(this);
    m_pEnd = new QDateTimeEdit(this);
    for (QDateTimeEdit* e : {m_pStart, m_pEnd}) {
        e->setObjectName(QStringLiteral("NoPopupDateTimeEdit"));
        e->setFixedWidth(160);
    }
    timeRow->addWidget(m_pStart);
    timeRow->addWidget(new QLabel(QStringLiteral("~"), this));
    timeRow->addWidget(m_pEnd);
    timeRow->addSpacing(20);
    // QT_TR_NOOP only marks the texts for translation; the tr() call in the loop looks them up at
    // run time.
    const char* quickTexts[3] = {QT_TR_NOOP("Today"), QT_TR_NOOP("Last 3 days"),
                                 QT_TR_NOOP("Last 7 days")};
    const char* quickNames[3] = {"btn_today", "btn_last3day", "btn_last7day"};
    for (int i = 0; i < 3; ++i) {
        m_quick[i] = new CustomLinkBtn(this);
        m_quick[i]->setObjectName(QString::fromLatin1(quickNames[i]));
        m_quick[i]->setText(tr(quickTexts[i]));
        timeRow->addWidget(m_quick[i]);
    }
    timeRow->addStretch(1);
    page->addLayout(timeRow);

    auto* typeRow = new QHBoxLayout;
    auto* typeLabels = new QVBoxLayout;
    typeLabels->addWidget(new QLabel(tr("Alarm Type"), this));
    m_pSelectAll = new CustomCheck(this);
    m_pSelectAll->setObjectName(QStringLiteral("select_all"));
    typeLabels->addWidget(m_pSelectAll);
    typeLabels->addStretch(1);
    typeRow->addLayout(typeLabels);
    m_pGrid = new CustomCheckManager(this);
    m_pGrid->setObjectName(QStringLiteral("wdt_serveralarm"));
    typeRow->addWidget(m_pGrid, 1, Qt::AlignTop);
    page->addLayout(typeRow);

    auto* filterRow = new QHBoxLayout;
    filterRow->setSpacing(10);
    filterRow->addWidget(new QLabel(tr("Alarm Status"), this));
    m_pStatusCombo = new CustomBaseComboBox(this);
    m_pStatusCombo->setObjectName(QStringLiteral("alarmStatusCombo"));
    m_pStatusCombo->setFixedWidth(160);
    m_pStatusCombo->setView(new QListView(m_pStatusCombo));
    filterRow->addWidget(m_pStatusCombo);
    filterRow->addWidget(new QLabel(tr("Alarm Level Filter"), this));
    m_pLevel = new AlarmRecordLevel(this);
    m_pLevel->setObjectName(QStringLiteral("wdt_level"));
    filterRow->addWidget(m_pLevel);
    filterRow->addStretch(1);
    page->addLayout(filterRow);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* query = new CustomMainBtn(this);
    query->setObjectName(QStringLiteral("queryBtn"));
    query->setText(tr("Search"));
    auto* reset = new CustomComBtn(this);
    reset->setObjectName(QStringLiteral("resetBtn"));
    reset->setText(tr("Reset"));
    buttons->addWidget(query);
    buttons->addWidget(reset);
    page->addLayout(buttons);
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    page->addWidget(line);
    m_pRecordInfo = new AlarmRecordHistoryRecordInfo(this);
    m_pRecordInfo->setObjectName(QStringLiteral("tablewdt_record"));
    page->addWidget(m_pRecordInfo, 1);

    m_pRecordInfo->SetServerMode(true);
    // Uses the edits, quick buttons, type grid, combo and record table, so it must run after all
    // of them exist. The signals are connected afterwards, so filling the inputs does not start
    // any slot of this page.
    InitConditions();
    connect(m_pSelectAll, &CustomCheck::toggled, m_pGrid, &CustomCheckManager::OnCheckAllAlarmType);
    connect(m_quick[0], &QPushButton::clicked, this, &AlarmRecordServer::OnBtnTodayClicked);
    connect(m_quick[1], &QPushButton::clicked, this, &AlarmRecordServer::OnBtnLast3DayClicked);
    connect(m_quick[2], &QPushButton::clicked, this, &AlarmRecordServer::OnBtnLast7DayClicked);
    connect(query, &QPushButton::clicked, this, &AlarmRecordServer::OnQueryServerAlarmLogs);
    connect(reset, &QPushButton::clicked, this, &AlarmRecordServer::OnResetQuery);
}

// Returns null for an index outside 0 to 2.
QPushButton* AlarmRecordServer::QuickButton(int index) const
{
    return index >= 0 && index < 3 ? m_quick[index] : nullptr;
}

// Besides setting the default values, this fetches the types again and refills the combo. The type
// boxes end up unchecked, which BuildQueryCond treats as no type condition, whereas
// ResetConditions turns Select All on.
void AlarmRecordServer::InitConditions()
{
    const QDate today = QDate::currentDate();
    for (QDateTimeEdit* e : {m_pStart, m_pEnd})
        e->setDisplayFormat(QString::fromLatin1(kFormat));
    m_pStart->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    m_pEnd->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    for (QPushButton* b : m_quick) {
        // A button that isn't checkable ignores setChecked, so ResetConditions relies on this
        // having run.
        b->setCheckable(true);
        b->setChecked(false);
    }
    m_pSelectAll->SetText(tr("Select All"));
    m_pGrid->SetAlarmTypes(GetServerAlarmTypes());
    // Cleared first so that a second call doesn't duplicate the entries.
    m_pStatusCombo->clear();
    // The data differs from the row number: "All" is row 0 but carries 2. Selecting index 0
    // therefore means "All".
    m_pStatusCombo->addItem(tr("All"), 2);
    m_pStatusCombo->addItem(GetAlarmCheckText(false), 0);
    m_pStatusCombo->addItem(GetAlarmCheckText(true), 1);
    m_pStatusCombo->setCurrentIndex(0);
    m_pRecordInfo->HideLinkPanel();
}

void AlarmRecordServer::ResetConditions()
{
    const QDate today = QDate::currentDate();
    for (QDateTimeEdit* e : {m_pStart, m_pEnd})
        e->setDisplayFormat(QString::fromLatin1(kFormat));
    m_pStart->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    m_pEnd->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    for (QPushButton* b : m_quick)
        b->setChecked(false);
    m_pSelectAll->SetChecked(true);
    m_pLevel->SelectAll();
    m_pStatusCombo->setCurrentIndex(0);
}

void AlarmRecordServer::BuildQueryCond(std::list<CAlarmQueryCondItem>& items)
{
    AlarmQueryItems query(items);
    auto add = [&query](int code, int op, const std::string& value) { query.Add(code, op, value); };
    add(0, 0, "1");
    QString types;
    m_pGrid->GetCheckedTypes(types);
    // The type condition is left out when no box is checked; otherwise all checked codes go into
    // one item, such as "3,7".
    if (!types.isEmpty())
        add(6, 9, ToStdString(types));
    query.AddStateAndLevels(m_pStatusCombo, m_pLevel);
    query.AddTimeRange(m_pStart->dateTime(), m_pEnd->dateTime());
}

void AlarmRecordServer::OnQueryServerAlarmLogs()
{
    // Equal times are refused too, and the table isn't searched.
    if (!(m_pStart->dateTime() < m_pEnd->dateTime())) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(0, tr("The start time should be earlier than the end time.")));
        return;
    }
    // A new condition for each search, so items from an earlier one can't pile up.
    CAlarmQueryCond cond;
    BuildQueryCond(cond.items);
    m_pRecordInfo->Search(cond);
}

void AlarmRecordServer::OnResetQuery()
{
    // Must come first: it restores today's range from 00:00:00 to 23:59:59, which passes the time
    // check in the search that follows.
    ResetConditions();
    OnQueryServerAlarmLogs();
}

// The index goes straight into m_quick, so it must be 0 to 2. No search is started here; the user
// still presses Search.
void AlarmRecordServer::QuickRange(int index, int daysBack)
{
    ApplyQuickRange({m_quick[0], m_quick[1], m_quick[2]}, m_quick[index], daysBack, m_pStart,
                    m_pEnd);
}

void AlarmRecordServer::OnBtnTodayClicked()
{
    QuickRange(0, 0);
}

void AlarmRecordServer::OnBtnLast3DayClicked()
{
    // Two days back plus today makes three: on the 10th the range covers the 8th, 9th and 10th.
    QuickRange(1, 2);
}

void AlarmRecordServer::OnBtnLast7DayClicked()
{
    // Six days back plus today makes seven: on the 10th the range begins on the 4th.
    QuickRange(2, 6);
}

#include "moc_alarmrecord_server.cpp"
