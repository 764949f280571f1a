// The alarm mail thread against a local SMTP listener, on a clock the test
// moves: letters leave in the order queued, one a second, a refused letter
// is not sent again, a letter queued to an idle thread leaves without the
// clock moving (an empty queue is slept on, not looked at on a timer), and
// Stop ends the thread at once without sending what is still queued; the
// first letter starts the thread.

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
    void idleThreadSendsALetterAtOnce();
    void stopEndsThePauseAtOnce();
    void stopWithLettersQueuedSendsNoMore();
    void theFirstLetterStartsTheThread();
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
    clock.allowThreads(10000);
    QVERIFY(clock.settle());
    QCOMPARE(clock.blockedThreads(), 0);
    QCOMPARE(smtp.refused(), 1);
    QCOMPARE(smtp.messages().size(), 2);
    thread.Stop();
    QTRY_VERIFY(thread.isFinished());
}

void SendEmailThreadTest::idleThreadSendsALetterAtOnce()
{
    FakeClock clock;
    SmtpListener smtp;
    useListener(smtp);
    SendEmailThread thread;
    thread.AddLetter(letter("first"));
    thread.start();
    QVERIFY(clock.waitBlocked(1));
    // Its pause over and the queue empty, the thread sleeps off the clock.
    clock.allowThreads(1000);
    QVERIFY(clock.settle());
    QCOMPARE(clock.blockedThreads(), 0);
    clock.holdThreads();
    const qint64 idleSince = clock.elapsedMs();
    thread.AddLetter(letter("later"));
    QTRY_COMPARE(smtp.messages().size(), 2);
    QCOMPARE(smtp.messages()[1].subject(), QStringLiteral("later"));
    QCOMPARE(clock.elapsedMs(), idleSince);
    thread.Stop();
    // Not a blocking wait: the letter is listed once its text is in, and
    // the send's end still needs the listener, on this thread, to answer.
    QTRY_VERIFY_WITH_TIMEOUT(thread.isFinished(), 10000);
}

void SendEmailThreadTest::stopEndsThePauseAtOnce()
{
    FakeClock clock;
    SmtpListener smtp;
    useListener(smtp);
    SendEmailThread thread;
    thread.AddLetter(letter("only"));
    thread.start();
    QVERIFY(clock.waitBlocked(1)); // sent, and pausing a second
    thread.Stop();
    QVERIFY(thread.wait(10000));
    QCOMPARE(clock.elapsedMs(), qint64(0));

    // An idle one ends as soon.
    SendEmailThread idle;
    idle.start();
    idle.Stop();
    QVERIFY(idle.wait(10000));
    QCOMPARE(clock.elapsedMs(), qint64(0));
}

void SendEmailThreadTest::stopWithLettersQueuedSendsNoMore()
{
    FakeClock clock;
    SmtpListener smtp;
    useListener(smtp);
    SendEmailThread thread;
    thread.AddLetter(letter("one"));
    thread.AddLetter(letter("two"));
    thread.AddLetter(letter("three"));
    thread.start();
    QVERIFY(clock.waitBlocked(1));
    QCOMPARE(smtp.messages().size(), 1);
    thread.Stop();
    QTRY_VERIFY(thread.isFinished());
    QCOMPARE(smtp.messages().size(), 1);
    QCOMPARE(smtp.messages()[0].subject(), QStringLiteral("one"));
}

// A page that never sends mail holds no thread: the first letter starts it,
// and none starts one after the stop.
void SendEmailThreadTest::theFirstLetterStartsTheThread()
{
    FakeClock clock;
    SmtpListener smtp;
    useListener(smtp);
    SendEmailThread thread;
    QVERIFY(!thread.isRunning());
    thread.AddLetter(letter("first"));
    QVERIFY(thread.isRunning());
    QTRY_COMPARE(smtp.messages().size(), 1);
    QCOMPARE(smtp.messages()[0].subject(), QStringLiteral("first"));
    thread.Stop();
    QTRY_VERIFY_WITH_TIMEOUT(thread.isFinished(), 10000); // as above

    SendEmailThread stopped;
    stopped.Stop();
    stopped.AddLetter(letter("never"));
    QVERIFY(!stopped.isRunning());
    QCOMPARE(smtp.messages().size(), 1);
}

void SendEmailThreadTest::cleanupTestCase()
{
    CServiceManager::GetInstance()->CleanupService();
    CServiceManager::DelInstance();
}

HALVERN_TEST_MAIN(SendEmailThreadTest)
#include "tst_send_email_thread.moc"
