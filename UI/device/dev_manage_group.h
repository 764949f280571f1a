#pragma once

// The left pane of the Group tab: the library's device groups as one flat
// level (the nameless default group shown as "Default Group"), with adding,
// renaming and deleting under the device-management right. A press on a
// group announces its id, which the camera list beside it shows.

#include "common/observer_bridge.h"
#include "svc_types.h"

#include <QWidget>

class TreeModel;

namespace Ui {
class DevManageGroup;
}

class DevManageGroup : public QWidget
{
    Q_OBJECT
public:
    explicit DevManageGroup(QWidget* parent = nullptr);
    ~DevManageGroup() override;

    void UpdatePermission();
    TreeModel* Model() const { return m_pModel; }

signals:
    void sendGroupId(ORG_ID id);

public slots:
    void refreshGroupList();
    void slotSwitchStyle();
    void on_oAddGroupBtn_clicked();
    void on_oModifyGroupBtn_clicked();
    void on_oDelGroupBtn_clicked();
    void on_pushTreeItemButton(long type, const QModelIndex& index);

private:
    void EditGroup(qint64 id);
    void DeleteGroup(qint64 id);
    // The name a new or renamed group may not take while the default group
    // exists; shows the refusal.
    bool NameReserved(const QString& name) const;
    bool HasRight() const;
    void OnEventReport(const ServiceEvent& event);

    Ui::DevManageGroup* ui;
    TreeModel* m_pModel = nullptr;
    bool m_refreshPending = false;
    ObserverBridge<CEventBean> m_events{
        this,
        {SvcEvent::CHANNELS_CHANGED, SvcEvent::ORG_STRUCTURE_CHANGED},
        &DevManageGroup::OnEventReport};
};
