/*
 * WriteExportPicture() settles name and folder, then hands the bytes to WriteExportFile(), which
 * notes the folder in a set shared by the process behind one mutex. SyncExportFiles() takes the
 * folders of one table out of that set and syncs them, so it has to run after the table's last
 * picture is written.
 */
#include "common/export_picture_file.h"

#include "common/client_log.h"
#include "common/export_picture_name.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Export threads of several pages may write at once.
QMutex& unsyncedLock()
{
    static QMutex lock;
    return lock;
}

QSet<QString>& unsyncedFolders()
{
    static QSet<QString> folders;
    return folders;
}

} // namespace

bool WriteExportFile(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    // Hidden, beside its name: a reader of the folder never takes it for a
    // picture, and the rename stays on one file system.
    const QString part = folder + QStringLiteral("/.") + info.fileName() + QStringLiteral(".part");
    QFile file(part);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The flush hands buffered bytes to the system now, so that a full disk shows up before the
    // rename and not after it.
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    // rename() replaces an existing file in one step; if anything failed before it, the old file
    // has not been touched and only the part file is removed.
    if (!written || file.error() != QFileDevice::NoError
        || std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData())
               != 0) {
        QFile::remove(part);
        return false;
    }
    QMutexLocker lock(&unsyncedLock());
    unsyncedFolders().insert(folder);
    return true;
}

bool SyncExportFiles(const QString& tableFolder)
{
    const QString root = QDir(tableFolder).absolutePath();
    // The closing slash keeps a sibling out: for /out/a, the folder /out/a/pics matches and
    // /out/ab does not.
    const QString below = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    QSet<QString> folders;
    {
        QMutexLocker lock(&unsyncedLock());
        for (auto it = unsyncedFolders().begin(); it != unsyncedFolders().end();) {
            if (*it == root || it->startsWith(below)) {
                // Taken out under the lock but synced after its release, so other exports need not
                // wait for the disk. A folder written into meanwhile is entered again for the next
                // call.
                folders.insert(*it);
                it = unsyncedFolders().erase(it);
            } else {
                ++it;
            }
        }
    }
    bool synced = true;
    for (const QString& folder : folders) {
        const int fd = ::open(QFile::encodeName(folder).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // A folder gone since (the user removed it) has nothing left to sync.
        if (fd < 0 && errno == ENOENT)
            continue;
        if (fd < 0 || ::syncfs(fd) != 0) {
            UiLog(3, "UI/export_picture_file", __LINE__,
                  QStringLiteral("Syncing the exported files of [%1] failed").arg(folder));
            synced = false;
        }
        if (fd >= 0)
            ::close(fd);
    }
    return synced;
}

QStringList UnsyncedExportFolders()
{
    QMutexLocker lock(&unsyncedLock());
    return QStringList(unsyncedFolders().cbegin(), unsyncedFolders().cend());
}

QString WriteExportPicture(const QString& folder, const QString& recorded, const QByteArray& bytes,
                           QSet<QString>& taken, const char* logSource)
{
    QString name = recorded;
    if (!name.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive))
        name += QStringLiteral(".jpg");
    name = ExportPictureName(name, taken);
    // An empty recorded name has become ".jpg" above, so that name counts as none.
    if (bytes.isEmpty() || name.isEmpty() || name == QLatin1String(".jpg")) {
        UiLog(4, logSource, __LINE__, QStringLiteral("Create Pic failed [%1]").arg(recorded));
        return QString();
    }
    if (!QDir().mkpath(folder))
        return QString();
    const QString path = QDir(folder).filePath(name);
    if (!WriteExportFile(path, bytes)) {
        UiLog(4, logSource, __LINE__, QStringLiteral("Open file [%1] failed").arg(path));
        return QString();
    }
    return path;
}
