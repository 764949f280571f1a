#include "common/failure_file.h"

#include "common/client_log.h"
#include "common/csv_writer.h"
#include "common/sheet_writer.h"

FailureFile::FailureFile(const QString& path, const QStringList& header, qint64 importedBytes)
    : m_path(path)
    , m_header(header)
    , m_budget(kBaseBytes + kBytesPerImportedByte * qMax<qint64>(0, importedBytes))
{}

FailureFile::~FailureFile()
{
    Cancel();
}

bool FailureFile::Write(const QStringList& row)
{
    // A row's size as a CSV line has it; a workbook's cells hold the same
    // text, compressed.
    const qint64 bytes = CsvWriter::Row(row).toUtf8().size() + 2;
    if (m_written + bytes > m_budget)
        return false;
    m_written += bytes;
    if (!m_writer->WriteRow(row)) {
        UiLog(4, "UI/failure_file", __LINE__,
              QStringLiteral("Failed to write the failure file [%1]: %2")
                  .arg(m_path, m_writer->ErrorString()));
        m_broken = true;
    }
    return true;
}

void FailureFile::Add(const QStringList& fields, const QString& reason)
{
    ++m_failed;
    // A file that cannot be written is only logged, once.
    if (m_broken)
        return;
    // Once a row is left out so are the rest: the file holds the first ones.
    if (m_leftOut > 0) {
        ++m_leftOut;
        return;
    }
    if (!m_writer) {
        m_writer.reset(new SheetWriter);
        if (!m_writer->Open(m_path)) {
            UiLog(4, "UI/failure_file", __LINE__,
                  QStringLiteral("Failed to open file. [%1] %2")
                      .arg(m_path, m_writer->ErrorString()));
            m_broken = true;
            return;
        }
        if (!Write(m_header)) {
            m_writer->Cancel();
            ++m_leftOut;
            return;
        }
    }
    // Short rows are padded so that the reason stays in its column.
    QStringList row = fields;
    while (row.size() < m_header.size() - 1)
        row << QString();
    row << reason;
    if (!Write(row))
        ++m_leftOut;
}

bool FailureFile::Commit()
{
    if (m_broken) {
        Cancel();
        return false;
    }
    if (!m_writer || !m_written)
        return true;
    const bool ok = m_writer->Commit();
    if (!ok)
        UiLog(4, "UI/failure_file", __LINE__,
              QStringLiteral("Failed to write the failure file [%1]: %2")
                  .arg(m_path, m_writer->ErrorString()));
    m_writer.reset();
    return ok;
}

void FailureFile::Cancel()
{
    if (m_writer) {
        m_writer->Cancel();
        m_writer.reset();
    }
}
