/*
 * Keeps a select-all check and five level buttons in step and turns the choice into text for a
 * query. A click on the check pushes its state to the buttons, a click on a button recomputes the
 * check from the buttons, and both paths end in sig_checkchange. A button's place in m_buttons is
 * its level number, so the list must be filled in ascending order.
 */
#include "alarm/alarm_record_level.h"

#include "texts/alarm_texts.h"
#include "widgets/custom_check.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {

constexpr int kAlarmRecordLevels = 5;

} // namespace

AlarmRecordLevel::AlarmRecordLevel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AlarmRecordLevel"));
    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("oAlarmLevelLayout"));
    row->setSpacing(10);
    outer->addLayout(row);

    m_pSelectAll = new CustomCheck(this);
    m_pSelectAll->SetText(tr("Select All"));
    connect(m_pSelectAll, QOverload<>::of(&CustomCheck::clicked), this,
            &AlarmRecordLevel::OnSelectLevelAll);
    row->addWidget(m_pSelectAll);
    for (int level = 0; level < kAlarmRecordLevels; ++level) {
        auto* b = new QPushButton(this);
        connect(b, &QPushButton::clicked, this, &AlarmRecordLevel::OnSelectLevel);
        b->setObjectName(QStringLiteral("btnAlarmLevel"));
        b->setCheckable(true);
        // The icon files count from 1 and the levels from 0: level 0 shows AlarmLevel1.png.
        b->setIcon(QIcon(QStringLiteral(":/piccommon/button/AlarmLevel%1.png").arg(level + 1)));
        SetLevelText(b, GetAlarmLevelText(level));
        row->addWidget(b);
        m_buttons.append(b);
    }
    m_pSelectAll->SetChecked(true);
    // The buttons start unchecked, so the check's state is pushed to them here. The signal this
    // emits reaches no outside listener, since none can be connected yet.
    OnSelectLevelAll();
}

void AlarmRecordLevel::SetLevelText(QPushButton* button, const QString& text)
{
    // A level's name is a short word and a number: the button takes the
    // width it needs (cut to a fixed width, "Level 4" showed as "Lev…").
    button->setText(text);
    button->setToolTip(QString());
}

bool AlarmRecordLevel::AllChecked() const
{
    for (QPushButton* b : m_buttons) {
        if (!b->isChecked())
            return false;
    }
    return true;
}

void AlarmRecordLevel::OnSelectLevelAll()
{
    const bool on = m_pSelectAll->IsChecked();
    // setChecked does not emit clicked, so OnSelectLevel does not run per button and listeners get
    // one change signal for the whole set.
    for (QPushButton* b : m_buttons)
        b->setChecked(on);
    m_pSelectAll->SetChecked(AllChecked());
    emit sig_checkchange();
}

void AlarmRecordLevel::OnSelectLevel()
{
    m_pSelectAll->SetChecked(AllChecked());
    emit sig_checkchange();
}

void AlarmRecordLevel::SelectAll()
{
    m_pSelectAll->SetChecked(true);
    OnSelectLevelAll();
}

bool AlarmRecordLevel::IsAllSelected() const
{
    return m_pSelectAll->IsChecked();
}

void AlarmRecordLevel::GetSelectedLevels(QString& out) const
{
    out.clear();
    if (IsAllSelected())
        return;
    QStringList levels;
    // With buttons 0 and 3 checked the result is "0,3". None checked gives an empty text just as
    // all checked does; IsAllSelected tells the two apart.
    for (int i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i]->isChecked())
            levels << QString::number(i);
    }
    out = levels.join(QLatin1Char(','));
}

#include "moc_alarm_record_level.cpp"
