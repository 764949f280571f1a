#include "common/csv_writer.h"

#include "common/export_picture_file.h"

#include <QFileInfo>

bool CsvWriter::Open(const QString& path)
{
    m_failed = false;
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly))
        return false;
    static const char kBom[] = "\xEF\xBB\xBF";
    if (m_file.write(kBom, 3) != 3) {
        m_failed = true;
        m_file.cancelWriting();
        return false;
    }
    return true;
}

bool CsvWriter::WriteRow(const QStringList& fields)
{
    if (m_failed || !m_file.isOpen())
        return false;
    const QByteArray line = (Row(fields) + QStringLiteral("\r\n")).toUtf8();
    if (m_file.write(line) != line.size()) {
        m_failed = true;
        return false;
    }
    return true;
}

bool CsvWriter::Commit()
{
    if (!m_file.isOpen())
        return false;
    // The pictures the table names reach the disk before it takes its place.
    if (m_failed || !SyncExportFiles(QFileInfo(m_file.fileName()).absolutePath())) {
        m_failed = true;
        m_file.cancelWriting();
        m_file.commit(); // closes without replacing the destination
        return false;
    }
    return m_file.commit();
}

void CsvWriter::Cancel()
{
    if (!m_file.isOpen())
        return;
    m_file.cancelWriting();
    m_file.commit();
}

namespace {

// Whether a spreadsheet would take the text for a formula: its first
// character past any tabs and carriage returns (which hide it from a look at
// the file) starts one. A tab before a number alone keeps the number text.
bool csvWriterStartsFormula(const QString& text, int from)
{
    for (int i = from; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r'))
            continue;
        return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-')
               || c == QLatin1Char('@');
    }
    return false;
}

// Whether reading the text back would take a first apostrophe for a guard:
// it starts a formula, or apostrophes come before one. A text that begins
// with an apostrophe of its own before a formula ("'=1") is guarded too, so
// that it keeps that apostrophe when read back.
bool csvWriterNeedsGuard(const QString& text, int from)
{
    while (from < text.size() && text.at(from) == QLatin1Char('\''))
        ++from;
    return csvWriterStartsFormula(text, from);
}

} // namespace

QString CsvWriter::Unguarded(const QString& field)
{
    if (field.size() < 2 || field.at(0) != QLatin1Char('\'') || !csvWriterNeedsGuard(field, 1))
        return field;
    return field.mid(1);
}

QString CsvWriter::Field(const QString& text)
{
    QString field = text;
    if (csvWriterNeedsGuard(field, 0))
        field.prepend(QLatin1Char('\''));
    if (field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"'))
        || field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'))) {
        field.replace(QLatin1String("\""), QLatin1String("\"\""));
        field = QLatin1Char('"') + field + QLatin1Char('"');
    }
    return field;
}

QString CsvWriter::Row(const QStringList& fields)
{
    QStringList out;
    out.reserve(fields.size());
    for (const QString& f : fields)
        out << Field(f);
    return out.join(QLatin1Char(','));
}
