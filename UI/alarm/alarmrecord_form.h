#pragma once

#include "app/page_form.h"

class AlarmRecordLatest;
class AlarmRecordHistory;
class AlarmRecordServer;
class QTabWidget;

// The "Alarm Records" module page: the "Latest Alarm" tab (alarms reported
// since the login) and the "History Alarm" tab (the search of stored alarms).
class AlarmRecordForm : public PageForm
{
    Q_OBJECT
public:
    explicit AlarmRecordForm(QWidget* parent = nullptr);
    ~AlarmRecordForm() override;

    // After every login: empty latest list, default history filters, back to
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
