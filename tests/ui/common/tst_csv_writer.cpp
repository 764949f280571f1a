// The CSV writer of every record export: fields a spreadsheet reads back as
// written (quotes, commas, line breaks, non-Latin text), no formula taken
// from a record, and no partial file left by a failed or dropped export.

#include "common/csv_reader.h"
#include "common/csv_writer.h"
#include "common/export_picture_file.h"
#include "test_env.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestCsvWriter : public QObject
{
    Q_OBJECT

private slots:
    void fields_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << "Camera 01"
                               << "Camera 01";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("comma") << "NVR, hall"
                               << "\"NVR, hall\"";
        QTest::newRow("quote") << "the \"east\" gate"
                               << "\"the \"\"east\"\" gate\"";
        QTest::newRow("line break") << "line 1\nline 2"
                                    << "\"line 1\nline 2\"";
        QTest::newRow("carriage return") << "a\rb"
                                         << "\"a\rb\"";
        QTest::newRow("formula =") << "=HYPERLINK(\"x\")"
                                   << "\"'=HYPERLINK(\"\"x\"\")\"";
        QTest::newRow("formula +") << "+1"
                                   << "'+1";
        QTest::newRow("formula -") << "-2+3"
                                   << "'-2+3";
        QTest::newRow("formula @") << "@SUM(A1)"
                                   << "'@SUM(A1)";
        // Regression: a leading tab or carriage return was written as it came.
        QTest::newRow("leading tab") << "\t=1+2"
                                     << "'\t=1+2";
        QTest::newRow("leading carriage return") << "\r=1+2"
                                                 << "\"'\r=1+2\"";
        // A tab before a number keeps an ID number's digits as text: no guard.
        QTest::newRow("tab before a number") << "\t0012345678"
                                             << "\t0012345678";
        QTest::newRow("tabs and return before a formula") << "\t\r\t-1"
                                                          << "\"'\t\r\t-1\"";
        QTest::newRow("tab alone") << "\t"
                                   << "\t";
        // Regression: an apostrophe of the text's own before a formula was
        // taken for the guard when read back ("'=1" came back as "=1").
        QTest::newRow("apostrophe before a formula") << "'=1"
                                                     << "''=1";
        QTest::newRow("apostrophes before a formula") << "''-1"
                                                      << "'''-1";
        QTest::newRow("apostrophe before text") << "'abc"
                                                << "'abc";
        QTest::newRow("sign inside") << "a=b"
                                     << "a=b";
        QTest::newRow("non-Latin")
            << QString::fromUtf8("东门 摄像机") << QString::fromUtf8("东门 摄像机");
    }

    void fields()
    {
        QFETCH(QString, text);
        QFETCH(QString, field);
        QCOMPARE(CsvWriter::Field(text), field);
        // Read back as an import reads it, the text comes back as it was.
        QByteArray line = (CsvWriter::Row({text, QStringLiteral("end")}) + "\r\n").toUtf8();
        QBuffer buffer(&line);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        CsvReader reader(&buffer);
        QStringList read;
        QVERIFY(reader.ReadRow(read));
        QCOMPARE(read.size(), 2);
        QCOMPARE(CsvWriter::Unguarded(read.first()), text);
    }

    void fileIsUtf8WithBomAndCrLf()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("out.csv");
        CsvWriter csv;
        QVERIFY(csv.Open(path));
        QVERIFY(csv.WriteRow({"Alarm Time", "Alarm Source"}));
        QVERIFY(csv.WriteRow({"2026-12-15 09:00:00", QString::fromUtf8("东门, \"北\"")}));
        QVERIFY(!QFile::exists(path)); // not before it is whole
        QVERIFY(csv.Commit());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("\xEF\xBB\xBF"
                                         "Alarm Time,Alarm Source\r\n"
                                         "2026-12-15 09:00:00,\"")
                                  + QString::fromUtf8("东门, \"\"北\"\"").toUtf8()
                                  + QByteArray("\"\r\n"));
    }

    void cancelKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("out.csv");
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        CsvWriter csv;
        QVERIFY(csv.Open(path));
        QVERIFY(csv.WriteRow({"new"}));
        csv.Cancel();
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("old"));
    }

    void unwritableFolderFailsToOpen()
    {
        CsvWriter csv;
        QVERIFY(!csv.Open(QStringLiteral("/nonexistent-folder-of-the-test/out.csv")));
        QVERIFY(!csv.WriteRow({"x"}));
        QVERIFY(!csv.Commit());
    }
    // An export's pictures are written aside and renamed in place, with no
    // sync each (10,000 syncs beside a busy disk took a minute); the table
    // that names them syncs them all before it takes its own place.
    void exportPicturesLandWholeAndTheTableSyncsThem()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Image"));
        QVERIFY(QDir().mkpath(folder));
        const QString older = folder + QStringLiteral("/plate_1.jpg");
        {
            QFile f(older);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("an older export's picture, longer than the new one");
        }
        const QByteArray jpeg("\xFF\xD8\xFF\xE0 picture \xFF\xD9");
        QVERIFY(WriteExportFile(older, jpeg));
        QVERIFY(WriteExportFile(folder + QStringLiteral("/plate_2.jpg"), jpeg));
        // A name taken by a folder: nothing replaced, nothing left aside.
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/plate_3.jpg")));
        QVERIFY(!WriteExportFile(folder + QStringLiteral("/plate_3.jpg"), jpeg));
        QVERIFY(QFileInfo(folder + QStringLiteral("/plate_3.jpg")).isDir());
        QVERIFY(!WriteExportFile(dir.filePath(QStringLiteral("missing/plate_4.jpg")), jpeg));

        QDir images(folder);
        QCOMPARE(images.entryList(QDir::Files | QDir::Hidden),
                 QStringList({QStringLiteral("plate_1.jpg"), QStringLiteral("plate_2.jpg")}));
        for (const QString& name : images.entryList(QDir::Files)) {
            QFile f(images.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), jpeg);
        }
        QVERIFY(UnsyncedExportFolders().contains(QFileInfo(folder).absoluteFilePath()));

        // A picture saved elsewhere (another export's, one saved alone) is
        // not this table's to sync.
        QTemporaryDir elsewhere;
        QVERIFY(WriteExportFile(elsewhere.filePath(QStringLiteral("one.jpg")), jpeg));

        CsvWriter csv;
        QVERIFY(csv.Open(dir.filePath(QStringLiteral("passing.csv"))));
        QVERIFY(csv.WriteRow({older}));
        QVERIFY(csv.Commit());
        QCOMPARE(UnsyncedExportFolders(), QStringList({QDir(elsewhere.path()).absolutePath()}));
        QVERIFY(SyncExportFiles(elsewhere.path()));
        QVERIFY(UnsyncedExportFolders().isEmpty());
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("passing.csv"))));

        // A folder the user removed before the table's end fails nothing.
        QVERIFY(WriteExportFile(folder + QStringLiteral("/plate_5.jpg"), jpeg));
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(SyncExportFiles(dir.path()));
        QVERIFY(UnsyncedExportFolders().isEmpty());
    }
};

HALVERN_TEST_MAIN(TestCsvWriter)
#include "tst_csv_writer.moc"
