#pragma once

#include "app/page_form.h"

class AlarmRecordLatest;
class AlarmRecordHistory;
class AlarmRecordServer;
class CaptureFeed;
class QTabWidget;

// The "Alarm Records" module page: the "Latest Alarm" tab (alarms reported
// since the login) and the "History Alarm" tab (the search of stored alarms).
class AlarmRecordForm : public PageForm
{
    Q_OBJECT
public:
    // latestFeed: the alarms of the session kept for the "Latest Alarm" tab
    // before the page was made (null: the tab observes them itself).
    explicit AlarmRecordForm(QWidget* parent = nullptr, CaptureFeed* latestFeed = nullptr);
    ~AlarmRecordForm() override;

    // After every login: the latest list as its feed holds it, default history filters, back to
    // "Latest Alarm".
    void RefreshPage() override;
    void SetCurrentTab(int index);

    QTabWidget* Tabs() const { return m_pTabs; }
    AlarmRecordLatest* Latest() const { return m_pLatest; }
    AlarmRecordHistory* History() const { return m_pHistory; }
    // The server alarm records: built, never shown on this page.
    AlarmRecordServer* Server() const { return m_pServer; }

private:
    QTabWidget* m_pTabs = nullptr;
    AlarmRecordLatest* m_pLatest = nullptr;
    AlarmRecordHistory* m_pHistory = nullptr;
    AlarmRecordServer* m_pServer = nullptr;
};
