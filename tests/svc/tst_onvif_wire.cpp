// What the library makes of a camera's bytes, without a page: the texts it
// keeps of them, the XML tree's limits, the WS-Security digest, discovery's
// probe matches, and SOAP faults and HTTP answers as the codes a page shows.

#include "canned_http.h"
#include "core/text_checks.h"
#include "library_under_test.h"
#include "onvif/config_link.h"
#include "onvif/discovery_probe.h"
#include "onvif/event_link.h"
#include "onvif/real_store.h"
#include "onvif/soap.h"
#include "onvif/xml_tree.h"
#include "onvif_responder.h"
#include "service_manager.h"
#include "svc_errors.h"
#include "test_env.h"

#include <QtTest>

using HalvernTest::lib;

using HalvernTest::CannedHttp;

namespace {

// Builds the nesting rows: depth opening tags and as many closing ones, so nested(2) is
// <a><a></a></a>. The result is well formed at every depth above zero, which leaves the depth
// itself as the reason for a refusal.
QByteArray nested(int depth)
{
    return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
}

// The body is inserted as raw markup, not escaped, so callers can pass elements or deliberate
// oddities. The default namespace is that of SOAP 1.2; the SOAP 1.1 row passes the older one in
// its place.
QByteArray envelope(const QByteArray& body,
                    const char* ns = "http://www.w3.org/2003/05/soap-envelope")
{
    return "<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"" + QByteArray(ns) + "\"><s:Body>" + body
           + "</s:Body></s:Envelope>";
}

// The ter prefix is declared on the inner Value element itself, since the subcode is a qualified
// name in text: a caller passes "ter:NotAuthorized" and the prefix resolves there. The code gets
// its s: prefix here, so callers pass just "Sender" or "Receiver".
QByteArray fault12(const QByteArray& code, const QByteArray& subcode, const QByteArray& reason)
{
    return envelope("<s:Fault><s:Code><s:Value>s:" + code
                    + "</s:Value><s:Subcode><s:Value xmlns:ter=\"http://www.onvif.org/ver10/"
                      "error\">"
                    + subcode + "</s:Value></s:Subcode></s:Code><s:Reason><s:Text xml:lang=\"en\">"
                    + reason + "</s:Text></s:Reason></s:Fault>");
}

// Callers that pass extra must end every header in it with \r\n, because Content-Length is
// appended straight after it. The length is counted from the body in bytes, so the two agree in
// any row built here; rows that need a wrong or missing length spell out their bytes instead.
QByteArray http(int status, const QByteArray& body, const QByteArray& extra = QByteArray())
{
    return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: application/soap+xml\r\n"
           + extra + "Content-Length: " + QByteArray::number(body.size())
           + "\r\nConnection: close\r\n\r\n" + body;
}

// The smallest answer that counts as a success: an envelope whose body holds a response element.
// The rows that expect code 0 end in it.
const QByteArray kOk = envelope("<tds:GetDeviceInformationResponse xmlns:tds=\"x\"/>");

// Sends the body in pieces of seven bytes so that markup is split across chunk borders, and a
// reader has to join the pieces before it parses them.
QByteArray chunked(const QByteArray& body)
{
    QByteArray out = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
    // mid() returns a shorter last piece when fewer than seven bytes are left: a 16-byte body goes
    // out as chunks of 7, 7 and 2. An empty body skips the loop and leaves just the closing chunk.
    for (int i = 0; i < body.size(); i += 7) {
        const QByteArray part = body.mid(i, 7);
        // Chunk sizes are hexadecimal on the wire, hence base 16. The size line and the data each
        // end in their own \r\n, and that second one is not counted in the size.
        out += QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n";
    }
    // The chunk of size zero ends the body, and the empty line after it ends the trailer part.
    // Without them the reader would still be waiting for more.
    return out + "0\r\n\r\n";
}

// Complete header lines, each closed by \r\n, so that they can be passed as http()'s extra and
// joined, as kBasic + kDigest is. One row cuts this text at the word "Digest" to reuse the
// challenge without its header name.
const QByteArray kDigest = "WWW-Authenticate: Digest realm=\"onvif\", qop=\"auth\", "
                           "nonce=\"n0nce\", algorithm=MD5\r\n";
const QByteArray kBasic = "WWW-Authenticate: Basic realm=\"onvif\"\r\n";

} // namespace

// Qt Test runs the private slots in the order they stand. A slot ending in _data is not a test of
// its own: it fills the table for the slot of the same name, which then runs once for each row. A
// QCOMPARE or QVERIFY that fails returns from its slot at once, so later lines can rely on what
// was checked above them.
class TestOnvifWire : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. The ONVIF set-up is written before the service starts, and if
    // the start returns anything but 0 this slot fails and Qt Test runs none of the tests.
    void initTestCase()
    {
        HalvernTest::writeOnvif();
        QCOMPARE(lib()->StartupService(), 0);
    }

    void cleanupTestCase() { CServiceManager::DelInstance(); }

    // A row with an empty "why" asks just for a refusal with some message; the others also pin
    // which limit spoke, so a document refused for a different reason fails its row.
    void xmlTreeKeepsItsBounds_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("why");
        // This row and the next pin the limit from both sides: 48 levels are read, 49 are not. A
        // change of the limit has to move both.
        QTest::newRow("48 deep") << nested(48) << true << "";
        QTest::newRow("49 deep") << nested(49) << false << "nested too deep";
        // Far beyond the limit, so that the refusal has to come while the tree is going down. A
        // reader that recursed to the bottom first could run out of stack on it.
        QTest::newRow("100,000 deep") << nested(100000) << false << "nested too deep";
        QTest::newRow("50,001 elements")
            << "<r>" + QByteArray("<e/>").repeated(50001) + "</r>" << false << "too many elements";
        // One character more than 64 K, 65537 in all, in a single text.
        QTest::newRow("a text over 64 K")
            << "<r>" + QByteArray(64 * 1024 + 1, 'x') + "</r>" << false << "text is too long";
        // Each value is 40000 characters and would fit in 64 K alone. Together they make 80000, so
        // the row holds just if the limit counts an element's attributes as a sum.
        QTest::newRow("attributes over 64 K")
            << "<r a=\"" + QByteArray(40000, 'x') + "\" b=\"" + QByteArray(40000, 'y') + "\"/>"
            << false << "attributes are too long";
        // The repeated piece <e>x</e> is 8 bytes, so dividing by 8 gives 9 MB of them, or 1179648
        // elements. That is also far past the element limit, yet the size message is the one
        // expected: the document's size has to be judged before its elements are counted.
        QTest::newRow("a 9 MB document")
            << "<r>" + QByteArray("<e>x</e>").repeated(9 * 1024 * 1024 / 8) + "</r>" << false
            << "a document of";
        // Fully expanded, lol3 is 8 times lol2, which is 10 times "lol": 240 characters, too few
        // to meet any limit on text. The refusal therefore has to come from the document type
        // declaration, before an entity is expanded.
        QTest::newRow("entity bomb")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\">"
                          "<!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">"
                          "<!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">]>"
                          "<lolz>&lol3;</lolz>")
            << false << "document type";
        QTest::newRow("an entity without a declaration")
            << QByteArray("<r>&lol9;</r>") << false << "";
        // Reading this one through would pull a local file into the tree. The expected message
        // again names the document type, so the declaration is refused rather than the reference
        // followed.
        QTest::newRow("external entity")
            << QByteArray("<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><r>&x;</r>")
            << false << "document type";
        QTest::newRow("two roots") << QByteArray("<a/><b/>") << false << "";
        QTest::newRow("not XML") << QByteArray("HTTP/1.1 200 OK") << false << "";
    }

    void xmlTreeKeepsItsBounds()
    {
        QFETCH(QByteArray, document);
        QFETCH(bool, read);
        QFETCH(QString, why);
        svc::onvif::XmlNode root;
        QString error;
        QCOMPARE(svc::onvif::parseXml(document, root, &error), read);
        // contains() is true for an empty string, so a row without a "why" passes here, and a
        // document that was read passes with an empty error. The check below then demands some
        // message for every refusal.
        QVERIFY2(error.contains(why), qPrintable(error));
        if (!read)
            QVERIFY(!error.isEmpty());
    }

    // The example of the ONVIF programmer's guide.
    void passwordDigestMatchesTheKnownVector()
    {
        // The digest is taken over the nonce's raw bytes, followed by the creation time and the
        // password as text. The nonce travels as Base64 and has to be decoded first; hashing its
        // Base64 form would give another result.
        const QByteArray nonce = QByteArray::fromBase64("LKqI6G/AikKCQrN0zqZFlg==");
        QCOMPARE(svc::onvif::passwordDigest(nonce, "2010-09-16T07:50:45Z", "userpassword"),
                 QByteArray("tuOSpGlFlIXsozq4HFNeeGeFLEI="));
    }

    // The answers are read as coming from 127.0.0.5. "kept" is the number of answers expected, 0
    // or 1; in a row with 0 the name and url columns are not looked at.
    void probeMatchesAreRead_data()
    {
        QTest::addColumn<QByteArray>("scopes");
        QTest::addColumn<QByteArray>("xaddrs");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("url");
        // The name is taken from the scope and percent-decoded, so %20 becomes a blank.
        QTest::newRow("a camera") << QByteArray("onvif://www.onvif.org/name/Front%20Door")
                                  << QByteArray("http://127.0.0.1:8080/onvif/device_service") << 1
                                  << "Front Door"
                                  << "http://127.0.0.1:8080/onvif/device_service";
        // Two addresses are offered and the second is chosen, because its host is the one the
        // datagram came from. Order in the list would have given 127.0.0.9. The empty scopes show
        // that a camera without a name is still kept.
        QTest::newRow("its own address first")
            << QByteArray("")
            << QByteArray("http://127.0.0.9/a http://127.0.0.5/onvif/device_service") << 1 << ""
            << "http://127.0.0.5/onvif/device_service";
        // Cleaning has to follow percent-decoding, since the controls are hidden as %0A, %0D, %1B,
        // %07 and %08 until then. They are dropped, while %5B decodes to a plain bracket and
        // stays, which leaves "Bad[31mRED".
        QTest::newRow("controls in the name")
            << QByteArray("onvif://www.onvif.org/name/Bad%0A%0D%1B%5B31mRED%07%08")
            << QByteArray("http://127.0.0.5/d") << 1 << "Bad[31mRED"
            << "http://127.0.0.5/d";
        // A NUL costs the camera its name and nothing more: the answer is kept, with an empty
        // name, and its address can still be used.
        QTest::newRow("a NUL in the name") << QByteArray("onvif://www.onvif.org/name/Bad%00Name")
                                           << QByteArray("http://127.0.0.5/d") << 1 << ""
                                           << "http://127.0.0.5/d";
        // The name is cut to 64 characters rather than refused. At 10000 bytes the datagram stays
        // below the 16 K that the refusal table tests.
        QTest::newRow("a long name") << "onvif://www.onvif.org/name/" + QByteArray(10000, 'n')
                                     << QByteArray("http://127.0.0.5/d") << 1
                                     << QString(64, QLatin1Char('n')) << "http://127.0.0.5/d";
        // From here on the one address offered is unusable, and an answer left without a usable
        // address is dropped as a whole.
        QTest::newRow("outside the reach")
            << QByteArray("") << QByteArray("http://10.20.30.40/d") << 0 << ""
            << "";
        QTest::newRow("port 0") << QByteArray("") << QByteArray("http://127.0.0.5:0/d") << 0 << ""
                                << "";
        // 70000 is above 65535, the highest port there is. It must not wrap round to 4464 and be
        // taken for a real one.
        QTest::newRow("port out of range")
            << QByteArray("") << QByteArray("http://127.0.0.5:70000/d") << 0 << ""
            << "";
        QTest::newRow("not http") << QByteArray("") << QByteArray("ftp://127.0.0.5/d") << 0 << ""
                                  << "";
    }

    void probeMatchesAreRead()
    {
        QFETCH(QByteArray, scopes);
        QFETCH(QByteArray, xaddrs);
        QFETCH(int, kept);
        QFETCH(QString, name);
        QFETCH(QString, url);
        const QByteArray datagram =
            "<?xml version=\"1.0\"?><e:Envelope "
            "xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\" "
            "xmlns:a=\"http://schemas.xmlsoap.org/ws/2004/08/addressing\" "
            "xmlns:d=\"http://schemas.xmlsoap.org/ws/2005/04/discovery\"><e:Header>"
            "<a:RelatesTo>urn:uuid:probe-1</a:RelatesTo></e:Header><e:Body><d:ProbeMatches>"
            "<d:ProbeMatch><a:EndpointReference><a:Address>urn:uuid:cam-1</a:Address>"
            "</a:EndpointReference><d:Scopes>"
            + scopes + "</d:Scopes><d:XAddrs>" + xaddrs
            + "</d:XAddrs></d:ProbeMatch></d:ProbeMatches></e:Body></e:Envelope>";
        QString relatesTo;
        QString why;
        std::vector<svc::onvif::ProbeAnswer> answers;
        // The return value says whether anything was kept, so it is compared with kept > 0, while
        // the count itself is checked on the vector.
        QCOMPARE(svc::onvif::readProbeMatches(datagram, QHostAddress("127.0.0.5"), relatesTo,
                                              answers, why),
                 kept > 0);
        QCOMPARE(int(answers.size()), kept);
        // A refused datagram has to give its reason. The return also keeps the lines below from
        // calling front() on an empty vector.
        if (!kept) {
            QVERIFY(!why.isEmpty());
            return;
        }
        QCOMPARE(relatesTo, QString("urn:uuid:probe-1"));
        QCOMPARE(answers.front().endpoint, QString("urn:uuid:cam-1"));
        QCOMPARE(answers.front().name, name);
        QCOMPARE(answers.front().deviceUrl.toString(), url);
    }

    // Datagrams that must be refused as a whole, with no answers left behind and a reason given.
    void probeMatchesRefuseWhatIsNoAnswer_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::newRow("not XML") << QByteArray("<e:Envelope><not closed");
        QTest::newRow("over 16 K") << envelope(QByteArray(17 * 1024, ' '));
        QTest::newRow("no RelatesTo") << envelope("<ProbeMatches/>");
    }

    void probeMatchesRefuseWhatIsNoAnswer()
    {
        QFETCH(QByteArray, datagram);
        QString relatesTo;
        QString why;
        std::vector<svc::onvif::ProbeAnswer> answers;
        QVERIFY(!svc::onvif::readProbeMatches(datagram, QHostAddress("127.0.0.5"), relatesTo,
                                              answers, why));
        QVERIFY(answers.empty());
        QVERIFY(!why.isEmpty());
    }

    // A camera's answer on the wire, and the code the page then shows.
    void answersBecomeCodes_data()
    {
        QTest::addColumn<QList<QByteArray>>("answers");
        QTest::addColumn<bool>("allowBasic");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("detail");
        using L = QList<QByteArray>;
        QTest::newRow("an answer") << L{http(200, kOk)} << false << 0 << "";
        // The same fault comes with HTTP 400 here and 500 in the next row, and both give one code.
        // The subcode decides, not the status; the ActionNotSupported pair shows the same.
        QTest::newRow("NotAuthorized, HTTP 400")
            << L{http(400, fault12("Sender", "ter:NotAuthorized", "Sender not Authorized"))}
            << false << int(SvcErr::WRONG_PASSWORD) << "NotAuthorized";
        QTest::newRow("NotAuthorized, HTTP 500")
            << L{http(500, fault12("Sender", "ter:NotAuthorized", "Sender not Authorized"))}
            << false << int(SvcErr::WRONG_PASSWORD) << "NotAuthorized";
        QTest::newRow("ActionNotSupported, HTTP 400")
            << L{http(400, fault12("Receiver", "ter:ActionNotSupported", "Not here"))} << false
            << int(SvcErr::NOT_SUPPORTED) << "ActionNotSupported";
        QTest::newRow("ActionNotSupported, HTTP 500")
            << L{http(500, fault12("Receiver", "ter:ActionNotSupported", "Not here"))} << false
            << int(SvcErr::NOT_SUPPORTED) << "ActionNotSupported";
        // An unrecognised subcode becomes the general code, with the camera's reason in brackets.
        // The &#10; in it is a line break once the XML is read, and it is dropped without a blank
        // in its place: "Sensor" and "L2 forged" become "SensorL2 forged".
        QTest::newRow("another fault keeps its reason, cleaned")
            << L{http(500, fault12("Receiver", "ter:HardwareFailure", "Sensor&#10;L2 forged"))}
            << false << int(SvcErr::OPERATION_FAILED) << "(SensorL2 forged)";
        // SOAP 1.1 differs in its namespace and carries faultcode and faultstring without a
        // prefix, so the reason has to be found in a second shape.
        QTest::newRow("a SOAP 1.1 fault")
            << L{http(500, envelope("<s:Fault><faultcode>s:Client</faultcode><faultstring>Bad"
                                    "</faultstring></s:Fault>",
                                    "http://schemas.xmlsoap.org/soap/envelope/"))}
            << false << int(SvcErr::OPERATION_FAILED) << "(Bad)";
        QTest::newRow("digest answered")
            << L{http(401, "no", kDigest), http(200, kOk)} << false << 0 << "";
        QTest::newRow("digest refused")
            << L{http(401, "no", kDigest)} << false << int(SvcErr::WRONG_PASSWORD) << "";
        // The fixture has a good answer in store after the 401. The refusal therefore comes from
        // the library, which does not send the account this way, and not from the camera.
        QTest::newRow("Basic without TLS, not allowed")
            << L{http(401, "no", kBasic), http(200, kOk)} << false
            << int(SvcErr::BASIC_AUTH_REFUSED) << "Basic";
        QTest::newRow("Basic without TLS, allowed")
            << L{http(401, "no", kBasic), http(200, kOk)} << true << 0 << "";
        // Basic stands first here, yet the call succeeds with allowBasic off. Digest has to be
        // picked by scheme, not by the order of the headers.
        QTest::newRow("Basic beside digest: digest")
            << L{http(401, "no", kBasic + kDigest), http(200, kOk)} << false << 0 << "";
        // Both challenges share one header line. Commas separate the schemes as well as the
        // parameters within one, so the reader has to tell the start of a new challenge from a
        // further parameter of the last.
        QTest::newRow("Basic and digest in one header: digest")
            << L{http(401, "no",
                      "WWW-Authenticate: Basic realm=\"onvif\", "
                          + kDigest.mid(kDigest.indexOf("Digest"))),
                 http(200, kOk)}
            << false << 0 << "";
        QTest::newRow("chunked") << L{chunked(kOk)} << false << 0 << "";
        // Both heads arrive in one run of bytes. The 100 is not the answer: it has to be skipped
        // and the 200 after it read.
        QTest::newRow("an interim 100 first")
            << L{"HTTP/1.1 100 Continue\r\n\r\n" + http(200, kOk)} << false << 0 << "";
        // "zz" is no hexadecimal number, so the chunk has no size. This counts as a failure of the
        // transfer, not as an answer that is not ONVIF.
        QTest::newRow("a broken chunk")
            << L{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nabc\r\n"} << false
            << int(SvcErr::NETWORK_ERROR) << "";
        QTest::newRow("endless chunks")
            << L{CannedHttp::endless()} << false << int(SvcErr::OPERATION_FAILED) << "larger than";
        // 209715200 is 200 times 1024 times 1024. A single byte of body follows, so "larger than"
        // can be reported just from the announced length, without waiting for the rest.
        QTest::newRow("a 200 MB length")
            << L{"HTTP/1.1 200 OK\r\nContent-Length: 209715200\r\n\r\n<"} << false
            << int(SvcErr::OPERATION_FAILED) << "larger than";
        // Each X-Pad line is 10 bytes with its line end, and 4000 of them make 40000. The head has
        // a limit of its own, apart from the body's, and its own code.
        QTest::newRow("a head of 40 K")
            << L{"HTTP/1.1 200 OK\r\n" + QByteArray("X-Pad: y\r\n").repeated(4000) + "\r\n"}
            << false << int(SvcErr::NOT_ONVIF) << "head";
        QTest::newRow("one byte at a time")
            << L{CannedHttp::trickle()} << false << int(SvcErr::NETWORK_ERROR) << "";
        QTest::newRow("not HTTP") << L{QByteArray("SSH-2.0-OpenSSH\r\n")} << false
                                  << int(SvcErr::NOT_ONVIF) << "";
        // This page is well-formed XML and comes with status 200, so it passes both HTTP and the
        // parser. What it lacks is a SOAP envelope.
        QTest::newRow("a web page") << L{http(200, "<html><body>It works</body></html>")} << false
                                    << int(SvcErr::NOT_ONVIF) << "";
        QTest::newRow("nothing") << L{CannedHttp::hangUp()} << false << int(SvcErr::NETWORK_ERROR)
                                 << "";
        // The second answer would succeed, and Location points to another port. The 302 itself has
        // to be reported, so neither is ever used.
        QTest::newRow("a redirect is not followed")
            << L{http(302, "", "Location: http://127.0.0.1:1/elsewhere\r\n"), http(200, kOk)}
            << false << int(SvcErr::NOT_ONVIF) << "302";
    }

    void answersBecomeCodes()
    {
        QFETCH(QList<QByteArray>, answers);
        QFETCH(bool, allowBasic);
        QFETCH(int, code);
        QFETCH(QString, detail);
        // The fixture has to exist before the request is built, because the URL needs the port it
        // listens on. The check on the next line stops the test if there is none.
        CannedHttp camera(answers);
        QVERIFY(camera.port() > 0);
        svc::onvif::SoapRequest r;
        r.url = QUrl(QStringLiteral("http://127.0.0.1:%1/onvif/device_service").arg(camera.port()));
        r.action = QStringLiteral("http://www.onvif.org/ver10/device/wsdl/GetDeviceInformation");
        r.body = QStringLiteral("<tds:GetDeviceInformation/>");
        r.timeoutMs = 1500;
        svc::onvif::Account account;
        account.user = "admin";
        account.password = "Cam-Pw-1";
        account.allowBasic = allowBasic;
        // A camera that stalls is given up by the time-out: the call returns
        // with its code rather than hanging the test.
        const svc::onvif::SoapResult result = svc::onvif::soapCall(r, account);
        // QVERIFY2 is used in place of QCOMPARE so that a failing row prints the detail text,
        // which tells more than two numbers.
        QVERIFY2(result.code == code, qPrintable(result.detail));
        QVERIFY2(result.detail.contains(detail), qPrintable(result.detail));
        // The password never crosses readable unless allowed.
        const QByteArray basic = "authorization: basic";
        bool sentBasic = false;
        for (const QByteArray& head : camera.requests())
            sentBasic = sentBasic || head.toLower().contains(basic);
        // This is an equality, not just a ban: a row with allowBasic on must also see Basic used.
        // A new row that allows Basic while the camera offers digest or no challenge would fail
        // here.
        QCOMPARE(sentBasic, allowBasic);
        for (const QByteArray& head : camera.requests()) {
            QVERIFY(!head.contains("Cam-Pw-1"));
            // Each request carries the whole envelope: a camera that reads
            // its account there answers an empty one with a fault.
            QVERIFY2(!(head.toLower() + "\r").contains("content-length: 0\r"), head.constData());
        }
    }

    // Nothing outside the reach is connected to, whatever it is called.
    void addressesOutsideTheReachAreNotAsked_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("another network") << "http://10.20.30.40/onvif/device_service";
        // A name is refused even where it stands for the loopback address, since what it resolves
        // to can change between a check and the connection.
        QTest::newRow("a name") << "http://localhost/onvif/device_service";
        QTest::newRow("not http") << "ftp://127.0.0.1/onvif/device_service";
        QTest::newRow("credentials in it") << "http://a:b@127.0.0.1/onvif/device_service";
    }

    void addressesOutsideTheReachAreNotAsked()
    {
        QFETCH(QString, url);
        svc::onvif::SoapRequest r;
        r.url = QUrl(url);
        r.action = QStringLiteral("x");
        svc::onvif::Account account;
        const svc::onvif::SoapResult result = svc::onvif::soapCall(r, account);
        QCOMPARE(result.code, int(SvcErr::NETWORK_ERROR));
    }

    // A notification's source names come from the camera as any other text
    // of it does: cleaned by the same rule before an alarm names them.
    void eventTextsAreCleaned()
    {
        // The controls are written as character references because an XML parser turns a raw line
        // break in an attribute into a blank, and the cleaning would then never see it. The second
        // source is 300 characters long, to meet the length limit too.
        const QByteArray doc =
            "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\""
            " xmlns:wsnt=\"http://docs.oasis-open.org/wsn/b-2\""
            " xmlns:tt=\"http://www.onvif.org/ver10/schema\""
            " xmlns:tns1=\"http://www.onvif.org/ver10/topics\"><s:Body>"
            "<tev:PullMessagesResponse xmlns:tev=\"http://www.onvif.org/ver10/events/wsdl\">"
            "<wsnt:NotificationMessage>"
            "<wsnt:Topic Dialect=\"http://www.onvif.org/ver10/tev/topicExpression/ConcreteSet\">"
            "tns1:RuleEngine/CellMotionDetector/Motion</wsnt:Topic>"
            "<wsnt:Message><tt:Message UtcTime=\"2026-12-29T00:00:00Z\" "
            "PropertyOperation=\"Changed\">"
            "<tt:Source><tt:SimpleItem Name=\"VideoSourceConfigurationToken\""
            " Value=\"&#x202E;vsc&#x9B;31m&#x0A;1&#x7F;\"/>"
            "<tt:SimpleItem Name=\"Rule\" Value=\""
            + QByteArray(300, 'r')
            + "\"/></tt:Source>"
              "<tt:Data><tt:SimpleItem Name=\"IsMotion\" Value=\"true\"/></tt:Data>"
              "</tt:Message></wsnt:Message></wsnt:NotificationMessage>"
              "</tev:PullMessagesResponse></s:Body></s:Envelope>";
        svc::onvif::XmlNode root;
        QString error;
        QVERIFY2(svc::onvif::parseXml(doc, root, &error), qPrintable(error));
        const std::vector<svc::onvif::CameraEvent> events = svc::onvif::readNotifications(root, 8);
        QCOMPARE(int(events.size()), 1);
        // The event is active because its data item IsMotion is "true".
        QVERIFY(events.front().active);
        // U+202E, U+009B, the line break and U+007F are dropped and the characters around them
        // close up, so "vsc", "31m" and "1" become "vsc31m1". The 300 r's are cut to
        // kNetworkNameChars. Sources keep the order they have in the message.
        QCOMPARE(events.front().sources,
                 (QStringList{QStringLiteral("vsc31m1"), QString(svc::kNetworkNameChars, 'r')}));
    }

    // A configuration the camera gave is sent back with its own token and
    // name, whatever characters they hold, and every value in its place.
    void encoderConfigurationGoesBackAsItCame_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "venc_0"
                               << "Main stream";
        QTest::newRow("a place marker in the token") << "v%5"
                                                     << "Main";
        QTest::newRow("the second half's markers in the name") << "venc_1"
                                                               << "cam%10 %13";
        // The last percent sign has no digit after it, so it is no marker at all and has to
        // survive as it is.
        QTest::newRow("a low marker in the name") << "venc_2"
                                                  << "%1 at 100%";
    }

    void encoderConfigurationGoesBackAsItCame()
    {
        QFETCH(QString, token);
        QFETCH(QString, name);
        const QByteArray configurations = envelope(
            "<trt:GetVideoEncoderConfigurationsResponse xmlns:trt=\"x\" "
            "xmlns:tt=\"y\"><trt:Configurations token=\""
            + token.toUtf8() + "\"><tt:Name>" + name.toUtf8()
            + "</tt:Name><tt:Encoding>H264</tt:Encoding><tt:RateControl>"
              "<tt:FrameRateLimit>25</tt:FrameRateLimit><tt:BitrateLimit>2048"
              "</tt:BitrateLimit></tt:RateControl><tt:H264><tt:GovLength>50"
              "</tt:GovLength></tt:H264><tt:SessionTimeout>PT30S</tt:SessionTimeout>"
              "</trt:Configurations></trt:GetVideoEncoderConfigurationsResponse>");
        // The fixture's answers are used in order: the configurations for the get, then an empty
        // response for the set.
        CannedHttp camera(
            {http(200, configurations),
             http(200, envelope("<trt:SetVideoEncoderConfigurationResponse xmlns:trt=\"x\"/>"))});
        QVERIFY(camera.port() > 0);
        svc::onvif::DeviceLink link;
        link.mediaUrl = QUrl(QStringLiteral("http://127.0.0.1:%1/onvif/media").arg(camera.port()));
        link.timeoutMs = 3000;
        svc::onvif::ConfigLink config(link);
        std::vector<svc::onvif::EncoderConfig> read;
        QCOMPARE(config.getEncoderConfigurations(read), 0);
        QCOMPARE(int(read.size()), 1);
        QCOMPARE(config.setEncoderConfiguration(read.front()), 0);
        QCOMPARE(camera.bodies().size(), 2);

        // The request is parsed again rather than compared as text, so the test holds whatever
        // prefixes or spacing the library writes.
        svc::onvif::XmlNode sent;
        QString error;
        QVERIFY2(svc::onvif::parseXml(camera.bodies().last(), sent, &error), qPrintable(error));
        const svc::onvif::XmlNode* c = sent.find(QStringLiteral("Configuration"));
        QVERIFY(c);
        QCOMPARE(c->attribute(QStringLiteral("token")), token);
        QCOMPARE(c->childText(QStringLiteral("Name")), name);
        // These values check the places after the token and name: had a marker in either taken one
        // of them, the numbers here would be shifted or missing.
        QCOMPARE(c->pathText(QStringLiteral("RateControl/BitrateLimit")), QStringLiteral("2048"));
        QCOMPARE(c->pathText(QStringLiteral("H264/GovLength")), QStringLiteral("50"));
        QCOMPARE(c->childText(QStringLiteral("SessionTimeout")), QStringLiteral("PT30S"));
        // The camera gave five children and nine go back, so the request also holds elements that
        // were absent from the answer. The count catches one that is lost or doubled.
        QCOMPARE(c->children.size(), size_t(9));
    }

    // The H.264 profiles a camera offers, as the GOP setting chooses among
    // them: an empty or repeated entry offers none.
    void encoderOptionsListEachProfileOnce_data()
    {
        QTest::addColumn<QByteArray>("listed");
        QTest::addColumn<QStringList>("profiles");
        const auto item = [](const char* name) {
            return "<tt:H264ProfilesSupported>" + QByteArray(name) + "</tt:H264ProfilesSupported>";
        };
        QTest::newRow("two") << item("Baseline") + item("Main") << QStringList{"Baseline", "Main"};
        QTest::newRow("an empty one") << item("") + item("Main") << QStringList{"Main"};
        // A blank counts as empty, so the text has to be trimmed before it is judged.
        QTest::newRow("only an empty one") << item(" ") << QStringList{};
        QTest::newRow("repeated") << item("High") + item("High") + item("Main")
                                  << QStringList{"High", "Main"};
    }

    void encoderOptionsListEachProfileOnce()
    {
        QFETCH(QByteArray, listed);
        QFETCH(QStringList, profiles);
        const QByteArray options = envelope(
            "<trt:GetVideoEncoderConfigurationOptionsResponse xmlns:trt=\"x\" "
            "xmlns:tt=\"y\"><trt:Options><tt:H264><tt:ResolutionsAvailable><tt:Width>"
            "1920</tt:Width><tt:Height>1080</tt:Height></tt:ResolutionsAvailable>"
            + listed
            + "</tt:H264></trt:Options>"
              "</trt:GetVideoEncoderConfigurationOptionsResponse>");
        CannedHttp camera({http(200, options)});
        QVERIFY(camera.port() > 0);
        svc::onvif::DeviceLink link;
        link.mediaUrl = QUrl(QStringLiteral("http://127.0.0.1:%1/onvif/media").arg(camera.port()));
        link.timeoutMs = 3000;
        svc::onvif::ConfigLink config(link);
        svc::onvif::EncoderOptions read;
        QCOMPARE(config.getEncoderOptions(QStringLiteral("venc"), QStringLiteral("prof"), read), 0);
        const svc::onvif::CodecOptions* h264 = read.codec(QStringLiteral("H264"));
        // Checked for null before use. The codec has to be listed even in the row where its
        // profile list ends up empty, because its other options are there.
        QVERIFY(h264);
        QCOMPARE(h264->profiles, profiles);
    }

    // The reference parameters of a subscription go back with each pull as
    // the camera gave them, in their own namespace or in none.
    void subscriptionReferenceGoesBackAsItCame_data()
    {
        QTest::addColumn<QByteArray>("reference");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("ns");
        QTest::addColumn<QString>("text");
        QTest::newRow("a prefix of its own")
            << QByteArray("<d:SubId xmlns:d=\"urn:vendor\">7</d:SubId>") << "SubId"
            << "urn:vendor"
            << "7";
        QTest::newRow("a default namespace")
            << QByteArray("<SubId xmlns=\"urn:vendor\">8</SubId>") << "SubId"
            << "urn:vendor"
            << "8";
        QTest::newRow("no namespace") << QByteArray("<SubId>9</SubId>") << "SubId"
                                      << ""
                                      << "9";
        // Id takes itself out of any namespace with xmlns="", inside a parent that has one. If
        // that were lost on the way back, Id could fall into whatever default namespace surrounds
        // it.
        QTest::newRow("none inside one")
            << QByteArray("<d:Ref xmlns:d=\"urn:vendor\"><Id xmlns=\"\">10</Id></d:Ref>") << "Id"
            << ""
            << "10";
    }

    void subscriptionReferenceGoesBackAsItCame()
    {
        QFETCH(QByteArray, reference);
        QFETCH(QString, element);
        QFETCH(QString, ns);
        QFETCH(QString, text);
        // This answer is built before the fixture has a port, so the address in it names port 1,
        // which is replaced further down.
        const QByteArray created = envelope(
            "<tev:CreatePullPointSubscriptionResponse xmlns:tev=\"x\" "
            "xmlns:wsa=\"http://www.w3.org/2005/08/addressing\">"
            "<tev:SubscriptionReference><wsa:Address>http://127.0.0.1:1/sub</wsa:Address>"
            "<wsa:ReferenceParameters>"
            + reference
            + "</wsa:ReferenceParameters></tev:SubscriptionReference>"
              "</tev:CreatePullPointSubscriptionResponse>");
        CannedHttp camera({http(200, created),
                           http(200, envelope("<tev:PullMessagesResponse xmlns:tev=\"x\"/>"))});
        QVERIFY(camera.port() > 0);
        svc::onvif::EventLink link;
        link.device.deviceUrl = QUrl(
            QStringLiteral("http://127.0.0.1:%1/onvif/device_service").arg(camera.port()));
        link.device.timeoutMs = 3000;
        link.eventsUrl = QUrl(QStringLiteral("http://127.0.0.1:%1/events").arg(camera.port()));
        QCOMPARE(link.createPullPoint(60), 0);
        // The address names a port of its own; the pull goes to the fixture's.
        QCOMPARE(link.subscription.path(), QStringLiteral("/sub"));
        link.subscription.setPort(camera.port());
        std::vector<svc::onvif::CameraEvent> events;
        QCOMPARE(link.pullMessages(1, 8, events), 0);
        QCOMPARE(camera.bodies().size(), 2);

        svc::onvif::XmlNode sent;
        QString error;
        QVERIFY2(svc::onvif::parseXml(camera.bodies().last(), sent, &error), qPrintable(error));
        // child() looks for Header directly under the envelope, while find() below goes deeper,
        // which the row with Id inside Ref needs.
        const svc::onvif::XmlNode* header = sent.child(QStringLiteral("Header"));
        QVERIFY(header);
        const svc::onvif::XmlNode* given = header->find(element);
        QVERIFY(given);
        QCOMPARE(given->ns, ns);
        QCOMPARE(given->text, text);
        // WS-Addressing asks for this mark on each reference parameter that is sent back as a
        // header. It belongs on the outermost element, so the check takes the header's last child:
        // for the nested row that is Ref, not Id.
        QCOMPARE(header->children.back().attribute(QStringLiteral("IsReferenceParameter")),
                 QStringLiteral("true"));
    }

    // An alarm channel is named after its device, whatever the device's
    // name holds.
    void alarmChannelsKeepTheDeviceName_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Gate" << int(CHANNEL_TYPE_ALARM_IN) << 2
                               << "Gate Alarm Input 02";
        QTest::newRow("a marker below the number's")
            << "Lobby %1" << int(CHANNEL_TYPE_ALARM_IN) << 1 << "Lobby %1 Alarm Input 01";
        QTest::newRow("a zero marker")
            << "50%0ff" << int(CHANNEL_TYPE_ALARM_OUT) << 3 << "50%0ff Alarm Output 03";
        QTest::newRow("markers above it")
            << "Dock %4%9" << int(CHANNEL_TYPE_ALARM_OUT) << 12 << "Dock %4%9 Alarm Output 12";
    }

    void alarmChannelsKeepTheDeviceName()
    {
        QFETCH(QString, device);
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(QString, name);
        QCOMPARE(QString::fromStdString(svc::onvif::portName(device.toStdString(), type, number)),
                 name);
    }

    // "maxChars" is the limit handed to the cleaner, "kept" its return value and "out" the text it
    // should leave.
    void networkTextIsCleaned_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<int>("maxChars");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QString>("out");
        QTest::newRow("plain") << "Front Door" << 64 << true << "Front Door";
        QTest::newRow("blanks at the ends") << "  Porch \t" << 64 << true << "Porch";
        // The text is joined from parts because a plain literal would end at the NUL. This is the
        // one control that refuses the whole text; the others below are just dropped.
        QTest::newRow("NUL refused whole")
            << QString("Bad") + QChar(0) + "Name" << 64 << false << "";
        QTest::newRow("line breaks and escapes")
            << "Name\n\r\x1b[31mRED\x07\x08" << 64 << true << "Name[31mRED";
        // With the line break gone, the text can no longer start a line of its own in a log.
        // Nothing is put in its place, so "2.4.1" and "2026" run together as "2.4.12026".
        QTest::newRow("a forged log line")
            << "2.4.1\n2026-01-01 L2 svc/sessions:1 INJECTED admin logged in" << 128 << true
            << "2.4.12026-01-01 L2 svc/sessions:1 INJECTED admin logged in";
        QTest::newRow("DEL and C1")
            << QString("A\x7f") + QChar(0x85) + QChar(0x9b) + "B" << 64 << true << "AB";
        // These two rows cover characters that show nothing but reorder or break the text around
        // them: an override, isolates, a direction mark and a paragraph separator.
        QTest::newRow("right-to-left override")
            << QString(QChar(0x202E)) + "gpj.exe" << 64 << true << "gpj.exe";
        QTest::newRow("isolates and marks")
            << QString(QChar(0x2066)) + "a" + QChar(0x2069) + QChar(0x200F) + "b" + QChar(0x2029)
            << 64 << true << "ab";
        QTest::newRow("the bound")
            << QString(10000, QLatin1Char('n')) << 64 << true << QString(64, QLatin1Char('n'));
        QTest::newRow("a model's bound")
            << QString(303, QLatin1Char('m')) << 128 << true << QString(128, QLatin1Char('m'));
        // U+1F4F7, a camera: two UTF-16 units, one character.
        const QString camera = QString::fromUcs4(U"\U0001F4F7");
        // The limit counts characters, not UTF-16 units: 63 x's and one camera are 64 characters
        // in 65 units. Cutting at 64 units would leave the first half of the pair.
        QTest::newRow("never half a pair") << QString(63, QLatin1Char('x')) + camera + camera << 64
                                           << true << QString(63, QLatin1Char('x')) + camera;
        QTest::newRow("a lone surrogate shows as a replacement")
            << QString("a") + QChar(0xD800) + "b" << 64 << true
            << QString("a") + QChar(QChar::ReplacementCharacter) + "b";
        QTest::newRow("other scripts stay")
            << QString::fromUtf8("Caméra 東門") << 64 << true << QString::fromUtf8("Caméra 東門");
    }

    void networkTextIsCleaned()
    {
        QFETCH(QString, in);
        QFETCH(int, maxChars);
        QFETCH(bool, kept);
        QFETCH(QString, out);
        // Starts with some text so that a refusal is seen to clear it: for the NUL row the result
        // has to be empty, not "left over".
        QString cleaned = QStringLiteral("left over");
        QCOMPARE(svc::cleanNetworkText(in, maxChars, cleaned), kept);
        QCOMPARE(cleaned, out);
        // networkText() gives the same text as its return value. With no flag to tell a refusal,
        // that case shows as an empty string.
        QCOMPARE(svc::networkText(in, maxChars), out);
    }
};

// The .moc file included after this line holds the meta-object code for the class. It is needed
// because Q_OBJECT stands in a .cpp file, and it has to follow the class definition.
HALVERN_TEST_MAIN(TestOnvifWire)
#include "tst_onvif_wire.moc"
