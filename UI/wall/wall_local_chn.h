#pragma once

// A side-bar page of the wall operation page: the decoders that drive the
// shown wall's screens and, under each, its local input channels (BNC, VGA,
// HDMI, DVI, DP and SDI inputs), filtered by the search line and dragged
// onto the canvas. It reloads itself when the decoder bindings or the wall
// change.

#include "common/observer_bridge.h"
#include "common/service_event.h"

#include "svc_beans_device.h"
#include "svc_event_codes.h"
#include "svc_types.h"

#include <QWidget>

#include <list>
#include <map>

class SearchEdit;
class TreeItem;
class TreeItemDelegate;
class TreeModel;
class TreeViewEx;

class WallLocalChn : public QWidget
{
    Q_OBJECT
public:
    explicit WallLocalChn(QWidget* parent = nullptr);
    ~WallLocalChn() override;

    // Loads the wall's decoders and their inputs; -1 before any wall.
    void SetWall(qint64 wallId);
    qint64 WallId() const { return m_wallId; }

    SearchEdit* Search() const { return oSearchEdit; }
    TreeViewEx* Tree() const { return treeView; }
    TreeModel* Model() const { return m_model; }
    // The picture of an input by its interface and online state; empty for
    // an interface without one.
    static QString InputIcon(const std::string& interfaceName, bool online);

signals:
    void update_signal();

public slots:
    void on_Filter(QString text);
    void OnUpdate();

private:
    void OnReportEvent(const ServiceEvent& event);
    void RefreshTree();
    TreeItem* AddDeviceItem(const CDeviceBean& dev);
    void AddChannelItem(const CChannelBean& chn, TreeItem* parent);

    SearchEdit* oSearchEdit = nullptr;
    TreeViewEx* treeView = nullptr;
    TreeModel* m_model = nullptr;
    TreeItemDelegate* m_delegate = nullptr;
    qint64 m_wallId = -1;
    std::map<DEV_ID, CDeviceBean> m_devices;
    QString m_filter;

    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::DECODER_BINDINGS, SvcEvent::WALL_CHANGED}, &WallLocalChn::OnReportEvent};
};
