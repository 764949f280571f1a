/*
 * Checks the builders of SQL conditions, the lookups from codes to names, two widget helpers and
 * the choice of tree icons. The builders append to a string the caller passes in, so the tests
 * compare the whole string after one or more calls. Rejected fields and unknown ID types also
 * leave a message in the log file, which logLines reads back. Icons are compared with what
 * StyleSheet returns for a style number, so the rows hold numbers and not pictures.
 */
#include "test_env.h"

#include "service_manager.h"
#include "skin/style_sheet.h"
#include "skin/txt_rc.h"

#include <QDialog>
#include <QPushButton>
#include <QtTest>

class TstTxtRc : public QObject
{
    Q_OBJECT

private slots:
    void conditionsJoin();
    void conditionValues_data();
    void conditionValues();
    void unknownFieldAppendsNothing();
    void timeRangeInStoredBase();
    void names_data();
    void names();
    void idTypeLogsUnknownTypes();
    void crashText();
    void rightsAndDefaultButton();
    void treeNodeIcon_data();
    void treeNodeIcon();
    void deviceNodeIcon();

private:
    static int logLines(const QString& text);
};

// Counts occurrences of the text rather than lines, so two in one line count twice. The file is
// opened anew on each call to see what was just written, and a file that can't be opened counts as
// 0.
int TstTxtRc::logLines(const QString& text)
{
    QFile log(HalvernTest::dataDir() + QStringLiteral("log/halvern.log"));
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    return QString::fromUtf8(log.readAll()).count(text);
}

void TstTxtRc::conditionsJoin()
{
    QString where;
    TxtRc::AppendIntCondition(QStringLiteral("fl_log_type"), 3, where);
    // The first condition gets no AND because the string was still empty; later calls put AND in
    // front of their own part.
    QCOMPARE(where, QStringLiteral("fl_log_type= 3 "));
    TxtRc::AppendLikeCondition(QStringLiteral("fl_log_user"), QStringLiteral("adm"), where);
    QCOMPARE(where, QStringLiteral("fl_log_type= 3 AND fl_log_user LIKE '%adm%'"));
    TxtRc::AppendStringEqualCondition(true, QStringLiteral("fl_log_user"), QStringLiteral("op"),
                                      where);
    // A LIKE condition ends without a blank, so AND follows its closing quote directly. That is
    // still valid SQL, since the quote ends the literal.
    QCOMPARE(where, QStringLiteral("fl_log_type= 3 AND fl_log_user LIKE '%adm%'AND "
                                   "fl_log_user = 'op' "));
    // The leading flag picks the operator: true gives = and false gives !=, here as in the string
    // version.
    TxtRc::AppendIntEqualCondition(false, QStringLiteral("fl_log_result"), 0, where);
    QVERIFY(where.endsWith(QStringLiteral("'op' AND fl_log_result!= 0 ")));
}

void TstTxtRc::conditionValues_data()
{
    QTest::addColumn<int>("kind"); // 0 int, 1 int equal, 2 int unequal, 3 like, 4 =, 5 !=
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("condition");
    // Values travel as text in every row, and conditionValues turns them into numbers for kinds 0
    // to 2.
    QTest::newRow("int negative") << 0 << "fl_log_module"
                                  << "-7"
                                  << "fl_log_module= -7 ";
    QTest::newRow("int equal") << 1 << "fl_log_result"
                               << "0"
                               << "fl_log_result= 0 ";
    QTest::newRow("int unequal") << 2 << "fl_log_result"
                                 << "0"
                                 << "fl_log_result!= 0 ";
    // A quote inside a literal is doubled. Without a wildcard character in the value, no ESCAPE
    // clause is added.
    QTest::newRow("like quote") << 3 << "fl_log_user"
                                << "o'brien"
                                << "fl_log_user LIKE '%o''brien%'";
    // Without the C++ escapes the result is '%50\%%' ESCAPE '\'. The outer percent signs are the
    // wildcards, while the one from the value is escaped and matches only itself.
    QTest::newRow("like percent") << 3 << "fl_log_devname"
                                  << "50%"
                                  << "fl_log_devname LIKE '%50\\%%' ESCAPE '\\'";
    // The backslash is the escape character, so one in the value must be escaped as well: a_b\c
    // becomes a\_b\\c.
    QTest::newRow("like underscore and backslash")
        << 3 << "fl_log_devname"
        << "a_b\\c"
        << "fl_log_devname LIKE '%a\\_b\\\\c%' ESCAPE '\\'";
    // With each quote doubled, the whole value stays inside one literal and the OR is merely text
    // to search for.
    QTest::newRow("like injection") << 3 << "fl_log_user"
                                    << "x' OR '1'='1"
                                    << "fl_log_user LIKE '%x'' OR ''1''=''1%'";
    QTest::newRow("equal quote") << 4 << "fl_log_user"
                                 << "a'b"
                                 << "fl_log_user = 'a''b' ";
    // Outside LIKE a percent sign has no special meaning; escaping it here would compare with a
    // different name.
    QTest::newRow("unequal percent kept") << 5 << "fl_log_user"
                                          << "50%"
                                          << "fl_log_user != '50%' ";
}

void TstTxtRc::conditionValues()
{
    QFETCH(int, kind);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, condition);
    QString where;
    switch (kind) {
    case 0: TxtRc::AppendIntCondition(field, value.toInt(), where); break;
    case 1:
    case 2: TxtRc::AppendIntEqualCondition(kind == 1, field, value.toInt(), where); break;
    case 3: TxtRc::AppendLikeCondition(field, value, where); break;
    default: TxtRc::AppendStringEqualCondition(kind == 4, field, value, where); break;
    }
    QCOMPARE(where, condition);
}

void TstTxtRc::unknownFieldAppendsNothing()
{
    // Starting from a filled string also catches a stray AND that a rejected call might leave
    // behind.
    QString where = QStringLiteral("fl_log_type= 1 ");
    // The name has to match a known field as a whole; containing one is not enough. An empty name
    // and a known name with more text behind it are turned away too.
    TxtRc::AppendIntCondition(QStringLiteral("1=1 OR fl_log_type"), 1, where);
    TxtRc::AppendLikeCondition(QStringLiteral("password"), QStringLiteral("a"), where);
    TxtRc::AppendStringEqualCondition(true, QString(), QStringLiteral("a"), where);
    TxtRc::AppendTimeRangeCondition(QStringLiteral("fl_log_time; DROP TABLE x"),
                                    QDateTime::currentDateTime(), QDateTime::currentDateTime(),
                                    where);
    QCOMPARE(where, QStringLiteral("fl_log_type= 1 "));
    // This slot asks for the field once, so exactly one message may carry its name.
    QCOMPARE(logLines(QStringLiteral("Invalid query field [password]")), 1);
}

void TstTxtRc::timeRangeInStoredBase()
{
    // The bounds go in as local time and must come out in UTC. In a zone eight hours ahead,
    // 08:00:00 would be written as 00:00:00 of the same day. The expected text is converted the
    // same way, so the test holds in any zone.
    const QDateTime from(QDate(2026, 12, 14), QTime(8, 0, 0), Qt::LocalTime);
    const QDateTime to(QDate(2026, 12, 14), QTime(9, 30, 15), Qt::LocalTime);
    QString where;
    TxtRc::AppendTimeRangeCondition(QStringLiteral("fl_log_time"), from, to, where);
    const QString format = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    QCOMPARE(where, QStringLiteral("fl_log_time BETWEEN '%1' AND '%2' ")
                        .arg(from.toUTC().toString(format), to.toUTC().toString(format)));
}

void TstTxtRc::names_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("type 0") << "type" << 0 << "Normal";
    QTest::newRow("type 11") << "type" << 11 << "VCA";
    QTest::newRow("type 21") << "type" << 21 << "All";
    QTest::newRow("type 2") << "type" << 2 << "";
    QTest::newRow("type -1") << "type" << -1 << "";
    QTest::newRow("source 1") << "source" << 1 << "Center";
    QTest::newRow("source 4") << "source" << 4 << "Backup";
    QTest::newRow("source 8") << "source" << 8 << "";
    // Adding 100 to a speed code turns the direction: 1 is 1/4 and 101 is -1/4, 208 is 256 and 308
    // is -256. The ranges don't join up, so 8 has no text although 208 has one.
    QTest::newRow("speed 1") << "speed" << 1 << "1/4";
    QTest::newRow("speed 7") << "speed" << 7 << "16";
    QTest::newRow("speed 101") << "speed" << 101 << "-1/4";
    QTest::newRow("speed 208") << "speed" << 208 << "256";
    QTest::newRow("speed 308") << "speed" << 308 << "-256";
    QTest::newRow("speed 0") << "speed" << 0 << "";
    QTest::newRow("speed 8") << "speed" << 8 << "";
    QTest::newRow("speed 100") << "speed" << 100 << "";
    QTest::newRow("speed 309") << "speed" << 309 << "";
    QTest::newRow("id 0") << "id" << 0 << "ID";
    QTest::newRow("id 3") << "id" << 3 << "Driver's License";
    // 99 is a listed type whose name is Other. Unlisted types read the same and differ only by the
    // message they log.
    QTest::newRow("id 99") << "id" << 99 << "Other";
}

void TstTxtRc::names()
{
    QFETCH(QString, kind);
    QFETCH(int, code);
    QFETCH(QString, text);
    QString got;
    if (kind == QLatin1String("type"))
        got = TxtRc::GetRecordTypeText(code);
    else if (kind == QLatin1String("source"))
        got = GetRecordSourceText(code);
    else if (kind == QLatin1String("speed"))
        got = TxtRc::GetPlaySpeedText(code);
    else
        got = TxtRc::GetIdTypeText(code);
    QCOMPARE(got, text);
}

void TstTxtRc::idTypeLogsUnknownTypes()
{
    // The count is compared with an earlier one instead of with 0, so messages from slots that ran
    // before don't matter.
    const int before = logLines(QStringLiteral("Invalid ID type"));
    QCOMPARE(TxtRc::GetIdTypeText(99), QStringLiteral("Other"));
    QCOMPARE(logLines(QStringLiteral("Invalid ID type")), before);
    // 1 falls between listed types: the caller still gets a usable text, and the log names the
    // number.
    QCOMPARE(TxtRc::GetIdTypeText(1), QStringLiteral("Other"));
    QCOMPARE(logLines(QStringLiteral("Invalid ID type [1]")), 1);
}

void TstTxtRc::crashText()
{
    QCOMPARE(TxtRc::GetCrashText(QStringLiteral("/tmp/c.dmp")),
             QStringLiteral("The program has run into an error. Error info has been collected and "
                            "saved.Please click OK to terminate the program.\n\nFile path:\n"
                            "/tmp/c.dmp"));
}

void TstTxtRc::rightsAndDefaultButton()
{
    QWidget w;
    TxtRc::SetRightEnabled(&w, false);
    QVERIFY(!w.isEnabled());
    QCOMPARE(w.toolTip(), QStringLiteral("No Rights"));
    // Giving the right back must also clear the tooltip, or an enabled widget would go on saying
    // "No Rights".
    TxtRc::SetRightEnabled(&w, true);
    QVERIFY(w.isEnabled());
    QVERIFY(w.toolTip().isEmpty());

    QDialog dialog;
    auto* first = new QPushButton(&dialog);
    auto* second = new QPushButton(&dialog);
    dialog.show();
    // Focus can only settle in a window that is on screen, so the dialog is shown and exposed
    // before the default button is set.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    SetDefaultButton(second);
    QVERIFY(second->isDefault());
    QVERIFY(!first->isDefault());
    // The window system may activate the dialog a little later, so the focus is polled for and not
    // read once.
    QTRY_COMPARE(QApplication::focusWidget(), second);
    // A null button must be accepted without effect; the call only has to return.
    SetDefaultButton(nullptr);
}

void TstTxtRc::treeNodeIcon_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("ptz");
    QTest::addColumn<int>("fisheye");
    QTest::addColumn<int>("multiLens");
    QTest::addColumn<int>("audio");
    QTest::addColumn<int>("styleId"); // -1: no picture
    // For a video channel the PTZ flag is looked at before the fisheye flag, and fisheye before
    // multi-lens, so a channel with both PTZ and fisheye gets 198. The same channel in state 1
    // gets the offline picture, 199.
    QTest::newRow("video ptz before fisheye") << 0 << 5095 << 1 << 1 << 0 << 0 << 198;
    QTest::newRow("same offline") << 0 << 1 << 1 << 1 << 0 << 0 << 199;
    QTest::newRow("fisheye 5116") << 0 << 5116 << 0 << 1 << 1 << 0 << 200;
    QTest::newRow("multi-lens offline") << 0 << 5012 << 0 << 0 << 1 << 0 << 203;
    QTest::newRow("plain video") << 0 << 0 << 0 << 0 << 0 << 0 << 194;
    QTest::newRow("type 1") << 1 << 0 << 0 << 0 << 0 << 0 << 208;
    QTest::newRow("switch in offline") << 2 << 9 << 0 << 0 << 0 << 0 << 237;
    QTest::newRow("switch out offline") << 3 << 9 << 0 << 0 << 0 << 0 << 243;
    // For type 5 the audio flag tells a camera's sound from a recorder's: 1 leads to 204 here,
    // while 0 in the next row leads to the recorder's offline picture, 207.
    QTest::newRow("camera audio") << 5 << 0 << 0 << 0 << 0 << 1 << 204;
    QTest::newRow("recorder audio offline") << 5 << 7 << 0 << 0 << 0 << 0 << 207;
    QTest::newRow("type 7") << 7 << 0 << 0 << 0 << 0 << 0 << 216;
    QTest::newRow("door offline") << 8 << 2 << 0 << 0 << 0 << 0 << 219;
    QTest::newRow("type 10") << 10 << 0 << 0 << 0 << 0 << 0 << 210;
    QTest::newRow("type 11 offline") << 11 << 3 << 0 << 0 << 0 << 0 << 221;
    // Types without a picture give an empty string, whether they lie between known types, above
    // them or below zero.
    QTest::newRow("type 4") << 4 << 0 << 0 << 0 << 0 << 0 << -1;
    QTest::newRow("type 9") << 9 << 0 << 0 << 0 << 0 << 0 << -1;
    QTest::newRow("type 14") << 14 << 0 << 0 << 0 << 0 << 0 << -1;
    QTest::newRow("type -1") << -1 << 0 << 0 << 0 << 0 << 0 << -1;
}

void TstTxtRc::treeNodeIcon()
{
    QFETCH(int, type);
    QFETCH(int, state);
    QFETCH(int, ptz);
    QFETCH(int, fisheye);
    QFETCH(int, multiLens);
    QFETCH(int, audio);
    QFETCH(int, styleId);
    CChannelBean channel;
    channel.type = type;
    channel.stateCode = state;
    channel.ptzFlag = ptz;
    channel.fisheye = fisheye;
    channel.multiLens = multiLens;
    channel.audio = audio;
    const QString icon = GetTreeNodeIcon(channel);
    if (styleId < 0) {
        QVERIFY(icon.isEmpty());
    } else {
        // Without this check, a style missing from the sheet could make both sides empty and the
        // comparison would pass.
        QVERIFY(!icon.isEmpty());
        QCOMPARE(icon, StyleSheet::GetInstance()->GetStyle(styleId));
    }
}

void TstTxtRc::deviceNodeIcon()
{
    // The id leads to no device, so the picture has to come from the node alone: state 0 gives 186
    // and 5012 gives 187.
    CChannelBean node;
    node.type = 13;
    node.stateCode = 0;
    node.chnId = 987654; // no such device
    QCOMPARE(GetTreeNodeIcon(node), StyleSheet::GetInstance()->GetStyle(186));
    node.stateCode = 5012;
    QCOMPARE(GetTreeNodeIcon(node), StyleSheet::GetInstance()->GetStyle(187));
}

HALVERN_TEST_MAIN(TstTxtRc)
#include "tst_txt_rc.moc"
