#pragma once

#include "app/page_form.h"

class AlarmHostChnForm;
class AlarmHostGroupForm;
class QTabWidget;

// The alarm control panel page: a "Partition" tab for users holding right 14
// and a "Zone" tab for those holding right 15, rebuilt at every login.
class AlarmHostForm : public PageForm
{
    Q_OBJECT
public:
    explicit AlarmHostForm(QWidget* parent = nullptr);
    ~AlarmHostForm() override;

    void RefreshPage() override;

    QTabWidget* Tabs() const { return m_tabs; }
    AlarmHostGroupForm* PartitionTable() const { return m_groups; }
    AlarmHostChnForm* ZoneTable() const { return m_zones; }

private:
    QTabWidget* m_tabs = nullptr;
    AlarmHostGroupForm* m_groups = nullptr;
    AlarmHostChnForm* m_zones = nullptr;
};
