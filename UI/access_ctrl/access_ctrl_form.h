#pragma once

// The access-control page: its tabs follow the rights of the user logged in
// last ("Manual Control" 17, "Visitor Management" 18, "Records Search" 16,
// "Visitor Config" 19, which keeps the permission groups and the black list). The configuration host follows the library's
// events 81 and 82 and also loads both lists when first shown and after
// each login, so they never wait for a change to appear.

#include "app/page_form.h"
#include "common/observer_bridge.h"
#include "common/service_event.h"

#include <QWidget>

class AccessCtrlChnForm;
class AccessCtrlRecordForm;
class AccessCtrlVisitorInfo;
class AccessctrlBlackListInfo;
class AccessctrlPermissionGroupInfo;
class QTabWidget;

class AccessctrlVisitorCfg : public QWidget
{
    Q_OBJECT
public:
    explicit AccessctrlVisitorCfg(QWidget* parent = nullptr);
    ~AccessctrlVisitorCfg() override;

    void ResetPage();
    // Reads both lists again.
    void Reload();

    QTabWidget* Tabs() const { return m_tabs; }
    AccessctrlPermissionGroupInfo* Groups() const { return m_groups; }
    AccessctrlBlackListInfo* BlackList() const { return m_blackList; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnReportEvent(const ServiceEvent& event);

    QTabWidget* m_tabs = nullptr;
    AccessctrlPermissionGroupInfo* m_groups = nullptr;
    AccessctrlBlackListInfo* m_blackList = nullptr;
    bool m_loaded = false;
    ObserverBridge<CEventBean> m_events{this,
                                        {SvcEvent::PERMISSION_GROUPS, SvcEvent::BLACK_LIST},
                                        &AccessctrlVisitorCfg::OnReportEvent};
};

class AccessCtrlForm : public PageForm
{
    Q_OBJECT
public:
    explicit AccessCtrlForm(QWidget* parent = nullptr);

    void RefreshPage() override;
    void ResetPage() override;

    QTabWidget* Tabs() const { return m_tabs; }
    AccessCtrlChnForm* DoorTab() const { return m_doors; }
    AccessCtrlVisitorInfo* Visitors() const { return m_visitors; }
    AccessCtrlRecordForm* Records() const { return m_records; }
    AccessctrlVisitorCfg* VisitorCfg() const { return m_visitorCfg; }

private:
    QTabWidget* m_tabs = nullptr;
    AccessCtrlChnForm* m_doors = nullptr;
    AccessCtrlVisitorInfo* m_visitors = nullptr;
    AccessCtrlRecordForm* m_records = nullptr;
    AccessctrlVisitorCfg* m_visitorCfg = nullptr;
};
