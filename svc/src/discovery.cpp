// Discovery of the devices on the site's network that the site does not hold
// yet: the simulated devices of the settings answer probes, one notification
// per device, on the bus thread; where the [Onvif] setting allows, real
// cameras answer a WS-Discovery probe too, merged with them.

#include "svc_discovery.h"

#include "base/log.h"
#include "common_util.h"
#include "core/core.h"
#include "core/observer_list.h"
#include "core/secrets.h"
#include "discovery_hooks.h"
#include "onvif/discovery_probe.h"
#include "onvif/real_devices.h"
#include "store/store.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "svc_types.h"
#include "user_accounts.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <set>

namespace {

// Read with one load() into a local at each use, so the null test and the call see the same
// pointer even if the hook is replaced in between.
std::atomic<svc::ProbeHook> g_probeHook{nullptr};

// "Device IP conflict."
constexpr int kAddressConflict = SvcErr::ADDRESS_CONFLICT;

// The observers of discovery answers, and the devices on the network as they
// stand now: a device moved to another address answers there.
struct Discovery : svc::FamilyState
{
    // The list starts as a copy of the settings' devices. An address change edits this copy alone,
    // so the settings keep the addresses they were loaded with.
    explicit Discovery(svc::Core& core)
        : observers(core.bus())
        , devices(core.settings().discoverable)
    {}
    svc::ObserverList<IObserver<CDiscoveryBean>> observers;
    // Guards devices. Code that walks or edits the vector directly holds it; code that only needs
    // to read takes a snapshot() instead.
    std::mutex mutex;
    std::vector<svc::SimDiscoverable> devices;

    // Returns a copy, so a caller can go through the devices and post notifications without
    // holding the lock. The copy does not follow later address changes.
    std::vector<svc::SimDiscoverable> snapshot()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return devices;
    }
};

svc::ObserverList<IObserver<CDiscoveryBean>>& observers(svc::Core& core)
{
    return core.family<Discovery>().observers;
}

// Fills only what a simulated device reports about itself. devClass, kind, deviceId and protocol
// stay at the bean's defaults here; the blocking search sets them afterwards for its own results.
CDiscoveryBean answerOf(const svc::SimDiscoverable& d)
{
    CDiscoveryBean b;
    b.address = d.address;
    b.port = d.port;
    b.model = d.model;
    b.serial = d.serial;
    b.type = d.type;
    b.version = d.devClass == 8 ? "V1.3.0 build 260812" : "V5.7.3 build 260930";
    b.config = QStringLiteral("%1 channel(s)").arg(d.channelCount).toStdString();
    b.identifier = "urn:uuid:" + d.serial;
    return b;
}

// Whether the simulated site answers at this address: a real answer from
// there is the simulated device's.
bool simulatedAt(const svc::SiteSettings& site, const std::vector<svc::SimDiscoverable>& sim,
                 const std::string& address)
{
    // The list passed in is checked before the settings because a device may have been moved: its
    // new address appears only in the list. A class lookup in the settings below counts as a hit
    // when it is not negative.
    for (const svc::SimDiscoverable& d : sim)
        if (d.address == address)
            return true;
    return site.siteDeviceClassAt(address) >= 0 || site.networkDeviceClassAt(address) >= 0;
}

CDiscoveryBean answerOf(const svc::onvif::ProbeAnswer& a)
{
    CDiscoveryBean b;
    b.address = a.address.toStdString();
    b.port = a.port;
    b.model = a.hardware.toStdString();
    // Name and location are joined with a comma only when both are present, so a camera that sends
    // just one of them gets no stray separator.
    QString config = a.name;
    if (!a.location.isEmpty())
        config += (config.isEmpty() ? QString() : QStringLiteral(", ")) + a.location;
    b.config = config.toStdString();
    // Strips the nine characters of the prefix, the reverse of what the simulated answers do when
    // they build identifier from serial. An endpoint without the prefix is used whole as the
    // serial.
    QString serial = a.endpoint;
    if (serial.startsWith(QLatin1String("urn:uuid:")))
        serial = serial.mid(9);
    b.serial = serial.toStdString();
    b.identifier = a.endpoint.toStdString();
    b.type = "IPC";
    b.version = "ONVIF";
    b.devClass = DEVICE_TYPE_ENCODER;
    b.kind = DEV_SUB_IPC;
    b.protocol = 0;
    return b;
}

// The real probe's targets for [low, high]: the whole range unicast, or
// multicast for the automatic probe where the setting reaches the network.
// The loopback setting probes 127.0.0.1 alone automatically.
constexpr unsigned int kMostUnicastProbes = 4096;
// Returns false when no real probe is to run at all, and then leaves out untouched. With automatic
// set, low and high play no part: the target is multicast or the one loopback address.
bool realProbeTargets(unsigned int low, unsigned int high, bool automatic,
                      svc::onvif::ProbeTargets& out)
{
    const svc::SiteSettings::OnvifReach reach = svc::core().settings().onvifReach;
    if (reach == svc::SiteSettings::OnvifReach::Off)
        return false;
    if (automatic) {
        if (reach == svc::SiteSettings::OnvifReach::Network)
            out.multicast = true;
        else
            out.unicast.push_back(0x7f000001u);
        return true;
    }
    if (high - low >= kMostUnicastProbes) {
        svcLog(3, "svc/discovery", __LINE__,
               QStringLiteral("Probe range of %1 addresses; the first %2 are probed")
                   .arg(qulonglong(high) - low + 1)
                   .arg(kMostUnicastProbes));
        high = low + kMostUnicastProbes - 1;
    }
    // Where the setting keeps the probe on the loopback, a segment's
    // addresses beyond it get no packet.
    const bool loopbackOnly = reach == svc::SiteSettings::OnvifReach::Loopback;
    for (unsigned long long ip = low; ip <= high; ++ip)
        if (!loopbackOnly || (ip >> 24) == 127)
            out.unicast.push_back(static_cast<quint32>(ip));
    return true;
}

// Answers of every simulated device whose address lies in [low, high], and
// of the real cameras the setting lets the probe reach.
int probe(unsigned int low, unsigned int high, bool automatic)
{
    if (const svc::ProbeHook hook = g_probeHook.load())
        hook();
    svc::Core& core = svc::core();
    if (!core.started())
        return SvcErr::SYSTEM_FAILED;
    // The simulated answers and the later filtering of real ones use this same snapshot, so a real
    // answer is judged by the addresses as they stood when the probe began.
    const std::vector<svc::SimDiscoverable> sim = core.family<Discovery>().snapshot();
    for (const svc::SimDiscoverable& d : sim) {
        if (d.address.empty())
            continue; // a GB28181 device does not answer these probes
        const unsigned int ip = CCommonUtil::ToULongIp(d.address);
        if (ip < low || ip > high)
            continue;
        // The answer is captured by value because the notification can run after this loop has
        // moved on. Update takes a non-const pointer, so each observer gets its own copy and
        // cannot alter what the next one sees.
        observers(core).notifyAll([answer = answerOf(d)](IObserver<CDiscoveryBean>* obs) {
            CDiscoveryBean copy = answer;
            obs->Update(&copy);
        });
    }
    // The simulated answers are already posted at this point, so having no real targets is still a
    // success.
    svc::onvif::ProbeTargets targets;
    if (!realProbeTargets(low, high, automatic, targets))
        return 0;
    // Does not wait for the cameras: the callback reports them as they answer and no completion
    // callback is given. A return of 0 therefore says nothing about whether a device was found.
    // The callback owns its copy of sim, as it can outlive this call.
    svc::onvif::startProbe(
        targets, core.settings().onvifProbeWaitMs,
        [sim](const svc::onvif::ProbeAnswer& a) {
            svc::Core& c = svc::core();
            if (simulatedAt(c.settings(), sim, a.address.toStdString())) {
                svcLog(3, "svc/discovery", __LINE__,
                       QStringLiteral("Answer of %1 dropped: the simulated site answers there")
                           .arg(a.address));
                return;
            }
            // Recorded before the observers are told, so an observer that acts on the answer comes
            // after the record. Answers dropped above are not recorded.
            svc::onvif::rememberProbeAnswer(a);
            observers(c).notifyAll([answer = answerOf(a)](IObserver<CDiscoveryBean>* obs) {
                CDiscoveryBean copy = answer;
                obs->Update(&copy);
            });
        },
        nullptr);
    return 0;
}

// The real cameras' answers for the blocking search, waited for.
std::vector<CDiscoveryBean> realAnswers(unsigned int low, unsigned int high, bool automatic,
                                        const std::vector<svc::SimDiscoverable>& sim)
{
    // Collects answers in locals that the callbacks reach by reference. That holds only because
    // this function does not return before the completion callback has set done.
    std::vector<CDiscoveryBean> found;
    svc::onvif::ProbeTargets targets;
    if (!realProbeTargets(low, high, automatic, targets))
        return found;
    std::mutex mutex;
    std::condition_variable doneCv;
    bool done = false;
    const svc::SiteSettings& site = svc::core().settings();
    svc::onvif::startProbe(
        targets, site.onvifProbeWaitMs,
        [&](const svc::onvif::ProbeAnswer& a) {
            if (simulatedAt(site, sim, a.address.toStdString()))
                return;
            svc::onvif::rememberProbeAnswer(a);
            std::lock_guard<std::mutex> lock(mutex);
            found.push_back(answerOf(a));
        },
        [&] {
            // Setting done and notifying under the lock keeps the waiter from waking, returning
            // and destroying doneCv while notify_all is still running.
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
            doneCv.notify_all();
        });
    std::unique_lock<std::mutex> lock(mutex);
    // The predicate covers spurious wake-ups and also a probe that finishes before the wait
    // begins, whose notification would otherwise be missed.
    doneCv.wait(lock, [&] { return done; });
    return found;
}

// Dotted decimal IPv4, four parts 0 to 255 without leading zeros.
bool validIpv4(const std::string& text)
{
    // An empty text splits into one empty part and so fails the count of four.
    const QStringList parts = QString::fromStdString(text).split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString& p : parts) {
        // The limit of three characters also keeps toInt below from overflowing. A lone "0" is
        // accepted, while "01" and "00" are not.
        if (p.isEmpty() || p.size() > 3 || (p.size() > 1 && p.startsWith(QLatin1Char('0'))))
            return false;
        // Digits are checked one by one because toInt would accept a sign: "-5" converts to -5,
        // which the upper limit alone would let through.
        for (QChar c : p)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        if (p.toInt() > 255)
            return false;
    }
    return true;
}

// An address a device can take: first octet 1 to 223 but not 127, unless
// the device lives on this machine's loopback (a camera's test stand in).
bool validDeviceIp(const std::string& text, bool loopback = false)
{
    if (!validIpv4(text))
        return false;
    const unsigned int first = CCommonUtil::ToULongIp(text) >> 24;
    return first >= 1 && first <= 223 && (first != 127 || loopback);
}

// A subnet mask: contiguous ones from the top, not all zero.
bool validMask(const std::string& text)
{
    if (!validIpv4(text))
        return false;
    const unsigned int m = CCommonUtil::ToULongIp(text);
    return m != 0 && ((~m + 1) & ~m) == 0;
}

} // namespace

// Copies the device under the lock, so the caller holds no reference into the list. out is left as
// it was when nothing matches.
bool svc::discoverableAt(const std::string& address, SimDiscoverable& out)
{
    Discovery& disc = core().family<Discovery>();
    std::lock_guard<std::mutex> lock(disc.mutex);
    for (const SimDiscoverable& d : disc.devices) {
        // An empty address must match nothing, since devices known only by their code have an
        // empty one and would otherwise be found.
        if (!address.empty() && d.address == address) {
            out = d;
            return true;
        }
    }
    return false;
}

bool svc::discoverableWithId(const std::string& deviceId, SimDiscoverable& out)
{
    Discovery& disc = core().family<Discovery>();
    std::lock_guard<std::mutex> lock(disc.mutex);
    for (const SimDiscoverable& d : disc.devices) {
        // The same guard the other way round: devices found at an address carry no code, so an
        // empty code must not match them.
        if (!deviceId.empty() && d.deviceId == deviceId) {
            out = d;
            return true;
        }
    }
    return false;
}

void svc::setProbeHookForTests(ProbeHook hook)
{
    // Passing null removes the hook.
    g_probeHook = hook;
}

int SvcDiscovery::DevOnvifAttachEvent(IObserver<CDiscoveryBean>* observer)
{
    if (!observer)
        return SvcErr::INVALID_PARAM;
    observers(svc::core()).add(observer);
    return 0;
}

int SvcDiscovery::DevOnvifDetachEvent(IObserver<CDiscoveryBean>* observer)
{
    if (!observer)
        return SvcErr::INVALID_PARAM;
    // An observer that goes after DelInstance has nothing left to detach from.
    if (svc::Core* core = svc::existingCore())
        observers(*core).removeAll(observer);
    return 0;
}

int SvcDiscovery::DevOnvifDiscovery()
{
    if (const int rc = svc::requireSession())
        return rc;
    // The range covers all addresses, so every simulated device with an address answers. The
    // automatic flag keeps real cameras from being probed one by one across it.
    return probe(0, 0xffffffffu, true);
}

int SvcDiscovery::DevOnvifDiscovery(unsigned int startIp, unsigned int endIp)
{
    if (const int rc = svc::requireSession())
        return rc;
    // Bounds are compared as numbers with the first octet highest. Equal bounds are valid and
    // probe a single address.
    if (startIp == 0 || endIp == 0 || startIp > endIp) {
        svcLog(3, "svc/discovery", __LINE__,
               QStringLiteral("Invalid probe range %1-%2").arg(startIp).arg(endIp));
        return SvcErr::INVALID_PARAM;
    }
    return probe(startIp, endIp, false);
}

bool SvcDiscovery::DevOnvifLoopbackOnly()
{
    // Asks for an existing core rather than creating one; without one, or before it has started,
    // the answer is false.
    svc::Core* core = svc::existingCore();
    return core && core->started()
           && core->settings().onvifReach == svc::SiteSettings::OnvifReach::Loopback;
}

// Validates the new address first, then takes one of two paths: a camera found by the real probe
// is handed to the ONVIF code with the caller's credentials, while a simulated device is checked
// and moved here, in the list that the next probes read.
int SvcDiscovery::DevOnvifModifyIpAddr(const CDeviceMarker& marker, const std::string& user,
                                       const std::string& password, const CDeviceAddrBean& address)
{
    if (const int rc = svc::requireRight(SvcRight::DEVICE_MANAGEMENT))
        return rc;
    svc::Core& core = svc::core();
    // A real camera found on this machine's loopback moves within it.
    const bool real = svc::onvif::foundByProbe(marker);
    const bool loopback = real && (CCommonUtil::ToULongIp(marker.address) >> 24) == 127;
    if (!validDeviceIp(address.address, loopback) || !validMask(address.mask)
        || !validDeviceIp(address.gateway, loopback))
        return SvcErr::INVALID_PARAM;
    const unsigned int ip = CCommonUtil::ToULongIp(address.address);
    const unsigned int mask = CCommonUtil::ToULongIp(address.mask);
    const unsigned int gateway = CCommonUtil::ToULongIp(address.gateway);
    // The address and the gateway are hosts of one subnet, not the same one.
    const auto hostPart = [mask](unsigned int a) { return a & ~mask; };
    if ((gateway & mask) != (ip & mask) || hostPart(ip) == 0 || hostPart(ip) == ~mask
        || hostPart(gateway) == 0 || hostPart(gateway) == ~mask || gateway == ip)
        return SvcErr::INVALID_PARAM;
    Discovery& disc = core.family<Discovery>();
    // Reads disc.devices without locking, so the caller must already hold disc.mutex. Locking
    // inside would deadlock, as std::mutex is not recursive.
    const auto taken = [&](const std::string& at) {
        for (const svc::SimDiscoverable& d : disc.devices)
            if (d.address == at)
                return true;
        return core.settings().siteDeviceClassAt(at) >= 0
               || core.settings().networkDeviceClassAt(at) >= 0;
    };
    if (real) {
        {
            // The lock covers only the conflict check and is released before the request to the
            // camera, so a slow device does not block other users of the list.
            std::lock_guard<std::mutex> lock(disc.mutex);
            // Keeping the current address is not a conflict, which lets a call change only the
            // mask or the gateway.
            if (address.address != marker.address && taken(address.address))
                return kAddressConflict;
        }
        return svc::onvif::modifyAddress(marker, user, password, address);
    }
    const std::string& hash = core.settings().discoveryPasswordHash;
    std::lock_guard<std::mutex> lock(disc.mutex);
    // The pointer leads into the vector, so it is used only while the lock above is held, which
    // lasts to the end of the function.
    svc::SimDiscoverable* target = nullptr;
    // Serial and address must both match, so a marker taken before the device moved no longer
    // finds it.
    for (svc::SimDiscoverable& d : disc.devices)
        if (d.serial == marker.serial && d.address == marker.address)
            target = &d;
    if (!target)
        return SvcErr::NOT_FOUND;
    // An empty stored hash refuses every password rather than accepting any. An unknown device has
    // already been reported by now, and an address conflict is revealed only to a caller with the
    // right credentials.
    if (user != core.settings().discoveryUser || hash.empty()
        || !svc::verifyPassword(hash, password)) {
        svcLog(3, "svc/discovery", __LINE__,
               QStringLiteral("Device %1 refused the credentials for an address change")
                   .arg(QString::fromStdString(marker.address)));
        return SvcErr::WRONG_PASSWORD;
    }
    if (address.address != target->address && taken(address.address))
        return kAddressConflict;
    svcLog(
        2, "svc/discovery", __LINE__,
        QStringLiteral("Device %1 moved to %2")
            .arg(QString::fromStdString(target->address), QString::fromStdString(address.address)));
    // Only the address is kept for a simulated device; its mask and gateway serve the validation
    // above.
    target->address = address.address;
    return 0;
}

int SvcDiscovery::DevOnvifGetGateway(const CDeviceMarker& marker, const std::string& user,
                                     const std::string& password, std::string& gateway)
{
    // Cleared before the checks, so a refused call does not leave an earlier gateway in the
    // caller's string.
    gateway.clear();
    if (const int rc = svc::requireRight(SvcRight::DEVICE_MANAGEMENT))
        return rc;
    if (!svc::onvif::foundByProbe(marker))
        return SvcErr::NOT_SUPPORTED;
    return svc::onvif::readGateway(marker, user, password, gateway);
}

// Blocking counterpart of the notifying probe: it gathers simulated devices, real cameras and the
// settings' network devices into one list, then marks those the site already holds.
int SvcDiscovery::DevDiscovery(DevSearchCond cond, std::list<CDiscoveryBean>& found)
{
    if (const int rc = svc::requireSession())
        return rc;
    found.clear();
    if (const svc::ProbeHook hook = g_probeHook.load())
        hook();
    svc::Core& core = svc::core();
    if (!core.started())
        return SvcErr::SYSTEM_FAILED;
    // Only "0" in both fields means the whole network. A single "0" counts as a range and then
    // fails the IPv4 check.
    const bool ranged = !(cond.startIp == "0" && cond.endIp == "0");
    unsigned int low = 0;
    unsigned int high = 0xffffffffu;
    if (ranged) {
        if (!validIpv4(cond.startIp) || !validIpv4(cond.endIp))
            return SvcErr::INVALID_PARAM;
        low = CCommonUtil::ToULongIp(cond.startIp);
        high = CCommonUtil::ToULongIp(cond.endIp);
        if (low > high)
            return SvcErr::INVALID_PARAM;
    }
    const auto inRange = [&](const std::string& address) {
        const unsigned int ip = CCommonUtil::ToULongIp(address);
        // Zero is excluded explicitly because an unranged search has low at 0 and would otherwise
        // accept it.
        return ip != 0 && ip >= low && ip <= high;
    };
    for (const svc::SimDiscoverable& d : core.family<Discovery>().snapshot()) {
        CDiscoveryBean b = answerOf(d);
        b.devClass = d.devClass;
        b.kind = d.type == "NVR"      ? DEV_SUB_NVR
                 : d.type == "ADU"    ? DEV_SUB_ADU_KV
                 : d.type == "ACCESS" ? DEV_SUB_ACCESS_TERMINAL
                                      : DEV_SUB_IPC;
        // A device with a code is listed only in an unranged search, and its address is cleared so
        // that the added check below goes by the code.
        if (!d.deviceId.empty()) {
            // Found by its device code on the platform, not at an address.
            if (ranged)
                continue;
            b.address.clear();
            b.identifier.clear();
            b.deviceId = d.deviceId;
            b.protocol = 2;
        } else if (!inRange(d.address)) {
            continue;
        }
        found.push_back(b);
    }
    // Real cameras where the setting lets the probe reach them.
    for (CDiscoveryBean& b : realAnswers(low, high, !ranged, core.family<Discovery>().snapshot()))
        found.push_back(std::move(b));
    // The further devices put on the site's network answer the private protocol.
    for (const auto& net : core.settings().networkDevices()) {
        if (!inRange(net.first))
            continue;
        CDiscoveryBean b;
        b.address = net.first;
        b.port = 8000;
        b.devClass = net.second;
        b.kind = net.second == DEVICE_TYPE_ACCESS    ? DEV_SUB_ACCESS_TERMINAL
                 : net.second == DEVICE_TYPE_DECODER ? DEV_SUB_DECODER_BY_ADDRESS
                                                     : DEV_SUB_IPC;
        b.type = net.second == DEVICE_TYPE_ACCESS    ? "ACCESS"
                 : net.second == DEVICE_TYPE_DECODER ? "ADU"
                                                     : "IPC";
        b.model = net.second == DEVICE_TYPE_ACCESS    ? "HN-AC2D"
                  : net.second == DEVICE_TYPE_DECODER ? "HN-DEC4"
                                                      : "HN-B4A";
        b.protocol = 1;
        found.push_back(b);
    }
    // The stored addresses and codes are read once into sets, so each found device costs a lookup
    // instead of a query.
    std::set<std::string> addresses;
    std::set<std::string> codes;
    const int rc = core.store().read([&](sqlite3* db) {
        svc::Statement st(db, "SELECT address, json_extract(extra, '$.deviceId') FROM devices");
        while (st.next()) {
            addresses.insert(st.text(0));
            codes.insert(st.text(1));
        }
        // The loop ends both at the last row and on an error; failed() tells the two apart.
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    if (rc != 0) {
        // A list whose added flags could not be determined is not handed out.
        found.clear();
        return rc;
    }
    // Devices with a code are matched by code, the others by address. Codes are looked up only
    // when not empty, so rows stored without one cannot cause a match.
    for (CDiscoveryBean& b : found)
        b.added = b.deviceId.empty() ? addresses.count(b.address) > 0 : codes.count(b.deviceId) > 0;
    svcLog(2, "svc/discovery", __LINE__,
           QStringLiteral("Search %1-%2 found %3 device(s)")
               .arg(QString::fromStdString(cond.startIp), QString::fromStdString(cond.endIp))
               .arg(found.size()));
    return 0;
}

std::string SvcDiscovery::MakeupDevCamName(int kind, const std::string& model,
                                           const std::string& address)
{
    Q_UNUSED(kind);
    if (model.empty())
        return address;
    return model + "_" + address;
}
