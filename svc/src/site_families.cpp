/*
 * Starts the plate and face generators with the site settings' rates, then wall power, scene plans
 * and wall sequences; stopping ends the generators.
 */
#include "site_families.h"

#include "core/site_settings.h"
#include "wall_panes.h"
#include "wall_store.h"

namespace svc {

int SiteFamilies::start()
{
    const SiteSettings& s = m_core.settings();
    m_plates.start(s.platesPerMinute);
    m_faces.start(s.faceCaptureMs, s.accessPassMs);
    startWallPower();
    resumeScenePlans();
    resumeWallSequences();
    return 0;
}

void SiteFamilies::stop()
{
    m_plates.stop();
    m_faces.stop();
}

} // namespace svc
