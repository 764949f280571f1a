#pragma once

// What the library reads of a real device when it is added, and again when
// its addresses may have changed: its clock, identity, services, and per
// video source (one channel each) up to three profiles ordered by their
// picture as main (the largest), sub (the smallest) and third (the one
// between), with their stream and snapshot addresses and the PTZ node that
// steers the source; and its relay outputs and digital inputs, which become
// its alarm output and input channels.

#include "onvif/device_link.h"
#include "svc_types.h"

#include <QString>
#include <QUrl>

#include <string>
#include <vector>

namespace svc {
namespace onvif {

struct StreamProfile
{
    QString token;
    QString encoding;
    int width = 0;
    int height = 0;
    int fps = 0;
    int kbps = 0;
    QString uri;      // RTSP, as the device gave it
    QString snapshot; // http, empty when the device offers none
};

struct RealChannel
{
    CHN_ID id = -1;
    QString source;     // the video source token
    QString ptzProfile; // the profile PTZ requests name; empty: no PTZ
    QString ptzNode;
    bool audio = false;                 // a profile of it streams the camera's sound
    std::vector<StreamProfile> streams; // main first, at most three
};

// An alarm input (digital input) or output (relay) channel and the token
// the device knows it by.
struct RealPort
{
    CHN_ID id = -1;
    int number = 0;
    QString token;
};

struct DeviceReading
{
    DeviceInformation info;
    QUrl deviceUrl;
    QUrl mediaUrl;
    QUrl ptzUrl;
    QUrl eventsUrl;   // not stored: the event subscription asks again after a restart
    QUrl deviceIoUrl; // not stored either: the first relay switch asks again
    long long clockOffsetSec = 0;
    std::vector<RealChannel> channels;
    QStringList inputs; // digital input tokens, in the device's order
    QStringList relays; // relay output tokens
};

// The device service's usual address on a host and port.
QUrl deviceServiceUrl(const QString& host, int port);

// A source's profiles as its streams: main, sub, third, then the others.
std::vector<MediaProfile> streamOrder(const std::vector<MediaProfile>& profiles);

// Reads the device at deviceUrl with the account; 0, or the code of the
// first exchange that failed (soap.h; NO_STREAM for a device without a
// video stream). Logs each failure without the account.
int readDeviceAt(const QUrl& deviceUrl, const Account& account, int timeoutMs, DeviceReading& out);

// The clock offset alone (GetSystemDateAndTime, which needs no account).
int readClockOffset(DeviceLink& link, long long& offsetSec);

} // namespace onvif
} // namespace svc
