/*
 * Declares a page whose state is mainly two flags, the mode and the lack of a root map, from which
 * the visible tools and the taking of drops follow. Its signals go out to the canvas and its slots
 * take what the canvas and the trees send back. The accessors hand out the page's own widgets,
 * which live as long as the page, so callers must not delete them.
 */
#pragma once

// The e-map page: the map canvas with the map resources tree and the side
// tree, the tool and filter rows, preview ("Map") and edit ("Edit Map")
// modes by the user's rights, the library's map events handed to the canvas
// and the trees, and locating a channel's hot spot for the main window.

#include "app/page_form.h"
#include "common/observer_bridge.h"
#include "svc_beans_emap.h"
#include "svc_types.h"

#include <QList>

class CustomCheck;
class CustomIconBtn;
class MapPlaybackDlg;
class MapRelation;
class MapTreeWdt;
class MapWidget;
class QButtonGroup;
class QPushButton;
class WidgetForm;

class MapForm : public PageForm
{
    Q_OBJECT
public:
    explicit MapForm(QWidget* parent = nullptr);
    ~MapForm() override;

    void RefreshPage() override;
    void ResetPage() override;

    // Switches the canvas to the map holding the channel's hot spot and has the spot looked for;
    // false means that none was found.
    Q_INVOKABLE bool LocateChannel(CHN_ID channel);

    bool IsPreview() const { return m_preview; }
    // False until the canvas first reports a root map through setBtnState.
    bool HasRootMap() const { return !m_noRootMap; }
    MapWidget* Canvas() const { return m_canvas; }
    MapRelation* Relation() const { return m_relation; }
    MapTreeWdt* SideTree() const { return m_sideTree; }
    QPushButton* ReviewButton() const { return m_reviewBtn; }
    QPushButton* EditButton() const { return m_editBtn; }
    CustomIconBtn* PicManageButton() const { return m_picManage; }
    QWidget* EditPanel() const { return m_editPanel; }
    QWidget* PreviewPanel() const { return m_previewPanel; }
    QWidget* FilterRow() const { return m_filterRow; }
    CustomIconBtn* AddAreaButton() const { return m_addArea; }
    CustomIconBtn* EditItemButton() const { return m_editItem; }
    CustomIconBtn* DeleteButton() const { return m_del; }
    CustomIconBtn* SelectButton() const { return m_sel; }
    CustomIconBtn* CloseAllButton() const { return m_closeAll; }
    CustomIconBtn* ClearAlarmButton() const { return m_clearAlarm; }
    CustomCheck* VideoCheck() const { return m_cbVideo; }
    CustomCheck* AlarmCheck() const { return m_cbAlarm; }
    CustomCheck* DoorCheck() const { return m_cbDoor; }
    CustomCheck* DeviceCheck() const { return m_cbDevice; }
    CustomCheck* AlarmOutputCheck() const { return m_cbAlarmOutput; }
    // Null until OnPlayback has run once; after that the same window is returned, shown or hidden.
    MapPlaybackDlg* PlaybackWindow() const { return m_playback; }

signals:
    void closeAllLiveWdt();
    void close_playback();
    void sel_map(COMMON_ID map);
    void find_point(COMMON_ID element);

public slots:
    void editClicked();
    void reviewClicked();
    // Takes the canvas's word on whether a root map exists and may switch the mode when there is
    // none.
    void setBtnState(bool rootExists);
    void openVideoSlot(WidgetForm* window, QPoint pos);
    void on_btnPicManage_clicked();
    void OnUpdateCloseAllStatus(bool anyOpen);
    void OnSetBtnVisible(bool visible);
    void OnSelChecked(bool checked);
    void OnAlarmCheck(bool checked);
    void OnAlarmOutputCheck(bool checked);
    void OnDoorCheck(bool checked);
    void OnVideoCheck(bool checked);
    void OnDeviceCheck(bool checked);
    // The reference is not const because the signature follows the tree's filter_map signal; the
    // list is only read.
    void setCbxStatues(QList<CHN_TYPE_E>& types);
    void OnPlayback(QList<CHN_ID> channels);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The canvas, the side panel and the tool bar wired together.
    void ConnectWidgets();
    void OnReportEvent(const ServiceEvent& event);
    // Changes the tick without emitting clicked, so the canvas's filter is not touched.
    void SetCheck(CustomCheck* box, bool checked);

    // Set and cleared on the GUI thread only: the bridge hands events over
    // before this page looks at the flag.
    bool m_shown = false;
    // Both flags start true, so drops stay refused until an edit mode and a root map are set.
    bool m_preview = true;
    bool m_noRootMap = true;
    // Has no parent; the destructor deletes it.
    QButtonGroup* m_modeGroup = nullptr;
    QList<CHN_TYPE_E> m_treeTypes;
    QPushButton* m_reviewBtn = nullptr;
    QPushButton* m_editBtn = nullptr;
    MapRelation* m_relation = nullptr;
    MapTreeWdt* m_sideTree = nullptr;
    MapWidget* m_canvas = nullptr;
    CustomIconBtn* m_picManage = nullptr;
    QWidget* m_editPanel = nullptr;
    CustomIconBtn* m_addArea = nullptr;
    CustomIconBtn* m_editItem = nullptr;
    CustomIconBtn* m_del = nullptr;
    QWidget* m_previewPanel = nullptr;
    CustomIconBtn* m_sel = nullptr;
    CustomIconBtn* m_closeAll = nullptr;
    CustomIconBtn* m_clearAlarm = nullptr;
    QWidget* m_filterRow = nullptr;
    CustomCheck* m_cbVideo = nullptr;
    CustomCheck* m_cbAlarm = nullptr;
    CustomCheck* m_cbDoor = nullptr;
    CustomCheck* m_cbDevice = nullptr;
    CustomCheck* m_cbAlarmOutput = nullptr;
    // Made on the first playback request.
    MapPlaybackDlg* m_playback = nullptr;
    // Handling another event takes its code in this list, a case in OnReportEvent and its group
    // among those the constructor passes to Attach.
    ObserverBridge<CEventBean> m_events{this,
                                        {SvcEvent::EMAP_CHANGED, SvcEvent::EMAP_ALARM_STATE,
                                         SvcEvent::EMAP_RELOAD, SvcEvent::CHANNELS_CHANGED,
                                         SvcEvent::SKIN_CHANGED},
                                        &MapForm::OnReportEvent};
};
