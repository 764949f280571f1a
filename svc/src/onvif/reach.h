#pragma once

// Where the library may send anything to a real camera: the [Onvif]
// setting of the data folder. Every exchange with a device (its SOAP
// services, discovery probes) asks here first, so that a data folder set to
// the loopback never sends a packet to another address, whatever a device
// answers about itself.

#include <QHostAddress>
#include <QString>

namespace svc {
namespace onvif {

// Whether a real device at this host (an IPv4 address, or a name where the
// setting allows any address) may be reached.
bool mayReach(const QString& host);
bool mayReach(const QHostAddress& address);

// Whether real devices are reached at all.
bool reachOn();

} // namespace onvif
} // namespace svc
