#pragma once

// The challenges a server's WWW-Authenticate headers offer, read the one
// way for the cameras' RTSP and HTTP alike.

#include <QByteArray>
#include <QVector>

namespace svc {

// One WWW-Authenticate challenge.
struct AuthChallenge
{
    QByteArray scheme; // lower case: "digest", "basic", ...
    QByteArray realm;
    QByteArray nonce;
    QByteArray opaque;
    QByteArray algorithm; // as given
    bool qopAuth = false;
    bool stale = false;
};
// The challenges of one WWW-Authenticate value: a server may list several
// in one header, comma-separated ("Basic realm=\"a\", Digest realm=...").
// Bounded: at most a few challenges, and parameters, a header.
QVector<AuthChallenge> authChallengesIn(const QByteArray& value);

} // namespace svc
