#pragma once

// Where the library's video code asks after the real cameras' streams: the
// ONVIF devices' answers (onvif_streams.h), or, in tests that have no ONVIF
// device, a table of endpoints the test sets up for channels it names.

#include "onvif/onvif_streams.h"
#include "svc_export.h"

#include <functional>

namespace svc {
namespace onvif {

bool realChannelStream(CHN_ID chnId, int stream, StreamEndpoint& out);
int realChannelStreamCount(CHN_ID chnId);
void reportRealStreamState(CHN_ID chnId, bool up);
int realDeviceDownCode(CHN_ID chnId);

// For tests: the channel plays, records and is recorded from the endpoints
// the lookup gives (false: not a real channel), and its stream reports go to
// report, in place of the ONVIF devices'. Empty functions remove it.
struct StreamLookupForTests
{
    std::function<bool(CHN_ID chnId, int stream, StreamEndpoint& out)> lookup;
    std::function<int(CHN_ID chnId)> count;
    std::function<void(CHN_ID chnId, bool up)> report;
};
HALVERN_SVC_EXPORT void setStreamLookupForTests(const StreamLookupForTests& lookup);
// Whether the tests' lookup makes the channel a real camera.
bool testLookupClaims(CHN_ID chnId);

} // namespace onvif
} // namespace svc
