// Batch tasks: each batch runs on a thread of its own, one device after the
// other, and reports its start and every device's result as task event 72.
// A stop request ends the batch after the device under way; the devices it
// did not reach are reported failed.

#include "batch_tasks.h"
#include "base/thread_name.h"

#include "base/log.h"
#include "core/core.h"
#include "svc_beans_task.h"
#include "svc_downloads.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "user_accounts.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

using namespace svc;

namespace {

struct Batch
{
    std::atomic<bool> stop{false};
    std::atomic<bool> over{false};
    std::thread thread;
};

struct Batches : FamilyState
{
    std::mutex mutex;
    std::map<int, std::shared_ptr<Batch>> running;
    int lastId = 0;

    explicit Batches(Core&) {}
    ~Batches() override { stopAll(); }
    void stop() override { stopAll(); }

    void stopAll()
    {
        std::map<int, std::shared_ptr<Batch>> all;
        {
            std::lock_guard<std::mutex> lock(mutex);
            all.swap(running);
        }
        for (auto& b : all)
            b.second->stop = true;
        for (auto& b : all)
            if (b.second->thread.joinable())
                b.second->thread.join();
    }

    // Joins the threads of batches that are over.
    void reapLocked()
    {
        for (auto it = running.begin(); it != running.end();) {
            if (it->second->over) {
                if (it->second->thread.joinable())
                    it->second->thread.join();
                it = running.erase(it);
            } else {
                ++it;
            }
        }
    }
};

Batches& batches()
{
    return core().family<Batches>();
}

template<class T> void report(int batchId, T* payload, int kind)
{
    core().bus().postKept(
        CEventBean(SvcEvent::TASK_EVENT, batchId, reinterpret_cast<long long>(payload), kind),
        payload);
}

void runBatch(int id, std::shared_ptr<Batch> batch, std::list<long long> devices,
              std::function<int(DEV_ID)> work)
{
    int failed = 0;
    for (long long dev : devices) {
        auto* result = new CNewSubRecplanBean;
        result->batchId = id;
        result->deviceId = dev;
        result->result = batch->stop ? kBatchStoppedResult : work(dev);
        failed += result->result != 0 ? 1 : 0;
        report(id, result, TASK_EVENT_BATCH_RESULT);
    }
    svcLog(2, "svc/batch_tasks", __LINE__,
           QStringLiteral("Batch %1 over: %2 of %3 devices failed%4")
               .arg(id)
               .arg(failed)
               .arg(devices.size())
               .arg(batch->stop ? QStringLiteral(" (stopped)") : QString()));
    batch->over = true;
}

} // namespace

namespace svc {

int startBatch(const std::list<long long>& deviceIds, std::function<int(DEV_ID)> work)
{
    Batches& b = batches();
    auto batch = std::make_shared<Batch>();
    std::lock_guard<std::mutex> lock(b.mutex);
    b.reapLocked();
    const int id = ++b.lastId;
    // Announced before any result can follow.
    report(id, new std::list<long long>(deviceIds), TASK_EVENT_BATCH_START);
    b.running[id] = batch;
    batch->thread = svc::namedThread("batch-task", runBatch, id, batch, deviceIds, std::move(work));
    return id;
}

} // namespace svc

int SvcDownloads::StopCopyRecPlan(int batchId)
{
    if (const int rc = svc::requireSession())
        return rc;
    Batches& b = batches();
    std::lock_guard<std::mutex> lock(b.mutex);
    const auto it = b.running.find(batchId);
    if (it == b.running.end())
        return batchId > 0 && batchId <= b.lastId ? 0 : int(SvcErr::NOT_FOUND);
    it->second->stop = true;
    return 0;
}
