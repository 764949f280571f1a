// The import dialog: Import without a file, an import into two libraries with
// its progress, the failure rows per library and their count, the page's
// refresh held back while it runs, a second import that clears the table,
// picture paths that name no regular file (a FIFO, a device, a folder, a
// socket), which fail their rows without holding the import, a table that
// stops growing while the count goes on, closing during an import, which
// asks and then stops it, the refusals of a file that is no sheet and of an
// import that adds no one, and where the failure records are.

#include "common/csv_reader.h"
#include "common_util.h"
#include "face_pictures.h"
#include "face_site.h"
#include "imports/face_import_dlg.h"
#include "imports/face_person_csv.h"
#include "imports/import_face_background.h"
#include "outside_paths.h"
#include "page_said.h"
#include "widgets/custom_table_wdt.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace FaceTest;

class FaceImportDlgTest : public QObject
{
    Q_OBJECT

public slots:
    // The folder a file manager would open on; nothing opens in a test.
    void openLink(const QUrl& url) { m_opened << url; }

private slots:
    void initTestCase();
    void importWithoutFile();
    void importReportsFailuresPerLibrary();
    void picturePathsThatAreNoFiles();
    void tableStopsAtItsRowsCountGoesOn();
    void closingDuringImportAsksAndStops();
    void refusalsAreSaid_data();
    void refusalsAreSaid();
    void failureRecordsSayWhereTheyAre();
    void theQuestionHoldsTheImport();
    void cleanupTestCase();

private:
    QString csv(const QString& name, int good, bool withBadDate)
    {
        const QString pic = m_dir.filePath(QStringLiteral("face.jpg"));
        QFile p(pic);
        p.open(QIODevice::WriteOnly | QIODevice::Truncate);
        p.write(HalvernTest::pictureOfSize(12000));
        p.close();
        QByteArray content =
            "Name,Gender (Unidentified  Male  Female),Date of Birth,Nationality,Province,City,"
            "ID Type (ID Card  Passport  Driver's License  Other),ID No.,Image Path\n";
        for (int i = 0; i < good; ++i)
            content +=
                QStringLiteral("%1 %2,Male,,,,,,%1%2,%3\n").arg(name).arg(i).arg(pic).toUtf8();
        if (withBadDate)
            content +=
                QStringLiteral("Bad,Female,20000230,,,,Passport,E1234567,%1\n").arg(pic).toUtf8();
        const QString path = m_dir.filePath(name + QStringLiteral(".csv"));
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(content);
        return path;
    }

    QTemporaryDir m_dir;
    QList<QUrl> m_opened;
};

void FaceImportDlgTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(startSite());
}

void FaceImportDlgTest::importWithoutFile()
{
    FaceImportDlg dialog(-1, FacePersonCsv::ColumnKinds());
    dialog.InitResultColumns();
    HalvernTest::PageSaid said;
    dialog.ImportButton()->click();
    QCOMPARE(said.questions.last(), QStringLiteral("Please select the file to import."));
    QVERIFY(dialog.IsFinished());
}

void FaceImportDlgTest::importReportsFailuresPerLibrary()
{
    const COMMON_ID a = addLib(deviceNamed("Camera 01"), QStringLiteral("Import A"));
    const COMMON_ID b = addLib(deviceNamed("Camera 02"), QStringLiteral("Import B"));
    FaceImportDlg dialog(a, FacePersonCsv::ColumnKinds());
    dialog.SetTargetLibIds({a, b});
    dialog.InitResultColumns();
    QCOMPARE(dialog.FailureTable()->columnCount(), 9);
    QSignalSpy refresh(&dialog, &FaceImportDlg::RefreshLater);
    HalvernTest::PageSaid said;
    dialog.SetFilePath(csv(QStringLiteral("first"), 2, true));
    dialog.ImportButton()->click();
    QVERIFY(!dialog.ImportButton()->isEnabled());
    QVERIFY(!dialog.ProgressFrame()->isHidden());
    QTRY_VERIFY(dialog.IsFinished());
    QTRY_COMPARE(said.last(), QStringLiteral("Import finished."));
    QVERIFY(dialog.ImportButton()->isEnabled());
    QVERIFY(dialog.ProgressFrame()->isHidden());
    QCOMPARE(memberCount(a), 2);
    QCOMPARE(memberCount(b), 2);
    QCOMPARE(refresh.first(), (QList<QVariant>{true, true}));
    QCOMPARE(refresh.last(), (QList<QVariant>{false, true}));

    CustomTableWdt* table = dialog.FailureTable();
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(dialog.FailedLabel()->text(), QStringLiteral("Failed Items(2)"));
    QCOMPARE(table->item(0, 0)->text().trimmed(), QStringLiteral("Bad"));
    QCOMPARE(table->item(0, 6)->text().trimmed(), QStringLiteral("Camera 01"));
    QCOMPARE(table->item(1, 7)->text().trimmed(), QStringLiteral("Import B"));
    QCOMPARE(table->item(1, 8)->text().trimmed(), QStringLiteral("Invalid date of birth."));
    // Regression: the row showed "ID Card" and no ID No. (the columns after
    // the bad date were never read); it shows what the file says.
    const auto cell = [table](int row, const QString& header) {
        for (int c = 0; c < table->columnCount(); ++c)
            if (table->horizontalHeaderItem(c)
                && table->horizontalHeaderItem(c)->text().trimmed() == header)
                return table->item(row, c) ? table->item(row, c)->text().trimmed() : QString();
        return QStringLiteral("<no column %1>").arg(header);
    };
    QCOMPARE(cell(0, QStringLiteral("ID Type")), QStringLiteral("Passport"));
    QCOMPARE(cell(0, QStringLiteral("ID No.")), QStringLiteral("E1234567"));
    QCOMPARE(cell(1, QStringLiteral("Gender")), QStringLiteral("Female"));

    // A second import goes to the same libraries and shows only its failures.
    dialog.SetFilePath(csv(QStringLiteral("second"), 1, false));
    dialog.ImportButton()->click();
    QTRY_VERIFY(dialog.IsFinished());
    QCOMPARE(table->rowCount(), 0);
    QTRY_COMPARE(memberCount(b), 3);
}

void FaceImportDlgTest::picturePathsThatAreNoFiles()
{
    const QString fifo = m_dir.filePath(QStringLiteral("pipe.jpg"));
    const QString folder = m_dir.filePath(QStringLiteral("folder.jpg"));
    const QString socket = m_dir.filePath(QStringLiteral("socket.jpg"));
    QVERIFY(HalvernTest::makeFifo(fifo));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(HalvernTest::makeSocketFile(socket));
    const QString good = csv(QStringLiteral("paths"), 1, false);
    QFile f(good);
    QVERIFY(f.open(QIODevice::Append));
    for (const QString& path : {fifo, QStringLiteral("/dev/zero"), folder, socket})
        f.write(QStringLiteral("Odd,Male,,,,,,7,%1\n").arg(path).toUtf8());
    f.close();

    const COMMON_ID lib = addLib(deviceNamed("Camera 02"), QStringLiteral("Paths"));
    FaceImportDlg dialog(lib, FacePersonCsv::ColumnKinds());
    dialog.SetTargetLibIds({lib});
    dialog.InitResultColumns();
    HalvernTest::PageSaid said;
    dialog.SetFilePath(good);
    // Waiting on the FIFO would hold the dialog's thread, and its close, for ever.
    HalvernTest::HangGuard guard("import of odd picture paths", std::chrono::seconds(60));
    dialog.ImportButton()->click();
    QTRY_VERIFY(dialog.IsFinished());
    QTRY_COMPARE(said.last(), QStringLiteral("Import finished."));
    QCOMPARE(memberCount(lib), 1);
    CustomTableWdt* table = dialog.FailureTable();
    QCOMPARE(table->rowCount(), 4);
    for (int r = 0; r < 4; ++r)
        QCOMPARE(table->item(r, 8)->text().trimmed(),
                 QStringLiteral("Error occurred when opening image file."));
    QCOMPARE(dialog.FailedLabel()->text(), QStringLiteral("Failed Items(4)"));
}

void FaceImportDlgTest::tableStopsAtItsRowsCountGoesOn()
{
    const int failing = FaceImportDlg::kMaxShownFailures + 25;
    QByteArray content =
        "Name,Gender (Unidentified  Male  Female),Date of Birth,Nationality,Province,City,"
        "ID Type (ID Card  Passport  Driver's License  Other),ID No.,Image Path\n";
    for (int i = 0; i < failing; ++i)
        content += "No ID " + QByteArray::number(i) + ",Male,,,,,,,\n";
    const QString path = m_dir.filePath(QStringLiteral("failing.csv"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
    f.close();

    const COMMON_ID lib = addLib(deviceNamed("Camera 02"), QStringLiteral("Failing"));
    FaceImportDlg dialog(lib, FacePersonCsv::ColumnKinds());
    dialog.SetTargetLibIds({lib});
    dialog.InitResultColumns();
    HalvernTest::PageSaid said;
    dialog.SetFilePath(path);
    dialog.ImportButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.IsFinished(), 60000);
    QTRY_COMPARE(said.last(), QStringLiteral("Import finished."));
    QCOMPARE(dialog.FailureTable()->rowCount(), FaceImportDlg::kMaxShownFailures);
    QCOMPARE(dialog.FailedLabel()->text(), QStringLiteral("Failed Items(%1)").arg(failing));
    QCOMPARE(dialog.FailureTable()->item(0, 0)->text().trimmed(), QStringLiteral("No ID 0"));
    // Every failed row is in the failure file.
    QList<QStringList> rows;
    QString error;
    QVERIFY2(CsvReader::ReadFile(ImportFaceBackground::FailureFilePath(), rows, error),
             qPrintable(error));
    QCOMPARE(rows.size(), failing + 1);
    QCOMPARE(rows.last().first(), QStringLiteral("No ID %1").arg(failing - 1));
}

void FaceImportDlgTest::closingDuringImportAsksAndStops()
{
    const COMMON_ID lib = addLib(deviceNamed("Camera 01"), QStringLiteral("Stopped"));
    FaceImportDlg dialog(lib, FacePersonCsv::ColumnKinds());
    dialog.SetTargetLibIds({lib});
    dialog.InitResultColumns();
    dialog.show();
    dialog.SetFilePath(csv(QStringLiteral("many"), 400, false));
    HalvernTest::PageSaid said;
    said.answer = 0;
    dialog.ImportButton()->click();
    dialog.CloseButton()->click();
    QCOMPARE(said.questions.last(),
             QStringLiteral("Closing the page will stop data import. Continue?"));
    QVERIFY(dialog.isVisible());
    said.answer = 1;
    dialog.CloseButton()->click();
    QVERIFY(!dialog.isVisible());
    QVERIFY(memberCount(lib) < 400);
}

void FaceImportDlgTest::refusalsAreSaid_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("said");
    QTest::newRow("a picture") << "face.png" << HalvernTest::pictureOfSize(12000, "PNG")
                               << "Please select a CSV file or an Excel workbook (.xlsx).";
    // Every line names a picture that is not there: the file is read to its
    // end, and nobody joins the library.
    QTest::newRow("nothing added")
        << "nobody.csv"
        << QByteArray("Name,Gender (Unidentified  Male  Female),Date of Birth,Nationality,"
                      "Province,City,ID Type (ID Card  Passport  Driver's License  Other),"
                      "ID No.,Image Path\nNo One,Male,,,,,,1,/no/such/picture.jpg\n")
        << "No person was added. The failed items say why.";
    // Bytes that are no text and no workbook, under either name.
    QByteArray noise(4096, Qt::Uninitialized);
    QRandomGenerator noiseOf(110);
    for (char& c : noise)
        c = char(noiseOf.bounded(256));
    QTest::newRow("random bytes named .csv")
        << "noise.csv" << noise << "Please select a valid file.";
    QTest::newRow("random bytes named .xlsx")
        << "noise.xlsx" << noise << "Please select a valid file.";
}

// Regression: a file that is no CSV file or workbook, and an import that
// added no one, ended without a word.
void FaceImportDlgTest::refusalsAreSaid()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, said);
    const COMMON_ID lib = addLib(deviceNamed("Camera 01"), QStringLiteral("Refusals ") + file);
    const QString path = m_dir.filePath(file);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
    f.close();
    FaceImportDlg dialog(lib, FacePersonCsv::ColumnKinds());
    dialog.SetTargetLibIds({lib});
    dialog.InitResultColumns();
    HalvernTest::PageSaid pops;
    dialog.SetFilePath(path);
    dialog.ImportButton()->click();
    QTRY_VERIFY(dialog.IsFinished());
    QTRY_VERIFY(!pops.pops.isEmpty());
    // The refusal or the word that nobody joined, before the import's end.
    QTRY_COMPARE(pops.pops.first().second, said);
    QCOMPARE(memberCount(lib), 0);
}

// "Edit Failure Records" says where the failure records are, and that there
// are none before an import failed a line (it did nothing visible).
void FaceImportDlgTest::failureRecordsSayWhereTheyAre()
{
    const COMMON_ID lib = addLib(deviceNamed("Camera 01"), QStringLiteral("Failure records"));
    FaceImportDlg dialog(lib, FacePersonCsv::ColumnKinds());
    dialog.SetTargetLibIds({lib});
    dialog.InitResultColumns();
    QPushButton* button = nullptr;
    for (QPushButton* b : dialog.findChildren<QPushButton*>(QStringLiteral("CommandLinkBtn")))
        if (b->text() == QStringLiteral("Edit Failure Records"))
            button = b;
    QVERIFY(button);
    const QString records = QDir::toNativeSeparators(CCommonUtil::GetDefaultDataPath()
                                                     + QStringLiteral("Failure Records.csv"));
    QFile::remove(records);
    HalvernTest::PageSaid pops;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openLink");
    dialog.SetFilePath(m_dir.filePath(QStringLiteral("anything.csv")));
    button->click();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QVERIFY(m_opened.isEmpty());
    QCOMPARE(pops.last(), QStringLiteral("There are no failure records yet: an import that fails "
                                         "a line writes them to %1.")
                              .arg(records));
    dialog.SetFilePath(csv(QStringLiteral("failing"), 0, true));
    dialog.ImportButton()->click();
    QTRY_VERIFY(dialog.IsFinished());
    QTRY_VERIFY(QFile::exists(records));
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openLink");
    button->click();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(pops.last(), QStringLiteral("The failure records are in %1.").arg(records));
    QCOMPARE(m_opened.size(), 1);
    QCOMPARE(QDir(m_opened.first().toLocalFile()), QFileInfo(records).dir());
}

// While the dialog asks whether closing may stop the import, the import
// waits (it ran on and finished): No lets it go on to its end, Yes stops it
// where it waited.
void FaceImportDlgTest::theQuestionHoldsTheImport()
{
    const COMMON_ID lib = addLib(deviceNamed("Camera 02"), QStringLiteral("Held"));
    auto* worker = new ImportFaceBackground(lib, FacePersonCsv::ColumnKinds());
    FaceImportDlg dialog(lib, FacePersonCsv::ColumnKinds(), nullptr, worker);
    dialog.SetTargetLibIds({lib});
    dialog.InitResultColumns();
    dialog.show();
    HalvernTest::PageSaid said;
    bool held = false;
    int atQuestion = -1;
    int answer = 0;
    PageMessages::SetAskSink([&](const QString& text) {
        said.questions << text;
        held = QTest::qWaitFor([worker] { return worker->IsHeld(); });
        atQuestion = memberCount(lib);
        return answer;
    });

    dialog.SetFilePath(csv(QStringLiteral("held"), 300, false));
    dialog.ImportButton()->click();
    dialog.CloseButton()->click();
    QCOMPARE(said.questions.size(), 1);
    QVERIFY(held);
    QVERIFY(dialog.isVisible());
    QTRY_VERIFY(dialog.IsFinished());
    QCOMPARE(memberCount(lib), 300);

    held = false;
    answer = 1;
    dialog.SetFilePath(csv(QStringLiteral("stopped"), 300, false));
    dialog.ImportButton()->click();
    dialog.CloseButton()->click();
    QCOMPARE(said.questions.size(), 2);
    QVERIFY(held);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(memberCount(lib), atQuestion);
    QVERIFY(atQuestion < 600);
}

void FaceImportDlgTest::cleanupTestCase()
{
    stopSite();
}

HALVERN_TEST_MAIN(FaceImportDlgTest)
#include "tst_face_import_dlg.moc"
