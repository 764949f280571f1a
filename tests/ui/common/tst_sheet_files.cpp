// Workbooks that imports read and exports write: a written workbook is a
// sound archive (unzip -t) that reads back cell for cell; a workbook as a
// spreadsheet saves it (shared strings, runs, numbers, gaps, a first sheet not
// named sheet1) reads as its rows; a broken one is refused with its reason;
// a dropped or failed writing leaves the destination as it was.

#include "common/sheet_reader.h"
#include "common/sheet_writer.h"
#include "test_env.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <zip.h>

namespace {

using Parts = QList<QPair<QString, QByteArray>>;

// A zip archive of the given parts (the bytes stay alive until zip_close).
bool makeArchive(const QString& path, const Parts& parts)
{
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z)
        return false;
    for (const auto& part : parts) {
        zip_source_t* src = zip_source_buffer(z, part.second.constData(), part.second.size(), 0);
        if (!src || zip_file_add(z, part.first.toUtf8().constData(), src, ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(src);
            zip_discard(z);
            return false;
        }
    }
    return zip_close(z) == 0;
}

QByteArray sheetXml(const QByteArray& rows)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
           "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
           "<sheetData>"
           + rows + "</sheetData></worksheet>";
}

QList<QStringList> readAll(SheetReader& reader, QList<int>* lines = nullptr)
{
    QList<QStringList> rows;
    QStringList row;
    while (reader.ReadRow(row)) {
        rows << row;
        if (lines)
            *lines << reader.RowLine();
    }
    return rows;
}

} // namespace

class TestSheetFiles : public QObject
{
    Q_OBJECT

private slots:
    void writtenWorkbookReadsBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.xlsx"));
        const QList<QStringList> rows = {
            {QStringLiteral("Name"), QStringLiteral("ID No."), QStringLiteral("Note")},
            {QStringLiteral("Li, \"Wei\""), QStringLiteral("00012345678901234567"),
             QStringLiteral("two\nlines")},
            {QStringLiteral("=HYPERLINK(\"x\")"), QString(), QStringLiteral("gap before")},
            {QString::fromUtf8("\xE6\x9D\x8E\xE4\xBC\x9F"), QStringLiteral("<&>"),
             QStringLiteral("  spaced  ")},
        };
        SheetWriter writer;
        QVERIFY(writer.Open(path));
        for (const QStringList& row : rows)
            QVERIFY(writer.WriteRow(row));
        QVERIFY(!QFile::exists(path)); // only whole at Commit
        QVERIFY(writer.Commit());
        QCOMPARE(QProcess::execute(QStringLiteral("unzip"), {QStringLiteral("-tq"), path}), 0);
        // Nothing of the writing is left beside the file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("out.xlsx")});

        SheetReader reader;
        QVERIFY2(reader.Open(path), qPrintable(reader.ErrorString()));
        QList<int> lines;
        QCOMPARE(readAll(reader, &lines), rows);
        QCOMPARE(lines, (QList<int>{1, 2, 3, 4}));
        QVERIFY(!reader.Failed());
        QCOMPARE(reader.Progress(), 100);

        // A formula's text stays text: the sheet holds no formula cell.
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"),
                    {QStringLiteral("-p"), path, QStringLiteral("xl/worksheets/sheet1.xml")});
        QVERIFY(unzip.waitForFinished());
        QVERIFY(!unzip.readAllStandardOutput().contains("<f>"));
    }

    void spreadsheetWorkbookReads()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("saved.XLSX"));
        const QByteArray workbook =
            "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
            "<sheets><sheet name=\"People\" sheetId=\"3\" r:id=\"rId7\"/>"
            "<sheet name=\"Other\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
        const QByteArray rels =
            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            "<Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/>"
            "<Relationship Id=\"rId7\" Target=\"/xl/worksheets/people.xml\"/></Relationships>";
        const QByteArray shared =
            "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
            "<si><t>Name</t></si>"
            "<si><r><t>Li </t></r><r><rPr><b/></rPr><t>Wei</t></r>"
            "<rPh sb=\"0\" eb=\"1\"><t>li</t></rPh></si>"
            "<si><t xml:space=\"preserve\"> a &amp; b </t></si></sst>";
        const QByteArray people = sheetXml(
            "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"C1\" t=\"s\"><v>2</v></c></row>"
            "<row r=\"2\"><c r=\"A2\" s=\"1\"/></row>" // formatting only: blank
            "<row r=\"4\"><c r=\"A4\" t=\"s\"><v>1</v></c><c r=\"B4\"><v>20000101</v></c>"
            "<c r=\"C4\" t=\"b\"><v>1</v></c><c r=\"D4\" t=\"inlineStr\"><is><t>x</t></is></c>"
            "<c r=\"E4\" t=\"str\"><f>A4</f><v>Li Wei</v></c></row>");
        QVERIFY(makeArchive(path, {{QStringLiteral("xl/workbook.xml"), workbook},
                                   {QStringLiteral("xl/_rels/workbook.xml.rels"), rels},
                                   {QStringLiteral("xl/sharedStrings.xml"), shared},
                                   {QStringLiteral("xl/worksheets/sheet1.xml"),
                                    sheetXml("<row r=\"1\"><c t=\"inlineStr\"><is><t>wrong "
                                             "sheet</t></is></c></row>")},
                                   {QStringLiteral("xl/worksheets/people.xml"), people}}));
        SheetReader reader;
        QVERIFY2(reader.Open(path), qPrintable(reader.ErrorString()));
        QList<int> lines;
        const QList<QStringList> rows = readAll(reader, &lines);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0),
                 (QStringList{QStringLiteral("Name"), QString(), QStringLiteral(" a & b ")}));
        QCOMPARE(rows.at(1), (QStringList{QStringLiteral("Li Wei"), QStringLiteral("20000101"),
                                          QStringLiteral("TRUE"), QStringLiteral("x"),
                                          QStringLiteral("Li Wei")}));
        QCOMPARE(lines, (QList<int>{1, 4}));
    }

    void brokenWorkbooks_data()
    {
        QTest::addColumn<QByteArray>("sheet"); // empty: no sheet part
        QTest::addColumn<QByteArray>("raw");   // the whole file, when not an archive
        QTest::addColumn<QString>("message");
        const QString broken = QStringLiteral("The file is not a readable Excel workbook.");
        QTest::newRow("not an archive") << QByteArray() << QByteArray("Name,ID\nLi,1\n") << broken;
        QTest::newRow("cut archive")
            << QByteArray() << QByteArray("PK\x03\x04\x14\x00", 6) << broken;
        QTest::newRow("no sheet") << QByteArray() << QByteArray() << broken;
        QTest::newRow("cut XML") << QByteArray("<worksheet><sheetData><row><c t=\"inlineStr\"><is>")
                                 << QByteArray() << broken;
        QTest::newRow("shared string missing")
            << sheetXml("<row><c t=\"s\"><v>3</v></c></row>") << QByteArray() << broken;
        QTest::newRow("column beyond the limit")
            << sheetXml("<row><c r=\"ZZZ1\"><v>1</v></c></row>") << QByteArray()
            << QStringLiteral("The workbook has too many columns.");
        QTest::newRow("cell beyond the limit")
            << sheetXml("<row><c t=\"inlineStr\"><is><t>" + QByteArray(32768, 'a')
                        + "</t></is></c></row>")
            << QByteArray() << QStringLiteral("A cell of the workbook holds too long a text.");
        QTest::newRow("row beyond the limit")
            << sheetXml("<row r=\"1048577\"><c><v>1</v></c></row>") << QByteArray()
            << QStringLiteral("The workbook has too many rows.");
    }

    void brokenWorkbooks()
    {
        QFETCH(QByteArray, sheet);
        QFETCH(QByteArray, raw);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("in.xlsx"));
        if (!raw.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(raw);
        } else {
            Parts parts{{QStringLiteral("[Content_Types].xml"), QByteArray("<Types/>")}};
            if (!sheet.isEmpty())
                parts << qMakePair(QStringLiteral("xl/worksheets/sheet1.xml"), sheet);
            QVERIFY(makeArchive(path, parts));
        }
        SheetReader reader;
        QVERIFY(!reader.Open(path));
        QCOMPARE(reader.ErrorString(), message);
        QStringList row;
        QVERIFY(!reader.ReadRow(row));

        QVERIFY(!reader.Open(dir.filePath(QStringLiteral("gone.xlsx"))));
        QCOMPARE(reader.ErrorString(), QStringLiteral("Failed to open file."));
    }

    void droppedWritingKeepsTheDestination_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("workbook") << QStringLiteral("old.xlsx");
        QTest::newRow("csv") << QStringLiteral("old.csv");
    }

    void droppedWritingKeepsTheDestination()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("before");
        }
        {
            SheetWriter writer;
            QVERIFY(writer.Open(path));
            QVERIFY(writer.WriteRow({QStringLiteral("new")}));
            writer.Cancel();
        }
        {
            SheetWriter writer; // dropped without Commit
            QVERIFY(writer.Open(path));
            QVERIFY(writer.WriteRow({QStringLiteral("new")}));
        }
        {
            // A row wider than a sheet fails the writing as a whole.
            SheetWriter writer;
            QVERIFY(writer.Open(path));
            if (SheetReader::IsWorkbook(path)) {
                QStringList wide;
                for (int i = 0; i <= SheetReader::kMaxColumns; ++i)
                    wide << QStringLiteral("c");
                QVERIFY(!writer.WriteRow(wide));
                QVERIFY(!writer.Commit());
                QVERIFY(!writer.ErrorString().isEmpty());
            }
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("before"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});

        SheetWriter nowhere;
        QVERIFY(!nowhere.Open(dir.filePath(QStringLiteral("no/such/folder/") + name)));
    }
};

HALVERN_TEST_MAIN(TestSheetFiles)
#include "tst_sheet_files.moc"
