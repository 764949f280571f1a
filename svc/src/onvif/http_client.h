#pragma once

// One blocking HTTP exchange with a real camera's service, through libcurl's
// easy interface on the calling library thread: no proxy, no redirect, an
// address the [Onvif] setting allows (a name's resolved addresses too), one
// time limit from connect to the last byte, a bound on what is read, and
// HTTP digest authentication when the device asks for it; Basic only over
// TLS or where the device's record allows the password to cross readable.

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <atomic>
#include <string>

namespace svc {
namespace onvif {

struct HttpRequest
{
    QUrl url; // http or https
    QByteArray method = "POST";
    QByteArray contentType;
    QByteArray body;
    // Answers an authentication challenge with these; empty: a challenge is
    // the answer.
    std::string user;
    std::string password;
    bool allowBasic = false; // Basic without TLS too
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
        // The device asks for Basic authentication only, on a connection
        // without TLS, and may not be sent the password that way.
        BasicRefused,
    };
    Outcome outcome = Outcome::NoAnswer;
    int status = 0;
    QByteArray contentType;
    QByteArray body;
    QString error; // why, for the log
};

HttpAnswer httpExchange(const HttpRequest& request);

} // namespace onvif
} // namespace svc
