#pragma once

// What the parts of the e-map canvas reach of it. Its hot spots (each a
// MapGraphicsItem) and its sections (the filters by kind, the editing of
// elements, the alarms, the rubber-band selection) see the canvas only
// through this, so that none of them includes the canvas; the canvas
// implements it and keeps its public operations as forwards.

#include "svc_beans_emap.h"
#include "svc_types.h"

#include <QList>
#include <QSize>

class MapGraphicsItem;
class QGraphicsView;

class MapContext
{
public:
    virtual ~MapContext() = default;

    // The canvas as a view: parent of dialogs and live windows, and the
    // scene point under a canvas pixel.
    virtual QGraphicsView* View() = 0;
    virtual const CEmapBean& CurrentMap() const = 0;
    virtual const QList<MapGraphicsItem*>& Items() const = 0;
    // Preview (true) or edit mode.
    virtual bool IsReviewMode() const = 0;
    // The map's picture, centred on the scene's origin.
    virtual QSize PictureSize() const = 0;
    virtual void ShowMap(COMMON_ID mapId, bool reset) = 0;

    // --- Live video, playback and the wall for hot spots ---
    virtual int CountLiveWindows() const = 0;
    virtual void PlayToWall(const QList<CHN_ID>& channels) = 0;
    virtual void PlaybackChannels(const QList<CHN_ID>& channels) = 0;
    // A hot spot's alarm is cleared in the library (a failure shown).
    virtual void ClearAlarm(MapGraphicsItem* item) = 0;
    // The select button's rubber band ended: the button is unchecked.
    virtual void SelectModeEnded() = 0;
};
