#pragma once

// WS-Discovery of real cameras: a Probe for NetworkVideoTransmitter sent by
// UDP to port 3702 (multicast on each IPv4 interface, or unicast to given
// addresses), and the ProbeMatches that answer it within the probe's time.
// An answer that is not well-formed, too large, meant for another probe,
// without a usable service address or late is dropped with a log line.

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <QUrl>

#include <functional>
#include <vector>

namespace svc {
namespace onvif {

struct ProbeAnswer
{
    QString endpoint; // the device's endpoint reference ("urn:uuid:...")
    QString address;  // IPv4 of its device service
    int port = 80;
    QUrl deviceUrl;
    // From its scopes.
    QString name;
    QString hardware;
    QString location;
};

struct ProbeTargets
{
    bool multicast = false;
    std::vector<quint32> unicast; // IPv4 addresses, host order
};

// Sends the probes (only to addresses reach.h allows) and hands each new
// answer to onAnswer, on the discovery thread, for waitMs; then done() runs
// there. Answers that come later are dropped with a log line, as long as
// the discovery socket stays open (a while after the last probe). 0, or
// NETWORK_ERROR when no socket could be opened (done() runs all the same).
int startProbe(const ProbeTargets& targets, int waitMs,
               std::function<void(const ProbeAnswer&)> onAnswer, std::function<void()> done);

// The answers a datagram holds and the probe it answers (its RelatesTo);
// false with the reason when it is to be dropped.
bool readProbeMatches(const QByteArray& datagram, const QHostAddress& sender, QString& relatesTo,
                      std::vector<ProbeAnswer>& out, QString& why);

} // namespace onvif
} // namespace svc
