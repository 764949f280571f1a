#pragma once

// The engine of the real devices: what the library knows of them while it
// runs (loaded from the store at the start, kept as devices are added,
// edited and deleted), the thread that checks them by the [Onvif] period,
// one thread per device that sends its PTZ moves in order, and the patrols.
// Whoever starts the library makes it first (Core::engine), so that it
// starts and stops with the library.

#include "core/core.h"
#include "onvif/onvif_driver.h"

#include <memory>

namespace svc {
namespace onvif {

class RealDevices : public Engine
{
public:
    explicit RealDevices(Core& core);
    ~RealDevices() override;

    const char* name() const override { return "RealDevices"; }
    int start() override;
    void stop() override;

    struct State;
    State& state() { return *m_state; }
    OnvifDriver& driver() { return m_driver; }

private:
    OnvifDriver m_driver;
    std::unique_ptr<State> m_state;
};

} // namespace onvif
} // namespace svc
