/*
 * Checks, reads, creates and restricts files through POSIX calls. Reading opens first and judges
 * the open descriptor, then reports a FileCheck; creating goes through a temporary file and
 * reports an errno value. The logger calls restrictToOwner while it holds its mutex, so that
 * function must not log: svcLog would wait for the same mutex.
 */
#include "base/private_files.h"

#include "base/log.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace svc {
namespace {

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// Judges the descriptor and not the path, so the file checked is the one then read. size is set
// only with Ok.
FileCheck checkOpen(int fd, qint64 maxBytes, qint64* size)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return FileCheck::Unreadable;
    if (!S_ISREG(st.st_mode))
        return FileCheck::NotRegular;
    if (st.st_size > maxBytes)
        return FileCheck::TooLarge;
    if (size)
        *size = st.st_size;
    return FileCheck::Ok;
}

// Renames without replacing an existing target; where the file system cannot
// do that in one step, a hard link gives the same guarantee.
int renameNoReplace(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    // These two errors mean that the flag is not supported here; any other, EEXIST among them, is
    // the final answer.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // link fails with EEXIST when the target exists. Once it succeeds the file has both names, and
    // dropping the old one completes the move.
    if (::link(from.constData(), to.constData()) != 0)
        return errno;
    ::unlink(from.constData());
    return 0;
}

} // namespace

QString describe(FileCheck check)
{
    switch (check) {
    case FileCheck::Ok: return QStringLiteral("is usable");
    case FileCheck::Missing: return QStringLiteral("is missing");
    case FileCheck::NotRegular: return QStringLiteral("is not a regular file");
    case FileCheck::TooLarge: return QStringLiteral("is too large");
    case FileCheck::Unreadable: return QStringLiteral("cannot be read");
    }
    return QString();
}

// Only ENOENT counts as Missing; a parent folder that may not be searched gives Unreadable.
FileCheck checkRegularFile(const QString& path, qint64 maxBytes)
{
    struct stat st;
    if (::stat(native(path).constData(), &st) != 0)
        return errno == ENOENT ? FileCheck::Missing : FileCheck::Unreadable;
    if (!S_ISREG(st.st_mode))
        return FileCheck::NotRegular;
    if (st.st_size > maxBytes)
        return FileCheck::TooLarge;
    return ::access(native(path).constData(), R_OK) == 0 ? FileCheck::Ok : FileCheck::Unreadable;
}

bool usableIniFile(const QString& path)
{
    const FileCheck check = checkRegularFile(path, kMaxIniFileBytes);
    if (check != FileCheck::Ok && check != FileCheck::Missing)
        svcLog(4, "svc/files", __LINE__,
               QStringLiteral("Settings file %1 %2; not read").arg(path, describe(check)));
    return check == FileCheck::Ok;
}

FileCheck readRegularFile(const QString& path, qint64 maxBytes, QByteArray& out)
{
    // Cleared first, so any result but Ok leaves out empty.
    out.clear();
    // Non-blocking: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? FileCheck::Missing : FileCheck::Unreadable;
    qint64 size = 0;
    FileCheck rc = checkOpen(fd, maxBytes, &size);
    if (rc == FileCheck::Ok) {
        // One byte more than the size tells a file that grew meanwhile.
        QByteArray buf(int(size) + 1, '\0');
        qint64 got = 0;
        while (got < buf.size()) {
            const ssize_t n = ::read(fd, buf.data() + got, size_t(buf.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                rc = FileCheck::Unreadable;
                break;
            }
            // The end of the file, perhaps before the size seen earlier; out is then cut to the
            // bytes really read.
            if (n == 0)
                break;
            got += n;
        }
        // With maxBytes 100 and a file of 100 bytes that grew, the buffer of 101 fills up and 101
        // > 100 refuses it.
        if (rc == FileCheck::Ok && got > maxBytes)
            rc = FileCheck::TooLarge;
        if (rc == FileCheck::Ok)
            out = buf.left(int(got));
    }
    ::close(fd);
    return rc;
}

// Each write starts where the last one stopped: if 4 of 10 bytes were taken, the next call offers
// 6 from offset 4.
bool writeWhole(int fd, const char* data, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno, so one is supplied for the caller.
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

int createPrivateFile(const QString& path, const QByteArray& bytes)
{
    return createPrivateFile(
        path, [&bytes](int fd) { return writeWhole(fd, bytes.constData(), size_t(bytes.size())); });
}

int createPrivateFile(const QString& path, const std::function<bool(int fd)>& write)
{
    const QByteArray target = native(path);
    // Only spares the work when the file is already there; a target that appears later is still
    // caught by renameNoReplace.
    if (::access(target.constData(), F_OK) == 0)
        return EEXIST;
    // Beside the target, so that the rename stays within one file system. mkstemp fills in the X's
    // in place, and temp then holds the real name.
    QByteArray temp = target + ".XXXXXX";
    const int fd = ::mkstemp(temp.data()); // 0600
    if (fd < 0)
        return errno;
    // Keeps a stale value from being reported when write fails without setting errno; that case
    // becomes EIO.
    errno = 0;
    const bool ok = write(fd);
    int err = ok ? 0 : errno ? errno : EIO;
    // Synced before the rename, so the final name is not given to contents that have yet to reach
    // the disk.
    if (ok && ::fsync(fd) != 0)
        err = errno;
    if (::close(fd) != 0 && !err)
        err = errno;
    if (!err)
        err = renameNoReplace(temp, target);
    // The temporary file goes after any failure. The error was saved in err before, so unlink
    // cannot change what is returned.
    if (err)
        ::unlink(temp.constData());
    return err;
}

// Uses lstat, so a symbolic link is seen as itself and left alone. The mask keeps only the owner's
// bits: 0644 becomes 0600, 0755 becomes 0700, and 0440 becomes 0400.
void restrictToOwner(const QString& path)
{
    const QByteArray p = native(path);
    struct stat st;
    if (::lstat(p.constData(), &st) != 0 || st.st_uid != ::geteuid())
        return;
    // Only takes rights away: an owner's own stricter choice stays.
    if ((S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)) && (st.st_mode & 077) != 0)
        ::chmod(p.constData(), st.st_mode & 0700);
}

void restrictTreeToOwner(const QString& folder)
{
    restrictToOwner(folder);
    // Without the Hidden filter, files whose names start with a dot would keep their group and
    // other rights.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        restrictToOwner(it.next());
}

bool makePrivateFolder(const QString& dataFolder, const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    // The closing slash ends the climb below the data folder and keeps "/data2" from matching
    // "/data". For "/data/a/b" the loop restricts "/data/a/b" and "/data/a", then stops at
    // "/data". A folder outside the data folder is made, but its rights stay as they are.
    const QString top = QDir::cleanPath(dataFolder) + QLatin1Char('/');
    for (QString p = QDir::cleanPath(folder); p.startsWith(top); p = QFileInfo(p).path())
        restrictToOwner(p);
    return true;
}

} // namespace svc
