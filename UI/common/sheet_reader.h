#pragma once

// The reader every import goes through: the rows of a CSV file (CsvReader) or
// of the first sheet of an Excel workbook (".xlsx", by the file's suffix in any
// case), one record at a time, with the same skipping of blank rows.
//
// A workbook is a zip archive of XML parts. It comes from outside, so every
// part read is bounded (a part that unpacks larger than its limit is refused
// before it fills memory), and so are the rows, the columns and a cell's text;
// a broken or oversized workbook gives a clear error, never a partial import.

#include <QList>
#include <QScopedPointer>
#include <QString>
#include <QStringList>

class CsvReader;
class QFile;

class SheetReader
{
public:
    // A cell holds at most this many characters in a spreadsheet.
    static constexpr int kMaxCellChars = 32767;
    static constexpr int kMaxColumns = 1024;
    static constexpr int kMaxRows = 1048576;
    // The largest XML part of a workbook that is unpacked.
    static constexpr qint64 kMaxPartBytes = 256LL * 1024 * 1024;

    SheetReader();
    ~SheetReader();
    SheetReader(const SheetReader&) = delete;
    SheetReader& operator=(const SheetReader&) = delete;

    static bool IsWorkbook(const QString& path);

    // Opens a CSV file or reads a workbook's first sheet; false with the
    // reason in ErrorString() when the file cannot be opened or read.
    bool Open(const QString& path);
    // The next non-blank row; false at the end and on a fault (Failed()).
    bool ReadRow(QStringList& fields);
    bool Failed() const;
    QString ErrorString() const;
    // The line (CSV) or sheet row (workbook, from 1) of the row last read.
    int RowLine() const;
    // How far the reading is, 0 to 100.
    int Progress() const;

    // Every non-blank row of a workbook's first sheet; false with the reason
    // in error (rows then holds nothing).
    static bool ReadWorkbook(const QString& path, QList<QStringList>& rows, QList<int>& rowNumbers,
                             QString& error);

private:
    QScopedPointer<QFile> m_file;
    QScopedPointer<CsvReader> m_csv;
    qint64 m_size = 1;
    bool m_workbook = false;
    QList<QStringList> m_rows;
    QList<int> m_rowNumbers;
    int m_next = 0;
    QString m_error;
};
