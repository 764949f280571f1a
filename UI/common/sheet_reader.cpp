#include "common/sheet_reader.h"

#include "common/csv_reader.h"
#include "svc_zip_lib.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <memory>

namespace {

QString sheetReaderText(const char* text)
{
    return QCoreApplication::translate("SheetReader", text);
}

QString brokenWorkbookText()
{
    return sheetReaderText("The file is not a readable Excel workbook.");
}

struct SheetReaderZipCloser
{
    void operator()(zip_t* z) const { SvcZip()->zip_discard(z); }
};
using SheetReaderZip = std::unique_ptr<zip_t, SheetReaderZipCloser>;

// One part of the archive, unpacked up to the limit. Absent parts give
// found = false; a part larger than the limit or unreadable gives false.
bool sheetReaderPart(zip_t* archive, const QString& name, QByteArray& bytes, bool& found)
{
    bytes.clear();
    found = false;
    const QByteArray key = name.toUtf8();
    zip_stat_t st;
    SvcZip()->zip_stat_init(&st);
    if (SvcZip()->zip_stat(archive, key.constData(), 0, &st) != 0)
        return true;
    found = true;
    // The stored size comes from the file itself: read no further than the
    // limit whatever it says.
    if ((st.valid & ZIP_STAT_SIZE) && st.size > quint64(SheetReader::kMaxPartBytes))
        return false;
    zip_file_t* file = SvcZip()->zip_fopen(archive, key.constData(), 0);
    if (!file)
        return false;
    char buffer[64 * 1024];
    bool ok = true;
    while (true) {
        const zip_int64_t n = SvcZip()->zip_fread(file, buffer, sizeof buffer);
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0)
            break;
        if (bytes.size() + n > SheetReader::kMaxPartBytes) {
            ok = false;
            break;
        }
        bytes.append(buffer, int(n));
    }
    SvcZip()->zip_fclose(file);
    return ok;
}

// The text of a string item: its <t> elements, runs included, without the
// phonetic runs (<rPh>) that only guide pronunciation.
bool sheetReaderStringItem(QXmlStreamReader& xml, QString& text)
{
    const QString endName = xml.name().toString();
    int phonetic = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("rPh"))
                ++phonetic;
            else if (xml.name() == QLatin1String("t") && phonetic == 0) {
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (text.size() > SheetReader::kMaxCellChars)
                    return false;
            }
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("rPh"))
                --phonetic;
            else if (xml.name() == endName)
                return true;
        }
    }
    return !xml.hasError();
}

bool sheetReaderSharedStrings(const QByteArray& bytes, QStringList& strings, QString& error)
{
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("si")) {
            QString text;
            if (!sheetReaderStringItem(xml, text)) {
                error = xml.hasError()
                            ? brokenWorkbookText()
                            : sheetReaderText("A cell of the workbook holds too long a text.");
                return false;
            }
            strings << text;
        }
    }
    if (xml.hasError())
        error = brokenWorkbookText();
    return !xml.hasError();
}

// The sheet the workbook lists first, as a path inside the archive.
QString sheetReaderFirstSheet(zip_t* archive)
{
    const QString fallback = QStringLiteral("xl/worksheets/sheet1.xml");
    QByteArray bytes;
    bool found = false;
    if (!sheetReaderPart(archive, QStringLiteral("xl/workbook.xml"), bytes, found) || !found)
        return fallback;
    QString relation;
    {
        QXmlStreamReader xml(bytes);
        while (!xml.atEnd() && relation.isEmpty()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("sheet"))
                for (const QXmlStreamAttribute& a : xml.attributes())
                    if (a.name() == QLatin1String("id"))
                        relation = a.value().toString();
        }
    }
    if (relation.isEmpty()
        || !sheetReaderPart(archive, QStringLiteral("xl/_rels/workbook.xml.rels"), bytes, found)
        || !found)
        return fallback;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("Relationship")
            || xml.attributes().value(QLatin1String("Id")) != relation)
            continue;
        QString target = xml.attributes().value(QLatin1String("Target")).toString();
        if (target.startsWith(QLatin1Char('/')))
            target.remove(0, 1);
        else
            target.prepend(QStringLiteral("xl/"));
        return target;
    }
    return fallback;
}

// The column (from 0) of a reference such as "AB12"; -1 when it has none.
int sheetReaderColumn(const QStringRef& ref)
{
    int column = 0;
    int letters = 0;
    for (const QChar c : ref) {
        const ushort u = c.toUpper().unicode();
        if (u < 'A' || u > 'Z')
            break;
        column = column * 26 + (u - 'A' + 1);
        if (++letters > 3)
            return -1;
    }
    return letters ? column - 1 : -1;
}

} // namespace

SheetReader::SheetReader() = default;
SheetReader::~SheetReader() = default;

bool SheetReader::IsWorkbook(const QString& path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0;
}

bool SheetReader::ReadWorkbook(const QString& path, QList<QStringList>& rows,
                               QList<int>& rowNumbers, QString& error)
{
    rows.clear();
    rowNumbers.clear();
    if (!SvcZip()) {
        error = brokenWorkbookText();
        return false;
    }
    int zipError = 0;
    SheetReaderZip archive(
        SvcZip()->zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &zipError));
    if (!archive) {
        error = zipError == ZIP_ER_OPEN || zipError == ZIP_ER_NOENT || zipError == ZIP_ER_READ
                    ? sheetReaderText("Failed to open file.")
                    : brokenWorkbookText();
        return false;
    }
    QByteArray bytes;
    bool found = false;
    QStringList shared;
    if (!sheetReaderPart(archive.get(), QStringLiteral("xl/sharedStrings.xml"), bytes, found)) {
        error = brokenWorkbookText();
        return false;
    }
    if (found && !sheetReaderSharedStrings(bytes, shared, error))
        return false;
    if (!sheetReaderPart(archive.get(), sheetReaderFirstSheet(archive.get()), bytes, found)
        || !found) {
        error = brokenWorkbookText();
        return false;
    }
    archive.reset();

    QXmlStreamReader xml(bytes);
    QStringList row;
    int rowNumber = 0;
    int nextColumn = 0;
    auto fail = [&](const char* text) {
        error = sheetReaderText(text);
        rows.clear();
        rowNumbers.clear();
        return false;
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("row")) {
            bool numbered = false;
            const int r = xml.attributes().value(QLatin1String("r")).toInt(&numbered);
            rowNumber = numbered && r > rowNumber ? r : rowNumber + 1;
            if (rowNumber > kMaxRows || rows.size() >= kMaxRows)
                return fail("The workbook has too many rows.");
            row.clear();
            nextColumn = 0;
        } else if (xml.isStartElement() && xml.name() == QLatin1String("c")) {
            const QXmlStreamAttributes attributes = xml.attributes();
            const QStringRef ref = attributes.value(QLatin1String("r"));
            int column = ref.isEmpty() ? nextColumn : sheetReaderColumn(ref);
            if (column < 0 || column < nextColumn)
                column = nextColumn;
            if (column >= kMaxColumns)
                return fail("The workbook has too many columns.");
            const QString type = attributes.value(QLatin1String("t")).toString();
            QString value;
            QString text;
            // The cell's children: <v> (value), <is> (inline string), <f>.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isEndElement() && xml.name() == QLatin1String("c"))
                    break;
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == QLatin1String("v")) {
                    value = xml.readElementText();
                } else if (xml.name() == QLatin1String("is")) {
                    if (!sheetReaderStringItem(xml, text))
                        return fail(xml.hasError()
                                        ? "The file is not a readable Excel workbook."
                                        : "A cell of the workbook holds too long a text.");
                } else {
                    xml.skipCurrentElement();
                }
            }
            if (type == QLatin1String("s")) {
                bool ok = false;
                const int index = value.toInt(&ok);
                if (!ok || index < 0 || index >= shared.size())
                    return fail("The file is not a readable Excel workbook.");
                text = shared.at(index);
            } else if (type == QLatin1String("b")) {
                text = value == QLatin1String("1") ? QStringLiteral("TRUE")
                                                   : QStringLiteral("FALSE");
            } else if (type != QLatin1String("inlineStr")) {
                text = value;
            }
            if (text.size() > kMaxCellChars)
                return fail("A cell of the workbook holds too long a text.");
            while (row.size() < column)
                row << QString();
            row << text;
            nextColumn = column + 1;
        } else if (xml.isEndElement() && xml.name() == QLatin1String("row")) {
            // Trailing empty cells are formatting only; a row of nothing but
            // empty cells is blank, as a blank line of a CSV file.
            while (!row.isEmpty() && row.last().isEmpty())
                row.removeLast();
            if (!row.isEmpty()) {
                rows << row;
                rowNumbers << rowNumber;
            }
        }
    }
    if (xml.hasError())
        return fail("The file is not a readable Excel workbook.");
    return true;
}

bool SheetReader::Open(const QString& path)
{
    m_csv.reset();
    m_file.reset();
    m_rows.clear();
    m_rowNumbers.clear();
    m_next = 0;
    m_error.clear();
    m_workbook = IsWorkbook(path);
    if (m_workbook)
        return ReadWorkbook(path, m_rows, m_rowNumbers, m_error);
    // Anything else than a CSV file (a picture, a document) is refused by its
    // name: read as CSV it ended without a word.
    if (QFileInfo(path).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) != 0) {
        m_error = sheetReaderText("Please select a CSV file or an Excel workbook (.xlsx).");
        return false;
    }
    m_file.reset(new QFile(path));
    if (!m_file->open(QIODevice::ReadOnly)) {
        m_error = sheetReaderText("Failed to open file.");
        return false;
    }
    m_size = qMax<qint64>(1, m_file->size());
    m_csv.reset(new CsvReader(m_file.data()));
    return true;
}

bool SheetReader::ReadRow(QStringList& fields)
{
    if (m_csv)
        return m_csv->ReadRow(fields);
    if (m_next >= m_rows.size())
        return false;
    fields = m_rows.at(m_next++);
    return true;
}

bool SheetReader::Failed() const
{
    return m_csv ? m_csv->Failed() : !m_error.isEmpty();
}

QString SheetReader::ErrorString() const
{
    return m_csv ? m_csv->ErrorString() : m_error;
}

int SheetReader::RowLine() const
{
    if (m_csv)
        return m_csv->RowLine();
    return m_next > 0 ? m_rowNumbers.at(m_next - 1) : 0;
}

int SheetReader::Progress() const
{
    if (m_csv)
        return int(qMin<qint64>(100, m_csv->BytesRead() * 100 / m_size));
    return m_rows.isEmpty() ? 100 : int(qint64(m_next) * 100 / m_rows.size());
}
