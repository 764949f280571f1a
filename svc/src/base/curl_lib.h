#pragma once

// libcurl as every part of the library that speaks a network protocol through
// it (mail's SMTP, the real cameras' HTTP) uses it: loaded and set up by its
// first user rather than with the program (it brings some thirty libraries of
// its own), its calls through one table. Its soname has stayed libcurl.so.4
// since 2006.

// curl.h's type-checking wrapper is a macro of the function's own name, which
// the table's members would meet.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

namespace svc {

struct CurlLib
{
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_perform) easy_perform = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;
    decltype(&::curl_slist_append) slist_append = nullptr;
    decltype(&::curl_slist_free_all) slist_free_all = nullptr;
    bool loaded = false;
};

// The table, loaded and globally initialised once (thread-safe); `loaded`
// false when the library or one of its functions is missing (logged with
// what it was wanted for, the first time).
const CurlLib& curlLib(const char* purpose);

} // namespace svc
