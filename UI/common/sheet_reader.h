#pragma once

// The reader every import goes through: the rows of a CSV file (CsvReader) or
// of the first sheet of an Excel workbook (".xlsx", by the file's suffix in any
// case), one record at a time, with the same skipping of blank rows.
//
// Both are read as streams: a row is handed over as soon as it is read, and
// what the reader holds does not grow with the file. A workbook is a zip
// archive of XML parts that comes from outside; its parts are read in chunks
// through an XML stream, so no part is unpacked whole. Only the shared texts
// (the table of texts that cells refer to) are kept while the sheet is read,
// bounded by count and characters; a cell's text is cut at the spreadsheet's
// own limit; rows, columns, the nesting of the XML and the length of any
// stretch of it are bounded too. A broken or oversized workbook gives a clear
// error, and the rows read before it stay valid.
//
// Only a regular file is opened (OutsideFile), and a stop request polled
// between chunks ends the reading wherever it is.

#include <QScopedPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class CsvReader;
class QFile;

class SheetReader
{
public:
    // A cell holds at most this many characters in a spreadsheet: a longer
    // text is cut there.
    static constexpr int kMaxCellChars = 32767;
    static constexpr int kMaxColumns = 1024;
    static constexpr int kMaxRows = 1048576;
    // The shared texts of a workbook held while its sheet is read.
    static constexpr int kMaxSharedStrings = 1048576;
    static constexpr int kMaxSharedChars = 16 * 1024 * 1024;
    // The longest stretch of a part's XML from one markup start to the next
    // (a text, a tag with its attributes, a comment): a cell's longest text
    // with every character written as a character reference fits.
    static constexpr int kMaxStretchBytes = 1024 * 1024;
    static constexpr int kMaxDepth = 64;

    SheetReader();
    ~SheetReader();
    SheetReader(const SheetReader&) = delete;
    SheetReader& operator=(const SheetReader&) = delete;

    static bool IsWorkbook(const QString& path);

    // Polled between the chunks the reader takes: true from it ends the
    // reading (ReadRow false, Stopped() true). Set before Open().
    void SetStopCheck(std::function<bool()> stopped);

    // Opens a CSV file or a workbook and reads what a workbook's rows need
    // (which sheet comes first, its shared texts); false with the reason in
    // ErrorString() when the file cannot be opened or read.
    bool Open(const QString& path);
    // The next non-blank row; false at the end, on a fault (Failed()) and
    // on a stop (Stopped()).
    bool ReadRow(QStringList& fields);
    bool Failed() const;
    bool Stopped() const;
    // The last Open() found no regular file to open at the path.
    bool Unopened() const { return m_unopened; }
    QString ErrorString() const;
    // The line (CSV) or sheet row (workbook, from 1) of the row last read.
    int RowLine() const;
    // How far the reading is, 0 to 100.
    int Progress() const;
    // The size in bytes of the file opened.
    qint64 FileSize() const { return m_size; }

    // Every non-blank row of a workbook's first sheet (a small workbook:
    // the rows are all held); false with the reason in error (rows then
    // holds nothing).
    static bool ReadWorkbook(const QString& path, QList<QStringList>& rows, QList<int>& rowNumbers,
                             QString& error);

    class Part;

private:
    bool OpenWorkbook(const QString& path);
    bool ReadSheetRow(QStringList& fields);
    bool Fail(const QString& text);
    QString SharedString(int index) const;

    QScopedPointer<QFile> m_file;
    QScopedPointer<CsvReader> m_csv;
    std::function<bool()> m_stopCheck;
    qint64 m_size = 0;
    bool m_unopened = false;
    bool m_stopped = false;
    bool m_ended = false;

    // A workbook: its archive and sheet part, read as the rows are asked for.
    struct Archive;
    QScopedPointer<Archive> m_archive;
    QScopedPointer<Part> m_sheet;
    QString m_sharedText;
    QVector<int> m_sharedStarts;
    int m_rowNumber = 0;
    int m_rowLine = 0;
    QString m_error;
};
