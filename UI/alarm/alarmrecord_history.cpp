/*
 * Builds the filter form of the stored-alarm search and turns its state into a query.
 * queryBtn_slot checks the time range, lets BuildQueryCond collect the filters into a fresh
 * condition and hands that to m_pRecordInfo. The reset button and the result table's
 * sigPerNumberChange end in the same slot. The chosen alarm types live in the picker dialog and
 * the sub types in a second dialog made on first use. The read-only type field merely mirrors the
 * picker, so code that changes the picker has to set the text as well.
 */
#include "alarm/alarmrecord_history.h"

#include "alarm/alarm_config_sub_type.h"
#include "alarm/alarm_query_items.h"
#include "alarm/alarm_record_level.h"
#include "alarm/alarm_sub_type.h"
#include "alarm/alarmrecord_historyrecordinfo.h"
#include "alarm/user_combo_box.h"
#include "common/std_string_conv.h"
#include "dialogs/pop_info.h"
#include "texts/alarm_texts.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/line_edit_ex.h"
#include "widgets/quick_range_buttons.h"
#include "widgets/scope_select_wgt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

#include <string>

namespace {

constexpr int kSourceMaxLen = 64;

QLabel* Label(const QString& text, QWidget* parent)
{
    return new QLabel(text, parent);
}

} // namespace

// Creates the widgets, then sets their initial values, and connects the signals last, so that
// filling the combo boxes and setting the time range does not run the slots of this class.
AlarmRecordHistory::AlarmRecordHistory(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelBackgroud1"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    auto* top = new QFrame(this);
    top->setObjectName(QStringLiteral("PanelBackgroud1"));
    auto* form = new QVBoxLayout(top);
    form->setContentsMargins(30, 15, 20, 10);
    form->setSpacing(10);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    form->addLayout(grid);

    m_pSourceEdit = new CustomEdit(top);
    m_pSourceEdit->setObjectName(QStringLiteral("devNameEdit"));
    m_pTime = new CScopeSelectWgt(top);
    m_pTime->setObjectName(QStringLiteral("oDateTimeWgt"));
    // The marker only registers the texts for translation; tr() in the loop below looks them up.
    // Texts and names share the index of m_quick, which the connections further down rely on as
    // well.
    const char* quickTexts[3] = {QT_TR_NOOP("Today"), QT_TR_NOOP("Last 3 days"),
                                 QT_TR_NOOP("Last 7 days")};
    const char* quickNames[3] = {"btn_today", "btn_last3day", "btn_last7day"};
    auto* quickRow = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        m_quick[i] = new CustomLinkBtn(top);
        m_quick[i]->setText(tr(quickTexts[i]));
        m_quick[i]->setProperty("name", QString::fromLatin1(quickNames[i]));
        m_quick[i]->setObjectName(QStringLiteral("QuickSearchBtn"));
        quickRow->addWidget(m_quick[i]);
    }
    grid->addWidget(Label(tr("Alarm Source"), top), 0, 0);
    grid->addWidget(m_pSourceEdit, 0, 1);
    grid->addWidget(Label(tr("Search Time"), top), 0, 2);
    // Spans columns 3 to 5, which hold the status box, the user label and the user box in the next
    // row, so the quick buttons land in column 6.
    grid->addWidget(m_pTime, 0, 3, 1, 3);
    grid->addLayout(quickRow, 0, 6);

    m_pTypeEdit = new CustomEdit(top);
    m_pTypeEdit->setObjectName(QStringLiteral("alarmSubTypeEdit"));
    m_pTypeEdit->setReadOnly(true);
    m_pTypeBtn = new QPushButton(top);
    m_pTypeBtn->setObjectName(QStringLiteral("BtnAlarmType"));
    m_pCheckAll = new CustomCheck(top);
    m_pCheckAll->setObjectName(QStringLiteral("check_all"));
    auto* typeRow = new QHBoxLayout;
    typeRow->setSpacing(0);
    typeRow->addWidget(m_pTypeEdit);
    typeRow->addWidget(m_pTypeBtn);
    typeRow->addWidget(m_pCheckAll);
    m_pSubTypeBtn = new CustomComBtn(top);
    m_pSubTypeBtn->setObjectName(QStringLiteral("btnIcon"));
    m_pSubTypeBtn->setText(tr("Alarm Sub Type"));
    typeRow->addWidget(m_pSubTypeBtn);
    m_pStatusCombo = new CustomBaseComboBox(top);
    m_pStatusCombo->setObjectName(QStringLiteral("alarmStatusCombo"));
    m_pUserCombo = new UserComboBox(top);
    m_pUserCombo->setObjectName(QStringLiteral("configUserCombo"));
    grid->addWidget(Label(tr("Alarm Type"), top), 1, 0);
    grid->addLayout(typeRow, 1, 1);
    grid->addWidget(Label(tr("Alarm Status"), top), 1, 2);
    grid->addWidget(m_pStatusCombo, 1, 3);
    grid->addWidget(Label(tr("Acknowledged By"), top), 1, 4);
    grid->addWidget(m_pUserCombo, 1, 5);

    auto* levelRow = new QHBoxLayout;
    m_pLevel = new AlarmRecordLevel(top);
    m_pLevel->setObjectName(QStringLiteral("wdt_level"));
    m_pQueryBtn = new CustomMainBtn(top);
    m_pQueryBtn->setObjectName(QStringLiteral("queryBtn"));
    m_pQueryBtn->setText(tr("Search"));
    m_pResetBtn = new CustomComBtn(top);
    m_pResetBtn->setObjectName(QStringLiteral("resetBtn"));
    m_pResetBtn->setText(tr("Reset"));
    levelRow->addWidget(Label(tr("Alarm Level Filter"), top));
    levelRow->addWidget(m_pLevel);
    levelRow->addStretch(1);
    levelRow->addWidget(m_pQueryBtn);
    levelRow->addWidget(m_pResetBtn);
    form->addLayout(levelRow);
    page->addWidget(top);

    m_pRecordInfo = new AlarmRecordHistoryRecordInfo(this);
    m_pRecordInfo->setObjectName(QStringLiteral("tablewdt_record"));
    page->addWidget(m_pRecordInfo, 1);

    // InitForm
    m_pTypePicker = new AlarmConfigSubType(AlarmConfigSubType::MODE_RECORD_FILTER, this);
    m_pStatusCombo->setView(new QListView(m_pStatusCombo));
    m_pRecordInfo->SetServerHistory(0);
    m_pSourceEdit->SetInputType(1, kSourceMaxLen, 0);
    m_pSourceEdit->setMaxLength(kSourceMaxLen);
    const QDateTime now = QDateTime::currentDateTime();
    m_pTime->SetTimeRange(now, QDateTime(now.date(), QTime(23, 59, 59)));
    // Needs the type picker created above, because the "all" case selects every type in it.
    UpdateCheckAllStatus(MAIN_TYPE_ALL);
    for (QPushButton* b : m_quick) {
        b->setCheckable(true);
    }
    // The item data differs from the row: row 0 is "All" with 2, row 1 carries 0 and row 2 carries
    // 1. ResetCondition counts on "All" being row 0.
    m_pStatusCombo->addItem(tr("All"), 2);
    m_pStatusCombo->addItem(GetAlarmCheckText(false), 0);
    m_pStatusCombo->addItem(GetAlarmCheckText(true), 1);
    m_pStatusCombo->setCurrentIndex(0);
    m_pTypeEdit->setFocusPolicy(Qt::NoFocus);

    connect(m_pQueryBtn, &QPushButton::clicked, this, &AlarmRecordHistory::queryBtn_slot);
    connect(m_pResetBtn, &QPushButton::clicked, this, &AlarmRecordHistory::resetBtn_slot);
    connect(m_pSubTypeBtn, &QPushButton::clicked, this, &AlarmRecordHistory::subTypeBtn_slot);
    connect(m_quick[0], &QPushButton::clicked, this, &AlarmRecordHistory::OnBtnTodayClicked);
    connect(m_quick[1], &QPushButton::clicked, this, &AlarmRecordHistory::OnBtnLast3DayClicked);
    connect(m_quick[2], &QPushButton::clicked, this, &AlarmRecordHistory::OnBtnLast7DayClicked);
    connect(m_pUserCombo, &QComboBox::currentTextChanged, this, &AlarmRecordHistory::OnShowUserTip);
    connect(m_pTypeBtn, &QPushButton::clicked, this, &AlarmRecordHistory::slotAlarmType);
    connect(m_pTime, &CScopeSelectWgt::timeChanged, this, &AlarmRecordHistory::slotTimeChanged);
    // Repeats the search with the filters as they stand now, including edits made since the last
    // search.
    connect(m_pRecordInfo, &AlarmRecordHistoryRecordInfo::sigPerNumberChange, this,
            &AlarmRecordHistory::queryBtn_slot);
}

// m_pSubType is still null if its dialog was never opened, which delete accepts. A QObject deleted
// ahead of its parent leaves the parent's list of children, so the base destructor does not delete
// it again.
AlarmRecordHistory::~AlarmRecordHistory()
{
    delete m_pSubType;
    m_pSubType = nullptr;
    delete m_pTypePicker;
    m_pTypePicker = nullptr;
}

// Valid for 0 to 2; an index such as -1 or 3 gives null instead of reading past the array.
QPushButton* AlarmRecordHistory::QuickButton(int index) const
{
    return index >= 0 && index < 3 ? m_quick[index] : nullptr;
}

// Puts the filters back and resets the result table without calling Search, in contrast to
// resetBtn_slot.
void AlarmRecordHistory::ResetPage()
{
    ResetCondition();
    m_pRecordInfo->ResetRecords();
}

void AlarmRecordHistory::ResetCondition()
{
    m_pSourceEdit->clear();
    const QDate today = QDate::currentDate();
    // Covers the whole of today, from 00:00:00 to 23:59:59.
    m_pTime->SetTimeRange(QDateTime(today, QTime(0, 0, 0)), QDateTime(today, QTime(23, 59, 59)));
    for (QPushButton* b : m_quick)
        b->setChecked(false);
    m_pTypeEdit->clear();
    // Resetting the picker does not touch the type field, so its text is set separately right
    // after.
    m_pTypePicker->ResetToAll();
    m_pTypeEdit->setText(tr("All"));
    m_pLevel->Reset();
    m_pStatusCombo->setCurrentIndex(0);
    m_pUserCombo->setCurrentText(tr("All"));
    m_pUserCombo->setCurrentIndex(0);
}

// Adds an item for the source, types, sub types and user only where the filter is set, so an
// untouched one does not narrow the search. The time range goes in unconditionally and unchecked:
// queryBtn_slot has to verify it before the call.
void AlarmRecordHistory::BuildQueryCond(CAlarmQueryCond& cond)
{
    // Works directly on cond.items, so the entries are in the caller's condition when this
    // returns.
    AlarmQueryItems items(cond.items);
    auto add = [&items](int code, int op, const std::string& value) { items.Add(code, op, value); };
    const QString source = m_pSourceEdit->text();
    if (!source.isEmpty())
        add(7, 5, ToStdString(source));
    const QList<qint64> types = m_pTypePicker->GetSelectedTypes();
    // The selected types become one comma-separated value: codes 12 and 15 give "12,15". With none
    // selected no type item is added.
    if (!types.isEmpty()) {
        QStringList codes;
        for (qint64 t : types)
            codes << QString::number(t);
        add(6, 9, ToStdString(codes.join(QLatin1Char(','))));
    }
    // Null until the operator has opened the sub type dialog once; until then there is no such
    // filter.
    if (m_pSubType) {
        QString subTypes;
        m_pSubType->GetSubTypeCond(subTypes);
        if (!subTypes.isEmpty())
            add(14, 9, ToStdString(subTypes));
    }
    items.AddStateAndLevels(m_pStatusCombo, m_pLevel);
    const QString user = m_pUserCombo->currentText();
    // Compares with the translated text, which is what the box displays. ResetCondition selects
    // the entry by the same tr() call, so both must change together.
    if (user != tr("All"))
        add(10, 0, ToStdString(user));
    QDateTime start;
    QDateTime end;
    m_pTime->GetTimeRange(start, end);
    items.AddTimeRange(start, end);
}

void AlarmRecordHistory::queryBtn_slot()
{
    QDateTime start;
    QDateTime end;
    m_pTime->GetTimeRange(start, end);
    // Equal times are refused too: a range from 10:00:00 to 10:00:00 shows the message, and the
    // earlier results stay in place.
    if (!(start < end)) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(0, tr("The start time should be earlier than the end time.")));
        return;
    }
    // A new condition for each search, so no item of an earlier one is carried over.
    CAlarmQueryCond cond;
    BuildQueryCond(cond);
    m_pRecordInfo->Search(cond);
}

// The reset has to come first, since the search reads its filters from the widgets.
void AlarmRecordHistory::resetBtn_slot()
{
    ResetCondition();
    queryBtn_slot();
}

// Shows at most one of the check box and the sub type button. The "all" case hides both and also
// changes the filter itself, by selecting every type and updating the field; the other cases leave
// the picker alone.
void AlarmRecordHistory::UpdateCheckAllStatus(ALARMRECORD_MAIN_TYPE mainType)
{
    if (mainType == MAIN_TYPE_DETECTOR_ACCESS) {
        m_pCheckAll->hide();
        m_pSubTypeBtn->show();
    } else if (mainType == MAIN_TYPE_ALL) {
        m_pCheckAll->hide();
        m_pSubTypeBtn->hide();
        m_pTypePicker->SelectAllTypes();
        m_pTypeEdit->setText(tr("All"));
    } else {
        m_pCheckAll->show();
        m_pCheckAll->SetChecked(false);
        m_pSubTypeBtn->hide();
        // The button is hidden in this case, so a sub type chosen before could no longer be seen
        // or changed; it is dropped to keep it out of the query.
        if (m_pSubType)
            m_pSubType->ClearSelection();
    }
}

// Passes all three buttons along with the chosen one, so the helper can treat them as a group.
void AlarmRecordHistory::QuickRange(int index, int daysBack)
{
    ApplyQuickRange({m_quick[0], m_quick[1], m_quick[2]}, m_quick[index], daysBack, m_pTime);
}

void AlarmRecordHistory::OnBtnTodayClicked()
{
    QuickRange(0, 0);
}

void AlarmRecordHistory::OnBtnLast3DayClicked()
{
    // Today counts as one of the three days, so the range goes back 2; the seven-day button passes
    // 6 for the same reason.
    QuickRange(1, 2);
}

void AlarmRecordHistory::OnBtnLast7DayClicked()
{
    QuickRange(2, 6);
}

// A changed range may no longer match the marked quick button, so all marks go. setChecked does
// not emit clicked, so the slots of the quick buttons do not run from here. A mark set before a
// change that emits timeChanged is lost, so it has to be set after.
void AlarmRecordHistory::slotTimeChanged()
{
    for (QPushButton* b : m_quick)
        b->setChecked(false);
}

// Setting the text that is already current emits no further change, so the slot does not call
// itself endlessly. The tooltip repeats the name for when the box is too narrow to show it.
void AlarmRecordHistory::OnShowUserTip(const QString& text)
{
    m_pUserCombo->setCurrentText(text);
    m_pUserCombo->setToolTip(text);
}

void AlarmRecordHistory::subTypeBtn_slot()
{
    // The dialog keeps its selection as the operator checks; its result is
    // not needed.
    if (!m_pSubType)
        m_pSubType = new AlarmSubType(this);
    // The dialog is kept after closing, so BuildQueryCond can read the choice from it later.
    m_pSubType->exec();
}

// Restores the picker's selection for its current main type before each opening. On cancel it
// returns before the field is touched, so the displayed text stays.
void AlarmRecordHistory::slotAlarmType()
{
    m_pTypePicker->RestoreSelection(m_pTypePicker->GetMainType());
    if (m_pTypePicker->exec() != QDialog::Accepted)
        return;
    const QList<qint64> codes = m_pTypePicker->GetSelectedTypes();
    m_pTypeEdit->clear();
    // As many selected as there are types means all of them, shown as one word instead of a long
    // list. Only the display is shortened: BuildQueryCond still lists every code.
    if (codes.size() == m_pTypePicker->GetTypeCount()) {
        m_pTypeEdit->setText(tr("All"));
        return;
    }
    QStringList names;
    for (qint64 code : codes)
        names << GetAlarmTypeText(int(code), -1);
    m_pTypeEdit->setText(names.join(QLatin1Char(',')));
}

#include "moc_alarmrecord_history.cpp"
