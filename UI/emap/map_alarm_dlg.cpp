/*
 * Lists the alarms related to one map element in a read-only text box that a timer refills.
 * SetPoint chooses the element and starts the timer, and each timeout queries the service anew.
 * Closing or hiding the dialog stops the timer, so showing it again also needs SetPoint or
 * StartRefresh.
 */
#include "emap/map_alarm_dlg.h"

#include "service_manager.h"
#include "texts/alarm_texts.h"

#include <QGridLayout>
#include <QTextEdit>
#include <QTimer>

MapAlarmDlg::MapAlarmDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    resize(315, 212);
    auto* layout = new QGridLayout(this);
    layout->setSpacing(3);
    layout->setContentsMargins(4, 4, 4, 4);
    m_text = new QTextEdit(this);
    m_text->setObjectName(QStringLiteral("alarmTxt"));
    layout->addWidget(m_text, 0, 0);
    setObjectName(QStringLiteral("MapAlarmInfoDlg"));
    m_text->setReadOnly(true);
    m_text->document()->setMaximumBlockCount(kMaxLines);
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &MapAlarmDlg::setAlarmTxt);
}

void MapAlarmDlg::SetPoint(COMMON_ID id)
{
    // The first refill comes only after kRefreshMs, so the previous element's lines are removed at
    // once.
    m_text->clear();
    m_id = id;
    m_timer->start(kRefreshMs);
}

void MapAlarmDlg::StartRefresh()
{
    // Starting a running timer again would put off its next refresh.
    if (!m_timer->isActive())
        m_timer->start(kRefreshMs);
}

bool MapAlarmDlg::IsRefreshing() const
{
    return m_timer->isActive();
}

QString MapAlarmDlg::Text() const
{
    return m_text->toPlainText();
}

void MapAlarmDlg::setAlarmTxt()
{
    std::list<long long> alarms;
    CServiceManager::GetInstance()->EmapGetRelatedAlarm(m_id, alarms);
    QStringList lines;
    for (long long id : alarms) {
        CAlarmBean alarm;
        // An alarm that cannot be read is left out and the rest are still listed.
        if (CServiceManager::GetInstance()->AlarmGetElement(id, alarm) != 0)
            continue;
        lines << QStringLiteral("%1  %2")
                     .arg(QString::fromStdString(alarm.alarmTime))
                     .arg(GetAlarmTypeText(alarm.type, alarm.subType));
    }
    m_text->clear();
    // Goes backwards to put the last entry on top; with 12 lines, i runs from 11 down to 2.
    // Appending more than kMaxLines would make the document drop lines from its top, which are the
    // newest.
    for (int i = lines.size() - 1; i >= 0 && lines.size() - 1 - i < kMaxLines; --i)
        m_text->append(lines[i]);
}

void MapAlarmDlg::closeEvent(QCloseEvent* event)
{
    m_timer->stop();
    QDialog::closeEvent(event);
}

void MapAlarmDlg::hideEvent(QHideEvent* event)
{
    m_timer->stop();
    QDialog::hideEvent(event);
}

#include "moc_map_alarm_dlg.cpp"
