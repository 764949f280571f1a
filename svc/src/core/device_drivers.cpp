/*
 * Finds the driver that answers for a device or channel id and tells whether it serves an
 * operation. A lookup tries the device's own entry, then the channel claims of the added drivers,
 * then the site's driver, and ends at a driver that refuses everything. One mutex guards these
 * tables, which hold plain pointers they don't own, so a driver has to be removed before it is
 * destroyed.
 */
#include "core/core.h"
#include "core/device_driver.h"

#include <algorithm>

namespace svc {

namespace {

// The driver of a library whose drivers are not registered (a core made only
// to read records): it does nothing, so nothing reaches a device through it.
class NoDriver : public DeviceDriver
{
public:
    const char* name() const override { return "none"; }
    bool serves(DeviceOp) const override { return false; }
    bool makesUp(MadeUp) const override { return false; }
};

NoDriver& noDriver()
{
    static NoDriver none;
    return none;
}

} // namespace

void DeviceDrivers::setSite(DeviceDriver* driver)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_site = driver;
}

void DeviceDrivers::add(DeviceDriver* driver, std::function<bool(CHN_ID)> claimsChannel)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_others.emplace_back(driver, std::move(claimsChannel));
}

// Devices that were entered for the driver are not left without one: their next lookup falls
// through to the claims or the site's driver.
void DeviceDrivers::remove(DeviceDriver* driver)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_site == driver)
        m_site = nullptr;
    m_others.erase(std::remove_if(m_others.begin(), m_others.end(),
                                  [driver](const auto& o) { return o.first == driver; }),
                   m_others.end());
    for (auto it = m_devices.begin(); it != m_devices.end();)
        it = it->second == driver ? m_devices.erase(it) : std::next(it);
}

void DeviceDrivers::serve(DEV_ID id, DeviceDriver* driver)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_devices[id] = driver;
}

void DeviceDrivers::forget(DEV_ID id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_devices.erase(id);
}

DeviceDriver& DeviceDrivers::of(long long id)
{
    // Bits above the low 32 mark a channel: 7 >> 32 is 0, a device; 4294967303 >> 32 is 1, a
    // channel.
    const bool channel = (id >> 32) != 0;
    const DEV_ID device = channel ? SvcDeviceOfChannel(id) : id;
    std::vector<std::pair<DeviceDriver*, std::function<bool(CHN_ID)>>> claims;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A device's own entry wins over claims; claims are asked in the order the drivers were
        // added.
        auto it = m_devices.find(device);
        if (it != m_devices.end())
            return *it->second;
        if (channel)
            for (const auto& o : m_others)
                if (o.second)
                    claims.push_back(o);
        if (claims.empty())
            return m_site ? *m_site : noDriver();
    }
    // Asked outside the lock: a claim may take locks of its own.
    for (const auto& o : claims)
        if (o.second(id))
            return *o.first;
    // Read under a fresh lock, as the site's driver may have changed while the claims were asked.
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_site ? *m_site : noDriver();
}

int DeviceDrivers::check(long long id, DeviceOp op)
{
    return of(id).serves(op) ? 0 : int(SvcErr::NOT_SUPPORTED);
}

DeviceDriver& driverOf(long long id)
{
    Core* c = existingCore();
    return c ? c->drivers().of(id) : noDriver();
}

int deviceServes(long long id, DeviceOp op)
{
    return driverOf(id).serves(op) ? 0 : int(SvcErr::NOT_SUPPORTED);
}

} // namespace svc
