#include "vehicle/vehicle_files.h"

#include "common/export_picture_file.h"
#include "common/export_picture_name.h"

#include <QFileInfo>

namespace VehicleFiles {

QString SafeFileName(const QString& name, const QString& fallback)
{
    // Both separators count: a name written on another system keeps its own.
    QString base = name.mid(
        qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1);
    for (QChar& c : base)
        if (c.unicode() < 0x20 || QStringLiteral(":*?\"<>|").contains(c))
            c = QLatin1Char('_');
    while (base.startsWith(QLatin1Char('.')))
        base.remove(0, 1);
    base = base.trimmed();
    return base.isEmpty() ? fallback : base;
}

QString SavePicture(const QString& folder, const QString& name, const QByteArray& bytes,
                    const QString& fallback, QSet<QString>& taken)
{
    if (bytes.isEmpty() || name.isEmpty())
        return QString();
    const QString unique = ExportPictureName(SafeFileName(name, fallback), taken);
    if (unique.isEmpty())
        return QString();
    const QString path = folder + unique;
    if (!WriteExportFile(path, bytes))
        return QString();
    return QFileInfo(path).absoluteFilePath();
}

} // namespace VehicleFiles
