#pragma once

// Saved views, sequence resources, custom layouts and the remembered state
// of each live screen. Every change of the views is reported as event 61,
// every change of the sequence resources as event 62 (p1 the id, p2 1
// deleted, 2 modified or added).

#include "svc_beans_core.h"
#include "svc_beans_view.h"
#include "svc_export.h"

#include <QList>

#include <list>
#include <string>

class HALVERN_SVC_EXPORT SvcViews
{
public:
    // Every saved view, the default views (kind 0, ids 1-5) first, then the
    // custom ones in the order they were saved. The int is not used (1).
    int ViewQueryElement(std::list<CViewBean>& views, int which);
    // 8 = no such view.
    int ViewGetElement(long long viewId, CViewBean& view);
    // Stores a new custom view (kind 1) and gives it its id. 2 = a layout
    // outside 0-29, an empty name or a window index outside 0-63.
    int ViewAddElement(CViewBean& view);
    // Replaces the view of that id; 8 = no such view.
    int ViewModifyElement(CViewBean& view);
    // One result per item (8 = no such view); the call itself gives 0.
    int ViewDelElements(std::list<CBatchTaskResult>& items);
    // 1 when the channel can be played. A non-empty registration code names
    // the device: chnId is given that device's id with its own channel slot.
    int ViewCheckLinkChannel(bool playing, const std::string& regCode, long long& chnId);
    // Fits the stream of a view window to its channel (found again through
    // regCode as above) and to the layout (0-29) it is shown in: 255 stays
    // the automatic choice; a stream the channel offers stays; one it lacks
    // becomes, in a layout of more than four windows, the sub stream where
    // offered, else the nearest one offered. 2 = a stream other than 0-2 or
    // 255, 8 = no such channel, 4 = it offers no stream now; streamType is
    // left as it was then.
    int StreamTypeAdapt(long long chnId, const std::string& regCode, int layout, int& streamType);

    int PatrolQueryElement(std::list<CPatrolBean>& patrols, int which);
    // 8 = no such sequence resource.
    int PatrolGetElement(long long id, CPatrolBean& patrol) const;
    // 2 = an empty name, no item, more than 256 items or an interval below 1.
    int PatrolAddElement(CPatrolBean& patrol);
    int PatrolModifyElement(CPatrolBean& patrol);
    int PatrolDelElements(std::list<CBatchTaskResult>& items);

    // One record per id 22-29, ascending; a free record has windowCount 0.
    int CustomLayoutGetElement(QList<CCustomLayout>& layouts) const;
    // Stores every record of the list (by id). 2 = an id outside 22-29, rows
    // or columns outside 1-8 in a record in use, a cell list of the wrong
    // size, a merged group whose cells do not fill a rectangle of their own
    // (its window would lie over others), or a windowCount that does not
    // match the cells; nothing is stored then.
    int CustomLayoutSetElement(QList<CCustomLayout>& layouts);
    // 8 = no such id or a free record.
    int CustomLayoutGetById(unsigned int id, CCustomLayout& layout) const;

    // The layout and the view a screen showed last (-1 no view).
    int SetLastScreenState(int screen, int layout, long long viewId);
    // 8 = nothing remembered for the screen.
    int GetLastScreenState(int screen, int& layout, long long& viewId) const;
    // The layout a screen shows now, told before a channel is played into it.
    int AvSetLayout(int screen, int layout);
    int AvGetLayout(int screen, int& layout) const;
    // How a pane plays (tagWndPlayType); kept per handle.
    int AvSetPlayWndType(void* hWnd, int type);
    int AvGetPlayWndType(void* hWnd, int& type) const;
};
