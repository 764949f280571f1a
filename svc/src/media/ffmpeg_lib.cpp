#include "media/ffmpeg_lib.h"

#include "base/late_library.h"

#include <vector>

namespace svc {
namespace media {

namespace {

#define HALVERN_FFMPEG_TEXT(x) #x
#define HALVERN_FFMPEG_SONAME(lib, major) "lib" lib ".so." HALVERN_FFMPEG_TEXT(major)

// The sonames of the versions the library was compiled against; a library
// the others depend on (avutil) first.
const char* const kFfmpegSonames[] = {
    HALVERN_FFMPEG_SONAME("avutil", LIBAVUTIL_VERSION_MAJOR),
    HALVERN_FFMPEG_SONAME("swscale", LIBSWSCALE_VERSION_MAJOR),
    HALVERN_FFMPEG_SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR),
    HALVERN_FFMPEG_SONAME("avformat", LIBAVFORMAT_VERSION_MAJOR),
};
const char kFfmpegPurpose[] = "Video";

FfmpegLib loadFfmpegLib()
{
    FfmpegLib lib;
    std::vector<void*> libraries;
    for (const char* soname : kFfmpegSonames) {
        void* handle = openLateLibrary(soname, kFfmpegPurpose);
        if (!handle)
            return lib;
        libraries.push_back(handle);
    }
    bool all = true;
#define HALVERN_FFMPEG_RESOLVE(name)                                                               \
    lib.name = reinterpret_cast<decltype(&::name)>(                                                \
        lateLibrarySymbol(libraries, #name, kFfmpegPurpose));                                      \
    all = all && lib.name != nullptr;
    HALVERN_FFMPEG_FUNCTIONS(HALVERN_FFMPEG_RESOLVE)
#undef HALVERN_FFMPEG_RESOLVE
    lib.loaded = all;
    return lib;
}

} // namespace

const FfmpegLib& ffmpeg()
{
    static const FfmpegLib lib = loadFfmpegLib();
    return lib;
}

} // namespace media
} // namespace svc
