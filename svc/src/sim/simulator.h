#pragma once

// The device simulator of the embedded site: it seeds the store with the site
// of the settings on a fresh data folder, and plays the devices' behaviour
// (status changes) on a library thread.

namespace svc {

class Core;

class Simulator
{
public:
    explicit Simulator(Core& core);
    ~Simulator();

    int start();
    void stop();

private:
    Core& m_core;
};

} // namespace svc
