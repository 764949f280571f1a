#include "sim/simulator.h"

#include "core/core.h"

namespace svc {

Simulator::Simulator(Core& core)
    : m_core(core)
{
}

Simulator::~Simulator()
{
    stop();
}

int Simulator::start()
{
    return 0;
}

void Simulator::stop()
{
}

} // namespace svc
