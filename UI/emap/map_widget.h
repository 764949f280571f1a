#pragma once

// The e-map canvas: one map at a time, its picture as the background and one
// MapGraphicsItem per element. It zooms (slider 300-450, scale
// 1.02^(z - 400)), scrolls, keeps each map's view in the library, drives the
// overview, opens child maps, filters hot spots by kind, creates and deletes
// elements in edit mode, and shows alarms and live video in preview mode.
// It changes the library only; the items are rebuilt on event 55.

#include "svc_beans_core.h"
#include "svc_beans_emap.h"
#include "svc_types.h"

#include "emap/map_alarms.h"
#include "emap/map_editing.h"
#include "emap/map_filters.h"
#include "emap/map_selection.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QList>
#include <QPixmap>

#include <memory>

class MapAlarmDlg;
class MapGraphicsItem;
class MapPreviewPanel;
class QLabel;
class QPushButton;
class QSlider;
class WallSelect;
class WidgetForm;

// Leaves drags as they come, so that the view's own drop handling decides.
class MapScene : public QGraphicsScene
{
    Q_OBJECT
public:
    using QGraphicsScene::QGraphicsScene;

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent*) override {}
    void dragMoveEvent(QGraphicsSceneDragDropEvent*) override {}
    void dropEvent(QGraphicsSceneDragDropEvent*) override {}
};

class MapWidget : public QGraphicsView
{
    Q_OBJECT
public:
    static constexpr int kZoomMin = 300;
    static constexpr int kZoomMax = 450;
    static constexpr int kZoomFit = 400;
    static constexpr int kZoomStep = 40;
    static constexpr int kThumbWidth = 280;
    static constexpr int kThumbHeight = 210;
    static constexpr int kLaterMs = MapAlarms::kLaterMs;

    explicit MapWidget(QWidget* parent = nullptr);
    ~MapWidget() override;

    bool LoadMap(COMMON_ID mapId, bool reset);
    void LoadItems();
    bool LoadRootMap();
    void ClearMap();
    void ShowMapTools(bool on);
    void SetReviewMode(bool preview);
    bool IsReviewMode() const { return m_preview; }
    void ApplyFilter() { m_filters->ApplyFilter(); }
    // The overview picture, scaled from the decoded picture when the caller
    // still holds it (a copy of a large pixmap back to an image costs more
    // than the scaling).
    void MakeThumbnail(const QImage* decoded = nullptr);
    void UpdatePreviewRect();
    void OnMapChanged(int mapId, int flag);
    void OnSkinChanged();
    void RefreshAlarmLater() { m_alarms->RefreshAlarmLater(); }
    void RefreshChnLater();
    int CountLiveWindows() const;
    // Runs the action dialog over the hot spots a rubber band framed and
    // carries out what the operator chose.
    void RunSelection(QList<CEmapPointBean>& framed) { m_selection->RunSelection(framed); }
    bool AddHotSpot(COMMON_ID id, bool video, bool alarmIn, bool alarmOut, double x, double y)
    {
        return m_editing->AddHotSpot(id, video, alarmIn, alarmOut, x, y);
    }
    void DelItems(std::list<CBatchTaskResult>& zones, std::list<CBatchTaskResult>& spots)
    {
        m_editing->DelItems(zones, spots);
    }

    const CEmapBean& CurrentMap() const { return m_map; }
    const QList<MapGraphicsItem*>& Items() const { return m_items; }
    MapGraphicsItem* ItemOf(COMMON_ID elementId) const;
    QList<int> VisibleTypes() const { return m_filters->VisibleTypes(); }
    int ZoomValue() const;
    int FitZoom() const { return m_fitZoom; }
    QSlider* ZoomSlider() const { return m_slider; }
    QPushButton* ZoomInButton() const { return m_zoomIn; }
    QPushButton* ZoomOutButton() const { return m_zoomOut; }
    QPushButton* ResetButton() const { return m_reset; }
    QPushButton* AddMapButton() const { return m_addMap; }
    QWidget* ZoomPanel() const { return m_zoomPanel; }
    MapPreviewPanel* PreviewPanel() const { return m_previewPanel; }
    MapAlarmDlg* AlarmDialog() const { return m_alarms->Dialog(); }
    const QPixmap& MapPicture() const { return m_picture; }
    // "Play To Video Wall" for the channels; the pop-up is made on first use
    // and kept.
    void PlayToWall(const QList<CHN_ID>& channels);
    WallSelect* WallPopup() const { return m_wallSelect; }

signals:
    void current_map(CEmapBean& map);
    void root_map_exist(bool exists);
    void setBtnVisible(bool visible);
    void drawRectSig(double x, double y, double w, double h);
    void show_video(bool show);
    void openVideo(WidgetForm* window, QPoint pos);
    void updateCloseAll(bool anyOpen);
    void setSelChecked(bool checked);
    void setAlarmCheck(bool checked);
    void setAlarmOutputCheck(bool checked);
    void setDoorCheck(bool checked);
    void setVideoCheck(bool checked);
    void setDeviceCheck(bool checked);
    void playbackChannels(QList<CHN_ID> channels);

public slots:
    void goToSelfMap(COMMON_ID mapId);
    void backParentMapSlot();
    void sliderValueChanged(int value);
    void hScrollBarValueChanged(int value);
    void vScrollBarValueChanged(int value);
    void OnZoomIn();
    void OnZoomOut();
    void OnReset();
    void moveMapSlot(double x, double y, double w, double h);
    void resetPos(int w, int h, bool expanded);
    void OnAlarmFilter(bool on) { m_filters->OnAlarmFilter(on); }
    void OnAlarmOutputFilter(bool on) { m_filters->OnAlarmOutputFilter(on); }
    void OnDoorFilter(bool on) { m_filters->OnDoorFilter(on); }
    void OnDeviceFilter(bool on) { m_filters->OnDeviceFilter(on); }
    void OnVideoFilter(bool on) { m_filters->OnVideoFilter(on); }
    void OnFilterMap() { m_filters->OnFilterMap(); }
    // The kinds the side tree offers now: what a drop from it places. The
    // filters stay as they are.
    void SetTreeTypes(const QList<CHN_TYPE_E>& types) { m_editing->SetTreeTypes(types); }
    void OnSelect(bool on) { m_selection->OnSelect(on); }
    // Editing.
    void addMapBtnClick() { m_editing->AddMap(); }
    void onAddArea() { m_editing->AddZone(); }
    void onEdit() { m_editing->EditSelected(); }
    void onDel() { m_editing->DeleteSelected(); }
    void onDelGrapItem(MapGraphicsItem* item) { m_editing->Delete(item); }
    void selectOneSlot(MapGraphicsItem* item) { m_selection->SelectOne(item); }
    void OnClearSel();
    // Alarms and video.
    void OnRefreshAlarm() { m_alarms->OnRefreshAlarm(); }
    void OnRefreshChn();
    void OnClearAlarm() { m_alarms->OnClearAlarm(); }
    void clearAlarmSlot(MapGraphicsItem* item, bool showMessage)
    {
        m_alarms->clearAlarmSlot(item, showMessage);
    }
    void showAlarmDlg(COMMON_ID id) { m_alarms->showAlarmDlg(id); }
    void closeAlarmDlg() { m_alarms->closeAlarmDlg(); }
    void FindItem(COMMON_ID id);
    void playbackVideo(COMMON_ID channel);
    void playLiveToWall(COMMON_ID channel);
    void openVideoSlot(WidgetForm* window, MapGraphicsItem* item);
    void closeAllLiveWdtSlot();
    void OnUpdateCloseAll();

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void AddItem(const CEmapPointBean& point);
    void ConnectItem(MapGraphicsItem* item);
    void ClearItems();
    void RestoreView();
    void ShowMap(COMMON_ID mapId, bool reset);
    // The fit of the picture into the canvas: the smallest k >= minK with
    // 1.02^k at least the picture-to-canvas ratio.
    int FitSteps(int minK) const;
    void SaveView();

    MapScene* m_scene = nullptr;
    QPixmap m_picture;
    CEmapBean m_map;
    QList<MapGraphicsItem*> m_items;
    bool m_preview = true;
    bool m_suppressScrollSave = false;
    bool m_suppressPreview = false;
    bool m_viewRestored = false;
    bool m_previewExpanded = true;
    WallSelect* m_wallSelect = nullptr;
    bool m_chnPending = false;
    // The view the map had when it was loaded, which showing it restores.
    int m_savedH = 0;
    int m_savedV = 0;
    int m_savedZoom = kZoomFit;
    int m_appliedZoom = kZoomFit;
    int m_fitZoom = kZoomFit;
    double m_fittedWidth = 0;
    double m_fittedHeight = 0;
    double m_thumbWidth = 0;
    double m_thumbHeight = 0;
    QSlider* m_slider = nullptr;
    QWidget* m_zoomPanel = nullptr;
    QPushButton* m_reset = nullptr;
    QPushButton* m_zoomIn = nullptr;
    QPushButton* m_zoomOut = nullptr;
    QPushButton* m_addMap = nullptr;
    QLabel* m_emptyPicture = nullptr;
    MapPreviewPanel* m_previewPanel = nullptr;
    // What the hot spots and the sections see of the canvas, and the sections.
    class Context;
    std::unique_ptr<Context> m_context;
    MapFilters* m_filters = nullptr;
    std::unique_ptr<MapEditing> m_editing;
    MapAlarms* m_alarms = nullptr;
    std::unique_ptr<MapSelection> m_selection;
};
