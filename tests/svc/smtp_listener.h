#pragma once

// A tiny SMTP server on the loopback address for mail tests: it speaks just
// enough of the protocol for one client (220, EHLO/HELO 250, MAIL/RCPT 250,
// DATA 354, "." 250, QUIT 221) and keeps every message it accepted. It runs
// on the thread that owns it, so the sender must run on another one.

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

class SmtpListener
{
public:
    struct Message
    {
        QString from;
        QStringList recipients;
        QByteArray data;
        qint64 atMs = 0; // when the end of data arrived

        QByteArray header(const QByteArray& name) const
        {
            for (const QByteArray& line : data.split('\n')) {
                if (line.trimmed().isEmpty())
                    break;
                if (line.toLower().startsWith(name.toLower() + ":"))
                    return line.mid(name.size() + 1).trimmed();
            }
            return QByteArray();
        }
        // The subject, decoded from its encoded word when it is one.
        QString subject() const
        {
            const QByteArray s = header("Subject");
            if (s.startsWith("=?UTF-8?B?") && s.endsWith("?="))
                return QString::fromUtf8(QByteArray::fromBase64(s.mid(10, s.size() - 12)));
            return QString::fromUtf8(s);
        }
        // The body, decoded from base64 when the message says so.
        QString body() const
        {
            const int at = data.indexOf("\r\n\r\n");
            const QByteArray raw = at < 0 ? QByteArray() : data.mid(at + 4);
            if (header("Content-Transfer-Encoding").toLower() == "base64")
                return QString::fromUtf8(QByteArray::fromBase64(raw));
            return QString::fromUtf8(raw);
        }
    };

    SmtpListener()
    {
        m_clock.start();
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection())
                serve(s);
        });
    }

    quint16 port() const { return m_server.serverPort(); }
    QList<Message> messages() const { return m_messages; }
    // Messages whose subject contains this text are refused at the end of data.
    void refuseSubject(const QString& text) { m_refuse = text; }
    int refused() const { return m_refusedCount; }
    // Conversations the client has ended with QUIT.
    int quits() const { return m_quits; }

private:
    void serve(QTcpSocket* s)
    {
        auto state = std::make_shared<Session>();
        s->write("220 test.local ESMTP\r\n");
        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, state] {
            state->buffer += s->readAll();
            int nl;
            while ((nl = state->buffer.indexOf("\r\n")) >= 0) {
                const QByteArray line = state->buffer.left(nl);
                state->buffer.remove(0, nl + 2);
                handle(s, *state, line);
            }
        });
    }

    struct Session
    {
        QByteArray buffer;
        bool inData = false;
        Message current;
    };

    void handle(QTcpSocket* s, Session& st, const QByteArray& line)
    {
        if (st.inData) {
            if (line != ".") {
                st.current.data += (line.startsWith("..") ? line.mid(1) : line) + "\r\n";
                return;
            }
            st.inData = false;
            st.current.atMs = m_clock.elapsed();
            if (!m_refuse.isEmpty() && st.current.subject().contains(m_refuse)) {
                ++m_refusedCount;
                s->write("554 refused\r\n");
            } else {
                m_messages << st.current;
                s->write("250 queued\r\n");
            }
            st.current = Message();
            return;
        }
        const QByteArray cmd = line.left(4).toUpper();
        if (cmd == "EHLO" || cmd == "HELO") {
            s->write("250 test.local\r\n");
        } else if (cmd == "MAIL") {
            st.current = Message();
            st.current.from = QString::fromUtf8(line.mid(10).trimmed());
            s->write("250 OK\r\n");
        } else if (cmd == "RCPT") {
            st.current.recipients << QString::fromUtf8(line.mid(8).trimmed());
            s->write("250 OK\r\n");
        } else if (cmd == "DATA") {
            st.inData = true;
            s->write("354 go ahead\r\n");
        } else if (cmd == "QUIT") {
            ++m_quits;
            s->write("221 bye\r\n");
            s->disconnectFromHost();
        } else if (cmd == "RSET" || cmd == "NOOP") {
            s->write("250 OK\r\n");
        } else {
            s->write("502 not implemented\r\n");
        }
    }

    QTcpServer m_server;
    QElapsedTimer m_clock;
    QList<Message> m_messages;
    QString m_refuse;
    int m_refusedCount = 0;
    int m_quits = 0;
};
