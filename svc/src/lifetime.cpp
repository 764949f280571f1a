// Lifetime of the library and the event operations of the facade.

#include "svc_lifetime.h"

#include "alarm_hooks.h"
#include "base/log.h"
#include "base/private_files.h"
#include "common_util.h"
#include "config_package.h"
#include "core/core.h"
#include "core/data_folder_lock.h"
#include "core/unfinished_files.h"
#include "default_sounds.h"
#include "media/kept_recordings.h"
#include "media/scheduled_recordings.h"
#include "onvif/real_devices_engine.h"
#include "service_manager.h"
#include "sim/simulator.h"
#include "site_digest.h"
#include "site_families.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "svc_start_gate.h"
#include "time_sync.h"
#include "user_accounts.h"

#include <QCoreApplication>

#include <sqlite3.h>

#include <sys/stat.h>

void SvcLifetime::WriteVersionRecord()
{
    const QString version = QCoreApplication::applicationVersion().isEmpty()
                                ? QStringLiteral(HALVERN_VERSION_TEXT)
                                : QCoreApplication::applicationVersion();
    svc::Store& st = svc::core().store();
    if (!st.isOpen())
        return;
    st.write([&](sqlite3* db) {
        svc::Statement s(db, "INSERT INTO config(id, data) VALUES(-1, ?) "
                             "ON CONFLICT(id) DO UPDATE SET data = excluded.data");
        s.bind(1, QStringLiteral("{\"clientVersion\":\"%1\"}").arg(version));
        return s.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
}

void SvcLifetime::TakeImportCfgEffect()
{
    svc::takeStagedConfigPackage();
}

namespace {

// What the core runs and calls without naming it: the device simulator, the
// families' parts of the simulated site, the real cameras, and the alarm
// family, which stores the alarms the devices raise.
void registerLifetimeEngines(svc::Core& c)
{
    c.setAlarmSink(&svc::alarmSink());
    c.engine<svc::Simulator>();
    c.engine<svc::SiteFamilies>();
    // The real cameras, after the simulator has seeded the store.
    c.engine<svc::onvif::RealDevices>();
}

// The start once the store is open: the core and its engines, then what a
// start settles in the data folder.
int runLifetimeStart()
{
    svc::Core& c = svc::core();
    const int rc = c.start();
    if (rc != 0) {
        svcLog(5, "svc/lifetime", __LINE__,
               QStringLiteral("Service start failed with code %1").arg(rc));
        return rc;
    }
    // Recordings and downloads a kill cut short are finished or removed.
    svc::media::settleKeptPieces(svc::settleUnfinishedFiles());
    // The real cameras' schedules, once what a kill left is settled.
    svc::media::startScheduledRecordings();
    // Record 200 names this file by default; without it alarms are silent.
    // A failure is logged inside and does not stop the start.
    svc::installDefaultAlarmSound(CCommonUtil::GetDefaultDataPath()
                                  + QStringLiteral("Sound/alarm.wav"));
    // The administrator of a fresh site is made now, not by the first login:
    // hashing its password costs as much as checking one. A failure is logged
    // inside and answered again by the login that needs the account.
    svc::ensureFirstAdmin();
    svc::startTimeSync();
    // Folders an older version made readable by others are closed again.
    const QString data = CCommonUtil::GetDefaultDataPath();
    for (const char* folder : {"Snapshot", "Record", "Download", "Picture", "Sound", "Thumbnail"})
        svc::restrictTreeToOwner(data + QLatin1String(folder));
    // The channel trees' copy of the site, made while the login is on screen.
    svc::prepareSiteDigest();
    return rc;
}

} // namespace

int SvcLifetime::StartupService()
{
    // Snapshots, recordings, downloads and pictures hold what the cameras saw:
    // whatever this process writes from now on is its owner's alone.
    ::umask(077);
    // One running library per data folder, before anything of the start runs.
    if (const int rc = svc::lockDataFolder(CCommonUtil::GetDefaultDataPath()))
        return rc;
    svc::Core& c = svc::core();
    registerLifetimeEngines(c);
    return runLifetimeStart();
}

int SvcLifetime::StartupServiceBegin()
{
    ::umask(077);
    if (const int rc = svc::lockDataFolder(CCommonUtil::GetDefaultDataPath()))
        return rc;
    svc::Core& c = svc::core();
    // A store that is not ours, newer than this program or not a database at
    // all is refused now; the deep check of a large one runs on the start's
    // thread, before anything is written to it.
    svc::Store& st = c.store();
    if (!st.isOpen()) {
        const int rc = st.openError() ? st.openError() : int(SvcErr::DB_CONNECT_FAILED);
        svcLog(5, "svc/lifetime", __LINE__,
               QStringLiteral("Service start failed with code %1: store %2 cannot be used")
                   .arg(rc)
                   .arg(st.path()));
        return rc;
    }
    registerLifetimeEngines(c);
    c.startInBackground(&runLifetimeStart);
    return 0;
}

int SvcLifetime::StartupServiceWait()
{
    return svc::core().waitBackgroundStart();
}

void SvcLifetime::CleanupService()
{
    // Leaving the program ends the operator's session as a logout does, and
    // the log says so.
    if (svc::Core* c = svc::existingCore()) {
        // A start still running ends first, as it would have before a login.
        SvcReleaseBackgroundStart();
        c->waitBackgroundStart();
        CServiceManager::GetInstance()->SessionLogout();
    }
    svc::core().stop();
    // Another program may start on the folder now.
    svc::unlockDataFolder();
}

int SvcLifetime::AttachServiceEvent(IObserver<CEventBean>* observer, tagEventGroup group)
{
    if (!observer || group < 0 || group >= EVENT_GROUP_COUNT)
        return SvcErr::INVALID_PARAM;
    svc::core().bus().attach(observer, group);
    // A new observer of the view plans learns at once what plays: the plan
    // panels show nothing before their first report.
    if (group == EVENT_GROUP_VIEW_PLAN)
        svc::core().bus().post(CEventBean(SvcEvent::VIEW_PLANS));
    return 0;
}

int SvcLifetime::AttachServiceEvent(IObserver<CEventBean>* observer,
                                    std::list<tagEventGroup>& groups)
{
    int rc = 0;
    for (tagEventGroup g : groups)
        if (const int r = AttachServiceEvent(observer, g))
            rc = r;
    return rc;
}

int SvcLifetime::DetachServiceEvent(IObserver<CEventBean>* observer, tagEventGroup group)
{
    if (!observer)
        return SvcErr::INVALID_PARAM;
    // An observer that goes after DelInstance has nothing left to detach from.
    if (svc::Core* c = svc::existingCore())
        c->bus().detach(observer, group);
    return 0;
}

int SvcLifetime::DetachServiceEvent(IObserver<CEventBean>* observer,
                                    std::list<tagEventGroup>& groups)
{
    for (tagEventGroup g : groups)
        DetachServiceEvent(observer, g);
    return 0;
}

int SvcLifetime::ReportEvent(const CEventBean& event)
{
    svc::core().bus().post(event);
    return 0;
}

void SvcLifetime::WaitEventsDelivered()
{
    svc::core().bus().flush();
}

void SvcLifetime::ReleaseIdleMemory()
{
    // A closed store declines by itself, under its lock.
    svc::core().store().releaseIdleMemory();
}
