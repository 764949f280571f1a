/*
 * Turns a stream request into a running RtspSession on a shared I/O loop and gives the caller a
 * handle to close it. The address is checked and looked up on the caller's thread, since a lookup
 * may block; the rest runs on the loop. A bad address still yields a session, which carries the
 * failure, so openRtspStream never returns null.
 */
#include "media/rtsp_client.h"

#include "media/rtsp_io.h"
#include "media/rtsp_session.h"
#include "svc_errors.h"

#include <QUrl>

#include <arpa/inet.h>
#include <netdb.h>

#include <atomic>
#include <cstring>

namespace svc {
namespace media {

namespace {

// The owner's handle on a session. It pairs the ioAcquire of openRtspStream with exactly one
// ioRelease.
class RtspStream : public StreamSource
{
public:
    explicit RtspStream(std::shared_ptr<RtspSession> session)
        : m_session(std::move(session))
    {}
    ~RtspStream() override { close(); }

    void close() override
    {
        // A second close, such as the destructor's after an explicit one, must do nothing:
        // releasing twice would miscount the pool's streams and could stop loops others use.
        if (m_closed.exchange(true))
            return;
        // Before the release, which may tell the loop to quit; work posted earlier still runs
        // ahead of that quit.
        m_session->closeFromOwner();
        ioRelease(m_session->loop());
    }

private:
    std::shared_ptr<RtspSession> m_session;
    std::atomic<bool> m_closed{false};
};

// The request's host as an address: numeric ones as they stand, a name
// looked up. 0 when it has none.
socklen_t addressOf(const QUrl& url, sockaddr_storage* address)
{
    std::memset(address, 0, sizeof *address);
    const QByteArray host = url.host().toUtf8();
    const quint16 port = quint16(url.port(554));
    // v4 and v6 are two views of the same storage; the family decides which one counts.
    auto* v4 = reinterpret_cast<sockaddr_in*>(address);
    if (inet_pton(AF_INET, host.constData(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(port);
        return sizeof(sockaddr_in);
    }
    auto* v6 = reinterpret_cast<sockaddr_in6*>(address);
    if (inet_pton(AF_INET6, host.constData(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(port);
        return sizeof(sockaddr_in6);
    }
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.constData(), nullptr, &hints, &found) != 0 || !found)
        return 0;
    socklen_t length = 0;
    if (found->ai_addrlen <= sizeof *address) {
        std::memcpy(address, found->ai_addr, found->ai_addrlen);
        length = found->ai_addrlen;
        // The lookup was given no service, so the port is still to be filled in.
        if (address->ss_family == AF_INET)
            v4->sin_port = htons(port);
        else if (address->ss_family == AF_INET6)
            v6->sin6_port = htons(port);
        else
            length = 0;
    }
    freeaddrinfo(found);
    return length;
}

} // namespace

std::unique_ptr<StreamSource> openRtspStream(const StreamRequest& request,
                                             std::shared_ptr<StreamReceiver> receiver)
{
    const QUrl url(request.uri, QUrl::StrictMode);
    sockaddr_storage address{};
    socklen_t length = 0;
    int failure = 0;
    QString why;
    if (!url.isValid() || url.scheme().compare(QLatin1String("rtsp"), Qt::CaseInsensitive)
        || url.host().isEmpty() || url.port(554) <= 0) {
        failure = SvcErr::NOT_SUPPORTED;
        why = QStringLiteral("not an rtsp:// address");
    } else {
        length = addressOf(url, &address);
        if (length == 0) {
            failure = SvcErr::IO_FAILED;
            why = QStringLiteral("its host has no address");
        }
    }
    // Taken even after a failure, because close() releases it in every case.
    IoLoop* loop = ioAcquire();
    auto session = std::make_shared<RtspSession>(request, std::move(receiver), loop, address,
                                                 length, failure, why);
    // The lambda keeps the session alive until begin has run, which may be before this function
    // returns.
    ioPost(loop, [session] { session->begin(); });
    return std::make_unique<RtspStream>(session);
}

} // namespace media
} // namespace svc
