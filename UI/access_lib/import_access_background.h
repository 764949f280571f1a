#pragma once

// Imports persons of access terminal libraries from the access person file,
// line by line: each line becomes one person added to every target library;
// a line that fails (a column's rule or a library's answer) goes to the
// "Failure Records(Access Control)" file with its reason, and that file
// imports again once corrected.

#include "imports/import_background.h"

#include <QStringList>

#include <list>

class ImportAccessBackground : public ImportBackground
{
    Q_OBJECT

public:
    ImportAccessBackground(qint64 id, const QVector<int>& columns);

    static QString FailureFilePath(bool workbook = false);
    QString FailurePath(bool workbook) const override { return FailureFilePath(workbook); }

    // One column's text checked and stored into the person; 0 or the code
    // of the rule it breaks.
    static int ParseColumn(int kind, QString text, CFaceInfo* person);
    // A whole line by the header's column texts; the code of the last
    // column that failed, 0, or 1 when no column of the list was found.
    int ParseRecord(const QStringList& header, const QStringList& fields, CFaceInfo* person) const;

protected:
    bool ImportFile(const QString& path) override;
};
