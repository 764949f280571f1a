#include "onvif/http_client.h"

#include "base/auth_challenge.h"
#include "base/curl_lib.h"
#include "base/log.h"
#include "onvif/reach.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QSet>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <mutex>

namespace svc {
namespace onvif {
namespace {

constexpr size_t kMaxHeaderBytes = 32 * 1024;

// What the callbacks gather of one exchange.
struct Transfer
{
    qint64 maxBody = 0;
    QByteArray body;
    bool tooLarge = false;
    size_t headerBytes = 0;
    bool headersTooLarge = false;
    // The schemes the last answer's WWW-Authenticate headers offer.
    bool offersBasic = false;
    bool offersDigest = false;
    bool refusedAddress = false;
    // Set by another thread: the exchange ends at libcurl's next progress
    // call (about once a second while it waits, and with every read).
    const std::atomic<bool>* cancel = nullptr;
    bool cancelled = false;
};

size_t onBody(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (qint64(t->body.size()) + qint64(n) > t->maxBody) {
        t->tooLarge = true;
        return 0; // ends the transfer
    }
    t->body.append(data, int(n));
    return n;
}

size_t onHeader(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    t->headerBytes += n;
    if (t->headerBytes > kMaxHeaderBytes) {
        t->headersTooLarge = true;
        return 0;
    }
    const QByteArray line = QByteArray(data, int(n)).trimmed();
    // Each answer's head starts with its status line: a 100 or the first
    // 401 of an authentication round says nothing of the next one.
    if (line.startsWith("HTTP/")) {
        t->offersBasic = false;
        t->offersDigest = false;
        t->headerBytes = n;
        return n;
    }
    const int colon = line.indexOf(':');
    if (colon > 0 && line.left(colon).trimmed().toLower() == "www-authenticate") {
        // One header may list several challenges ("Basic realm=..., Digest ...").
        for (const AuthChallenge& c : authChallengesIn(line.mid(colon + 1).trimmed())) {
            t->offersBasic = t->offersBasic || c.scheme == "basic";
            t->offersDigest = t->offersDigest || c.scheme == "digest";
        }
    }
    return n;
}

// What is read counts whether or not it is kept: an answer libcurl drops
// unseen (the body of one it asks again after) is bounded all the same.
int onProgress(void* user, curl_off_t, curl_off_t received, curl_off_t, curl_off_t)
{
    auto* t = static_cast<Transfer*>(user);
    if (received > t->maxBody) {
        t->tooLarge = true;
        return 1; // ends the transfer
    }
    if (t->cancel && t->cancel->load()) {
        t->cancelled = true;
        return 1;
    }
    return 0;
}

// The reach check on the address libcurl is about to connect to, a name's
// resolved addresses included.
curl_socket_t onOpenSocket(void* user, curlsocktype purpose, curl_sockaddr* address)
{
    auto* t = static_cast<Transfer*>(user);
    QHostAddress to;
    if (purpose == CURLSOCKTYPE_IPCXN)
        to.setAddress(&address->addr);
    if (to.isNull() || !mayReach(to)) {
        t->refusedAddress = true;
        return CURL_SOCKET_BAD;
    }
    return ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

// A refusal of Basic is told once per device address while the library runs:
// a camera checked every second would otherwise fill the log.
void logBasicRefusedOnce(const QUrl& url)
{
    static std::mutex mutex;
    static QSet<QString> told;
    const QString where = url.host() + QLatin1Char(':') + QString::number(url.port(80));
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (told.contains(where))
            return;
        told.insert(where);
    }
    svcLog(3, "svc/onvif", __LINE__,
           QStringLiteral("Device at %1 asks for Basic authentication without TLS: the password "
                          "is not sent (its record does not allow it to cross readable)")
               .arg(where));
}

class Easy
{
public:
    explicit Easy(const CurlLib& lib)
        : m_lib(lib)
        , m_handle(lib.easy_init())
    {}
    ~Easy()
    {
        if (m_headers)
            m_lib.slist_free_all(m_headers);
        if (m_handle)
            m_lib.easy_cleanup(m_handle);
    }
    Easy(const Easy&) = delete;
    Easy& operator=(const Easy&) = delete;

    CURL* handle() const { return m_handle; }
    template<typename T> void set(CURLoption option, T value)
    {
        m_lib.easy_setopt(m_handle, option, value);
    }
    void header(const QByteArray& line)
    {
        m_headers = m_lib.slist_append(m_headers, line.constData());
    }
    curl_slist* headers() const { return m_headers; }

private:
    const CurlLib& m_lib;
    CURL* m_handle;
    curl_slist* m_headers = nullptr;
};

HttpAnswer failed(HttpAnswer::Outcome outcome, const QString& why)
{
    HttpAnswer a;
    a.outcome = outcome;
    a.error = why;
    return a;
}

HttpAnswer::Outcome outcomeOf(CURLcode rc)
{
    switch (rc) {
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_BAD_CONTENT_ENCODING: return HttpAnswer::Outcome::NotHttp;
    default: return HttpAnswer::Outcome::NoAnswer;
    }
}

} // namespace

HttpAnswer httpExchange(const HttpRequest& request)
{
    const QString scheme = request.url.scheme();
    const bool tls = scheme == QLatin1String("https");
    if ((scheme != QLatin1String("http") && !tls) || request.url.host().isEmpty()
        || !request.url.userInfo().isEmpty())
        return failed(HttpAnswer::Outcome::Forbidden, QStringLiteral("not an http address"));
    if (!mayReach(request.url.host()))
        return failed(HttpAnswer::Outcome::Forbidden,
                      QStringLiteral("the address is outside what the [Onvif] setting allows"));
    const CurlLib& lib = curlLib("The cameras' HTTP");
    if (!lib.loaded)
        return failed(HttpAnswer::Outcome::NoAnswer, QStringLiteral("libcurl is not available"));
    Easy easy(lib);
    if (!easy.handle())
        return failed(HttpAnswer::Outcome::NoAnswer, QStringLiteral("libcurl has no handle"));

    Transfer t;
    t.maxBody = request.maxAnswerBytes;
    t.cancel = request.cancel;
    char error[CURL_ERROR_SIZE] = {0};
    const QByteArray url = request.url.toString(QUrl::FullyEncoded).toLatin1();
    const QByteArray user = QByteArray::fromStdString(request.user);
    const QByteArray password = QByteArray::fromStdString(request.password);
    const long timeoutMs = std::max(1, request.timeoutMs);
    easy.set(CURLOPT_URL, url.constData());
    easy.set(CURLOPT_PROTOCOLS_STR, "http,https");
    easy.set(CURLOPT_FOLLOWLOCATION, 0L);
    // No proxy, whatever the environment says: the camera is reached
    // directly or not at all.
    easy.set(CURLOPT_PROXY, "");
    easy.set(CURLOPT_NOPROXY, "*");
    easy.set(CURLOPT_NOSIGNAL, 1L);
    easy.set(CURLOPT_TIMEOUT_MS, timeoutMs);
    easy.set(CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    easy.set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t(request.maxAnswerBytes));
    easy.set(CURLOPT_ERRORBUFFER, error);
    easy.set(CURLOPT_WRITEFUNCTION, onBody);
    easy.set(CURLOPT_WRITEDATA, &t);
    easy.set(CURLOPT_HEADERFUNCTION, onHeader);
    easy.set(CURLOPT_HEADERDATA, &t);
    easy.set(CURLOPT_XFERINFOFUNCTION, onProgress);
    easy.set(CURLOPT_XFERINFODATA, &t);
    easy.set(CURLOPT_NOPROGRESS, 0L);
    easy.set(CURLOPT_OPENSOCKETFUNCTION, onOpenSocket);
    easy.set(CURLOPT_OPENSOCKETDATA, &t);
    easy.set(CURLOPT_USERAGENT, "Halvern");
    if (request.method == "POST" || !request.body.isEmpty()) {
        easy.set(CURLOPT_POST, 1L);
        easy.set(CURLOPT_POSTFIELDS, request.body.constData());
        easy.set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
    } else {
        easy.set(CURLOPT_HTTPGET, 1L);
    }
    // One request each: a camera's SOAP answer fits in one, and a 100
    // Continue round would cost the time-out's share for nothing.
    easy.header("Expect:");
    if (!request.contentType.isEmpty())
        easy.header("Content-Type: " + request.contentType);
    easy.set(CURLOPT_HTTPHEADER, easy.headers());
    QElapsedTimer clock;
    clock.start();
    const auto perform = [&]() {
        t.body.clear();
        t.headerBytes = 0;
        const CURLcode rc = lib.easy_perform(easy.handle());
        if (t.refusedAddress)
            return failed(HttpAnswer::Outcome::Forbidden,
                          QStringLiteral("the address is outside what the [Onvif] setting allows"));
        if (t.tooLarge || rc == CURLE_FILESIZE_EXCEEDED)
            return failed(
                HttpAnswer::Outcome::TooLarge,
                QStringLiteral("the answer is larger than %1 bytes").arg(request.maxAnswerBytes));
        if (t.headersTooLarge)
            return failed(
                HttpAnswer::Outcome::NotHttp,
                QStringLiteral("an answer head larger than %1 bytes").arg(kMaxHeaderBytes));
        // The error text names the failing step, never the account.
        if (rc != CURLE_OK)
            return failed(outcomeOf(rc),
                          QString::fromUtf8(error[0] ? error : lib.easy_strerror(rc)));
        HttpAnswer a;
        a.outcome = HttpAnswer::Outcome::Ok;
        long status = 0;
        lib.easy_getinfo(easy.handle(), CURLINFO_RESPONSE_CODE, &status);
        a.status = int(status);
        char* type = nullptr;
        if (lib.easy_getinfo(easy.handle(), CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type)
            a.contentType = QByteArray(type);
        a.body = t.body;
        return a;
    };
    // The request goes whole without credentials first, as most cameras
    // take their account in the SOAP header: libcurl's own first round for
    // an authentication scheme would send it empty, which those cameras
    // answer with a fault. A 401 is then answered on the same handle, which
    // kept the challenge: digest always, Basic only where the password cannot
    // be read on the way or the device's record accepts that it can.
    HttpAnswer a = perform();
    if (a.outcome != HttpAnswer::Outcome::Ok || a.status != 401 || request.user.empty())
        return a;
    const bool basicAllowed = tls || request.allowBasic;
    long answerWith = 0;
    if (t.offersDigest)
        answerWith = CURLAUTH_DIGEST;
    else if (t.offersBasic && basicAllowed)
        answerWith = CURLAUTH_BASIC;
    if (t.offersBasic && !t.offersDigest && !basicAllowed) {
        logBasicRefusedOnce(request.url);
        a.outcome = HttpAnswer::Outcome::BasicRefused;
        a.error = QStringLiteral("the device asks for Basic authentication without TLS");
        return a;
    }
    const qint64 left = timeoutMs - clock.elapsed();
    if (answerWith == 0 || left <= 0)
        return a;
    easy.set(CURLOPT_TIMEOUT_MS, long(left));
    easy.set(CURLOPT_CONNECTTIMEOUT_MS, long(left));
    easy.set(CURLOPT_HTTPAUTH, answerWith);
    easy.set(CURLOPT_USERNAME, user.constData());
    easy.set(CURLOPT_PASSWORD, password.constData());
    a = perform();
    return a;
}

} // namespace onvif
} // namespace svc
