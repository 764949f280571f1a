/*
 * Builds the three dialogs around the schedule editor and hands their results back. TemplateDlg
 * hosts an editor of its own in mode 1 and answers that editor's click_ok signal by writing the
 * edited template to the service. The rename and holiday dialogs store nothing themselves: the
 * caller runs them, checks for the accepted result and then reads the name or date. Dates travel
 * as zero-padded text, because the editor sorts and compares them as strings.
 */
#include "schedule/recplan_dialogs.h"

#include "dialogs/page_messages.h"
#include "schedule/recplan_edit.h"
#include "skin/txt_rc.h"
#include "widgets/custom_btn.h"
#include "widgets/line_edit_ex.h"

#include "service_manager.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Both buttons arrive as children of the dialog; adding them to the row reparents them to the
// frame, which then deletes them with itself.
QFrame* buttonBar(QWidget* parent, QPushButton* ok, QPushButton* cancel)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("BottomFrame"));
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(10, 8, 10, 8);
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return frame;
}

} // namespace

TemplateDlg::TemplateDlg(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("TemplateDlg"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Template Info"));
    SetTitle(tr("Template Info"));
    resize(1100, 570);
    setMinimumWidth(1100);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(11, 11 + kTitleHeight, 11, 11);
    m_editor = new RecPlanEdit(this);
    m_editor->setObjectName(QStringLiteral("widget"));
    m_editor->setFixedHeight(500);
    layout->addWidget(m_editor);
    layout->addStretch();
    connect(m_editor, &RecPlanEdit::click_ok, this, &TemplateDlg::OnClickOk);
    // Mode 1 hides the Edit Template button, so this inner editor offers no way to open a further
    // TemplateDlg.
    m_editor->SetMode(1);
}

// Runs as a direct call inside the editor's emit, which is why it can answer through the
// reference: the editor reads ok as soon as the emit returns. It must not become a queued
// connection.
void TemplateDlg::OnClickOk(bool& ok)
{
    const int rc = CServiceManager::GetInstance()->TempModifyElement(m_editor->EditTemplate());
    if (rc != 0) {
        PageMessages::ShowError(rc);
        ok = false;
        return;
    }
    PageMessages::ShowPop(1, tr("Configuration succeeded"));
    ok = true;
}

RecPlanTemplateRename::RecPlanTemplateRename(QWidget* parent)
    : DialogEx(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Rename Template"));
    SetTitle(tr("Rename Template"));
    resize(410, 179);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 30 + kTitleHeight, 0, 0);
    m_edit = new CustomEdit(this);
    m_edit->setObjectName(QStringLiteral("lineEdit"));
    m_edit->SetInputType(1, 64, 1);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(10, 0, 10, 0);
    row->addWidget(m_edit);
    layout->addLayout(row);
    layout->addStretch();
    auto* ok = new CustomMainBtn(this);
    ok->setObjectName(QStringLiteral("oOkBtn"));
    ok->setText(tr("OK"));
    auto* cancel = new CustomComBtn(this);
    cancel->setObjectName(QStringLiteral("oCancelBtn"));
    cancel->setText(tr("Cancel"));
    layout->addWidget(buttonBar(this, ok, cancel));
    // accept makes exec return 1, the value the rename handler tests for; close ends in a
    // rejection, so the typed name is dropped with the dialog.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
    SetDefaultButton(ok);
}

void RecPlanTemplateRename::SetName(const QString& name)
{
    m_edit->setText(name);
}

QString RecPlanTemplateRename::GetName() const
{
    return m_edit->text();
}

AddHolidayDlg::AddHolidayDlg(QWidget* parent)
    : DialogEx(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Holiday"));
    SetTitle(tr("Holiday"));
    resize(400, 315);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10 + kTitleHeight, 10, 0);
    m_calendar = new QCalendarWidget(this);
    m_calendar->setObjectName(QStringLiteral("calendarWidget"));
    m_calendar->setSelectedDate(QDate::currentDate());
    layout->addWidget(m_calendar);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(15, 0, 0, 0);
    auto* name = new QLabel(tr("Current Time"), this);
    name->setObjectName(QStringLiteral("nameLable"));
    name->setFixedWidth(100);
    m_dateLabel = new QLabel(this);
    m_dateLabel->setObjectName(QStringLiteral("timeLable"));
    QFont f = m_dateLabel->font();
    f.setBold(true);
    f.setUnderline(true);
    m_dateLabel->setFont(f);
    row->addWidget(name);
    row->addWidget(m_dateLabel);
    row->addStretch();
    layout->addLayout(row);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("btnPublic"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    layout->addWidget(buttonBar(this, ok, cancel));
    // Today is set as the result up front, so pressing OK without touching the calendar still
    // returns a date that matches the label.
    m_date = FormatDate(QDate::currentDate());
    m_dateLabel->setText(m_date);
    SetDefaultButton(ok);
    connect(m_calendar, &QCalendarWidget::clicked, this, &AddHolidayDlg::setDate_slot);
    connect(this, &AddHolidayDlg::date_sig, m_dateLabel, &QLabel::setText);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
}

QString AddHolidayDlg::FormatDate(const QDate& date)
{
    // Month and day are padded to two digits, so month 3, day 7 ends in "03-07". Within a year
    // that sorts before "11-02" as text; unpadded "3-7" would sort after it and break the order
    // AddHoliday keeps.
    return QStringLiteral("%1-%2-%3")
        .arg(date.year())
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

void AddHolidayDlg::setDate_slot()
{
    m_date = FormatDate(m_calendar->selectedDate());
    emit date_sig(m_date);
}

#include "moc_recplan_dialogs.cpp"
