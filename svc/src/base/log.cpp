/*
 * Appends diagnostic lines to a log file and rotates it by size. svcLog adds the process and
 * thread ids and hands over to SvcLifetime::SysLog, which asks logFilePath for the target, builds
 * one line and appends it. One mutex guards both the folder override and the file work; it is not
 * recursive, so logFilePath must not be called while it is held.
 */
#include "base/log.h"

#include "base/private_files.h"
#include "common_util.h"
#include "svc_lifetime.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <mutex>

#include <sys/syscall.h>
#include <unistd.h>

namespace svc {
namespace {

constexpr qint64 kMaxLogBytes = 4 * 1024 * 1024;
constexpr int kKeptLogs = 4;

std::mutex& logMutex()
{
    static std::mutex m;
    return m;
}

QString& folderOverride()
{
    static QString f;
    return f;
}

void rotate(const QString& path)
{
    // Works from the oldest name down, so that each target is free before a file moves onto it:
    // ".3" is removed, ".2" becomes ".3", ".1" becomes ".2" and the live file becomes ".1".
    for (int i = kKeptLogs - 1; i >= 1; --i) {
        const QString from = i == 1 ? path : path + QLatin1Char('.') + QString::number(i - 1);
        const QString to = path + QLatin1Char('.') + QString::number(i);
        QFile::remove(to);
        QFile::rename(from, to);
    }
}

} // namespace

void setLogFolder(const QString& folder)
{
    std::lock_guard<std::mutex> lock(logMutex());
    folderOverride() = folder;
}

QString logFilePath()
{
    QString folder;
    {
        std::lock_guard<std::mutex> lock(logMutex());
        folder = folderOverride();
    }
    if (folder.isEmpty())
        folder = CCommonUtil::GetDefaultDataPath() + QStringLiteral("log");
    return QDir(folder).filePath(QStringLiteral("halvern.log"));
}

void svcLog(unsigned int level, const char* src, unsigned int line, const QString& text)
{
    SvcLifetime::SysLog(static_cast<unsigned long>(::getpid()),
                        static_cast<unsigned long>(::syscall(SYS_gettid)), level, src, line, text);
}

} // namespace svc

void SvcLifetime::SysLog(unsigned long pid, unsigned long tid, unsigned int level, const char* src,
                         unsigned int line, const QString& text)
{
    const QString path = svc::logFilePath();
    // One line per call; line breaks inside the text would forge further lines.
    QString clean = text;
    clean.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    // The text is filled in last, so a "%1" inside it stays as written and is not taken for a
    // placeholder.
    const QByteArray entry = QStringLiteral("%1 %2 %3 L%4 %5:%6 %7\n")
                                 .arg(QDateTime::currentDateTime().toString(
                                     QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")))
                                 .arg(pid)
                                 .arg(tid)
                                 .arg(level)
                                 .arg(QString::fromUtf8(src ? src : "?"))
                                 .arg(line)
                                 .arg(clean)
                                 .toUtf8();

    std::lock_guard<std::mutex> lock(svc::logMutex());
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo::exists(folder)) {
        QDir().mkpath(folder);
        svc::restrictToOwner(folder);
    }
    // An entry that fills the file to exactly 4194304 bytes still goes in; one byte more rotates
    // first.
    if (QFileInfo(path).size() + entry.size() > svc::kMaxLogBytes)
        svc::rotate(path);
    QFile f(path);
    // Asked before the open, which creates the file; after a rotation the path is free again, so
    // the new file gets its rights too.
    const bool fresh = !f.exists();
    if (f.open(QIODevice::WriteOnly | QIODevice::Append)) {
        // Names, addresses and failed logins are no one else's business.
        if (fresh)
            f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        f.write(entry);
    }
}
