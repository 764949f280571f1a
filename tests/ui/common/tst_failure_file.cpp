// The failure file of an import: nothing written (an older file kept) when
// no row fails, short rows padded so that the reason keeps its column, the
// size bound that leaves the later rows out and counts them, and a file that
// cannot be written, which is only logged.

#include "common/csv_reader.h"
#include "common/failure_file.h"
#include "test_env.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QList<QStringList> readFailures(const QString& path)
{
    QList<QStringList> rows;
    QString error;
    CsvReader::ReadFile(path, rows, error);
    return rows;
}

} // namespace

class TestFailureFile : public QObject
{
    Q_OBJECT

private slots:
    void noFailureKeepsTheOlderFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("failures.csv"));
        QFile older(path);
        QVERIFY(older.open(QIODevice::WriteOnly) && older.write("older\r\n") == 7);
        older.close();
        {
            FailureFile failures(path, {QStringLiteral("Name"), QStringLiteral("Error Info")}, 10);
            QVERIFY(failures.Commit());
        }
        {
            // Stopped: dropped without Commit.
            FailureFile failures(path, {QStringLiteral("Name"), QStringLiteral("Error Info")}, 10);
            failures.Add({QStringLiteral("Li")}, QStringLiteral("why"));
        }
        QCOMPARE(readFailures(path), (QList<QStringList>{{QStringLiteral("older")}}));
    }

    void rowsArePaddedAndBounded()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("failures.csv"));
        const QStringList header = {QStringLiteral("Name"), QStringLiteral("No."),
                                    QStringLiteral("Error Info")};
        FailureFile failures(path, header, 0);
        failures.Add({QStringLiteral("Li")}, QStringLiteral("short"));
        failures.Add({QStringLiteral("Wang"), QStringLiteral("7"), QStringLiteral("extra")},
                     QStringLiteral("long"));
        // Rows up to the bound, then one that does not fit: it and every row
        // after it are left out, small or not.
        const QString big(FailureFile::kBaseBytes / 4, QLatin1Char('x'));
        int written = 2;
        for (int i = 0; i < 3; ++i, ++written)
            failures.Add({big}, QStringLiteral("big"));
        failures.Add({big}, QStringLiteral("big"));
        failures.Add({QStringLiteral("Zhao")}, QStringLiteral("after"));
        QCOMPARE(failures.Failed(), written + 2);
        QCOMPARE(failures.LeftOut(), 2);
        QVERIFY(failures.Commit());
        QVERIFY(QFileInfo(path).size() <= FailureFile::kBaseBytes);
        const QList<QStringList> rows = readFailures(path);
        QCOMPARE(rows.size(), 1 + written);
        QCOMPARE(rows.at(0), header);
        QCOMPARE(rows.at(1),
                 (QStringList{QStringLiteral("Li"), QString(), QStringLiteral("short")}));
        QCOMPARE(rows.at(2), (QStringList{QStringLiteral("Wang"), QStringLiteral("7"),
                                          QStringLiteral("extra"), QStringLiteral("long")}));
        QCOMPARE(rows.last().last(), QStringLiteral("big"));
    }

    void unwritableFileIsOnlyLogged()
    {
        FailureFile failures(QStringLiteral("/nonexistent-folder-of-the-test/failures.csv"),
                             {QStringLiteral("Name"), QStringLiteral("Error Info")}, 100);
        failures.Add({QStringLiteral("Li")}, QStringLiteral("why"));
        failures.Add({QStringLiteral("Wang")}, QStringLiteral("why"));
        QCOMPARE(failures.Failed(), 2);
        QCOMPARE(failures.LeftOut(), 0);
        QVERIFY(!failures.Commit());
    }
};

HALVERN_TEST_MAIN(TestFailureFile)
#include "tst_failure_file.moc"
