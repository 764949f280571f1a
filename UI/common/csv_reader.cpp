/*
 * Turns bytes into records with a state machine: PeekByte() refills the buffer, NextByte()
 * consumes and counts, ReadRow() drives the states and AddField() decodes each finished field.
 * Splitting on raw bytes works for UTF-8 because commas, quotes and line breaks never occur inside
 * a multi-byte character. A fault and a stop are both final: ReadRow() returns false from then on.
 * ReadFile() wraps this for a whole file and hands out either every row or none.
 */
#include "common/csv_reader.h"

#include <QCoreApplication>
#include <QFile>
#include <QIODevice>
#include <QTextCodec>

namespace {

constexpr int kChunkBytes = 16 * 1024;

QString Text(const char* text)
{
    return QCoreApplication::translate("CsvReader", text);
}

} // namespace

CsvReader::CsvReader(QIODevice* device, int maxLineBytes, int maxFields)
    : m_device(device)
    , m_maxLineBytes(maxLineBytes)
    , m_maxFields(maxFields)
{}

int CsvReader::PeekByte()
{
    if (m_pos >= m_buffer.size()) {
        m_buffer.clear();
        m_pos = 0;
        if (!m_device || m_stopped)
            return -1;
        if (m_stopCheck && m_stopCheck()) {
            m_stopped = true;
            return -1;
        }
        m_buffer = m_device->read(kChunkBytes);
        // An empty read counts as the end, even when the device failed; ReadFile() asks the file
        // for its error afterwards.
        if (m_buffer.isEmpty())
            return -1;
    }
    // Without the cast a byte 0xFF could come out as -1 where char is signed, and pass for the
    // end.
    return static_cast<unsigned char>(m_buffer.at(m_pos));
}

int CsvReader::NextByte()
{
    const int c = PeekByte();
    if (c >= 0) {
        ++m_pos;
        ++m_bytesRead;
    }
    return c;
}

bool CsvReader::Fail(int line, const QString& what)
{
    m_errorLine = line;
    m_error = Text("Line %1: %2").arg(line).arg(what);
    return false;
}

bool CsvReader::AddField(QStringList& fields, const QByteArray& bytes)
{
    // Checked before adding: with a limit of 1024, the 1025th field fails.
    if (fields.size() >= m_maxFields)
        return Fail(m_line, Text("more than %1 fields.").arg(m_maxFields));
    // A byte-order mark inside a field is text like any other.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QString text = QTextCodec::codecForMib(106)->toUnicode(bytes.constData(), bytes.size(),
                                                                 &state);
    // remainingChars catches a character cut short by the end of the field, such as a lone 0xC3.
    if (state.invalidChars > 0 || state.remainingChars > 0)
        return Fail(m_line, Text("the text is not UTF-8."));
    fields << text;
    return true;
}

bool CsvReader::ReadRow(QStringList& fields)
{
    fields.clear();
    if (Failed() || m_stopped)
        return false;
    if (m_atStart) {
        m_atStart = false;
        // The byte-order mark that spreadsheets put first; it is no text.
        while (m_device && m_buffer.size() - m_pos < 3) {
            // One read may deliver fewer than three bytes, so the loop goes on until the mark can
            // be compared or the device has no more.
            const QByteArray more = m_device->read(kChunkBytes);
            if (more.isEmpty())
                break;
            m_buffer.append(more);
        }
        if (m_buffer.mid(m_pos, 3) == QByteArrayLiteral("\xEF\xBB\xBF")) {
            m_pos += 3;
            m_bytesRead += 3;
        }
    }

    enum State { FieldStart, Plain, Quoted, QuoteInQuoted };
    State state = FieldStart;
    QByteArray field;
    int recordBytes = 0;
    int quoteLine = 0;
    m_rowLine = m_line;
    for (;;) {
        const int c = NextByte();
        if (c < 0 && m_stopped)
            return false; // the record is left unread, not cut
        if (c < 0) {
            if (state == Quoted)
                return Fail(quoteLine, Text("a quoted field is not closed."));
            // A last line without a line break still counts: "a," at the end of the file has one
            // field already, so it falls through and gives "a" and an empty field.
            if (state == FieldStart && fields.isEmpty())
                return false; // the end, after a line break or in an empty file
            return AddField(fields, field);
        }
        // Counts raw bytes, with quotes, commas and the first byte of the line end, before
        // anything is stored, so field cannot outgrow the limit.
        if (++recordBytes > m_maxLineBytes)
            return Fail(m_line, Text("longer than %1 bytes.").arg(m_maxLineBytes));
        const bool lineEnd = c == '\n' || c == '\r';
        if (lineEnd && state != Quoted) {
            if (c == '\r' && PeekByte() == '\n')
                NextByte();
            // A line holding only "" is not blank: its state is QuoteInQuoted by now, and it gives
            // one empty field.
            if (state == FieldStart && fields.isEmpty()) {
                // A blank line holds no record.
                ++m_line;
                m_rowLine = m_line;
                recordBytes = 0;
                continue;
            }
            const bool added = AddField(fields, field);
            // Advanced only after AddField(), so that a fault in the last field names the line it
            // stands on.
            ++m_line;
            return added;
        }
        switch (state) {
        case FieldStart:
            if (c == '"') {
                state = Quoted;
                // An unclosed quote swallows the rest of the file, so the fault is reported at the
                // line where it opened.
                quoteLine = m_line;
            } else if (c == ',') {
                // The field is still empty and the state stays FieldStart: a line of ",," gives
                // three empty fields, the last one at the line end.
                if (!AddField(fields, field))
                    return false;
            } else {
                field.append(char(c));
                state = Plain;
            }
            break;
        case Plain:
            if (c == ',') {
                if (!AddField(fields, field))
                    return false;
                field.clear();
                state = FieldStart;
            } else if (c == '"') {
                return Fail(m_line, Text("a quote inside a field that is not quoted."));
            } else {
                field.append(char(c));
            }
            break;
        case Quoted:
            if (c == '"') {
                // The next byte decides whether this quote closes the field or is half of a
                // doubled one: "a""b" reads as a"b.
                state = QuoteInQuoted;
            } else {
                // Lines are counted as outside quotes: CR LF once, at its LF.
                if (c == '\n' || (c == '\r' && PeekByte() != '\n'))
                    ++m_line;
                field.append(char(c));
            }
            break;
        case QuoteInQuoted:
            if (c == '"') {
                field.append('"');
                state = Quoted;
            } else if (c == ',') {
                if (!AddField(fields, field))
                    return false;
                field.clear();
                state = FieldStart;
            } else {
                return Fail(m_line, Text("text after the closing quote of a field."));
            }
            break;
        }
    }
}

bool CsvReader::ReadFile(const QString& path, QList<QStringList>& rows, QString& error,
                         int maxLineBytes, int maxFields)
{
    rows.clear();
    error.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = Text("Cannot open %1: %2").arg(path, file.errorString());
        return false;
    }
    CsvReader reader(&file, maxLineBytes, maxFields);
    QStringList fields;
    while (reader.ReadRow(fields))
        rows << fields;
    if (reader.Failed()) {
        rows.clear();
        error = reader.ErrorString();
        return false;
    }
    if (file.error() != QFileDevice::NoError) {
        rows.clear();
        error = Text("Cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}
