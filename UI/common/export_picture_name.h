#pragma once

// The name an exported picture is written under in its picture folder: only
// the file-name part of the name a record gives (a record's name comes from
// outside, and no folder part may lead the file out of the folder), made
// unique among the names taken so far ("a.jpg", "a_2.jpg"); "" when no
// usable name is left.

#include <QFileInfo>
#include <QSet>
#include <QString>

inline QString ExportPictureName(const QString& recorded, QSet<QString>& taken)
{
    const QString base =
        QFileInfo(QString(recorded).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String(".."))
        return QString();
    QString name = base;
    const QFileInfo info(base);
    const QString stem = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int n = 2; taken.contains(name.toLower()); ++n)
        name = QStringLiteral("%1_%2%3").arg(stem, QString::number(n), suffix);
    taken.insert(name.toLower());
    return name;
}
