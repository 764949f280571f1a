/*
 * Answers the media layer from the shared state of the real devices and keeps nothing itself. Each
 * lookup fills a local device and channel, and a failed one becomes false, 0 or no action, so
 * callers can ask about any channel.
 */
#include "onvif/onvif_streams.h"

#include "core/device_store.h"
#include "onvif/real_devices.h"
#include "onvif/real_state.h"
#include "svc_errors.h"

#include <QUrl>

#include <algorithm>

namespace svc {
namespace onvif {

bool channelStream(CHN_ID chnId, int stream, StreamEndpoint& out)
{
    RealDevice dev;
    RealChannel chn;
    if (!realState().channel(chnId, dev, chn) || chn.streams.empty())
        return false;
    // With two streams, 5 gives index 1 and -1 gives 0; out.stream tells which was chosen. The
    // list must not be empty here, or the upper limit would fall below the lower.
    const int index = std::clamp(stream, 0, int(chn.streams.size()) - 1);
    const StreamProfile& p = chn.streams[size_t(index)];
    // Credentials inside the camera's address are removed; the device record's go separately.
    QUrl uri(p.uri, QUrl::StrictMode);
    uri.setUserInfo(QString());
    out = StreamEndpoint();
    out.uri = uri.toString(QUrl::FullyEncoded).toStdString();
    out.user = dev.user;
    out.password = dev.password;
    out.transport = dev.transport;
    out.allowBasic = dev.allowBasicAuth;
    out.stream = index;
    out.width = p.width;
    out.height = p.height;
    out.encoding = p.encoding.toStdString();
    out.snapshotUri = p.snapshot.toStdString();
    return true;
}

int channelStreamCount(CHN_ID chnId)
{
    RealDevice dev;
    RealChannel chn;
    if (!realState().channel(chnId, dev, chn))
        return 0;
    // Five streams count as 3; none read yet counts as 0.
    return std::min(3, int(chn.streams.size()));
}

void reportStreamState(CHN_ID chnId, bool up)
{
    RealDevice dev;
    RealChannel chn;
    RealDevices::State& s = realState();
    if (up || !s.channel(chnId, dev, chn))
        return;
    // The device's state is its ONVIF service's, not its stream's: a stream
    // that failed only asks for a check now, which says whether the device
    // still answers and takes the account.
    s.checkSoon(dev.id);
}

// Other states say nothing a pane should show, hence 0.
int downCodeOfStatus(int status)
{
    switch (status) {
    case SvcErr::WRONG_PASSWORD:
    case SvcErr::BASIC_AUTH_REFUSED:
    case SvcErr::DEVICE_RESTARTING: return status;
    default: return 0;
    }
}

int deviceDownCode(CHN_ID chnId)
{
    RealDevice dev;
    RealChannel chn;
    if (!realState().channel(chnId, dev, chn))
        return 0;
    return downCodeOfStatus(dev.status);
}

} // namespace onvif
} // namespace svc
