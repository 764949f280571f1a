#pragma once

// The data folder's own small files (key, first-run password, settings, log):
// read only when they are regular files of a sane size, so that a FIFO or a
// device put in their place cannot hang or flood a start; created owner-only
// and whole, so that a kill never leaves a half-written one behind.

#include <QByteArray>
#include <QString>

namespace svc {

enum class FileCheck { Ok, Missing, NotRegular, TooLarge, Unreadable };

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

// Takes group and other rights off a file or folder the library keeps;
// a missing path or one of another owner is left alone.
void restrictToOwner(const QString& path);

} // namespace svc
