#pragma once

// Helpers of the resource-tree tests: the simulated site, the notification
// pop-up's current text and lookups in a tree model.

#include "library_under_test.h"
#include "test_env.h"

#include "pop_reader.h"
#include "sim_site.h"
#include "widgets/treemodel.h"

#include "service_manager.h"

#include <QWidget>

using HalvernTest::lib;

namespace TreesTest {

// Writes the site of the simulator before the library starts.
inline void writeSite(int recorders, int recorderChannels, int cameras,
                      const QString& offlineRecorderChannels = QString(),
                      const QString& offlineCameras = QString())
{
    HalvernTest::writeSite({{"Name", QStringLiteral("Depot")},
                            {"Recorders", recorders},
                            {"RecorderChannels", recorderChannels},
                            {"OfflineRecorderChannels", offlineRecorderChannels},
                            {"Cameras", cameras},
                            {"OfflineCameras", offlineCameras}});
}

using HalvernTest::popCount;
using HalvernTest::popText;
using HalvernTest::resetPop;

// A favourites folder of the logged-in account; its id, -1 on failure.
inline long long addFolder(long long parent, const QString& name)
{
    COrgBean f;
    f.parentId = parent;
    f.type = ORG_TYPE_FAVORITES;
    f.name = name.toStdString();
    return lib()->AddOrgInfo(f) == 0 ? f.id : -1;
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
    lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, devices);
    QList<qint64> out;
    for (long long d : devices) {
        std::list<CChannelBean> chans;
        lib()->DevGetChannelList(d, CHANNEL_TYPE_VIDEO, 0, chans);
        for (const CChannelBean& c : chans)
            out << c.chnId;
    }
    return out;
}

} // namespace TreesTest
