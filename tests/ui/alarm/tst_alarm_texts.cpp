// The alarm text tables: type codes with their server twins, panel and door
// sub-types named by the library, groups, levels with colours, and the log
// line an unknown code leaves.

#include "service_manager.h"
#include "test_env.h"
#include "texts/alarm_texts.h"

#include <QFile>
#include <QtTest>

#include <list>
#include <string>

namespace {

// Counts the log lines that hold both the given text and the "UI/alarm_texts" tag, so the same
// words logged by another module do not count. Callers take the count before and after a call and
// compare the two. The file is opened afresh each time, so a new line counts only if it has
// reached the file by then.
int logLinesWith(const QByteArray& text)
{
    QFile log(HalvernTest::dataDir() + "log/halvern.log");
    // A log that does not exist yet counts as zero lines, so the first "before" count works
    // without any set-up.
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    int n = 0;
    // && binds tighter than ?:, so both matches are needed for the 1. A line adds one however
    // often the text occurs in it.
    for (const QByteArray& line : log.readAll().split('\n'))
        n += line.contains(text) && line.contains("UI/alarm_texts") ? 1 : 0;
    return n;
}

} // namespace

// The lookups under test are free functions. The service is started once for the whole run, and
// svc is used after that only by subTypeNames, to ask the library which sub-types it knows. Each
// _data slot feeds the slot of the same name, one run per row, so a failure names the row that
// broke.
class TestAlarmTexts : public QObject
{
    Q_OBJECT

    CServiceManager* svc = nullptr;

private slots:
    // Qt Test runs this first and skips every test if it fails, so no lookup is tried without a
    // started service.
    void initTestCase()
    {
        svc = CServiceManager::GetInstance();
        QCOMPARE(svc->StartupService(), 0);
    }

    // Codes and texts are not one to one. Some codes share a text (1 and 304, 25 and 300, 3 and 9
    // and 306), while 11 and 312 look alike but must stay different. Row names mark the pairs that
    // are easy to merge or split by mistake.
    void typeTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << "Disk Offline";
        QTest::newRow("304 twin of 1") << 304 << "Disk Offline";
        QTest::newRow("3") << 3 << "Disk Abnormal";
        QTest::newRow("9 reads like 3") << 9 << "Disk Abnormal";
        QTest::newRow("306") << 306 << "Disk Abnormal";
        // Only the twin is looked up here; 16 has no row of its own.
        QTest::newRow("305 twin of 16") << 305 << "Disk Online";
        QTest::newRow("307") << 307 << "Storage Error";
        QTest::newRow("308") << 308 << "Running Out of Recording Space";
        QTest::newRow("309") << 309 << "Recording Space Used Up";
        QTest::newRow("310") << 310 << "Array Damaged";
        QTest::newRow("311") << 311 << "Array Degraded";
        QTest::newRow("11") << 11 << "Array Back to Normal";
        QTest::newRow("312 differs from 11") << 312 << "Array Normal";
        QTest::newRow("25") << 25 << "Illegal Access";
        QTest::newRow("300") << 300 << "Illegal Access";
        QTest::newRow("33") << 33 << "LED Distribution Box Smoke Alarm Cleared";
        QTest::newRow("314") << 314 << "Server Fault Cleared";
        QTest::newRow("501") << 501 << "Motion Detection Started";
        QTest::newRow("508") << 508 << "IPC Offline";
        QTest::newRow("602") << 602 << "Alarm Input Ended";
        QTest::newRow("901") << 901 << "Audio Detection Started";
        QTest::newRow("926") << 926 << "Parking Lot Blacklist Vehicle Alarm";
        QTest::newRow("1200") << 1200 << "Manual Alarm";
    }

    void typeTexts()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        // Sub-type -1 stands for none, so the text must come from the type alone.
        QCOMPARE(GetAlarmTypeText(type, -1), text);
    }

    // Most of these codes sit just outside a run that has texts: 299 before 300, 315 after 314,
    // 500 before 501, 509 after 508, 603 after 602, 927 after 926, and 1199 and 1201 on either
    // side of 1200. A range check that is off by one shows up here.
    void unknownTypesAreEmptyAndLogged_data()
    {
        QTest::addColumn<int>("type");
        // The buffer behind qPrintable lives only until the end of this statement, which is enough
        // because newRow copies the name.
        for (int type : {20, 34, 299, 315, 500, 509, 603, 702, 802, 927, 1199, 1201, -1})
            QTest::newRow(qPrintable(QString::number(type))) << type;
    }

    void unknownTypesAreEmptyAndLogged()
    {
        QFETCH(int, type);
        // The brackets close the number in, so the line for 20 cannot also match one for 1200 or
        // 201.
        const QByteArray line = QStringLiteral("Invalid alarm type [%1]").arg(type).toUtf8();
        // The log may already hold the same line, so the test checks for exactly one more rather
        // than for a total.
        const int before = logLinesWith(line);
        QVERIFY(GetAlarmTypeText(type, -1).isEmpty());
        QCOMPARE(logLinesWith(line), before + 1);
    }

    // Panel and door alarms are named by their sub-type when the library
    // knows it, else by the row's own text.
    void subTypeNames()
    {
        std::list<long long> subTypes;
        svc->AlarmGetSubTypeList(subTypes);
        // front() on an empty list is undefined, and QVERIFY leaves the function on failure, so
        // this check must come first.
        QVERIFY(!subTypes.empty());
        // The sub-type is taken from the library's own list, so the test does not depend on a
        // particular code being known.
        const long long known = subTypes.front();
        std::string name;
        QCOMPARE(svc->AlarmGetSubTypeName(known, name), 0);
        QVERIFY(!name.empty());
        // The library's name is read as UTF-8. Types 801 and 701 must give the same name for the
        // same sub-type.
        QCOMPARE(GetAlarmTypeText(801, known), QString::fromUtf8(name.c_str()));
        QCOMPARE(GetAlarmTypeText(701, known), QString::fromUtf8(name.c_str()));

        QCOMPARE(GetAlarmTypeText(701, -1), QStringLiteral("Alarm Control Panel"));
        QCOMPARE(GetAlarmTypeText(801, -1), QStringLiteral("Door Access Control"));
        // A sub-type without a known name falls back just as -1 does, instead of giving an empty
        // text.
        QCOMPARE(GetAlarmTypeText(801, 99), QStringLiteral("Door Access Control"));
    }

    // One code is put through three separate tables. 0 to 4 are levels and have no group, 5000 and
    // above are groups and have no level, and a code without a level colour gives white. 5, -1 and
    // 5009 lie just outside the ranges.
    void groupsLevelsAndFlags_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("colour");
        QTest::newRow("0") << 0 << ""
                           << "Level 1"
                           << "#f80000";
        QTest::newRow("1") << 1 << ""
                           << "Level 2"
                           << "#ffb452";
        QTest::newRow("2") << 2 << ""
                           << "Level 3"
                           << "#ffd739";
        QTest::newRow("3") << 3 << ""
                           << "Level 4"
                           << "#01c5fe";
        QTest::newRow("4") << 4 << ""
                           << "Level 5"
                           << "#017dfe";
        QTest::newRow("5") << 5 << ""
                           << ""
                           << "#ffffff";
        QTest::newRow("-1") << -1 << ""
                            << ""
                            << "#ffffff";
        QTest::newRow("5000") << 5000 << "Device"
                              << ""
                              << "#ffffff";
        QTest::newRow("5004") << 5004 << "Alarm Input"
                              << ""
                              << "#ffffff";
        QTest::newRow("5005") << 5005 << "Alarm Control Panel"
                              << ""
                              << "#ffffff";
        QTest::newRow("5008") << 5008 << "Event"
                              << ""
                              << "#ffffff";
        QTest::newRow("5009") << 5009 << ""
                              << ""
                              << "#ffffff";
    }

    void groupsLevelsAndFlags()
    {
        QFETCH(int, code);
        QFETCH(QString, group);
        QFETCH(QString, level);
        QFETCH(QString, colour);
        const QByteArray levelLine = QStringLiteral("Invalid alarm level [%1]").arg(code).toUtf8();
        // The level line is counted before any lookup, so that what each later call adds can be
        // told apart.
        const int before = logLinesWith(levelLine);
        QCOMPARE(GetAlarmGroupText(code), group);
        QCOMPARE(GetAlarmLevelColor(code).name(), colour);
        QCOMPARE(logLinesWith(levelLine), before); // group and colour log nothing
        // The level text is asked for last because it alone may log. Code 3 gives "Level 4" and
        // adds no line; code 5000 is a valid group but no level, so it gives an empty text and
        // adds one.
        QCOMPARE(GetAlarmLevelText(code), level);
        QCOMPARE(logLinesWith(levelLine), before + (level.isEmpty() ? 1 : 0));
    }

    void checkAndBellTexts()
    {
        QCOMPARE(GetAlarmCheckText(true), QStringLiteral("Acknowledged"));
        QCOMPARE(GetAlarmCheckText(bool(7)), QStringLiteral("Acknowledged"));
        QCOMPARE(GetAlarmCheckText(false), QStringLiteral("Not Acknowledged"));
        QCOMPARE(GetEmergencyBellText(0), QStringLiteral("Seho Emergency Bell"));
        QCOMPARE(GetEmergencyBellText(1), QStringLiteral("Hitec Emergency Bell"));
        QVERIFY(GetEmergencyBellText(2).isEmpty());
    }

    // Regression: each function returned one static text that its next call
    // overwrote, so two calls in one expression gave the second text twice.
    void twoCallsInOneExpressionKeepBothTexts()
    {
        // Both results are alive when they are joined, so neither may depend on storage that the
        // other call rewrites. The two codes have different texts, as otherwise an overwrite would
        // not show.
        QCOMPARE(GetAlarmTypeText(501, -1) + QLatin1Char(',') + GetAlarmTypeText(502, -1),
                 QStringLiteral("Motion Detection Started,Motion Detection Ended"));
        QCOMPARE(GetAlarmLevelText(0) + QLatin1Char('/') + GetAlarmLevelText(4),
                 QStringLiteral("Level 1/Level 5"));
        QCOMPARE(GetAlarmCheckText(true) + QLatin1Char('/') + GetAlarmCheckText(false),
                 QStringLiteral("Acknowledged/Not Acknowledged"));
        QCOMPARE(GetAlarmGroupText(5000) + QLatin1Char('/') + GetAlarmGroupText(5001),
                 QStringLiteral("Device/System"));
    }
};

HALVERN_TEST_MAIN(TestAlarmTexts)
#include "tst_alarm_texts.moc"
