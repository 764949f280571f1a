/*
 * Sends one SOAP 1.2 request over HTTP and turns whatever comes back into a SoapResult. soapCall
 * builds the envelope, adds the header from securityHeader when the request is secured, and hands
 * the text to httpExchange. The answer is then judged in a fixed order: transport outcome,
 * envelope, fault, HTTP status. Only an answer that passes all four gives code 0 and a body. No
 * state is kept between calls; each secured one makes a new nonce and timestamp.
 */
#include "onvif/soap.h"

#include "base/log.h"
#include "core/text_checks.h"
#include "onvif/http_client.h"
#include "svc_errors.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QRandomGenerator>

namespace svc {
namespace onvif {

// These are visible to other files only through the extern declarations in soap.h; a const defined
// at namespace scope without one is local to its file.
const char* const kDeviceNs = "http://www.onvif.org/ver10/device/wsdl";
const char* const kMediaNs = "http://www.onvif.org/ver10/media/wsdl";
const char* const kPtzNs = "http://www.onvif.org/ver20/ptz/wsdl";
const char* const kEventsNs = "http://www.onvif.org/ver10/events/wsdl";
const char* const kDeviceIoNs = "http://www.onvif.org/ver10/deviceIO/wsdl";
const char* const kImagingNs = "http://www.onvif.org/ver20/imaging/wsdl";
const char* const kMedia2Ns = "http://www.onvif.org/ver20/media/wsdl";
const char* const kSchemaNs = "http://www.onvif.org/ver10/schema";

namespace {

// Requests go out as SOAP 1.2; the 1.1 namespace serves only to recognise answers.
const char kSoap12[] = "http://www.w3.org/2003/05/soap-envelope";
const char kSoap11[] = "http://schemas.xmlsoap.org/soap/envelope/";
const char kWsse[] = "http://docs.oasis-open.org/wss/2004/01/"
                     "oasis-200401-wss-wssecurity-secext-1.0.xsd";
const char kWsu[] = "http://docs.oasis-open.org/wss/2004/01/"
                    "oasis-200401-wss-wssecurity-utility-1.0.xsd";
const char kDigestType[] = "http://docs.oasis-open.org/wss/2004/01/"
                           "oasis-200401-wss-username-token-profile-1.0#PasswordDigest";
const char kBase64Type[] = "http://docs.oasis-open.org/wss/2004/01/"
                           "oasis-200401-wss-soap-message-security-1.0#Base64Binary";

QString securityHeader(const Account& account)
{
    QByteArray nonce(16, '\0');
    for (char& c : nonce)
        c = char(QRandomGenerator::system()->bounded(256));
    // The time is shifted to the device's clock: with an offset of 90, 12:00:00 UTC here is sent
    // as 12:01:30. The same bytes go into the digest and into the Created element; if they
    // differed, the device would compute another digest and refuse the token.
    const QByteArray created = QDateTime::currentDateTimeUtc()
                                   .addSecs(account.clockOffsetSec)
                                   .toString(Qt::ISODateWithMs)
                                   .toLatin1();
    // The digest covers the raw nonce, while the element carries it in Base64. All values are
    // filled in by one arg call, so a %1 in the user name stays text. The s prefix is declared by
    // the envelope in soapCall.
    return QStringLiteral("<wsse:Security s:mustUnderstand=\"1\" xmlns:wsse=\"%1\" "
                          "xmlns:wsu=\"%2\"><wsse:UsernameToken><wsse:Username>%3</wsse:Username>"
                          "<wsse:Password Type=\"%4\">%5</wsse:Password>"
                          "<wsse:Nonce EncodingType=\"%6\">%7</wsse:Nonce>"
                          "<wsu:Created>%8</wsu:Created></wsse:UsernameToken></wsse:Security>")
        .arg(QLatin1String(kWsse), QLatin1String(kWsu),
             xmlEscaped(QString::fromStdString(account.user)), QLatin1String(kDigestType),
             QString::fromLatin1(passwordDigest(nonce, created, account.password)),
             QLatin1String(kBase64Type), QString::fromLatin1(nonce.toBase64()),
             QString::fromLatin1(created));
}

constexpr int kMaxFaultCodes = 8;
constexpr int kFaultReasonChars = 256;

// The fault's codes (SOAP 1.2 values and subcodes, or a SOAP 1.1 faultcode)
// and its reason, cleaned as every text from a device is before the log
// reads them.
void faultOf(const XmlNode& fault, QStringList& codes, QString& reason)
{
    // The limit keeps a device from filling the detail text with codes; a SOAP 1.1 faultcode is
    // still added after it, making nine at most.
    for (const XmlNode* v : fault.findAll(QStringLiteral("Value")))
        if (codes.size() < kMaxFaultCodes)
            codes << networkText(v->text, kNetworkInfoChars);
    const QString code11 = networkText(fault.childText(QStringLiteral("faultcode")),
                                       kNetworkInfoChars);
    if (!code11.isEmpty())
        codes << code11;
    if (const XmlNode* text = fault.find(QStringLiteral("Text")))
        reason = networkText(text->text, kFaultReasonChars);
    // The SOAP 1.1 faultstring is read only when no SOAP 1.2 Text gave a reason.
    if (reason.isEmpty())
        reason = networkText(fault.childText(QStringLiteral("faultstring")), kFaultReasonChars);
}

int codeOfFault(const QStringList& codes)
{
    const auto has = [&codes](const char* name) {
        for (const QString& c : codes) {
            // The prefix is the device's own choice, so only the local name counts:
            // ter:NotAuthorized gives NotAuthorized. Without a colon lastIndexOf returns -1 and
            // the whole code is kept.
            const QString local = c.mid(c.lastIndexOf(QLatin1Char(':')) + 1);
            if (local == QLatin1String(name))
                return true;
        }
        return false;
    };
    // Refused credentials are looked for first, so they win when a fault carries codes of both
    // groups. A fault with only s:Sender matches neither group and becomes OPERATION_FAILED.
    if (has("NotAuthorized") || has("FailedAuthentication") || has("InvalidSecurityToken"))
        return SvcErr::WRONG_PASSWORD;
    if (has("ActionNotSupported") || has("NoSuchService") || has("NotSupported"))
        return SvcErr::NOT_SUPPORTED;
    return SvcErr::OPERATION_FAILED;
}

} // namespace

// nonce is the raw bytes, not their Base64 form, and created the exact text sent. The 20 hash
// bytes become 28 characters.
QByteArray passwordDigest(const QByteArray& nonce, const QByteArray& created,
                          const std::string& password)
{
    return QCryptographicHash::hash(nonce + created + QByteArray::fromStdString(password),
                                    QCryptographicHash::Sha1)
        .toBase64();
}

SoapResult soapCall(const SoapRequest& request, const Account& account)
{
    SoapResult result;
    QString header = request.secured ? securityHeader(account) : QString();
    header += request.header;
    if (!header.isEmpty())
        header = QStringLiteral("<s:Header>") + header + QStringLiteral("</s:Header>");
    // The request's body and header go in unescaped, as they are XML already, so values placed in
    // them have to be escaped by the caller.
    const QString envelope =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                       "<s:Envelope xmlns:s=\"%1\" xmlns:tds=\"%2\" xmlns:trt=\"%3\" "
                       "xmlns:tptz=\"%4\" xmlns:tt=\"%5\">%6<s:Body>%7</s:Body></s:Envelope>")
            .arg(QLatin1String(kSoap12), QLatin1String(kDeviceNs), QLatin1String(kMediaNs),
                 QLatin1String(kPtzNs), QLatin1String(kSchemaNs), header, request.body);
    HttpRequest http;
    http.url = request.url;
    http.contentType = "application/soap+xml; charset=utf-8; action=\"" + request.action.toLatin1()
                       + "\"";
    http.body = envelope.toUtf8();
    http.timeoutMs = request.timeoutMs;
    http.cancel = request.cancel;
    // An unsecured request carries no account at all, neither in its header nor for HTTP
    // authentication.
    if (request.secured) {
        http.user = account.user;
        http.password = account.password;
        http.allowBasic = account.allowBasic;
    }
    const HttpAnswer answer = httpExchange(http);
    switch (answer.outcome) {
    // Ok says only that an HTTP answer was read; its status may still be an error, which is judged
    // further down.
    case HttpAnswer::Outcome::Ok: break;
    case HttpAnswer::Outcome::NoAnswer:
    case HttpAnswer::Outcome::Forbidden:
        result.code = SvcErr::NETWORK_ERROR;
        result.detail = answer.error;
        return result;
    case HttpAnswer::Outcome::NotHttp:
        result.code = SvcErr::NOT_ONVIF;
        result.detail = answer.error;
        return result;
    case HttpAnswer::Outcome::BasicRefused:
        result.code = SvcErr::BASIC_AUTH_REFUSED;
        result.detail = answer.error;
        return result;
    case HttpAnswer::Outcome::TooLarge:
        result.code = SvcErr::OPERATION_FAILED;
        result.detail = answer.error;
        return result;
    }
    XmlNode root;
    QString parseError;
    const bool envelopeRead = !answer.body.isEmpty() && parseXml(answer.body, root, &parseError)
                              && root.name == QLatin1String("Envelope")
                              && (root.ns == QLatin1String(kSoap12)
                                  || root.ns == QLatin1String(kSoap11));
    // body points into root, which has to outlive it; the result gets its own copy at the end.
    const XmlNode* body = envelopeRead ? root.child(QStringLiteral("Body")) : nullptr;
    if (!body) {
        // A refusal before any SOAP is read is a refusal all the same.
        if (answer.status == 401) {
            result.code = SvcErr::WRONG_PASSWORD;
            result.detail = QStringLiteral("HTTP 401");
            return result;
        }
        result.code = SvcErr::NOT_ONVIF;
        result.detail = QStringLiteral("HTTP %1 without a SOAP envelope%2")
                            .arg(answer.status)
                            .arg(parseError.isEmpty() ? QString()
                                                      : QStringLiteral(": ") + parseError);
        return result;
    }
    // The fault is read before the HTTP status is judged, since SOAP faults usually arrive with
    // status 400 or 500 and their codes tell more than the number.
    if (const XmlNode* fault = body->child(QStringLiteral("Fault"))) {
        QStringList codes;
        QString reason;
        faultOf(*fault, codes, reason);
        result.code = codeOfFault(codes);
        result.detail = QStringLiteral("fault %1 (%2)").arg(codes.join(QLatin1Char('/')), reason);
        // A fault of no meaning of its own reaches the page as the generic
        // code: its reason stays here.
        if (result.code == SvcErr::OPERATION_FAILED)
            svcLog(3, "svc/onvif", __LINE__,
                   QStringLiteral("Device at %1 answered %2 with HTTP %3: %4")
                       .arg(request.url.host(), request.action.section(QLatin1Char('/'), -1),
                            QString::number(answer.status), result.detail));
        return result;
    }
    if (answer.status == 401) {
        result.code = SvcErr::WRONG_PASSWORD;
        result.detail = QStringLiteral("HTTP 401");
        return result;
    }
    if (answer.status < 200 || answer.status >= 300) {
        result.code = SvcErr::OPERATION_FAILED;
        result.detail = QStringLiteral("HTTP %1").arg(answer.status);
        return result;
    }
    result.body = *body;
    return result;
}

} // namespace onvif
} // namespace svc
