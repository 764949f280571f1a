#pragma once

#include "common/observer_bridge.h"
#include "widgets/treemodel.h"

#include "svc_beans_device.h"

#include <QList>
#include <QWidget>

#include <atomic>
#include <list>
#include <map>
#include <string>

class TreeItemDelegate;
class TreeViewEx;
class QComboBox;

namespace Ui {
class TreePanel;
}

// One recorder and its video channels: a combo box lists the site's
// recorders and the tree below shows the chosen one with check boxes on its
// channels. The choice survives reloads after library events, which keep the
// check marks; a recorder that is gone makes the owner clear its results.
class TreePanel : public QWidget
{
    Q_OBJECT
public:
    explicit TreePanel(QWidget* parent = nullptr);
    ~TreePanel() override;

    void Reload();
    void ResetDeviceSelection();
    bool GetSelectedDeviceName(std::string& name) const;
    int GetSelectedDeviceStatus() const;
    bool GetCheckedChannels(QList<qint64>& ids, bool warn);

    TreeModel* Model() const { return m_model; }
    QComboBox* DeviceCombo() const;

signals:
    void clear_query_results();

public slots:
    void OnDevChanged(int index);
    void OnRefreshDevList();
    void OnRefreshTree();

protected:
    virtual bool AcceptChannel(const CChannelBean& channel);

private:
    void LoadDevices();
    void FillDeviceCombo();
    void FillChannelTree(qint64 id, bool keepState);
    void CreateDeviceItem(const CDeviceBean& device);
    void CreateChannelItem(const CChannelBean& channel, int deviceKind, TreeItem* parent);

    Ui::TreePanel* ui = nullptr;
    std::map<qint64, CDeviceBean> m_devices;
    std::string m_deviceName;
    std::list<CChannelBean> m_channels;
    TreeModel* m_model = nullptr;
    TreeItemDelegate* m_delegate = nullptr;
    bool m_refreshPending = false;
    ObserverBridge<CEventBean> m_events{this,
                                        {SvcEvent::DEVICE_LIST_CHANGED, SvcEvent::CHANNELS_CHANGED},
                                        &TreePanel::OnRefreshDevList};
};
