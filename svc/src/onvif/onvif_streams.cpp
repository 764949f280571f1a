#include "onvif/onvif_streams.h"

namespace svc {
namespace onvif {

// No real device is known until the ONVIF device service adds one.
bool isRealChannel(CHN_ID)
{
    return false;
}

bool channelStream(CHN_ID, int, StreamEndpoint&)
{
    return false;
}

int channelStreamCount(CHN_ID)
{
    return 0;
}

void reportStreamState(CHN_ID, bool) {}

} // namespace onvif
} // namespace svc
