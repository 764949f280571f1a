#pragma once

#include "common/observer_bridge.h"
#include "widgets/treemodel.h"

#include "svc_beans_device.h"
#include "svc_site_digest.h"

#include <QList>
#include <QModelIndex>
#include <QPair>
#include <QPoint>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <atomic>
#include <list>
#include <map>
#include <memory>
#include <vector>

class TreeItemDelegate;
class TreeViewEx;
class SearchEdit;

namespace Ui {
class DevicePanel;
}

// The base of every resource tree over the site's organisations, devices and
// channels: loads them from the library into a TreeModel, counts online
// channels, filters by the search box, turns presses and hover buttons into
// signals and rebuilds itself, coalesced, when the library reports device or
// channel changes. Subclasses shape the tree only through the virtual hooks.
class DevicePanel : public QWidget, private TreeChildMaker
{
    Q_OBJECT
public:
    explicit DevicePanel(QWidget* parent = nullptr);
    ~DevicePanel() override;

    using ButtonList = QList<QPair<int, QString>>;

    // Observer notification, on a library thread.

    void InitPanel(bool checkable, bool drag, bool anyStatus, bool parents);
    void Reload();
    void RefreshTreeLater();
    void SetModel(TreeModel* model);
    void SetThemeColor(const QString& colour);

    bool GetCheckedDevices(QList<qint64>& ids, bool warn);
    bool GetCheckedChannels(QList<qint64>& ids, bool warn, bool unique = true);
    void SetCheckedItems(const QList<qint64>& ids, TREE_NODE_TYPE_E kind);
    void ClearChecked();
    qint64 GetCurrentItemId(TREE_NODE_TYPE_E kind) const;

    // The model, built first if the panel has not been shown yet.
    TreeModel* Model() const;
    TreeViewEx* View() const;
    SearchEdit* SearchBox() const;
    int ExpandState() const { return m_expandState; }

    // Appends "(online/total)" to organisation and device names.
    bool m_bShowCount = true;

signals:
    void check_changed();
    void sel_changed();
    void open_collect_dialog(CHN_ID id);
    void del_collect_chn(CHN_ID id);
    void refresh_device_chn(DEV_ID id);
    void sigAlarmOutputControl(CHN_ID id);
    void tree_refresh();
    void sig_hide_chn_preview();
    void sig_preview_change(QPoint globalPos, const QModelIndex& index);

public slots:
    void OnSetSelectChn(CHN_ID id);
    void on_Filter(QString text);
    void OnRefreshTree();
    void onEventReport();
    void slotSwitchStyle();
    void onExpandNode(bool expand);
    void onRefreshBtn();

    virtual void onTreeItemLeftClicked(long buttonId, const QModelIndex& index);
    virtual void onTreeItemDoubleClicked(const QModelIndex& index);
    virtual void onTreeItemRightClicked(QVariant id, TREE_NODE_TYPE_E kind, QPoint pos);
    virtual void OnMouseOverTreeButton(int buttonId);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // Hooks, in the order the load calls them.
    virtual void GetDeviceChannels(const QSet<qint64>& deviceIds,
                                   std::map<qint64, std::list<CChannelBean>>& channelsByDevice);
    virtual bool AcceptDevice(const CDeviceBean& device, bool& alwaysShow);
    virtual bool AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures);
    virtual bool GetChannelButtons(const CChannelBean& channel, ButtonList& buttons,
                                   QStringList& hoverPictures);
    virtual bool GetDeviceButtons(const CDeviceBean& device, ButtonList& buttons,
                                  QStringList& hoverPictures);
    virtual void GetExtChannels(qint64 organisationId, std::list<CChannelBean>& channels);

    // The channels a tree built from the site's digest lists, as
    // GetDeviceChannels reads them: for each part in turn, a device's
    // channels of its type that offer one of its mask's bits (0: any).
    struct DigestQuery
    {
        struct Part
        {
            int channelType = 0;
            unsigned int mask = 0;
        };
        std::vector<Part> parts;
    };
    // Whether the tree is built from the site's digest, each organisation's
    // devices and each device's channels made when first needed; query
    // then says what GetDeviceChannels asks for. Only for panels whose
    // AcceptDevice, AcceptChannel, GetDeviceButtons and GetChannelButtons
    // decide on a record's ids, kinds, classes, states, abilities, flags and
    // favourite mark (the records they see have no names nor other fields),
    // and which keep the base's CreateChannelItem. AcceptChannel is asked of
    // every listed channel as the tree is built, for the counts.
    virtual bool DigestRows(DigestQuery& query) const;

    virtual void RefreshTree(bool reset);
    // Builds the tree now if its first build still waits for the panel to be
    // shown; readers of the model call it first.
    void EnsureBuilt();
    virtual void LoadTree();
    virtual TreeItem* CreateChannelItem(const CChannelBean& channel, TreeItem* parent);
    virtual TreeItem* CreateOrgItem(const COrgBean& organisation, TreeItem* parent, int& online,
                                    int& total);

    void CreateDeviceItem(const CDeviceBean& device, TreeItem* parent,
                          const std::list<CChannelBean>& channels, int& online, int& total);
    bool LoadOrgChildren(const COrgBean& organisation, std::list<COrgBean>& subOrganisations,
                         std::list<CDeviceBean>& devices, std::list<CChannelBean>& channels);
    // Picture of a device item, by kind, state and upgrade flag.
    static QString DeviceIcon(const CDeviceBean& device);
    static void AppendCount(TreeItem* item, int online, int total);
    // One pop-up per rebuild: a library failing part-way through a big
    // site's batched reads would otherwise raise one for every batch.
    void ShowError(int code);

    Ui::DevicePanel* ui = nullptr;
    QString m_filterText;
    std::atomic<bool> m_refreshPending{false};
    TreeModel* m_model = nullptr;
    TreeItemDelegate* m_delegate = nullptr;
    std::atomic<bool> m_visible{false};
    int m_expandState = 0;
    // A panel that has never been shown builds its tree when first shown or
    // read: pages made at login keep their channel trees for later, which a
    // site of ten thousand channels would otherwise pay at every login.
    bool m_built = false;
    bool m_firstBuild = false;
    // The channel a pane selected before the first build; selected by it.
    qint64 m_pendingSelect = -1;

private:
    // During a rebuild the site's devices are read once and handed out per
    // organisation, and their channels read once for all of them.
    struct SiteSnapshot;
    const SiteSnapshot* ReadSiteDevices();
    // An organisation's devices as the build reads them: records of the
    // site's snapshot, or of the organisation's own list outside a rebuild.
    using DeviceRefs = std::vector<const CDeviceBean*>;
    // The channels of a device of the site's list during a rebuild, read
    // through GetDeviceChannels with every other device of the site's list.
    const std::list<CChannelBean>& SiteChannelsOf(const CDeviceBean& device);
    // LoadOrgChildren for the tree's own build: during a rebuild the
    // organisation's devices are pointed to in the site's snapshot instead of
    // copied into `devices`; orgDevices gets the devices to read.
    bool ReadOrgChildren(const COrgBean& organisation, std::list<COrgBean>& subOrganisations,
                         std::list<CDeviceBean>& devices, std::list<CChannelBean>& channels,
                         DeviceRefs* orgDevices);
    SiteSnapshot* m_snapshot = nullptr;

    // The tree built from the site's digest: what its pending nodes make.
    struct DigestSite;
    std::unique_ptr<DigestSite> m_digest;
    // Of the build under way: whether it reads the digest.
    bool m_fromDigest = false;
    // The organisation's row under parent, with its sub-organisations' rows
    // made and their counts added to online and total.
    TreeItem* AddOrgItem(const COrgBean& organisation, const std::list<COrgBean>& subs,
                         TreeItem* parent, int& online, int& total);
    // The organisation's row kept with its counts, or taken away (null) when
    // nothing under it shows.
    TreeItem* FinishOrgItem(TreeItem* orgItem, TreeItem* parent, int online, int total);
    TreeItem* CreateDigestOrgItem(const COrgBean& organisation, TreeItem* parent, int& online,
                                  int& total);
    void MakeDigestDevice(int device, TreeItem* parent);
    void MakeDigestChannels(int device, TreeItem* parent);
    // TreeChildMaker
    void MakeChildren(TreeItem* pending, int slot) override;
    bool Holds(const TreeItem* pending, int slot, const QSet<qint64>& ids, int kind) const override;
    bool NamesHold(const TreeItem* pending, int slot, const QString& foldedKeyword) const override;
    ObserverBridge<CEventBean> m_events{this,
                                        {SvcEvent::DEVICE_LIST_CHANGED, SvcEvent::CHANNELS_CHANGED},
                                        &DevicePanel::onEventReport};
};
