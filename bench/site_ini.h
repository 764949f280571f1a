#pragma once

// The simulated sites the site benchmarks start on, written into a data
// folder's simulator.ini before the first start seeds them.

#include <QDir>
#include <QSettings>
#include <QString>

namespace SiteIni {

enum class Size {
    Default, // the site a first start writes
    Big,     // 50 recorders of 191 channels and 449 cameras: 500 devices, 10,101 channels
    Huge,    // 200 recorders of 191 channels and 1,800 cameras: 2,000 devices, 40,000 channels
    Giant,   // 240 recorders of 256 channels and 38,560 cameras: 38,800 devices, 100,000 channels
};

// The recorders, their channels and the cameras a size asks for.
struct Shape
{
    int recorders = 0;
    int recorderChannels = 0;
    int cameras = 0;
};

inline Shape shape(Size size)
{
    switch (size) {
    case Size::Big: return {50, 191, 449};
    case Size::Huge: return {200, 191, 1800};
    case Size::Giant: return {240, 256, 38560};
    case Size::Default: break;
    }
    return {};
}

// The video channels the size asks for; the default site's own come on top.
inline int videoChannels(Size size)
{
    const Shape s = shape(size);
    return s.recorders * s.recorderChannels + s.cameras;
}

inline void write(const QString& dataDir, Size size)
{
    QSettings ini(dataDir + QStringLiteral("simulator.ini"), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Site"));
    // No simulated alarms: pop-ups would land in the middle of the figures.
    ini.setValue(QStringLiteral("AlarmIntervalSeconds"), 0);
    if (size != Size::Default) {
        const Shape s = shape(size);
        ini.setValue(QStringLiteral("Name"), QStringLiteral("Bench Site"));
        ini.setValue(QStringLiteral("Recorders"), s.recorders);
        ini.setValue(QStringLiteral("RecorderChannels"), s.recorderChannels);
        ini.setValue(QStringLiteral("Cameras"), s.cameras);
        ini.setValue(QStringLiteral("OfflineCameras"), QStringLiteral("4,40,400"));
    }
    ini.endGroup();
    ini.sync();
}

// A site of cameras alone, none of them offline, with the simulated
// devices' own traffic off (alarms, face captures, passes, plates,
// detections, behaviour alarms, passages): what a benchmark of panes weighs
// is the panes' work and memory, not the simulated devices'.
inline void writeQuietCameras(const QString& dataDir, int cameras)
{
    QSettings ini(QDir(dataDir).filePath(QStringLiteral("simulator.ini")), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Site"));
    ini.setValue(QStringLiteral("Recorders"), 0);
    ini.setValue(QStringLiteral("Cameras"), cameras);
    ini.setValue(QStringLiteral("OfflineCameras"), QString());
    for (const char* key :
         {"AlarmIntervalSeconds", "ServerAlarmIntervalSeconds", "FaceCaptureMs", "AccessPassMs",
          "PlatesPerMinute", "DetectionsPerMinute", "BehaviourAlarmsPerHour", "PassagesPerHour"})
        ini.setValue(QLatin1String(key), 0);
    ini.endGroup();
    ini.sync();
}

} // namespace SiteIni
