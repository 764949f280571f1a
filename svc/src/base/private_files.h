#pragma once

// The data folder's own small files (key, first-run password, settings, log):
// read only when they are regular files of a sane size, so that a FIFO or a
// device put in their place cannot hang or flood a start; created owner-only
// and whole, so that a kill never leaves a half-written one behind.

#include <QByteArray>
#include <QString>

#include <functional>

namespace svc {

enum class FileCheck { Ok, Missing, NotRegular, TooLarge, Unreadable };

// The INI files the library reads (simulator.ini, customization.ini) are
// handed to QSettings only when they are regular files of at most this size.
constexpr qint64 kMaxIniFileBytes = 1024 * 1024;

// Whether an INI file may be read: a regular file of at most
// kMaxIniFileBytes. A missing file is false without a log line; any other
// refusal is logged with its reason.
bool usableIniFile(const QString& path);

// Why a file cannot be used, for log lines ("is not a regular file", ...).
QString describe(FileCheck check);

// Whether path (links followed) is a regular file of at most maxBytes.
FileCheck checkRegularFile(const QString& path, qint64 maxBytes);

// Reads a regular file of at most maxBytes; the open never blocks.
FileCheck readRegularFile(const QString& path, qint64 maxBytes, QByteArray& out);

// Creates path owner-only with these bytes, or fails without touching an
// existing file: the bytes go to a temporary file beside it, are synced and
// renamed into place without replacing anything. 0 on success, EEXIST when
// the file exists, another errno value on failure.
int createPrivateFile(const QString& path, const QByteArray& bytes);
// Writes size bytes to fd, again after an interrupted or short write; false
// with errno set on a failure.
bool writeWhole(int fd, const char* data, size_t size);
// The same with the contents put in by write, handed the new file open for
// writing at offset 0; false from it (errno telling why, EIO if unset) fails
// the whole.
int createPrivateFile(const QString& path, const std::function<bool(int fd)>& write);

// Takes group and other rights off a file or folder the library keeps;
// a missing path or one of another owner is left alone.
void restrictToOwner(const QString& path);
// The same for a folder and everything below it (links are not followed).
void restrictTreeToOwner(const QString& folder);

// Makes folder (mkpath) and takes group and other rights off it and off each
// folder between it and the data folder it lies in. False when it cannot be
// made.
bool makePrivateFolder(const QString& dataFolder, const QString& folder);

} // namespace svc
