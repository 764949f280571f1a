#pragma once

// The site for the access-terminal widget tests: the library started on a
// small simulated site with its one access face terminal, the administrator
// logged in, and a fresh notification pop-up whose messages can be read.

#include "library_under_test.h"
#include "pop_reader.h"
#include "sim_site.h"

#include "service_manager.h"
#include "test_env.h"

#include <QBuffer>
#include <QImage>
#include <QStringList>
#include <QWidget>

using HalvernTest::lib;

namespace AccessTest {

// Starts the library and logs in; the id of the site's face terminal, -1 on failure.
inline long long startSite()
{
    HalvernTest::writeSite({{"Recorders", 0}, {"Cameras", 1}});
    if (HalvernTest::lib()->StartupService() != 0 || HalvernTest::loginAdmin() != 0)
        return -1;
    std::list<long long> ids;
    HalvernTest::lib()->DevGetDeviceList(DEVICE_TYPE_ACCESS, ids);
    return ids.empty() ? -1 : ids.front();
}

using HalvernTest::addTerminal;

inline long long addLibrary(long long dev, const QString& name)
{
    CFaceLibInfo lib;
    lib.name = name;
    lib.type = 3;
    return HalvernTest::lib()->AccessAddLib(dev, lib) == 0 ? lib.id : -1;
}

// Deletes every library of the terminal.
inline void clearLibraries(long long dev)
{
    QList<CFaceLibInfo> libs;
    HalvernTest::lib()->AccessGetDevLib(dev, libs);
    for (const CFaceLibInfo& l : libs)
        if (l.id != 0)
            HalvernTest::lib()->AccessDeleteLib(l.id, 1);
}

// JPEG bytes of a picture of the given size, padded after its end to at
// least minBytes (readers stop at the end marker).
inline QByteArray jpeg(int width, int height, int minBytes = 12000)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG");
    if (bytes.size() < minBytes)
        bytes.append(QByteArray(minBytes - bytes.size(), '\0'));
    return bytes;
}

inline CFaceInfo person(const QString& number, const std::string& name)
{
    CFaceInfo p;
    p.number = number;
    p.name = name;
    p.picture.path = QStringLiteral("face.jpg");
    p.picture.bytes = jpeg(80, 100);
    return p;
}

// Persons of a library (its member count), -1 when it cannot be read.
inline int memberCount(long long libId)
{
    CFaceLibInfo lib;
    return HalvernTest::lib()->GetAccessLibInfo(libId, lib) == 0 ? lib.count : -1;
}

using HalvernTest::PopCollector;
using HalvernTest::popText;
using HalvernTest::resetPop;

} // namespace AccessTest
