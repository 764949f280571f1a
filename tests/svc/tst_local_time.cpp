// Record times as local text with the zone's offset kept a while: across a
// zone's changes of offset each time still reads as the zone has it, in
// whatever order the times come.

#include "test_env.h"

#include "base/local_time.h"

#include <QDateTime>
#include <QtTest>

#include <time.h>

class LocalTimeTest : public QObject
{
    Q_OBJECT

private slots:
    void timesAcrossOffsetChanges_data();
    void timesAcrossOffsetChanges();
};

void LocalTimeTest::timesAcrossOffsetChanges_data()
{
    QTest::addColumn<QString>("utc");
    QTest::addColumn<QString>("local");
    // In this order: each change of offset comes right after a time of the
    // same quarter hour, or of the hour, before it.
    QTest::newRow("winter") << "2026-03-29 00:45:00"
                            << "2026-03-29 01:45:00";
    QTest::newRow("last second of winter") << "2026-03-29 00:59:59"
                                           << "2026-03-29 01:59:59";
    QTest::newRow("first second of summer") << "2026-03-29 01:00:00"
                                            << "2026-03-29 03:00:00";
    QTest::newRow("back to winter's last second") << "2026-03-29 00:59:59"
                                                  << "2026-03-29 01:59:59";
    QTest::newRow("last second of summer") << "2026-10-25 00:59:59"
                                           << "2026-10-25 02:59:59";
    QTest::newRow("first second of winter") << "2026-10-25 01:00:00"
                                            << "2026-10-25 02:00:00";
    QTest::newRow("before 1970") << "1969-12-31 23:59:59"
                                 << "1970-01-01 00:59:59";
    QTest::newRow("leap day") << "2028-02-29 23:30:00"
                              << "2028-03-01 00:30:00";
}

void LocalTimeTest::timesAcrossOffsetChanges()
{
    QFETCH(QString, utc);
    QFETCH(QString, local);
    const QDateTime at = QDateTime::fromString(utc, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QVERIFY(at.isValid());
    const long long secs = QDateTime(at.date(), at.time(), Qt::UTC).toSecsSinceEpoch();
    QCOMPARE(QString::fromStdString(svc::localTimeText(secs)), local);
}

int main(int argc, char** argv)
{
    // Central European time: +1, and +2 from the last Sunday of March at
    // 01:00 UTC to the last Sunday of October at 01:00 UTC.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    tzset();
    HalvernTest::prepareEnvironment();
    QCoreApplication app(argc, argv);
    LocalTimeTest tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_local_time.moc"
