#include "core/device_store.h"

#include "base/log.h"
#include "core/core.h"
#include "core/secrets.h"
#include "svc_errors.h"
#include "svc_event_codes.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTimeZone>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace svc {

const char* const kDeviceColumns =
    "d.id, d.org_id, d.dev_class, d.kind, d.name, d.address, d.port, d.user, d.password_enc, "
    "d.status, d.model, d.version, d.code, d.reg_code, d.capability, d.channel_count, "
    "d.parent_id, d.extra";

// A channel of a device that does not answer reports the device's status.
const char* const kChannelColumns =
    "c.id, c.device_id, c.type, c.number, c.name, "
    "CASE WHEN d.status IN (0, 5095, 5116) THEN c.state ELSE d.status END, "
    "c.ability, c.streams, c.extra, d.kind";

namespace {
constexpr unsigned int kFirstCapabilityBit = 0x10;
}

bool channelMatches(unsigned int ability, unsigned int mask)
{
    // The pages pass their usage (1 live, 2 and 6 playback, 3 video wall,
    // 4 download) where a mask goes; every channel of the site serves every
    // page, so only the capability bits above them filter.
    return mask == 0 || mask == 0xffffffffu || mask < kFirstCapabilityBit || (ability & mask) != 0;
}

namespace {

QJsonObject parseExtra(const std::string& text)
{
    if (text.size() <= 2)
        return QJsonObject();
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
}

std::string toText(const QJsonObject& o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}

} // namespace

std::string deviceExtra(const CDeviceBean& d)
{
    QJsonObject o;
    if (!d.prefixName.empty())
        o.insert(QStringLiteral("prefixName"), QString::fromStdString(d.prefixName));
    if (!d.address2.empty())
        o.insert(QStringLiteral("address2"), QString::fromStdString(d.address2));
    if (d.addrType != 0)
        o.insert(QStringLiteral("addrType"), d.addrType);
    if (!d.config.empty())
        o.insert(QStringLiteral("config"), QString::fromStdString(d.config));
    if (d.upgradeFlag != 0)
        o.insert(QStringLiteral("upgradeFlag"), d.upgradeFlag);
    if (!d.deviceId.empty())
        o.insert(QStringLiteral("deviceId"), QString::fromStdString(d.deviceId));
    if (d.protocol != 0)
        o.insert(QStringLiteral("protocol"), d.protocol);
    if (d.transport != 0)
        o.insert(QStringLiteral("transport"), d.transport);
    if (d.initTransport != 0)
        o.insert(QStringLiteral("initTransport"), d.initTransport);
    if (d.initGbTransport != 0)
        o.insert(QStringLiteral("initGbTransport"), d.initGbTransport);
    if (d.ptzMode != 0)
        o.insert(QStringLiteral("ptzMode"), d.ptzMode);
    return toText(o);
}

namespace {

std::string channelExtra(const CChannelBean& c)
{
    QJsonObject o;
    if (c.ptzFlag)
        o.insert(QStringLiteral("ptz"), c.ptzFlag);
    if (c.ptzSpeed != 5)
        o.insert(QStringLiteral("ptzSpeed"), c.ptzSpeed);
    if (c.trackAbility)
        o.insert(QStringLiteral("track"), c.trackAbility);
    if (c.fisheye)
        o.insert(QStringLiteral("fisheye"), c.fisheye);
    if (c.audio)
        o.insert(QStringLiteral("audio"), c.audio);
    if (c.smart)
        o.insert(QStringLiteral("smart"), c.smart);
    if (c.counting)
        o.insert(QStringLiteral("counting"), c.counting);
    if (c.ipcFlag)
        o.insert(QStringLiteral("ipc"), c.ipcFlag);
    if (c.linkedVideo >= 0)
        o.insert(QStringLiteral("linkedVideo"), QString::number(c.linkedVideo));
    if (!c.regCode.empty())
        o.insert(QStringLiteral("regCode"), QString::fromStdString(c.regCode));
    if (c.extAlarmKind >= 0)
        o.insert(QStringLiteral("extAlarmKind"), c.extAlarmKind);
    if (!c.videoFmts.empty()) {
        QJsonArray fmts;
        for (int f : c.videoFmts)
            fmts.append(f);
        o.insert(QStringLiteral("fmts"), fmts);
        o.insert(QStringLiteral("fmt"), c.curVideoFmt);
    }
    if (!c.inputInterface.empty())
        o.insert(QStringLiteral("interface"), QString::fromStdString(c.inputInterface));
    // A door keeps its lock state; a new door is closed.
    if (c.type == CHANNEL_TYPE_DOOR)
        o.insert(QStringLiteral("door"), c.doorState);
    return toText(o);
}

std::string streamsText(const std::list<int>& streams)
{
    QStringList parts;
    for (int s : streams)
        parts << QString::number(s);
    return parts.join(QLatin1Char(',')).toStdString();
}

} // namespace

int readChannelState(sqlite3* db, long long chnId, ChannelState& out)
{
    Statement st(db, "SELECT c.name, c.type, c.ability, "
                     "CASE WHEN d.status IN (0, 5095, 5116) THEN c.state ELSE d.status END "
                     "FROM channels c JOIN devices d ON d.id = c.device_id WHERE c.id = ?");
    st.bind(1, chnId);
    if (!st.next())
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
    out.name = st.text(0);
    out.type = st.int32(1);
    out.ability = static_cast<unsigned int>(st.int64(2));
    out.state = st.int32(3);
    return 0;
}

int connectionState(int status)
{
    if (SvcIsOnlineStatus(status))
        return status;
    switch (status) {
    case SvcErr::WRONG_PASSWORD: return 3;
    case kOfflineStatus:
    case SvcErr::NETWORK_ERROR:
    case SvcErr::TIMEOUT: return 5;
    default: return 255;
    }
}

CDeviceBean readDevice(const Statement& st, bool withPassword)
{
    CDeviceBean d;
    d.id = st.int64(0);
    d.orgId = st.int64(1);
    d.devClass = st.int32(2);
    d.kind = st.int32(3);
    d.name = st.text(4);
    d.address = st.text(5);
    d.port = st.int32(6);
    d.user = st.text(7);
    if (withPassword) {
        QString clear;
        if (!decryptSecret(st.qtext(8), clear))
            svcLog(4, "svc/devices", __LINE__,
                   QStringLiteral("The stored password of device %1 cannot be read with the "
                                  "installation's key; enter it again")
                       .arg(d.id));
        d.password = clear.toStdString();
    }
    d.status = st.int32(9);
    d.model = st.text(10);
    d.version = st.text(11);
    d.code = st.text(12);
    d.regCode = st.text(13);
    d.capability = static_cast<unsigned int>(st.int64(14));
    d.channelCount = st.int32(15);
    d.parentId = st.int64(16);
    const QJsonObject x = parseExtra(st.text(17));
    if (!x.isEmpty()) {
        d.prefixName = x.value(QStringLiteral("prefixName")).toString().toStdString();
        d.address2 = x.value(QStringLiteral("address2")).toString().toStdString();
        d.addrType = x.value(QStringLiteral("addrType")).toInt();
        d.config = x.value(QStringLiteral("config")).toString().toStdString();
        d.upgradeFlag = x.value(QStringLiteral("upgradeFlag")).toInt();
        d.deviceId = x.value(QStringLiteral("deviceId")).toString().toStdString();
        d.protocol = x.value(QStringLiteral("protocol")).toInt();
        d.transport = x.value(QStringLiteral("transport")).toInt();
        d.initTransport = x.value(QStringLiteral("initTransport")).toInt();
        d.initGbTransport = x.value(QStringLiteral("initGbTransport")).toInt();
        d.ptzMode = x.value(QStringLiteral("ptzMode")).toInt();
    }
    d.connState = connectionState(d.status);
    return d;
}

namespace {

// The channel's extra field as channelExtra() writes it: one flat object of
// whole numbers (at most nine digits), plain ASCII strings without escapes
// and arrays of whole numbers. A site's channel list reads tens of thousands
// of them, and a full JSON document per row was a large part of the read.
// Anything else (escapes, other value kinds, a repeated key we read, bad
// text) returns false and the caller parses the text in full, so both paths
// give the same record.
struct ChannelExtraValue
{
    enum Kind { None, Number, Text, Numbers } kind = None;
    int number = 0;
    std::string_view text;
    std::vector<int> numbers;
};

class ChannelExtraScanner
{
public:
    explicit ChannelExtraScanner(std::string_view text)
        : m_p(text.data())
        , m_end(text.data() + text.size())
    {}

    void skipSpace()
    {
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\t' || *m_p == '\n' || *m_p == '\r'))
            ++m_p;
    }
    bool take(char ch)
    {
        skipSpace();
        if (m_p < m_end && *m_p == ch) {
            ++m_p;
            return true;
        }
        return false;
    }
    bool atEnd()
    {
        skipSpace();
        return m_p == m_end;
    }
    // A string without escapes or bytes outside printable ASCII, in place.
    bool string(const char** from, int* size)
    {
        if (!take('"'))
            return false;
        const char* start = m_p;
        while (m_p < m_end && *m_p != '"') {
            const unsigned char ch = static_cast<unsigned char>(*m_p);
            if (ch == '\\' || ch < 0x20 || ch >= 0x80)
                return false;
            ++m_p;
        }
        if (m_p == m_end)
            return false;
        *from = start;
        *size = int(m_p - start);
        ++m_p;
        return true;
    }
    bool number(int* out)
    {
        skipSpace();
        bool negative = false;
        if (m_p < m_end && *m_p == '-') {
            negative = true;
            ++m_p;
        }
        const char* start = m_p;
        int value = 0;
        while (m_p < m_end && *m_p >= '0' && *m_p <= '9') {
            if (m_p - start < 9) // more digits go the full way below
                value = value * 10 + (*m_p - '0');
            ++m_p;
        }
        const int digits = int(m_p - start);
        // No leading zeros, fractions or exponents: those go the full way.
        if (digits == 0 || digits > 9 || (digits > 1 && *start == '0'))
            return false;
        if (m_p < m_end && (*m_p == '.' || *m_p == 'e' || *m_p == 'E'))
            return false;
        *out = negative ? -value : value;
        return true;
    }
    bool value(ChannelExtraValue* out)
    {
        skipSpace();
        if (m_p == m_end)
            return false;
        if (*m_p == '"') {
            const char* from = nullptr;
            int size = 0;
            if (!string(&from, &size))
                return false;
            out->kind = ChannelExtraValue::Text;
            out->text = std::string_view(from, size_t(size));
            return true;
        }
        if (*m_p == '[') {
            ++m_p;
            out->kind = ChannelExtraValue::Numbers;
            out->numbers.clear();
            if (take(']'))
                return true;
            do {
                int n = 0;
                if (!number(&n))
                    return false;
                out->numbers.push_back(n);
            } while (take(','));
            return take(']');
        }
        out->kind = ChannelExtraValue::Number;
        return number(&out->number);
    }

private:
    const char* m_p;
    const char* m_end;
};

enum ChannelExtraKey {
    kExtraPtz,
    kExtraPtzSpeed,
    kExtraTrack,
    kExtraFisheye,
    kExtraAudio,
    kExtraSmart,
    kExtraCounting,
    kExtraIpc,
    kExtraLinkedVideo,
    kExtraRegCode,
    kExtraAlarmKind,
    kExtraFmts,
    kExtraFmt,
    kExtraInterface,
    kExtraDoor,
    kExtraKeyCount
};

int channelExtraKeyOf(const char* name, int size)
{
    static const char* const kNames[kExtraKeyCount] = {
        "ptz",          "ptzSpeed", "track", "fisheye",     "audio",
        "smart",        "counting", "ipc",   "linkedVideo", "regCode",
        "extAlarmKind", "fmts",     "fmt",   "interface",   "door"};
    for (int k = 0; k < kExtraKeyCount; ++k) {
        if (int(std::strlen(kNames[k])) == size && std::memcmp(kNames[k], name, size) == 0)
            return k;
    }
    return -1;
}

// A stored number text as a whole number: plain digits directly, any other
// form as the full conversion reads it.
long long channelExtraWholeNumber(std::string_view text)
{
    size_t at = !text.empty() && text[0] == '-' ? 1 : 0;
    const size_t digits = text.size() - at;
    bool plain = digits > 0 && digits <= 18;
    long long value = 0;
    for (; plain && at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9')
            plain = false;
        else
            value = value * 10 + (text[at] - '0');
    }
    if (plain)
        return !text.empty() && text[0] == '-' ? -value : value;
    return QString::fromUtf8(text.data(), int(text.size())).toLongLong();
}

bool readChannelExtraFlat(std::string_view text, CChannelBean& c)
{
    ChannelExtraScanner scan(text);
    if (!scan.take('{'))
        return false;
    ChannelExtraValue values[kExtraKeyCount];
    ChannelExtraValue other;
    if (!scan.take('}')) {
        do {
            const char* name = nullptr;
            int size = 0;
            if (!scan.string(&name, &size) || !scan.take(':'))
                return false;
            const int key = channelExtraKeyOf(name, size);
            ChannelExtraValue* slot = key < 0 ? &other : &values[key];
            if (key >= 0 && slot->kind != ChannelExtraValue::None)
                return false;
            if (!scan.value(slot))
                return false;
        } while (scan.take(','));
        if (!scan.take('}'))
            return false;
    }
    if (!scan.atEnd())
        return false;

    // The same defaults as a full read: a value of another kind reads as
    // the default.
    auto number = [&](int key, int fallback) {
        return values[key].kind == ChannelExtraValue::Number ? values[key].number : fallback;
    };
    auto text8 = [&](int key) {
        return values[key].kind == ChannelExtraValue::Text ? std::string(values[key].text)
                                                           : std::string();
    };
    bool empty = true;
    for (const ChannelExtraValue& v : values)
        empty = empty && v.kind == ChannelExtraValue::None;
    empty = empty && other.kind == ChannelExtraValue::None;
    if (c.type == CHANNEL_TYPE_DOOR)
        c.doorState = number(kExtraDoor, 1);
    if (empty)
        return true;
    c.ptzFlag = number(kExtraPtz, 0);
    c.ptzSpeed = number(kExtraPtzSpeed, 5);
    c.trackAbility = number(kExtraTrack, 0);
    c.fisheye = number(kExtraFisheye, 0);
    c.audio = number(kExtraAudio, 0);
    c.smart = number(kExtraSmart, 0);
    c.counting = number(kExtraCounting, 0);
    c.ipcFlag = number(kExtraIpc, 0);
    c.linkedVideo = values[kExtraLinkedVideo].kind == ChannelExtraValue::Text
                        ? channelExtraWholeNumber(values[kExtraLinkedVideo].text)
                        : -1;
    c.regCode = text8(kExtraRegCode);
    c.extAlarmKind = number(kExtraAlarmKind, -1);
    if (values[kExtraFmts].kind == ChannelExtraValue::Numbers) {
        for (int f : values[kExtraFmts].numbers)
            c.videoFmts.push_back(f);
    }
    c.curVideoFmt = number(kExtraFmt, 27);
    c.inputInterface = text8(kExtraInterface);
    return true;
}

} // namespace

CChannelBean readChannel(const Statement& st)
{
    CChannelBean c;
    c.chnId = st.int64(0);
    c.deviceId = st.int64(1);
    c.type = st.int32(2);
    c.number = st.int32(3);
    c.name = st.text(4);
    c.stateCode = st.int32(5);
    c.ability = static_cast<unsigned int>(st.int64(6));
    // Read in place: a site's channel list reads tens of thousands of rows,
    // and a copy of each text plus a split list per row was most of the read.
    const std::string_view streams = st.textView(7);
    size_t from = 0;
    while (from < streams.size()) {
        size_t to = streams.find(',', from);
        if (to == std::string_view::npos)
            to = streams.size();
        const std::string_view piece = streams.substr(from, to - from);
        const bool plain = !piece.empty() && piece.size() <= 9
                           && std::all_of(piece.begin(), piece.end(),
                                          [](char ch) { return ch >= '0' && ch <= '9'; });
        int stream = 0;
        if (plain) {
            for (char ch : piece)
                stream = stream * 10 + (ch - '0');
        } else {
            stream = QByteArray(piece.data(), int(piece.size())).toInt();
        }
        c.streams.push_back(stream);
        from = to + 1;
    }
    const std::string_view extra = st.textView(8);
    if (extra.size() > 2 && readChannelExtraFlat(extra, c)) {
        c.deviceKind = st.int32(9);
        return c;
    }
    const QJsonObject x =
        extra.size() <= 2
            ? QJsonObject()
            : QJsonDocument::fromJson(QByteArray(extra.data(), int(extra.size()))).object();
    if (c.type == CHANNEL_TYPE_DOOR)
        c.doorState = x.value(QStringLiteral("door")).toInt(1);
    if (!x.isEmpty()) {
        c.ptzFlag = x.value(QStringLiteral("ptz")).toInt();
        c.ptzSpeed = x.value(QStringLiteral("ptzSpeed")).toInt(5);
        c.trackAbility = x.value(QStringLiteral("track")).toInt();
        c.fisheye = x.value(QStringLiteral("fisheye")).toInt();
        c.audio = x.value(QStringLiteral("audio")).toInt();
        c.smart = x.value(QStringLiteral("smart")).toInt();
        c.counting = x.value(QStringLiteral("counting")).toInt();
        c.ipcFlag = x.value(QStringLiteral("ipc")).toInt();
        c.linkedVideo =
            x.value(QStringLiteral("linkedVideo")).toString(QStringLiteral("-1")).toLongLong();
        c.regCode = x.value(QStringLiteral("regCode")).toString().toStdString();
        c.extAlarmKind = x.value(QStringLiteral("extAlarmKind")).toInt(-1);
        for (const QJsonValue& f : x.value(QStringLiteral("fmts")).toArray())
            c.videoFmts.push_back(f.toInt());
        c.curVideoFmt = x.value(QStringLiteral("fmt")).toInt(27);
        c.inputInterface = x.value(QStringLiteral("interface")).toString().toStdString();
    }
    c.deviceKind = st.int32(9);
    return c;
}

std::vector<CChannelBean> channelsForDevice(const CDeviceBean& device)
{
    std::vector<CChannelBean> out;
    const int count = std::max(1, device.channelCount);
    auto numbered = [&](const char* pattern, int n) {
        return QString::fromLatin1(pattern)
            .arg(QString::fromStdString(device.name))
            .arg(n, 2, 10, QLatin1Char('0'))
            .toStdString();
    };
    for (int n = 1; n <= count; ++n) {
        CChannelBean c;
        c.number = n;
        c.stateCode = kOnlineStatus;
        c.regCode = device.code.empty() ? std::string() : device.code + "-" + std::to_string(n);
        if (device.devClass == DEVICE_TYPE_ACCESS) {
            c.type = CHANNEL_TYPE_DOOR;
            c.ability = kDoorAbility;
            c.doorState = 1;
            c.name = numbered("%1 Door %2", n);
        } else if (device.devClass == DEVICE_TYPE_DECODER) {
            c.type = 1; // decoder output
            c.name = numbered("%1 Output %2", n);
        } else {
            c.type = CHANNEL_TYPE_VIDEO;
            c.ability = kVideoAbility;
            c.streams = {0, 1};
            c.name = count == 1 ? device.name : numbered("%1 CH%2", n);
        }
        out.push_back(c);
    }
    return out;
}

int localZoneIndex()
{
    const int offset = QDateTime::currentDateTime().offsetFromUtc();
    return std::max(0, std::min(26, offset / 3600 + 12));
}

DeviceWriter::DeviceWriter(sqlite3* db)
    : m_db(db)
    , m_device(new Statement(
          db, "INSERT INTO devices(org_id, dev_class, kind, name, address, port, user, "
              "password_enc, status, model, version, code, reg_code, capability, channel_count, "
              "parent_id, extra, time_zone, dst, dst_offset, clock_offset) "
              "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"))
    , m_channel(new Statement(
          db, "INSERT INTO channels(id, device_id, slot, type, number, name, state, ability, "
              "streams, extra) VALUES(?,?,?,?,?,?,?,?,?,?)"))
{}

DeviceWriter::~DeviceWriter()
{
    delete m_device;
    delete m_channel;
}

int DeviceWriter::add(CDeviceBean& device, long long orgId, std::vector<CChannelBean>& channels,
                      const DeviceClock& clock)
{
    if (!m_device->ok() || !m_channel->ok())
        return SvcErr::DB_OPERATION_FAILED;
    QString password;
    if (const int rc = encryptSecret(QString::fromStdString(device.password), password))
        return rc;
    Statement& d = *m_device;
    d.reset();
    d.bind(1, orgId)
        .bind(2, device.devClass)
        .bind(3, device.kind)
        .bind(4, device.name)
        .bind(5, device.address)
        .bind(6, device.port)
        .bind(7, device.user)
        .bind(8, password)
        .bind(9, device.status)
        .bind(10, device.model)
        .bind(11, device.version)
        .bind(12, device.code)
        .bind(13, device.regCode)
        .bind(14, static_cast<long long>(device.capability))
        .bind(15, static_cast<int>(channels.size()))
        .bind(16, device.parentId)
        .bind(17, deviceExtra(device))
        .bind(18, clock.zoneIndex)
        .bind(19, clock.dst)
        .bind(20, clock.dstOffsetMin)
        .bind(21, clock.offsetSec);
    if (!d.exec())
        return SvcErr::DB_OPERATION_FAILED;
    device.id = sqlite3_last_insert_rowid(m_db);
    device.channelCount = static_cast<int>(channels.size());

    Statement& c = *m_channel;
    int slot = 0;
    for (CChannelBean& ch : channels) {
        ++slot;
        ch.chnId = SvcMakeChannelId(device.id, slot);
        ch.deviceId = device.id;
        ch.deviceKind = device.kind;
        c.reset();
        c.bind(1, ch.chnId)
            .bind(2, device.id)
            .bind(3, slot)
            .bind(4, ch.type)
            .bind(5, ch.number)
            .bind(6, ch.name)
            .bind(7, ch.stateCode)
            .bind(8, static_cast<long long>(ch.ability))
            .bind(9, streamsText(ch.streams))
            .bind(10, channelExtra(ch));
        if (!c.exec())
            return SvcErr::DB_OPERATION_FAILED;
    }
    return 0;
}

int setDeviceStatus(Store& store, EventBus& bus, DEV_ID id, int status)
{
    bool changed = false;
    const int rc = store.write([&](sqlite3* db) {
        Statement get(db, "SELECT status FROM devices WHERE id = ?");
        get.bind(1, id);
        if (!get.next())
            return get.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        if (get.int32(0) == status)
            return 0;
        Statement set(db, "UPDATE devices SET status = ? WHERE id = ?");
        set.bind(1, status).bind(2, id);
        if (!set.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        changed = true;
        return 0;
    });
    if (rc == 0 && changed) {
        bus.post(CEventBean(SvcEvent::DEVICE_STATUS, id, status));
        bus.post(CEventBean(SvcEvent::CHANNELS_CHANGED, id));
    }
    return rc;
}

int setDeviceStatus(DEV_ID id, int status)
{
    return setDeviceStatus(core().store(), core().bus(), id, status);
}

long long favouritesOwner()
{
    SessionState& ss = core().session();
    std::lock_guard<std::mutex> lock(ss.mutex);
    return ss.loggedIn && ss.userId > 0 ? ss.userId : 0;
}

long long favouritesRoot(sqlite3* db, long long owner)
{
    {
        Statement find(db, "SELECT id FROM orgs WHERE type = 3 AND parent_id = 0 AND owner = ? "
                           "ORDER BY id LIMIT 1");
        find.bind(1, owner);
        if (find.next())
            return find.int64(0);
        if (find.failed())
            return -1;
    }
    Statement add(db, "INSERT INTO orgs(parent_id, type, name, sort, owner) "
                      "VALUES(0, 3, ?, 0, ?)");
    add.bind(1, "My Favorites").bind(2, owner);
    if (!add.exec())
        return -1;
    return sqlite3_last_insert_rowid(db);
}

} // namespace svc
