#include "onvif/device_reading.h"

#include "base/log.h"
#include "svc_errors.h"

#include <QDateTime>

#include <algorithm>

namespace svc {
namespace onvif {
namespace {

constexpr size_t kMaxChannels = 64;
constexpr size_t kStreamsPerChannel = 3;

void logReadFailure(const QUrl& url, const QString& detail)
{
    svcLog(3, "svc/onvif", __LINE__,
           QStringLiteral("Device at %1: %2").arg(url.toString(QUrl::RemoveUserInfo), detail));
}

// A stream or snapshot address on the device's own host, without
// credentials in it (the library hands the account over on its own, and a
// URI is shown and logged); empty, logged, when it cannot be one.
QString heldAddress(const QUrl& deviceUrl, const QString& uri, const QStringList& schemes,
                    const QString& what)
{
    QString why;
    const QUrl url = heldToDevice(uri, deviceUrl, schemes, &why);
    if (url.isEmpty()) {
        logReadFailure(deviceUrl, QStringLiteral("%1 refused: %2").arg(what, why));
        return QString();
    }
    return url.toString(QUrl::FullyEncoded);
}

// The relays and inputs: a camera without them (or one that refuses to say)
// is added with none, the reason logged.
void readPorts(DeviceLink& link, DeviceReading& out)
{
    if (link.getRelayOutputs(out.relays) != 0) {
        logReadFailure(link.deviceUrl,
                       QStringLiteral("no alarm outputs read (%1)").arg(link.lastDetail()));
        out.relays.clear();
    }
    if (link.getDigitalInputs(out.inputs) != 0) {
        logReadFailure(link.deviceUrl,
                       QStringLiteral("no alarm inputs read (%1)").arg(link.lastDetail()));
        out.inputs.clear();
    }
}

} // namespace

std::vector<MediaProfile> streamOrder(const std::vector<MediaProfile>& profiles)
{
    const auto area = [](const MediaProfile& p) { return qint64(p.width) * p.height; };
    std::vector<MediaProfile> rest = profiles;
    std::vector<MediaProfile> out;
    // The first of the largest, of the smallest, then of the largest left:
    // ties keep the camera's order.
    const auto take = [&](bool largest) {
        auto best = rest.begin();
        for (auto it = rest.begin(); it != rest.end(); ++it)
            if (largest ? area(*it) > area(*best) : area(*it) < area(*best))
                best = it;
        out.push_back(*best);
        rest.erase(best);
    };
    if (!rest.empty())
        take(true);
    if (!rest.empty())
        take(false);
    while (!rest.empty())
        take(true);
    return out;
}

QUrl deviceServiceUrl(const QString& host, int port)
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(host);
    if (port > 0 && port != 80)
        url.setPort(port);
    url.setPath(QStringLiteral("/onvif/device_service"));
    return url;
}

int readClockOffset(DeviceLink& link, long long& offsetSec)
{
    long long deviceUtc = 0;
    const int rc = link.getSystemDateAndTime(deviceUtc);
    if (rc == 0)
        offsetSec = deviceUtc - QDateTime::currentSecsSinceEpoch();
    return rc;
}

int readDeviceAt(const QUrl& deviceUrl, const Account& account, int timeoutMs, DeviceReading& out)
{
    out = DeviceReading();
    DeviceLink link;
    link.deviceUrl = deviceUrl;
    link.timeoutMs = timeoutMs;
    link.account = account;
    link.account.clockOffsetSec = 0;
    long long offset = 0;
    int rc = readClockOffset(link, offset);
    if (rc == SvcErr::NETWORK_ERROR || rc == SvcErr::NOT_ONVIF) {
        logReadFailure(deviceUrl, link.lastDetail());
        return rc;
    }
    // A device that keeps its time to those who log in is asked the rest
    // with this computer's time.
    if (rc != 0)
        logReadFailure(deviceUrl, link.lastDetail());
    link.account.clockOffsetSec = rc == 0 ? offset : 0;
    out.clockOffsetSec = link.account.clockOffsetSec;
    if ((rc = link.getDeviceInformation(out.info)) != 0 || (rc = link.getServices()) != 0) {
        logReadFailure(deviceUrl, link.lastDetail());
        return rc;
    }
    out.deviceUrl = deviceUrl;
    out.mediaUrl = link.mediaUrl;
    out.ptzUrl = link.ptzUrl;
    out.eventsUrl = link.eventsUrl;
    out.deviceIoUrl = link.deviceIoUrl;
    if (out.mediaUrl.isEmpty()) {
        logReadFailure(deviceUrl, QStringLiteral("no media service"));
        return SvcErr::NOT_SUPPORTED;
    }
    std::vector<MediaProfile> profiles;
    if ((rc = link.getProfiles(profiles)) != 0) {
        logReadFailure(deviceUrl, link.lastDetail());
        return rc;
    }
    // One channel per video source, in the order the device lists them.
    std::vector<QString> sources;
    for (const MediaProfile& p : profiles)
        if (std::find(sources.begin(), sources.end(), p.sourceToken) == sources.end())
            sources.push_back(p.sourceToken);
    if (sources.size() > kMaxChannels) {
        logReadFailure(deviceUrl, QStringLiteral("%1 video sources; the first %2 are taken")
                                      .arg(sources.size())
                                      .arg(kMaxChannels));
        sources.resize(kMaxChannels);
    }
    QStringList nodes;
    bool nodesRead = false;
    if (!out.ptzUrl.isEmpty()) {
        nodesRead = link.getNodes(nodes) == 0;
        if (!nodesRead)
            logReadFailure(deviceUrl, link.lastDetail());
    }
    bool encoded = false;
    for (const QString& source : sources) {
        std::vector<MediaProfile> own;
        for (const MediaProfile& p : profiles)
            if (p.sourceToken == source)
                own.push_back(p);
        const auto audio = std::any_of(own.begin(), own.end(),
                                       [](const MediaProfile& p) { return p.audio; });
        // A profile without a video encoder has no picture to stream.
        own.erase(std::remove_if(own.begin(), own.end(),
                                 [](const MediaProfile& p) { return p.encoding.isEmpty(); }),
                  own.end());
        encoded = encoded || !own.empty();
        own = streamOrder(own);
        RealChannel channel;
        channel.source = source;
        channel.audio = audio;
        for (const MediaProfile& p : own) {
            if (!nodesRead || p.ptzNode.isEmpty() || !nodes.contains(p.ptzNode))
                continue;
            channel.ptzProfile = p.token;
            channel.ptzNode = p.ptzNode;
            break;
        }
        for (const MediaProfile& p : own) {
            if (channel.streams.size() >= kStreamsPerChannel)
                break;
            StreamProfile s;
            s.token = p.token;
            s.encoding = p.encoding;
            s.width = p.width;
            s.height = p.height;
            s.fps = p.fps;
            s.kbps = p.kbps;
            QString uri;
            if (link.getStreamUri(p.token, uri) != 0) {
                logReadFailure(deviceUrl, link.lastDetail());
                continue;
            }
            s.uri = heldAddress(deviceUrl, uri, kStreamSchemes,
                                QStringLiteral("profile %1's stream address").arg(p.token));
            if (s.uri.isEmpty())
                continue;
            QString snapshot;
            if (link.getSnapshotUri(p.token, snapshot) == 0 && !snapshot.trimmed().isEmpty())
                s.snapshot = heldAddress(
                    deviceUrl, snapshot, kServiceSchemes,
                    QStringLiteral("profile %1's snapshot address").arg(p.token));
            channel.streams.push_back(s);
        }
        if (!channel.streams.empty())
            out.channels.push_back(channel);
    }
    if (out.channels.empty()) {
        logReadFailure(deviceUrl, encoded ? QStringLiteral("no video source with a stream")
                                          : QStringLiteral("no profile with a video encoder"));
        return SvcErr::NO_STREAM;
    }
    readPorts(link, out);
    return 0;
}

} // namespace onvif
} // namespace svc
