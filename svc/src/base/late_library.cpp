#include "base/late_library.h"

#include "base/log.h"
#include "svc_audio.h"

#include <dlfcn.h>

#include <string>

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

// The sound module (svc_audio.h), from the folder of this library.
namespace {

SvcAudioDevices* loadAudioModule()
{
    const char* const purpose = "Sound devices";
    std::string path = "libHalvernAudio.so";
    Dl_info self = {};
    if (::dladdr(reinterpret_cast<void*>(&SvcAudio), &self) && self.dli_fname) {
        const std::string library = self.dli_fname;
        const std::size_t slash = library.rfind('/');
        if (slash != std::string::npos)
            path = library.substr(0, slash + 1) + path;
    }
    void* module = svc::openLateLibrary(path.c_str(), purpose);
    if (!module)
        return nullptr;
    using Entry = SvcAudioDevices* (*)();
    auto entry = reinterpret_cast<Entry>(
        svc::lateLibrarySymbol({module}, "halvernAudioDevices", purpose));
    return entry ? entry() : nullptr;
}

} // namespace

SvcAudioDevices* SvcAudio()
{
    static SvcAudioDevices* const devices = loadAudioModule();
    return devices;
}
