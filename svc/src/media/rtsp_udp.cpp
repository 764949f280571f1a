#include "media/rtsp_udp.h"

#include <netinet/in.h>
#include <sys/epoll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <new>

namespace svc {
namespace media {

namespace {

// Datagrams a wake-up takes from one port before the loop's others.
constexpr int kDatagramsAtOnce = 64;
constexpr size_t kDatagramBytes = 65536; // an IP datagram's most
// Room for a key picture's burst of packets between two wake-ups.
constexpr int kReceiveBuffer = 2 * 1024 * 1024;
constexpr int kPairTries = 32;

void setPort(sockaddr_storage* address, uint16_t port)
{
    if (address->ss_family == AF_INET)
        reinterpret_cast<sockaddr_in*>(address)->sin_port = htons(port);
    else
        reinterpret_cast<sockaddr_in6*>(address)->sin6_port = htons(port);
}

socklen_t lengthOf(const sockaddr_storage& address)
{
    return address.ss_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
}

bool sameHost(const sockaddr_storage& a, const sockaddr_storage& b)
{
    if (a.ss_family != b.ss_family)
        return false;
    if (a.ss_family == AF_INET)
        return reinterpret_cast<const sockaddr_in&>(a).sin_addr.s_addr
               == reinterpret_cast<const sockaddr_in&>(b).sin_addr.s_addr;
    return std::memcmp(&reinterpret_cast<const sockaddr_in6&>(a).sin6_addr,
                       &reinterpret_cast<const sockaddr_in6&>(b).sin6_addr, sizeof(in6_addr))
           == 0;
}

} // namespace

UdpPort::UdpPort(IoLoop* loop, std::function<bool()> finished, Read read)
    : m_loop(loop)
    , m_finished(std::move(finished))
    , m_read(std::move(read))
{}

UdpPort::~UdpPort()
{
    close();
}

bool UdpPort::bindTo(const sockaddr_storage& local, uint16_t port)
{
    close();
    m_fd = ::socket(local.ss_family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        return false;
    sockaddr_storage address = local;
    setPort(&address, port);
    if (::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), lengthOf(address)) < 0) {
        close();
        return false;
    }
    socklen_t length = sizeof address;
    getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = address.ss_family == AF_INET
                 ? ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port)
                 : ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port);
    const int size = kReceiveBuffer;
    setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    return true;
}

bool UdpPort::listenTo(const sockaddr_storage& server, uint16_t serverPort)
{
    if (m_fd < 0)
        return false;
    m_server = server;
    m_anyPort = serverPort == 0;
    if (m_anyPort)
        return true;
    sockaddr_storage address = server;
    setPort(&address, serverPort);
    return ::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), lengthOf(address)) == 0;
}

bool UdpPort::watch()
{
    if (m_fd < 0 || m_inLoop)
        return m_inLoop;
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.ptr = static_cast<IoHandler*>(this);
    m_inLoop = epoll_ctl(ioEpollFd(m_loop), EPOLL_CTL_ADD, m_fd, &ev) == 0;
    return m_inLoop;
}

void UdpPort::close()
{
    if (m_fd < 0)
        return;
    if (m_inLoop)
        epoll_ctl(ioEpollFd(m_loop), EPOLL_CTL_DEL, m_fd, nullptr);
    m_inLoop = false;
    ::close(m_fd);
    m_fd = -1;
}

void UdpPort::onIo(uint32_t)
{
    // The I/O thread's, made at its first datagram: an array of that size
    // in thread-local storage would be given to every thread of the process
    // (the library is loaded with it), zeroed at each one's start, 64 KB of
    // memory a thread of the client's fifty and more, not only the loops'.
    thread_local std::unique_ptr<uint8_t[]> datagram;
    if (!datagram)
        datagram.reset(new (std::nothrow) uint8_t[kDatagramBytes]);
    uint8_t* const buffer = datagram.get();
    if (!buffer)
        return;
    for (int i = 0; i < kDatagramsAtOnce && m_fd >= 0; ++i) {
        sockaddr_storage from{};
        socklen_t fromLength = sizeof from;
        const ssize_t n = ::recvfrom(m_fd, buffer, kDatagramBytes, MSG_TRUNC,
                                     reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return; // drained (or an ICMP error of an earlier send: nothing to read)
        }
        if (size_t(n) > kDatagramBytes)
            continue; // longer than any RTP packet: not one
        if (m_anyPort && !sameHost(from, m_server))
            continue; // the server named no port: its address at least
        m_read(buffer, size_t(n));
    }
}

bool bindPortPair(UdpPort& rtp, UdpPort& rtcp, const sockaddr_storage& local)
{
    for (int i = 0; i < kPairTries; ++i) {
        if (!rtp.bindTo(local, 0))
            return false;
        const uint16_t port = rtp.port();
        if (port % 2 == 0 && port < 65535 && rtcp.bindTo(local, uint16_t(port + 1)))
            return true;
        rtp.close();
    }
    return false;
}

} // namespace media
} // namespace svc
