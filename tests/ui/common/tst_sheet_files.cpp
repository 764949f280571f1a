// Workbooks that imports read and exports write: a written workbook is a
// sound archive (unzip -t) that reads back cell for cell; a workbook as a
// spreadsheet saves it (shared strings, runs, numbers, gaps, a first sheet not
// named sheet1) reads as its rows; a broken one is refused with its reason;
// a dropped or failed writing leaves the destination as it was.

#include "common/sheet_reader.h"
#include "common/sheet_writer.h"
#include "test_env.h"
#include "workbook_parts.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using HalvernTest::makeArchive;
using HalvernTest::sheetXml;
using Parts = HalvernTest::WorkbookParts;

// Set only in the environment of the process that the kill test starts. main() looks for it, and
// its value is the path of the workbook to write.
const char kChildVariable[] = "HALVERN_SHEET_CHILD";

// The child: a workbook written to the path, half-way, until the parent
// kills the process.
int runChild(const QString& path)
{
    // The writer lives on this stack frame and is never committed. As the process is killed inside
    // the loop below, its destructor does not run either, so the partial file stays on the disk.
    SheetWriter writer;
    if (!writer.Open(path))
        return 2;
    for (int r = 0; r < 20000; ++r)
        if (!writer.WriteRow({QStringLiteral("Row %1").arg(r), QStringLiteral("text")}))
            return 3;
    // Printed only once every row has been accepted, and flushed because stdout is a pipe here and
    // so buffered in blocks. Without the flush the word would stay in the buffer, as the process
    // never exits by itself, and the parent would wait until its timeout.
    std::printf("ready\n");
    std::fflush(stdout);
    // pause() returns after a handled signal, so the loop keeps the process and its open writer in
    // place until the kill.
    for (;;)
        ::pause();
}

// Collects rows until ReadRow() says no, which it does at the end of the sheet, on a fault and
// after a stop alike. Callers tell these apart with Failed() or Stopped(). When given, lines gets
// one entry per row, so both lists keep the same length and order.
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

// Writer and reader are checked against each other in the first test. The reading tests after it
// mostly use archives put together by hand, so that they hold what the writer would not produce.
// Files go to a temporary folder of the test's own, which also lets a test list the folder and
// find anything left behind.
class TestSheetFiles : public QObject
{
    Q_OBJECT

private slots:
    void writtenWorkbookReadsBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.xlsx"));
        // Cells that a careless writer would change: a comma with quotes, a line break, an empty
        // cell between two filled ones, non-ASCII text, XML's special characters, and spaces at
        // both ends. The 20-digit number has more digits than a double can hold, so it survives
        // only as text.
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
        // A second opinion from outside the project: a mistake made alike in writer and reader
        // would pass the comparison below. The unzip program must be installed, since execute()
        // returns a negative code when it can't start it.
        QCOMPARE(QProcess::execute(QStringLiteral("unzip"), {QStringLiteral("-tq"), path}), 0);
        // Nothing of the writing is left beside the file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("out.xlsx")});

        SheetReader reader;
        QVERIFY2(reader.Open(path), qPrintable(reader.ErrorString()));
        QList<int> lines;
        QCOMPARE(readAll(reader, &lines), rows);
        // The row numbers count from 1 and include the heading row.
        QCOMPARE(lines, (QList<int>{1, 2, 3, 4}));
        QVERIFY(!reader.Failed());
        QCOMPARE(reader.Progress(), 100);

        // A formula's text stays text: the sheet holds no formula cell.
        QProcess unzip;
        // The raw XML is searched because reading back can't show the difference: for a formula
        // cell the reader returns the stored value, as cell E4 of the next test shows.
        unzip.start(QStringLiteral("unzip"),
                    {QStringLiteral("-p"), path, QStringLiteral("xl/worksheets/sheet1.xml")});
        QVERIFY(unzip.waitForFinished());
        QVERIFY(!unzip.readAllStandardOutput().contains("<f>"));
    }

    void spreadsheetWorkbookReads()
    {
        QTemporaryDir dir;
        // The suffix in capitals must be taken for a workbook too.
        const QString path = dir.filePath(QStringLiteral("saved.XLSX"));
        // The sheet to read is the first one listed, whatever its sheetId or file name. Here that
        // is People with rId7, which the relationships lead to people.xml; sheet1.xml belongs to
        // the second sheet and holds the text "wrong sheet".
        const QByteArray workbook =
            "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
            "<sheets><sheet name=\"People\" sheetId=\"3\" r:id=\"rId7\"/>"
            "<sheet name=\"Other\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
        // The two targets use both permitted forms: rId1 is relative to the workbook's folder,
        // rId7 starts from the root of the archive.
        const QByteArray rels =
            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            "<Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/>"
            "<Relationship Id=\"rId7\" Target=\"/xl/worksheets/people.xml\"/></Relationships>";
        // Cells refer to these by position from 0. Number 1 is made of two runs that join to "Li
        // Wei"; the "li" in its rPh element is a reading aid and must not be added to the text.
        // Number 2 keeps its outer spaces.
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
        // The number comes as its digits, the boolean 1 as TRUE, and the formula cell as its
        // stored value, not as "A4".
        QCOMPARE(rows.at(1), (QStringList{QStringLiteral("Li Wei"), QStringLiteral("20000101"),
                                          QStringLiteral("TRUE"), QStringLiteral("x"),
                                          QStringLiteral("Li Wei")}));
        QCOMPARE(lines, (QList<int>{1, 4}));
    }

    // A filled raw column is written to the file as it is. Otherwise an archive is made, with the
    // sheet in it if there is one, so the row with both columns empty gives a sound archive
    // without any sheet.
    void brokenWorkbooks_data()
    {
        QTest::addColumn<QByteArray>("sheet"); // empty: no sheet part
        QTest::addColumn<QByteArray>("raw");   // the whole file, when not an archive
        QTest::addColumn<QString>("message");
        const QString broken = QStringLiteral("The file is not a readable Excel workbook.");
        QTest::newRow("not an archive") << QByteArray() << QByteArray("Name,ID\nLi,1\n") << broken;
        // The length is given because the bytes end in a zero, at which a plain string literal
        // would be cut. The file starts like a zip archive and stops at once.
        QTest::newRow("cut archive")
            << QByteArray() << QByteArray("PK\x03\x04\x14\x00", 6) << broken;
        QTest::newRow("no sheet") << QByteArray() << QByteArray() << broken;
        QTest::newRow("cut XML") << QByteArray("<worksheet><sheetData><row><c t=\"inlineStr\"><is>")
                                 << QByteArray() << broken;
        // The cell asks for shared string 3 in a workbook that has no shared strings.
        QTest::newRow("shared string missing")
            << sheetXml("<row><c t=\"s\"><v>3</v></c></row>") << QByteArray() << broken;
        // Column letters count in base 26 with A as 1, so ZZZ is 26 * 676 + 26 * 26 + 26 = 18278.
        // The position alone is refused, though the row holds a single cell.
        QTest::newRow("column beyond the limit")
            << sheetXml("<row><c r=\"ZZZ1\"><v>1</v></c></row>") << QByteArray()
            << QStringLiteral("The workbook has too many columns.");
        // The entity would give just four letters, so what is refused is the document type itself,
        // not the size of what it expands to.
        QTest::newRow("document type")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY a \"aaaa\">]>"
                          "<worksheet><sheetData><row><c><v>&a;</v></c></row></sheetData>"
                          "</worksheet>")
            << QByteArray() << broken;
        // One byte more than the reader takes in a single piece of text. This refuses the file,
        // whereas a text that is merely longer than a cell may be is cut, as longCellsAreCut()
        // shows.
        QTest::newRow("a stretch beyond the limit") << sheetXml(
            "<row><c t=\"inlineStr\"><is><t>" + QByteArray(SheetReader::kMaxStretchBytes + 1, ' ')
            + "</t></is></c></row>") << QByteArray() << broken;
        // Each "<x" is two bytes, so half the limit plus one of them is always over it: a limit of
        // 10 would give 6 pairs, 12 bytes. Inside a comment they open no elements, so the depth
        // limit plays no part.
        QTest::newRow("a comment beyond the limit") << sheetXml(
            "<!--" + QByteArray("<x").repeated(SheetReader::kMaxStretchBytes / 2 + 1) + "-->")
                                                    << QByteArray() << broken;
        // Each element is closed again, so the XML is well formed and only its depth is at fault.
        QTest::newRow("nesting beyond the limit")
            << sheetXml(QByteArray("<a>").repeated(SheetReader::kMaxDepth)
                        + QByteArray("</a>").repeated(SheetReader::kMaxDepth))
            << QByteArray() << broken;
        QTest::newRow("UTF-16") << QByteArray("\xFF\xFE<\0w\0/\0>\0", 10) << QByteArray() << broken;
        // One past 1048576, the last row of an Excel sheet. The limit applies to the number the
        // row claims, as there is just one row here.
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
            // Closed at the end of this block, which puts the bytes on the disk before the reader
            // opens the path.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(raw);
        } else {
            Parts parts{{QStringLiteral("[Content_Types].xml"), QByteArray("<Types/>")}};
            if (!sheet.isEmpty())
                parts << qMakePair(QStringLiteral("xl/worksheets/sheet1.xml"), sheet);
            QVERIFY(makeArchive(path, parts));
        }
        // A fault of the sheet itself shows when its rows are read.
        SheetReader reader;
        // Either stage may find the fault. When Open() accepts the file, reading must end without
        // giving a row, and from here on both ways must look the same to a caller.
        if (reader.Open(path))
            QCOMPARE(readAll(reader), QList<QStringList>());
        QVERIFY(reader.Failed());
        QVERIFY(!reader.Stopped());
        QCOMPARE(reader.ErrorString(), message);
        QStringList row;
        // A failed reader stays failed: asking again gives no row.
        QVERIFY(!reader.ReadRow(row));

        // The same reader is used again, so the new error must replace the one kept from the
        // broken file.
        QVERIFY(!reader.Open(dir.filePath(QStringLiteral("gone.xlsx"))));
        QCOMPARE(reader.ErrorString(), QStringLiteral("Failed to open file."));
    }

    // The four ways a long text reaches a cell: written in the cell, as a shared string, as a
    // shared string of several runs, and as a plain value. Each is cut to kMaxCellChars and the
    // reading goes on without a failure.
    void longCellsAreCut()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("long.xlsx"));
        const QByteArray longText(SheetReader::kMaxCellChars + 5000, 'a');
        // In the second string the first run alone passes the limit, so the "b" of the next run
        // must not appear. The limit holds for the joined text, not for each run.
        const QByteArray shared = "<sst><si><t>" + longText + "</t></si><si><r><t>" + longText
                                  + "</t></r><r><t>b</t></r></si></sst>";
        QVERIFY(makeArchive(path, {{QStringLiteral("xl/sharedStrings.xml"), shared},
                                   {QStringLiteral("xl/worksheets/sheet1.xml"),
                                    sheetXml("<row><c t=\"inlineStr\"><is><t>" + longText
                                             + "</t></is></c><c t=\"s\"><v>0</v></c>"
                                               "<c t=\"s\"><v>1</v></c><c><v>"
                                             + QByteArray(40000, '7') + "</v></c></row>")}}));
        SheetReader reader;
        QVERIFY2(reader.Open(path), qPrintable(reader.ErrorString()));
        const QList<QStringList> rows = readAll(reader);
        QVERIFY(!reader.Failed());
        QCOMPARE(rows.size(), 1);
        // The value of sevens in the sheet has 40000 digits, which must stay above kMaxCellChars
        // for the last cell to be cut at all.
        const QString cut(SheetReader::kMaxCellChars, QLatin1Char('a'));
        QCOMPARE(
            rows.first(),
            (QStringList{cut, cut, cut, QString(SheetReader::kMaxCellChars, QLatin1Char('7'))}));
    }

    // Two separate limits, each tried at its edge. Empty strings reach the limit on their number
    // without using any characters, and strings of full cell length reach the limit on characters
    // with few strings.
    void sharedTextsAreBounded_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("chars");
        QTest::addColumn<bool>("refused");
        const int cell = SheetReader::kMaxCellChars;
        QTest::newRow("as many as allowed") << SheetReader::kMaxSharedStrings << 0 << false;
        QTest::newRow("one too many") << SheetReader::kMaxSharedStrings + 1 << 0 << true;
        // Whole strings only, rounded down: with a limit of 100 and cells of 30, 3 strings make 90
        // and pass, while 4 make 120 and are refused. At exactly cell length no string is cut, so
        // all its characters count.
        QTest::newRow("characters allowed") << SheetReader::kMaxSharedChars / cell << cell << false;
        QTest::newRow("characters beyond")
            << SheetReader::kMaxSharedChars / cell + 1 << cell << true;
    }

    void sharedTextsAreBounded()
    {
        QFETCH(int, count);
        QFETCH(int, chars);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("texts.xlsx"));
        const QByteArray item = "<si><t>" + QByteArray(chars, 'x') + "</t></si>";
        // The first cell refers to the last shared string, so the reader must have kept every one
        // up to it. The second cell keeps the row from being blank when the strings are empty.
        QVERIFY(makeArchive(path, {{QStringLiteral("xl/sharedStrings.xml"),
                                    "<sst>" + item.repeated(count) + "</sst>"},
                                   {QStringLiteral("xl/worksheets/sheet1.xml"),
                                    sheetXml("<row><c t=\"s\"><v>" + QByteArray::number(count - 1)
                                             + "</v></c><c><v>1</v></c></row>")}}));
        SheetReader reader;
        // Shared strings are taken in by Open(), so too many of them fail there, before any row is
        // asked for.
        if (refused) {
            QVERIFY(!reader.Open(path));
            QCOMPARE(reader.ErrorString(), QStringLiteral("The workbook holds too much text."));
            return;
        }
        QVERIFY2(reader.Open(path), qPrintable(reader.ErrorString()));
        QCOMPARE(readAll(reader),
                 (QList<QStringList>{{QString(chars, QLatin1Char('x')), QStringLiteral("1")}}));
    }

    // Rows come as the sheet is read, and a stop ends the reading where it is.
    void rowsStreamAndStop()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("many.xlsx"));
        const int rowCount = 100000;
        QByteArray rows;
        for (int r = 1; r <= rowCount; ++r)
            rows += "<row r=\"" + QByteArray::number(r) + "\"><c t=\"inlineStr\"><is><t>Row "
                    + QByteArray::number(r) + "</t></is></c></row>";
        QVERIFY(makeArchive(path, {{QStringLiteral("xl/worksheets/sheet1.xml"), sheetXml(rows)}}));
        // The sheet's text is in the archive by now; its memory is given back before the reading
        // starts.
        rows.clear();

        SheetReader reader;
        int polls = 0;
        bool stop = false;
        // Set before Open(). The function refers to the local stop, so changing that variable
        // later is enough to end the reading.
        reader.SetStopCheck([&] {
            ++polls;
            return stop;
        });
        QVERIFY(reader.Open(path));
        QStringList row;
        QVERIFY(reader.ReadRow(row));
        QCOMPARE(row, QStringList{QStringLiteral("Row 1")});
        // One row of 100000 has been returned. A reader that took in the whole sheet first would
        // already be near 100.
        const int early = reader.Progress();
        QVERIFY2(early < 5, qPrintable(QString::number(early)));
        for (int r = 2; r <= 1000; ++r)
            QVERIFY(reader.ReadRow(row));
        QCOMPARE(row, QStringList{QStringLiteral("Row 1000")});
        QCOMPARE(reader.RowLine(), 1000);
        QVERIFY(polls > 0);
        stop = true;
        int after = 0;
        // Rows already parsed may still come after the stop. 99000 are left at this point, so
        // fewer than 2000 shows that the reading did end early.
        while (reader.ReadRow(row))
            ++after;
        // What the reader had taken in before the stop, and nothing more.
        QVERIFY2(after < 2000, qPrintable(QString::number(after)));
        // A stop is not a fault: the two states exclude each other here, and a caller must check
        // both to know why the rows ended.
        QVERIFY(reader.Stopped());
        QVERIFY(!reader.Failed());
        QVERIFY(!reader.ReadRow(row));

        // Read to its end, every row comes once and in order.
        SheetReader whole;
        QVERIFY(whole.Open(path));
        int n = 0;
        while (whole.ReadRow(row)) {
            ++n;
            if (row.first() != QStringLiteral("Row %1").arg(n))
                QFAIL(qPrintable(row.first()));
        }
        QCOMPARE(n, rowCount);
        QCOMPARE(whole.Progress(), 100);
    }

    // What is not a regular file is never opened: the reader neither waits on
    // a FIFO nor reads a device.
    void onlyRegularFilesOpen_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("FIFO csv") << "fifo"
                                  << "csv";
        QTest::newRow("FIFO workbook") << "fifo"
                                       << "xlsx";
        QTest::newRow("folder workbook") << "folder"
                                         << "xlsx";
        QTest::newRow("device") << "device"
                                << "csv";
        QTest::newRow("missing") << "missing"
                                 << "xlsx";
    }

    void onlyRegularFilesOpen()
    {
        QFETCH(QString, kind);
        QFETCH(QString, suffix);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("in.") + suffix);
        // Nobody opens the FIFO for writing, so a plain open for reading would block and the test
        // would hang instead of failing.
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        else if (kind == QLatin1String("device"))
            path = QStringLiteral("/dev/zero");
        SheetReader reader;
        QVERIFY(!reader.Open(path));
        // Unopened() sets this apart from a file that was opened and found broken. For the missing
        // case nothing was created at the path.
        QVERIFY(reader.Unopened());
        QCOMPARE(reader.ErrorString(), QStringLiteral("Failed to open file."));
    }

    // A kill leaves the hidden partial workbook and its line in the list;
    // the next start removes both, and nothing else is left beside the
    // destination.
    void killedWritingIsRemovedAtTheNextStart()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("export.xlsx"));
        QProcess child;
        // A copy of the current environment, including what main() prepared, so that the child
        // keeps its list of unfinished files where this process looks for it.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kChildVariable), path);
        child.setProcessEnvironment(env);
        // The child's error output goes straight to the test's own, while its standard output
        // stays readable here for the "ready" line.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForStarted());
        // The wait also ends with false when the child exits, so a child that could not write
        // fails the test without using up the minute.
        while (!child.readAllStandardOutput().contains("ready"))
            QVERIFY2(child.waitForReadyRead(60000), "the child wrote no rows");
        // SIGKILL can't be caught, so the child gets no chance to tidy up.
        child.kill();
        QVERIFY(child.waitForFinished());

        // The partial file's name begins with a dot, and entryList() leaves such files out unless
        // QDir::Hidden is given.
        const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(left.size(), 1);
        QVERIFY2(left.first().startsWith(QStringLiteral(".sheet-")), qPrintable(left.first()));
        QFile list(SheetWriter::UnfinishedListPath());
        QVERIFY(list.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(list.readAll()).trimmed(), dir.filePath(left.first()));
        list.close();

        // Called directly in place of a new start of the program.
        SheetWriter::RemoveLeftovers();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(!QFileInfo::exists(SheetWriter::UnfinishedListPath()));

        // Writings that end, whole or dropped, leave nothing in the list.
        {
            // The block matters: both writers must be destroyed before the list is checked again.
            // One ends by Commit(), the other only by its destructor, and the list file goes when
            // no writing is left in it.
            SheetWriter whole;
            QVERIFY(whole.Open(path));
            SheetWriter dropped;
            QVERIFY(dropped.Open(dir.filePath(QStringLiteral("dropped.xlsx"))));
            QVERIFY(QFileInfo::exists(SheetWriter::UnfinishedListPath()));
            QVERIFY(whole.WriteRow({QStringLiteral("x")}));
            QVERIFY(whole.Commit());
        }
        QVERIFY(!QFileInfo::exists(SheetWriter::UnfinishedListPath()));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("export.xlsx")});
    }

    void droppedWritingKeepsTheDestination_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("workbook") << QStringLiteral("old.xlsx");
        QTest::newRow("csv") << QStringLiteral("old.csv");
    }

    // Three writings to one existing file, none of them committed with success: one cancelled, one
    // just destroyed, one failed. The file must hold its old bytes after all three.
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
                // The loop includes its upper bound, so the row has kMaxColumns + 1 cells, one too
                // many. A CSV file is not put to this check; its third writer is only opened and
                // dropped.
                for (int i = 0; i <= SheetReader::kMaxColumns; ++i)
                    wide << QStringLiteral("c");
                QVERIFY(!writer.WriteRow(wide));
                // A writer that has refused a row must refuse to commit as well, or a workbook
                // lacking that row would replace the old file.
                QVERIFY(!writer.Commit());
                QVERIFY(!writer.ErrorString().isEmpty());
            }
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("before"));
        // Just the old file: no partial file from any of the three writings is left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});

        SheetWriter nowhere;
        // Open() does not create missing folders; it fails at once, not at the first row or at
        // Commit().
        QVERIFY(!nowhere.Open(dir.filePath(QStringLiteral("no/such/folder/") + name)));
    }
};

// Written out because the program has two roles. The child's role is settled before
// prepareEnvironment(), which would otherwise prepare an environment of its own for the child.
// runChild() returns only when the writing failed, with 2 for the opening and 3 for a row.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kChildVariable)) {
        // The parent's data folder, inherited.
        QApplication app(argc, argv);
        return runChild(qEnvironmentVariable(kChildVariable));
    }
    HalvernTest::prepareEnvironment();
    QApplication app(argc, argv);
    TestSheetFiles tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_sheet_files.moc"
