#pragma once

// The site of the e-map tests: five online cameras and an offline one, a
// recorder with an alarm output, and floor plans drawn as real picture files
// and imported into the library's picture store.

#include "service_manager.h"
#include "sim_site.h"
#include "svc_beans_emap.h"
#include "test_env.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

namespace HalvernTest {

inline void writeEmapSite()
{
    writeSite({{"Cameras", 6}, {"OfflineCameras", 6}});
}

// A floor plan of w x h pixels: walls on a light ground, as a PNG file.
inline QString floorPlanFile(const QString& name, int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(236, 232, 220));
    QPainter p(&img);
    p.setPen(QPen(QColor(60, 60, 70), qMax(2, w / 200)));
    p.drawRect(w / 20, h / 20, w * 9 / 10, h * 9 / 10);
    p.drawLine(w / 2, h / 20, w / 2, h * 19 / 20);
    p.drawLine(w / 20, h / 2, w * 19 / 20, h / 2);
    p.end();
    const QString path = dataDir() + name + QStringLiteral(".png");
    if (!img.save(path, "PNG"))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A floor plan imported into the picture store; its id.
inline long long importFloorPlan(const QString& name, int w = 1600, int h = 1000)
{
    CEmapPic pic;
    pic.strName = name;
    pic.strPath = floorPlanFile(name, w, h);
    if (CServiceManager::GetInstance()->PicAddElement(pic) != 0)
        qFatal("cannot import %s", qPrintable(name));
    return pic.lId;
}

inline long long addMap(long long parent, long long picture, const std::string& name)
{
    CEmapPointBean p;
    p.lParentId = parent;
    p.strName = name;
    p.nType = 1;
    p.lLinkId = picture;
    if (CServiceManager::GetInstance()->EmapAddElement(p) != 0)
        qFatal("cannot add map %s", name.c_str());
    return p.lId;
}

inline long long addSpot(long long map, long long link, int chnType, int x, int y,
                         const std::string& name = "Spot")
{
    CEmapPointBean p;
    p.lParentId = map;
    p.strName = name;
    p.lLinkId = link;
    p.nChnType = chnType;
    p.nX = x;
    p.nY = y;
    if (CServiceManager::GetInstance()->EmapAddElement(p) != 0)
        qFatal("cannot add spot %s", name.c_str());
    return p.lId;
}

// Deletes every top-level map with everything below it.
inline void clearMaps()
{
    std::list<CEmapPointBean> top;
    CServiceManager::GetInstance()->EmapGetHotZone(0, top);
    std::list<CBatchTaskResult> items;
    for (const CEmapPointBean& m : top) {
        CBatchTaskResult r;
        r.lId = m.lId;
        items.push_back(r);
    }
    if (!items.empty())
        CServiceManager::GetInstance()->EmapDelHotZones(items);
}

} // namespace HalvernTest
