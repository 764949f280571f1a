#pragma once

// Rows of the device, channel and organisation tables as library records:
// the one place that knows their columns. Shared by the device and
// organisation families and by the simulator, which seeds through it.

#include "svc_beans_device.h"

#include <QSet>
#include <QString>

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace svc {

class BatchInsert;
class EventBus;
class Statement;
class Store;

// Status of a device or channel that does not answer ("Camera offline.").
constexpr int kOfflineStatus = 2019;
constexpr int kOnlineStatus = 0;

// Capability bits of the channels the library creates. Callers ask for
// channels by usage (live, playback, download, linkage...) with masks of these
// bits; an ordinary video channel offers all of them.
constexpr unsigned int kVideoAbility = 0x1 | 0x2 | 0x4 | 0x10 | 0x20 | 0x1000 | 0x2000 | 0x20000;
constexpr unsigned int kPtzAbility = 0x8 | 0x100;
constexpr unsigned int kDoorAbility = 0x80;

// Node type of the pseudo channel that stands for a whole device.
constexpr int kDeviceChannelType = 13;

// Mask 0 and the all-bits mask select every channel; any other mask selects
// the channels that offer at least one of its bits.
bool channelMatches(unsigned int ability, unsigned int mask);

// The same over rows of kChannelColumns, where the mask's bit
// CHN_ABILITY_LOCAL_RECORDS also selects the channels whose local recordings
// are listed (which no channel's row holds).
class ChannelFilter
{
public:
    ChannelFilter(sqlite3* db, unsigned int mask);
    bool matches(const Statement& st) const;

private:
    unsigned int m_mask = 0;
    std::set<long long> m_withLocal;
};

// SELECT lists and their readers. Channel columns expect the channel table as
// "c" joined with its device as "d".
extern const char* const kDeviceColumns;
extern const char* const kChannelColumns;
CDeviceBean readDevice(const Statement& st, bool withPassword);
// The connection state a device status reads as: the online codes as they
// are, 3 refused credentials, 5 no answer, 255 any other failure.
int connectionState(int status);
CChannelBean readChannel(const Statement& st);
// The fields a channel's optional text (its column "extra") holds, into c.
void readChannelExtras(std::string_view extra, CChannelBean& c);

// What a use of one channel checks first: its name, type, capability bits and
// state, the state being its device's while the device does not answer.
struct ChannelState
{
    std::string name;
    int type = -1;
    unsigned int ability = 0;
    int state = 0;
};
// 0, NOT_FOUND or a store code.
int readChannelState(sqlite3* db, long long chnId, ChannelState& out);

// The device's optional fields as stored beside its columns.
std::string deviceExtra(const CDeviceBean& device);

// The channels a new device gets, from its kind, class and channel count.
std::vector<CChannelBean> channelsForDevice(const CDeviceBean& device);

// Simulated clock and zone of a device.
struct DeviceClock
{
    int zoneIndex = 12; // hours east of UTC + 12
    int dst = 0;
    int dstOffsetMin = 0;
    long long offsetSec = 0; // device clock minus this computer's
};

// This computer's zone as a zone index.
int localZoneIndex();

// The texts a device's rows hold besides its fields: the password sealed,
// the optional fields, and each channel's streams and optional fields. Made
// apart from the write, on any thread: beside SQLite's own work they are most
// of what a device costs to write.
struct DeviceTexts
{
    QString password;
    std::string extra;
    std::vector<std::string> channelStreams;
    std::vector<std::string> channelExtras;
};
// 0 or a code (the password could not be sealed).
int makeDeviceTexts(const CDeviceBean& device, const std::vector<CChannelBean>& channels,
                    DeviceTexts& out);

// Inserts devices with their channels inside the caller's transaction,
// reusing its prepared statements (the simulator seeds thousands this way).
class DeviceWriter
{
public:
    explicit DeviceWriter(sqlite3* db);
    ~DeviceWriter();
    DeviceWriter(const DeviceWriter&) = delete;
    DeviceWriter& operator=(const DeviceWriter&) = delete;

    // Stores the device (its password encrypted) and the channels; fills
    // device.id and the channels' ids. Returns 0 or a store error.
    int add(CDeviceBean& device, long long orgId, std::vector<CChannelBean>& channels,
            const DeviceClock& clock);
    // As add(), with the texts made before from this device and these
    // channels.
    int add(CDeviceBean& device, long long orgId, std::vector<CChannelBean>& channels,
            const DeviceClock& clock, const DeviceTexts& texts);

private:
    sqlite3* m_db;
    Statement* m_device;
    Statement* m_channel;
    // A device of many channels writes them many to a statement.
    std::unique_ptr<BatchInsert> m_channels;
};

// Stores a device's new status and announces it: event 0 (device, status),
// then 35 for its channels. 8 = no such device. Unchanged status posts nothing.
int setDeviceStatus(Store& store, EventBus& bus, DEV_ID id, int status);
int setDeviceStatus(DEV_ID id, int status);

// Favourites belong to the logged-in account; 0 owns those kept without a
// session. Read it before opening a store transaction.
long long favouritesOwner();

// Id of the owner's favourites root folder, created when missing; -1 on failure.
long long favouritesRoot(sqlite3* db, long long owner);

// The channels in the owner's favourites folders.
QSet<long long> favouriteChannels(sqlite3* db, long long owner);
// Whether one channel is in them: a single channel's read asks only for it.
bool isFavouriteChannel(sqlite3* db, long long owner, long long chnId);

} // namespace svc
