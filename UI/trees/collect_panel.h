#pragma once

#include "common/observer_bridge.h"
#include "widgets/treemodel.h"

#include "svc_beans_device.h"

#include <QList>
#include <QModelIndex>
#include <QPoint>
#include <QSet>
#include <QVariant>
#include <QWidget>

class QAction;
class TreeViewEx;
class SearchEdit;

namespace Ui {
class CollectPanel;
}

// The operator's favourites: the tree of favourites folders and the channels
// they hold, read from the library. Folders are created, renamed and deleted
// here, channels added through the add-channels dialog or one at a time and
// taken out again; in the live page channels open by double click or with a
// chosen stream. The panel keeps nothing beyond the tree it shows and rebuilds
// it when shown, after its own folder changes and on the library's events.
class CollectPanel : public QWidget
{
    Q_OBJECT
public:
    explicit CollectPanel(QWidget* parent = nullptr);
    ~CollectPanel() override;

    // Pages that use the panel: the mode is passed to the library as the
    // usage of every folder's channel query; 1 (live) alone opens channels.
    enum {
        MODE_LIVE = 1,
        MODE_PLAYBACK_DIALOG = 2,
        MODE_WALL = 3,
        MODE_DOWNLOAD = 4,
        MODE_PLAYBACK = 6
    };

    void SetMode(int mode) { m_mode = mode; }
    int Mode() const { return m_mode; }
    void SetCheckable(bool on);
    void InitPanel(bool drag, bool anyStatus, bool parents);
    bool GetCheckedChannels(QList<CHN_ID>& out, bool warn);
    qint64 GetCurrentItemId(int kind) const;
    void SetCheckedItems(const QList<CHN_ID>& ids, int kind);
    void ClearChecked();
    void HideAddButton();
    void HideDeleteButton();
    void HideButtonBar();

    TreeModel* Model() const { return m_model; }
    TreeViewEx* View() const;
    SearchEdit* SearchBox() const;
    bool IsBusy() const { return m_busy; }

signals:
    void connect_live(const QModelIndex& index);
    void click_left_button(long buttonId, const QModelIndex& index);
    void select_chn(CHN_ID id);
    void check_changed();
    void play_stream(CHN_ID id, int streamType);

public slots:
    void ResetModel();
    void OnMultiAddChns(ORG_ID folder, const QList<CHN_ID>& ids);
    void OnMutiDeleteCollection();
    void OnDoubleClickItem(const QModelIndex& index);
    void OnLeftButtonClieck(long buttonId, const QModelIndex& index);
    void ChangeCollectName(QModelIndex index, QVariant value);
    void OnEventReport();
    void OnAddOneChn(CHN_ID id);
    void OnOpenAddChnDialog();
    void OnFilter(QString text);
    void OnDeleteOneChn(CHN_ID id);
    void OnMouseOverTreeButton(int buttonId);
    void onTreeItemRightClicked(QVariant id, TREE_NODE_TYPE_E kind, QPoint pos);
    void OnMain();
    void OnSub();
    void OnThird();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    TreeItem* CreateFolderItem(const COrgBean& record, TreeItem* parent);
    void LoadFolder(TreeItem* folder);
    TreeItem* CreateChannelItem(CHN_ID id, TreeItem* folder);
    void AddSubFolder(const QModelIndex& index);
    QString NextFolderName(TreeItem* parent) const;
    bool CheckFolderName(const QModelIndex& index, const QVariant& value, COrgBean& record);
    void AddChannels(ORG_ID folder, const QSet<qint64>& ids);
    void RemoveChannels(ORG_ID folder, const QSet<qint64>& ids);
    void DeleteFolders(const QList<TreeItem*>& items);
    static void ShowError(int code);

    Ui::CollectPanel* ui = nullptr;
    TreeModel* m_model = nullptr;
    bool m_checkable = false;
    int m_mode = MODE_LIVE;
    bool m_busy = false;
    QAction* m_mainAction = nullptr;
    QAction* m_subAction = nullptr;
    QAction* m_thirdAction = nullptr;
    CHN_ID m_menuChannel = -1;
    // Attached while shown: a hidden panel reloads when it shows again.
    ObserverBridge<CEventBean> m_events{
        this,
        {SvcEvent::CHANNELS_CHANGED, SvcEvent::ORG_STRUCTURE_CHANGED},
        &CollectPanel::OnEventReport};
};
