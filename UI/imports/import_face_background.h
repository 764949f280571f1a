#pragma once

// Imports face persons from a face-person file, line by line, on a thread of
// its own: each line becomes a person added to every target library, a line
// that fails goes to the "Failure Records" file with its reason as it fails,
// and a stop request ends the import after the current line. A picture path
// of a line is read only when it names a regular file (OutsideFile).

#include "imports/import_background.h"

#include <QStringList>

#include <list>

class ImportFaceBackground : public ImportBackground
{
    Q_OBJECT

public:
    // Fields of a line kept in the failure file (at least).
    static constexpr int kKeptFields = 12;

    ImportFaceBackground(COMMON_ID libId, const QVector<int>& kinds);

    static QString FailureFilePath(bool workbook = false);
    QString FailurePath(bool workbook) const override { return FailureFilePath(workbook); }

protected:
    bool ImportFile(const QString& path) override;

private:
    int ParseRecord(const QStringList& header, const QStringList& fields,
                    const std::list<CCustomProperty>& attributes, CFaceInfo& person);
    int ParseColumn(int kind, const QString& value, CFaceInfo& person);
};
