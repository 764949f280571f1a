/*
 * Assembles the alarm records page from its tabs and passes a page refresh on to both of them.
 */
#include "alarm/alarmrecord_form.h"

#include "alarm/alarmrecord_history.h"
#include "alarm/alarmrecord_latest.h"
#include "alarm/alarmrecord_server.h"

#include <QTabWidget>
#include <QVBoxLayout>

AlarmRecordForm::AlarmRecordForm(QWidget* parent, CaptureFeed* latestFeed)
    : PageForm(parent)
{
    setObjectName(QStringLiteral("AlarmRecordForm"));
    resize(983, 706);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_6"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("tabWidget"));
    layout->addWidget(m_pTabs);
    m_pLatest = new AlarmRecordLatest(this, latestFeed);
    m_pHistory = new AlarmRecordHistory(this);
    m_pServer = new AlarmRecordServer(this);
    m_pTabs->addTab(m_pLatest, tr("Latest Alarm"));
    m_pTabs->addTab(m_pHistory, tr("History Alarm"));
    // The widget is a child of the form but belongs to no tab or layout, so without this it would
    // appear on top of the page when the form is shown.
    m_pServer->hide();
}

AlarmRecordForm::~AlarmRecordForm() = default;

void AlarmRecordForm::RefreshPage()
{
    m_pLatest->ResetPage();
    m_pHistory->ResetPage();
    // Index 0 is the latest list because the constructor adds that tab first.
    m_pTabs->setCurrentIndex(0);
}

void AlarmRecordForm::SetCurrentTab(int index)
{
    m_pTabs->setCurrentIndex(index);
}

#include "moc_alarmrecord_form.cpp"
