// The alarm mail thread against a local SMTP listener, on a clock the test
// moves: letters leave in the order queued, one a second, a refused letter
// is not sent again, and Stop ends the thread at once without sending what is
// still queued.

#include "../../svc/smtp_listener.h"
#include "common/send_email_thread.h"
#include "fake_clock.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"

#include <QtTest>

using HalvernTest::FakeClock;

class SendEmailThreadTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lettersLeaveInOrderOneASecondWithoutRetry();
    void stopEndsThePauseAtOnce();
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
    QCOMPARE(HalvernTest::loginAdmin(), 0);
}

void SendEmailThreadTest::lettersLeaveInOrderOneASecondWithoutRetry()
{
    FakeClock clock;
    SmtpListener smtp;
    smtp.refuseSubject("second");
    useListener(smtp);
    SendEmailThread thread;
    // Queued before the thread runs: sent once it does.
    thread.AddLetter(letter("first"));
    thread.AddLetter(letter("second"));
    thread.AddLetter(letter("third"));
    thread.start();
    // Sent, then a pause of a second: the next leaves when the clock is there.
    QVERIFY(clock.waitBlocked(1));
    QCOMPARE(smtp.messages().size(), 1);
    QVERIFY(clock.runThreads(999, 1));
    QCOMPARE(smtp.refused(), 0);
    // The refused one is paused after too.
    QVERIFY(clock.runThreads(1, 1));
    QCOMPARE(smtp.refused(), 1);
    QCOMPARE(smtp.messages().size(), 1);
    QVERIFY(clock.runThreads(1000, 1));
    const auto sent = smtp.messages();
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent[0].subject(), QStringLiteral("first"));
    QCOMPARE(sent[1].subject(), QStringLiteral("third"));

    // Nothing is sent again, however long it runs on.
    QVERIFY(clock.runThreads(10000, 1));
    QCOMPARE(smtp.refused(), 1);
    QCOMPARE(smtp.messages().size(), 2);
    thread.Stop();
    QTRY_VERIFY(thread.isFinished());
}

void SendEmailThreadTest::stopEndsThePauseAtOnce()
{
    FakeClock clock;
    SendEmailThread thread;
    thread.start();
    QVERIFY(clock.waitBlocked(1)); // an empty queue: looked at again in a second
    thread.Stop();
    QVERIFY(thread.wait(10000));
    QCOMPARE(clock.elapsedMs(), qint64(0));
}

void SendEmailThreadTest::stopWithLettersQueuedSendsNoMore()
{
    FakeClock clock;
    SmtpListener smtp;
    useListener(smtp);
    SendEmailThread thread;
    thread.start();
    QVERIFY(clock.waitBlocked(1));
    thread.AddLetter(letter("one"));
    thread.AddLetter(letter("two"));
    thread.AddLetter(letter("three"));
    QVERIFY(clock.runThreads(1000, 1));
    QCOMPARE(smtp.messages().size(), 1);
    thread.Stop();
    QTRY_VERIFY(thread.isFinished());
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
