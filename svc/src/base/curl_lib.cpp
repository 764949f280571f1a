#include "base/curl_lib.h"

#include "base/late_library.h"

#include <type_traits>
#include <vector>

namespace svc {

const CurlLib& curlLib(const char* purpose)
{
    // The first caller's purpose names the load in the log; curl_global_init
    // is not thread-safe, which the static's initialisation makes it.
    static const CurlLib curl = [purpose] {
        CurlLib c;
        void* lib = openLateLibrary("libcurl.so.4", purpose);
        if (!lib)
            return c;
        const std::vector<void*> libs{lib};
        const auto find = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(
                lateLibrarySymbol(libs, name, purpose));
            return fn != nullptr;
        };
        decltype(&::curl_global_init) globalInit = nullptr;
        c.loaded = find(globalInit, "curl_global_init") && find(c.easy_cleanup, "curl_easy_cleanup")
                   && find(c.easy_init, "curl_easy_init")
                   && find(c.easy_perform, "curl_easy_perform")
                   && find(c.easy_setopt, "curl_easy_setopt")
                   && find(c.easy_getinfo, "curl_easy_getinfo")
                   && find(c.easy_strerror, "curl_easy_strerror")
                   && find(c.slist_append, "curl_slist_append")
                   && find(c.slist_free_all, "curl_slist_free_all")
                   && globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        return c;
    }();
    return curl;
}

} // namespace svc
