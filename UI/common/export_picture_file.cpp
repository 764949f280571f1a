#include "common/export_picture_file.h"

#include "common/client_log.h"
#include "common/export_picture_name.h"

#include <QDir>
#include <QSaveFile>

QString WriteExportPicture(const QString& folder, const QString& recorded, const QByteArray& bytes,
                           QSet<QString>& taken, const char* logSource)
{
    QString name = recorded;
    if (!name.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive))
        name += QStringLiteral(".jpg");
    name = ExportPictureName(name, taken);
    if (bytes.isEmpty() || name.isEmpty() || name == QLatin1String(".jpg")) {
        UiLog(4, logSource, __LINE__, QStringLiteral("Create Pic failed [%1]").arg(recorded));
        return QString();
    }
    if (!QDir().mkpath(folder))
        return QString();
    const QString path = QDir(folder).filePath(name);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        UiLog(4, logSource, __LINE__, QStringLiteral("Open file [%1] failed").arg(path));
        return QString();
    }
    return path;
}
