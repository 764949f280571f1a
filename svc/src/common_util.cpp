#include "common_util.h"

#include "base/private_files.h"
#include "core/secrets.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include <cmath>

namespace {

QString withSeparator(QString path)
{
    path = QDir::cleanPath(path);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

} // namespace

QString CCommonUtil::GetModulePath()
{
    const QByteArray env = qgetenv("HALVERN_MODULE_DIR");
    if (!env.isEmpty())
        return withSeparator(QString::fromLocal8Bit(env));
    // The program's folder as QCoreApplication::applicationDirPath() finds it
    // (from /proc/self/exe), without asking the application object: the
    // client's start reads its skin on a second thread while the GUI thread
    // is still making that object.
    static const QString programFolder = withSeparator(QFileInfo(QStringLiteral("/proc/self/exe"))
                                                           .canonicalFilePath()
                                                           .section(QLatin1Char('/'), 0, -2));
    return programFolder;
}

QString CCommonUtil::GetDefaultDataPath()
{
    QString path;
    const QByteArray env = qgetenv("HALVERN_DATA_DIR");
    if (!env.isEmpty())
        path = QString::fromLocal8Bit(env);
    else
        path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
               + QStringLiteral("/Halvern");
    path = withSeparator(path);
    // The folder holds password hashes, the key and the log: owner-only when
    // the library makes it, and the default folder (ours by name) always; a
    // folder an operator chose keeps the rights given to it.
    const bool existed = QFileInfo::exists(path);
    if (!existed)
        QDir().mkpath(path);
    if (!existed || env.isEmpty())
        svc::restrictToOwner(path);
    return path;
}

QString CCommonUtil::GetPicTempDir()
{
    const QString dir = GetDefaultDataPath() + QStringLiteral("Picture/");
    QDir().mkpath(dir);
    return dir;
}

QString CCommonUtil::GetLitPicTempDir()
{
    const QString dir = GetDefaultDataPath() + QStringLiteral("Thumbnail/");
    QDir().mkpath(dir);
    return dir;
}

void CCommonUtil::FindPicFilesInDir(const QString& dir, QStringList& files)
{
    const QStringList filters = {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
                                 QStringLiteral("*.png"), QStringLiteral("*.bmp")};
    const auto names = QDir(dir).entryList(filters, QDir::Files, QDir::Name);
    for (const QString& n : names)
        files.append(n);
}

QString CCommonUtil::GetSubVersion(const QString& text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    return parts.mid(0, 3).join(QLatin1Char('.'));
}

QString CCommonUtil::GenSameFileName(const QString& folder, const QString& base)
{
    const QDir dir(folder);
    if (!dir.exists(base))
        return base;
    for (int i = 1; i < 100000; ++i) {
        const QString candidate = NumberedFileName(base, i);
        if (!dir.exists(candidate))
            return candidate;
    }
    return base;
}

QString CCommonUtil::NumberedFileName(const QString& base, int number)
{
    const QFileInfo info(base);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    // One pass: a "%1" in a name (a channel's, a camera's) is text, where a
    // second arg() would take it for a place to fill.
    return QStringLiteral("%1(%2)%3").arg(info.completeBaseName(), QString::number(number), suffix);
}

QString CCommonUtil::GetFilePath(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash + 1);
}

QString CCommonUtil::GetFileName(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

int CCommonUtil::FindFileExists(const QString& path)
{
    return QFileInfo::exists(path) ? 1 : 0;
}

QString CCommonUtil::GetRecordFileChnName(const QString& fileName)
{
    const QFileInfo info(QDir::fromNativeSeparators(fileName));
    QString stem = info.completeBaseName();
    static const QRegularExpression counter(QStringLiteral("\\(\\d+\\)$"));
    stem.remove(counter);
    if (stem.isEmpty())
        return info.fileName();
    return info.suffix().isEmpty() ? stem : stem + QLatin1Char('.') + info.suffix();
}

unsigned int CCommonUtil::ToULongIp(const std::string& ip)
{
    const QStringList parts = QString::fromStdString(ip).trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4)
        return 0;
    unsigned int value = 0;
    for (const QString& p : parts) {
        bool ok = false;
        const int octet = p.toInt(&ok);
        if (!ok || octet < 0 || octet > 255 || p.isEmpty() || p.size() > 3)
            return 0;
        value = (value << 8) | static_cast<unsigned int>(octet);
    }
    return value;
}

int CCommonUtil::ClearTextEncrypt(const QString& clear, QString& stored)
{
    return svc::encryptSecret(clear, stored);
}

QString CCommonUtil::ClearTextDecrypt(const QString& stored)
{
    return svc::decryptSecret(stored);
}

int CCommonUtil::Encrypt(const std::string& clear, std::string& out)
{
    QString stored;
    const int rc = svc::encryptSecret(QString::fromStdString(clear), stored);
    out = stored.toStdString();
    return rc;
}

void CCommonUtil::Decrypt(const std::string& stored, std::string& out)
{
    out = svc::decryptSecret(QString::fromStdString(stored)).toStdString();
}

QString CCommonUtil::GetLocalTimeString(int secs)
{
    return QDateTime::fromSecsSinceEpoch(secs).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

std::string CCommonUtil::GetLocalTimeString3(int secs)
{
    return QDateTime::fromSecsSinceEpoch(static_cast<unsigned int>(secs))
        .toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"))
        .toStdString();
}

void CCommonUtil::SetDateTimeByType(int type, QDateTime& start, QDateTime& end)
{
    SetDateTimeByType(type, QDate::currentDate(), start, end);
}

void CCommonUtil::SetDateTimeByType(int type, const QDate& today, QDateTime& start, QDateTime& end)
{
    const int days = type == 2 ? 7 : type == 3 ? 30 : type == 4 ? 90 : 1;
    start = QDateTime(today.addDays(1 - days), QTime(0, 0));
    end = QDateTime(today.addDays(1), QTime(0, 0));
}

void CCommonUtil::SecCountToString2(int secs, std::string& out)
{
    const int total = secs < 0 ? 0 : secs;
    out = QStringLiteral("%1:%2:%3")
              .arg(total / 3600, 2, 10, QLatin1Char('0'))
              .arg(total / 60 % 60, 2, 10, QLatin1Char('0'))
              .arg(total % 60, 2, 10, QLatin1Char('0'))
              .toStdString();
}

void CCommonUtil::GetCurTime(int& secs)
{
    secs = static_cast<int>(QDateTime::currentSecsSinceEpoch());
}

void CCommonUtil::ConvertFolderPath(const QString& in, QString& out)
{
    if (in.isEmpty()) {
        out.clear();
        return;
    }
    // A folder keeps its closing separator: settings store folders as "…/".
    QString cleaned = QDir::cleanPath(in);
    const bool folder = in.endsWith(QLatin1Char('/')) || in.endsWith(QLatin1Char('\\'));
    if (folder && !cleaned.endsWith(QLatin1Char('/')))
        cleaned += QLatin1Char('/');
    out = QDir::toNativeSeparators(cleaned);
}

void CCommonUtil::SelectAssignedFile(const QString& file)
{
    if (file.isEmpty())
        return;
    // Portable file browsers cannot pre-select an entry: open the folder that holds it.
    const QFileInfo info(QDir::fromNativeSeparators(file));
    QDesktopServices::openUrl(QUrl::fromLocalFile(info.absolutePath()));
}

namespace {

double playbackFactor(int speed)
{
    switch (speed) {
    case 1: return 0.25;
    case 2: return 0.5;
    case 3: return 1;
    case 4: return 2;
    case 5: return 4;
    case 6: return 8;
    case 7: return 16;
    default: break;
    }
    if (speed >= 201 && speed <= 208)
        return double(1 << (speed - 200));
    if (speed >= 101 && speed <= 107)
        return -playbackFactor(speed - 100);
    if (speed >= 301 && speed <= 308)
        return -playbackFactor(speed - 100);
    return 0;
}

} // namespace

int CCommonUtil::IsPlayForward(int speed)
{
    return playbackFactor(speed) > 0 ? 1 : 0;
}

double CCommonUtil::GetPlaybackSpeedMagnification(int speed)
{
    return std::abs(playbackFactor(speed));
}
