#include "common/camera_call.h"

#include "service_manager.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <atomic>
#include <memory>

namespace {

// Shared by every page: a few cameras that do not answer hold a few threads,
// the rest of the calls go on beside them.
QThreadPool& cameraThreads()
{
    static QThreadPool pool;
    static const bool sized = [] {
        pool.setMaxThreadCount(8);
        return true;
    }();
    Q_UNUSED(sized);
    return pool;
}

std::atomic<int> outstanding{0};

} // namespace

namespace CameraCall {

void Run(QObject* context, std::function<int()> call, std::function<void(int rc)> then)
{
    const QPointer<QObject> target(context);
    const bool answered = context != nullptr && then != nullptr;
    ++outstanding;
    cameraThreads().start([target, answered, call = std::move(call), then = std::move(then)] {
        const int rc = call ? call() : 0;
        --outstanding;
        QCoreApplication* app = QCoreApplication::instance();
        if (!answered || app == nullptr)
            return;
        // Checked on the GUI thread, where the context is deleted.
        QMetaObject::invokeMethod(
            app,
            [target, then, rc] {
                if (target)
                    then(rc);
            },
            Qt::QueuedConnection);
    });
}

void ReadPresets(QObject* context, CHN_ID channel, PresetsRead then)
{
    auto presets = std::make_shared<std::list<CResourceBean>>();
    Run(
        context,
        [channel, presets] {
            return CServiceManager::GetInstance()->PtzGetPresetList(channel, *presets);
        },
        [presets, then = std::move(then)](int rc) { then(rc, *presets); });
}

void GotoPreset(CHN_ID channel, int preset)
{
    Run(
        nullptr,
        [channel, preset] {
            return CServiceManager::GetInstance()->PtzGotoPreset(channel, preset);
        },
        nullptr);
}

void WaitForAll()
{
    cameraThreads().waitForDone();
}

int Outstanding()
{
    return outstanding.load();
}

} // namespace CameraCall
