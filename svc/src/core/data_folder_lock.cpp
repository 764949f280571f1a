#include "core/data_folder_lock.h"

#include "base/log.h"
#include "base/private_files.h"
#include "svc_errors.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace svc {
namespace {

std::mutex g_lockMutex;
int g_lockFd = -1;
QString g_lockFolder;

void releaseLocked()
{
    if (g_lockFd >= 0) {
        // Closing the descriptor ends the lock; the file stays for the next start.
        ::close(g_lockFd);
        g_lockFd = -1;
    }
    g_lockFolder.clear();
}

// The holder's process id is written over the first line in place, padded to
// one width: cutting the file first makes the start wait for the file system's
// journal, which a busy disk holds for a long time.
constexpr int kPidWidth = 20;

// The process id the holder wrote, for the log line of a refused start: its
// first line; what follows is left from what the file held before.
QString holderOf(int fd)
{
    char buf[kPidWidth + 2] = {};
    const ssize_t n = ::pread(fd, buf, sizeof(buf) - 1, 0);
    if (n <= 0)
        return QStringLiteral("unknown");
    QByteArray pid(buf, int(n));
    const int end = pid.indexOf('\n');
    if (end >= 0)
        pid.truncate(end);
    pid = pid.trimmed();
    bool ok = false;
    pid.toLongLong(&ok);
    return ok ? QString::fromLatin1(pid) : QStringLiteral("unknown");
}

} // namespace

int lockDataFolder(const QString& folder)
{
    std::lock_guard<std::mutex> guard(g_lockMutex);
    if (g_lockFd >= 0 && g_lockFolder == folder)
        return 0;
    releaseLocked();
    const QString path = folder + QLatin1String(kDataFolderLockName);
    // Not inherited by the programs the library runs: a child that outlives
    // the library must not keep its folder locked.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        svcLog(5, "svc/lifetime", __LINE__,
               QStringLiteral("Cannot make the data folder's lock %1: %2")
                   .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
        return SvcErr::IO_FAILED;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        if (err == EWOULDBLOCK) {
            svcLog(5, "svc/lifetime", __LINE__,
                   QStringLiteral("Data folder %1 is in use by another running library "
                                  "(process %2): this start is refused")
                       .arg(folder, holderOf(fd)));
            ::close(fd);
            return SvcErr::DATA_FOLDER_IN_USE;
        }
        svcLog(5, "svc/lifetime", __LINE__,
               QStringLiteral("Cannot lock the data folder's lock %1: %2")
                   .arg(path, QString::fromLocal8Bit(std::strerror(err))));
        ::close(fd);
        return SvcErr::IO_FAILED;
    }
    const QByteArray pid = QByteArray::number(qint64(::getpid())).leftJustified(kPidWidth) + '\n';
    if (!writeWhole(fd, pid.constData(), size_t(pid.size())))
        svcLog(3, "svc/lifetime", __LINE__,
               QStringLiteral("Cannot write the process id into %1").arg(path));
    g_lockFd = fd;
    g_lockFolder = folder;
    return 0;
}

void unlockDataFolder()
{
    std::lock_guard<std::mutex> guard(g_lockMutex);
    releaseLocked();
}

} // namespace svc
