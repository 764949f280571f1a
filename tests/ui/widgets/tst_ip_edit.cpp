/*
 * Drives the four-part address editor through its public calls and through real key and focus
 * events on its inner edits. Text set as a whole, text typed into a part and text written straight
 * into a part take different routes, and the tests check what each leaves in the parts, which
 * signals it raises and what the host and mask checks then say. Each test or data row builds its
 * own editor, so no state passes between them.
 */
#include "test_env.h"

#include "widgets/ip_edit.h"

#include <QFrame>
#include <QSignalSpy>
#include <QtTest>

class TestIpEdit : public QObject
{
    Q_OBJECT

private:
    // The position in this list serves as the octet number, 0 being the leftmost. That holds while
    // the part edits share this object name and stay in left-to-right order among the editor's
    // children.
    static QList<IpPartLineEdit*> Parts(IpAddress& ip)
    {
        return ip.findChildren<IpPartLineEdit*>("IPCustomEdit");
    }

private slots:
    void setText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("address") << "192.168.1.64"
                                 << "192.168.1.64";
        QTest::newRow("three parts") << "192.168.1"
                                     << "0.0.0.0";
        // One bad octet rejects the whole address; the three good ones are not kept.
        QTest::newRow("octet 256") << "256.1.1.1"
                                   << "0.0.0.0";
        QTest::newRow("empty") << ""
                               << "0.0.0.0";
        // The octets come back as the text that was given, not as numbers printed again.
        QTest::newRow("leading zeros kept") << "010.001.1.1"
                                            << "010.001.1.1";
    }
    void setText()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        IpAddress ip;
        // Starting from another address shows that a rejected text replaces the old value instead
        // of leaving it in place.
        ip.SetText("1.2.3.4");
        ip.SetText(text);
        QCOMPARE(ip.GetText(), result);
    }

    void signalsOnChange()
    {
        IpAddress ip;
        QSignalSpy changed(&ip, &IpAddress::textchanged);
        QSignalSpy parts(&ip, &IpAddress::text_changed);
        QSignalSpy edited(&ip, &IpAddress::textedited);
        ip.SetText("10.0.0.1");
        // Four octets go from empty to filled, and each gives one report; only the last is checked
        // for the complete address.
        QCOMPARE(changed.count(), 4);
        QCOMPARE(changed.last().at(0).toString(), QString("10.0.0.1"));
        QCOMPARE(parts.last(), QVariantList({"10", "0", "0", "1"}));
        QCOMPARE(edited.count(), 0);
        ip.Clear();
        // The signal joins the raw parts, so a cleared editor reports three bare dots, while
        // GetText puts a 0 in place of each empty part.
        QCOMPARE(changed.last().at(0).toString(), QString("..."));
        QCOMPARE(ip.GetText(), QString("0.0.0.0"));
        // Only typing raises textedited; SetText and Clear above left its count at 0 or did not
        // add to it.
        QTest::keyClicks(Parts(ip)[2], "7");
        QCOMPARE(edited.count(), 1);
        QCOMPARE(edited.first().at(0).toString(), QString("..7."));
    }

    // Regression: a part once took three-digit values above 255.
    void octetsAbove255Refused_data()
    {
        // Keys are judged one by one: for "300" the 3 and the first 0 pass, the second 0 would
        // make 300 and is dropped, so "30" stays. In "1a2" the letter is dropped and the 2 still
        // follows.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("300") << "300"
                             << "30";
        QTest::newRow("256") << "256"
                             << "25";
        QTest::newRow("255") << "255"
                             << "255";
        QTest::newRow("fourth digit") << "1234"
                                      << "123";
        QTest::newRow("letters") << "1a2"
                                 << "12";
    }
    void octetsAbove255Refused()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        IpAddress ip;
        QTest::keyClicks(Parts(ip)[0], typed);
        QCOMPARE(Parts(ip)[0]->text(), kept);
    }

    void setPartText()
    {
        IpAddress ip;
        ip.SetText("192.168.1.10");
        // Parts are counted from 0, so index 3 turns the last octet from 10 into 20 and index 4 is
        // out of range.
        ip.SetPartText("20", 3);
        ip.SetPartText("99", 4);  // no such part
        ip.SetPartText("300", 1); // not an octet: left alone
        QCOMPARE(ip.GetText(), QString("192.168.1.20"));
    }

    void keyboardMovesBetweenParts()
    {
        IpAddress ip;
        ip.show();
        // Focus is only given within an active window, so the hasFocus checks below depend on this
        // wait.
        QVERIFY(QTest::qWaitForWindowActive(&ip));
        auto parts = Parts(ip);
        parts[0]->setFocus();
        QTest::keyClicks(parts[0], "192");
        QTest::keyClick(parts[0], Qt::Key_Period);
        QVERIFY(parts[1]->hasFocus());
        QTest::keyClicks(parts[1], "168");
        QCOMPARE(parts[0]->text(), QString("192"));
        QCOMPARE(parts[1]->text(), QString("168"));
        parts[2]->setFocus();
        // The third part is empty, so Backspace steps back to the second. The cursor lands behind
        // "168" with nothing selected, so a further Backspace would take one digit and not the
        // whole octet.
        QTest::keyClick(parts[2], Qt::Key_Backspace);
        QVERIFY(parts[1]->hasFocus());
        QCOMPARE(parts[1]->cursorPosition(), 3);
        QVERIFY(!parts[1]->hasSelectedText());
        parts[0]->setFocus();
        // The first part has none before it, so Backspace in it while empty must leave the focus
        // where it is.
        parts[0]->clear();
        QTest::keyClick(parts[0], Qt::Key_Backspace);
        QVERIFY(parts[0]->hasFocus());
    }

    void focusDrivesFrameState()
    {
        QWidget window;
        auto* ip = new IpAddress(&window);
        auto* other = new QLineEdit(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* frame = ip->findChild<QFrame*>("IPEdit");
        other->setFocus();
        QCOMPARE(frame->property("state").toString(), QString("Normal"));
        Parts(*ip)[1]->setFocus();
        // The state is compared as an exact string, so anything that matches on this property has
        // to use the same spelling.
        QCOMPARE(frame->property("state").toString(), QString("Fouce"));
        other->setFocus();
        QCOMPARE(frame->property("state").toString(), QString("Normal"));
    }

    void hostCheck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("validOnLoopback"); // where cameras are on the loopback only
        QTest::newRow("10.0.0.1") << "10.0.0.1" << true << true;
        QTest::newRow("0.1.1.1") << "0.1.1.1" << false << false;
        QTest::newRow("127.0.0.1") << "127.0.0.1" << false << true;
        // Passing true lifts the refusal of 127 as first octet and nothing else: a last octet of
        // 255 is still refused.
        QTest::newRow("127.0.0.255") << "127.0.0.255" << false << false;
        QTest::newRow("224.0.0.1") << "224.0.0.1" << false << false;
        QTest::newRow("net address") << "192.168.1.0" << false << false;
        QTest::newRow("broadcast") << "192.168.1.255" << false << false;
    }
    void hostCheck()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(bool, validOnLoopback);
        IpAddress ip;
        ip.SetText(text);
        QCOMPARE(ip.IsValidHostIp(), valid);
        QCOMPARE(ip.IsValidHostIp(true), validOnLoopback);
    }

    // Regression: the host check once looked at the first and last octet only.
    void hostCheckExaminesEveryOctet()
    {
        // The address starts out valid, so only the second octet changed below can cause the
        // refusal.
        IpAddress ip;
        ip.SetText("10.0.0.1");
        // A part written behind the validator's back, as a form loader could.
        Parts(ip)[1]->setText("300");
        QVERIFY(!ip.IsValidHostIp());
        Parts(ip)[1]->setText("x");
        QVERIFY(!ip.IsValidHostIp());
    }

    void maskCheck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("/24") << "255.255.255.0" << true;
        QTest::newRow("/32") << "255.255.255.255" << true;
        QTest::newRow("/0") << "0.0.0.0" << true;
        QTest::newRow("/17") << "255.255.128.0" << true;
        QTest::newRow("gap") << "255.0.255.0" << false;
        QTest::newRow("leading zeros") << "0.255.255.255" << false;
    }
    void maskCheck()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        IpAddress ip;
        ip.SetText(text);
        QCOMPARE(ip.IsValidSubnetMask(), valid);
    }

    void numberConversions()
    {
        IpAddress ip;
        ip.SetText("192.168.1.64");
        // The first octet takes the highest byte: 192, 168, 1 and 64 are C0, A8, 01 and 40.
        QCOMPARE(ip.ToULongIp(), 0xC0A80140u);
        QCOMPARE(QString::fromStdString(ULongIpToString(0xC0A80141u)), QString("192.168.1.65"));
    }

    void setEnabledReachesParts()
    {
        IpAddress ip;
        ip.setEnabled(false);
        QVERIFY(!ip.isEnabled());
        for (IpPartLineEdit* p : Parts(ip))
            QVERIFY(!p->isEnabled());
        ip.setEnabled(true);
        for (IpPartLineEdit* p : Parts(ip))
            QVERIFY(p->isEnabled());
    }
};

HALVERN_TEST_MAIN(TestIpEdit)
#include "tst_ip_edit.moc"
