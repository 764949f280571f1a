// The code-to-text tables that pages share: each code's text at the edges of
// its table, what an unlisted code reads, the texts read back into codes, and
// each table's texts still found by the translations written for them.

#include "test_env.h"

#include "texts/access_person_texts.h"
#include "texts/behavior_texts.h"
#include "texts/face_texts.h"
#include "texts/log_texts.h"
#include "texts/login_texts.h"
#include "texts/vehicle_texts.h"

#include "common_util.h"
#include "service_manager.h"
#include "svc_beans_face.h"
#include "svc_behaviour.h"

#include <QComboBox>
#include <QTranslator>
#include <QtTest>

#include <functional>

using CodeText = std::function<QString(int)>;
using CellCode = std::function<int(const QString&)>;
// CodeText and CellCode have different signatures and so are different types. Each needs its own
// declaration before it can be a column of test data.
Q_DECLARE_METATYPE(CodeText)
Q_DECLARE_METATYPE(CellCode)

class CodeTextsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots. QtTest pairs each slot below with the slot of the same
    // name ending in _data, and runs it once for each row that one adds.
    void initTestCase();

    void faceGender_data();
    void faceGender();
    void faceIdType_data();
    void faceIdType();
    void faceTemplateColumns_data();
    void faceTemplateColumns();
    void faceMonitorType_data();
    void faceMonitorType();
    void behaviorAlarmType_data();
    void behaviorAlarmType();
    void accessPersonColumns_data();
    void accessPersonColumns();
    void logTexts_data();
    void logTexts();
    void loginTexts_data();
    void loginTexts();
    void vehicleCodes_data();
    void vehicleCodes();
    void vehicleTemplateHeadersReadBack_data();
    void vehicleTemplateHeadersReadBack();
    void vehicleCells_data();
    void vehicleCells();
    void vehicleCodeCombo();

    void translatedInTheirPagesContext_data();
    void translatedInTheirPagesContext();
};

void CodeTextsTest::initTestCase()
{
    // If the service does not start, QtTest runs none of the test functions, so a failure here is
    // not repeated in each table.
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
}

void CodeTextsTest::faceGender_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // The code that the text reads back to. It differs from code for the unlisted ones: 3 reads
    // "Unidentified", which reads back as 0.
    QTest::addColumn<int>("readBack");
    QTest::newRow("male") << 1 << "Male" << 1;
    QTest::newRow("female") << 2 << "Female" << 2;
    QTest::newRow("0 unidentified") << 0 << "Unidentified" << 0;
    QTest::newRow("3 unlisted") << 3 << "Unidentified" << 0;
    QTest::newRow("negative") << -1 << "Unidentified" << 0;
}

void CodeTextsTest::faceGender()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(int, readBack);
    QCOMPARE(FaceTexts::GenderText(code), text);
    // The row's text goes back through the reverse table, so one row checks both directions.
    QCOMPARE(FaceTexts::GenderCode(text), readBack);
    // An import compares exactly: another case is no gender.
    QCOMPARE(FaceTexts::GenderCode(text.toLower()), 0);
}

void CodeTextsTest::faceIdType_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("readBack");
    QTest::newRow("ID card") << 0 << "ID Card" << 0;
    QTest::newRow("IC card") << 1 << "IC Card" << 1;
    QTest::newRow("passport") << 2 << "Passport" << 2;
    QTest::newRow("driver's license") << 3 << "Driver's License" << 3;
    QTest::newRow("other") << 99 << "Other" << 99;
    // An unlisted code does not survive the round trip: 4 reads "None", "None" is no listed text,
    // and so it comes back as 99, the code of "Other".
    QTest::newRow("4 unlisted") << 4 << "None" << 99;
    QTest::newRow("negative") << -1 << "None" << 99;
}

void CodeTextsTest::faceIdType()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(int, readBack);
    QCOMPARE(FaceTexts::IdTypeText(code), text);
    QCOMPARE(FaceTexts::IdTypeCode(text), readBack);
    // Reading back does not trim. "Passport " with its trailing blank gives 99 instead of 2, so a
    // caller has to trim a cell first if blanks may occur.
    QCOMPARE(FaceTexts::IdTypeCode(text + QLatin1Char(' ')), 99);
}

void CodeTextsTest::faceTemplateColumns_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("header");
    QTest::newRow("name") << 0 << "Name";
    QTest::newRow("gender lists its texts") << 1 << "Gender (Unidentified  Male  Female)";
    // The header offers four of the ID types. "IC Card" is missing from it although IdTypeText(1)
    // knows that text.
    QTest::newRow("ID type lists its texts")
        << 7 << "ID Type (ID Card  Passport  Driver's License  Other)";
    QTest::newRow("ID number") << 8 << "ID No.";
    // The kinds have a gap: 9 gives an empty header while 10 and 11 have one. A loop over the
    // kinds cannot take the first empty text as the end.
    QTest::newRow("9 has no column") << 9 << "";
    QTest::newRow("remarks") << 10 << "Remarks";
    QTest::newRow("picture, last") << 11 << "Image Path";
    QTest::newRow("12 past the end") << 12 << "";
    QTest::newRow("negative") << -1 << "";
}

void CodeTextsTest::faceTemplateColumns()
{
    QFETCH(int, kind);
    QFETCH(QString, header);
    QCOMPARE(FaceTexts::TemplateColumnText(kind), header);
}

void CodeTextsTest::faceMonitorType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    // The enumerators are cast because a value streamed into a row must have the column's type,
    // int.
    QTest::newRow("match") << int(MONITOR_TYPE_MATCH) << "Match Alarm";
    QTest::newRow("not match") << int(MONITOR_TYPE_NOT_MATCH) << "Not Match Alarm";
    QTest::newRow("all") << int(MONITOR_TYPE_ALL) << "All";
    // This table falls back to a real entry, so an unlisted type cannot be told from
    // MONITOR_TYPE_ALL by its text.
    QTest::newRow("unlisted reads all") << 7 << "All";
}

void CodeTextsTest::faceMonitorType()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QCOMPARE(FaceTexts::MonitorTypeText(type), text);
}

void CodeTextsTest::behaviorAlarmType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("intrusion") << int(ALARM_TYPE_INTRUSION) << "Intrusion Detection";
    QTest::newRow("cross line") << int(ALARM_TYPE_CROSS_LINE) << "Cross Line Detection";
    // The neighbours are computed from the enumerators, so these rows keep testing the edges if
    // the numbering moves.
    QTest::newRow("before intrusion") << int(ALARM_TYPE_INTRUSION) - 1 << "";
    QTest::newRow("after cross line") << int(ALARM_TYPE_CROSS_LINE) + 1 << "";
    QTest::newRow("zero") << 0 << "";
}

void CodeTextsTest::behaviorAlarmType()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QCOMPARE(BehaviorTexts::AlarmTypeText(type), text);
}

void CodeTextsTest::accessPersonColumns_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("header");
    // Tells whether MemberColumns() lists the kind. A kind can have a header and still be absent
    // there, as gender (1) and ID type (7) are.
    QTest::addColumn<bool>("inAccessFile");
    QTest::newRow("name") << 0 << "Name(Max. 20 characters)" << true;
    QTest::newRow("gender") << 1 << "Gender (Unidentified  Male  Female)" << false;
    QTest::newRow("number") << 2 << "No.(Max. 15 characters: letters digits underlines hyphens)"
                            << true;
    QTest::newRow("ID type") << 7 << "ID Type (ID Card/Other)" << false;
    QTest::newRow("ID number") << 8 << "ID No.(Max. 20 characters: letters digits)" << true;
    QTest::newRow("IC card") << 9 << "IC Card No.(Max. 20 Characters)" << true;
    QTest::newRow("remarks") << 10 << "Remarks(Max. 20 characters)" << true;
    QTest::newRow("picture") << 11 << "Image Path(Full path)" << true;
    QTest::newRow("12 past the end") << 12 << "" << false;
}

void CodeTextsTest::accessPersonColumns()
{
    QFETCH(int, kind);
    QFETCH(QString, header);
    QFETCH(bool, inAccessFile);
    QCOMPARE(AccessPersonTexts::TemplateColumnText(kind), header);
    const QVector<int> columns = AccessPersonTexts::MemberColumns();
    // Compared in both directions: a listed kind that goes missing fails, and so does an unlisted
    // one that turns up.
    QCOMPARE(columns.contains(kind), inAccessFile);
    // The picture path is the file's last column: the import reads the
    // persons' fields before it.
    QCOMPARE(columns.last(), 11);
}

void CodeTextsTest::logTexts_data()
{
    QTest::addColumn<CodeText>("table");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // Putting the functions into CodeText variables gives both tables the column's exact type, so
    // one test body serves them.
    const CodeText type = LogTexts::LogTypeText;
    const CodeText module = LogTexts::ModuleText;
    QTest::newRow("type 0") << type << 0 << "Login/Logout";
    QTest::newRow("type 2, last") << type << 2 << "Operation";
    QTest::newRow("type 3") << type << 3 << "";
    QTest::newRow("type -1") << type << -1 << "";
    QTest::newRow("module 0") << module << 0 << "Video Playing";
    // The two tables share a text under different codes, "Login/Logout" being type 0 and module 7,
    // so a text alone does not tell which table it came from.
    QTest::newRow("module 7 like type 0") << module << 7 << "Login/Logout";
    QTest::newRow("module 10, last") << module << 10 << "E-map";
    QTest::newRow("module 11") << module << 11 << "";
    QTest::newRow("module -1") << module << -1 << "";
}

void CodeTextsTest::logTexts()
{
    QFETCH(CodeText, table);
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(table(code), text);
}

void CodeTextsTest::loginTexts_data()
{
    QTest::addColumn<CodeText>("table");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    const CodeText relogin = LoginTexts::ReloginReasonText;
    const CodeText nat = LoginTexts::NatTypeText;
    QTest::newRow("relogin 0") << relogin << 0
                               << "Your permission has been changed. Please log in again.";
    QTest::newRow("relogin 6")
        << relogin << 6 << "An alarm subscription exception has occurred. Please log in again.";
    // Codes 6 and 7 share one text. The table goes on to 8, so 7 is an alias within it and not a
    // fallback for unlisted codes, which read empty.
    QTest::newRow("relogin 7 reads as 6")
        << relogin << 7 << "An alarm subscription exception has occurred. Please log in again.";
    QTest::newRow("relogin 8, last")
        << relogin << 8
        << "You are not allowed to log in during this period. Please contact admin.";
    QTest::newRow("relogin 9") << relogin << 9 << "";
    QTest::newRow("relogin -1") << relogin << -1 << "";
    QTest::newRow("NAT 0") << nat << 0 << "NAT Type: Unidentified";
    // This entry lacks the "NAT Type: " prefix that codes 0 and 8 carry, so callers cannot count
    // on the prefix or cut it off blindly.
    QTest::newRow("NAT 1 failed") << nat << 1 << "Failed";
    QTest::newRow("NAT 8, last") << nat << 8
                                 << "NAT Type: No NAT, public IP, symmetric UDP firewall";
    QTest::newRow("NAT 9") << nat << 9 << "";
}

void CodeTextsTest::loginTexts()
{
    QFETCH(CodeText, table);
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(table(code), text);
}

void CodeTextsTest::vehicleCodes_data()
{
    // Each table at its edges; the colour and plate type texts read back.
    QTest::addColumn<CodeText>("table");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    const CodeText plateColor = VehicleTexts::PlateColorText;
    const CodeText vehicleColor = VehicleTexts::VehicleColorText;
    const CodeText plateType = VehicleTexts::PlateTypeText;
    const CodeText vehicleType = VehicleTexts::VehicleTypeText;
    const CodeText reason = VehicleTexts::ReasonText;
    const CodeText match = VehicleTexts::MatchAlarmTypeText;
    const CodeText unit = VehicleTexts::SpeedUnitText;
    QTest::newRow("plate colour 0") << plateColor << 0 << "Black";
    QTest::newRow("plate colour 18, last") << plateColor << 18 << "Gradated Green";
    // Colours are listed from 0 to 18, and kColorOther, 19, follows directly. Plate types run to
    // 21 with their "Other" at 22.
    QTest::newRow("plate colour other") << plateColor << VehicleTexts::kColorOther << "Other";
    QTest::newRow("vehicle colour -1") << vehicleColor << -1 << "Other";
    QTest::newRow("vehicle colour 13") << vehicleColor << 13 << "Silvery White";
    QTest::newRow("plate type 0") << plateType << 0 << "Large Vehicle Plate";
    QTest::newRow("plate type 21, last") << plateType << 21 << "Military Plate";
    QTest::newRow("plate type other") << plateType << VehicleTexts::kPlateTypeOther << "Other";
    QTest::newRow("vehicle type 0") << vehicleType << 0 << "3-Wheel Vehicle";
    // "Unknown" is a listed vehicle type, the last one at kVehicleTypeCount - 1 = 28. The count
    // itself, 29, is past the table and reads "Other".
    QTest::newRow("vehicle type 28, last")
        << vehicleType << VehicleTexts::kVehicleTypeCount - 1 << "Unknown";
    QTest::newRow("vehicle type 29") << vehicleType << VehicleTexts::kVehicleTypeCount << "Other";
    QTest::newRow("reason 0 all") << reason << 0 << "All";
    QTest::newRow("reason 5, last") << reason << 5 << "Emergency Control";
    // Past its end the reason table reads "Other", as the colours and vehicle types do, while the
    // match alarm and speed unit tables read empty. Code that tests for an empty text can rely on
    // it for the latter two.
    QTest::newRow("reason 6") << reason << 6 << "Other";
    QTest::newRow("match alarm") << match << 0 << "Match Alarm";
    QTest::newRow("not match alarm") << match << 1 << "Not Match Alarm";
    QTest::newRow("match alarm 2") << match << 2 << "";
    QTest::newRow("km/h") << unit << 0 << "km/h";
    QTest::newRow("mph") << unit << 1 << "mph";
    QTest::newRow("unit 2") << unit << 2 << "";
}

void CodeTextsTest::vehicleCodes()
{
    QFETCH(CodeText, table);
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(table(code), text);
}

void CodeTextsTest::vehicleTemplateHeadersReadBack_data()
{
    // A code column's header lists its codes as "code-text" pairs, which the
    // import reads back: each pair of the header gives its code.
    QTest::addColumn<int>("column");
    // The caption includes the opening bracket, so the list of codes starts right behind it.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("last");
    QTest::addColumn<CellCode>("reader");
    QTest::newRow("plate colour") << 1 << "Plate Color (" << VehicleTexts::kColorOther
                                  << CellCode(VehicleTexts::PlateColorOfCell);
    QTest::newRow("plate type") << 2 << "Plate Type (" << VehicleTexts::kPlateTypeOther
                                << CellCode(VehicleTexts::PlateTypeOfCell);
    // The import takes no vehicle type: its header only lists the codes.
    QTest::newRow("vehicle type") << 3 << "Vehicle Type (" << VehicleTexts::kVehicleTypeCount - 1
                                  << CellCode();
    QTest::newRow("vehicle colour") << 4 << "Vehicle Color (" << VehicleTexts::kColorOther
                                    << CellCode(VehicleTexts::VehicleColorOfCell);
}

void CodeTextsTest::vehicleTemplateHeadersReadBack()
{
    QFETCH(int, column);
    QFETCH(QString, caption);
    QFETCH(int, last);
    QFETCH(CellCode, reader);
    const QString header = VehicleTexts::TemplateColumnText(column);
    QVERIFY2(header.startsWith(caption), qPrintable(header));
    QVERIFY2(header.endsWith(QStringLiteral(" )")), qPrintable(header));
    // Drops the caption and the closing bracket but keeps the blank before it. "Plate Color
    // (0-Black 1-White ... 19-Other )" leaves "0-Black 1-White ... 19-Other ".
    const QString list = header.mid(caption.size(), header.size() - caption.size() - 1);
    // "0-Black 1-White ... 19-Other ": split at each " <code>-".
    int expected = 0;
    int from = 0;
    while (from < list.size()) {
        const QString prefix = QStringLiteral("%1-").arg(expected);
        QVERIFY2(list.mid(from).startsWith(prefix), qPrintable(list.mid(from)));
        // The texts contain blanks and hyphens themselves, so the cut is made at the next expected
        // code. In "0-3-Wheel Vehicle 1-Bus" the search for " 1-" passes over both the "3-" and
        // the blank inside the text. The last pair has no successor and ends before the list's
        // trailing blank.
        const int next = expected == last
                             ? list.size() - 1
                             : list.indexOf(QStringLiteral(" %1-").arg(expected + 1), from);
        // indexOf gives -1 when the next code is missing, which fails here. The check also makes
        // sure that from moves forward, so the loop ends.
        QVERIFY(next > from);
        const QString pair = list.mid(from, next - from);
        // The vehicle type row carries an empty function. Calling it would throw, so that row
        // checks just the form and order of the list.
        if (reader)
            QCOMPARE(reader(pair), expected);
        // Steps over the blank between two pairs. After the last pair next is size - 1, so from
        // becomes size and the loop ends.
        from = next + 1;
        ++expected;
    }
    // For the plate colours the codes 0 to 19 make 20 pairs. A list that stops early would leave a
    // smaller count.
    QCOMPARE(expected, last + 1);
    QCOMPARE(VehicleTexts::TemplateColumnText(0), QStringLiteral("Plate No."));
    QCOMPARE(VehicleTexts::TemplateColumnText(5), QStringLiteral("Image Path"));
    QCOMPARE(VehicleTexts::TemplateColumnText(6), QString());
}

void CodeTextsTest::vehicleCells_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("plateColor");
    QTest::addColumn<int>("plateType");
    QTest::newRow("decimal") << "3" << 3 << 3;
    QTest::newRow("blanks around") << " 5 " << 5 << 5;
    // An empty cell counts as "Other" and is accepted, while a cell that cannot be read gives -1.
    QTest::newRow("empty is other")
        << "" << VehicleTexts::kColorOther << VehicleTexts::kPlateTypeOther;
    QTest::newRow("past other") << "23" << -1 << -1;
    // The same cell is judged by each table's own range: 22 is "Other" among the plate types but
    // lies past 19, the last colour.
    QTest::newRow("plate type other is a colour too") << "22" << -1 << 22;
    QTest::newRow("negative") << "-1" << -1 << -1;
    QTest::newRow("colour text") << "Red" << 3 << -1;
    QTest::newRow("pair") << "4-Blue" << 4 << -1;
    // In a pair the number and the text have to agree. Code 4 is "Blue", so "4-Red" is refused
    // instead of one half winning over the other.
    QTest::newRow("pair of another text") << "4-Red" << -1 << -1;
    QTest::newRow("other text") << "Other" << VehicleTexts::kColorOther
                                << VehicleTexts::kPlateTypeOther;
    QTest::newRow("unknown text") << "Mauve" << -1 << -1;
}

void CodeTextsTest::vehicleCells()
{
    QFETCH(QString, cell);
    QFETCH(int, plateColor);
    QFETCH(int, plateType);
    QCOMPARE(VehicleTexts::PlateColorOfCell(cell), plateColor);
    // Plate and vehicle colours give the same result for all these cells, so one expected column
    // serves both readers.
    QCOMPARE(VehicleTexts::VehicleColorOfCell(cell), plateColor);
    QCOMPARE(VehicleTexts::PlateTypeOfCell(cell), plateType);
    // What the export writes for a code reads back as that code, and a code
    // the table lacks is written as its "Other".
    if (plateColor >= 0)
        QCOMPARE(VehicleTexts::PlateColorOfCell(VehicleTexts::ColorCell(plateColor)), plateColor);
    // -1 marks a refused cell, for which there is no code to write and read back.
    if (plateType >= 0)
        QCOMPARE(VehicleTexts::PlateTypeOfCell(VehicleTexts::PlateTypeCell(plateType)), plateType);
    // ColorCell writes the code as a bare number, so 40 becomes "19". A negative plate type
    // becomes "22" in the same way.
    QCOMPARE(VehicleTexts::ColorCell(40), QString::number(VehicleTexts::kColorOther));
    QCOMPARE(VehicleTexts::PlateTypeCell(-3), QString::number(VehicleTexts::kPlateTypeOther));
}

void CodeTextsTest::vehicleCodeCombo()
{
    QComboBox box;
    // FillCodes has to clear what the box held before, or the counts below would be one too high.
    box.addItem(QStringLiteral("stale"));
    VehicleTexts::FillCodes(&box, VehicleTexts::PlateTypeText, VehicleTexts::kPlateTypeOther, true,
                            3);
    // The codes 0 to 22 make 23 entries, and "All" in front makes 24.
    QCOMPARE(box.count(), VehicleTexts::kPlateTypeOther + 2);
    QCOMPARE(box.itemText(0), QStringLiteral("All"));
    QCOMPARE(box.itemData(0).toInt(), -1);
    // The entry asked for is index 3, counted with "All" at 0, so the current code is 2. The code
    // must be read from the item data, as index and code differ by one here.
    QCOMPARE(box.currentData().toInt(), 2);
    QCOMPARE(box.currentText(), VehicleTexts::PlateTypeText(2));
    QCOMPARE(box.itemData(box.count() - 1).toInt(), VehicleTexts::kPlateTypeOther);
    // Without "All" the index equals the code: the reasons 0 to 5 give 6 entries and, with no
    // index passed, the first one is current.
    VehicleTexts::FillCodes(&box, VehicleTexts::ReasonText, 5, false);
    QCOMPARE(box.count(), 6);
    QCOMPARE(box.currentData().toInt(), 0);
}

void CodeTextsTest::translatedInTheirPagesContext_data()
{
    // The context each table was written in: the translations name it.
    QTest::addColumn<CodeText>("table");
    QTest::addColumn<int>("code");
    // Qt looks a text up by context and source together, so a table moved to another context loses
    // its translation although its English stays the same.
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::newRow("gender") << CodeText(FaceTexts::GenderText) << 1 << "FaceLibForm"
                            << "Male";
    QTest::newRow("ID type") << CodeText(FaceTexts::IdTypeText) << 2 << "FaceLibForm"
                             << "Passport";
    QTest::newRow("face file column")
        << CodeText(FaceTexts::TemplateColumnText) << 2 << "FaceLibForm"
        << "Person ID";
    QTest::newRow("monitor type") << CodeText(FaceTexts::MonitorTypeText) << 0 << "FaceConfigForm"
                                  << "Match Alarm";
    QTest::newRow("behaviour alarm")
        << CodeText(BehaviorTexts::AlarmTypeText) << int(ALARM_TYPE_INTRUSION) << "BehaviorForm"
        << "Intrusion Detection";
    QTest::newRow("access file column")
        << CodeText(AccessPersonTexts::TemplateColumnText) << 0 << "AccessFaceLibForm"
        << "Name(Max. 20 characters)";
    QTest::newRow("log module") << CodeText(LogTexts::ModuleText) << 1 << "LogForm"
                                << "Device Management";
    QTest::newRow("relogin") << CodeText(LoginTexts::ReloginReasonText) << 2 << "LoginDlg"
                             << "Server is restarting. Please log in again.";
    QTest::newRow("NAT") << CodeText(LoginTexts::NatTypeText) << 3 << "LoginCloudDevice"
                         << "NAT Type: UDP blocked";
    QTest::newRow("plate colour") << CodeText(VehicleTexts::PlateColorText) << 3 << "VehicleForm"
                                  << "Red";
    QTest::newRow("vehicle type") << CodeText(VehicleTexts::VehicleTypeText) << 1 << "VehicleForm"
                                  << "Bus";
    // One namespace can use several contexts: the file columns belong to "VehicleLibForm", the
    // colours and vehicle types to "VehicleForm". The face texts are split likewise.
    QTest::newRow("vehicle file column")
        << CodeText(VehicleTexts::TemplateColumnText) << 0 << "VehicleLibForm"
        << "Plate No.";
}

void CodeTextsTest::translatedInTheirPagesContext()
{
    QFETCH(CodeText, table);
    QFETCH(int, code);
    QFETCH(QString, context);
    QFETCH(QString, source);
    // Read before the translator is installed, so the table must give the English source here.
    QCOMPARE(table(code), source);
    QTranslator chinese;
    const QString file = CCommonUtil::GetModulePath() + QStringLiteral("lang/lang_Chs.qm");
    QVERIFY2(chinese.load(file), qPrintable(file));
    QVERIFY(QCoreApplication::installTranslator(&chinese));
    // Looks the source up directly under the expected context. This is the value that the table's
    // own lookup is held against.
    const QString translated = QCoreApplication::translate(context.toLatin1().constData(),
                                                           source.toUtf8().constData());
    const QString shown = table(code);
    // Removed before the two checks, because a failing check leaves the function. The next row has
    // to read its table in English first.
    QCoreApplication::removeTranslator(&chinese);
    // translate() returns the source itself when it finds nothing. Without this check a missing
    // translation would compare equal to an untranslated table and pass.
    QVERIFY2(translated != source, "the translations have no text for this row");
    QCOMPARE(shown, translated);
}

HALVERN_TEST_MAIN(CodeTextsTest)
#include "tst_code_texts.moc"
