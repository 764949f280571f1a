#include "common/csv_writer.h"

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
    if (m_failed) {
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

QString CsvWriter::Unguarded(const QString& field)
{
    if (field.size() < 2 || field.at(0) != QLatin1Char('\''))
        return field;
    const QChar next = field.at(1);
    if (next == QLatin1Char('=') || next == QLatin1Char('+') || next == QLatin1Char('-')
        || next == QLatin1Char('@') || next == QLatin1Char('\t') || next == QLatin1Char('\r'))
        return field.mid(1);
    return field;
}

QString CsvWriter::Field(const QString& text)
{
    QString field = text;
    if (!field.isEmpty()) {
        const QChar first = field.at(0);
        // A spreadsheet takes these for the start of a formula; a tab or a
        // carriage return before one hides it from a look at the file.
        if (first == QLatin1Char('=') || first == QLatin1Char('+') || first == QLatin1Char('-')
            || first == QLatin1Char('@') || first == QLatin1Char('\t')
            || first == QLatin1Char('\r'))
            field.prepend(QLatin1Char('\''));
    }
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
