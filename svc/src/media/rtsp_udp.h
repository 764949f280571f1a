#pragma once

// A track's RTP and RTCP over UDP: a pair of ports on the local address of
// the stream's RTSP connection (a loopback server is answered on loopback),
// each connected to the server's own address once SETUP names its ports, so
// that the kernel drops whatever another host or port sends.

#include "media/rtsp_io.h"

#include <sys/socket.h>

#include <cstdint>
#include <functional>

namespace svc {
namespace media {

class UdpPort : public IoHandler
{
public:
    using Read = std::function<void(const uint8_t* data, size_t size)>;
    UdpPort(IoLoop* loop, std::function<bool()> finished, Read read);
    ~UdpPort() override;
    UdpPort(const UdpPort&) = delete;
    UdpPort& operator=(const UdpPort&) = delete;

    // Bound to local address at port (0: any); false when it is taken.
    bool bindTo(const sockaddr_storage& local, uint16_t port);
    uint16_t port() const { return m_port; }
    // Takes datagrams only from server (its address, port given; 0: any
    // port of it).
    bool listenTo(const sockaddr_storage& server, uint16_t serverPort);
    // Read from now on: what came before PLAY's answer waits in the socket.
    bool watch();
    void close();

    void onIo(uint32_t events) override;
    int64_t deadlineMs() const override { return -1; }
    void onTime(int64_t) override {}
    bool finished() const override { return m_finished(); }

private:
    IoLoop* m_loop;
    std::function<bool()> m_finished;
    Read m_read;
    int m_fd = -1;
    uint16_t m_port = 0;
    bool m_inLoop = false;
    sockaddr_storage m_server{};
    bool m_anyPort = false;
};

// Binds rtp and rtcp to a pair of ports, RTP's even and RTCP's the next;
// false when no pair was free.
bool bindPortPair(UdpPort& rtp, UdpPort& rtcp, const sockaddr_storage& local);

} // namespace media
} // namespace svc
