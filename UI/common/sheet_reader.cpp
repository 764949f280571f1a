/*
 * Reads an import file row by row, from CSV or from a workbook's first sheet. Open() chooses by
 * suffix: CSV goes to CsvReader, while OpenWorkbook() opens the zip, follows the workbook's
 * relations to the sheet and loads the shared texts. ReadRow() then pulls XML tokens from a Part,
 * which checks each chunk before parsing it, and builds one row from the cells. Workbook errors
 * end in Fail(), which stores the text and frees the workbook; a stop passes it an empty text, so
 * that Failed() stays false. A Part must be closed before the archive it reads from.
 */
#include "common/sheet_reader.h"

#include "common/csv_reader.h"
#include "common/outside_file.h"
#include "svc_zip_lib.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <unistd.h>

namespace {

QString sheetReaderText(const char* text)
{
    return QCoreApplication::translate("SheetReader", text);
}

QString brokenWorkbookText()
{
    return sheetReaderText("The file is not a readable Excel workbook.");
}

// Appends text up to a cell's limit: the rest of a longer text is cut.
void sheetReaderAppendCut(QString& to, const QStringRef& text)
{
    // Counts what the cell already holds, as its text may arrive in several pieces: with 32760
    // characters held, a piece of 10 adds only 7.
    const int room = SheetReader::kMaxCellChars - to.size();
    if (room > 0)
        to.append(text.left(room));
}

// The column (from 0) of a reference such as "AB12"; -1 when it has none.
int sheetReaderColumn(const QStringRef& ref)
{
    // Letters are digits of base 26 running from 1 to 26: "AB12" gives 1, then 1 * 26 + 2 = 28, so
    // column 27 from 0. The first character that is not a letter ends the loop.
    int column = 0;
    int letters = 0;
    for (const QChar c : ref) {
        const ushort u = c.toUpper().unicode();
        if (u < 'A' || u > 'Z')
            break;
        column = column * 26 + (u - 'A' + 1);
        // Three letters reach at most "ZZZ", column 18277, so the sum cannot overflow; a fourth
        // letter makes the reference invalid.
        if (++letters > 3)
            return -1;
    }
    return letters ? column - 1 : -1;
}

} // namespace

struct SheetReader::Archive
{
    ~Archive()
    {
        // Discarding closes the archive without writing anything back, and with it the file
        // descriptor that zip_fdopen() took over. The pointer is null when the archive did not
        // open.
        if (zip)
            SvcZip()->zip_discard(zip);
    }
    zip_t* zip = nullptr;
};

// One part of the archive read as a stream of XML tokens: its bytes come in
// chunks from the archive and go to the XML reader only once a look at them
// found nothing the reader would hold without bound.
//
// The XML reader keeps a token whole until it ends, so no stretch between two
// markup starts may be longer than a limit; comments, CDATA sections and
// processing instructions count as one stretch each, whatever '<' they hold.
// A document type declaration (which a workbook never has) is refused, and so
// is any NUL byte: the text is UTF-8, where '<' is never part of another
// character.
class SheetReader::Part
{
public:
    // A stop is kept apart from damage, so that callers can end quietly instead of reporting a
    // broken workbook.
    enum class Fault { None, Broken, Stopped };

    Part(zip_t* archive, std::function<bool()> stopped)
        : m_archive(archive)
        , m_stopped(std::move(stopped))
    {
        // Locks the reader to UTF-8 whatever the declaration names.
        m_xml.addData(QString());
    }
    ~Part()
    {
        if (m_file)
            SvcZip()->zip_fclose(m_file);
    }
    Part(const Part&) = delete;
    Part& operator=(const Part&) = delete;

    // False with found false when the archive has no such part; false with
    // found true when it cannot be read.
    bool Open(const QString& name, bool& found)
    {
        const QByteArray key = name.toUtf8();
        zip_stat_t st;
        SvcZip()->zip_stat_init(&st);
        found = SvcZip()->zip_stat(m_archive, key.constData(), 0, &st) == 0;
        if (!found)
            return false;
        // The size serves Progress() only. When the archive does not state it, 0 stays and the
        // progress remains at 0.
        m_size = (st.valid & ZIP_STAT_SIZE) ? qint64(st.size) : 0;
        m_file = SvcZip()->zip_fopen(m_archive, key.constData(), 0);
        return m_file != nullptr;
    }

    // The next token; Invalid on a fault (Failure()), EndDocument at the end.
    QXmlStreamReader::TokenType Next()
    {
        // Parses until the reader runs out of bytes, feeds it one more chunk and tries again. A
        // fault is final: each later call returns Invalid at once.
        for (;;) {
            if (m_fault != Fault::None)
                return QXmlStreamReader::Invalid;
            const QXmlStreamReader::TokenType token = m_xml.readNext();
            if (token == QXmlStreamReader::StartElement) {
                // Bounds the nesting across the whole part: the 65th open element makes it broken.
                if (++m_depth > SheetReader::kMaxDepth)
                    return Broken();
            } else if (token == QXmlStreamReader::EndElement) {
                --m_depth;
            } else if (token == QXmlStreamReader::Invalid) {
                // Running out of data is the one error that more bytes can cure; any other means
                // malformed XML. When Feed() fails, a stop has already set its own fault, which
                // must not be overwritten by Broken.
                if (m_xml.error() != QXmlStreamReader::PrematureEndOfDocumentError || !Feed())
                    return m_fault == Fault::None ? Broken() : QXmlStreamReader::Invalid;
                continue;
            }
            return token;
        }
    }

    QXmlStreamReader& Xml() { return m_xml; }
    Fault Failure() const { return m_fault; }
    // How far the part is read, 0 to 100.
    int Progress() const
    {
        if (m_size <= 0)
            return 0;
        // The stated size may be smaller than what is really unpacked, so the result is held at
        // 100.
        return int(qMin<qint64>(100, m_read * 100 / m_size));
    }

private:
    QXmlStreamReader::TokenType Broken()
    {
        m_fault = Fault::Broken;
        return QXmlStreamReader::Invalid;
    }

    bool Feed()
    {
        // The stop check is optional and is polled once per chunk, before any unpacking.
        if (m_stopped && m_stopped()) {
            m_fault = Fault::Stopped;
            return false;
        }
        if (!m_file)
            return false;
        QByteArray chunk(kChunkBytes, Qt::Uninitialized);
        const zip_int64_t n = SvcZip()->zip_fread(m_file, chunk.data(), zip_uint64_t(kChunkBytes));
        if (n <= 0)
            return false; // the end, or a damaged archive: either way the XML is cut
        chunk.resize(int(n));
        // The check comes before addData(), so the XML reader never receives a chunk that was
        // refused.
        if (!Look(chunk))
            return false;
        m_read += n;
        m_xml.addData(chunk);
        return true;
    }

    // Walks the raw bytes with a small state machine that knows just enough XML to tell where
    // markup starts. False refuses the chunk, which Next() then reports as a broken part.
    bool Look(const QByteArray& chunk)
    {
        static const char kCdata[] = "CDATA[";
        for (int i = 0; i < chunk.size(); ++i) {
            const char c = chunk.at(i);
            if (c == '\0')
                return false;
            const uchar u = uchar(c);
            // m_read grows only after a chunk has passed, so it is 0 for the first chunk alone.
            if (m_read == 0 && i < 2 && (u == 0xFE || u == 0xFF))
                return false; // a UTF-16 byte-order mark
            // The count carries over from chunk to chunk; otherwise a text spread over many chunks
            // of 64 KiB would never reach the limit.
            if (++m_stretch > SheetReader::kMaxStretchBytes)
                return false;
            switch (m_scan) {
            case Scan::Content:
                if (c == '<') {
                    // Only a '<' in ordinary content restarts the count. Inside comments, CDATA
                    // sections and instructions it keeps running until the first '<' after their
                    // end.
                    m_stretch = 0;
                    m_scan = Scan::Open;
                }
                break;
            case Scan::Open:
                // After '<', a name or a slash returns to Content: a tag needs no state of its
                // own, and its attributes count towards the stretch that began at its '<'.
                m_scan = c == '?' ? Scan::Instruction : c == '!' ? Scan::Bang : Scan::Content;
                break;
            case Scan::Bang:
                if (c == '-') {
                    m_scan = Scan::CommentDash;
                } else if (c == '[') {
                    m_scan = Scan::CdataName;
                    m_matched = 0;
                } else {
                    return false; // a document type or other declaration
                }
                break;
            case Scan::CommentDash:
                if (c != '-')
                    return false;
                m_scan = Scan::Comment;
                // Forgets earlier characters, so the opening dashes cannot serve as closing ones:
                // "<!-->" does not end the comment.
                m_last = m_beforeLast = 0;
                break;
            case Scan::CdataName:
                // Compares one character at a time, since the word may be split between two
                // chunks; m_matched remembers how far it got.
                if (c != kCdata[m_matched])
                    return false;
                if (++m_matched == 6) {
                    m_scan = Scan::Cdata;
                    m_last = m_beforeLast = 0;
                }
                break;
            case Scan::Comment:
            case Scan::Cdata:
            case Scan::Instruction: {
                const char closing = m_scan == Scan::Comment ? '-' : ']';
                // Looks back at the characters before '>': two dashes end a comment, two closing
                // brackets a CDATA section, one question mark an instruction. The history is
                // shifted only afterwards, so that it does not yet include the current character.
                const bool closes = c == '>'
                                    && (m_scan == Scan::Instruction
                                            ? m_last == '?'
                                            : m_last == closing && m_beforeLast == closing);
                m_beforeLast = m_last;
                m_last = c;
                if (closes)
                    m_scan = Scan::Content;
                break;
            }
            }
        }
        return true;
    }

    // The states follow the markup character by character: "<!--" passes through Open, Bang and
    // CommentDash to Comment, and "<![CDATA[" through Open, Bang and CdataName to Cdata.
    enum class Scan { Content, Open, Bang, CommentDash, CdataName, Comment, Cdata, Instruction };
    static constexpr int kChunkBytes = 64 * 1024;

    // Borrowed from the Archive, which must outlive this part.
    zip_t* m_archive;
    zip_file_t* m_file = nullptr;
    std::function<bool()> m_stopped;
    QXmlStreamReader m_xml;
    qint64 m_size = 0;
    // Unpacked bytes handed to the XML reader so far.
    qint64 m_read = 0;
    int m_depth = 0;
    Fault m_fault = Fault::None;
    // The scan state lives in members because markup can straddle chunks, for example "<!" at the
    // end of one and "--" at the start of the next.
    Scan m_scan = Scan::Content;
    int m_stretch = 0;
    int m_matched = 0;
    char m_last = 0;
    char m_beforeLast = 0;
};

namespace {

// The text of the element whose start was just read, up to its end: every
// text in it, or (runs) only that of its <t> elements outside the phonetic
// runs (<rPh>) that only guide pronunciation. Cut at a cell's limit.
bool sheetReaderElementText(SheetReader::Part& part, QString& text, bool runs)
{
    // Counts only elements opened inside the one the caller has read, so an end element at depth 0
    // is that element's own. It is consumed here, and the caller must not wait for it.
    int depth = 0;
    int phonetic = 0;
    int inText = 0;
    for (;;) {
        switch (part.Next()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (runs && part.Xml().name() == QLatin1String("rPh"))
                ++phonetic;
            else if (runs && part.Xml().name() == QLatin1String("t"))
                ++inText;
            break;
        case QXmlStreamReader::EndElement:
            if (depth == 0)
                return true;
            --depth;
            if (runs && part.Xml().name() == QLatin1String("rPh"))
                --phonetic;
            else if (runs && part.Xml().name() == QLatin1String("t"))
                --inText;
            break;
        case QXmlStreamReader::Characters:
            // The pieces of a text with several formatted runs are joined: <t>ab</t> in one run
            // and <t>cd</t> in the next give "abcd".
            if (!runs || (inText > 0 && phonetic == 0))
                sheetReaderAppendCut(text, part.Xml().text());
            break;
        case QXmlStreamReader::Invalid:
        case QXmlStreamReader::EndDocument: return false;
        default: break;
        }
    }
}

// The value of an attribute by its local name, whatever its prefix.
QString sheetReaderAttribute(const QXmlStreamReader& xml, const char* name)
{
    // Matching the local name finds "r:id" when asked for "id", whichever prefix the file binds to
    // that namespace.
    for (const QXmlStreamAttribute& a : xml.attributes())
        if (a.name() == QLatin1String(name))
            return a.value().toString();
    return QString();
}

// The first start element of the part named element for which pick() returns
// a text that is not empty; empty when there is none or the part is unread.
QString sheetReaderFind(zip_t* archive, const QString& partName, const char* element,
                        const std::function<QString(const QXmlStreamReader&)>& pick,
                        const std::function<bool()>& stopped)
{
    // Each search opens the part afresh and closes it on return, so searches do not depend on each
    // other's position.
    SheetReader::Part part(archive, stopped);
    bool found = false;
    if (!part.Open(partName, found))
        return QString();
    for (;;) {
        const QXmlStreamReader::TokenType token = part.Next();
        if (token == QXmlStreamReader::Invalid || token == QXmlStreamReader::EndDocument)
            return QString();
        if (token != QXmlStreamReader::StartElement || part.Xml().name() != QLatin1String(element))
            continue;
        const QString picked = pick(part.Xml());
        if (!picked.isEmpty())
            return picked;
    }
}

} // namespace

SheetReader::SheetReader() = default;
// Defined here, where Archive, Part, CsvReader and QFile are complete types, as the scoped
// pointers need for deletion.
SheetReader::~SheetReader() = default;

bool SheetReader::IsWorkbook(const QString& path)
{
    // Goes by the text after the last dot alone: "plan.v2.XLSX" counts as a workbook, whatever it
    // contains.
    return QFileInfo(path).suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0;
}

void SheetReader::SetStopCheck(std::function<bool()> stopped)
{
    m_stopCheck = std::move(stopped);
}

bool SheetReader::Fail(const QString& text)
{
    m_error = text;
    // The sheet goes first, because closing its entry still needs the open archive. With both
    // gone, a later ReadRow() simply returns false.
    m_sheet.reset();
    m_archive.reset();
    return false;
}

bool SheetReader::Open(const QString& path)
{
    // The CSV reader holds a plain pointer to the file, so it is dropped before the file. The rest
    // of the state is cleared too, and one reader can open several files in turn.
    m_csv.reset();
    m_file.reset();
    m_sheet.reset();
    m_archive.reset();
    m_sharedText.clear();
    m_sharedStarts.clear();
    m_error.clear();
    m_size = 0;
    m_unopened = false;
    m_stopped = false;
    m_ended = false;
    m_rowNumber = 0;
    m_rowLine = 0;
    if (IsWorkbook(path))
        return OpenWorkbook(path);
    m_file.reset(new QFile);
    if (OutsideFile::Open(path, *m_file) != OutsideFile::Result::Ok) {
        m_file.reset();
        // Set only when opening itself failed, so that Unopened() tells this from a file that
        // opened but has the wrong kind.
        m_unopened = true;
        return Fail(sheetReaderText("Failed to open file."));
    }
    // A file of another kind (a picture, a document) is refused by its name:
    // read as CSV it ended without a word.
    if (QFileInfo(path).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) != 0) {
        m_file.reset();
        return Fail(sheetReaderText("Please select a CSV file or an Excel workbook (.xlsx)."));
    }
    m_size = m_file->size();
    m_csv.reset(new CsvReader(m_file.data()));
    // The check is handed over at this moment; one set after Open() does not reach this CSV
    // reader.
    m_csv->SetStopCheck(m_stopCheck);
    return true;
}

bool SheetReader::OpenWorkbook(const QString& path)
{
    OutsideFile::Result why = OutsideFile::Result::Ok;
    const int fd = OutsideFile::OpenRegular(path, why, &m_size);
    if (fd < 0) {
        m_unopened = true;
        return Fail(sheetReaderText("Failed to open file."));
    }
    if (!SvcZip()) {
        ::close(fd);
        return Fail(brokenWorkbookText());
    }
    int zipError = 0;
    m_archive.reset(new Archive);
    // On success the archive owns the descriptor, and ~Archive() releases it.
    m_archive->zip = SvcZip()->zip_fdopen(fd, 0, &zipError);
    if (!m_archive->zip) {
        ::close(fd); // still the caller's when the archive did not open
        return Fail(zipError == ZIP_ER_READ ? sheetReaderText("Failed to open file.")
                                            : brokenWorkbookText());
    }
    zip_t* archive = m_archive->zip;

    // The sheet the workbook lists first, through its relation.
    QString sheetPath = QStringLiteral("xl/worksheets/sheet1.xml");
    // Takes the relation id of the first <sheet> that has one. If this or the next lookup finds
    // nothing, the usual path of the first sheet set above stays in use.
    const QString relation = sheetReaderFind(
        archive, QStringLiteral("xl/workbook.xml"), "sheet",
        [](const QXmlStreamReader& xml) { return sheetReaderAttribute(xml, "id"); }, m_stopCheck);
    if (!relation.isEmpty()) {
        QString target = sheetReaderFind(
            archive, QStringLiteral("xl/_rels/workbook.xml.rels"), "Relationship",
            [&](const QXmlStreamReader& xml) {
                return xml.attributes().value(QLatin1String("Id")) == relation
                           ? xml.attributes().value(QLatin1String("Target")).toString()
                           : QString();
            },
            m_stopCheck);
        if (!target.isEmpty()) {
            // A leading slash means a path from the archive's root, otherwise it is relative to
            // "xl/": both "/xl/worksheets/sheet2.xml" and "worksheets/sheet2.xml" become
            // "xl/worksheets/sheet2.xml".
            if (target.startsWith(QLatin1Char('/')))
                target.remove(0, 1);
            else
                target.prepend(QStringLiteral("xl/"));
            sheetPath = target;
        }
    }

    // The shared texts, each cut at a cell's limit, stored one after the
    // other in one text.
    {
        Part shared(archive, m_stopCheck);
        bool found = false;
        // A workbook without shared texts is valid; only a part that exists but cannot be opened
        // is an error.
        if (!shared.Open(QStringLiteral("xl/sharedStrings.xml"), found) && found)
            return Fail(brokenWorkbookText());
        // Holds one entry more than there are texts, so that text i runs from entry i to entry i +
        // 1. The texts "ab", "" and "cde" give 0, 2, 2, 5.
        m_sharedStarts << 0;
        // Without the part the loop starts at EndDocument and does not run, leaving no valid index
        // for a cell to refer to.
        for (QXmlStreamReader::TokenType token = found ? shared.Next()
                                                       : QXmlStreamReader::EndDocument;
             token != QXmlStreamReader::EndDocument; token = shared.Next()) {
            if (token == QXmlStreamReader::Invalid) {
                if (shared.Failure() == Part::Fault::Stopped) {
                    m_stopped = true;
                    // The empty text frees the workbook without recording an error: Stopped() is
                    // then true and Failed() false.
                    return Fail(QString());
                }
                return Fail(brokenWorkbookText());
            }
            if (token != QXmlStreamReader::StartElement
                || shared.Xml().name() != QLatin1String("si"))
                continue;
            QString text;
            if (!sheetReaderElementText(shared, text, true)) {
                if (shared.Failure() == Part::Fault::Stopped) {
                    m_stopped = true;
                    return Fail(QString());
                }
                return Fail(brokenWorkbookText());
            }
            // The starts outnumber the texts by one, so exactly kMaxSharedStrings texts are
            // accepted. Both limits are tested before the text is added.
            if (m_sharedStarts.size() > kMaxSharedStrings
                || m_sharedText.size() + text.size() > kMaxSharedChars)
                return Fail(sheetReaderText("The workbook holds too much text."));
            m_sharedText += text;
            // Added for an empty text as well; skipping one would shift the index of each text
            // after it.
            m_sharedStarts << m_sharedText.size();
        }
    }

    m_sheet.reset(new Part(archive, m_stopCheck));
    bool found = false;
    if (!m_sheet->Open(sheetPath, found))
        return Fail(brokenWorkbookText());
    return true;
}

QString SheetReader::SharedString(int index) const
{
    // The index must lie between 0 and the number of texts less one, which ReadSheetRow() checks
    // before calling.
    const int start = m_sharedStarts.at(index);
    return m_sharedText.mid(start, m_sharedStarts.at(index + 1) - start);
}

bool SheetReader::ReadRow(QStringList& fields)
{
    fields.clear();
    if (m_csv) {
        if (!m_csv->ReadRow(fields)) {
            // Asked only once the rows end, to tell a stop from the end of the file or a fault.
            m_stopped = m_csv->Stopped();
            return false;
        }
        return true;
    }
    return ReadSheetRow(fields);
}

bool SheetReader::ReadSheetRow(QStringList& fields)
{
    // After the end or a failure there is no sheet left, so further calls return false without
    // changing the outcome.
    if (!m_sheet || m_ended)
        return false;
    Part& part = *m_sheet;
    QXmlStreamReader& xml = part.Xml();
    // Reads the fault from the part before Fail() destroys it; neither part nor xml may be used
    // after this has run.
    const auto fault = [&] {
        if (part.Failure() == Part::Fault::Stopped) {
            m_stopped = true;
            return Fail(QString());
        }
        return Fail(brokenWorkbookText());
    };
    // The row is built locally and given out only when complete, so a fault in mid-row leaves
    // fields empty.
    QStringList row;
    bool inRow = false;
    int nextColumn = 0;
    for (;;) {
        const QXmlStreamReader::TokenType token = part.Next();
        if (token == QXmlStreamReader::Invalid)
            return fault();
        if (token == QXmlStreamReader::EndDocument) {
            // Remembered because the sheet is released here: Progress() then reports 100, and the
            // end is not taken for a failure.
            m_ended = true;
            m_sheet.reset();
            m_archive.reset();
            return false;
        }
        if (token == QXmlStreamReader::EndElement && inRow && xml.name() == QLatin1String("row")) {
            // Trailing empty cells are formatting only; a row of nothing but
            // empty cells is blank, as a blank line of a CSV file.
            while (!row.isEmpty() && row.last().isEmpty())
                row.removeLast();
            inRow = false;
            if (row.isEmpty())
                continue;
            fields = row;
            // Blank rows advance m_rowNumber but are not returned, so the reported line still
            // matches the sheet.
            m_rowLine = m_rowNumber;
            return true;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("row")) {
            bool numbered = false;
            const int r = xml.attributes().value(QLatin1String("r")).toInt(&numbered);
            // Row numbers may skip ahead but never repeat or go back: after row 5, a stated 9
            // gives 9, while a stated 3 or none gives 6.
            m_rowNumber = numbered && r > m_rowNumber ? r : m_rowNumber + 1;
            if (m_rowNumber > kMaxRows)
                return Fail(sheetReaderText("The workbook has too many rows."));
            row.clear();
            nextColumn = 0;
            inRow = true;
            continue;
        }
        if (!inRow || xml.name() != QLatin1String("c"))
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const QStringRef ref = attributes.value(QLatin1String("r"));
        // A cell without a usable reference, or with one that points back, takes the next free
        // column, so no cell overwrites an earlier one.
        int column = ref.isEmpty() ? nextColumn : sheetReaderColumn(ref);
        if (column < 0 || column < nextColumn)
            column = nextColumn;
        // Tested before the padding below, so a far reference such as "ZZZ1" is refused instead of
        // being filled up with thousands of empty cells.
        if (column >= kMaxColumns)
            return Fail(sheetReaderText("The workbook has too many columns."));
        const QString type = attributes.value(QLatin1String("t")).toString();
        QString value;
        QString text;
        // The cell's children: <v> (value), <is> (inline string), <f>.
        for (int depth = 0;;) {
            const QXmlStreamReader::TokenType inner = part.Next();
            if (inner == QXmlStreamReader::Invalid || inner == QXmlStreamReader::EndDocument)
                return fault();
            if (inner == QXmlStreamReader::EndElement) {
                if (depth == 0)
                    break;
                --depth;
            } else if (inner == QXmlStreamReader::StartElement) {
                // Only direct children of the cell count. sheetReaderElementText() consumes the
                // end of <v> and <is>, so depth rises only for other elements, such as <f>, whose
                // text is ignored.
                const bool own = depth == 0;
                if (own && xml.name() == QLatin1String("v")) {
                    if (!sheetReaderElementText(part, value, false))
                        return fault();
                } else if (own && xml.name() == QLatin1String("is")) {
                    if (!sheetReaderElementText(part, text, true))
                        return fault();
                } else {
                    ++depth;
                }
            }
        }
        if (type == QLatin1String("s")) {
            bool ok = false;
            const int index = value.toInt(&ok);
            // A shared cell's value is an index into the shared texts. An empty or non-numeric
            // value or one past the last text means a damaged workbook, not an empty cell.
            if (!ok || index < 0 || index >= m_sharedStarts.size() - 1)
                return Fail(brokenWorkbookText());
            text = SharedString(index);
        } else if (type == QLatin1String("b")) {
            text = value == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        } else if (type != QLatin1String("inlineStr")) {
            // Any other type takes the stored value as it is. Cell formats are not read, so a
            // number displayed as a date comes out as the plain number.
            text = value;
        }
        // Fills the columns the sheet left out: "x" in A1 followed by "y" in D1 gives "x", "", "",
        // "y", and nextColumn becomes 4.
        while (row.size() < column)
            row << QString();
        row << text;
        nextColumn = column + 1;
    }
}

bool SheetReader::Failed() const
{
    if (m_csv)
        return m_csv->Failed();
    return !m_error.isEmpty();
}

bool SheetReader::Stopped() const
{
    return m_stopped;
}

QString SheetReader::ErrorString() const
{
    return m_csv ? m_csv->ErrorString() : m_error;
}

int SheetReader::RowLine() const
{
    if (m_csv)
        return m_csv->RowLine();
    return m_rowLine;
}

int SheetReader::Progress() const
{
    // An empty file has size 0; the lower bound of 1 avoids a division by zero.
    if (m_csv)
        return int(qMin<qint64>(100, m_csv->BytesRead() * 100 / qMax<qint64>(1, m_size)));
    if (m_ended)
        return 100;
    // No sheet here means that nothing is open or that the reading failed or stopped.
    return m_sheet ? m_sheet->Progress() : 0;
}

bool SheetReader::ReadWorkbook(const QString& path, QList<QStringList>& rows,
                               QList<int>& rowNumbers, QString& error)
{
    rows.clear();
    rowNumbers.clear();
    SheetReader reader;
    if (!IsWorkbook(path) || !reader.Open(path)) {
        // A path that is no workbook is never opened and so leaves no error text; the general
        // message stands in for it.
        error = reader.ErrorString().isEmpty() ? brokenWorkbookText() : reader.ErrorString();
        return false;
    }
    QStringList row;
    while (reader.ReadRow(row)) {
        rows << row;
        rowNumbers << reader.RowLine();
    }
    // Rows read before a fault are dropped, so that the caller gets the whole sheet or nothing.
    if (reader.Failed()) {
        error = reader.ErrorString();
        rows.clear();
        rowNumbers.clear();
        return false;
    }
    return true;
}
