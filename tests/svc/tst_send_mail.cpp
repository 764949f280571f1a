// Sending mail with the stored mail settings against a local SMTP listener:
// what a letter carries, settings that cannot deliver, server refusals, and
// the account password kept out of the store's bytes and the log.

#include "../../svc/src/face_capture.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "smtp_listener.h"
#include "test_env.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QtConcurrent>
#include <QtTest>

using HalvernTest::lib;

namespace {

// The listener answers on this thread, so the send runs on another one while
// this one handles events.
int waitFor(QFuture<int>& f)
{
    // Handles events until the future is done or 20 seconds have passed. result() is read only
    // from a finished future, because on a running one it would block this thread and the listener
    // could no longer answer. A timeout gives -1, which matches none of the exact codes the tests
    // compare with.
    return QTest::qWaitFor([&] { return f.isFinished(); }, 20000) ? f.result() : -1;
}

} // namespace

// Qt Test runs the private slots in the order declared, with initTestCase first and
// cleanupTestCase last. The tests share one started library and one admin login, and the mail
// settings stored by one test stay for the next. A test that calls sendStored therefore stores its
// own settings under key 202 first; sendWith needs none.
class SendMailTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void letterCarriesSubjectBodyAndRecipients();
    void subjectCannotAddHeaders();
    void letterAttachesItsPictures();
    void settingsThatCannotDeliverAreRefused_data();
    void settingsThatCannotDeliverAreRefused();
    void serverRefusalAndUnreachableServerFail();
    void passwordStaysOutOfStoreAndLog();
    void cleanupTestCase();

private:
    CEmailParam settingsFor(quint16 port) const;
    // Sends on a worker thread while this thread serves the listener.
    int sendStored(const CEmailLetter& letter);
    int sendWith(const CEmailParam& param, const CEmailLetter& letter);
};

// Settings that deliver to the listener on the given port. recipient2 stays empty between two
// filled ones, so a letter must go to exactly two recipients with the gap skipped. Tests then
// change single fields of the returned copy.
CEmailParam SendMailTest::settingsFor(quint16 port) const
{
    CEmailParam p;
    p.smtpServer = "127.0.0.1";
    p.port = port;
    p.encryption = 0;
    p.useAuth = 0;
    p.sender = "vms@example.com";
    p.recipient1 = "guard@example.com";
    p.recipient3 = "chief@example.com";
    return p;
}

int SendMailTest::sendStored(const CEmailLetter& letter)
{
    QFuture<int> f = QtConcurrent::run([letter] {
        // The captured letter is const inside the lambda, so a local copy gives SendMail an object
        // it may write to.
        CEmailLetter l = letter;
        return CServiceManager::GetInstance()->SendMail(l);
    });
    return waitFor(f);
}

int SendMailTest::sendWith(const CEmailParam& param, const CEmailLetter& letter)
{
    QFuture<int> f = QtConcurrent::run([param, letter] {
        CEmailParam p = param;
        CEmailLetter l = letter;
        return CServiceManager::GetInstance()->SendMail(p, l);
    });
    return waitFor(f);
}

void SendMailTest::initTestCase()
{
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
}

void SendMailTest::letterCarriesSubjectBodyAndRecipients()
{
    SmtpListener smtp;
    CEmailParam p = settingsFor(smtp.port());
    QCOMPARE(lib()->SetSysConfig(202, &p), 0);
    CEmailLetter letter;
    letter.subject = "Alarm Mail: Kamera Süd";
    letter.body = "Alarm Type: Motion Detection Started<br>Alarm Source: Camera 01<br>"
                  ".a line that starts with a dot";
    QCOMPARE(sendStored(letter), 0);

    QCOMPARE(smtp.messages().size(), 1);
    const SmtpListener::Message m = smtp.messages().first();
    QCOMPARE(m.from, QStringLiteral("<vms@example.com>"));
    QCOMPARE(m.recipients, QStringList({"<guard@example.com>", "<chief@example.com>"}));
    QCOMPARE(m.subject(), QString::fromUtf8("Alarm Mail: Kamera Süd"));
    QCOMPARE(m.body(), QString::fromStdString(letter.body));
    QVERIFY(m.header("To").contains("guard@example.com"));
    QVERIFY(m.header("Content-Type").startsWith("text/html"));
}

void SendMailTest::subjectCannotAddHeaders()
{
    SmtpListener smtp;
    CEmailParam p = settingsFor(smtp.port());
    CEmailLetter letter;
    // Copied raw, the CR LF would end the Subject header and turn the rest into a Bcc header. The
    // letter is still expected to go out, in contrast to a recipient with a line break, which is
    // refused.
    letter.subject = "Alarm\r\nBcc: thief@example.com";
    letter.body = "x";
    QCOMPARE(sendWith(p, letter), 0);
    QCOMPARE(smtp.messages().size(), 1);
    QVERIFY(smtp.messages().first().header("Bcc").isEmpty());
    QCOMPARE(smtp.messages().first().recipients.size(), 2);
}

void SendMailTest::letterAttachesItsPictures()
{
    // A face camera's capture: its snapshot is named by id, as alarm mails do.
    std::list<long long> ids;
    // Takes the first encoder that has the face capability and at least one video channel. If none
    // qualifies, chn stays -1 and the check after the loop stops the test before any capture.
    lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids);
    long long chn = -1;
    for (long long dev : ids) {
        CDeviceBean d;
        std::list<CChannelBean> chans;
        if (lib()->DevGetElement(dev, d) == 0 && (d.capability & DEV_CAPABILITY_FACE)
            && lib()->DevGetChannelList(dev, CHANNEL_TYPE_VIDEO, 0, chans) == 0 && !chans.empty()) {
            chn = chans.front().chnId;
            break;
        }
    }
    QVERIFY(chn > 0);
    svc::FaceCaptureSpec spec;
    spec.seed = 5;
    spec.stranger = 2;
    long long record = 0;
    QCOMPARE(svc::captureFace(chn, spec, &record), 0);
    // A record number of 17, say, gives the id face-snap-17 and further down the file name
    // face-snap-17.jpg.
    const std::string snapId = "face-snap-" + std::to_string(record);
    QByteArray snap;
    QCOMPARE(svc::pictureOfId(snapId, snap), 0);

    SmtpListener smtp;
    CEmailParam p = settingsFor(smtp.port());
    QCOMPARE(lib()->SetSysConfig(202, &p), 0);
    CEmailLetter letter;
    letter.subject = "Alarm Mail";
    letter.body = "Name: Unknown";
    letter.snapPicId = snapId;
    letter.personPicId = "face-person-987654"; // no such person: nothing attached
    QCOMPARE(sendStored(letter), 0);
    QCOMPARE(smtp.messages().size(), 1);
    const SmtpListener::Message m = smtp.messages().first();
    QVERIFY(m.header("Content-Type").startsWith("multipart/mixed"));
    const QByteArray data = m.data;
    QVERIFY(data.contains("Content-Type: text/html"));
    const QByteArray name = QByteArray::fromStdString(snapId) + ".jpg";
    // One attachment, not two: the person picture that cannot be found is left out and the send
    // still succeeds.
    QCOMPARE(data.count("Content-Disposition: attachment"), 1);
    QVERIFY(data.contains("filename=\"" + name + "\""));
    // The attachment's bytes are the snapshot, a JPEG, also staged on disk.
    const int head = data.indexOf("filename=\"" + name);
    // A blank line ends the part's headers, and the 4 steps over its CR LF CR LF. Base64 has no
    // hyphen, so the next "--" belongs to the boundary that closes the part; fromBase64 skips the
    // line breaks in between.
    const int start = data.indexOf("\r\n\r\n", head) + 4;
    const int end = data.indexOf("--", start);
    const QByteArray attached = QByteArray::fromBase64(data.mid(start, end - start));
    QCOMPARE(attached, snap);
    QImage img;
    QVERIFY(img.loadFromData(attached, "JPG"));
    QFile staged(CCommonUtil::GetDefaultDataPath() + "EmailPic/" + QString::fromLatin1(name));
    QVERIFY(staged.open(QIODevice::ReadOnly));
    QCOMPARE(staged.readAll(), snap);
    // The body stays readable as the first part.
    const int bodyAt = data.indexOf("Content-Type: text/html");
    const int bodyStart = data.indexOf("\r\n\r\n", bodyAt) + 4;
    const int bodyEnd = data.indexOf("--", bodyStart);
    QCOMPARE(QByteArray::fromBase64(data.mid(bodyStart, bodyEnd - bodyStart)),
             QByteArray("Name: Unknown"));
}

// Each row spoils one thing in an otherwise working set. field picks what the test overwrites and
// value is the text put there; for the port it is converted to a number.
void SendMailTest::settingsThatCannotDeliverAreRefused_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::newRow("no server") << "server"
                               << "";
    QTest::newRow("no recipient") << "recipients"
                                  << "";
    QTest::newRow("port 0") << "port"
                            << "0";
    QTest::newRow("recipient with line break") << "recipient1"
                                               << "a@example.com>\r\nRCPT TO:<b@x";
    QTest::newRow("recipient not an address") << "recipient1"
                                              << "guard";
    QTest::newRow("no sender and user not an address") << "sender"
                                                       << "";
    QTest::newRow("server with a path") << "server"
                                        << "127.0.0.1/evil";
}

void SendMailTest::settingsThatCannotDeliverAreRefused()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    SmtpListener smtp;
    CEmailParam p = settingsFor(smtp.port());
    // Matters to the row with the empty sender: the user name is no mail address either, so it
    // cannot stand in.
    p.user = "operator";
    const std::string v = value.toStdString();
    if (field == "server")
        p.smtpServer = v;
    else if (field == "recipients")
        p.recipient1 = p.recipient2 = p.recipient3 = v;
    else if (field == "port")
        p.port = value.toInt();
    else if (field == "recipient1")
        p.recipient1 = v;
    else if (field == "sender")
        p.sender = v;
    // Storing such settings succeeds; the refusal, code 2, comes when a letter is sent, whether
    // the settings are stored or passed in.
    QCOMPARE(lib()->SetSysConfig(202, &p), 0);
    CEmailLetter letter;
    letter.subject = "s";
    QCOMPARE(sendStored(letter), 2);
    QCOMPARE(sendWith(p, letter), 2);
    // A letter that got through would have been kept before its send returned.
    QVERIFY(smtp.messages().isEmpty());
}

void SendMailTest::serverRefusalAndUnreachableServerFail()
{
    SmtpListener smtp;
    // The letter's subject contains this text, so the listener turns it down, and refused() shows
    // that the letter got as far as the server.
    smtp.refuseSubject("refuse me");
    CEmailParam p = settingsFor(smtp.port());
    CEmailLetter letter;
    letter.subject = "please refuse me";
    QVERIFY(sendWith(p, letter) != 0);
    QCOMPARE(smtp.refused(), 1);

    quint16 closed = 0;
    {
        // Port 0 lets the system pick a free port. The probe closes at the end of the block, so
        // nothing should be listening there when the letter is sent and the connection fails.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        closed = probe.serverPort();
    }
    p.port = closed;
    QCOMPARE(sendWith(p, letter), 2034);
}

void SendMailTest::passwordStaysOutOfStoreAndLog()
{
    const QByteArray secret = "Mail-Secret-8812";
    quint16 closed = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        closed = probe.serverPort();
    }
    CEmailParam p = settingsFor(closed);
    p.useAuth = 1;
    p.user = "vms@example.com";
    p.password = secret.toStdString();
    QCOMPARE(lib()->SetSysConfig(202, &p), 0);
    CEmailParam back;
    QCOMPARE(lib()->GetSysConfig(202, &back), 0);
    // The password must come back unchanged, so it is kept in a form that can be reversed, and
    // only its plain bytes are barred from the files.
    QCOMPARE(back.password, p.password);
    CEmailLetter letter;
    letter.subject = "s";
    QVERIFY(sendStored(letter) != 0); // fails and logs why

    // Goes through the files below the data directory, subdirectories included, whatever their
    // names. A file that cannot be opened fails the test too, as it could hide a match.
    QDirIterator it(HalvernTest::dataDir(), QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        QFile f(it.next());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY2(!f.readAll().contains(secret), qPrintable(f.fileName()));
        ++files;
    }
    // An empty directory would pass the loop without checking anything.
    QVERIFY(files > 0);
}

void SendMailTest::cleanupTestCase()
{
    lib()->CleanupService();
    CServiceManager::DelInstance();
}

HALVERN_TEST_MAIN(SendMailTest)
#include "tst_send_mail.moc"
