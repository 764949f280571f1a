#include "common/outside_file.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace OutsideFile {

namespace {

constexpr qint64 kChunkBytes = 64 * 1024;

Result outsideFileStatResult(int error)
{
    return error == EACCES ? Result::Unreadable : Result::Missing;
}

} // namespace

int OpenRegular(const QString& path, Result& why, qint64* size)
{
    if (path.isEmpty()) {
        why = Result::Missing;
        return -1;
    }
    const QByteArray name = QFile::encodeName(path);
    // Looked at before it is opened: opening a device or a FIFO may itself
    // do something (a tape rewinds, a writer is woken).
    struct stat before;
    if (::stat(name.constData(), &before) != 0) {
        why = outsideFileStatResult(errno);
        return -1;
    }
    if (!S_ISREG(before.st_mode)) {
        why = Result::NotRegular;
        return -1;
    }
    int fd;
    do
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        why = errno == ENOENT ? Result::Missing : Result::Unreadable;
        return -1;
    }
    // The path may name something else by now: what counts is what was opened.
    struct stat opened;
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        why = Result::NotRegular;
        return -1;
    }
    // A regular file never blocks; the flag only guarded the open.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (size)
        *size = qint64(opened.st_size);
    why = Result::Ok;
    return fd;
}

Result Open(const QString& path, QFile& file)
{
    Result why = Result::Ok;
    const int fd = OpenRegular(path, why);
    if (fd < 0)
        return why;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Result::Unreadable;
    }
    return Result::Ok;
}

Result Read(const QString& path, qint64 maxBytes, QByteArray& bytes, const StopCheck& stopped)
{
    bytes.clear();
    Result why = Result::Ok;
    qint64 size = 0;
    const int fd = OpenRegular(path, why, &size);
    if (fd < 0)
        return why;
    if (size > maxBytes) {
        ::close(fd);
        return Result::TooLarge;
    }
    bytes.reserve(int(size));
    // One byte past the limit tells a file that grew from one that ends there.
    Result result = Result::Ok;
    while (true) {
        if (stopped && stopped()) {
            result = Result::Stopped;
            break;
        }
        const qint64 room = maxBytes + 1 - bytes.size();
        if (room <= 0) {
            result = Result::TooLarge;
            break;
        }
        const int at = bytes.size();
        bytes.resize(at + int(qMin(kChunkBytes, room)));
        ssize_t n;
        do
            n = ::read(fd, bytes.data() + at, size_t(bytes.size() - at));
        while (n < 0 && errno == EINTR);
        if (n < 0) {
            bytes.resize(at);
            result = Result::Unreadable;
            break;
        }
        bytes.resize(at + int(n));
        if (n == 0)
            break;
    }
    ::close(fd);
    if (result != Result::Ok)
        bytes.clear();
    return result;
}

} // namespace OutsideFile
