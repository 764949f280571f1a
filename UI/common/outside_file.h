#pragma once

// Files named from outside: the file an import reads and the pictures its
// rows name. A path in a file may name a FIFO (whose open or read waits for a
// writer that never comes), a device that never ends (/dev/zero), a socket or
// a folder, and a file may grow while it is read. So a path is looked at
// before it is opened, and only a regular file is opened at all: opened
// without waiting, looked at again through what was opened (the path may have
// changed meanwhile), and read in bounded chunks up to its limit, polling a
// stop request between chunks.

#include <QByteArray>
#include <QString>

#include <functional>

class QFile;

namespace OutsideFile {

enum class Result {
    Ok,
    // Nothing at the path, or a path that cannot be looked at.
    Missing,
    // A FIFO, a device, a socket or a folder.
    NotRegular,
    // Larger than the reader's limit (or grown beyond it while read).
    TooLarge,
    // A regular file that cannot be opened or read.
    Unreadable,
    Stopped,
};

using StopCheck = std::function<bool()>;

// The descriptor of path opened for reading when it names a regular file (a
// link to one counts), with its size; -1 and the reason otherwise. The caller
// closes it.
int OpenRegular(const QString& path, Result& why, qint64* size = nullptr);

// The same into a QFile that owns the descriptor and closes it.
Result Open(const QString& path, QFile& file);

// The whole content of a regular file of at most maxBytes bytes.
Result Read(const QString& path, qint64 maxBytes, QByteArray& bytes,
            const StopCheck& stopped = StopCheck());

} // namespace OutsideFile
