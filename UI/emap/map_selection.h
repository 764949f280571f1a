#pragma once

// The select button's rubber band over an e-map in preview: the framed
// cameras and alarm inputs come up in the action dialog, and the action
// chosen (live video, playback, clearing alarms, play to the wall) acts on
// the ticked ones.

#include "svc_beans_emap.h"

#include <QList>

class MapContext;
class MapGraphicsItem;

class MapSelection
{
public:
    explicit MapSelection(MapContext& canvas);

    bool IsSelectMode() const { return m_selectMode; }
    // The rubber band (on) or the hand that scrolls the map.
    void OnSelect(bool on);
    // A release after a rubber band: the framed hot spots' dialog, then the
    // hand again.
    void EndRubberBand();
    void RunSelection(QList<CEmapPointBean>& framed);
    void SelectOne(MapGraphicsItem* item);

private:
    MapContext& m_canvas;
    bool m_selectMode = false;
};
