#pragma once

namespace svc {

// Makes the site's digest on a library thread of its own, so that the first
// tree a login shows finds it made.
void prepareSiteDigest();

} // namespace svc
