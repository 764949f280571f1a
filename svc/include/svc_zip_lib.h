#pragma once

// libzip, loaded the first time a zip archive is read or written (a settings
// package, a workbook) rather than with every program: linked, it and what it
// brings (OpenSSL's libcrypto, libbz2) were mapped and bound at each start
// before the login dialog could show.

#include "svc_export.h"

#include <zip.h>

// Every libzip function the library and the client call.
#define HALVERN_ZIP_FUNCTIONS(X)                                                                   \
    X(zip_close)                                                                                   \
    X(zip_discard)                                                                                 \
    X(zip_error_fini)                                                                              \
    X(zip_error_init)                                                                              \
    X(zip_fclose)                                                                                  \
    X(zip_fdopen)                                                                                  \
    X(zip_file_add)                                                                                \
    X(zip_file_get_external_attributes)                                                            \
    X(zip_fopen)                                                                                   \
    X(zip_fopen_index)                                                                             \
    X(zip_fread)                                                                                   \
    X(zip_get_name)                                                                                \
    X(zip_get_num_entries)                                                                         \
    X(zip_open)                                                                                    \
    X(zip_open_from_source)                                                                        \
    X(zip_source_buffer)                                                                           \
    X(zip_source_buffer_create)                                                                    \
    X(zip_source_close)                                                                            \
    X(zip_source_free)                                                                             \
    X(zip_source_keep)                                                                             \
    X(zip_source_open)                                                                             \
    X(zip_source_read)                                                                             \
    X(zip_source_stat)                                                                             \
    X(zip_stat)                                                                                    \
    X(zip_stat_index)                                                                              \
    X(zip_stat_init)

// The functions by their libzip names: SvcZip()->zip_open(...).
struct SvcZipLib
{
#define HALVERN_ZIP_MEMBER(name) decltype(&::name) name = nullptr;
    HALVERN_ZIP_FUNCTIONS(HALVERN_ZIP_MEMBER)
#undef HALVERN_ZIP_MEMBER
};

// libzip's functions, the library loaded at the first call; null (logged
// once) when it or one of the functions cannot be found, and then for the
// life of the process.
HALVERN_SVC_EXPORT const SvcZipLib* SvcZip();
