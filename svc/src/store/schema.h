#pragma once

// Schema migrations of the store, oldest first; entry n brings version n to n + 1.

#include <QByteArray>

#include <cstddef>
#include <functional>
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

// A new store as the migrations make it on an empty file, as a sparse image
// (below): made when the library is built (svc/tools/store_template.cpp), so
// that a first start writes one file instead of running every step.
extern const unsigned char kStoreTemplate[];
extern const int kStoreTemplateSize;

// A file's bytes as its size and the runs between its longer stretches of
// zeros: the size, then per run its offset and length (each 4 bytes,
// little-endian) and its bytes, in the file's order. A new store's 750 KB are
// some 40 KB of runs, written out without unpacking the whole first.
QByteArray sparseImage(const QByteArray& bytes);
// The first count bytes of the file an image describes (fewer if the file
// is shorter); empty for an image that is not one.
QByteArray sparseImageHead(const unsigned char* image, size_t size, size_t count);
// Hands the file an image describes to write, in order and in pieces of at
// most 64 KB, zeros and all; false for an image that is not one (nothing
// handed over) or as soon as write returns false.
bool expandSparseImage(const unsigned char* image, size_t size,
                       const std::function<bool(const char* bytes, size_t count)>& write);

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
