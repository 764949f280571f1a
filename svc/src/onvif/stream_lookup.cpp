/*
 * Answers for real cameras' streams either from a table set by a test or from the ONVIF devices.
 * Lookups and reports first take the table through testLookup. While one is set, the devices are
 * not asked at all, even for channels it does not claim.
 */
#include "onvif/stream_lookup.h"

#include <memory>
#include <mutex>

namespace svc {
namespace onvif {

namespace {

std::mutex g_lookupMutex;
std::shared_ptr<const StreamLookupForTests> g_lookup;

std::shared_ptr<const StreamLookupForTests> testLookup()
{
    // Returns a shared copy, so the callbacks run outside the mutex and a table replaced meanwhile
    // lives until they end.
    std::lock_guard<std::mutex> lock(g_lookupMutex);
    return g_lookup;
}

} // namespace

void setStreamLookupForTests(const StreamLookupForTests& lookup)
{
    std::lock_guard<std::mutex> lock(g_lookupMutex);
    g_lookup = lookup.lookup ? std::make_shared<const StreamLookupForTests>(lookup) : nullptr;
}

bool realChannelStream(CHN_ID chnId, int stream, StreamEndpoint& out)
{
    if (const auto t = testLookup())
        return t->lookup(chnId, stream, out);
    return channelStream(chnId, stream, out);
}

bool testLookupClaims(CHN_ID chnId)
{
    StreamEndpoint unused;
    const auto t = testLookup();
    return t && t->lookup(chnId, 0, unused);
}

int realChannelStreamCount(CHN_ID chnId)
{
    if (const auto t = testLookup()) {
        StreamEndpoint unused;
        if (!t->lookup(chnId, 0, unused))
            return 0;
        // Without a count function a claimed channel has one stream.
        return t->count ? t->count(chnId) : 1;
    }
    return channelStreamCount(chnId);
}

void reportRealStreamState(CHN_ID chnId, bool up)
{
    if (const auto t = testLookup()) {
        if (t->report)
            t->report(chnId, up);
        return;
    }
    reportStreamState(chnId, up);
}

int realDeviceDownCode(CHN_ID chnId)
{
    if (testLookup())
        return 0;
    return deviceDownCode(chnId);
}

} // namespace onvif
} // namespace svc
