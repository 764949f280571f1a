#include "svc_zip_lib.h"

#include "base/late_library.h"

#include <dlfcn.h>

namespace {

const SvcZipLib* loadZipLibrary()
{
    const char* const purpose = "Zip archives";
    // libzip's soname moved from 4 to 5 between distributions' builds of the
    // same 1.x interface.
    void* handle = nullptr;
    for (const char* soname : {"libzip.so.4", "libzip.so.5"}) {
        handle = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
        if (handle)
            break;
    }
    if (!handle)
        handle = svc::openLateLibrary("libzip.so", purpose);
    if (!handle)
        return nullptr;
    static SvcZipLib lib;
#define HALVERN_ZIP_RESOLVE(name)                                                                  \
    lib.name = reinterpret_cast<decltype(&::name)>(                                                \
        svc::lateLibrarySymbol({handle}, #name, purpose));                                         \
    if (!lib.name)                                                                                 \
        return nullptr;
    HALVERN_ZIP_FUNCTIONS(HALVERN_ZIP_RESOLVE)
#undef HALVERN_ZIP_RESOLVE
    return &lib;
}

} // namespace

const SvcZipLib* SvcZip()
{
    static const SvcZipLib* const lib = loadZipLibrary();
    return lib;
}
