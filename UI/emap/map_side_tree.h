#pragma once

// The left panel of the e-map page: a side bar of four resource kinds (video
// channels, alarm inputs, devices, alarm outputs) beside a channel tree of
// the chosen kind, whose entries are dragged onto the map in edit mode.

#include "svc_beans_emap.h"
#include "trees/logic_device_panel.h"
#include "trees/sidebar.h"

#include <QList>
#include <QSet>
#include <QWidget>

class MapChnPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit MapChnPanel(QWidget* parent = nullptr);

    void SetFilter(const QSet<int>& kinds, const QList<CHN_TYPE_E>& types);
    void SetDragEnable(bool on);
    const QList<CHN_TYPE_E>& Types() const { return m_types; }
    const QSet<int>& Kinds() const { return m_kinds; }

protected:
    void GetDeviceChannels(const QSet<qint64>& deviceIds,
                           std::map<qint64, std::list<CChannelBean>>& channelsByDevice) override;
    bool AcceptDevice(const CDeviceBean& device, bool& alwaysShow) override;
    bool AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures) override;
    void GetExtChannels(qint64 organisationId, std::list<CChannelBean>& channels) override;
    void GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels) override;
    bool DigestRows(DigestQuery& query) const override;

private:
    QSet<int> m_kinds;
    QList<CHN_TYPE_E> m_types;
};

class MapTreeWdt : public QWidget
{
    Q_OBJECT
public:
    explicit MapTreeWdt(QWidget* parent = nullptr);

    void SetDragEnable(bool on);
    Sidebar* SideBar() const { return m_sidebar; }
    MapChnPanel* Tree() const { return m_tree; }

signals:
    void filter_map(QList<CHN_TYPE_E>& types);

public slots:
    void slotSidebarClick(SIDEBAR_BTN_E item);

private:
    Sidebar* m_sidebar = nullptr;
    MapChnPanel* m_tree = nullptr;
};
