#pragma once

// Schema migrations of the store, oldest first; entry n brings version n to n + 1.

#include <cstddef>
#include <string>

struct sqlite3;

namespace svc {

struct Migration
{
    int toVersion;
    const char* sql;
};

extern const Migration kMigrations[];
extern const int kMigrationCount;

// Runs the steps after fromVersion on db, each followed by its user_version,
// inside the caller's transaction: the store's update and the build's template
// of a new store apply the list alike. 0 when every step ran; otherwise the
// version of the step that failed, with SQLite's message in *error.
int applyMigrations(sqlite3* db, int fromVersion, std::string* error);

// The schema version (user_version) in the header of a database file's bytes;
// -1 for bytes that do not begin as an SQLite database.
int headerSchemaVersion(const char* data, size_t size);

// A new store as the migrations make it on an empty file, compressed with
// qCompress: made when the library is built (svc/tools/store_template.cpp),
// so that a first start writes one file instead of running every step.
extern const unsigned char kStoreTemplate[];
extern const int kStoreTemplateSize;

// The tables of the schema and the version that brought each: a database of
// some version lacking one of its tables is not (or no longer) ours.
struct SchemaTable
{
    const char* name;
    int sinceVersion;
};

extern const SchemaTable kSchemaTables[];
extern const int kSchemaTableCount;

} // namespace svc
