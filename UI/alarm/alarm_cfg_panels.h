#pragma once

#include "trees/logic_device_panel.h"

#include "svc_beans_device.h"

#include <QList>

#include <list>

// The device tree of the alarm linkage page: recorders, cameras and decoders
// whose own alarms take a linkage; picking one names it by select_chn.
class AlarmCfgDevicePanel : public DevicePanel
{
    Q_OBJECT
public:
    using Filter = bool (*)(const CDeviceBean&);

    explicit AlarmCfgDevicePanel(QWidget* parent = nullptr);

    void SetFilter(bool checkable, bool drag, bool anyStatus, bool parents, Filter filter);
    // Every device node, depth first, whatever its check mark.
    void GetAllDeviceIds(std::list<qint64>& ids) const;

signals:
    void select_chn(DEV_ID id);

public slots:
    void onTreeItemLeftClicked(long buttonId, const QModelIndex& index) override;

protected:
    void GetDeviceChannels(const QSet<qint64>& deviceIds,
                           std::map<qint64, std::list<CChannelBean>>& channelsByDevice) override;
    bool AcceptDevice(const CDeviceBean& device, bool& alwaysShow) override;

private:
    Filter m_filter = nullptr;
};

// The camera tree of the alarm linkage page: cameras whose alarms take a
// linkage, in the logical organisation.
class AlarmCfgCameraPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    using Filter = bool (*)(const CDeviceBean&);

    explicit AlarmCfgCameraPanel(QWidget* parent = nullptr);

    void SetFilter(bool checkable, bool drag, bool anyStatus, bool parents, Filter filter);
    // Cameras the tree leaves out; set before the filter, which loads the tree.
    void SetExcludedChannels(const QList<qint64>& ids) { m_excluded = ids; }
    void GetAllCameraIds(std::list<qint64>& ids) const;

signals:
    void select_chn(CHN_ID id);

public slots:
    void onTreeItemLeftClicked(long buttonId, const QModelIndex& index) override;

protected:
    void GetDeviceChannels(const QSet<qint64>& deviceIds,
                           std::map<qint64, std::list<CChannelBean>>& channelsByDevice) override;
    bool AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures) override;
    void GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels) override;

private:
    Filter m_filter = nullptr;
    QList<qint64> m_excluded;
};
