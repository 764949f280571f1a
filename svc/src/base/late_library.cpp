#include "base/late_library.h"

#include "base/log.h"

#include <dlfcn.h>

namespace svc {

void* openLateLibrary(const char* soname, const char* purpose)
{
    void* handle = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        svcLog(5, "svc/late_library", __LINE__,
               QStringLiteral("%1 unavailable: %2 cannot be loaded (%3)")
                   .arg(QLatin1String(purpose), QLatin1String(soname),
                        QString::fromLocal8Bit(::dlerror())));
    return handle;
}

void* lateLibrarySymbol(const std::vector<void*>& libraries, const char* name, const char* purpose)
{
    for (void* handle : libraries)
        if (void* sym = ::dlsym(handle, name))
            return sym;
    svcLog(5, "svc/late_library", __LINE__,
           QStringLiteral("%1 unavailable: no function %2 in its libraries")
               .arg(QLatin1String(purpose), QLatin1String(name)));
    return nullptr;
}

} // namespace svc
