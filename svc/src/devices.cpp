// Devices and channels of the site: the device records, their channels and
// their simulated clocks, all kept in the store. A camera at an address the
// simulated site does not answer is asked over ONVIF, where the [Onvif]
// setting allows, and kept as a real device (onvif/).

#include "svc_devices.h"

#include "base/log.h"
#include "cloud_hooks.h"
#include "core/core.h"
#include "core/device_store.h"
#include "core/secrets.h"
#include "core/text_checks.h"
#include "discovery_hooks.h"
#include "media/play_registry.h"
#include "onvif/real_devices.h"
#include "oplog.h"
#include "sim/simulator.h"
#include "svc_cloud.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "svc_media.h"
#include "svc_url_opener.h"
#include "user_accounts.h"

#include <QDateTime>
#include <QHostAddress>
#include <QUrl>

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

using svc::idArray;
using svc::Statement;

namespace {

constexpr int kMaxNameBytes = 128;

svc::OpLogEntry deviceLog(int operation, const CDeviceBean& d, const std::string& actor)
{
    svc::OpLogEntry e;
    e.type = LOG_TYPE_CONFIG;
    e.module = LOG_MODULE_DEVICE;
    e.operation = operation;
    e.p1 = d.name;
    e.p2 = d.address;
    e.devName = d.name;
    e.user = actor;
    return e;
}

std::string trimmed(const std::string& s)
{
    return QString::fromStdString(s).trimmed().toStdString();
}

// The device a device-or-channel id names: channel ids carry their device in
// their low 32 bits; device ids have no high bits.
DEV_ID deviceOf(long long id)
{
    return (id >> 32) == 0 ? id : SvcDeviceOfChannel(id);
}

int readDeviceRow(sqlite3* db, DEV_ID id, CDeviceBean& out, bool withPassword)
{
    const std::string sql = std::string("SELECT ") + svc::kDeviceColumns
                            + " FROM devices d WHERE d.id = ?";
    Statement st(db, sql.c_str());
    st.bind(1, id);
    if (st.next()) {
        out = svc::readDevice(st, withPassword);
        return 0;
    }
    return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
}

// DEVICE_EXISTS when another device already uses the address and port.
int addressTaken(sqlite3* db, const CDeviceBean& device)
{
    Statement st(db, "SELECT 1 FROM devices WHERE address = ? AND port = ? AND id <> ? LIMIT 1");
    st.bind(1, trimmed(device.address)).bind(2, device.port).bind(3, device.id);
    if (st.next())
        return SvcErr::DEVICE_EXISTS;
    return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
}

// How many devices of a class the site takes.
long long maxDevicesOf(const svc::SiteSettings& site, int devClass)
{
    switch (devClass) {
    case DEVICE_TYPE_ENCODER: return site.maxEncodingDevices;
    case DEVICE_TYPE_DECODER:
    case DEVICE_TYPE_ACCESS: return 32;
    default: return 64;
    }
}

// A GB28181 device is known by its device code and has no address.
bool isGb28181(const CDeviceBean& d)
{
    return !d.deviceId.empty() || d.protocol == 2;
}

// 7 when another device already has the device code.
int deviceIdTaken(sqlite3* db, const CDeviceBean& device)
{
    Statement st(db, "SELECT 1 FROM devices WHERE json_extract(extra, '$.deviceId') = ? "
                     "AND id <> ? LIMIT 1");
    st.bind(1, device.deviceId).bind(2, device.id);
    if (st.next())
        return SvcErr::NAME_EXISTS;
    return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
}

// Whether a discoverable device takes these credentials.
bool acceptsCredentials(const svc::SiteSettings& site, const CDeviceBean& d)
{
    const std::string& hash = site.discoveryPasswordHash;
    return d.user == site.discoveryUser && !hash.empty() && svc::verifyPassword(hash, d.password);
}

// Nothing answers at the address with a device of that class.
int refuseUnreachable(const CDeviceBean& d)
{
    svcLog(3, "svc/devices", __LINE__,
           QStringLiteral("No device of class %1 answers at %2")
               .arg(d.devClass)
               .arg(QString::fromStdString(d.address)));
    return SvcErr::NETWORK_ERROR;
}

// What the simulated device reports about itself when it is added.
void completeNewDevice(CDeviceBean& d)
{
    if (d.kind < 0 || d.kind == 0) {
        if (d.devClass == DEVICE_TYPE_ACCESS)
            d.kind = DEV_SUB_ACCESS_TERMINAL;
        else if (d.devClass == DEVICE_TYPE_DECODER)
            d.kind = DEV_SUB_DECODER_BY_ADDRESS;
        else
            d.kind = d.channelCount > 1 ? DEV_SUB_NVR : DEV_SUB_IPC;
    }
    if (d.model.empty()) {
        if (d.devClass == DEVICE_TYPE_ACCESS)
            d.model = "HN-AC2D";
        else if (d.devClass == DEVICE_TYPE_DECODER)
            d.model = "HN-DEC4";
        else if (d.kind == DEV_SUB_NVR || d.kind == DEV_SUB_CLOUD_NVR)
            d.model = QStringLiteral("HN-NVR%1").arg(std::max(1, d.channelCount)).toStdString();
        else
            d.model = "HN-B4A";
    }
    if (d.version.empty())
        d.version = "V5.7.3 build 260930";
    if (d.channelCount <= 0) {
        if (d.kind == DEV_SUB_NVR || d.kind == DEV_SUB_CLOUD_NVR)
            d.channelCount = 4;
        else
            d.channelCount = 1;
    }
    // Devices added by address answer at once; nothing is contacted.
    d.status = svc::kOnlineStatus;
}

// Ends what the panes play and record of the devices' channels: a deleted
// camera's streams and recordings stop with it.
void stopPlaysOf(const std::vector<DEV_ID>& devices)
{
    const std::set<DEV_ID> gone(devices.begin(), devices.end());
    std::vector<N_HWND> handles;
    {
        svc::media::PlayRegistry& registry = svc::media::PlayRegistry::instance();
        std::lock_guard<std::mutex> lock(registry.mutex());
        for (const auto& play : registry.ctrlsLocked())
            if (play.second.chnId > 0 && gone.count(SvcDeviceOfChannel(play.second.chnId)))
                handles.push_back(play.first);
    }
    // Stopping a play ends the pane's recordings of it too.
    SvcMedia media;
    for (N_HWND h : handles)
        media.AvStopPlay(h);
    if (!handles.empty())
        svcLog(2, "svc/devices", __LINE__,
               QStringLiteral("%1 pane(s) of deleted devices stopped").arg(handles.size()));
}

} // namespace

int SvcDevices::DevGetDeviceList(tagDeviceType devClass, std::list<long long>& ids)
{
    if (const int rc = svc::requireSession())
        return rc;
    ids.clear();
    return svc::core().store().read([&](sqlite3* db) {
        Statement st(db, "SELECT id FROM devices WHERE dev_class = ? ORDER BY id");
        st.bind(1, static_cast<int>(devClass));
        while (st.next())
            ids.push_back(st.int64(0));
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
}

int SvcDevices::DevGetElement(long long id, CDeviceBean& device)
{
    if (const int rc = svc::requireSession())
        return rc;
    // The device's password goes only to the editors of devices; every other
    // page reads the record without it.
    const bool withPassword = svc::requireRight(SvcRight::DEVICE_MANAGEMENT) == 0;
    return svc::core().store().read(
        [&](sqlite3* db) { return readDeviceRow(db, deviceOf(id), device, withPassword); });
}

int SvcDevices::DevCheckExist(CDeviceBean& device)
{
    if (const int rc = svc::requireSession())
        return rc;
    return svc::core().store().read([&](sqlite3* db) -> int {
        if (!device.deviceId.empty())
            return deviceIdTaken(db, device);
        // The search lists ask whether a device is there at all: NAME_EXISTS.
        if (device.port != 0) {
            const int rc = addressTaken(db, device);
            return rc == SvcErr::DEVICE_EXISTS ? int(SvcErr::NAME_EXISTS) : rc;
        }
        // Without a port (a device found by discovery): any device at the address.
        Statement st(db, "SELECT 1 FROM devices WHERE address = ? AND id <> ? LIMIT 1");
        st.bind(1, trimmed(device.address)).bind(2, device.id);
        if (st.next())
            return int(SvcErr::NAME_EXISTS);
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
}

namespace {

// The new record's texts trimmed and checked: 0, or INVALID_PARAM when they
// do not make a device.
int checkNewRecord(CDeviceBean& d)
{
    d.id = -1;
    d.name = trimmed(d.name);
    d.address = trimmed(d.address);
    d.deviceId = trimmed(d.deviceId);
    const bool gb = isGb28181(d);
    if (gb) {
        if (d.deviceId.empty())
            return SvcErr::INVALID_PARAM;
        d.protocol = 2;
        d.address.clear(); // reached through the platform, never at an address
    } else if (!svc::validHostAddress(d.address)) {
        return SvcErr::INVALID_PARAM;
    }
    if (d.port < 0 || d.port > 65535)
        return SvcErr::INVALID_PARAM;
    if (d.name.empty())
        d.name = gb ? d.deviceId : d.address;
    if (d.name.size() > kMaxNameBytes || !svc::validShownName(d.name))
        return SvcErr::INVALID_PARAM;
    return 0;
}

// What answers at the new record's address. Only a device that answers is
// added: one found by discovery, one put on the site's network, one of the
// site's own, or an ONVIF camera (real, its reading filled). A discovered
// device is asked for its credentials, and tells what it is; a wrong user
// name or password is refused as it would be.
int askNewDevice(CDeviceBean& d, const svc::SiteSettings& site, bool& real,
                 svc::onvif::DeviceReading& reading)
{
    real = false;
    const bool gb = isGb28181(d);
    svc::SimDiscoverable sim;
    const bool found = gb ? svc::discoverableWithId(d.deviceId, sim)
                          : svc::discoverableAt(d.address, sim);
    if (found) {
        if (sim.devClass != d.devClass)
            return refuseUnreachable(d);
        if (!acceptsCredentials(site, d)) {
            svcLog(3, "svc/devices", __LINE__,
                   QStringLiteral("Device %1 refused the credentials")
                       .arg(QString::fromStdString(d.address)));
            return SvcErr::WRONG_PASSWORD;
        }
        d.channelCount = sim.channelCount;
        if (d.model.empty())
            d.model = sim.model;
        if (sim.type == "NVR")
            d.kind = DEV_SUB_NVR;
        else if (sim.type == "ADU")
            d.kind = DEV_SUB_ADU_KV;
        return 0;
    }
    if (gb)
        return refuseUnreachable(d);
    int cls = site.networkDeviceClassAt(d.address);
    if (cls < 0)
        cls = site.siteDeviceClassAt(d.address);
    if (cls >= 0)
        return cls == d.devClass ? 0 : refuseUnreachable(d);
    // Nothing of the simulated site at the address: an ONVIF camera may be.
    if (d.protocol != 0 || d.devClass != DEVICE_TYPE_ENCODER)
        return refuseUnreachable(d);
    // Said before the camera is asked: adding it twice is refused at once.
    if (const int taken = svc::core().store().read(
            [&](sqlite3* db) { return addressTaken(db, d); }))
        return taken;
    if (const int rc = svc::onvif::readNewDevice(d, reading))
        return rc;
    svc::onvif::describeNewDevice(reading, d);
    real = true;
    return 0;
}

// The organisation a new device goes into: the group asked for, or the
// root when none is (-1 or 0).
int newDeviceOrg(sqlite3* db, long long groupId, long long& org)
{
    if (groupId == -1 || groupId == 0) {
        Statement root(db, "SELECT id FROM orgs WHERE parent_id = 0 AND type = 0 "
                           "ORDER BY sort, id LIMIT 1");
        if (!root.next())
            return SvcErr::NOT_FOUND;
        org = root.int64(0);
        return 0;
    }
    Statement check(db, "SELECT 1 FROM orgs WHERE id = ? AND type IN (0, 2)");
    check.bind(1, groupId);
    if (!check.next())
        return SvcErr::NOT_FOUND;
    org = groupId;
    return 0;
}

// The new device and its channels in the caller's transaction; a real
// camera's reading is stored beside them. boundChannels: the site's video
// channels after it.
int storeNewDevice(sqlite3* db, CDeviceBean& d, long long groupId, const svc::SiteSettings& site,
                   const svc::onvif::DeviceReading* reading, const std::string& actor,
                   long long& boundChannels)
{
    if (const int taken = isGb28181(d) ? deviceIdTaken(db, d) : addressTaken(db, d))
        return taken;
    {
        Statement count(db, "SELECT COUNT(*) FROM devices WHERE dev_class = ?");
        count.bind(1, d.devClass);
        if (!count.next())
            return SvcErr::DB_OPERATION_FAILED;
        if (count.int64(0) >= maxDevicesOf(site, d.devClass))
            return SvcErr::RANGE_EXCEEDED;
    }
    long long org = 0;
    if (const int rc = newDeviceOrg(db, groupId, org))
        return rc;
    {
        Statement serial(db, "SELECT COALESCE(MAX(id), 0) + 1 FROM devices");
        if (d.code.empty() && serial.next())
            d.code =
                QStringLiteral("HVD%1").arg(serial.int64(0), 7, 10, QLatin1Char('0')).toStdString();
    }
    // A decoder has its model's outputs and inputs.
    const svc::SimDecoderModel* model = site.decoderModel(d.model);
    std::vector<CChannelBean> channels = d.devClass == DEVICE_TYPE_DECODER && model
                                             ? svc::decoderChannels(d, *model)
                                             : svc::channelsForDevice(d);
    svc::DeviceClock clock;
    clock.zoneIndex = svc::localZoneIndex();
    if (reading) {
        svc::onvif::shapeChannels(*reading, d, channels);
        clock.offsetSec = reading->clockOffsetSec;
    }
    svc::DeviceWriter writer(db);
    if (const int added = writer.add(d, org, channels, clock))
        return added;
    if (reading) {
        if (const int stored = svc::onvif::storeReading(db, d.id, *reading, channels))
            return stored;
    }
    Statement bound(db, "SELECT COUNT(*) FROM channels WHERE type = ?");
    bound.bind(1, static_cast<int>(CHANNEL_TYPE_VIDEO));
    if (bound.next())
        boundChannels = bound.int64(0);
    return svc::writeOpLog(db, deviceLog(svc::OPLOG_ADD_DEVICE, d, actor))
               ? 0
               : int(SvcErr::DB_OPERATION_FAILED);
}

} // namespace

int SvcDevices::DevAddElement(CDeviceBean& device, long long groupId)
{
    if (const int rc = svc::requireRight(SvcRight::DEVICE_MANAGEMENT))
        return rc;
    // A device added through the cloud is named by its register code only.
    if (device.kind == DEV_SUB_CLOUD_DEVICE && !device.regCode.empty())
        return svc::cloudAddByRegisterCode(device);
    CDeviceBean d = device;
    if (const int rc = checkNewRecord(d))
        return rc;
    const svc::SiteSettings& site = svc::core().settings();
    bool real = false;
    svc::onvif::DeviceReading reading;
    if (const int rc = askNewDevice(d, site, real, reading))
        return rc;
    completeNewDevice(d);
    // Another client holds the alarm subscription of this access device.
    const bool boundElsewhere = d.devClass == DEVICE_TYPE_ACCESS
                                && site.boundElsewhere.count(d.address) > 0;
    if (boundElsewhere)
        d.status = SvcErr::ONLINE_SUBSCRIBED;

    const std::string actor = svc::sessionUserName();
    long long boundChannels = 0;
    const int rc = svc::core().store().write([&](sqlite3* db) {
        return storeNewDevice(db, d, groupId, site, real ? &reading : nullptr, actor,
                              boundChannels);
    });
    if (rc != 0)
        return rc;
    // From here on the ONVIF driver serves it.
    if (real)
        svc::onvif::deviceStored(d.id);
    device.id = d.id;
    device.kind = d.kind;
    device.status = d.status;
    device.channelCount = d.channelCount;
    device.code = d.code;
    if (real) {
        device.model = d.model;
        device.version = d.version;
    }
    device.connState = svc::connectionState(d.status);
    svc::core().bus().post(CEventBean(SvcEvent::DEVICE_LIST_CHANGED, d.id, 0, d.kind));
    svc::core().bus().post(CEventBean(SvcEvent::CHANNELS_CHANGED, d.id));
    if (boundElsewhere)
        svc::core().bus().post(CEventBean(SvcEvent::ALARM_SUBSCRIBE_LIMIT, d.id, d.status));
    if (boundChannels > site.maxChannels)
        svc::core().bus().post(CEventBean(SvcEvent::CHANNELS_FULL, d.id, boundChannels));
    svcLog(2, "svc/devices", __LINE__,
           QStringLiteral("Device %1 added (%2)").arg(d.id).arg(QString::fromStdString(d.name)));
    return 0;
}

int SvcDevices::DevModifyElement(CDeviceBean& device)
{
    if (const int rc = svc::requireRight(SvcRight::DEVICE_MANAGEMENT))
        return rc;
    CDeviceBean d = device;
    d.name = trimmed(d.name);
    d.address = trimmed(d.address);
    d.deviceId = trimmed(d.deviceId);
    const bool gb = !d.deviceId.empty();
    if (gb)
        d.address.clear();
    if (d.name.empty() || d.name.size() > kMaxNameBytes || !svc::validShownName(d.name)
        || (!gb && !svc::validHostAddress(d.address)) || d.port < 0 || d.port > 65535)
        return SvcErr::INVALID_PARAM;
    QString password;
    if (const int err = svc::encryptSecret(QString::fromStdString(d.password), password))
        return err;
    int kind = 0;
    bool renamedChannel = false;
    std::string oldAddress;
    int oldPort = 0;
    // A device on the simulated network tells whether it takes the account.
    int newStatus = -1;
    const svc::SiteSettings& site = svc::core().settings();
    const std::string actor = svc::sessionUserName();
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        CDeviceBean old;
        if (const int r = readDeviceRow(db, d.id, old, true))
            return r;
        if (const int taken = gb ? deviceIdTaken(db, d) : addressTaken(db, d))
            return taken;
        kind = old.kind;
        oldAddress = old.address;
        oldPort = old.port;
        svc::SimDiscoverable sim;
        const bool answers = gb ? svc::discoverableWithId(d.deviceId, sim)
                                : svc::discoverableAt(d.address, sim);
        if (answers && (d.user != old.user || !d.password.empty())) {
            CDeviceBean account = d;
            if (account.password.empty())
                account.password = old.password;
            newStatus = acceptsCredentials(site, account) ? int(svc::kOnlineStatus)
                                                          : int(SvcErr::WRONG_PASSWORD);
        }
        // An empty password keeps the stored one: records handed out by lists
        // carry none.
        Statement up(db, d.password.empty()
                             ? "UPDATE devices SET name = ?, address = ?, port = ?, user = ?, "
                               "extra = ? WHERE id = ?"
                             : "UPDATE devices SET name = ?, address = ?, port = ?, user = ?, "
                               "extra = ?, password_enc = ? WHERE id = ?");
        CDeviceBean extra = old;
        extra.prefixName = d.prefixName;
        extra.address2 = d.address2;
        extra.addrType = d.addrType;
        extra.config = d.config;
        extra.deviceId = d.deviceId;
        extra.protocol = gb ? 2 : d.protocol;
        extra.transport = d.transport;
        extra.initTransport = d.initTransport;
        extra.initGbTransport = d.initGbTransport;
        extra.ptzMode = d.ptzMode;
        extra.allowBasicAuth = d.allowBasicAuth;
        up.bind(1, d.name).bind(2, d.address).bind(3, d.port).bind(4, d.user);
        up.bind(5, svc::deviceExtra(extra));
        if (d.password.empty()) {
            up.bind(6, d.id);
        } else {
            up.bind(6, password).bind(7, d.id);
        }
        if (!up.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        // A camera's only channel carries the device's name until renamed.
        if (old.name != d.name) {
            Statement ren(db, "UPDATE channels SET name = ? WHERE device_id = ? AND name = ?");
            ren.bind(1, d.name).bind(2, d.id).bind(3, old.name);
            if (!ren.exec())
                return int(SvcErr::DB_OPERATION_FAILED);
            renamedChannel = sqlite3_changes(db) > 0;
        }
        return svc::writeOpLog(db, deviceLog(svc::OPLOG_EDIT_DEVICE, d, actor))
                   ? 0
                   : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc != 0)
        return rc;
    svc::core().bus().post(CEventBean(SvcEvent::DEVICE_LIST_CHANGED, d.id, 0, kind));
    if (renamedChannel)
        svc::core().bus().post(CEventBean(SvcEvent::CHANNELS_CHANGED, d.id));
    if (newStatus >= 0)
        svc::setDeviceStatus(d.id, newStatus);
    // A device asked over the network is asked again with what changed.
    svc::driverOf(d.id).edited(d.id, oldAddress, oldPort);
    return 0;
}

int SvcDevices::DevDelElements(std::list<long long>& ids)
{
    if (const int rc = svc::requireRight(SvcRight::DEVICE_MANAGEMENT))
        return rc;
    // Cloud devices outside local management have no site device: deleting
    // one unregisters it from the cloud account.
    if (!ids.empty() && std::all_of(ids.begin(), ids.end(), SvcIsCloudDeviceId))
        return svc::cloudDeleteDevices(ids);
    std::list<std::pair<DEV_ID, int>> deleted;
    std::list<long long> unboundWalls;
    const std::string actor = svc::sessionUserName();
    // Each driver hears of its own devices going.
    std::map<svc::DeviceDriver*, std::vector<DEV_ID>> byDriver;
    for (long long id : ids)
        byDriver[&svc::driverOf(deviceOf(id))].push_back(deviceOf(id));
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        const std::string list = idArray(ids);
        Statement found(db, "SELECT id, kind, name, address FROM devices "
                            "WHERE id IN (SELECT value FROM json_each(?)) ORDER BY id");
        found.bind(1, list);
        while (found.next()) {
            deleted.emplace_back(found.int64(0), found.int32(1));
            CDeviceBean gone;
            gone.name = found.text(2);
            gone.address = found.text(3);
            if (!svc::writeOpLog(db, deviceLog(svc::OPLOG_DELETE_DEVICE, gone, actor)))
                return int(SvcErr::DB_OPERATION_FAILED);
        }
        if (found.failed())
            return int(SvcErr::DB_OPERATION_FAILED);
        if (deleted.empty())
            return int(SvcErr::NOT_FOUND);
        // Walls keep their other screens; the outputs going with the device
        // must not stay bound to them.
        Statement bound(db, "SELECT DISTINCT wall_id FROM wall_binds WHERE chn_id IN (SELECT id "
                            "FROM channels WHERE device_id IN (SELECT value FROM json_each(?)))");
        bound.bind(1, list);
        while (bound.next())
            unboundWalls.push_back(bound.int64(0));
        if (bound.failed())
            return int(SvcErr::DB_OPERATION_FAILED);
        static const char* const kSteps[] = {
            "DELETE FROM wall_binds WHERE chn_id IN (SELECT id FROM channels WHERE device_id "
            "IN (SELECT value FROM json_each(?1)))",
            "DELETE FROM org_channels WHERE chn_id IN (SELECT id FROM channels WHERE device_id "
            "IN (SELECT value FROM json_each(?1)))",
            "DELETE FROM play_history WHERE chn_id IN (SELECT id FROM channels WHERE device_id "
            "IN (SELECT value FROM json_each(?1)))",
            "DELETE FROM group_cameras WHERE (key & 4294967295) IN (SELECT value FROM "
            "json_each(?1))",
            "DELETE FROM alarms WHERE device_id IN (SELECT value FROM json_each(?1))",
            "DELETE FROM rec_plans WHERE chn_id IN (SELECT id FROM channels WHERE device_id "
            "IN (SELECT value FROM json_each(?1)))",
            "DELETE FROM channels WHERE device_id IN (SELECT value FROM json_each(?1))",
            "DELETE FROM devices WHERE id IN (SELECT value FROM json_each(?1))",
        };
        for (const char* sql : kSteps) {
            Statement st(db, sql);
            st.bind(1, list);
            if (!st.exec())
                return int(SvcErr::DB_OPERATION_FAILED);
        }
        return 0;
    });
    if (rc != 0)
        return rc;
    for (const auto& d : byDriver) {
        stopPlaysOf(d.second);
        d.first->deleted(d.second);
    }
    for (const auto& dk : deleted) {
        svc::core().bus().post(CEventBean(SvcEvent::DEVICE_LIST_CHANGED, dk.first, 1, dk.second));
        svc::core().bus().post(CEventBean(SvcEvent::CHANNELS_CHANGED, dk.first));
        svcLog(2, "svc/devices", __LINE__, QStringLiteral("Device %1 deleted").arg(dk.first));
    }
    for (long long wall : unboundWalls)
        svc::core().bus().post(CEventBean(SvcEvent::WALL_CHANGED, wall, 2, 0));
    if (!unboundWalls.empty())
        svc::core().bus().post(CEventBean(SvcEvent::DECODER_BINDINGS, unboundWalls.front(), 0, 0));
    const std::set<long long> asked(ids.begin(), ids.end());
    return deleted.size() == asked.size() ? 0 : int(SvcErr::NOT_FOUND);
}

int SvcDevices::DevDelElement(long long id)
{
    std::list<long long> ids{id};
    return DevDelElements(ids);
}

int SvcDevices::DevRefreshElements(DEV_ID dev)
{
    if (const int rc = svc::requireSession())
        return rc;
    CDeviceBean d;
    const int rc = svc::core().store().read(
        [&](sqlite3* db) { return readDeviceRow(db, deviceOf(dev), d, false); });
    if (rc != 0)
        return rc;
    // A device that is asked over the network is asked now, and its state
    // follows by the same events; the store's answer goes out at once, and
    // the trees follow the events.
    svc::driverOf(d.id).refresh(d.id);
    svc::core().bus().post(CEventBean(SvcEvent::DEVICE_STATUS, d.id, d.status));
    svc::core().bus().post(CEventBean(SvcEvent::CHANNELS_CHANGED, d.id));
    return 0;
}

int SvcDevices::ReserveSupportStream(CChannelBean& channel)
{
    if (const int rc = svc::requireSession())
        return rc;
    // The streams a channel offers are those its device reported when it was
    // last read; a channel of a device that does not answer offers none.
    CChannelBean fresh;
    const int rc = GetChnInfo(channel.chnId, fresh);
    if (rc != 0)
        return rc;
    if (fresh.chnId == fresh.deviceId)
        return SvcErr::INVALID_PARAM; // a device, not a channel
    channel.streams = SvcIsOnlineStatus(fresh.stateCode) ? fresh.streams : std::list<int>();
    return 0;
}

int SvcDevices::DevGetMaxStreamNum(DEV_ID dev, int& count)
{
    count = 0;
    std::list<CChannelBean> channels;
    // What the device reported when last read counts, on line or not: the
    // numbering dialogs list a camera's streams even while it is away.
    const int rc = DevGetChannelList(SvcDeviceOfChannel(dev), CHANNEL_TYPE_VIDEO, 0xffffffffu,
                                     channels);
    if (rc != 0)
        return rc;
    for (const CChannelBean& channel : channels)
        count = std::max(count, int(channel.streams.size()));
    return 0;
}

bool SvcDevices::GetRealSupportStream(CChannelBean& channel, int& stream)
{
    if (stream != SVC_ANY_STREAM && (stream < 0 || stream > 2))
        return false;
    if (ReserveSupportStream(channel) != 0 || channel.streams.empty())
        return false;
    const auto offers = [&channel](int s) {
        return std::find(channel.streams.begin(), channel.streams.end(), s)
               != channel.streams.end();
    };
    int wanted = stream;
    if (wanted == SVC_ANY_STREAM)
        wanted = offers(1) ? 1 : 0;
    if (offers(wanted)) {
        stream = wanted;
        return true;
    }
    // The nearest stream offered, the better (lower) one on a tie.
    int best = -1;
    for (int s : channel.streams) {
        if (s < 0 || s > 2)
            continue;
        if (best < 0 || std::abs(s - wanted) < std::abs(best - wanted)
            || (std::abs(s - wanted) == std::abs(best - wanted) && s < best))
            best = s;
    }
    if (best < 0)
        return false;
    stream = best;
    return true;
}

int SvcDevices::GetSubDevList(long long parentId, std::list<CDeviceBean>& devices)
{
    if (const int rc = svc::requireSession())
        return rc;
    devices.clear();
    if (parentId <= 0)
        return SvcErr::INVALID_PARAM;
    return svc::core().store().read([&](sqlite3* db) -> int {
        const std::string sql = std::string("SELECT ") + svc::kDeviceColumns
                                + " FROM devices d WHERE d.parent_id = ? ORDER BY d.id";
        Statement st(db, sql.c_str());
        st.bind(1, parentId);
        while (st.next())
            devices.push_back(svc::readDevice(st, false));
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
}

int SvcDevices::GetChnInfo(long long id, CChannelBean& channel)
{
    if (const int rc = svc::requireSession())
        return rc;
    const long long owner = svc::favouritesOwner();
    return svc::core().store().read([&](sqlite3* db) -> int {
        const std::string sql = std::string("SELECT ") + svc::kChannelColumns
                                + " FROM channels c JOIN devices d ON d.id = c.device_id "
                                  "WHERE c.id = ?";
        Statement st(db, sql.c_str());
        st.bind(1, id);
        if (st.next()) {
            channel = svc::readChannel(st);
            channel.favourite = svc::isFavouriteChannel(db, owner, id) ? 1 : 0;
            return 0;
        }
        if (st.failed())
            return int(SvcErr::DB_OPERATION_FAILED);
        if ((id >> 32) != 0)
            return int(SvcErr::NOT_FOUND);
        // A device id: the record that stands for the whole device.
        CDeviceBean d;
        if (const int rc = readDeviceRow(db, id, d, false))
            return rc;
        CChannelBean c;
        c.chnId = d.id;
        c.deviceId = d.id;
        c.name = d.name;
        c.type = svc::kDeviceChannelType;
        c.number = 0;
        c.stateCode = d.status;
        // Recorders, cameras and decoders take a linkage of their own alarms.
        c.ability = d.devClass == DEVICE_TYPE_ENCODER || d.devClass == DEVICE_TYPE_DECODER
                        ? unsigned(CHN_ABILITY_DEVICE_LINKAGE)
                        : 0u;
        c.regCode = d.code;
        c.deviceKind = d.kind;
        channel = c;
        return 0;
    });
}

int SvcDevices::DevGetChannelList(DEV_ID dev, tagChannelType type, unsigned int mask,
                                  std::list<CChannelBean>& channels)
{
    channels.clear();
    if (const int rc = svc::requireSession())
        return rc;
    const long long owner = svc::favouritesOwner();
    return svc::core().store().read([&](sqlite3* db) -> int {
        {
            Statement exists(db, "SELECT 1 FROM devices WHERE id = ?");
            exists.bind(1, dev);
            if (!exists.next())
                return exists.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        }
        const std::string sql = std::string("SELECT ") + svc::kChannelColumns
                                + " FROM channels c JOIN devices d ON d.id = c.device_id "
                                  "WHERE c.device_id = ? AND c.type = ? ORDER BY c.slot";
        Statement st(db, sql.c_str());
        st.bind(1, dev).bind(2, static_cast<int>(type));
        const QSet<long long> favourites = svc::favouriteChannels(db, owner);
        const svc::ChannelFilter filter(db, mask);
        while (st.next()) {
            if (filter.matches(st)) {
                channels.push_back(svc::readChannel(st));
                channels.back().favourite = favourites.contains(channels.back().chnId) ? 1 : 0;
            }
        }
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
}

namespace {

// A read for most of the site's devices walks the channel table once in its
// own order: looking each device's channels up in the index costs a seek a
// row, and a seek of its device another, several times the walk.
bool wantsSiteScan(sqlite3* db, int wanted)
{
    Statement count(db, "SELECT count(*) FROM devices");
    return count.next() && 2LL * wanted >= count.int64(0);
}

int channelsBySiteScan(sqlite3* db, const QSet<qint64>& devIds, tagChannelType type,
                       unsigned int mask, long long owner,
                       std::map<long long, std::list<CChannelBean>>& channels)
{
    // The wanted devices by id, each with what its channels take of it and
    // the channels read: found by a search a row, where a hash of them and a
    // map of the lists read were two heap nodes a device and two look-ups a
    // row.
    struct Owner
    {
        long long id = 0;
        int status = 0;
        int kind = 0;
        bool unordered = false;
        std::list<CChannelBean> read;
    };
    std::vector<Owner> owners;
    owners.reserve(devIds.size());
    {
        Statement st(db, "SELECT id, status, kind FROM devices ORDER BY id");
        while (st.next()) {
            if (devIds.contains(st.int64(0))) {
                owners.emplace_back();
                owners.back().id = st.int64(0);
                owners.back().status = st.int32(1);
                owners.back().kind = st.int32(2);
            }
        }
        if (st.failed())
            return SvcErr::DB_OPERATION_FAILED;
    }
    const auto ownerOf = [&](long long id) -> Owner* {
        const auto at = std::lower_bound(owners.begin(), owners.end(), id,
                                         [](const Owner& o, long long v) { return o.id < v; });
        return at != owners.end() && at->id == id ? &*at : nullptr;
    };
    // The columns of kChannelColumns, the device's two taken from owners.
    Statement st(db, "SELECT c.id, c.device_id, c.type, c.number, c.name, c.state, c.ability, "
                     "c.streams, c.extra, 0, c.slot FROM channels c WHERE c.type = ?");
    st.bind(1, static_cast<int>(type));
    const QSet<long long> favourites = svc::favouriteChannels(db, owner);
    const svc::ChannelFilter filter(db, mask);
    // An id is its slot above its device, so the walk meets a device's
    // channels by slot; a device with a channel whose id says otherwise is
    // read again in slot order.
    QSet<long long> unordered;
    Owner* last = nullptr;
    while (st.next()) {
        const long long device = st.int64(1);
        Owner* found = last && last->id == device ? last : ownerOf(device);
        if (!found || !filter.matches(st))
            continue;
        last = found;
        if (st.int64(0) != SvcMakeChannelId(device, st.int32(10)) && !found->unordered) {
            found->unordered = true;
            unordered.insert(device);
        }
        CChannelBean c = svc::readChannel(st);
        if (!SvcIsOnlineStatus(found->status))
            c.stateCode = found->status;
        c.deviceKind = found->kind;
        c.favourite = favourites.contains(c.chnId) ? 1 : 0;
        found->read.push_back(std::move(c));
    }
    if (st.failed())
        return SvcErr::DB_OPERATION_FAILED;
    if (!unordered.isEmpty()) {
        const std::string sql = std::string("SELECT ") + svc::kChannelColumns
                                + " FROM channels c JOIN devices d ON d.id = c.device_id "
                                  "WHERE c.device_id IN (SELECT value FROM json_each(?)) "
                                  "AND c.type = ? ORDER BY c.device_id, c.slot";
        Statement again(db, sql.c_str());
        again.bind(1, idArray(unordered)).bind(2, static_cast<int>(type));
        for (Owner& o : owners) {
            if (o.unordered)
                o.read.clear();
        }
        while (again.next()) {
            if (filter.matches(again)) {
                CChannelBean c = svc::readChannel(again);
                c.favourite = favourites.contains(c.chnId) ? 1 : 0;
                if (Owner* o = ownerOf(c.deviceId))
                    o->read.push_back(std::move(c));
            }
        }
        if (again.failed())
            return SvcErr::DB_OPERATION_FAILED;
    }
    // Appended to what callers gathered, as the device-by-device read does.
    for (Owner& o : owners) {
        if (o.read.empty())
            continue;
        std::list<CChannelBean>& into =
            channels.emplace_hint(channels.end(), o.id, std::list<CChannelBean>())->second;
        into.splice(into.end(), o.read);
    }
    return 0;
}

} // namespace

int SvcDevices::DevGetChannelList(QSet<qint64> devIds, tagChannelType type, unsigned int mask,
                                  std::map<long long, std::list<CChannelBean>>& channels)
{
    if (const int rc = svc::requireSession())
        return rc;
    // Appends: callers gather several channel types into one map.
    if (devIds.isEmpty())
        return 0;
    const long long owner = svc::favouritesOwner();
    return svc::core().store().read([&](sqlite3* db) -> int {
        if (wantsSiteScan(db, devIds.size()))
            return channelsBySiteScan(db, devIds, type, mask, owner, channels);
        const std::string sql = std::string("SELECT ") + svc::kChannelColumns
                                + " FROM channels c JOIN devices d ON d.id = c.device_id "
                                  "WHERE c.device_id IN (SELECT value FROM json_each(?)) "
                                  "AND c.type = ? ORDER BY c.device_id, c.slot";
        Statement st(db, sql.c_str());
        st.bind(1, idArray(devIds)).bind(2, static_cast<int>(type));
        const QSet<long long> favourites = svc::favouriteChannels(db, owner);
        const svc::ChannelFilter filter(db, mask);
        while (st.next()) {
            if (filter.matches(st)) {
                CChannelBean c = svc::readChannel(st);
                c.favourite = favourites.contains(c.chnId) ? 1 : 0;
                channels[c.deviceId].push_back(std::move(c));
            }
        }
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
}

int SvcDevices::DevQueryListByType(QSet<int> classes, QSet<int> kinds, QList<CDeviceBean>& devices)
{
    if (const int rc = svc::requireSession())
        return rc;
    devices.clear();
    QSet<qint64> c;
    QSet<qint64> k;
    for (int v : classes)
        c.insert(v);
    for (int v : kinds)
        k.insert(v);
    return svc::core().store().read([&](sqlite3* db) -> int {
        const std::string sql =
            std::string("SELECT ") + svc::kDeviceColumns
            + " FROM devices d WHERE (?1 = 0 OR d.dev_class IN (SELECT value FROM json_each(?2)))"
              " AND (?3 = 0 OR d.kind IN (SELECT value FROM json_each(?4))) ORDER BY d.id";
        Statement st(db, sql.c_str());
        st.bind(1, c.size()).bind(2, idArray(c)).bind(3, k.size()).bind(4, idArray(k));
        while (st.next())
            devices.append(svc::readDevice(st, false));
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
}

int SvcDevices::DevGetTimeCfg(long long id, CDevTimeCfg& cfg)
{
    if (const int rc = svc::requireSession())
        return rc;
    return svc::core().store().read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT time_zone, dst, dst_offset FROM devices WHERE id = ?");
        st.bind(1, deviceOf(id));
        if (!st.next())
            return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        cfg.zoneIndex = st.int32(0);
        cfg.dst = static_cast<unsigned char>(st.int32(1));
        cfg.dstOffsetMin = st.int32(2);
        return 0;
    });
}

N_TIME_T SvcDevices::DevGetCurrentTime(DEV_ID dev)
{
    N_TIME_T now = 0;
    if (svc::requireSession() != 0)
        return now;
    svc::core().store().read([&](sqlite3* db) {
        Statement st(db, "SELECT status, clock_offset FROM devices WHERE id = ?");
        st.bind(1, deviceOf(dev));
        if (st.next() && SvcIsOnlineStatus(st.int32(0)))
            now = QDateTime::currentSecsSinceEpoch() + st.int64(1);
        return 0;
    });
    return now;
}

int SvcDevices::DevSyncTime(DEV_ID dev)
{
    if (const int rc = svc::requireAnyRight(
            {SvcRight::DEVICE_MANAGEMENT, SvcRight::DEVICE_TIME_SYNC}))
        return rc;
    return svc::driverOf(deviceOf(dev)).syncTime(deviceOf(dev));
}

int SvcDevices::DevRebootSystem(std::list<long long>& ids)
{
    if (const int rc = svc::requireRight(SvcRight::DEVICE_MANAGEMENT))
        return rc;
    if (ids.empty())
        return SvcErr::INVALID_PARAM;
    int first = 0;
    for (long long id : ids) {
        const DEV_ID device = deviceOf(id);
        const int rc = svc::driverOf(device).reboot(device);
        if (rc == 0)
            svcLog(2, "svc/devices", __LINE__, QStringLiteral("Device %1 restarting").arg(id));
        else if (first == 0)
            first = rc;
    }
    return first;
}

int SvcDevices::DevGotoRemoteConfig(long long id, int page)
{
    // The device's own pages ask for its login; the page that links there
    // needs one of the rights that offer the link.
    if (const int rc = svc::requireAnyRight(
            {SvcRight::DEVICE_MANAGEMENT, SvcRight::ALARM_CONFIG, SvcRight::DEVICE_CONFIG}))
        return rc;
    Q_UNUSED(page);
    CDeviceBean d;
    if (const int rc = DevGetElement(id, d))
        return rc;
    // Only an IPv4 address and a real port make the address: the record's
    // texts never become part of the URL as they stand.
    const QHostAddress host(QString::fromStdString(d.address));
    if (host.protocol() != QAbstractSocket::IPv4Protocol || d.port < 1 || d.port > 65535)
        return SvcErr::INVALID_PARAM;
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(host.toString());
    url.setPort(d.port);
    if (SvcUrlOpener::Get().Open(url))
        return 0;
    svcLog(3, "svc/devices", __LINE__,
           QStringLiteral("The web page of device %1 could not be opened").arg(id));
    return SvcErr::OPERATION_FAILED;
}

int SvcDevices::DevBindPersonCheckNotify(long long id)
{
    if (const int rc = svc::requireSession())
        return rc;
    CDeviceBean d;
    if (const int rc = DevGetElement(id, d))
        return rc;
    if (d.devClass != DEVICE_TYPE_ACCESS)
        return SvcErr::NOT_SUPPORTED;
    if (!SvcIsOnlineStatus(d.status))
        return SvcErr::DEVICE_OFFLINE;
    // The device takes this client's subscription again.
    return svc::setDeviceStatus(d.id, svc::kOnlineStatus);
}
