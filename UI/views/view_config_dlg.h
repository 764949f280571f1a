#pragma once

// The dialog that creates or edits a custom view: name, remarks, layout and
// the resource of each of its windows. Channels come from a checkable channel
// tree (dragged onto a window, or checked and added in one batch from the
// selected window on), sequence resources from the list beside it (dragged
// or double-clicked onto the selected window). The channel list under the
// windows shows the selected window's resource; a single channel's stream
// and preset are changed there. OK stores the view through the library.

#include "common/observer_bridge.h"
#include "dialogs/dialog_ex.h"
#include "dialogs/modal_runner.h"
#include "trees/logic_device_panel.h"
#include "video/layout_manager.h"

#include "svc_beans_view.h"

#include <QList>

#include <memory>

class CustomEdit;
class CustomMainBtn;
class CustomComBtn;
class MulitLineEdit;
class PatrolList;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class ViewConfigPane;
class ViewLayout;

namespace Ui {
class ViewConfigDlg;
}

using N_LPVOID = void*;

// The channel tree of the dialog: video channels only, each channel that a
// window holds marked as bound.
class ViewConfigPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit ViewConfigPanel(QWidget* parent = nullptr);

    // One entry per window holding the channel, so that a channel in two
    // windows keeps its mark until both let it go.
    void AddBound(CHN_ID channel);
    void RemoveBound(CHN_ID channel);
    bool IsBound(CHN_ID channel) const { return bound.contains(channel); }

protected:
    bool AcceptDevice(const CDeviceBean& device, bool& alwaysShow) override;
    bool AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures) override;
    void GetDeviceChannels(const QSet<qint64>& deviceIds,
                           std::map<qint64, std::list<CChannelBean>>& channelsByDevice) override;
    void GetExtChannels(qint64 organisationId, std::list<CChannelBean>& channels) override;
    void GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels) override;

private:
    QList<CHN_ID> bound;
};

class ViewConfigDlg : public DialogEx
{
    Q_OBJECT
public:
    static constexpr int kWindows = 64;

    // view null: a new view; otherwise a copy of it is edited.
    ViewConfigDlg(CViewBean* view, QWidget* parent);
    ~ViewConfigDlg() override;

    bool IsAddMode() const { return addMode; }
    const CViewBean& WorkingView() const { return working; }
    ViewConfigPane* Pane(int index) const { return panes.value(index); }
    ViewConfigPane* SelectedPane() const { return selected; }
    int CurrentLayout() const { return layouts->currentLayout(); }
    int VisibleCount() const { return layouts->visibleCount(); }
    ViewConfigPanel* ChannelTree() const { return oChn; }
    QListWidget* PatrolListWidget() const { return oPatrol; }
    PatrolList* ChannelList() const { return oPatrolList; }
    CustomEdit* NameEdit() const { return oNameEdit; }
    MulitLineEdit* RemarksEdit() const { return oDescEdit; }
    QPushButton* PatrolAddButton() const { return btnAdd; }
    // Sequence resources marked as held by a window, one entry per window.
    const QList<int>& BoundPatrols() const { return boundPatrols; }
    // Runs the stream choice and the sequence editor.
    ModalRunner& Modal() { return m_modal; }

    // Fills the windows from `start` on with the channels (stream type given)
    // while visible windows remain; the rest are dropped.
    void BatchFill(const QList<CHN_ID>& channels, int streamType, int start);
    void AdaptStream(CViewRes& res) const;

public slots:
    void OnBindRes(ViewConfigPane* pane, CViewRes res);
    void OnSelPane(ViewConfigPane* pane);
    void DelResItem(CViewRes res);
    void AddResItem(CViewRes res);
    void OnDragAdd(QList<CHN_ID>& channels, int streamType, int number);
    void OnSetLayout(VIDEO_LAYOUT_E layout);
    void OnChangeStream(N_LPVOID owner, int stream);
    void OnChangePreset(N_LPVOID owner, CHN_ID channel, int preset);
    void OnDeleteAll(N_LPVOID owner);
    void OnBatchAdd();
    void OnPatrolActivated(QListWidgetItem* item);
    void OnPatrolAdd();
    void OnPatrolEdit();
    void OnPatrolDelete();
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    void LoadView();
    void ReloadPatrols();
    void OnReportEvent(const ServiceEvent& event);
    long long CurrentPatrolId() const;

    bool addMode;
    Ui::ViewConfigDlg* ui;
    CViewBean working;
    ViewConfigPane* selected = nullptr;
    QList<ViewConfigPane*> panes;
    std::unique_ptr<LayoutManager> layouts;
    QList<int> boundPatrols;
    ModalRunner m_modal;
    bool patrolRights = false;

    CustomEdit* oNameEdit;
    ViewConfigPanel* oChn;
    QListWidget* oPatrol;
    QPushButton* btnToAll;
    QPushButton* btnAdd;
    QPushButton* btnEdit;
    QPushButton* btnDel;
    ViewLayout* oLayoutCtrl;
    PatrolList* oPatrolList;
    MulitLineEdit* oDescEdit;
    CustomMainBtn* btnOK;
    CustomComBtn* btnCancel;
    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::PATROLS_CHANGED}, &ViewConfigDlg::OnReportEvent};
};
