// The CSV reader of the importers: files as spreadsheets save them read back
// field for field, and broken or oversized files stopped with the line at
// fault, never read past their limits.

#include "common/csv_reader.h"
#include "common/csv_writer.h"
#include "test_env.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

using Rows = QList<QStringList>;

namespace {

// Hands out its data one byte a read, as a slow device would, so that every
// CR LF, quote pair and byte-order mark falls across two reads.
class TrickleDevice : public QIODevice
{
public:
    explicit TrickleDevice(const QByteArray& data)
        : m_data(data)
    {
        // Unbuffered keeps QIODevice from gathering bytes in a buffer of its own before it hands
        // them out.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // bytesAvailable() is not overridden, so for a sequential device atEnd() holds from the start.
    // A reader that asked atEnd() before reading would find no rows here.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* out, qint64 max) override
    {
        // The end shows as 0 and not as -1, which would be a read error.
        if (m_pos >= m_data.size() || max <= 0)
            return 0;
        *out = m_data.at(m_pos++);
        return 1;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_data;
    int m_pos = 0;
};

// ReadRow returns false at the end of the data and at a fault alike, so callers must ask Failed()
// to tell them apart. One list serves all rows, which works only while ReadRow replaces its
// contents.
Rows ReadAll(CsvReader& reader)
{
    Rows rows;
    QStringList fields;
    while (reader.ReadRow(fields))
        rows << fields;
    return rows;
}

} // namespace

class TestCsvReader : public QObject
{
    Q_OBJECT

private slots:
    void wellFormed_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Rows>("rows");
        QTest::newRow("empty file") << QByteArray() << Rows{};
        QTest::newRow("byte-order mark only") << QByteArray("\xEF\xBB\xBF") << Rows{};
        QTest::newRow("CR LF") << QByteArray("Name,IP\r\nGate,10.0.0.1\r\n")
                               << Rows{{"Name", "IP"}, {"Gate", "10.0.0.1"}};
        QTest::newRow("LF, no final break")
            << QByteArray("a,b\nc,d") << Rows{{"a", "b"}, {"c", "d"}};
        QTest::newRow("lone CR") << QByteArray("a\rb\r") << Rows{{"a"}, {"b"}};
        QTest::newRow("with byte-order mark")
            << QByteArray("\xEF\xBB\xBFName\r\n") << Rows{{"Name"}};
        // A lone comma parts two empty fields. A quoted empty field still makes a row of one
        // field, while a blank line makes none.
        QTest::newRow("empty fields")
            << QByteArray(",\r\na,,\r\n\"\"\r\n") << Rows{{"", ""}, {"a", "", ""}, {""}};
        QTest::newRow("blank lines skipped")
            << QByteArray("\r\na\r\n\r\n\nb\r\n") << Rows{{"a"}, {"b"}};
        QTest::newRow("quoted comma")
            << QByteArray("\"NVR, hall\",2\r\n") << Rows{{"NVR, hall", "2"}};
        // In the second field the outer quotes enclose and the inner pair stands for one quote.
        QTest::newRow("doubled quotes") << QByteArray("\"the \"\"east\"\" gate\",\"\"\"\"\r\n")
                                        << Rows{{"the \"east\" gate", "\""}};
        // Breaks inside quotes stay as they were written; CR LF is not turned into LF.
        QTest::newRow("line breaks inside quotes")
            << QByteArray("\"line 1\r\nline 2\nline 3\",x\r\nnext\r\n")
            << Rows{{"line 1\r\nline 2\nline 3", "x"}, {"next"}};
        QTest::newRow("spaces kept") << QByteArray(" a , b \r\n") << Rows{{" a ", " b "}};
        QTest::newRow("non-Latin")
            << QString::fromUtf8("东门,\"摄像机, 一\"\r\n").toUtf8()
            << Rows{{QString::fromUtf8("东门"), QString::fromUtf8("摄像机, 一")}};
        // The mark is dropped only at the start of the file. The literal is split because the b
        // would otherwise be taken as a further digit of the \xBF escape.
        QTest::newRow("byte-order mark inside a field")
            << QByteArray("a,\xEF\xBB\xBF"
                          "b\r\n")
            << Rows{{"a", QString(QChar(0xFEFF)) + "b"}};
        // U+FEC0 is EF BB 80 in UTF-8 and shares two bytes with the mark EF BB BF. A reader that
        // has taken those two must still give them back as text when the third differs.
        QTest::newRow("mark-like first character")
            << QString(QChar(0xFEC0)).toUtf8() + QByteArray(",x\n")
            << Rows{{QString(QChar(0xFEC0)), "x"}};
    }

    void wellFormed()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Rows, rows);
        // QBuffer reads the array itself, not a copy, so bytes must outlive it.
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        CsvReader reader(&buffer);
        QCOMPARE(ReadAll(reader), rows);
        QVERIFY2(!reader.Failed(), qPrintable(reader.ErrorString()));

        // The same bytes, one at a time.
        TrickleDevice trickle(bytes);
        CsvReader slow(&trickle);
        QCOMPARE(ReadAll(slow), rows);
        QVERIFY(!slow.Failed());
    }

    void broken_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("maxLineBytes");
        QTest::addColumn<int>("maxFields");
        QTest::addColumn<int>("rowsBefore");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("reason");
        const int bytes = CsvReader::kDefaultMaxLineBytes;
        const int fields = CsvReader::kDefaultMaxFields;
        // The line reported is 2, where the open record begins, not the last line reached.
        QTest::newRow("quote never closed")
            << QByteArray("a\r\nb,\"open\r\nmore\r\nstill\r\n") << bytes << fields << 1 << 2
            << "a quoted field is not closed.";
        QTest::newRow("quote inside a plain field")
            << QByteArray("ok\r\n5\" screen,x\r\n") << bytes << fields << 1 << 2
            << "a quote inside a field that is not quoted.";
        QTest::newRow("text after the closing quote")
            << QByteArray("a\r\nb\r\n\"x\"y,z\r\n") << bytes << fields << 2 << 3
            << "text after the closing quote of a field.";
        QTest::newRow("line past its limit")
            << (QByteArray("short\n") + QByteArray(100, 'x') + "\n") << 64 << fields << 1 << 2
            << "longer than 64 bytes.";
        QTest::newRow("quoted line breaks count toward the limit")
            << (QByteArray("\"") + QByteArray(40, '\n') + QByteArray(40, 'x') + "\"\n") << 64
            << fields << 0 << 41 << "longer than 64 bytes.";
        // The limit is inclusive: three fields pass and the fourth fails.
        QTest::newRow("too many fields")
            << QByteArray("a,b,c\r\na,b,c,d\r\n") << bytes << 3 << 1 << 2 << "more than 3 fields.";
        QTest::newRow("not UTF-8") << QByteArray("a\r\nb\r\n\xC4\xE3\xBA\xC3\r\n") << bytes
                                   << fields << 2 << 3 << "the text is not UTF-8.";
        // E4 opens a sequence of three bytes and the file ends after two, so the fault can only
        // show at the end of the data.
        QTest::newRow("cut UTF-8 sequence")
            << QByteArray("\xE4\xB8") << bytes << fields << 0 << 1 << "the text is not UTF-8.";
        QTest::newRow("line after quoted breaks")
            << QByteArray("\"a\nb\nc\",1\r\nx\"y\r\n") << bytes << fields << 1 << 4
            << "a quote inside a field that is not quoted.";
    }

    void broken()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, maxLineBytes);
        QFETCH(int, maxFields);
        QFETCH(int, rowsBefore);
        QFETCH(int, line);
        QFETCH(QString, reason);
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        CsvReader reader(&buffer, maxLineBytes, maxFields);
        QCOMPARE(ReadAll(reader).size(), rowsBefore);
        QVERIFY(reader.Failed());
        QCOMPARE(reader.ErrorLine(), line);
        QCOMPARE(reader.ErrorString(), QStringLiteral("Line %1: %2").arg(line).arg(reason));
        // A fault ends the reading for good.
        QStringList fields{"left over"};
        // The list holds an entry beforehand, so finding it empty proves that a failing ReadRow
        // clears it.
        QVERIFY(!reader.ReadRow(fields));
        QVERIFY(fields.isEmpty());
    }

    // Where each record begins, and how far into the file the reading is.
    void rowLineAndProgress()
    {
        QByteArray bytes("\xEF\xBB\xBFhead\r\n\r\n\"two\nlines\"\r\nlast");
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        CsvReader reader(&buffer);
        QStringList fields;
        QList<int> lines;
        QList<qint64> read;
        while (reader.ReadRow(fields)) {
            lines << reader.RowLine();
            read << reader.BytesRead();
        }
        QCOMPARE(lines, (QList<int>{1, 3, 5}));
        // Mark 3, head 4 and CR LF 2 make 9. The blank line adds 2, the quoted field 11 and its
        // break 2, giving 24, and last ends at 28. The count follows the records handed out, not
        // the bytes fetched ahead from the device.
        QCOMPARE(read, (QList<qint64>{9, 24, 28}));
    }

    // What the exports write, the importers read back unchanged.
    void readsWhatTheWriterWrites()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("round.csv");
        // None of these fields begins like a formula, which CsvWriter would store with an
        // apostrophe in front.
        const Rows rows{{"Name", "Remarks", ""},
                        {QString::fromUtf8("东门, \"北\""), "line 1\r\nline 2\nline 3", "x"},
                        {"", "a\rb", "\"\""}};
        CsvWriter writer;
        QVERIFY(writer.Open(path));
        for (const QStringList& row : rows)
            QVERIFY(writer.WriteRow(row));
        // The file takes its place at path only on Commit, so ReadFile must come after it.
        QVERIFY(writer.Commit());

        Rows read;
        QString error;
        QVERIFY2(CsvReader::ReadFile(path, read, error), qPrintable(error));
        QCOMPARE(read, rows);
    }

    void readFileReportsItsFaults()
    {
        QTemporaryDir dir;
        // The stale row shows that ReadFile empties the list even when the file cannot be opened.
        Rows rows{{"stale"}};
        QString error;
        QVERIFY(!CsvReader::ReadFile(dir.filePath("missing.csv"), rows, error));
        QVERIFY(rows.isEmpty());
        QVERIFY2(error.startsWith("Cannot open " + dir.filePath("missing.csv")), qPrintable(error));

        const QString path = dir.filePath("broken.csv");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("a,b\r\nc,\"d\r\n");
        // QFile buffers its writes, so the bytes must be flushed by closing before ReadFile opens
        // the same path.
        f.close();
        QVERIFY(!CsvReader::ReadFile(path, rows, error));
        QVERIFY(rows.isEmpty()); // no half import
        QCOMPARE(error, QStringLiteral("Line 2: a quoted field is not closed."));

        // A folder is no file.
        QVERIFY(!CsvReader::ReadFile(dir.path(), rows, error));
        QVERIFY(!error.isEmpty());
    }
};

HALVERN_TEST_MAIN(TestCsvReader)
#include "tst_csv_reader.moc"
