#pragma once

// How a channel's stored configuration changes what the simulated camera
// sends: its streams' resolution, frame rate and bit rate, the picture's
// brightness and the OSD texts drawn into it.

#include "base/test_picture.h"
#include "core/site_settings.h"
#include "svc_types.h"

#include <cstddef>
#include <type_traits>

namespace svc {

// The kinds of a channel's configuration records in the store (table
// channel_config, one row per kind holding the record's bytes).
enum ChannelRecordKind {
    KIND_IMAGE = 1,
    KIND_ENCODE = 2,
    KIND_OSD_CONTENT = 3,
    KIND_OSD_STYLE = 4,
    KIND_TEMPERATURE = 5,
};

// Reads the channel's record of this kind into out; false when there is
// none, or one of another size than the record's.
bool loadChannelRecord(CHN_ID chnId, int kind, void* out, std::size_t size);
template<class T> bool loadChannelRecord(CHN_ID chnId, int kind, T& out)
{
    static_assert(std::is_trivially_copyable<T>::value, "stored as its bytes");
    return loadChannelRecord(chnId, kind, &out, sizeof(T));
}

// The stream as the channel's encoding sets it; the site's settings for a
// channel that was never configured.
SimStream channelStream(CHN_ID chnId, int stream);
// Fills the picture's brightness and OSD labels from the channel's record.
void applyChannelLook(CHN_ID chnId, media::PictureInfo& info);

} // namespace svc
