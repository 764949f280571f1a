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

} // namespace svc
