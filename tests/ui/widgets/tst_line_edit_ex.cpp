/*
 * Types into the line and text edits key by key and ends editing by hand, to separate two stages
 * of input checking. While typing, a refused key simply leaves no trace; when editing ends, a
 * value that could be typed but lies outside the range is moved to the nearest limit. The
 * remaining tests cover what goes with this: tool tips, lengths, password focus handling, the
 * multi-line cut and the search hint. Where focus matters, a second edit in the same window takes
 * it away and gives it back.
 */
#include "test_env.h"

#include "widgets/line_edit_ex.h"

#include <QLabel>
#include <QSignalSpy>
#include <QValidator>
#include <QtTest>

class TestLineEditEx : public QObject
{
    Q_OBJECT

private:
    // What typing the text leaves in the edit (the validator refuses keys).
    static QString Typed(QLineEdit& edit, const QString& text)
    {
        // Clearing first lets one edit be used for several inputs. Editing is not ended here, so
        // the result is the text before any range correction.
        edit.clear();
        QTest::keyClicks(&edit, text);
        return edit.text();
    }

private slots:
    void numberRangeClampsOnEditEnd_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::newRow("above max") << "999"
                                   << "100";
        // "003" is read as the number 3, which lies below 5, so the minimum replaces it, without
        // zeros.
        QTest::newRow("below min, leading zeros") << "003"
                                                  << "5";
        QTest::newRow("inside") << "42"
                                << "42";
        // An empty field is not treated as 0, which would have become 5.
        QTest::newRow("empty stays empty") << ""
                                           << "";
        QTest::newRow("fourth digit refused") << "1000"
                                              << "100";
    }
    void numberRangeClampsOnEditEnd()
    {
        QFETCH(QString, typed);
        QFETCH(QString, after);
        CustomEdit edit;
        QLabel label;
        // The maximum comes first and the minimum second; the label given is filled with the
        // range.
        edit.SetNumberRange(100, 5, &label);
        QCOMPARE(edit.toolTip(), QString("5 to 100"));
        QCOMPARE(label.text(), QString("[5-100]"));
        Typed(edit, typed);
        // The edit is neither shown nor focused, so nothing would end the editing by itself; the
        // signal is emitted directly to run the correction.
        emit edit.editingFinished();
        QCOMPARE(edit.text(), after);
    }

    void singleDigitRange()
    {
        CustomEdit edit;
        edit.SetNumberRange(9, 0);
        // A maximum of 9 leaves room for one digit, so the 2 is refused rather than 12 being
        // corrected later.
        QCOMPARE(Typed(edit, "12"), QString("1"));
        Typed(edit, "0");
        emit edit.editingFinished();
        QCOMPARE(edit.text(), QString("0"));
    }

    // Regression: a number field without a range once turned every number into 0.
    void kindZeroWithoutRangeKeepsNumber()
    {
        CustomEdit edit;
        // The arguments are kind, greatest length and least length; "1234" fits within five
        // characters.
        edit.SetInputType(0, 5, 1);
        Typed(edit, "1234");
        emit edit.editingFinished();
        QCOMPARE(edit.text(), QString("1234"));
    }

    void characterRules_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        // Each excluded character gets its own row, appended to "ab", so a failure names the
        // character that slipped through.
        const QString excluded = QString::fromLatin1("/\\:*?'\"<>|%&");
        for (const QChar c : excluded)
            QTest::newRow(qPrintable(QString("kind 2 refuses %1").arg(c)))
                << 2 << QString("ab") + c << false;
        QTest::newRow("kind 2 accepts space and letters") << 2 << "a b-c" << true;
        QTest::newRow("kind 2 accepts non-latin") << 2 << QString::fromUtf8("摄像机") << true;
        QTest::newRow("kind 3 accepts listed") << 3 << "aZ0_-+." << true;
        QTest::newRow("kind 3 refuses space") << 3 << "a b" << false;
        QTest::newRow("kind 3 refuses slash") << 3 << "a/b" << false;
        QTest::newRow("kind 3 refuses colon") << 3 << "a:b" << false;
        QTest::newRow("kind 3 refuses less-than") << 3 << "a<b" << false;
        QTest::newRow("kind 3 refuses caret") << 3 << "a^b" << false;
        QTest::newRow("kind 8 accepts space") << 8 << "a b.c" << true;
        QTest::newRow("kind 8 refuses slash") << 8 << "a/b" << false;
        // Eleven letters against the limit of 10 that characterRules sets.
        QTest::newRow("kind 2 too long") << 2 << "abcdefghijk" << false;
    }
    void characterRules()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        CustomEdit edit;
        edit.SetInputType(kind, 10, 1);
        QVERIFY(edit.validator());
        QString t = text;
        int pos = 0;
        // The validator is asked directly about the whole text. An Intermediate answer counts as
        // accepted, since a line edit still lets such text be typed.
        QCOMPARE(edit.validator()->validate(t, pos) != QValidator::Invalid, accepted);
    }

    void freeKindsAndToolTips()
    {
        CustomEdit edit;
        edit.SetInputType(2, 32, 1);
        QCOMPARE(edit.toolTip(),
                 QString::fromLatin1("1 to 32 characters, excluding /\\:*?'\"<>|%&"));
        // 77 differs from the 32 set before and the 5 passed next, so the check below can tell a
        // kept length from one that was overwritten.
        edit.setMaxLength(77);
        edit.SetInputType(6, 5, 1); // removes validator and tip, keeps the length
        QVERIFY(!edit.validator());
        QVERIFY(edit.toolTip().isEmpty());
        QCOMPARE(edit.maxLength(), 77);
        edit.SetInputType(1, 4, 1);
        // Kind 1 limits the length alone: characters that kind 2 refuses pass, and the fifth key
        // is the first to be dropped.
        QCOMPARE(Typed(edit, "a/*?xyz"), QString("a/*?"));
        QCOMPARE(edit.toolTip(), QString("1 to 4 characters"));
        edit.SetInputType(5, 8, 6);
        QCOMPARE(edit.echoMode(), QLineEdit::Password);
        QCOMPARE(edit.toolTip(), QString("6 to 8 characters"));
        edit.SetInputType(4, 8, 6);
        QVERIFY(edit.toolTip().isEmpty());
    }

    void passwordSuspendsInputMethodWhileFocused()
    {
        QWidget window;
        auto* other = new QLineEdit(&window);
        auto* edit = new CustomEdit(&window);
        edit->SetInputType(5, 16, 1);
        edit->setText("secret");
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Focus is parked on the other edit first, so that giving it to the password edit is a
        // real change and the attribute can be seen on, off and on again.
        other->setFocus();
        QVERIFY(edit->testAttribute(Qt::WA_InputMethodEnabled));
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        QVERIFY(!edit->testAttribute(Qt::WA_InputMethodEnabled));
        // Taking the focus also selects the whole password, so typing replaces it.
        QCOMPARE(edit->selectedText(), QString("secret"));
        other->setFocus();
        QTRY_VERIFY(!edit->hasFocus());
        QVERIFY(edit->testAttribute(Qt::WA_InputMethodEnabled));
    }

    void devAddrEdit()
    {
        DevAddrEdit edit;
        QCOMPARE(edit.toolTip(), QString("1 to 128 characters"));
        // The space is dropped and the keys after it are still taken.
        QCOMPARE(Typed(edit, "host name"), QString("hostname"));
        QCOMPARE(edit.maxLength(), 128);
    }

    void multiLineCutsTypedRun()
    {
        MulitLineEdit unset;
        unset.setPlainText("abc");
        QCOMPARE(unset.GetText(), QString()); // no range: nothing fits

        MulitLineEdit edit;
        edit.SetLengthRange(10, 0);
        QCOMPARE(edit.toolTip(), QString("0 to 10 characters"));
        edit.setPlainText("abcde");
        QTextCursor c = edit.textCursor();
        c.setPosition(2);
        edit.setTextCursor(c);
        // Five characters are present and the limit is 10, so of the 15 inserted only "12345"
        // stays. The cut falls on the end of the inserted run, not on the "cde" behind it, and the
        // cursor ends at 2 + 5 = 7.
        edit.insertPlainText("123456789ABCDEF");
        QCOMPARE(edit.GetText(), QString("ab12345cde"));
        QCOMPARE(edit.textCursor().position(), 7);

        edit.setPlainText("0123456789XYZ"); // set by the program: cursor at the start
        // With the cursor at the start there is no run before it to shorten, so the three
        // characters past the limit go from the end.
        QCOMPARE(edit.GetText(), QString("0123456789"));
    }

    void searchEditNeverReportsHint()
    {
        QWidget window;
        auto* other = new QLineEdit(&window);
        auto* edit = new SearchLineEdit(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        QSignalSpy spy(edit, &SearchLineEdit::input_changed);
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        QCOMPARE(spy.count(), 0); // still empty after construction: nothing to clear
        other->setFocus();
        QTRY_VERIFY(edit->IsHintShown());
        // While the hint shows, text() returns the hint itself; code that wants the search term
        // has to ask IsHintShown or rely on input_changed, which reports an empty string.
        QCOMPARE(edit->text(), QString("Enter Keywords"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.takeFirst().at(0).toString(), QString());
        // Taking the focus removes the hint and reports an empty string once more. Each takeFirst
        // has emptied the spy, so the three keys below count from zero.
        edit->setFocus();
        QTRY_VERIFY(edit->text().isEmpty());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.takeFirst().at(0).toString(), QString());
        QTest::keyClicks(edit, "cam");
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.at(0).at(0).toString(), QString("c"));
        QCOMPARE(spy.at(2).at(0).toString(), QString("cam"));
    }

    void temperatureTyping_data()
    {
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // A key is refused once no allowed value can begin that way: 3 may still become 36, but 34
        // lies below 35. In the same way 43 and 108 lie above the upper limits, and one decimal is
        // the most.
        QTest::newRow("C 34 refused") << false << "34"
                                      << "3";
        QTest::newRow("C 43 refused") << false << "43"
                                      << "4";
        QTest::newRow("C 36.5") << false << "36.5"
                                << "36.5";
        QTest::newRow("C second decimal") << false << "36.55"
                                          << "36.5";
        QTest::newRow("C 42") << false << "42"
                              << "42";
        QTest::newRow("F 98.6") << true << "98.6"
                                << "98.6";
        QTest::newRow("F 108 refused") << true << "108"
                                       << "10";
    }
    void temperatureTyping()
    {
        QFETCH(bool, fahrenheit);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        TemperatureEdit edit;
        edit.SetUnit(fahrenheit);
        QCOMPARE(Typed(edit, typed), kept);
    }

    // Regression: values the pattern lets through but the unit's range does
    // not (3 in Celsius, 107.9 in Fahrenheit) were kept when editing ended.
    void temperatureRangeCheckedOnEditEnd_data()
    {
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::newRow("C 3 -> 35") << false << "3"
                                   << "35";
        QTest::newRow("C 40.5 kept") << false << "40.5"
                                     << "40.5";
        QTest::newRow("F 107.9 -> 107.6") << true << "107.9"
                                          << "107.6";
        QTest::newRow("F 17 -> 95") << true << "17"
                                    << "95";
        QTest::newRow("F 100 kept") << true << "100"
                                    << "100";
    }
    void temperatureRangeCheckedOnEditEnd()
    {
        QFETCH(bool, fahrenheit);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        TemperatureEdit edit;
        edit.SetUnit(fahrenheit);
        // The whole text must get past the typing stage first; otherwise the correction below
        // would be tested on a different value.
        QCOMPARE(Typed(edit, typed), typed);
        emit edit.editingFinished();
        // The nearest limit of the unit in use wins: 3 rises to 35 in Celsius, 17 rises to 95 and
        // 107.9 falls to 107.6 in Fahrenheit.
        QCOMPARE(edit.text(), after);
        QCOMPARE(edit.toolTip(), fahrenheit ? QString("95 to 107.6") : QString("35 to 42"));
    }
};

HALVERN_TEST_MAIN(TestLineEditEx)
#include "tst_line_edit_ex.moc"
