#pragma once

// The failure file of an import: its header (the columns and the reasons'
// column last), then every row that failed, with its reason, written to the
// file as it fails rather than kept until the end. The file is made at the
// first failure and takes its place only at Commit(), so that an import that
// fails no row, or is stopped, leaves an older failure file as it was.
//
// What a file from outside can make of it is bounded: the file grows to at
// most a few times the size of the file imported (a small workbook whose
// cells all repeat one long shared text would otherwise expand into a huge
// one); the rows past that bound are counted, not written.

#include <QScopedPointer>
#include <QString>
#include <QStringList>

class SheetWriter;

class FailureFile
{
public:
    // The failure file's bytes (its text, before a workbook's compression)
    // per byte of the imported file, and the bytes allowed whatever the size.
    static constexpr qint64 kBytesPerImportedByte = 8;
    static constexpr qint64 kBaseBytes = 64 * 1024;

    // path: a CSV file or a workbook, by its suffix (SheetWriter); header:
    // the first row, the reasons' column last.
    FailureFile(const QString& path, const QStringList& header, qint64 importedBytes);
    ~FailureFile();
    FailureFile(const FailureFile&) = delete;
    FailureFile& operator=(const FailureFile&) = delete;

    // One failed row: its fields as read (padded to the header's columns)
    // and its reason after them.
    void Add(const QStringList& fields, const QString& reason);
    // The rows that failed, written or not.
    int Failed() const { return m_failed; }
    // The failed rows left out of the file by its bound.
    int LeftOut() const { return m_leftOut; }
    // Puts a file with the failed rows in place; true also when no row
    // failed (nothing is written then). False when it could not be written.
    bool Commit();
    void Cancel();

private:
    bool Write(const QStringList& row);

    QString m_path;
    QStringList m_header;
    qint64 m_budget;
    qint64 m_written = 0;
    int m_failed = 0;
    int m_leftOut = 0;
    bool m_broken = false;
    QScopedPointer<SheetWriter> m_writer;
};
