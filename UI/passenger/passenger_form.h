#pragma once

#include "app/page_form.h"

class PassengerReal;
class PassengerReport;
class QTabWidget;

// The people-counting page: the real-time totals and the report, as two tabs.
class PassengerForm : public PageForm
{
    Q_OBJECT
public:
    explicit PassengerForm(QWidget* parent = nullptr);

    void RefreshPage() override;
    void ResetPage() override;

    QTabWidget* Tabs() const { return m_tabs; }
    PassengerReal* Realtime() const { return m_real; }
    PassengerReport* Report() const { return m_report; }

private:
    QTabWidget* m_tabs = nullptr;
    PassengerReal* m_real = nullptr;
    PassengerReport* m_report = nullptr;
};
