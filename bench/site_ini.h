#pragma once

// The simulated sites the site benchmarks start on, written into a data
// folder's simulator.ini before the first start seeds them.

#include <QSettings>
#include <QString>

namespace SiteIni {

enum class Size {
    Default, // the site a first start writes
    Big,     // 50 recorders of 191 channels and 449 cameras: 500 devices, 10,101 channels
    Huge,    // 200 recorders of 191 channels and 1,800 cameras: 2,000 devices, 40,000 channels
    Giant,   // 240 recorders of 256 channels and 38,560 cameras: 38,800 devices, 100,000 channels
};

inline void write(const QString& dataDir, Size size)
{
    QSettings ini(dataDir + QStringLiteral("simulator.ini"), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Site"));
    // No simulated alarms: pop-ups would land in the middle of the figures.
    ini.setValue(QStringLiteral("AlarmIntervalSeconds"), 0);
    if (size != Size::Default) {
        const bool giant = size == Size::Giant;
        const bool huge = size == Size::Huge;
        ini.setValue(QStringLiteral("Name"), QStringLiteral("Bench Site"));
        ini.setValue(QStringLiteral("Recorders"), giant ? 240 : huge ? 200 : 50);
        ini.setValue(QStringLiteral("RecorderChannels"), giant ? 256 : 191);
        ini.setValue(QStringLiteral("Cameras"), giant ? 38560 : huge ? 1800 : 449);
        ini.setValue(QStringLiteral("OfflineCameras"), QStringLiteral("4,40,400"));
    }
    ini.endGroup();
    ini.sync();
}

} // namespace SiteIni
