#pragma once

// The right pane of the Group tab: the cameras of the group chosen in the
// group tree, with importing, renaming, removing from the group and the
// device's own remote configuration. Device events keep statuses current and
// reload the list when groups change.

#include "common/observer_bridge.h"
#include "device/group_dev_model.h"
#include "svc_types.h"

#include <QWidget>

class QAction;

namespace Ui {
class GroupShowDev;
}

class GroupShowDev : public QWidget
{
    Q_OBJECT
public:
    explicit GroupShowDev(QWidget* parent = nullptr);
    ~GroupShowDev() override;

    void UpdatePermission();

    GroupDevModelEx* Model() const { return m_pModel; }
    const QList<GroupCameraInfo>& Rows() const { return m_rows; }
    ORG_ID CurrentGroup() const { return m_groupId; }

signals:
    // The operator agreed to restart these devices; the page runs it.
    void restart_devices(const QList<qint64>& ids);

public slots:
    void showCamera(ORG_ID groupId);
    void on_oGroupAddBtn_clicked();
    void on_oGroupModifyBtn_clicked();
    void on_oGroupDelBtn_clicked();
    void on_oGroupConfigBtn_clicked();
    void on_oGroupTableView_doubleClicked(const QModelIndex& index);
    void mouseEnterGroupDevView(const QModelIndex& index);
    void onGroupTableViewHeaderClicked(int section);
    void onFilter(const QString& text);
    void showGroupViewContextMenu();
    void on_remoteCfg();
    void on_restart();

private:
    bool HasRight() const;
    // The one checked camera's row, or null after telling the operator.
    const GroupCameraInfo* SingleChecked() const;
    void OnEventReport(const ServiceEvent& event);

    Ui::GroupShowDev* ui;
    QList<GroupCameraInfo> m_rows;
    GroupDevModelEx* m_pModel = nullptr;
    QAction* m_pConfigAction = nullptr;
    QAction* m_pRestartAction = nullptr;
    ORG_ID m_groupId = -1;
    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::DEVICE_STATUS, SvcEvent::CHANNELS_CHANGED}, &GroupShowDev::OnEventReport};
};
