#pragma once

// One SOAP 1.2 exchange with a real device: the envelope, the WS-Security
// UsernameToken (password digest over a fresh nonce and the device's own
// time) and what the answer means as a library code. The password is used
// for the digest only; neither it nor the digest is logged.

#include "onvif/xml_tree.h"

#include <QString>
#include <QUrl>

#include <atomic>
#include <string>

namespace svc {
namespace onvif {

// The namespaces of the requests' bodies (prefixes tds, trt, tptz, tt).
extern const char* const kDeviceNs;
extern const char* const kMediaNs;
extern const char* const kPtzNs;
extern const char* const kEventsNs;
extern const char* const kDeviceIoNs;
extern const char* const kImagingNs; // declared by each request's body (timg)
extern const char* const kMedia2Ns;  // declared by each request's body (tr2)
extern const char* const kSchemaNs;

struct Account
{
    std::string user;
    std::string password;
    // The device's clock minus this computer's, in seconds: a device refuses
    // a token whose time is far from its own.
    long long clockOffsetSec = 0;
    // HTTP Basic on a connection without TLS sends the password readable:
    // given only where the device's record allows it.
    bool allowBasic = false;
};

struct SoapRequest
{
    QUrl url;
    QString action; // the operation's action URI
    QString body;   // the Body's content, with the prefixes above
    bool secured = true;
    int timeoutMs = 5000;
    // Header blocks beside the security one (WS-Addressing for a
    // subscription), each declaring its own namespaces.
    QString header;
    // Set by another thread: the exchange ends at once, as without an answer.
    const std::atomic<bool>* cancel = nullptr;
};

struct SoapResult
{
    // 0; NETWORK_ERROR (no answer), WRONG_PASSWORD (refused credentials),
    // NOT_ONVIF (an answer that is not a SOAP envelope), NOT_SUPPORTED (the
    // device does not offer the operation), OPERATION_FAILED (another fault
    // or an answer too large).
    int code = 0;
    XmlNode body;   // the Body element
    QString detail; // the fault or the failure, for the log
};

SoapResult soapCall(const SoapRequest& request, const Account& account);

// The UsernameToken digest: base64(SHA-1(nonce + created + password)).
QByteArray passwordDigest(const QByteArray& nonce, const QByteArray& created,
                          const std::string& password);

} // namespace onvif
} // namespace svc
