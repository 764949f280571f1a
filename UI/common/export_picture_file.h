#pragma once

// A record's picture written into an export's picture folder, under the
// name the record gives it (ExportPictureName: file-name part only, unique
// among the names taken), with ".jpg" added when it lacks it. The folder is
// made when missing and the file written whole or not at all.

#include <QByteArray>
#include <QSet>
#include <QString>

// The written file's path; "" when there are no bytes, no usable name or the
// file could not be written (logged under logSource).
QString WriteExportPicture(const QString& folder, const QString& recorded, const QByteArray& bytes,
                           QSet<QString>& taken, const char* logSource);
