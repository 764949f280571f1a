/*
 * One background thread accepts, reads, records and answers connections strictly one at a time, so
 * an answer that goes on and on holds up later clients until its own leaves or the server is
 * destroyed. The constructor listens before it starts that thread, so a client may connect as soon
 * as port() is known. The recorded heads and bodies are shared with the test's thread under the
 * mutex, and m_stop ends the loops.
 */
#pragma once

// An HTTP server for a test on 127.0.0.1 that answers each connection with
// the next of its scripted answers (the last one again once they run out),
// as a camera in the field may: any bytes, trickled, endless, or nothing.
// It keeps the heads of the requests it read, and their bodies.

#include <QByteArray>
#include <QList>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace HalvernTest {

class CannedHttp
{
public:
    // An answer's bytes, or one of these.
    static QByteArray trickle() { return "@trickle"; } // a valid head, one byte at a time
    static QByteArray endless() { return "@endless"; } // chunks for ever
    static QByteArray hangUp() { return "@close"; }    // closes without a byte

    explicit CannedHttp(QList<QByteArray> answers)
        : m_answers(std::move(answers))
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        // The port in the address is left at zero, so the system picks a free one and
        // getsockname() reads it back. If a step fails, no thread starts and port() stays 0.
        if (::bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0
            || ::listen(m_listen, 16) != 0
            || ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            return;
        m_port = ntohs(a.sin_port);
        m_thread = std::thread([this] { run(); });
    }
    ~CannedHttp()
    {
        // The thread polls and accepts on m_listen, so it is joined before that socket closes.
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        ::close(m_listen);
    }
    CannedHttp(const CannedHttp&) = delete;
    CannedHttp& operator=(const CannedHttp&) = delete;

    int port() const { return m_port; }
    QList<QByteArray> requests() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }
    QList<QByteArray> bodies() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_bodies;
    }

private:
    bool wait(int fd, short events, int ms)
    {
        pollfd p{fd, events, 0};
        return ::poll(&p, 1, ms) > 0 && (p.revents & events);
    }

    // The head; the body, as long as Content-Length says, into body.
    QByteArray readRequest(int fd, QByteArray& body)
    {
        QByteArray in;
        for (;;) {
            // A client silent for two seconds, or one that closes early, gives back what has come
            // so far, with no body; run() still records and answers it.
            if (m_stop || !wait(fd, POLLIN, 2000))
                return in;
            char buf[4096];
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0)
                return in;
            in.append(buf, int(n));
            const int end = in.indexOf("\r\n\r\n");
            if (end < 0)
                continue;
            const QByteArray head = in.left(end).toLower();
            const int at = head.indexOf("content-length:");
            // The name with its colon is 15 bytes long, so the number runs from at + 15 to the
            // next CR.
            const int length =
                at < 0 ? 0 : head.mid(at + 15, head.indexOf('\r', at) - at - 15).trimmed().toInt();
            // With a head of 60 bytes and a length of 5, this waits for 69 bytes: the blank line
            // takes four.
            if (in.size() >= end + 4 + length) {
                body = in.mid(end + 4, length);
                return in.left(end);
            }
        }
    }

    bool send(int fd, const QByteArray& bytes)
    {
        // MSG_NOSIGNAL turns a departed client into a failed send; a SIGPIPE would end the test
        // program.
        return ::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL)
               == ssize_t(bytes.size());
    }

    void answer(int fd, const QByteArray& script)
    {
        using namespace std::chrono_literals;
        if (script == hangUp())
            return;
        if (script == trickle()) {
            const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n";
            // The 43 bytes of head take about two seconds, then repeat as body.
            for (int i = 0; !m_stop && send(fd, head.mid(i % head.size(), 1)); ++i)
                std::this_thread::sleep_for(50ms);
            return;
        }
        if (script == endless()) {
            send(fd, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
            // The size line is hexadecimal: 10000 is the 65536 bytes that follow.
            const QByteArray chunk = "10000\r\n" + QByteArray(0x10000, '<') + "\r\n";
            while (!m_stop && send(fd, chunk)) {
            }
            return;
        }
        send(fd, script);
    }

    void run()
    {
        int served = 0;
        while (!m_stop) {
            // The short wait lets the loop notice m_stop even when nobody connects.
            if (!wait(m_listen, POLLIN, 50))
                continue;
            const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
                continue;
            QByteArray body;
            const QByteArray head = readRequest(fd, body);
            {
                // Recorded before answering, so a test that has its answer finds the request here.
                std::lock_guard<std::mutex> lock(m_mutex);
                m_requests << head;
                m_bodies << body;
            }
            // Two answers serve connections as 0, 1, 1, 1; an empty list gives index -1, hence an
            // empty answer.
            answer(fd, m_answers.value(std::min(served++, int(m_answers.size()) - 1)));
            ::shutdown(fd, SHUT_WR);
            ::close(fd);
        }
    }

    QList<QByteArray> m_answers;
    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    QList<QByteArray> m_requests;
    QList<QByteArray> m_bodies;
    std::thread m_thread;
};

} // namespace HalvernTest
