#pragma once

// The access-control side of the simulated site: its departments and
// employees, the passages through its doors (30 days of history on a fresh
// site, then new ones on a library thread paced by the library's clock) and
// the photos the doors take.

#include <QByteArray>
#include <QDateTime>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace svc {

class Core;
struct SiteSettings;

// Seeds the root department, its departments, the employees and the passages
// of the last 30 days before now, inside the caller's transaction.
int seedAccessSite(sqlite3* db, const SiteSettings& s, const QDateTime& now);

// Writes one passage at when, drawn with seed: an employee on a working day,
// a visitor through a door of a group that lets him pass then, or an
// unidentified person. 0 when one was written, NOT_FOUND when no door is on line.
int writeSitePassage(sqlite3* db, const QDateTime& when, unsigned int seed);

// The photo a door took of a passage, and the photo a person was enrolled
// with: real JPEG images, a few drawn once and handed out by id.
QByteArray passagePhoto(long long passageId);
QByteArray enrolledPhoto(long long personId);

class PassageGenerator
{
public:
    explicit PassageGenerator(Core& core)
        : m_core(core)
    {}
    ~PassageGenerator();

    void start(int perHour);
    void stop();

private:
    void loop(int perHour);

    Core& m_core;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
};

} // namespace svc
