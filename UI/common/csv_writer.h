#pragma once

// The one writer of every record export: a CSV file that a spreadsheet opens
// as it is. UTF-8 with a byte-order mark, lines ending in CR LF, a field in
// double quotes (inner quotes doubled) when it holds a comma, a quote or a
// line break, and a field that begins with =, +, - or @ (after any tabs and
// carriage returns) prefixed with an apostrophe, so that a spreadsheet never
// runs a record's text as a formula. A tab before a number is written as it
// is: it keeps a long number such as an ID number as text.
//
// The file is written beside its destination and takes its place only at
// Commit(): a failed or stopped export never leaves a partial file behind,
// and an older file of that name stays until the new one is whole.

#include <QSaveFile>
#include <QString>
#include <QStringList>

class CsvWriter
{
public:
    CsvWriter() = default;
    CsvWriter(const CsvWriter&) = delete;
    CsvWriter& operator=(const CsvWriter&) = delete;

    // Opens the file to be and writes the byte-order mark; false on failure.
    bool Open(const QString& path);
    bool IsOpen() const { return m_file.isOpen(); }
    // Writes one line; false once a write failed (every later call fails too).
    bool WriteRow(const QStringList& fields);
    // Puts the written file in place; false (and nothing written) on failure.
    bool Commit();
    // Drops what was written; the destination stays as it was.
    void Cancel();
    QString ErrorString() const { return m_file.errorString(); }

    // One field as it stands in the file.
    static QString Field(const QString& text);
    // One line, without its line break.
    static QString Row(const QStringList& fields);
    // A field as read back: the apostrophe that Field() put before a
    // formula's first character taken off again.
    static QString Unguarded(const QString& field);

private:
    QSaveFile m_file;
    bool m_failed = false;
};
