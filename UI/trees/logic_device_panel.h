#pragma once

#include "trees/device_panel.h"

// A device panel that follows the site's logical organisation: each root the
// library names is either the whole physical tree or a logical group of
// sub-groups and channels. Without logical roots it shows the physical tree.
class LogicDevicePanel : public DevicePanel
{
    Q_OBJECT
public:
    explicit LogicDevicePanel(QWidget* parent = nullptr);

protected:
    void LoadTree() override;
    // The channels listed directly under a logical group.
    virtual void GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels);

    void LoadLogicRoots(const std::list<long long>& roots);
    TreeItem* CreateLogicOrgItem(COrgBean& group, TreeItem* parent, int& online, int& total);
};
