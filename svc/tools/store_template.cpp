// Makes the template of a new store when the library is built: the database
// the store's migrations make on an empty file, written out as a sparse image
// in a C++ source that the library compiles in (kStoreTemplate, store/schema.h).
//
//   store_template <output.cpp> <work database>
//
// The database is made as Store::open and Store::migrate make a new store
// (write-ahead log, foreign keys on, every step in one transaction), then
// checkpointed so that all of it is in the main file, which a new store is a
// copy of. Exits non-zero, leaving the output as it was, on any failure.

#include "store/schema.h"
#include "store/store.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

#include <sqlite3.h>

#include <cstdio>
#include <string>

namespace {

bool run(sqlite3* db, const char* sql)
{
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) == SQLITE_OK)
        return true;
    std::fprintf(stderr, "store_template: %s: %s\n", sql, err ? err : sqlite3_errmsg(db));
    sqlite3_free(err);
    return false;
}

bool makeStore(sqlite3* db)
{
    if (!run(db, "PRAGMA journal_mode=WAL") || !run(db, "PRAGMA foreign_keys=ON")
        || !run(db, "BEGIN IMMEDIATE"))
        return false;
    std::string error;
    if (const int failed = svc::applyMigrations(db, 0, &error)) {
        std::fprintf(stderr, "store_template: migration to %d failed: %s\n", failed, error.c_str());
        return false;
    }
    if (!run(db, "COMMIT") || !run(db, "PRAGMA wal_checkpoint(TRUNCATE)"))
        return false;
    // The store checks a database of the current schema later than one it
    // migrates: what it is handed must already pass.
    sqlite3_stmt* st = nullptr;
    bool healthy = false;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK
        && sqlite3_step(st) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        healthy = text && std::string(text) == "ok";
    }
    sqlite3_finalize(st);
    if (!healthy)
        std::fprintf(stderr, "store_template: the new database fails its integrity check\n");
    return healthy;
}

QByteArray cppSource(const QByteArray& image)
{
    QByteArray out;
    out += "// Made by store_template from the store's migrations when the library is\n"
           "// built; not to be edited.\n\n"
           "#include \"store/schema.h\"\n\n"
           "namespace svc {\n\n"
           "const unsigned char kStoreTemplate[] = {";
    for (int i = 0; i < image.size(); ++i) {
        out += (i % 16 == 0) ? "\n    " : " ";
        out += "0x" + QByteArray::number(static_cast<unsigned char>(image[i]), 16) + ',';
    }
    out += "\n};\n\nconst int kStoreTemplateSize = sizeof(kStoreTemplate);\n\n"
           "} // namespace svc\n";
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: store_template <output.cpp> <work database>\n");
        return 2;
    }
    const QString output = QFile::decodeName(argv[1]);
    const QString work = QFile::decodeName(argv[2]);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const QString file = work + QLatin1String(suffix);
        if (QFile::exists(file) && !QFile::remove(file)) {
            std::fprintf(stderr, "store_template: cannot remove %s\n", qPrintable(file));
            return 1;
        }
    }

    sqlite3* db = nullptr;
    bool made = sqlite3_open_v2(QFile::encodeName(work).constData(), &db,
                                SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
                    == SQLITE_OK
                && makeStore(db);
    // The last connection's close folds the log into the main file and
    // removes it.
    if (db && sqlite3_close(db) != SQLITE_OK)
        made = false;
    if (!made)
        return 1;

    QFile in(work);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "store_template: cannot read %s\n", qPrintable(work));
        return 1;
    }
    const QByteArray database = in.readAll();
    in.close();
    if (QFile::exists(work + QLatin1String("-wal")) || database.size() < 100) {
        std::fprintf(stderr, "store_template: %s is not whole in its main file\n",
                     qPrintable(work));
        return 1;
    }
    if (svc::headerSchemaVersion(database.constData(), size_t(database.size()))
        != svc::Store::kSchemaVersion) {
        std::fprintf(stderr, "store_template: the migrations end at another version than %d\n",
                     svc::Store::kSchemaVersion);
        return 1;
    }

    QSaveFile out(output);
    if (!out.open(QIODevice::WriteOnly) || out.write(cppSource(svc::sparseImage(database))) < 0
        || !out.commit()) {
        std::fprintf(stderr, "store_template: cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
