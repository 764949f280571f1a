#pragma once

// The plate cameras of the simulated site: on a library thread paced by the
// library's clock, every online plate camera recognises a passing vehicle at
// the site's rate. Each recognition is stored as a passing record; each
// enabled monitoring task in its period adds a match alarm (its library or
// vehicles hold the plate) or a not-match alarm (they do not).

#include "svc_beans_vehicle.h"

#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

struct sqlite3;

namespace svc {

class Core;
struct SiteSettings;

// Makes one recognition of the camera at when and stores it with its alarms,
// inside the caller's transaction; out gets the stored records (the passing
// record first), without pictures.
int recognisePlate(sqlite3* db, const SiteSettings& s, CHN_ID chnId, const std::string& chnName,
                   N_TIME_T when, std::mt19937& rng, std::vector<CVehicleRecordLogInfo>& out);

class PlateGenerator
{
public:
    explicit PlateGenerator(Core& core)
        : m_core(core)
    {}
    ~PlateGenerator();

    void start(int perMinute);
    void stop();

private:
    void loop(int perMinute);
    void tick(std::mt19937& rng);

    Core& m_core;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
};

} // namespace svc
