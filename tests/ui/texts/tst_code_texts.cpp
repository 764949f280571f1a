// The code-to-text tables that pages share: each code's text at the edges of
// its table, what an unlisted code reads, the texts read back into codes, and
// each table's texts still found by the translations written for them.

#include "test_env.h"

#include "texts/access_person_texts.h"
#include "texts/behavior_texts.h"
#include "texts/face_texts.h"
#include "texts/log_texts.h"
#include "texts/login_texts.h"

#include "common_util.h"
#include "service_manager.h"
#include "svc_beans_face.h"
#include "svc_behaviour.h"

#include <QTranslator>
#include <QtTest>

#include <functional>

using CodeText = std::function<QString(int)>;
Q_DECLARE_METATYPE(CodeText)

class CodeTextsTest : public QObject
{
    Q_OBJECT

private slots:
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

    void translatedInTheirPagesContext_data();
    void translatedInTheirPagesContext();
};

void CodeTextsTest::initTestCase()
{
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
}

void CodeTextsTest::faceGender_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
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
    QCOMPARE(FaceTexts::IdTypeCode(text + QLatin1Char(' ')), 99);
}

void CodeTextsTest::faceTemplateColumns_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("header");
    QTest::newRow("name") << 0 << "Name";
    QTest::newRow("gender lists its texts") << 1 << "Gender (Unidentified  Male  Female)";
    QTest::newRow("ID type lists its texts")
        << 7 << "ID Type (ID Card  Passport  Driver's License  Other)";
    QTest::newRow("ID number") << 8 << "ID No.";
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
    QTest::newRow("match") << int(MONITOR_TYPE_MATCH) << "Match Alarm";
    QTest::newRow("not match") << int(MONITOR_TYPE_NOT_MATCH) << "Not Match Alarm";
    QTest::newRow("all") << int(MONITOR_TYPE_ALL) << "All";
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
    const CodeText type = LogTexts::LogTypeText;
    const CodeText module = LogTexts::ModuleText;
    QTest::newRow("type 0") << type << 0 << "Login/Logout";
    QTest::newRow("type 2, last") << type << 2 << "Operation";
    QTest::newRow("type 3") << type << 3 << "";
    QTest::newRow("type -1") << type << -1 << "";
    QTest::newRow("module 0") << module << 0 << "Video Playing";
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
    QTest::newRow("relogin 7 reads as 6")
        << relogin << 7 << "An alarm subscription exception has occurred. Please log in again.";
    QTest::newRow("relogin 8, last")
        << relogin << 8
        << "You are not allowed to log in during this period. Please contact admin.";
    QTest::newRow("relogin 9") << relogin << 9 << "";
    QTest::newRow("relogin -1") << relogin << -1 << "";
    QTest::newRow("NAT 0") << nat << 0 << "NAT Type: Unidentified";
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

void CodeTextsTest::translatedInTheirPagesContext_data()
{
    // The context each table was written in: the translations name it.
    QTest::addColumn<CodeText>("table");
    QTest::addColumn<int>("code");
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
}

void CodeTextsTest::translatedInTheirPagesContext()
{
    QFETCH(CodeText, table);
    QFETCH(int, code);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QCOMPARE(table(code), source);
    QTranslator chinese;
    const QString file = CCommonUtil::GetModulePath() + QStringLiteral("lang/lang_Chs.qm");
    QVERIFY2(chinese.load(file), qPrintable(file));
    QVERIFY(QCoreApplication::installTranslator(&chinese));
    const QString translated = QCoreApplication::translate(context.toLatin1().constData(),
                                                           source.toUtf8().constData());
    const QString shown = table(code);
    QCoreApplication::removeTranslator(&chinese);
    QVERIFY2(translated != source, "the translations have no text for this row");
    QCOMPARE(shown, translated);
}

HALVERN_TEST_MAIN(CodeTextsTest)
#include "tst_code_texts.moc"
