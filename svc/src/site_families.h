#pragma once

// The parts of the simulated site that belong to the families above the
// simulator: the face cameras and terminals, the plate cameras, the walls'
// power switching and the scene plans left running. The facade makes this
// engine right after the simulator's, so it starts once the site is seeded
// and stops before the simulator does.

#include "core/core.h"
#include "face_generator.h"
#include "plate_generator.h"

namespace svc {

class SiteFamilies : public Engine
{
public:
    explicit SiteFamilies(Core& core)
        : m_core(core)
        , m_faces(core)
        , m_plates(core)
    {}

    const char* name() const override { return "Site families"; }
    int start() override;
    void stop() override;

private:
    Core& m_core;
    FaceGenerator m_faces;
    PlateGenerator m_plates;
};

} // namespace svc
