#pragma once

// The site the wall tests share: no recorder, two cameras ("Camera 01" and
// "Camera 02") and the simulator's three walls (a decoder wall, a KV wall and
// a decoding-card wall), the library started and the administrator logged in.

#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "wall/wall_scene.h"
#include "wall_canvas.h"
#include "widgets/treeviewex.h"

#include <QMimeData>

#include <list>

namespace HalvernTest {

struct WallSite
{
    std::list<CVideoWallInfo> walls;
    CVideoWallInfo kv;
    CVideoWallInfo card;
    qint64 cam1 = -1;
    qint64 cam2 = -1;
};

// Call once, from initTestCase; false when the library did not start, the
// login failed or the site lacks a KV wall, a card wall or a camera.
inline bool startWallSite(WallSite& site)
{
    writeSite({{"Recorders", 0}, {"Cameras", 2}, {"VideoWalls", 3}});
    CServiceManager* mgr = CServiceManager::GetInstance();
    if (mgr->StartupService() != 0 || loginAdmin() != 0 || mgr->VideoWallGetList(site.walls) != 0)
        return false;
    for (const CVideoWallInfo& w : site.walls) {
        if (w.nWallType == VIDEO_WALL_KV)
            site.kv = w;
        if (w.nWallType == VIDEO_WALL_CARD)
            site.card = w;
    }
    site.cam1 = firstChannelOf("Camera 01");
    site.cam2 = firstChannelOf("Camera 02");
    return site.kv.lWallId > 0 && site.card.lWallId > 0 && site.cam1 > 0 && site.cam2 > 0;
}

// What the trees hand over when their checked channels are dragged.
inline QMimeData* checkedChannelsDrag(const QList<qint64>& ids)
{
    auto* data = new QMimeData;
    data->setProperty("type", int(TreeViewEx::DRAG_TYPE_CHECKED));
    QVariantList list;
    for (qint64 id : ids)
        list << id;
    data->setProperty("id", list);
    return data;
}

// The wall on a live canvas with only the given windows of its first screen,
// each split by the layout; false when the library refuses a step.
inline bool openLiveCanvas(WallScene& canvas, long long wallId, const QList<QRect>& windows,
                           int layout)
{
    if (!showLiveWall(canvas, wallId))
        return false;
    if (canvas.CloseAllWindows() != 0 || canvas.AddWindows(windows, -1) != 0)
        return false;
    for (WallScreen* w : canvas.Windows())
        if (lib()->VideoWallSetLayout(wallId, w->WndId(), layout) != 0)
            return false;
    canvas.RefreshScene();
    return canvas.Windows().size() == windows.size();
}

} // namespace HalvernTest
