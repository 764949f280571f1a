#pragma once

// The virtual LEDs of a canvas's scene as panes on the canvas: made and
// refreshed from the scene record and the library's LED events, their area
// checks, the LED dialog with its automatic font size and spacing, and the
// library's commands of the LED panes. The panes show on the LED page only.

#include "wall/wall_scene_context.h"

#include "svc_beans_wall.h"
#include "svc_types.h"

#include <QList>
#include <QObject>
#include <QRect>

class WallLedPane;

class WallSceneLeds : public QObject
{
    Q_OBJECT
public:
    explicit WallSceneLeds(WallSceneContext& canvas, QObject* parent = nullptr);

    QList<WallLedPane*> LedPanes() const { return m_leds; }
    int Count() const { return m_leds.size(); }
    WallLedPane* FindLed(COMMON_ID ledId) const;
    // The LED panes follow the scene's LED list.
    void SyncLeds();
    void AddOrUpdateLed(const CVideoWallLEDBean& led);
    bool RemoveLed(COMMON_ID ledId);
    // Refuses (shown) an area with a corner on an unbound screen or whose
    // inside meets another LED.
    bool CheckLedArea(COMMON_ID ledId, const QRect& area);
    void DeleteAllLeds();
    void EnableAllLeds(bool enable);
    // The LED dialog is open.
    bool IsEditing() const { return m_editing; }
    // kind 0 added, 1 deleted, 2 modified; true when the canvas changed.
    bool RefreshWallLeds(const WallItemPairs& leds, int kind, bool deviceWide);
    // The panes show (the LED page) or not.
    void SetShown(bool shown);
    // The panes over the windows, and placed on their areas again.
    void RaiseAll();
    void RelayoutAll();

public slots:
    // The LED dialog for a new LED over an area in positions (the wall's
    // top half-screen row for an empty one).
    void OnAddLed(QRect& area);
    void OnEditlLed(COMMON_ID ledId);
    void OnDellLed(COMMON_ID ledId);
    void OnEnablelLed(COMMON_ID ledId, bool enable);
    void OnCheckLedArea(COMMON_ID ledId, QRect& area, bool& ok);
    void OnDLedCount(qint32& scrolling, qint32& fixed);
    void OnCalRealPointSize(qint32 px, double& out);
    void onLedPaneMoved(COMMON_ID ledId, QRect& area);
    // The automatic font size and letter spacing of an LED, and its area
    // fitted to the text.
    void OnCalcAutoSize(CVideoWallLEDBean& led);

signals:
    // The LED panes show their coordinates (while the LED dialog is open).
    void show_coord(bool show);

private:
    WallLedPane* CreateLedWidget(const CVideoWallLEDBean& led);
    void ApplyLed(WallLedPane* pane, const CVideoWallLEDBean& led) const;
    // Runs the LED dialog over the canvas for a record.
    void RunLedDialog(const CVideoWallLEDBean& led);
    bool RefreshLed(COMMON_ID ledId, int kind);

    WallSceneContext& m_canvas;
    QList<WallLedPane*> m_leds;
    bool m_editing = false;
    bool m_shown = false;
};
