#pragma once

// What an RTSP server asks of a client before it serves a stream: one
// DESCRIBE without credentials, its answer read as far as its headers (a
// camera's answer is input: bounded in size and time). The stream's reader
// answers the challenge of its own connection as it is offered (Digest
// before Basic, and Basic alone when nothing else is offered) and cannot be
// told to refuse Basic, so a password that must not cross the network
// readable is held back by looking first.

#include <QString>

#include <functional>

namespace svc {
namespace media {

enum class RtspChallenge {
    NONE,       // the server answered without asking for an account
    DIGEST,     // it offers Digest (whatever else it offers)
    BASIC_ONLY, // it offers Basic and no Digest
    OTHER,      // it asks for an account in a way the reader cannot answer
    NO_ANSWER,  // no connection, or no readable answer within the time-out
};

// Asks the server of uri (rtsp://host[:port]/path, without credentials);
// stopped is asked while it waits and ends the wait at once.
RtspChallenge probeRtspChallenge(const QString& uri, int timeoutMs,
                                 const std::function<bool()>& stopped);

// Parses an answer's status line and headers (what probeRtspChallenge read).
RtspChallenge rtspChallengeOf(const QByteArray& head);

} // namespace media
} // namespace svc
