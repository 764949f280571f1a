#pragma once

// How a channel's stored configuration changes what the simulated camera
// sends: its streams' resolution, frame rate and bit rate, the picture's
// brightness and the OSD texts drawn into it.

#include "media/test_picture.h"
#include "sim/site_settings.h"
#include "svc_types.h"

namespace svc {

// The stream as the channel's encoding sets it; the site's settings for a
// channel that was never configured.
SimStream channelStream(CHN_ID chnId, int stream);
// Fills the picture's brightness and OSD labels from the channel's record.
void applyChannelLook(CHN_ID chnId, media::PictureInfo& info);

} // namespace svc
