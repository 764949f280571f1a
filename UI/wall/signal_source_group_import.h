#pragma once

// "Group Management" of the video walls: groups of signal sources kept as
// channel organisations of the library. The decoders' signal sources, the IP
// cameras' channels and the other devices with their cameras are ticked on
// the left and imported into the group current on the right; groups are
// added, renamed and deleted, channels renamed and taken out, with the
// buttons on their rows. Every change goes to the library at once and both
// trees follow the library's change events.

#include "common/observer_bridge.h"
#include "dialogs/dialog_ex.h"

#include <QSet>

class COrgBean;
class QModelIndex;
class TreeItem;
class TreeModel;

namespace Ui {
class SignalSourceGroupImport;
}

class SignalSourceGroupImport : public DialogEx
{
    Q_OBJECT
public:
    // The library's own groups: shown under fixed names, never renamed,
    // deleted or imported into.
    static constexpr qint64 kSignalSourceGroup = 1;
    static constexpr qint64 kIpcGroup = 2;
    enum {
        BTN_RENAME_GROUP = 100,
        BTN_DELETE_GROUP = 101,
        BTN_RENAME_CHANNEL = 102,
        BTN_REMOVE_CHANNEL = 103
    };

    explicit SignalSourceGroupImport(QWidget* parent = nullptr);
    ~SignalSourceGroupImport() override;

    TreeModel* DeviceModel() const { return m_devModel; }
    TreeModel* GroupModel() const { return m_groupModel; }

public slots:
    void on_btnAddOrg_clicked();
    void on_btnImportAll_clicked();
    void on_btnImportSel_clicked();
    void OnMouseOverTreeButton(int buttonId);
    void onFilterEnc(const QString& text);
    void onFilterGroup(const QString& text);
    void on_pushTreeItemButton(long buttonId, const QModelIndex& index);
    void OnReportEvent();

private:
    void FillDeviceTree();
    void FillGroupTree();
    // Adds the group and, below it, its sub-groups and channels; the
    // counters grow by its channels and those of its sub-groups.
    TreeItem* AddGroup(const COrgBean& group, TreeItem* parent, int& online, int& total);
    void ImportChannels(const QSet<qint64>& channels);
    bool ReservedName(const QString& name) const;

    Ui::SignalSourceGroupImport* ui;
    TreeModel* m_devModel = nullptr;
    TreeModel* m_groupModel = nullptr;
    ObserverBridge<CEventBean> m_events{
        this,
        {SvcEvent::CHANNELS_CHANGED, SvcEvent::ORG_STRUCTURE_CHANGED},
        &SignalSourceGroupImport::OnReportEvent};
};
