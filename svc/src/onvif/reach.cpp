/*
 * Decides from the current [Onvif] setting, read at each call, whether an address may be
 * contacted.
 */
#include "onvif/reach.h"

#include "core/core.h"

#include <QAbstractSocket>

namespace svc {
namespace onvif {

bool reachOn()
{
    return core().settings().onvifReach != SiteSettings::OnvifReach::Off;
}

bool mayReach(const QHostAddress& address)
{
    switch (core().settings().onvifReach) {
    case SiteSettings::OnvifReach::Off: return false;
    case SiteSettings::OnvifReach::Loopback:
        // Only literal IPv4 addresses of 127.0.0.0/8: a name would need a
        // resolver, which may ask another machine.
        return address.protocol() == QAbstractSocket::IPv4Protocol
               && (address.toIPv4Address() >> 24) == 127;
    // Only addresses of a single host pass, not broadcast or multicast.
    case SiteSettings::OnvifReach::Network:
        return !address.isNull() && address != QHostAddress(QHostAddress::Broadcast)
               && !address.isMulticast();
    }
    return false;
}

bool mayReach(const QString& host)
{
    if (host.isEmpty())
        return false;
    // A literal address takes the stricter overload. A name such as "localhost" passes only under
    // Network, and its resolved addresses still need checking.
    const QHostAddress address(host);
    if (!address.isNull())
        return mayReach(address);
    return core().settings().onvifReach == SiteSettings::OnvifReach::Network;
}

} // namespace onvif
} // namespace svc
