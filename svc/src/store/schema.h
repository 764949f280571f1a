#pragma once

// Schema migrations of the store, oldest first; entry n brings version n to n + 1.

namespace svc {

struct Migration
{
    int toVersion;
    const char* sql;
};

extern const Migration kMigrations[];
extern const int kMigrationCount;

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
