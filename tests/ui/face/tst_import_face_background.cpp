// Importing face persons from a face-person file: the file-level refusals,
// each field's rule with its failure-file line (picture paths that name no
// regular file among them), the stop request (and a stop left over from an
// earlier import), and an export that imports back into the same persons with
// identical pictures, as a CSV file and as a workbook. Files of many failing
// rows, and a workbook whose cells all repeat one long shared text, import in
// bounded memory into a failure file of bounded size.

#include "common/csv_reader.h"
#include "common/failure_file.h"
#include "common/sheet_reader.h"
#include "common/sheet_writer.h"
#include "face/face_lib_form.h"
#include "face/face_lib_list.h"
#include "face_pictures.h"
#include "face_site.h"
#include "imports/face_person_csv.h"
#include "imports/import_face_background.h"
#include "outside_paths.h"
#include "workbook_parts.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace FaceTest;

// The tests share one pattern: build a file in m_dir, call OnImportFile directly on a worker
// living in the test's own thread, then look at the signals, the members of the target library and
// the failure file. Because the call is direct, the signals have arrived when it returns and can
// be counted without running the event loop.
class ImportFaceBackgroundTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fileRefusals_data();
    void fileRefusals();
    void rowRules_data();
    void rowRules();
    void failureLinesAreCut();
    void stopEndsAfterTheCurrentLine();
    void exportImportsBack_data();
    void exportImportsBack();
    void workbookImportAndFailures();
    void manyFailingRows_data();
    void manyFailingRows();
    void sharedTextBomb();
    void cleanupTestCase();

private:
    // A name used again replaces the earlier content, which rowRules relies on for its row.csv.
    // The QFile closes when it goes out of scope, so the caller gets a path whose content is
    // written out.
    QString write(const QString& name, const QByteArray& content)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(content);
        return path;
    }
    // The size is part of the name, so pictures of different sizes lie side by side; rowRules
    // needs four of them at once.
    QString picture(int size)
    {
        return write(QStringLiteral("p%1.jpg").arg(size), HalvernTest::pictureOfSize(size));
    }
    // Nine columns, so a data line needs eight separators. No title holds a comma or a quote,
    // which lets the workbook tests split this line at its commas to get their header cells.
    static QByteArray header()
    {
        return "Name,Gender (Unidentified  Male  Female),Date of Birth,Nationality,Province,City,"
               "ID Type (ID Card  Passport  Driver's License  Other),ID No.,Image Path\n";
    }
    // Reads the CSV failure file; the one of a workbook import has another path. The error text is
    // dropped, so callers check the number of rows before they index into them.
    static QList<QStringList> failureRows()
    {
        QList<QStringList> rows;
        QString error;
        CsvReader::ReadFile(ImportFaceBackground::FailureFilePath(), rows, error);
        return rows;
    }
    static QList<CFaceInfo> persons(COMMON_ID lib) { return membersOf(lib); }

    // One folder for the whole run: files made by one test or data row are still there for the
    // next, hence the checks for existing paths before special files are made. It goes away with
    // the test object.
    QTemporaryDir m_dir;
};

void ImportFaceBackgroundTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(startSite());
}

// A content of "-", "|" or "/" is not file text but a marker that makes fileRefusals prepare a
// missing file, a FIFO or a folder.
void ImportFaceBackgroundTest::fileRefusals_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::newRow("header only") << header() << "Empty file.";
    QTest::newRow("nothing") << QByteArray() << "Empty file.";
    QTest::newRow("another header")
        << QByteArray("Name,ID\nLi,1\n")
        << "The imported file is invalid. Please download the template and try again.";
    QTest::newRow("no file") << QByteArray("-") << "Please select a valid file.";
    // Never opened: the import would wait for a writer for ever.
    QTest::newRow("a FIFO") << QByteArray("|") << "Please select a valid file.";
    QTest::newRow("a folder") << QByteArray("/") << "Please select a valid file.";
}

// Expects a refusal to give exactly one message and still bring the progress to 100, so whoever
// follows the progress sees the import end.
void ImportFaceBackgroundTest::fileRefusals()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QString path;
    if (content == "-") {
        // This name is never written by any test, so the path leads nowhere.
        path = m_dir.filePath(QStringLiteral("gone.csv"));
    } else if (content == "|") {
        path = m_dir.filePath(QStringLiteral("pipe.csv"));
        QVERIFY(QFileInfo::exists(path) || HalvernTest::makeFifo(path));
    } else if (content == "/") {
        // The folder bears a workbook's suffix, so its name alone looks like something to import.
        path = m_dir.filePath(QStringLiteral("folder.xlsx"));
        QVERIFY(QDir().mkpath(path));
    } else {
        path = write(QStringLiteral("refused.csv"), content);
    }
    ImportFaceBackground worker(-1, FacePersonCsv::ColumnKinds());
    // A real target library is set, so that the message can only be about the file and not about a
    // missing target.
    worker.SetTargetLibs({addLib(deviceNamed("Camera 01"), QStringLiteral("R"))});
    QSignalSpy said(&worker, &ImportFaceBackground::show_error_msg);
    QSignalSpy progress(&worker, &ImportFaceBackground::set_progress);
    {
        // The guard lives in this block alone: its sixty seconds cover the import, not the checks
        // after it.
        HalvernTest::HangGuard guard(QTest::currentDataTag(), std::chrono::seconds(60));
        worker.OnImportFile(path);
    }
    QCOMPARE(said.size(), 1);
    QCOMPARE(said.first().first().toString(), message);
    QCOMPARE(progress.last().first().toInt(), 100);
}

// The lines hold markers that rowRules replaces: %1 to %4 are pictures of 10240, 10239, 524289 and
// 524288 bytes, %5 to %7 a FIFO, a folder and a socket, and the names in braces are files with
// unfit content. An empty failure text means the line must be accepted.
void ImportFaceBackgroundTest::rowRules_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("failure"); // empty: the person is added
    // The ID number is written as """12""". Reading the CSV field leaves "12" with its quotes, and
    // rowRules expects 12, so the import takes that pair of quotes off too. The date 19800102 has
    // to come out as 1980-01-02.
    QTest::newRow("complete") << "Li,Female,19800102,,,,Passport,\"\"\"12\"\"\",%1" << QString();
    QTest::newRow("no name") << ",Male,,,,,,1,%1"
                             << "The name is empty.";
    // Eight digits in the right form, and 2000 was a leap year, but February still ended on the
    // 29th: the date must exist in the calendar, not just look like one.
    QTest::newRow("30 February") << "Li,Male,20000230,,,,,1,%1"
                                 << "Invalid date of birth.";
    QTest::newRow("no ID number") << "Li,Male,,,,,,,%1"
                                  << "Empty ID number.";
    // The gender words are matched with their case. An unknown word does not fail the line; the
    // person is added with gender 0.
    QTest::newRow("lower-case male") << "Li,male,,,,,,1,%1" << QString();
    // The four sizes pin both limits, which are inclusive: 10239 bytes is refused and 10240
    // accepted, 524288 is accepted and 524289 refused.
    QTest::newRow("picture 10239") << "Li,,,,,,,1,%2"
                                   << "The imported image is too small.";
    QTest::newRow("picture 524289") << "Li,,,,,,,1,%3"
                                    << "The imported image is too large.";
    QTest::newRow("picture 524288") << "Li,,,,,,,1,%4" << QString();
    QTest::newRow("no picture file") << "Li,,,,,,,1,/nowhere/x.jpg"
                                     << "I/O failed.";
    // Never opened, so never waited on nor read without end.
    const QString notAFile = QStringLiteral("Error occurred when opening image file.");
    QTest::newRow("picture a FIFO") << "Li,,,,,,,1,%5" << notAFile;
    QTest::newRow("picture a device") << "Li,,,,,,,1,/dev/zero" << notAFile;
    QTest::newRow("picture a folder") << "Li,,,,,,,1,%6" << notAFile;
    QTest::newRow("picture a socket") << "Li,,,,,,,1,%7" << notAFile;
    // Regression: a name or ID number was stored cut at a NUL ("Li").
    QTest::newRow("name with a NUL") << QStringLiteral("Li") + QChar(0) + "Hidden,,,,,,,1,%1"
                                     << "The name is empty.";
    // The NUL is joined in as a QChar, because a plain char literal would end at it when turned
    // into a QString.
    QTest::newRow("ID number with a NUL") << QStringLiteral("Li,,,,,,,12") + QChar(0) + "34,%1"
                                          << "Invalid ID number.";
    // Regression: a cut JPEG (which Qt's reader fills up with grey), an SVG
    // and a text file were stored as face pictures.
    QTest::newRow("cut picture") << "Li,,,,,,,1,{cut}"
                                 << "I/O failed.";
    // The three unfit files are all named .jpg, so the content decides and not the suffix. An SVG
    // is known as an image of another format and gets the format message; text that is no image at
    // all gives "I/O failed." instead.
    QTest::newRow("SVG picture") << "Li,,,,,,,1,{svg}"
                                 << "Invalid image format. Only JPG is allowed.";
    QTest::newRow("text as picture") << "Li,,,,,,,1,{note}"
                                     << "I/O failed.";
}

// Runs one line through an import into two libraries on two cameras. Success must leave one and
// the same person in both and no failure file; failure must leave nobody and one line in the
// failure file.
void ImportFaceBackgroundTest::rowRules()
{
    QFETCH(QString, row);
    QFETCH(QString, failure);
    // A failure file left by an earlier line would break the check that an accepted line makes
    // none.
    QFile::remove(ImportFaceBackground::FailureFilePath());
    // An encoded picture of noise. The {cut} file takes its first three fifths, so it begins as a
    // JPEG but lacks its end.
    const QByteArray whole = HalvernTest::encodedNoise("JPG", 200);
    // The filler must pass the lower size limit of 10240 bytes, or the note and the SVG would be
    // refused as too small before their content counts. At 23 bytes a line the loop stops after
    // 522 lines, at 12006 bytes.
    QByteArray text;
    while (text.size() < 12000)
        text += "A note, not a picture.\n";
    const QString fifo = m_dir.filePath(QStringLiteral("pipe.jpg"));
    const QString folder = m_dir.filePath(QStringLiteral("folder.jpg"));
    const QString socket = m_dir.filePath(QStringLiteral("socket.jpg"));
    // The FIFO stands for all three special files: they are made together for the first data row
    // and stay for the later ones.
    if (!QFileInfo::exists(fifo)) {
        QVERIFY(HalvernTest::makeFifo(fifo));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(HalvernTest::makeSocketFile(socket));
    }
    // replace() and not arg(): arg() fills the lowest marker present, so a line holding only %3
    // would get the first picture instead of the third. The files are written for each line, also
    // those it does not name.
    const QString line = QString(row)
                             .replace(QStringLiteral("%1"), picture(10240))
                             .replace(QStringLiteral("%2"), picture(10239))
                             .replace(QStringLiteral("%3"), picture(524289))
                             .replace(QStringLiteral("%4"), picture(524288))
                             .replace(QStringLiteral("%5"), fifo)
                             .replace(QStringLiteral("%6"), folder)
                             .replace(QStringLiteral("%7"), socket)
                             .replace(
                                 QStringLiteral("{cut}"),
                                 write(QStringLiteral("cut.jpg"), whole.left(whole.size() * 3 / 5)))
                             .replace(QStringLiteral("{svg}"),
                                      write(QStringLiteral("plan.jpg"),
                                            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9\" "
                                            "height=\"9\"><!--"
                                                + text + "--></svg>"))
                             .replace(QStringLiteral("{note}"),
                                      write(QStringLiteral("note.jpg"), text));
    const QString path = write(QStringLiteral("row.csv"), header() + line.toUtf8() + "\n");
    const COMMON_ID a = addLib(deviceNamed("Camera 01"), QStringLiteral("Row A"));
    const COMMON_ID b = addLib(deviceNamed("Camera 02"), QStringLiteral("Row B"));
    QVERIFY(a > 0 && b > 0);
    // A camera holds 16 libraries: each row's go with it.
    const auto drop = qScopeGuard([a, b] {
        HalvernTest::lib()->FaceDeleteLib(a, 1);
        HalvernTest::lib()->FaceDeleteLib(b, 1);
    });
    ImportFaceBackground worker(-1, FacePersonCsv::ColumnKinds());
    worker.SetTargetLibs({a, b});
    QSignalSpy said(&worker, &ImportFaceBackground::show_error_msg);
    QSignalSpy failed(&worker, &ImportFaceBackground::show_failed_person);
    {
        HalvernTest::HangGuard guard(QTest::currentDataTag(), std::chrono::seconds(60));
        worker.OnImportFile(path);
    }
    // The last message is checked and not the only one, as an import that adds nobody says so
    // before it says that it has finished.
    QCOMPARE(said.last().first().toString(), QStringLiteral("Import finished."));

    if (failure.isEmpty()) {
        QCOMPARE(failed.size(), 0);
        QVERIFY(!QFile::exists(ImportFaceBackground::FailureFilePath()));
        QCOMPARE(persons(a).size(), 1);
        const CFaceInfo p = persons(b).first();
        QCOMPARE(p.id, persons(a).first().id); // one person in both libraries
        QCOMPARE(p.name, std::string("Li"));
        if (QByteArray(QTest::currentDataTag()) == "complete") {
            // Female is the third of the header's choices, counted from 0, while Passport is the
            // second and is stored as 2 as well.
            QCOMPARE(p.gender, 2);
            QCOMPARE(p.birth, std::string("1980-01-02"));
            QCOMPARE(p.idType, 2);
            QCOMPARE(p.idNo, std::string("12"));
        }
        if (QByteArray(QTest::currentDataTag()) == "lower-case male")
            QCOMPARE(p.gender, 0);
        return;
    }
    QCOMPARE(failed.size(), 2); // once per target library
    QCOMPARE(persons(a).size(), 0);
    const QList<QStringList> rows = failureRows();
    // The title row and one line: the signal comes once per target library, but the failed line is
    // written once.
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.first().last(), QStringLiteral("Error Info"));
    QCOMPARE(rows.at(1).last(), failure);
    // Equal widths put the reason under its "Error Info" title.
    QCOMPARE(rows.at(1).size(), rows.first().size());
}

// The line has 14 fields, an empty name and the letters a to m. The failure file keeps the first
// kKeptFields of them and adds the reason as one more. Field 0 is the empty name and a is field 1,
// so k is field 11, and finding it there shows that at least twelve fields are kept. No old
// failure file is removed first: two rows are right only if an import starts the file anew.
void ImportFaceBackgroundTest::failureLinesAreCut()
{
    const QString path = write(QStringLiteral("long.csv"),
                               header() + ",a,b,c,d,e,f,g,h,i,j,k,l,m\n");
    ImportFaceBackground worker(-1, FacePersonCsv::ColumnKinds());
    worker.SetTargetLibs({addLib(deviceNamed("Camera 01"), QStringLiteral("Long"))});
    worker.OnImportFile(path);
    const QList<QStringList> rows = failureRows();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(1).size(), ImportFaceBackground::kKeptFields + 1);
    QCOMPARE(rows.at(1).at(11), QStringLiteral("k"));
    QCOMPARE(rows.at(1).last(), QStringLiteral("The name is empty."));
}

// Stops an import from within its own progress signal and then runs the same worker again.
void ImportFaceBackgroundTest::stopEndsAfterTheCurrentLine()
{
    const QString pic = picture(12000);
    // Two files of three persons each, the ID numbers of their own.
    const auto file = [&](const QString& name) {
        QByteArray content = header();
        for (int i = 0; i < 3; ++i)
            content += QStringLiteral("S%1,,,,,,,%2-%1,%3\n").arg(i).arg(name, pic).toUtf8();
        return write(name + QStringLiteral(".csv"), content);
    };
    const QString path = file(QStringLiteral("stop"));
    const COMMON_ID lib = addLib(deviceNamed("Camera 01"), QStringLiteral("Stop"));
    ImportFaceBackground worker(-1, FacePersonCsv::ColumnKinds());
    worker.SetTargetLibs({lib});
    // A stop left from an earlier import does not end the next one.
    worker.OnStopImport();
    // Two requests and a single reset: the reset clears the stop however often it was asked for.
    worker.OnStopImport();
    worker.ResetStop();
    QSignalSpy said(&worker, &ImportFaceBackground::show_error_msg);
    // Sender and receiver are the same object in one thread, so the stop is set directly while
    // OnImportFile is running, at its first progress report.
    const auto stop = connect(&worker, &ImportFaceBackground::set_progress, &worker,
                              &ImportFaceBackground::OnStopImport);
    worker.OnImportFile(path);
    disconnect(stop);
    QCOMPARE(persons(lib).size(), 1); // the line under way when the stop came
    // A stopped import ends without a word, not even the finishing message.
    QVERIFY(said.isEmpty());

    // No ResetStop comes before this second run, so the stop must not outlive the import it ended.
    // The new file's ID numbers start with "again", so its three persons are new ones and the
    // library grows from 1 to 4.
    worker.OnImportFile(file(QStringLiteral("again")));
    QCOMPARE(said.last().first().toString(), QStringLiteral("Import finished."));
    QCOMPARE(persons(lib).size(), 4);
}

void ImportFaceBackgroundTest::exportImportsBack_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("csv") << QStringLiteral("csv");
    QTest::newRow("workbook") << QStringLiteral("xlsx");
}

// Adds three persons to one library, exports it through the form, imports the file into a second
// library and compares the two member by member.
void ImportFaceBackgroundTest::exportImportsBack()
{
    QFETCH(QString, suffix);
    // A device holds at most 16 libraries: the second run takes the camera with room.
    const bool csv = suffix == QLatin1String("csv");
    const COMMON_ID from = addLib(deviceNamed(csv ? "Camera 01" : "Camera 02"),
                                  QStringLiteral("From ") + suffix);
    QVERIFY(from > 0);
    // Each name is hard on a table in its own way: a comma with quotes, a line break inside a
    // field, and a leading equals sign that a spreadsheet could take for a formula.
    const std::string names[] = {"Li, \"Wei\"", "Multi\nline", "=1+1"};
    int n = 0;
    for (const std::string& name : names) {
        // The fields vary with n so that mixed-up persons show. For n = 1 that is gender 2, birth
        // 1990-02-15, ID type 3 and, in the CSV run, ID number 001, whose leading zeros must
        // survive. The workbook run uses 901, so the two runs do not share ID numbers.
        CFaceInfo f;
        f.name = name;
        f.gender = 1 + n % 2;
        f.birth = "1990-0" + std::to_string(n + 1) + "-15";
        f.idType = n == 1 ? 3 : 0;
        f.idNo = (csv ? "00" : "90") + std::to_string(n);
        f.picture.path = "face.jpg";
        // Widths of 100, 110 and 120 give each person a different picture, so a swapped one would
        // be noticed.
        f.picture.bytes = jpeg(100 + 10 * n, 140);
        std::list<CFaceInfo> faces{f};
        std::list<CBatchTaskResult> results;
        QCOMPARE(HalvernTest::lib()->BatchAddFace(from, faces, results), 0);
        ++n;
    }
    // A folder for each format keeps the two exports apart.
    QDir(m_dir.path()).mkpath(suffix);
    const QString path = m_dir.filePath(suffix + QStringLiteral("/out.") + suffix);
    {
        FaceLibForm form;
        // Emitting the list's signal by hand makes the form take up the library, as a click on it
        // would. ExportTo returns before the export is done, so the form has to live until it is
        // no longer busy.
        emit form.LibList()->query_lib(from);
        form.ExportTo(path);
        // The table syncs the file system its pictures are on before it takes
        // its place, and so waits for whatever else is being written there.
        QTRY_VERIFY_WITH_TIMEOUT(!form.IsBusy(), 60000);
    }
    QVERIFY(QFile::exists(path));
    // unzip -t reads the archive through and checks its checksums, so an independent program
    // confirms the container. The machine running the test needs unzip; if it cannot be started,
    // the result is not 0 and the check fails.
    if (suffix == QLatin1String("xlsx"))
        QCOMPARE(QProcess::execute(QStringLiteral("unzip"), {QStringLiteral("-tq"), path}), 0);
    const COMMON_ID to = addLib(deviceNamed("Camera 02"), QStringLiteral("To ") + suffix);
    QVERIFY(to > 0);
    ImportFaceBackground worker(-1, FacePersonCsv::ColumnKinds());
    worker.SetTargetLibs({to});
    QSignalSpy failed(&worker, &ImportFaceBackground::show_failed_person);
    worker.OnImportFile(path);
    QCOMPARE(failed.size(), 0);
    const QList<CFaceInfo> original = persons(from);
    const QList<CFaceInfo> imported = persons(to);
    QCOMPARE(imported.size(), original.size());
    // Compared by position, so both libraries must list their members in the same order. Equal
    // bytes mean the pictures were carried over and not encoded again.
    for (int i = 0; i < original.size(); ++i) {
        QCOMPARE(imported.at(i).name, original.at(i).name);
        QCOMPARE(imported.at(i).gender, original.at(i).gender);
        QCOMPARE(imported.at(i).birth, original.at(i).birth);
        QCOMPARE(imported.at(i).idType, original.at(i).idType);
        QCOMPARE(imported.at(i).idNo, original.at(i).idNo);
        QCOMPARE(imported.at(i).picture.bytes, original.at(i).picture.bytes);
    }
}

// Follows a workbook through its whole round: one good and one bad row, the failure workbook, its
// correction and a second import. A damaged workbook comes last and must change nothing.
void ImportFaceBackgroundTest::workbookImportAndFailures()
{
    const QString good = picture(10240);
    const QString xlsx = m_dir.filePath(QStringLiteral("people.xlsx"));
    const QStringList head = QString::fromUtf8(header()).trimmed().split(QLatin1Char(','));
    {
        // The writer lives in this block alone, so it is gone before the import opens the file.
        SheetWriter sheet;
        QVERIFY(sheet.Open(xlsx));
        QVERIFY(sheet.WriteRow(head));
        // The empty cells are needed as placeholders: they keep the ID number in the eighth column
        // and the picture in the ninth.
        QVERIFY(sheet.WriteRow({QStringLiteral("Wang"),
                                QStringLiteral("Female"),
                                QStringLiteral("19800102"),
                                {},
                                {},
                                {},
                                {},
                                QStringLiteral("000123"),
                                good}));
        QVERIFY(sheet.WriteRow(
            {QString(), QStringLiteral("Male"), {}, {}, {}, {}, {}, QStringLiteral("7"), good}));
        QVERIFY(sheet.Commit());
    }
    // A workbook import has a failure file of its own. Removing an old one makes the later check
    // for its existence speak of this import.
    QFile::remove(ImportFaceBackground::FailureFilePath(true));
    const COMMON_ID lib = addLib(deviceNamed("Camera 02"), QStringLiteral("Workbook"));
    QVERIFY(lib > 0);
    ImportFaceBackground worker(-1, FacePersonCsv::ColumnKinds());
    worker.SetTargetLibs({lib});
    QSignalSpy said(&worker, &ImportFaceBackground::show_error_msg);
    worker.OnImportFile(xlsx);
    QCOMPARE(said.last().first().toString(), QStringLiteral("Import finished."));
    QList<CFaceInfo> in = persons(lib);
    QCOMPARE(in.size(), 1);
    QCOMPARE(in.first().name, std::string("Wang"));
    QCOMPARE(in.first().idNo, std::string("000123")); // text cells keep leading zeros
    QCOMPARE(in.first().birth, std::string("1980-01-02"));

    // The failure file of a workbook is a workbook a spreadsheet opens; once
    // corrected it imports again.
    const QString failures = ImportFaceBackground::FailureFilePath(true);
    QVERIFY(QFile::exists(failures));
    QCOMPARE(QProcess::execute(QStringLiteral("unzip"), {QStringLiteral("-tq"), failures}), 0);
    QList<QStringList> rows;
    QList<int> numbers;
    QString error;
    QVERIFY2(SheetReader::ReadWorkbook(failures, rows, numbers, error), qPrintable(error));
    // The titles and the one failed row; Wang, who was added, must not be in it, or the second
    // import would bring him again.
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.first().last(), QStringLiteral("Error Info"));
    QCOMPARE(rows.at(1).last(), QStringLiteral("The name is empty."));
    // Only the name is filled in. The "Error Info" column stays, so the import must accept its own
    // failure file with that tenth column in titles and rows.
    rows[1][0] = QStringLiteral("Zhao");
    const QString fixed = m_dir.filePath(QStringLiteral("fixed.xlsx"));
    {
        SheetWriter sheet;
        QVERIFY(sheet.Open(fixed));
        for (const QStringList& row : qAsConst(rows))
            QVERIFY(sheet.WriteRow(row));
        QVERIFY(sheet.Commit());
    }
    worker.OnImportFile(fixed);
    QCOMPARE(said.last().first().toString(), QStringLiteral("Import finished."));
    in = persons(lib);
    QCOMPARE(in.size(), 2);

    // A broken workbook is no valid file and imports nothing.
    const QString broken = write(QStringLiteral("broken.xlsx"), "PK\x03\x04 not really a zip");
    worker.OnImportFile(broken);
    QCOMPARE(said.last().first().toString(), QStringLiteral("Please select a valid file."));
    QCOMPARE(persons(lib).size(), 2);
}

// Rows that all fail, read as they come: the import's memory stays flat
// whatever the number of rows, and every failed row is in the failure file.
void ImportFaceBackgroundTest::manyFailingRows_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("csv") << QStringLiteral("csv");
    QTest::newRow("workbook") << QStringLiteral("xlsx");
}

void ImportFaceBackgroundTest::manyFailingRows()
{
    QFETCH(QString, suffix);
    // Enough rows that keeping them in memory would stand out clearly against the limit checked
    // below.
    const int rowCount = 200000;
    const QString path = m_dir.filePath(QStringLiteral("many.") + suffix);
    const QStringList head = QString::fromUtf8(header()).trimmed().split(QLatin1Char(','));
    {
        // Every column filled but the ID number, which fails the row.
        SheetWriter sheet;
        // The same writer makes both files; only the suffix of the path differs between the runs.
        QVERIFY(sheet.Open(path));
        QVERIFY(sheet.WriteRow(head));
        // The picture path does not exist either, yet the expected reason is the empty ID number:
        // that rule comes before the picture is looked at.
        for (int i = 0; i < rowCount; ++i)
            QVERIFY(sheet.WriteRow({QStringLiteral("Person %1").arg(i), QStringLiteral("Male"),
                                    QString(), QStringLiteral("Nation"), QStringLiteral("Province"),
                                    QStringLiteral("City"), QStringLiteral("ID Card"), QString(),
                                    QStringLiteral("/nowhere/picture_%1.jpg").arg(i)}));
        QVERIFY(sheet.Commit());
    }
    // Taken from the finished file, as the bound on the failure file is counted from the size of
    // the imported one.
    const qint64 imported = QFileInfo(path).size();
    const QString failures = ImportFaceBackground::FailureFilePath(suffix == "xlsx");
    QFile::remove(failures);
    const COMMON_ID lib = addLib(deviceNamed("Camera 01"), QStringLiteral("Many ") + suffix);
    ImportFaceBackground worker(-1, FacePersonCsv::ColumnKinds());
    worker.SetTargetLibs({lib});
    int failed = 0;
    // A counter and not a QSignalSpy: a spy would keep the arguments of 200000 signals, and that
    // memory would be counted as the import's.
    connect(&worker, &ImportFaceBackground::show_failed_person, this, [&] { ++failed; });
    QSignalSpy said(&worker, &ImportFaceBackground::show_error_msg);

    // Reset and read right before the import, so that building the file is left out. The peak is
    // used because memory taken and given back during the import would not show in a reading at
    // the end.
    HalvernTest::resetPeakResident();
    const qint64 before = HalvernTest::peakResidentKb();

    worker.OnImportFile(path);
    const qint64 grownMb = (HalvernTest::peakResidentKb() - before) / 1024;
    qInfo("%d rows (%lld bytes): resident peak +%lld MB", rowCount, imported, grownMb);
    // Every row failed: that nobody joined is said before the end.
    QCOMPARE(said.size(), 2);
    QCOMPARE(said.first().first().toString(),
             QStringLiteral("No person was added. The failed items say why."));
    QCOMPARE(said.last().first().toString(), QStringLiteral("Import finished."));
    QCOMPARE(failed, rowCount);
    QCOMPARE(persons(lib).size(), 0);
    // Under a sanitizer its own bookkeeping (shadow memory, a quarantine of
    // freed memory) makes the peak no measure of the import.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // Held whole, the workbook's rows alone took about 400 MB to read (its
    // sheet's XML and every row at once), and the failed rows were kept for
    // the end.
    QVERIFY2(grownMb < 48, qPrintable(QStringLiteral("%1 MB").arg(grownMb)));
#endif
    // The failure file may grow only in proportion to the imported file, above a fixed base.
    QVERIFY(QFileInfo(failures).size()
            <= FailureFile::kBaseBytes + FailureFile::kBytesPerImportedByte * imported);
    SheetReader back;
    QVERIFY2(back.Open(failures), qPrintable(back.ErrorString()));
    QStringList row;
    QVERIFY(back.ReadRow(row));
    QCOMPARE(row, QStringList(head) << QStringLiteral("Error Info"));
    int rows = 0;
    // Read row by row and not as a whole. Person numbers must run from 0 without a gap, which
    // proves that the order is kept and no row is lost or doubled. value(0) gives an empty text
    // for an empty row, so such a row fails before last() is called on it.
    while (back.ReadRow(row)) {
        if (row.value(0) != QStringLiteral("Person %1").arg(rows)
            || row.last() != QStringLiteral("Empty ID number."))
            QFAIL(qPrintable(row.join(QLatin1Char('|'))));
        ++rows;
    }
    // ReadRow also returns false when reading breaks off, so the end of the file has to be told
    // from a failure.
    QVERIFY(!back.Failed());
    QCOMPARE(rows, rowCount);
}

// A workbook of a few kilobytes whose cells all refer to one long shared
// text: each row expands into hundreds of kilobytes (its failure workbook
// grew to 577 MB). The import's memory stays flat, and the failure file
// stops growing at its bound, which the closing message tells.
void ImportFaceBackgroundTest::sharedTextBomb()
{
    // Nine cells of 32000 characters make 288000 characters a row, and 2000 rows make 576 million,
    // from a file that must stay under 32 KB.
    const int rowCount = 2000;
    const int textLength = 32000;
    const QString path = m_dir.filePath(QStringLiteral("bomb.xlsx"));
    {
        const QByteArray shared = "<sst><si><t>" + QByteArray(textLength, 'x') + "</t></si></sst>";
        QByteArray rows = "<row>";
        for (const QString& title : QString::fromUtf8(header()).trimmed().split(QLatin1Char(',')))
            rows += "<c t=\"inlineStr\"><is><t>" + title.toHtmlEscaped().toUtf8() + "</t></is></c>";
        rows += "</row>";
        // A cell of type "s" holds an index into the shared strings, here 0, the only one. The
        // titles above are inline, so they are not touched by the long text.
        const QByteArray row = "<row>" + QByteArray("<c t=\"s\"><v>0</v></c>").repeated(9)
                               + "</row>";
        rows += row.repeated(rowCount);
        QVERIFY(HalvernTest::makeArchive(
            path, {{QStringLiteral("xl/sharedStrings.xml"), shared},
                   {QStringLiteral("xl/worksheets/sheet1.xml"), HalvernTest::sheetXml(rows)}}));
    }
    const qint64 imported = QFileInfo(path).size();
    // Makes sure the archive really is small; otherwise the test would not show how far the import
    // expands it.
    QVERIFY2(imported < 32 * 1024, qPrintable(QString::number(imported)));
    const QString failures = ImportFaceBackground::FailureFilePath(true);
    QFile::remove(failures);
    const COMMON_ID lib = addLib(deviceNamed("Camera 02"), QStringLiteral("Bomb"));
    ImportFaceBackground worker(-1, FacePersonCsv::ColumnKinds());
    worker.SetTargetLibs({lib});
    QList<int> lengths;
    // Keeps just the length of each name. The names themselves would take at least 2000 times
    // 32000 bytes, 64 MB, and break the 48 MB limit on their own.
    connect(&worker, &ImportFaceBackground::show_failed_person, this,
            [&](const CFaceInfo& person) { lengths << int(person.name.size()); });
    QSignalSpy said(&worker, &ImportFaceBackground::show_error_msg);

    HalvernTest::resetPeakResident();
    const qint64 before = HalvernTest::peakResidentKb();
    worker.OnImportFile(path);
    const qint64 grownMb = (HalvernTest::peakResidentKb() - before) / 1024;
    qInfo("%lld bytes: resident peak +%lld MB, failure file %lld bytes", imported, grownMb,
          QFileInfo(failures).size());
    // Every row fails on its date of birth.
    QCOMPARE(lengths.size(), rowCount);
    // The name reaches the listener at its full length; only the failure file is limited.
    QCOMPARE(lengths.first(), textLength);
    QCOMPARE(persons(lib).size(), 0);
    QCOMPARE(said.size(), 2);
    QCOMPARE(said.first().first().toString(),
             QStringLiteral("No person was added. The failed items say why."));
    const qint64 bound = FailureFile::kBaseBytes + FailureFile::kBytesPerImportedByte * imported;
    // A kept row is counted as nine fields of 32000 characters with one separator each, 288009
    // bytes, and only whole rows are kept. A bound of 1000000 bytes, for example, would hold 3
    // rows, since a fourth would bring it to 1152036.
    const int kept = int(bound / (9 * (textLength + 1)));
    QCOMPARE(said.last().first().toString(),
             QStringLiteral("Import finished. The failure file holds %1 of %2 failed rows; the "
                            "rest would make it too large.")
                 .arg(kept)
                 .arg(rowCount));
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    QVERIFY2(grownMb < 48, qPrintable(QStringLiteral("%1 MB").arg(grownMb)));
#endif
    // The bound was counted on the uncompressed text, while the size checked here is that of the
    // workbook on disk.
    QVERIFY(QFileInfo(failures).size() <= bound);
    QList<QStringList> rows;
    QList<int> numbers;
    QString error;
    QVERIFY2(SheetReader::ReadWorkbook(failures, rows, numbers, error), qPrintable(error));
    QCOMPARE(rows.size(), 1 + kept);
    // With no row kept, the last row would be the titles, which end in "Error Info" and not in a
    // reason.
    if (kept > 0)
        QCOMPARE(rows.last().last(), QStringLiteral("Invalid date of birth."));
}

void ImportFaceBackgroundTest::cleanupTestCase()
{
    stopSite();
}

HALVERN_TEST_MAIN(ImportFaceBackgroundTest)
#include "tst_import_face_background.moc"
