// Discovery of the devices on the site's network that the site does not hold
// yet: the simulated devices of the settings answer probes, one notification
// per device, on the bus thread.

#include "svc_discovery.h"

#include "common_util.h"
#include "core/core.h"
#include "core/log.h"
#include "core/observer_list.h"
#include "discovery_hooks.h"
#include "svc_errors.h"

#include <QString>

#include <atomic>

namespace {

std::atomic<svc::ProbeHook> g_probeHook{nullptr};

// The observers of discovery answers.
struct Discovery : svc::FamilyState
{
    explicit Discovery(svc::Core& core)
        : observers(core.bus())
    {}
    svc::ObserverList<IObserver<CDiscoveryBean>> observers;
};

svc::ObserverList<IObserver<CDiscoveryBean>>& observers(svc::Core& core)
{
    return core.family<Discovery>().observers;
}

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

// Answers of every simulated device whose address lies in [low, high].
int probe(unsigned int low, unsigned int high)
{
    if (const svc::ProbeHook hook = g_probeHook.load())
        hook();
    svc::Core& core = svc::core();
    if (!core.started())
        return SvcErr::SYSTEM_FAILED;
    for (const svc::SimDiscoverable& d : core.settings().discoverable) {
        const unsigned int ip = CCommonUtil::ToULongIp(d.address);
        if (ip < low || ip > high)
            continue;
        observers(core).notifyAll([answer = answerOf(d)](IObserver<CDiscoveryBean>* obs) {
            CDiscoveryBean copy = answer;
            obs->Update(&copy);
        });
    }
    return 0;
}

} // namespace

void svc::setProbeHookForTests(ProbeHook hook)
{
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
    return probe(0, 0xffffffffu);
}

int SvcDiscovery::DevOnvifDiscovery(unsigned int startIp, unsigned int endIp)
{
    if (startIp == 0 || endIp == 0 || startIp > endIp) {
        svcLog(3, "svc/discovery", __LINE__,
               QStringLiteral("Invalid probe range %1-%2").arg(startIp).arg(endIp));
        return SvcErr::INVALID_PARAM;
    }
    return probe(startIp, endIp);
}

std::string SvcDiscovery::MakeupDevCamName(int kind, const std::string& model,
                                           const std::string& address)
{
    Q_UNUSED(kind);
    if (model.empty())
        return address;
    return model + "_" + address;
}
