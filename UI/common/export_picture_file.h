#pragma once

// A record's picture written into an export's picture folder, under the
// name the record gives it (ExportPictureName: file-name part only, unique
// among the names taken), with ".jpg" added when it lacks it. The folder is
// made when missing and the file written whole or not at all.
//
// An export writes its pictures by the thousand. Each one syncing itself to
// the disk (as QSaveFile does) made an export of 10,000 plates wait out
// 10,000 syncs, a minute and more while a recorder kept the disk busy. An
// export's files are written aside and renamed into place instead, each
// whole under its name, and reach the disk together: the table that names
// them syncs them before it takes its own place (CsvWriter, SheetWriter).

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

// The written file's path; "" when there are no bytes, no usable name or the
// file could not be written (logged under logSource).
QString WriteExportPicture(const QString& folder, const QString& recorded, const QByteArray& bytes,
                           QSet<QString>& taken, const char* logSource);

// Writes bytes as the whole file at path (an older file there is replaced in
// one step), with no sync of its own; false, the old file untouched, when it
// cannot.
bool WriteExportFile(const QString& path, const QByteArray& bytes);
// Syncs to the disk the file systems of the folders written into since the
// last call that lie in tableFolder or below it (an export's own pictures,
// not another export's or a single saved picture); false when one could not
// be synced (the export then fails).
bool SyncExportFiles(const QString& tableFolder);
// The folders written into and not synced yet.
QStringList UnsyncedExportFolders();
