#pragma once

// A small blocking HTTP/1.1 client for the real cameras' SOAP services, run on
// the library's own threads: one request per connection, an overall time
// limit from connect to the last byte, a bound on what is read, and HTTP
// digest authentication when the device asks for it.

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <atomic>
#include <string>

namespace svc {
namespace onvif {

struct HttpRequest
{
    QUrl url; // http only
    QByteArray method = "POST";
    QByteArray contentType;
    QByteArray body;
    // Answers a digest challenge with these; empty: a challenge is the answer.
    std::string user;
    std::string password;
    int timeoutMs = 5000;
    qint64 maxAnswerBytes = 4 * 1024 * 1024;
    // Set by another thread: the exchange ends soon after, as NoAnswer. A
    // long poll (an event subscription's pull) must not hold up an exit.
    const std::atomic<bool>* cancel = nullptr;
};

struct HttpAnswer
{
    enum class Outcome {
        Ok,        // an HTTP answer, whatever its status
        NoAnswer,  // no connection, or nothing within the time limit
        NotHttp,   // something answered, but not HTTP
        TooLarge,  // an answer beyond the bound
        Forbidden, // the address is not one the library may reach
    };
    Outcome outcome = Outcome::NoAnswer;
    int status = 0;
    QByteArray contentType;
    QByteArray body;
    QByteArray digestChallenge; // a 401's WWW-Authenticate when it offers digest
    QString error;              // why, for the log
};

HttpAnswer httpExchange(const HttpRequest& request);

} // namespace onvif
} // namespace svc
