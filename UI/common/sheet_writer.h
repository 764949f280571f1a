#pragma once

// The writer of files a user takes out as a table: a CSV file (CsvWriter) or
// an Excel workbook (".xlsx", by the file's suffix in any case) with one sheet
// whose cells are text, so that numbers such as ID numbers keep their digits.
// A workbook cell is never a formula, whatever its text begins with.
//
// As with CsvWriter, the file takes its place only at Commit(): a failed or
// stopped writing leaves the destination as it was. A workbook is built
// beside its destination as a hidden ".sheet-XXXXXX.xlsx", listed in the data
// folder while it is written, so that the next start removes what a kill
// left (RemoveLeftovers).

#include <QScopedPointer>
#include <QString>
#include <QStringList>

class CsvWriter;
struct lxw_workbook;
struct lxw_worksheet;

class SheetWriter
{
public:
    SheetWriter();
    ~SheetWriter();
    SheetWriter(const SheetWriter&) = delete;
    SheetWriter& operator=(const SheetWriter&) = delete;

    // False when the file to be cannot be made.
    bool Open(const QString& path);
    // False once a row could not be written (every later call fails too).
    bool WriteRow(const QStringList& fields);
    // Puts the written file in place; false (destination unchanged) on failure.
    bool Commit();
    void Cancel();
    QString ErrorString() const;

    // The list, in the data folder, of the workbooks being built.
    static QString UnfinishedListPath();
    // At the start, before anything is written: removes the partial
    // workbooks a killed client left, those it listed and any in the data
    // folder itself, each with a log line.
    static void RemoveLeftovers();

private:
    QScopedPointer<CsvWriter> m_csv;
    lxw_workbook* m_book = nullptr;
    lxw_worksheet* m_sheet = nullptr;
    QString m_path;
    QString m_partPath;
    int m_row = 0;
    bool m_failed = false;
    QString m_error;
};
