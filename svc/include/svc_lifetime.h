#pragma once

// Lifetime, events and the diagnostic log.

#include "svc_beans_core.h"
#include "svc_export.h"
#include "svc_observer.h"

#include <QString>

#include <list>

class HALVERN_SVC_EXPORT SvcLifetime
{
public:
    void WriteVersionRecord();
    void TakeImportCfgEffect();
    int StartupService(); // non-zero: the start failed (process exit code)
    // The same start in two steps, for a client that shows its login dialog
    // first. StartupServiceBegin() refuses at once a store that cannot be used
    // and runs the rest of the start on a library thread; non-zero: the start
    // failed already. StartupServiceWait() returns that rest's code once it
    // has run (the last start's code when none runs). A login waits for the
    // rest by itself; CleanupService() waits for it too.
    int StartupServiceBegin();
    int StartupServiceWait();
    void CleanupService();

    int AttachServiceEvent(IObserver<CEventBean>* observer, tagEventGroup group);
    int AttachServiceEvent(IObserver<CEventBean>* observer, std::list<tagEventGroup>& groups);
    // After it returns no Update reaches the observer for that group.
    int DetachServiceEvent(IObserver<CEventBean>* observer, tagEventGroup group);
    int DetachServiceEvent(IObserver<CEventBean>* observer, std::list<tagEventGroup>& groups);
    int ReportEvent(const CEventBean& event);
    // Returns once every event reported before the call has reached its
    // observers (at once when called from an observer).
    void WaitEventsDelivered();
    // Lets go what the library keeps only to answer faster (the store's idle
    // prepared statements and cached pages), as when a page of the client
    // goes; what it needs again it makes again. Skipped while the store is
    // busy.
    void ReleaseIdleMemory();

    // One diagnostic line; nothing is read back.
    static void SysLog(unsigned long pid, unsigned long tid, unsigned int level, const char* src,
                       unsigned int line, const QString& text);
};
