#pragma once

// The second step of the alarm plan wizard: an alarm type picked in a tree
// of alarm groups lists the devices or channels that raise it; the checked
// ones join the plan's sources. The alarm-control-panel and door-access
// groups also edit which sub-types the library offers.

#include "dialogs/modal_runner.h"
#include "trees/device_panel.h"

#include "svc_alarm_plans.h"

#include <QList>
#include <QSet>
#include <QWidget>

#include <list>

class AlarmConfigSrcList;
class QPushButton;
class TreeItemDelegate;
class TreeModel;
class TreeViewEx;

namespace Ui {
class AlarmConfigSource;
}

// The devices or channels that raise the alarm type picked.
class AlarmSrcPanel : public DevicePanel
{
    Q_OBJECT
public:
    explicit AlarmSrcPanel(QWidget* parent = nullptr);

    static constexpr int kAnyBell = 2;

    // kinds: the device kinds offered; channelType 14: the devices themselves
    // are the sources; bellKind: the only emergency-bell kind offered among
    // external-alarm channels, kAnyBell for all.
    void Configure(const QSet<int>& kinds, int channelType, int bellKind = kAnyBell);
    int ChannelType() const { return m_channelType; }
    int BellKind() const { return m_bellKind; }

protected:
    void GetDeviceChannels(const QSet<qint64>& deviceIds,
                           std::map<qint64, std::list<CChannelBean>>& channelsByDevice) override;
    bool AcceptDevice(const CDeviceBean& device, bool& alwaysShow) override;
    void GetExtChannels(qint64 organisationId, std::list<CChannelBean>& channels) override;

private:
    // Drops the external-alarm channels of other bell kinds than the one asked.
    void KeepBellKind(std::list<CChannelBean>& channels) const;

    QSet<int> m_kinds;
    int m_channelType = 14;
    int m_bellKind = kAnyBell;
};

class AlarmConfigSource : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kNoGroup = 5009;
    static constexpr int kDeviceMode = 14;

    explicit AlarmConfigSource(QWidget* parent = nullptr);
    ~AlarmConfigSource() override;

    void SetAlarmSrcList(const std::list<CAlarmLinkRule>& rules);
    void GetAlarmSrcList(QList<CAlarmSrcBean>& sources) const;

    // The source record the checked id stands for under the type picked.
    CAlarmSrcBean SourceFor(qint64 id) const;

    int CurrentGroup() const { return m_group; }
    int CurrentType() const { return m_type; }
    TreeModel* TypeModel() const { return m_model; }
    TreeViewEx* TypeTree() const { return m_typeTree; }
    AlarmSrcPanel* ResourceTree() const { return m_resources; }
    AlarmConfigSrcList* SourceList() const { return m_list; }

    // Runs the sub-type picker.
    ModalRunner& Modal() { return m_modal; }

public slots:
    void OnClickAlarmTypeTree(long buttonId, const QModelIndex& index);
    void on_btnAdd_clicked();
    void OnMouseOverTreeButton(int buttonId);
    void InitAlarmType();

private:
    void ShowGroup(int group, int type);

    Ui::AlarmConfigSource* ui = nullptr;
    TreeViewEx* m_typeTree = nullptr;
    TreeModel* m_model = nullptr;
    TreeItemDelegate* m_delegate = nullptr;
    AlarmSrcPanel* m_resources = nullptr;
    AlarmConfigSrcList* m_list = nullptr;
    QPushButton* btnAdd = nullptr;
    int m_group = kNoGroup;
    int m_type = -1;
    ModalRunner m_modal;
};
