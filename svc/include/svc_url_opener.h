#pragma once

// Where the library hands a web address to be shown: the desktop's URL
// handler, unless a test installed an opener that only records the address.

#include "svc_export.h"

class QUrl;

class HALVERN_SVC_EXPORT SvcUrlOpener
{
public:
    virtual ~SvcUrlOpener();
    // True when the address was handed on.
    virtual bool Open(const QUrl& url) = 0;

    // The installed opener; the desktop's unless a test installed another.
    static SvcUrlOpener& Get();
    // Installs opener, or the desktop's again for nullptr. The caller keeps
    // ownership.
    static void Install(SvcUrlOpener* opener);
};
