#pragma once

// The one reader of every import: a CSV file as a spreadsheet saves it, the
// counterpart of CsvWriter. UTF-8 with or without a byte-order mark; fields
// separated by commas; a field in double quotes may hold commas, line breaks
// and doubled quotes; lines end in CR LF, LF or a lone CR. Blank lines are
// skipped.
//
// The file comes from outside, so nothing in it may make the reader hold an
// unbounded amount of it: a record (a line, with the line breaks inside its
// quoted fields) has a size limit, and so has its number of fields. A file
// that breaks the format or a limit stops the reading with the number of the
// line at fault; the rows read before stay valid.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

class CsvReader
{
public:
    static constexpr int kDefaultMaxLineBytes = 64 * 1024;
    static constexpr int kDefaultMaxFields = 1024;

    // Reads from an open device (a file or a buffer) from its current place.
    explicit CsvReader(QIODevice* device, int maxLineBytes = kDefaultMaxLineBytes,
                       int maxFields = kDefaultMaxFields);
    CsvReader(const CsvReader&) = delete;
    CsvReader& operator=(const CsvReader&) = delete;

    // The next record's fields; false at the end of the file and on a fault,
    // which Failed() tells apart.
    bool ReadRow(QStringList& fields);
    bool Failed() const { return m_errorLine > 0; }
    // The fault as the operator reads it, with its line ("Line 4: ...").
    QString ErrorString() const { return m_error; }
    int ErrorLine() const { return m_errorLine; }
    // The line (from 1) on which the record last read begins.
    int RowLine() const { return m_rowLine; }
    // Bytes of the file taken so far (an import's progress).
    qint64 BytesRead() const { return m_bytesRead; }
    // Polled before each chunk the reader takes from its device: true from
    // it ends the reading at once (ReadRow false, Stopped() true), so that a
    // stretch of blank lines cannot hold a stop back.
    void SetStopCheck(std::function<bool()> stopped) { m_stopCheck = std::move(stopped); }
    bool Stopped() const { return m_stopped; }

    // Every record of the file at path; false with the reason in error when
    // the file cannot be opened or is broken (rows then holds nothing).
    static bool ReadFile(const QString& path, QList<QStringList>& rows, QString& error,
                         int maxLineBytes = kDefaultMaxLineBytes,
                         int maxFields = kDefaultMaxFields);

private:
    int NextByte();
    int PeekByte();
    bool Fail(int line, const QString& what);
    bool AddField(QStringList& fields, const QByteArray& bytes);

    QIODevice* m_device;
    const int m_maxLineBytes;
    const int m_maxFields;
    QByteArray m_buffer;
    int m_pos = 0;
    qint64 m_bytesRead = 0;
    bool m_atStart = true;
    int m_line = 1;
    int m_rowLine = 0;
    int m_errorLine = 0;
    QString m_error;
    std::function<bool()> m_stopCheck;
    bool m_stopped = false;
};
