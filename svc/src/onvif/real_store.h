#pragma once

// The real devices as the store keeps them: the device record's columns
// (address, account, status, clock offset) joined with what their reading
// left in the ONVIF tables. Every function runs inside the caller's store
// transaction or read.

#include "onvif/device_reading.h"
#include "svc_types.h"

#include <QUrl>

#include <string>
#include <vector>

struct sqlite3;

namespace svc {
namespace onvif {

struct RealDevice
{
    DEV_ID id = -1;
    std::string address;
    int port = 0;
    std::string user;
    std::string password; // clear, in memory only
    int transport = 0;    // 0 UDP, 1 TCP
    bool allowBasicAuth = false;
    int status = 0;
    long long clockOffsetSec = 0;
    QUrl deviceUrl;
    QUrl mediaUrl;
    QUrl ptzUrl;
    std::vector<RealChannel> channels;
    std::vector<RealPort> inputs; // alarm input channels
    std::vector<RealPort> relays; // alarm output channels
};

// The reading of a new device; chnIds in the order of reading.channels,
// then of its inputs, then of its relays.
int insertReading(sqlite3* db, DEV_ID id, const DeviceReading& reading,
                  const std::vector<CHN_ID>& chnIds);
// A fresh reading of a known device: its addresses, the profiles of the
// channels whose video source it still has, and alarm channels for the
// inputs and relays it gained (portsAdded then true).
int updateReading(sqlite3* db, DEV_ID id, const DeviceReading& reading, bool* portsAdded = nullptr);
// The name of a device's alarm input or output channel.
std::string portName(const std::string& device, int type, int number);
// The device moved from one host and port to another: its service addresses
// on the old host move along (those on the old port to the new one), and
// its stream and snapshot addresses on the old host take the new host.
int moveAddresses(sqlite3* db, DEV_ID id, const QString& oldHost, int oldPort,
                  const QString& newHost, int newPort);
// Every real device, or the one of that id (-1: all).
int loadRealDevices(sqlite3* db, std::vector<RealDevice>& out, DEV_ID only = -1);

// A stored preset's token, number and name for a channel.
struct StoredPreset
{
    int number = 0;
    QString token;
    std::string name;
};
int loadPresets(sqlite3* db, CHN_ID chnId, std::vector<StoredPreset>& out);

} // namespace onvif
} // namespace svc
