/*
 * Lets the user type a row's periods as start and end times, pick a resource for each, and ask for
 * a copy or a delete. TimeSection holds the four fields of one period and converts between stored
 * text and fields; RecPlanTimeSection lines them up and checks them against each other. A finished
 * field is padded first, then reported, and edit_timesection goes out only once all periods pass.
 * The owner then fetches the times with GetTimeSections, so rejected input stays on screen and out
 * of the plan.
 */
#include "schedule/recplan_time_section.h"

#include "dialogs/page_messages.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

namespace {

QLineEdit* timeField(QWidget* parent, int max)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QStringLiteral("TimeSectionEdit"));
    e->setFrame(false);
    e->setAlignment(Qt::AlignCenter);
    e->setValidator(new QIntValidator(0, max, e));
    e->setMaxLength(2);
    e->setText(QStringLiteral("00"));
    return e;
}

// The hour and minute fields of a stored text.
void splitTime(const std::string& stored, QString& hour, QString& minute)
{
    const QString text = QString::fromStdString(stored);
    // Both spellings of the day's end are shown as 24:00. Since joinTime writes 24:00:00, a stored
    // 23:59:59 changes its text once the fields are read back.
    if (text == QLatin1String("23:59:59") || text == QLatin1String("24:00:00")) {
        hour = QStringLiteral("24");
        minute = QStringLiteral("00");
        return;
    }
    const QStringList parts = text.split(QLatin1Char(':'));
    // A text without a colon, such as an empty one, shows as 00:00, the form of an unused period.
    if (parts.size() < 2) {
        hour = minute = QStringLiteral("00");
        return;
    }
    hour = parts.at(0);
    minute = parts.at(1);
}

std::string joinTime(const QString& hour, const QString& minute)
{
    if (hour.toInt() == 24)
        return "24:00:00";
    return QStringLiteral("%1:%2:00").arg(hour, minute).toStdString();
}

// Used for comparing only. QTime has no 24:00, so the day's end counts as 23:59:59, or 86399000
// ms. That is still later than 23:59, so 23:59-24:00 remains a valid period.
int fieldMs(const QString& hour, const QString& minute)
{
    if (hour.toInt() == 24)
        return QTime(23, 59, 59).msecsSinceStartOfDay();
    return (hour.toInt() * 3600 + minute.toInt() * 60) * 1000;
}

} // namespace

TimeSection::TimeSection(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelBackgroud5"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    outer->addWidget(frame);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_startH = timeField(frame, 24);
    m_startM = timeField(frame, 59);
    m_endH = timeField(frame, 24);
    m_endM = timeField(frame, 59);
    m_startH->setObjectName(QStringLiteral("TimeSectionEdit"));
    row->addWidget(m_startH);
    row->addWidget(new QLabel(QStringLiteral(":"), frame));
    row->addWidget(m_startM);
    auto* tilde = new QLabel(QStringLiteral("~"), frame);
    tilde->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(tilde);
    row->addWidget(m_endH);
    row->addWidget(new QLabel(QStringLiteral(":"), frame));
    row->addWidget(m_endM);
    for (QLineEdit* e : {m_startH, m_startM, m_endH, m_endM}) {
        connect(e, &QLineEdit::textChanged, this, &TimeSection::OnTimeChanged);
        connect(e, &QLineEdit::editingFinished, this, [this, e] { OnFieldFinished(e); });
    }
}

// setText enters this slot again through textChanged; the test against "00" ends that after one
// round.
void TimeSection::OnTimeChanged()
{
    // 24 o'clock is the end of the day: its minutes are always 00.
    if (m_startH->text() == QLatin1String("24") && m_startM->text() != QLatin1String("00"))
        m_startM->setText(QStringLiteral("00"));
    if (m_endH->text() == QLatin1String("24") && m_endM->text() != QLatin1String("00"))
        m_endM->setText(QStringLiteral("00"));
}

// Pads before emitting, so the listener reads two digits: "7" becomes "07", and an empty field
// becomes "00".
void TimeSection::OnFieldFinished(QLineEdit* field)
{
    const int v = field->text().toInt();
    field->setText(v < 1    ? QStringLiteral("00")
                   : v < 10 ? QStringLiteral("0%1").arg(v)
                            : field->text());
    emit editingFinished();
}

void TimeSection::SetTime(const CPlanPeriod& period)
{
    QString h, m;
    splitTime(period.start, h, m);
    // The hour has to be set before the minute. Going from 24:00 to 08:30 the other way round,
    // OnTimeChanged would still see hour 24 and reset the 30 to 00. Setting text by code does not
    // emit editingFinished, so loading a period is not taken for an edit.
    m_startH->setText(h);
    m_startM->setText(m);
    splitTime(period.end, h, m);
    m_endH->setText(h);
    m_endM->setText(m);
    SetError(false);
}

// Writes the times only; the period's resource keeps its value.
void TimeSection::GetTime(CPlanPeriod& period) const
{
    period.start = joinTime(m_startH->text(), m_startM->text());
    period.end = joinTime(m_endH->text(), m_endM->text());
}

void TimeSection::GetTimeRange(int& start, int& end) const
{
    start = fieldMs(m_startH->text(), m_startM->text());
    end = fieldMs(m_endH->text(), m_endM->text());
}

void TimeSection::SetError(bool on)
{
    setStyleSheet(on ? QStringLiteral(".QFrame{color: #FF0000;}") : QString());
    setProperty("error", on);
}

RecPlanTimeSection::RecPlanTimeSection(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RecPlanTimeSection"));
    setMinimumWidth(730);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    for (int i = 0; i < PLAN_PERIOD_COUNT; ++i) {
        m_sections[i] = new TimeSection(this);
        m_sections[i]->setMaximumSize(120, 20);
        grid->addWidget(m_sections[i], 0, i);
        connect(m_sections[i], &TimeSection::editingFinished, this,
                &RecPlanTimeSection::OnTimeEdited);
        m_resources[i] = new QComboBox(this);
        m_resources[i]->setObjectName(QStringLiteral("TimeSecComboBox"));
        m_resources[i]->setView(new QListView(m_resources[i]));
        m_resources[i]->setFixedHeight(20);
        m_resources[i]->setCurrentIndex(-1);
        grid->addWidget(m_resources[i], 1, i);
        // The signal carries the period's number, not the chosen item; the receiver asks
        // GetResourceText for the text. activated fires on user choices only, so SetTimeSections
        // can set the index without causing a write back.
        connect(m_resources[i], QOverload<int>::of(&QComboBox::activated), this,
                [this, i](int) { emit sel_resource(i); });
    }
    auto* tail = new QHBoxLayout;
    tail->setContentsMargins(5, 0, 0, 0);
    tail->setSpacing(6);
    auto* label = new QLabel(tr("Copy To:"), this);
    label->setFixedHeight(20);
    m_copyTo = new QComboBox(this);
    m_copyTo->setObjectName(QStringLiteral("TimeSecComboBox"));
    m_copyTo->setView(new QListView(m_copyTo));
    m_copyTo->setFixedSize(90, 20);
    m_delete = new QPushButton(this);
    m_delete->setObjectName(QStringLiteral("CloseBtn2"));
    m_delete->setCursor(Qt::PointingHandCursor);
    m_delete->setToolTip(tr("Delete"));
    tail->addWidget(label);
    tail->addWidget(m_copyTo);
    tail->addWidget(m_delete);
    grid->addLayout(tail, 0, PLAN_PERIOD_COUNT);
    // Passes on the position in the list, and does so even when the same target is chosen twice in
    // a row, so a copy can be repeated.
    connect(m_copyTo, QOverload<int>::of(&QComboBox::activated), this,
            &RecPlanTimeSection::copy_to);
    connect(m_delete, &QPushButton::clicked, this, &RecPlanTimeSection::del_row);
    setMouseTracking(true);
}

// Reads PLAN_PERIOD_COUNT entries, so the array must hold that many. Error marks of the previous
// row vanish here, because SetTime clears them.
void RecPlanTimeSection::SetTimeSections(const CPlanPeriod* periods)
{
    for (int i = 0; i < PLAN_PERIOD_COUNT; ++i) {
        m_sections[i]->SetTime(periods[i]);
        if (periods[i].resource == -1) {
            m_resources[i]->setCurrentIndex(-1);
            continue;
        }
        for (int item = 0; item < m_resources[i]->count(); ++item) {
            const QString text = m_resources[i]->itemText(item);
            // Items begin with the resource number and a bracket, so "12[abc" matches resource 12.
            if (text.section(QLatin1Char('['), 0, 0).toInt() == periods[i].resource) {
                m_resources[i]->setCurrentIndex(item);
                break;
            }
        }
    }
}

void RecPlanTimeSection::GetTimeSections(CPlanPeriod* periods) const
{
    for (int i = 0; i < PLAN_PERIOD_COUNT; ++i)
        m_sections[i]->GetTime(periods[i]);
}

// A number out of range gives an empty text, which the week table stores as -1, no resource.
QString RecPlanTimeSection::GetResourceText(int period) const
{
    return period >= 0 && period < PLAN_PERIOD_COUNT ? m_resources[period]->currentText()
                                                     : QString();
}

void RecPlanTimeSection::SetResourceList(const QStringList& texts)
{
    for (QComboBox* c : m_resources)
        c->addItems(texts);
}

void RecPlanTimeSection::SetResourceVisible(bool on)
{
    for (QComboBox* c : m_resources)
        c->setVisible(on);
}

void RecPlanTimeSection::SetDeleteVisible(bool on)
{
    m_delete->setVisible(on);
}

// The order is a contract with RecPlanTableViewEx::copyTo: all rows first, then Monday to Sunday,
// the generic holiday and the dated holidays in plan order.
void RecPlanTimeSection::SetCopyToItems(const QStringList& texts)
{
    m_copyTo->clear();
    m_copyTo->addItems(texts);
}

void RecPlanTimeSection::SetCopyToEnabled(bool on)
{
    m_copyTo->setEnabled(on);
}

// Reports the first problem found and returns without emitting, so the plan keeps its former times
// until the whole row is valid.
void RecPlanTimeSection::OnTimeEdited()
{
    int start[PLAN_PERIOD_COUNT];
    int end[PLAN_PERIOD_COUNT];
    for (int i = 0; i < PLAN_PERIOD_COUNT; ++i)
        m_sections[i]->GetTimeRange(start[i], end[i]);
    const auto empty = [&](int i) { return start[i] == 0 && end[i] == 0; };
    for (int i = 0; i < PLAN_PERIOD_COUNT; ++i) {
        // Unused periods are 0 to 0 and would fail the order test, so they are let through.
        // 24:00-24:00 is refused, as both ends give the same value.
        if (!empty(i) && start[i] >= end[i]) {
            m_sections[i]->SetError(true);
            PageMessages::ShowPop(
                0, tr("The start time of the %1 time period should be earlier than the end time.")
                       .arg(i + 1));
            return;
        }
    }
    for (int i = 0; i < PLAN_PERIOD_COUNT; ++i) {
        // Each pair is looked at in both directions. If period 1 is 08:00-12:00 and period 2 is
        // 09:00-10:00, neither end of 1 lies in 2; the overlap shows only with i and j exchanged.
        for (int j = 0; j < PLAN_PERIOD_COUNT; ++j) {
            if (i == j || empty(i) || empty(j))
                continue;
            // The bounds are inclusive, so periods that merely touch, such as 08:00-09:00 and
            // 09:00-10:00, are reported as overlapping.
            const bool startIn = start[i] >= start[j] && start[i] <= end[j];
            const bool endIn = end[i] >= start[j] && end[i] <= end[j];
            if (startIn || endIn) {
                m_sections[i]->SetError(true);
                m_sections[j]->SetError(true);
                PageMessages::ShowPop(
                    0,
                    tr("The %1 time period and the %2 time period overlap.").arg(i + 1).arg(j + 1));
                return;
            }
        }
    }
    // Marks from earlier failed attempts may sit on any section, so all are cleared once
    // everything passes.
    for (TimeSection* s : m_sections)
        s->SetError(false);
    emit edit_timesection();
}

void RecPlanTimeSection::mouseMoveEvent(QMouseEvent* event)
{
    // Undoes the drawing cursors of the week table.
    if (event->buttons() != Qt::LeftButton)
        setCursor(Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

#include "moc_recplan_time_section.cpp"
