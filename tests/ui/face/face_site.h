#pragma once

// The face tests' site: four cameras, of which Camera 01 to 03 recognise faces
// and Camera 03 is offline, started with the administrator logged in; helpers
// that make libraries, persons and snapshots, and read the pop-up.

#include "dialogs/pop_info.h"
#include "library_under_test.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"

#include <QBuffer>
#include <QImage>
#include <QWidget>

using HalvernTest::lib;

namespace FaceTest {

inline bool startSite()
{
    HalvernTest::writeSite(
        {{"Recorders", 1}, {"RecorderChannels", 2}, {"Cameras", 4}, {"OfflineCameras", 3}});
    return HalvernTest::lib()->StartupService() == 0 && HalvernTest::loginAdmin() == 0;
}

inline void stopSite()
{
    PopInfo::Release();
    HalvernTest::lib()->CleanupService();
    CServiceManager::DelInstance();
}

using HalvernTest::deviceNamed;

inline COMMON_ID addLib(DEV_ID dev, const QString& name)
{
    CFaceLibInfo info;
    info.name = name;
    return HalvernTest::lib()->FaceAddLib(dev, info) == 0 ? info.id : -1;
}

// A JPEG of the given size in pixels whose file keeps to the picture rules.
inline QByteArray jpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            seed = seed * 1103515245u + 12345u;
            image.setPixel(x, y, seed >> 8);
        }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 95);
    return bytes;
}

inline bool addPerson(COMMON_ID lib, const char* name)
{
    CFaceInfo f;
    f.name = name;
    f.picture.bytes = jpeg(120, 160);
    std::list<CFaceInfo> faces{f};
    std::list<CBatchTaskResult> results;
    return HalvernTest::lib()->BatchAddFace(lib, faces, results) == 0
           && results.front().nResult == 0;
}

// The persons of a library, as the library page reads them.
inline QList<CFaceInfo> membersOf(COMMON_ID lib)
{
    CAlarmQueryCond cond;
    CAlarmQueryCondItem item;
    item.condCode = SvcFaceLibs::kCondLibrary;
    item.value = std::to_string(lib);
    cond.items.push_back(item);
    unsigned total = 0;
    QList<CFaceInfo> out;
    HalvernTest::lib()->FaceQueryLib(lib, cond, total, out);
    return out;
}

inline int memberCount(COMMON_ID lib)
{
    CFaceLibInfo info;
    return HalvernTest::lib()->FaceGetLibInfo(lib, info) == 0 ? info.count : -1;
}

using HalvernTest::popText;
using HalvernTest::resetPop;

} // namespace FaceTest
