/*
 * Looks up log texts by number and compares them character for character, with their placeholders
 * still unfilled. A number without a text gives an empty string rather than a fallback message.
 */
#include "test_env.h"

#include "skin/txt_log_str.h"

#include <QtTest>

class TstTxtLogStr : public QObject
{
    Q_OBJECT

private slots:
    void logText_data();
    void logText();
};

void TstTxtLogStr::logText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "User %1 login, result: succeeded";
    QTest::newRow("five placeholders")
        << 45 << "start playback(%1)(start time:%2 %3, end time:%4 %5)";
    // The markers are numbered, so a text may use %2 before %1; callers must pass the arguments by
    // number, not by their place in the sentence.
    QTest::newRow("trailing blank") << 64 << "set home position(%2) for device[%1] ";
    QTest::newRow("same text 42") << 42 << "start live view(%1)";
    QTest::newRow("same text 90") << 90 << "start live view(%1)";
    QTest::newRow("last") << 124 << "alarm triggered playing on video wall(%1)";
    QTest::newRow("gap 113") << 113 << "";
    QTest::newRow("past the table") << 125 << "";
    QTest::newRow("negative") << -1 << "";
}

void TstTxtLogStr::logText()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(TxtLogStr::GetInstance()->GetLogText(code), text);
}

HALVERN_TEST_MAIN(TstTxtLogStr)
#include "tst_txt_log_str.moc"
