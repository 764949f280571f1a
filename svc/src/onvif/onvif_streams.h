#pragma once

// What the media layer asks of the real (ONVIF) devices: whether a channel
// belongs to one, where its streams are and with which credentials, and how
// its streams fare (a lost stream has the device checked at once).

#include "svc_types.h"

#include <string>

namespace svc {
namespace onvif {

struct StreamEndpoint
{
    std::string uri;      // rtsp://host:port/path, without credentials
    std::string user;     // clear, in memory only: never logged
    std::string password; // clear, in memory only: never logged
    int transport = 1;    // 0 UDP, 1 TCP (the device record's transport)
    int stream = 0;       // the stream this endpoint serves: 0 main, 1 sub, 2 third
    int width = 0;        // as the device's profile announces them; 0 unknown
    int height = 0;
    std::string encoding;    // "H264", "H265", or empty when unknown
    std::string snapshotUri; // http URI of the profile's snapshot; empty when none
    // The device's record lets the password cross readable (Basic
    // authentication without TLS).
    bool allowBasic = false;
};

// The endpoint of the channel's stream (0 main, 1 sub, 2 third); a stream the
// device does not offer gives the nearest one it does. False for a channel
// that is not a real ONVIF channel.
bool channelStream(CHN_ID chnId, int stream, StreamEndpoint& out);

// The number of streams the channel's device offers for it (1..3); 0 for a
// channel that is not a real ONVIF channel.
int channelStreamCount(CHN_ID chnId);

// A stream of the channel was opened (up) or lost (down). The device's
// on/off state stays its ONVIF service's; a loss has it checked now.
void reportStreamState(CHN_ID chnId, bool up);

// What a pane of the channel whose stream is down says of its device: its
// refused account or its restart (the device's status code), else 0.
int deviceDownCode(CHN_ID chnId);
// The same for a device's status.
int downCodeOfStatus(int status);

} // namespace onvif
} // namespace svc
