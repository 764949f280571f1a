#pragma once

// The channel tree of the live-view page: the logical organisation tree
// narrowed to video channels. A double click plays a camera or a whole
// branch; the context menu picks a stream, renames cameras and groups and
// controls the camera's alarm outputs; hover buttons mark favourites and
// offer refresh and alarm-output control on recorders.

#include "trees/logic_device_panel.h"
#include "video/playing_windows.h"
#include "widgets/treemodel.h"

#include <QPointer>

#include <list>

#include "widgets/custom_menu.h"
class QAction;

// The column of a tree that marks the cameras playing on a live screen:
// TreePlayingRole is true for a channel node found in the registry.
TreeColumn PlayingColumn(const PlayingChannelMap* playing);

class LiveVideoChnPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit LiveVideoChnPanel(QWidget* parent = nullptr);
    ~LiveVideoChnPanel() override;

    // The panel's model, marking the cameras that playing holds.
    void ShowPlaying(const PlayingChannelMap* playing, bool checkable = false);
    void SetAlarmOutMenuEnabled(bool on) { m_alarmOutMenuEnabled = on; }
    qint64 SelectedId() const { return m_selectedId; }
    // What the rename dialog offers for a camera: the device's name without
    // the automatic prefix of kinds 36865 and 36871. False when the device
    // (or, for 36871, its parent) cannot be read.
    static bool CameraEditName(CHN_ID channel, QString& name);
    // The device's name without "owner_NNN_", NNN its camera number (the
    // code after the first "#") with at least three digits.
    static QString StripCameraPrefix(const CDeviceBean& device, const QString& owner);

    QAction* MainAction() const { return m_mainAction; }
    QAction* SubAction() const { return m_subAction; }
    QAction* ThirdAction() const { return m_thirdAction; }
    // The menu of the last right click while it runs (tests look at it).
    CustomMenu* OpenMenu() const { return m_openMenu; }

signals:
    void play_stream(CHN_ID channel, int stream, bool startRecord, bool closeRecord);
    void play_group(std::list<CHN_ID>& channels);

public slots:
    virtual void OnMain();
    virtual void OnSub();
    virtual void OnThird();
    void onTreeItemDoubleClicked(const QModelIndex& index) override;
    void onTreeItemRightClicked(QVariant id, TREE_NODE_TYPE_E kind, QPoint pos) override;
    void OnShowColFlag(bool show) { m_favouriteButtons = show; }
    void OnModifyCamera();
    void OnModifyGroup();
    void slotGuidePlayLive(qlonglong deviceId);
    void slotGuideStartFlow();
    void slotAlarmOut();

protected:
    void GetDeviceChannels(const QSet<qint64>& deviceIds,
                           std::map<qint64, std::list<CChannelBean>>& channelsByDevice) override;
    bool AcceptDevice(const CDeviceBean& device, bool& alwaysShow) override;
    bool AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures) override;
    bool GetChannelButtons(const CChannelBean& channel, ButtonList& buttons,
                           QStringList& hoverPictures) override;
    bool GetDeviceButtons(const CDeviceBean& device, ButtonList& buttons,
                          QStringList& hoverPictures) override;
    void GetExtChannels(qint64 organisationId, std::list<CChannelBean>& channels) override;
    void GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels) override;
    bool DigestRows(DigestQuery& query) const override;

private:
    QAction* m_mainAction = nullptr;
    QAction* m_subAction = nullptr;
    QAction* m_thirdAction = nullptr;
    QAction* m_renameCamera = nullptr;
    QAction* m_renameGroup = nullptr;
    QAction* m_alarmOutAction = nullptr;
    CustomMenu* m_alarmOutMenu = nullptr;
    QPointer<CustomMenu> m_openMenu;
    qint64 m_guideDevice = -1;
    bool m_favouriteButtons = true;
    bool m_recorderButtons = true;
    bool m_alarmOutMenuEnabled = false;
    bool m_submenuPending = false;
    qint64 m_selectedId = -1;
};
