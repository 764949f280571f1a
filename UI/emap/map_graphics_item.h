#pragma once

// One element of the shown map on the e-map canvas: a hot spot (a channel or
// device) drawn as a pin, or a hot zone (a child map) drawn as a label. It
// keeps its own copy of the element record, offers the edit and view menus,
// saves its position after a drag, blinks while its element has open alarms
// and opens a floating live window for a camera.

#include "svc_beans_emap.h"
#include "svc_types.h"

#include <QGraphicsItem>
#include <QObject>
#include <QPixmap>

class CustomMenu;
class MapContext;
class QAction;
class QActionGroup;
class QMenu;
class QTimer;
class WidgetForm;

class MapGraphicsItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    static constexpr int kBlinkMs = 600;
    static constexpr int kMaxLiveWindows = 4;

    explicit MapGraphicsItem(const CEmapPointBean& point);
    ~MapGraphicsItem() override;

    void SetPoint(const CEmapPointBean& point);
    const CEmapPointBean& Point() const { return m_point; }
    // The canvas the item lies on: parent of its live window, and the count
    // of live windows open over it.
    void SetCanvas(MapContext* canvas) { m_canvas = canvas; }
    void RefreshIcon();
    void SetAlarmState(bool alarming);

    bool IsZone() const { return m_point.nType != 0; }
    int ChannelType() const { return m_chnType; }
    bool IsAlarming() const { return m_alarm; }
    bool DotVisible() const { return m_dotVisible; }
    bool IsBlinking() const;
    WidgetForm* LiveWindow() const { return m_live; }
    bool LiveHidden() const { return m_liveHidden; }
    // The menus are made at their first use: a map holds a thousand spots.
    CustomMenu* EditMenu() const { return Menus()->m_editMenu; }
    CustomMenu* ViewMenu() const { return Menus()->m_viewMenu; }
    QAction* AlarmOutputAction() const { return Menus()->m_outputAction; }
    QRectF IconRect() const { return m_iconRect; }
    // The name under the spot: whole up to kNameWidth, elided beyond it (the
    // tool tip holds it whole). Spots of one recorder differ only at the end
    // of their names, so the name is not cut to the icon's width.
    static constexpr int kNameWidth = 180;
    QString ShownName() const;

    QRectF boundingRect() const override;
    // Where the name is drawn, centred under the icon.
    QRectF NameRect() const;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The view menu's state refresh of an alarm output before it shows.
    void RefreshOutputState();

signals:
    void backToSlefMap(COMMON_ID mapId);
    void clearAlarmSig(MapGraphicsItem* item, bool showMessage);
    void deleteItemSelf(MapGraphicsItem* item);
    void showAlarmDlgSig(COMMON_ID id);
    void playbackSig(COMMON_ID channel);
    void sig_playLiveToTVWall(COMMON_ID channel);
    void openVideo(WidgetForm* window, MapGraphicsItem* item);
    void closeAlarmSig();
    void selectOne(MapGraphicsItem* item);
    void selectOrignals();
    void wdtStatusChanged();

public slots:
    void setReviewMode(bool preview);
    void ShowHideDot();
    void showVideoSlot(bool show);
    void preview();
    void playback();
    void slot_liveView2TVWall();
    void showAlarmActionTriggered();
    void clearAlarmActionTriggered();
    void slotAlarmOutputControl();
    void deleteActionTriggered();
    void onChangeColor(QAction* action);
    void wdtClosedSlot(WidgetForm* window);
    void closePlayView();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void BuildMenus();
    MapGraphicsItem* Menus() const
    {
        auto* self = const_cast<MapGraphicsItem*>(this);
        self->BuildMenus();
        return self;
    }
    void SaveColor(int code);
    void StopBlinking();

    bool m_preview = false;
    bool m_dotVisible = false;
    QRectF m_iconRect;
    QPixmap m_icon;
    QPixmap m_alarmDot;
    QList<QPixmap> m_overlays;
    QTimer* m_blink = nullptr;
    CEmapPointBean m_point;
    int m_chnType = CHN_TYPE_NONE;
    WidgetForm* m_live = nullptr;
    MapContext* m_canvas = nullptr;
    bool m_liveHidden = true;
    CustomMenu* m_editMenu = nullptr;
    CustomMenu* m_viewMenu = nullptr;
    QMenu* m_colorMenu = nullptr;
    QAction* m_deleteAction = nullptr;
    QAction* m_showAlarmAction = nullptr;
    QAction* m_clearAlarmAction = nullptr;
    QAction* m_outputAction = nullptr;
    QAction* m_liveAction = nullptr;
    QAction* m_playbackAction = nullptr;
    QAction* m_wallAction = nullptr;
    QActionGroup* m_colorGroup = nullptr;
    bool m_alarm = false;
};
