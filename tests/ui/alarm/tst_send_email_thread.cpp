// The alarm mail thread against a local SMTP listener: letters leave in the
// order queued, one a second, a refused letter is not sent again, and Stop
// ends the thread promptly without sending what is still queued.

#include "../../svc/smtp_listener.h"
#include "alarm/send_email_thread.h"
#include "service_manager.h"
#include "test_env.h"

#include <QElapsedTimer>
#include <QtTest>

class SendEmailThreadTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lettersLeaveInOrderOneASecondWithoutRetry();
    void stopWithEmptyQueueEndsWithinASecond();
    void stopWithLettersQueuedSendsNoMore();
    void cleanupTestCase();

private:
    void useListener(const SmtpListener& smtp);
    static CEmailLetter letter(const char* subject);
};

void SendEmailThreadTest::useListener(const SmtpListener& smtp)
{
    CEmailParam p;
    p.smtpServer = "127.0.0.1";
    p.port = smtp.port();
    p.useAuth = 0;
    p.sender = "vms@example.com";
    p.recipient1 = "guard@example.com";
    QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(202, &p), 0);
}

CEmailLetter SendEmailThreadTest::letter(const char* subject)
{
    CEmailLetter l;
    l.subject = subject;
    l.body = std::string("Alarm Mail<br>") + subject;
    return l;
}

void SendEmailThreadTest::initTestCase()
{
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
}

void SendEmailThreadTest::lettersLeaveInOrderOneASecondWithoutRetry()
{
    SmtpListener smtp;
    smtp.refuseSubject("second");
    useListener(smtp);
    SendEmailThread thread;
    // Queued before the thread runs: sent once it does.
    thread.AddLetter(letter("first"));
    thread.AddLetter(letter("second"));
    thread.AddLetter(letter("third"));
    thread.start();
    QTRY_COMPARE_WITH_TIMEOUT(smtp.messages().size(), 2, 10000);
    const auto sent = smtp.messages();
    QCOMPARE(sent[0].subject(), QStringLiteral("first"));
    QCOMPARE(sent[1].subject(), QStringLiteral("third"));
    QCOMPARE(smtp.refused(), 1);
    // A pause of a second follows every send, the refused one included.
    QVERIFY2(sent[1].atMs - sent[0].atMs >= 1900,
             qPrintable(QString::number(sent[1].atMs - sent[0].atMs)));

    QTest::qWait(1500);
    QCOMPARE(smtp.refused(), 1);
    QCOMPARE(smtp.messages().size(), 2);
    thread.Stop();
    QTRY_VERIFY_WITH_TIMEOUT(thread.isFinished(), 3000);
}

void SendEmailThreadTest::stopWithEmptyQueueEndsWithinASecond()
{
    SendEmailThread thread;
    thread.start();
    QTest::qWait(200);
    QElapsedTimer t;
    t.start();
    thread.Stop();
    QVERIFY(thread.wait(3000));
    QVERIFY2(t.elapsed() < 1500, qPrintable(QString::number(t.elapsed())));
}

void SendEmailThreadTest::stopWithLettersQueuedSendsNoMore()
{
    SmtpListener smtp;
    useListener(smtp);
    SendEmailThread thread;
    thread.start();
    thread.AddLetter(letter("one"));
    thread.AddLetter(letter("two"));
    thread.AddLetter(letter("three"));
    QTRY_COMPARE_WITH_TIMEOUT(smtp.messages().size(), 1, 5000);
    thread.Stop();
    // The listener answers on this thread, so wait without blocking it.
    QTRY_VERIFY_WITH_TIMEOUT(thread.isFinished(), 3000);
    QTest::qWait(1200);
    QCOMPARE(smtp.messages().size(), 1);
    QCOMPARE(smtp.messages()[0].subject(), QStringLiteral("one"));
}

void SendEmailThreadTest::cleanupTestCase()
{
    CServiceManager::GetInstance()->CleanupService();
    CServiceManager::DelInstance();
}

HALVERN_TEST_MAIN(SendEmailThreadTest)
#include "tst_send_email_thread.moc"
