#pragma once

// The simulated site of a test: what the library's simulator builds when it
// starts, and lookups of the devices it made.

#include "service_manager.h"
#include "test_env.h"

#include <QSettings>
#include <QVariantMap>

#include <string>

namespace HalvernTest {

// Logs the first-run administrator in to the site; the library's result, 0
// when the session opened.
inline int loginAdmin()
{
    return CServiceManager::GetInstance()->SessionLogin("admin", adminPassword(), 0);
}

// Writes the [Site] group of simulator.ini before the library starts. Alarms,
// alarm control panels, new door passages, behaviour alarms, detections and
// face recognition on recorders stay off unless the values ask for them, so
// that no test sees an alarm, device or record it did not ask for.
inline void writeSite(const QVariantMap& values)
{
    QSettings ini(dataDir() + QStringLiteral("simulator.ini"), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Site"));
    ini.setValue(QStringLiteral("AlarmIntervalSeconds"), 0);
    ini.setValue(QStringLiteral("ServerAlarmIntervalSeconds"), 0);
    ini.setValue(QStringLiteral("AlarmPanels"), 0);
    ini.setValue(QStringLiteral("PassagesPerHour"), 0);
    ini.setValue(QStringLiteral("BehaviourAlarmsPerHour"), 0);
    ini.setValue(QStringLiteral("DetectionsPerMinute"), 0);
    ini.setValue(QStringLiteral("BehaviourHistoryDays"), 0);
    ini.setValue(QStringLiteral("PlatesPerMinute"), 0);
    // Face recognition stays with the cameras that have it.
    ini.setValue(QStringLiteral("FaceRecorders"), QString());
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        ini.setValue(it.key(), it.value());
    ini.endGroup();
    ini.sync();
}

// Writes the [Video] group of simulator.ini before the library starts, e.g.
// a small recorded stream ("RecordStream" = "160x96@10,64") so that a test
// that reads many recorded minutes does not spend long making them.
inline void writeVideo(const QVariantMap& values)
{
    QSettings ini(dataDir() + QStringLiteral("simulator.ini"), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Video"));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        ini.setValue(it.key(), it.value());
    ini.endGroup();
    ini.sync();
}

// Puts a device of a class (tagDeviceType) on the simulated site's network at
// an address, so that the library can add it there. Takes effect at once,
// also while the library runs.
inline void putOnNetwork(const QString& address, int devClass = DEVICE_TYPE_ENCODER)
{
    // The library's own data folder: a test may have moved it.
    QSettings ini(CCommonUtil::GetDefaultDataPath() + QStringLiteral("simulator.ini"),
                  QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Network"));
    ini.setValue(address, devClass);
    ini.endGroup();
    ini.sync();
}

// The account the discoverable devices leave the factory with (the one the
// add-device guide offers).
inline QString deviceFactoryPassword()
{
    QSettings s(CCommonUtil::GetModulePath() + QStringLiteral("res/customization.ini"),
                QSettings::IniFormat);
    return s.value(QStringLiteral("DeviceDefaults/Password")).toString();
}

// Adds a camera that the site's network holds at the address, with the
// factory account, as the add dialog does; its configuration text as Auto
// Search notes it when given. The library's result.
inline int addCameraAt(const QString& address, const std::string& name,
                       const std::string& config = std::string())
{
    putOnNetwork(address);
    CDeviceBean d;
    d.address = address.toStdString();
    d.name = name;
    d.port = 8000;
    d.devClass = DEVICE_TYPE_ENCODER;
    d.user = "admin";
    d.password = deviceFactoryPassword().toStdString();
    d.config = config;
    return CServiceManager::GetInstance()->DevAddElement(d, -1);
}

// The device of that name and class (an encoding device by default), -1
// when there is none.
inline long long deviceNamed(const std::string& name, tagDeviceType devClass = DEVICE_TYPE_ENCODER)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<long long> ids;
    svc->DevGetDeviceList(devClass, ids);
    for (long long id : ids) {
        CDeviceBean d;
        if (svc->DevGetElement(id, d) == 0 && d.name == name)
            return id;
    }
    return -1;
}

// The first video channel of the encoding device of that name, -1 when there
// is none.
inline long long firstChannelOf(const std::string& deviceName)
{
    const long long dev = deviceNamed(deviceName);
    if (dev < 0)
        return -1;
    std::list<CChannelBean> chans;
    CServiceManager::GetInstance()->DevGetChannelList(dev, CHANNEL_TYPE_VIDEO, 0, chans);
    return chans.empty() ? -1 : chans.front().chnId;
}

// Up to `most` on-line video channels of the encoding devices, in device
// order.
inline QList<long long> onlineCameras(int most)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    QList<long long> out;
    std::list<long long> ids;
    svc->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids);
    for (long long id : ids) {
        std::list<CChannelBean> chans;
        svc->DevGetChannelList(id, CHANNEL_TYPE_VIDEO, 0, chans);
        for (const CChannelBean& c : chans)
            if (c.stateCode == 0 && out.size() < most)
                out << c.chnId;
    }
    return out;
}

// Deletes every custom view (kind 1), so that a view sequence shows only the
// test's own; the library's result.
inline int deleteCustomViews()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CViewBean> existing;
    svc->ViewQueryElement(existing, 1);
    std::list<CBatchTaskResult> del;
    for (const CViewBean& v : existing) {
        if (v.kind == 1) {
            del.emplace_back();
            del.back().lId = v.id;
        }
    }
    return del.empty() ? 0 : svc->ViewDelElements(del);
}

// A further online access face terminal; its id, -1 on failure.
inline long long addTerminal(const std::string& name, const std::string& address)
{
    CDeviceBean d;
    d.devClass = DEVICE_TYPE_ACCESS;
    d.kind = DEV_SUB_ACCESS_TERMINAL;
    d.capability = DEV_CAPABILITY_ACCESS_FACE;
    d.name = name;
    d.address = address;
    d.port = 8000;
    d.user = "admin";
    d.password = "Door-Pw-1";
    putOnNetwork(QString::fromStdString(address), DEVICE_TYPE_ACCESS);
    return CServiceManager::GetInstance()->DevAddElement(d, -1) == 0 ? d.id : -1;
}

} // namespace HalvernTest
