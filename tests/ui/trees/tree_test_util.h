#pragma once

// Helpers of the resource-tree tests: the simulated site, the notification
// pop-up's current text and lookups in a tree model.

#include "test_env.h"

#include "dialogs/pop_info.h"
#include "widgets/custom_height_label.h"
#include "widgets/treemodel.h"

#include "service_manager.h"

#include <QSettings>
#include <QWidget>

namespace TreesTest {

inline CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Writes the site of the simulator before the library starts.
inline void writeSite(int recorders, int recorderChannels, int cameras,
                      const QString& offlineRecorderChannels = QString(),
                      const QString& offlineCameras = QString())
{
    QSettings ini(HalvernTest::dataDir() + QStringLiteral("simulator.ini"), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Site"));
    ini.setValue(QStringLiteral("Name"), QStringLiteral("Depot"));
    ini.setValue(QStringLiteral("Recorders"), recorders);
    ini.setValue(QStringLiteral("RecorderChannels"), recorderChannels);
    ini.setValue(QStringLiteral("OfflineRecorderChannels"), offlineRecorderChannels);
    ini.setValue(QStringLiteral("Cameras"), cameras);
    ini.setValue(QStringLiteral("OfflineCameras"), offlineCameras);
    ini.setValue(QStringLiteral("AlarmIntervalSeconds"), 0);
    ini.endGroup();
    ini.sync();
}

// A fresh pop-up over the host window: the next message shows at once.
inline void resetPop(QWidget* host)
{
    PopInfo::Release();
    PopInfo::GetInstance()->RegisterMainFrame(host, 1920);
}

// The message the pop-up shows now; empty while it shows none.
inline QString popText()
{
    PopInfo* pop = PopInfo::GetInstance();
    if (!pop->isVisible())
        return QString();
    const QString html = pop->MessageLabel()->text();
    return html.mid(html.indexOf(QLatin1String("> ")) + 2);
}

// Messages shown or waiting.
inline int popCount()
{
    PopInfo* pop = PopInfo::GetInstance();
    return (pop->isVisible() ? 1 : 0) + pop->QueuedCount();
}

inline QModelIndex findByName(TreeModel* model, const QString& name,
                              const QModelIndex& parent = QModelIndex())
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex idx = model->index(row, 0, parent);
        if (model->ItemOf(idx)->bean.name == name)
            return idx;
        const QModelIndex below = findByName(model, name, idx);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

inline QStringList childNames(TreeModel* model, const QModelIndex& parent)
{
    QStringList out;
    for (int row = 0; row < model->rowCount(parent); ++row)
        out << model->ItemOf(model->index(row, 0, parent))->bean.name;
    return out;
}

inline QList<qint64> videoChannels()
{
    std::list<long long> devices;
    svc()->DevGetDeviceList(DEVICE_TYPE_ENCODER, devices);
    QList<qint64> out;
    for (long long d : devices) {
        std::list<CChannelBean> chans;
        svc()->DevGetChannelList(d, CHANNEL_TYPE_VIDEO, 0, chans);
        for (const CChannelBean& c : chans)
            out << c.chnId;
    }
    return out;
}

} // namespace TreesTest
