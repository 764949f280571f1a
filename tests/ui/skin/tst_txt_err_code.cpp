/*
 * Drives the error-text table through data rows for full texts, inline forms, state texts and
 * batch summaries, then tries the static inline conversion alone and a race between readers and
 * Release. Qt Test runs each slot once per row of the _data slot named after it. Apart from the
 * static conversion, the cases work on the one instance GetInstance returns, so a text lost in one
 * slot would show up in those after it.
 */
#include "test_env.h"

#include "skin/txt_err_code.h"
#include "svc_beans_core.h"

#include <QtConcurrent>
#include <QtTest>

#include <atomic>

class TstTxtErrCode : public QObject
{
    Q_OBJECT

private slots:
    void errText_data();
    void errText();
    void inlineForm_data();
    void inlineForm();
    void stateText_data();
    void stateText();
    void resultText_data();
    void resultText();
    void inlineOfTranslatedStops();
    void releaseWhileWorkersRead();
};

void TstTxtErrCode::errText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("8") << 8 << "Object not found.";
    QTest::newRow("first") << 1 << "Failed.";
    QTest::newRow("band 1000") << 1003 << "Database operation exception.";
    QTest::newRow("quote in text") << 2041
                                   << "Failed to send the email. Please check the recipient's "
                                      "address.";
    // QCOMPARE is exact, so a table that trimmed its texts would fail here; the inline row for
    // 2055 depends on this blank too.
    QTest::newRow("trailing blank kept") << 2055 << "Invalid window number. ";
    QTest::newRow("same text, own code") << 2032 << "The name already exists.";
    QTest::newRow("capitals differ 5013") << 5013 << "Incorrect username or password.";
    QTest::newRow("capitals differ 5092") << 5092 << "Incorrect Username or Password.";
    QTest::newRow("no stop") << 5117 << "Unsupported display device";
    QTest::newRow("band 8000") << 8020 << "Capacity is full.";
    QTest::newRow("last") << 11605 << "The number of devices reached the upper limit.";
    // A code without an entry never gives an empty text: the number itself goes into the fallback,
    // so 0 reads "Unknown error(0).". The same holds for negative codes, gaps inside a band and
    // codes beyond the last entry.
    QTest::newRow("0 has no entry") << 0 << "Unknown error(0).";
    QTest::newRow("-1") << -1 << "Unknown error(-1).";
    QTest::newRow("skipped 2064") << 2064 << "Unknown error(2064).";
    QTest::newRow("online state 5095") << 5095 << "Unknown error(5095).";
    QTest::newRow("gap 2002") << 2002 << "Unknown error(2002).";
    QTest::newRow("past the table") << 11606 << "Unknown error(11606).";
}

void TstTxtErrCode::errText()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(TxtErrCode::GetInstance()->GetErrText(code), text);
}

void TstTxtErrCode::inlineForm_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1 << "failed";
    // Just the first character is lowered, not the first word, so "I/O" turns into "i/O" and "SDK"
    // below into "sDK".
    QTest::newRow("6 only first letter") << 6 << "i/O failed";
    QTest::newRow("abbreviation") << 2000 << "sDK initialization failed";
    // A lone final stop is dropped, but an ellipsis stays whole instead of losing its last dot.
    QTest::newRow("ellipsis kept") << 2004 << "connecting...";
    // The blank makes the stop no longer the last character, so the stop stays while the first
    // letter is still lowered.
    QTest::newRow("blank after stop") << 2055 << "invalid window number. ";
    QTest::newRow("no stop") << 5117 << "unsupported display device";
    // The single stop sits inside the text and none ends it, so the text is lowered like one
    // sentence. With a second stop, as in 2094, the text would come back unchanged, capital
    // included.
    QTest::newRow("one stop inside") << 5115
                                     << "port usage is incorrect. Please change it into Screen "
                                        "Control on the device Web interface";
    QTest::newRow("two sentences 2094") << 2094 << "Failure. Too many windows overlap.";
    // The stop of an abbreviation counts like that of a sentence: together with the final one it
    // makes two, and the text keeps both its capital and its end.
    QTest::newRow("abbrev. 2106") << 2106 << "ID No. length exceeds the upper limit.";
    QTest::newRow("abbrev. 2109") << 2109 << "No. length exceeds the upper limit.";
    QTest::newRow("two sentences 15")
        << 15
        << "Storage in MJPEG and JPEG format is not supported. Please check the video "
           "compression format.";
    // The fallback goes through the same conversion as a listed text and loses its final stop
    // behind the bracket.
    QTest::newRow("unknown") << -5 << "unknown error(-5)";
}

void TstTxtErrCode::inlineForm()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(TxtErrCode::GetInstance()->GetErrTextInline(code), text);
}

void TstTxtErrCode::stateText_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("inlineText");
    QTest::newRow("3") << 3 << "Incorrect username or password."
                       << "incorrect username or password";
    QTest::newRow("4") << 4 << "Device not supported."
                       << "device not supported";
    QTest::newRow("255") << 255 << "Failed."
                         << "failed";
    // A state without a text of its own reads as still connecting, not as an unknown error. That
    // includes 0.
    QTest::newRow("missing 7") << 7 << "Connecting..."
                               << "connecting...";
    QTest::newRow("online 0 is no state") << 0 << "Connecting..."
                                          << "connecting...";
}

void TstTxtErrCode::stateText()
{
    QFETCH(int, state);
    QFETCH(QString, text);
    QFETCH(QString, inlineText);
    QCOMPARE(TxtErrCode::GetInstance()->GetStateText(state), text);
    QCOMPARE(TxtErrCode::GetInstance()->GetStateTextInline(state), inlineText);
}

void TstTxtErrCode::resultText_data()
{
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QString>("text");
    // A summary appears only once something failed; an empty batch and a fully successful one both
    // give an empty string.
    QTest::newRow("empty") << QList<int>() << QString();
    QTest::newRow("all succeeded") << QList<int>{0, 0, 0} << QString();
    // Zero counts as success and other values as failure, so 0, 0, 2009 gives 2 and 1.
    QTest::newRow("one failed") << QList<int>{0, 0, 2009} << "Result: 2 succeeded, 1 failed.";
    QTest::newRow("negative code fails") << QList<int>{-1} << "Result: 0 succeeded, 1 failed.";
}

void TstTxtErrCode::resultText()
{
    QFETCH(QList<int>, codes);
    QFETCH(QString, text);
    std::list<CBatchTaskResult> results;
    for (int code : codes) {
        CBatchTaskResult item;
        item.nResult = code;
        results.push_back(item);
    }
    const QString got = TxtErrCode::GetInstance()->GetResultText(results);
    QCOMPARE(got, text);
}

void TstTxtErrCode::inlineOfTranslatedStops()
{
    // The ideographic full stop follows the same rules as the ASCII one: alone at the end it is
    // dropped, but two of them leave the text untouched.
    const QString stop(QChar(0x3002));
    QCOMPARE(TxtErrCode::MakeInline(QStringLiteral("设备离线") + stop), QStringLiteral("设备离线"));
    const QString two = QStringLiteral("失败") + stop + QStringLiteral("请重试") + stop;
    QCOMPARE(TxtErrCode::MakeInline(two), two);
    // Upper-case letters outside ASCII lower-case too.
    QCOMPARE(TxtErrCode::MakeInline(QStringLiteral("Échec.")), QStringLiteral("échec"));
    // An empty text has no first letter to lower and must come back empty.
    QCOMPARE(TxtErrCode::MakeInline(QString()), QString());
}

// A worker asking for a text while the GUI thread releases the table must
// never read a half-dropped table (an "Unknown error" for a listed code).
void TstTxtErrCode::releaseWhileWorkersRead()
{
    // The workers keep using this pointer across all the releases. The last check shows that
    // Release leaves the instance at the same address, which is what makes holding the pointer
    // possible.
    TxtErrCode* table = TxtErrCode::GetInstance();
    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    std::atomic<int> reads{0};
    auto reader = [&] {
        while (!stop.load()) {
            // Each round reads once through the held pointer and once through a fresh GetInstance,
            // so both ways of reaching the table meet a release.
            if (table->GetErrText(8) != QLatin1String("Object not found."))
                ++wrong;
            if (TxtErrCode::GetInstance()->GetStateText(3)
                != QLatin1String("Incorrect username or password."))
                ++wrong;
            ++reads;
        }
    };
    QList<QFuture<void>> workers;
    for (int i = 0; i < 3; ++i)
        workers.append(QtConcurrent::run(reader));
    QElapsedTimer timer;
    timer.start();
    int releases = 0;
    // Both limits must be met: 300 ms of releasing and 1000 finished rounds. Time alone could run
    // out before the pool threads had started, and nothing would have overlapped.
    while (timer.elapsed() < 300 || reads.load() < 1000) {
        TxtErrCode::Release();
        ++releases;
    }
    stop = true;
    // The lambda refers to locals of this function, so the workers have to end before it returns.
    // The checks stand after the wait because a failing QVERIFY or QCOMPARE returns at once.
    for (auto& w : workers)
        w.waitForFinished();
    QVERIFY(releases > 0);
    QCOMPARE(wrong.load(), 0);
    QCOMPARE(TxtErrCode::GetInstance(), table);
}

HALVERN_TEST_MAIN(TstTxtErrCode)
#include "tst_txt_err_code.moc"
