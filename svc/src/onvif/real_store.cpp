/*
 * Stores what a reading found on an ONVIF device in the onvif_devices and onvif_channels tables,
 * and builds RealDevice records back from them. insertReading and updateReading write addresses as
 * encoded text and a channel's streams as one JSON text. loadRealDevices joins these rows with the
 * device and channel records and passes stream addresses through heldStreams before handing them
 * out. moveAddresses loads a device that way, rewrites its addresses and writes them back. The
 * writers return at the first failure, so rows written before it are left for the caller's
 * transaction to undo.
 */
#include "onvif/real_store.h"

#include "base/log.h"
#include "core/device_store.h"
#include "store/store.h"
#include "svc_errors.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <set>

namespace svc {
namespace onvif {
namespace {

// The key names are the stored format: profilesFrom reads the same ones, so a key renamed on one
// side only would make rows already stored lose that value.
QString profilesText(const std::vector<StreamProfile>& streams)
{
    QJsonArray a;
    for (const StreamProfile& s : streams) {
        QJsonObject o;
        o.insert(QStringLiteral("token"), s.token);
        o.insert(QStringLiteral("encoding"), s.encoding);
        o.insert(QStringLiteral("width"), s.width);
        o.insert(QStringLiteral("height"), s.height);
        o.insert(QStringLiteral("fps"), s.fps);
        o.insert(QStringLiteral("kbps"), s.kbps);
        o.insert(QStringLiteral("uri"), s.uri);
        o.insert(QStringLiteral("snapshot"), s.snapshot);
        a.append(o);
    }
    return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
}

std::vector<StreamProfile> profilesFrom(const std::string& text)
{
    std::vector<StreamProfile> out;
    // Text that is not a JSON array gives an empty array here, so a damaged or empty column reads
    // as a channel without streams, not as an error. A missing key gives an empty string or 0.
    for (const QJsonValue& v : QJsonDocument::fromJson(QByteArray::fromStdString(text)).array()) {
        const QJsonObject o = v.toObject();
        StreamProfile s;
        s.token = o.value(QStringLiteral("token")).toString();
        s.encoding = o.value(QStringLiteral("encoding")).toString();
        s.width = o.value(QStringLiteral("width")).toInt();
        s.height = o.value(QStringLiteral("height")).toInt();
        s.fps = o.value(QStringLiteral("fps")).toInt();
        s.kbps = o.value(QStringLiteral("kbps")).toInt();
        s.uri = o.value(QStringLiteral("uri")).toString();
        s.snapshot = o.value(QStringLiteral("snapshot")).toString();
        if (!s.token.isEmpty() && !s.uri.isEmpty())
            out.push_back(s);
    }
    return out;
}

QString urlText(const QUrl& url)
{
    return url.isEmpty() ? QString() : url.toString(QUrl::FullyEncoded);
}

// The address on the new host; a service on the device's old port moves to
// its new one.
QString moved(const QString& text, const QString& oldHost, int oldPort, const QString& newHost,
              int newPort, bool service)
{
    QUrl url(text, QUrl::StrictMode);
    // Only an address on the old host moves; an empty one, one that does not parse and one on
    // another host come back exactly as stored.
    if (text.isEmpty() || !url.isValid() || url.host() != oldHost)
        return text;
    url.setHost(newHost);
    // An address without a port counts as port 80, and a new port of 80 is left out of the text.
    // Going from 8080 to 80, a service on 8080 ends up with no port written, while one on 9000
    // keeps 9000. With service false the port is never touched.
    if (service && url.port(80) == oldPort)
        url.setPort(newPort == 80 ? -1 : newPort);
    return url.toString(QUrl::FullyEncoded);
}

// The stored addresses as a reading takes them (device_reading.cpp): a row
// kept from before that rule, or a [Onvif] setting narrowed since, does not
// send the media layer to another host.
std::vector<StreamProfile> heldStreams(std::vector<StreamProfile> streams, const RealDevice& d)
{
    std::vector<StreamProfile> out;
    for (StreamProfile& s : streams) {
        QString why;
        const QUrl uri = heldToDevice(s.uri, d.deviceUrl, kStreamSchemes, &why);
        // An empty result means the address was refused, with the reason in why. The stream is
        // left out of the returned list; nothing is written to the store here.
        if (uri.isEmpty()) {
            svcLog(3, "svc/onvif", __LINE__,
                   QStringLiteral("Device %1: stored stream address of profile %2 not used (%3)")
                       .arg(d.id)
                       .arg(s.token, why));
            continue;
        }
        s.uri = uri.toString(QUrl::FullyEncoded);
        if (!s.snapshot.isEmpty())
            s.snapshot =
                heldToDevice(s.snapshot, d.deviceUrl, kServiceSchemes).toString(QUrl::FullyEncoded);
        out.push_back(std::move(s));
    }
    return out;
}

} // namespace

int insertReading(sqlite3* db, DEV_ID id, const DeviceReading& reading,
                  const std::vector<CHN_ID>& chnIds)
{
    Statement dev(db, "INSERT OR REPLACE INTO onvif_devices(device_id, device_url, media_url, "
                      "ptz_url, manufacturer, serial, hardware) VALUES(?, ?, ?, ?, ?, ?, ?)");
    dev.bind(1, id)
        .bind(2, urlText(reading.deviceUrl))
        .bind(3, urlText(reading.mediaUrl))
        .bind(4, urlText(reading.ptzUrl))
        .bind(5, reading.info.manufacturer)
        .bind(6, reading.info.serial)
        .bind(7, reading.info.hardware);
    if (!dev.exec())
        return SvcErr::DB_OPERATION_FAILED;
    const size_t video = reading.channels.size();
    // One id is needed for each video channel, input and relay. With 2 video channels, 1 input and
    // 1 relay there must be 4: chnIds[0] and [1] are video, [2] the input, [3] the relay. The
    // check keeps the indexing below within the vector. The device row is already written at this
    // point, so a refusal relies on the caller rolling back.
    if (chnIds.size() != video + size_t(reading.inputs.size() + reading.relays.size()))
        return SvcErr::INVALID_PARAM;
    Statement chn(db, "INSERT OR REPLACE INTO onvif_channels(chn_id, device_id, source_token, "
                      "ptz_profile, ptz_node, profiles) VALUES(?, ?, ?, ?, ?, ?)");
    for (size_t i = 0; i < video; ++i) {
        const RealChannel& c = reading.channels[i];
        // One prepared statement serves all the rows; SQLite takes new bindings only after a
        // reset.
        chn.reset();
        chn.bind(1, chnIds[i])
            .bind(2, id)
            .bind(3, c.source)
            .bind(4, c.ptzProfile)
            .bind(5, c.ptzNode)
            .bind(6, profilesText(c.streams));
        if (!chn.exec())
            return SvcErr::DB_OPERATION_FAILED;
    }
    // An input's or relay's token stands where a video channel's source does.
    const QStringList ports = reading.inputs + reading.relays;
    for (int i = 0; i < ports.size(); ++i) {
        chn.reset();
        // Ports follow the video channels, so port i takes chnIds[video + i]. The PTZ fields are
        // empty and the profiles an empty JSON array, as a port has no streams.
        chn.bind(1, chnIds[video + size_t(i)])
            .bind(2, id)
            .bind(3, ports.at(i))
            .bind(4, QString())
            .bind(5, QString())
            .bind(6, QStringLiteral("[]"));
        if (!chn.exec())
            return SvcErr::DB_OPERATION_FAILED;
    }
    return 0;
}

// Builds names such as "Gate Alarm Input 03". The number is padded with zeros to two digits, so 12
// stays 12 and 123 is not cut. Any type other than CHANNEL_TYPE_ALARM_IN is named Output.
std::string portName(const std::string& device, int type, int number)
{
    // One pass: a "%1" in the device's name is text, not a place to fill.
    return QStringLiteral("%1 Alarm %2 %3")
        .arg(QString::fromStdString(device),
             type == CHANNEL_TYPE_ALARM_IN ? QStringLiteral("Input") : QStringLiteral("Output"),
             QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')))
        .toStdString();
}

namespace {

// Alarm channels for the inputs and relays the device did not have when it
// was added, numbered on from its own; one it no longer has keeps its
// channel, as a video channel does.
int addGainedPorts(sqlite3* db, DEV_ID id, const DeviceReading& reading, bool& added)
{
    added = false;
    // A port is known by type and token together, so an input and a relay that share a token count
    // as two ports.
    std::set<std::pair<int, QString>> known;
    std::map<int, int> lastNumber;
    int lastSlot = 0;
    std::string device;
    {
        Statement st(db, "SELECT c.type, o.source_token FROM onvif_channels o "
                         "JOIN channels c ON c.id = o.chn_id WHERE o.device_id = ?");
        st.bind(1, id);
        while (st.next())
            known.insert({st.int32(0), st.qtext(1)});
        // Numbers run per type, slots over the whole device. If the highest slot is 5 and the last
        // input is number 2, a new input becomes number 3 in slot 6, and a first relay after it
        // number 1 in slot 7.
        Statement top(db, "SELECT type, MAX(number), MAX(slot) FROM channels WHERE device_id = ? "
                          "GROUP BY type");
        top.bind(1, id);
        while (top.next()) {
            lastNumber[top.int32(0)] = top.int32(1);
            lastSlot = std::max(lastSlot, top.int32(2));
        }
        Statement name(db, "SELECT name FROM devices WHERE id = ?");
        name.bind(1, id);
        if (name.next())
            device = name.text(0);
        // next() ends its loop on an error as it does after the last row. Without this check a
        // list cut short would make ports already stored look new and give them a second channel.
        if (st.failed() || top.failed() || name.failed())
            return SvcErr::DB_OPERATION_FAILED;
    }
    Statement chn(db, "INSERT INTO channels(id, device_id, slot, type, number, name, state, "
                      "ability, streams, extra) VALUES(?, ?, ?, ?, ?, ?, ?, 0, ?, ?)");
    Statement port(db, "INSERT INTO onvif_channels(chn_id, device_id, source_token, ptz_profile, "
                       "ptz_node, profiles) VALUES(?, ?, ?, '', '', '[]')");
    for (const int type : {int(CHANNEL_TYPE_ALARM_IN), int(CHANNEL_TYPE_ALARM_OUT)}) {
        const QStringList& tokens = type == CHANNEL_TYPE_ALARM_IN ? reading.inputs : reading.relays;
        for (const QString& token : tokens) {
            // The insert also notes the token as seen, so a token the reading lists twice gets one
            // channel.
            if (!known.insert({type, token}).second)
                continue;
            CChannelBean c;
            c.type = type;
            c.number = ++lastNumber[type];
            c.name = portName(device, type, c.number);
            DeviceTexts texts;
            if (const int rc = makeDeviceTexts(CDeviceBean(), {c}, texts))
                return rc;
            const CHN_ID chnId = SvcMakeChannelId(id, ++lastSlot);
            chn.reset();
            chn.bind(1, chnId)
                .bind(2, id)
                .bind(3, lastSlot)
                .bind(4, type)
                .bind(5, c.number)
                .bind(6, c.name)
                .bind(7, kOnlineStatus)
                .bind(8, texts.channelStreams.front())
                .bind(9, texts.channelExtras.front());
            port.reset();
            port.bind(1, chnId).bind(2, id).bind(3, token);
            if (!chn.exec() || !port.exec())
                return SvcErr::DB_OPERATION_FAILED;
            added = true;
        }
    }
    if (!added)
        return 0;
    // Counted afresh from the table rather than raised by the number added, so the stored count
    // matches the rows. Both ?1 take the one binding.
    Statement count(db, "UPDATE devices SET channel_count = "
                        "(SELECT COUNT(*) FROM channels WHERE device_id = ?1) WHERE id = ?1");
    count.bind(1, id);
    return count.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
}

} // namespace

int updateReading(sqlite3* db, DEV_ID id, const DeviceReading& reading, bool* portsAdded)
{
    Statement dev(db, "UPDATE onvif_devices SET device_url = ?, media_url = ?, ptz_url = ?, "
                      "manufacturer = ?, serial = ?, hardware = ? WHERE device_id = ?");
    dev.bind(1, urlText(reading.deviceUrl))
        .bind(2, urlText(reading.mediaUrl))
        .bind(3, urlText(reading.ptzUrl))
        .bind(4, reading.info.manufacturer)
        .bind(5, reading.info.serial)
        .bind(6, reading.info.hardware)
        .bind(7, id);
    if (!dev.exec())
        return SvcErr::DB_OPERATION_FAILED;
    // A channel keeps its video source: one the device no longer has keeps
    // what it had, one it gained waits for the device to be added again.
    Statement chn(db, "UPDATE onvif_channels SET ptz_profile = ?, ptz_node = ?, profiles = ? "
                      "WHERE device_id = ? AND source_token = ? AND chn_id IN "
                      "(SELECT id FROM channels WHERE device_id = ?4 AND type = 0)");
    for (const RealChannel& c : reading.channels) {
        chn.reset();
        chn.bind(1, c.ptzProfile)
            .bind(2, c.ptzNode)
            .bind(3, profilesText(c.streams))
            .bind(4, id)
            .bind(5, c.source);
        if (!chn.exec())
            return SvcErr::DB_OPERATION_FAILED;
    }
    bool added = false;
    if (const int rc = addGainedPorts(db, id, reading, added))
        return rc;
    // Set only once the ports are stored; on an earlier error return the caller's variable keeps
    // its value.
    if (portsAdded)
        *portsAdded = added;
    Statement clock(db, "UPDATE devices SET clock_offset = ?, model = ?, version = ? WHERE id = ?");
    clock.bind(1, reading.clockOffsetSec)
        .bind(2, reading.info.model)
        .bind(3, reading.info.firmware)
        .bind(4, id);
    return clock.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
}

int moveAddresses(sqlite3* db, DEV_ID id, const QString& oldHost, int oldPort,
                  const QString& newHost, int newPort)
{
    std::vector<RealDevice> found;
    // The device is loaded before anything is written because loading checks each stream against
    // the device's address. Were device_url moved first, streams still on the old host would be
    // measured against the new one.
    if (const int rc = loadRealDevices(db, found, id))
        return rc;
    if (found.empty())
        return SvcErr::NOT_FOUND;
    const RealDevice& d = found.front();
    const auto service = [&](const QUrl& url) {
        return moved(urlText(url), oldHost, oldPort, newHost, newPort, true);
    };
    Statement dev(db, "UPDATE onvif_devices SET device_url = ?, media_url = ?, ptz_url = ? "
                      "WHERE device_id = ?");
    dev.bind(1, service(d.deviceUrl))
        .bind(2, service(d.mediaUrl))
        .bind(3, service(d.ptzUrl))
        .bind(4, id);
    if (!dev.exec())
        return SvcErr::DB_OPERATION_FAILED;
    Statement chn(db, "UPDATE onvif_channels SET profiles = ? WHERE chn_id = ?");
    for (const RealChannel& c : d.channels) {
        std::vector<StreamProfile> streams = c.streams;
        for (StreamProfile& s : streams) {
            // A stream changes host only and keeps its own port, while the snapshot is treated as
            // a service and also follows the port when it was on the old one.
            s.uri = moved(s.uri, oldHost, oldPort, newHost, newPort, false);
            s.snapshot = moved(s.snapshot, oldHost, oldPort, newHost, newPort, true);
        }
        chn.reset();
        chn.bind(1, profilesText(streams)).bind(2, c.id);
        if (!chn.exec())
            return SvcErr::DB_OPERATION_FAILED;
    }
    return 0;
}

int loadRealDevices(sqlite3* db, std::vector<RealDevice>& out, DEV_ID only)
{
    out.clear();
    // Holds positions rather than pointers, as out may reallocate while devices are added.
    std::map<DEV_ID, size_t> index;
    const std::string sql = std::string("SELECT ") + kDeviceColumns
                            + ", o.device_url, o.media_url, o.ptz_url, d.clock_offset "
                              "FROM devices d JOIN onvif_devices o ON o.device_id = d.id "
                              "WHERE ?1 < 0 OR d.id = ?1 ORDER BY d.id";
    Statement st(db, sql.c_str());
    st.bind(1, only);
    while (st.next()) {
        const CDeviceBean record = svc::readDevice(st, true);
        RealDevice d;
        d.id = record.id;
        d.address = record.address;
        d.port = record.port;
        d.user = record.user;
        d.password = record.password;
        d.transport = record.transport;
        d.allowBasicAuth = record.allowBasicAuth;
        d.status = record.status;
        // Columns 18 to 21 are the four appended after kDeviceColumns, so these indexes hold only
        // while that list has 18 columns; adding one there moves all four.
        d.deviceUrl = QUrl(st.qtext(18), QUrl::StrictMode);
        d.mediaUrl = QUrl(st.qtext(19), QUrl::StrictMode);
        d.ptzUrl = QUrl(st.qtext(20), QUrl::StrictMode);
        d.clockOffsetSec = st.int64(21);
        index[d.id] = out.size();
        out.push_back(std::move(d));
    }
    if (st.failed())
        return SvcErr::DB_OPERATION_FAILED;
    Statement ch(db, "SELECT o.chn_id, o.device_id, o.source_token, o.ptz_profile, o.ptz_node, "
                     "o.profiles, c.type, c.number FROM onvif_channels o "
                     "JOIN channels c ON c.id = o.chn_id "
                     "WHERE ?1 < 0 OR o.device_id = ?1 ORDER BY o.device_id, c.slot");
    ch.bind(1, only);
    while (ch.next()) {
        const auto at = index.find(ch.int64(1));
        if (at == index.end())
            continue;
        const int type = ch.int32(6);
        if (type == CHANNEL_TYPE_ALARM_IN || type == CHANNEL_TYPE_ALARM_OUT) {
            RealPort p;
            p.id = ch.int64(0);
            p.number = ch.int32(7);
            p.token = ch.qtext(2);
            RealDevice& d = out[at->second];
            (type == CHANNEL_TYPE_ALARM_IN ? d.inputs : d.relays).push_back(std::move(p));
            continue;
        }
        if (type != CHANNEL_TYPE_VIDEO)
            continue;
        RealChannel c;
        c.id = ch.int64(0);
        c.source = ch.qtext(2);
        c.ptzProfile = ch.qtext(3);
        c.ptzNode = ch.qtext(4);
        // heldStreams compares with deviceUrl, which is why the devices are read in full before
        // their channels.
        c.streams = heldStreams(profilesFrom(ch.text(5)), out[at->second]);
        out[at->second].channels.push_back(std::move(c));
    }
    return ch.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
}

int loadPresets(sqlite3* db, CHN_ID chnId, std::vector<StoredPreset>& out)
{
    out.clear();
    Statement st(db,
                 "SELECT number, token, name FROM ptz_presets WHERE chn_id = ? ORDER BY number");
    st.bind(1, chnId);
    while (st.next()) {
        StoredPreset p;
        p.number = st.int32(0);
        p.token = st.qtext(1);
        p.name = st.text(2);
        out.push_back(std::move(p));
    }
    // On a failure out may hold the presets read so far, so the return code has to be looked at
    // before the list is used.
    return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
}

} // namespace onvif
} // namespace svc
