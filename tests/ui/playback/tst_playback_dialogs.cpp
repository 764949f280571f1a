// The lock dialog's span limits and its read-only view of an existing lock,
// and the add-tag dialog's name rules.

#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "playback/playback_custom_tag.h"
#include "playback/playback_lock_detail.h"
#include "sim_site.h"
#include "test_env.h"

#include "service_manager.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

namespace {

// Notifications as they reach the pop-up.
struct Notices
{
    // The lambda holds this, so the object has to stay where it was built until the destructor
    // cuts the connection. Texts shown before construction are not collected.
    Notices()
    {
        // No receiver object is given to connect, so Qt would not drop this connection when the
        // struct dies; the kept handle is what ends it.
        conn = QObject::connect(PopInfo::GetInstance(), &PopInfo::already_show_msg,
                                [this](PopMsg& m) { texts << m.text; });
    }
    ~Notices()
    {
        // Disconnecting first keeps whatever the closing click sets off out of texts. The pop-up
        // is a singleton, so one left open would carry over into the next test or data row.
        QObject::disconnect(conn);
        PopInfo::GetInstance()->CloseButton()->click();
    }
    QStringList texts;
    QMetaObject::Connection conn;
};

} // namespace

// Checks the two dialogs mostly by calling their slots directly and then reading result(), the
// notices and the values handed back.
class PlaybackDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lockSpanLimits_data();
    void lockSpanLimits();
    void existingLockIsShownReadOnly();
    void lockRemarksAreLimited();
    void tagNameRules();
    void tagCancelKeepsTheName();

private:
    // Registered with the PopInfo singleton, so it is a member and lives through all the test
    // functions.
    QWidget m_mainFrame;
};

void PlaybackDialogsTest::initTestCase()
{
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    PopInfo::GetInstance()->RegisterMainFrame(&m_mainFrame, 1920);
}

void PlaybackDialogsTest::lockSpanLimits_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("message");
    // An empty message means that the dialog accepts the span. Both limits are inclusive: 10 s and
    // 86400 s (24 x 3600) pass, one second beyond either is refused.
    QTest::newRow("10 s") << 10 << QString();
    QTest::newRow("24 h") << 86400 << QString();
    QTest::newRow("9 s") << 9 << "The minimum recording length is 10 seconds.";
    QTest::newRow("24 h + 1 s") << 86401 << "A maximum of 24 hours is allowed.";
    // Zero is also under ten seconds, yet the order message is expected, so the order check has to
    // win over the minimum.
    QTest::newRow("empty") << 0 << "The start time should be earlier than the end time.";
    QTest::newRow("reversed") << -5 << "The start time should be earlier than the end time.";
    // More than two days backwards: the length must be compared with its sign, or this row would
    // get the 24-hour message.
    QTest::newRow("reversed by days")
        << -200000 << "The start time should be earlier than the end time.";
}

void PlaybackDialogsTest::lockSpanLimits()
{
    QFETCH(int, length);
    QFETCH(QString, message);
    PlaybackLockDetail dlg;
    CPlaybackLockInfo lock;
    lock.chnId = -1;
    lock.nBegin = 1780000000;
    // For the "9 s" row this gives 1780000009, for "reversed" 1779999995.
    lock.nEnd = lock.nBegin + length;
    lock.strRemarks = "door";
    dlg.SetLockInfo(lock);
    QVERIFY(dlg.findChild<QPushButton*>(QStringLiteral("btnOk")));
    // Created after SetLockInfo, so only notices raised by the OK click are counted.
    Notices notices;
    dlg.on_btnOK_clicked();
    if (message.isEmpty()) {
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(notices.texts.isEmpty());
    } else {
        // Rejected is 0, which is also the result of a dialog that was never closed; the notice
        // compared next shows that the span was refused.
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(notices.texts, QStringList{message});
    }
    // Holds for both outcomes: a refused span is neither clamped nor swapped, and the remarks
    // survive.
    QCOMPARE(dlg.LockInfo().nBegin, lock.nBegin);
    QCOMPARE(dlg.LockInfo().nEnd, lock.nEnd);
    QCOMPARE(dlg.LockInfo().strRemarks, std::string("door"));
}

void PlaybackDialogsTest::existingLockIsShownReadOnly()
{
    PlaybackLockDetail dlg;
    CPlaybackLockInfo lock;
    lock.chnId = -1;
    // The lock ID is what differs in kind from the locks of lockSpanLimits, which leave it unset
    // and can be confirmed.
    lock.strLockId = "L1";
    lock.nBegin = 1780000000;
    lock.nEnd = lock.nBegin + 600;
    dlg.SetLockInfo(lock);
    // The dialog must be shown, since children of a hidden dialog are never visible and the btnOk
    // check would then prove nothing.
    dlg.show();
    QVERIFY(!dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->isVisible());
    QCOMPARE(dlg.findChild<QPushButton*>(QStringLiteral("btnCancel"))->text(),
             QStringLiteral("Close"));
    QVERIFY(dlg.findChild<QDateTimeEdit*>(QStringLiteral("oBeginDateTime"))->isReadOnly());
    QVERIFY(dlg.findChild<QTextEdit*>(QStringLiteral("oTextDescribe"))->isReadOnly());
    QVERIFY(dlg.findChild<QLineEdit*>(QStringLiteral("lineEditChannel"))->text().isEmpty());
    dlg.on_btnCancel_clicked();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(dlg.LockInfo(), lock);
}

void PlaybackDialogsTest::lockRemarksAreLimited()
{
    PlaybackLockDetail dlg;
    auto* remarks = dlg.findChild<QTextEdit*>(QStringLiteral("oTextDescribe"));
    // Text set by code is cut as well, not just typed text: 30 characters go in and 20 stay.
    remarks->setPlainText(QString(30, QLatin1Char('x')));
    QCOMPARE(remarks->toPlainText().size(), 20);
}

void PlaybackDialogsTest::tagNameRules()
{
    PlaybackCustomTag dlg;
    dlg.SetTexts(QString(), QStringLiteral("2026-03-10 10:00:00"));
    auto* name = dlg.findChild<QLineEdit*>(QStringLiteral("lineEdit_tagName"));
    auto* time = dlg.findChild<QLineEdit*>(QStringLiteral("lineEdit_tagTime"));
    QVERIFY(name && time);
    QVERIFY(!time->isEnabled());
    QCOMPARE(time->text(), QStringLiteral("2026-03-10 10:00:00"));

    Notices notices;
    dlg.OnBtnOk();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(notices.texts, QStringList{QStringLiteral("Please enter the tag name.")});

    // Input stops at 12 characters, typed or pasted.
    name->setFocus();
    // Fourteen letters are typed and the last two, "mn", are dropped.
    QTest::keyClicks(name, QStringLiteral("abcdefghijklmn"));
    QCOMPARE(name->text(), QStringLiteral("abcdefghijkl"));
    name->clear();
    // insert() stands for a paste: it puts the whole text in at once, and 12 of the 16 characters
    // remain.
    name->insert(QStringLiteral("0123456789abcdef"));
    QCOMPARE(name->text(), QStringLiteral("0123456789ab"));

    // Only an empty name is refused. A single space is accepted and comes back untrimmed.
    name->setText(QStringLiteral(" "));
    dlg.OnBtnOk();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QString out;
    dlg.GetTagName(out);
    QCOMPARE(out, QStringLiteral(" "));
}

void PlaybackDialogsTest::tagCancelKeepsTheName()
{
    PlaybackCustomTag dlg;
    dlg.SetTexts(QStringLiteral("gate"), QStringLiteral("10:00:00"));
    // Queued before exec(), which blocks: the key press is delivered by the dialog's own event
    // loop. Placed after exec(), it would never run.
    QTimer::singleShot(0, &dlg, [&dlg] { QTest::keyClick(&dlg, Qt::Key_Escape); });
    // 0 is QDialog::Rejected.
    QCOMPARE(dlg.exec(), 0);
    // The same dialog is run a second time, now cancelled by its button, so the name has to
    // survive both ways out.
    QTimer::singleShot(0, &dlg, [&dlg] {
        emit dlg.findChild<QPushButton*>(QStringLiteral("btnCancel"))->clicked();
    });
    QCOMPARE(dlg.exec(), 0);
    QString out;
    dlg.GetTagName(out);
    QCOMPARE(out, QStringLiteral("gate"));
}

HALVERN_TEST_MAIN(PlaybackDialogsTest)

#include "tst_playback_dialogs.moc"
