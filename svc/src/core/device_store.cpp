/*
 * Turns device and channel rows of the SQLite store into beans and back, and keeps device status
 * and the favourites folders. Readers take columns by position from the column lists below, so
 * list and reader change together. Seldom used fields share one JSON text per row that leaves out
 * defaults, so its writer and reader must agree on them. A new device goes in as texts first
 * (encrypted password, JSON), then the device row, then channels whose ids are built from that
 * row's id. Status changes are stored first and announced on the event bus afterwards.
 */
#include "core/device_store.h"

#include "base/log.h"
#include "core/core.h"
#include "core/secrets.h"
#include "store/bulk_load.h"
#include "svc_errors.h"
#include "svc_event_codes.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTimeZone>

#include <sqlite3.h>

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

namespace svc {

// The order is the contract with readDevice(): id is column 0, password_enc 8, extra 17. A column
// put in the middle shifts every index after it. The query has to name the devices table d.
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

// Mask 4 is a page usage and lets each channel through. Mask 0x30 passes ability 0x20, since one
// shared bit is enough, and refuses ability 0x0f, which shares none.
bool channelMatches(unsigned int ability, unsigned int mask)
{
    // The pages pass their usage (1 live, 2 and 6 playback, 3 video wall,
    // 4 download) where a mask goes; every channel of the site serves every
    // page, so only the capability bits above them filter.
    return mask == 0 || mask == 0xffffffffu || mask < kFirstCapabilityBit || (ability & mask) != 0;
}

// Looks up the channels that have local records once, so matches() needs a set lookup per row and
// not a query. The query runs only when the mask really filters and asks for that bit.
ChannelFilter::ChannelFilter(sqlite3* db, unsigned int mask)
    : m_mask(mask)
{
    if (mask == 0 || mask == 0xffffffffu || !(mask & CHN_ABILITY_LOCAL_RECORDS))
        return;
    Statement st(db, "SELECT DISTINCT chn_id FROM local_records");
    while (st.next())
        m_withLocal.insert(st.int64(0));
}

// Needs a row selected with kChannelColumns: the channel id in column 0, the ability in column 6.
// The local records bit is added from the rows found by the constructor, whatever the stored
// ability says.
bool ChannelFilter::matches(const Statement& st) const
{
    unsigned int ability = static_cast<unsigned int>(st.int64(6));
    if (m_withLocal.count(st.int64(0)))
        ability |= CHN_ABILITY_LOCAL_RECORDS;
    return channelMatches(ability, m_mask);
}

namespace {

// An empty object "{}" is two characters, so a text that short has no field and is not parsed. A
// damaged text gives an empty object too, and with it the defaults.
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

// Writes only what differs from the values readDevice() gives for a missing member (empty, 0,
// false); a device with nothing special stores "{}". A new field needs its line in both functions,
// under the same name.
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
    if (d.allowBasicAuth)
        o.insert(QStringLiteral("allowBasicAuth"), true);
    return toText(o);
}

namespace {

// Leaves out each value that readChannelExtra() puts back by itself. Speed 5 is not written, but
// speed 0 is, because a missing ptzSpeed reads as 5. Changing a default on one side alone changes
// the meaning of rows already stored.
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
    // Kept as text because a channel id needs more than 32 bits, while the reader takes JSON
    // numbers only within the range of int. Below 0 means no linked channel and is left out.
    if (c.linkedVideo >= 0)
        o.insert(QStringLiteral("linkedVideo"), QString::number(c.linkedVideo));
    if (!c.regCode.empty())
        o.insert(QStringLiteral("regCode"), QString::fromStdString(c.regCode));
    if (c.extAlarmKind >= 0)
        o.insert(QStringLiteral("extAlarmKind"), c.extAlarmKind);
    // The current format is written only beside a non-empty list, so a channel without formats
    // does not carry curVideoFmt through the store.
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

// Streams 0 and 1 become "0,1", which readChannel() splits again; no streams give an empty text.
std::string streamsText(const std::list<int>& streams)
{
    QStringList parts;
    for (int s : streams)
        parts << QString::number(s);
    return parts.join(QLatin1Char(',')).toStdString();
}

} // namespace

// Reads the few fields needed to judge one channel without building its bean. The CASE must stay
// the same as in kChannelColumns, or a list and a single lookup would report different states. A
// channel whose device row is missing is dropped by the join and answers NOT_FOUND. On an error,
// out is left as it was.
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

// Folds the many status codes into the few connection states of the bean. Online statuses pass
// through unchanged and are tested first; a wrong password gives 3, a timeout or restart 5, and a
// code not listed here 255.
int connectionState(int status)
{
    if (SvcIsOnlineStatus(status))
        return status;
    switch (status) {
    case SvcErr::WRONG_PASSWORD: return 3;
    case kOfflineStatus:
    case SvcErr::DEVICE_RESTARTING:
    case SvcErr::NETWORK_ERROR:
    case SvcErr::TIMEOUT: return 5;
    default: return 255;
    }
}

// Expects a row of kDeviceColumns. Without withPassword the password stays empty, and the bean
// then looks the same as one of a device that has no password.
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
    // A password that cannot be decrypted is logged and does not end the read, so the device still
    // shows in lists and can be edited.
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
    // A missing member reads as an empty text, 0 or false, which are the values deviceExtra()
    // leaves out. With no members at all the bean keeps its initial values.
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
        d.allowBasicAuth = x.value(QStringLiteral("allowBasicAuth")).toBool();
    }
    // Derived from the status at each read and not selected as a column, so it has to come after
    // d.status is set.
    d.connState = connectionState(d.status);
    return d;
}

namespace {

// The channel's optional fields, kept as one JSON object beside its columns
// (channelExtra() writes it). A site's channel list reads tens of thousands
// of them, so they are read as RapidJSON's parser meets them rather than
// through a document per row; the values read as QJsonValue would read them
// (a number that is a whole int, a string, or the field's default).
class ChannelExtraReader
    : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, ChannelExtraReader>
{
public:
    // The order matters. Fields before LinkedVideo index number[]; those from LinkedVideo up to
    // Fmts index text[] after kFirstText is taken off: RegCode is 12, kFirstText 11, so it lands
    // in text[1]. A new whole number goes before LinkedVideo, a new text between LinkedVideo and
    // Fmts. Other lies past both ranges, so values of unknown members are dropped.
    enum Field {
        Ptz,
        PtzSpeed,
        Track,
        Fisheye,
        Audio,
        Smart,
        Counting,
        Ipc,
        AlarmKind,
        Fmt,
        Door,
        LinkedVideo,
        RegCode,
        Interface,
        Fmts,
        FieldCount,
        Other = FieldCount
    };
    static constexpr int kFirstText = LinkedVideo;

    // Whole numbers, and texts (copied: the parser hands out its own
    // decoding buffer, reused after each call).
    std::optional<int> number[kFirstText];
    std::optional<std::string> text[Fmts - kFirstText];
    std::vector<int> fmts;
    // Counts the keys of the outer object, known or not. readChannelExtra() treats an object
    // without any as nothing stored.
    int members = 0;

    // The outer object is depth 1, where the fields are; a further object is only tracked by
    // depth, so that its end is matched.
    bool StartObject()
    {
        if (m_depth == 0) {
            m_depth = 1;
            return true;
        }
        return nested();
    }
    bool EndObject(rapidjson::SizeType) { return close(); }
    // Collecting starts only for an array that is itself the value of fmts. The flag is set while
    // the depth is still 1, so nested() does not count the list as an element of itself.
    bool StartArray()
    {
        if (m_depth == 0)
            return false; // not an object: no fields
        if (m_depth == 1 && m_field == Fmts)
            m_inFmts = true;
        return nested();
    }
    // The fmts list closes at depth 2. An array inside it closes at depth 3 and leaves collecting
    // on, so the elements after it are still read. The test has to come before close() lowers the
    // depth.
    bool EndArray(rapidjson::SizeType)
    {
        if (m_depth == 2)
            m_inFmts = false;
        return close();
    }
    // Keys of nested objects leave m_field alone: in {"x":{"ptz":1}} the inner ptz sets nothing.
    bool Key(const char* name, rapidjson::SizeType size, bool)
    {
        if (m_depth == 1) {
            ++members;
            m_field = fieldOf(std::string_view(name, size));
        }
        return true;
    }
    // A string fills a text field; anywhere else it counts as the wrong kind. So "ptz":"1" leaves
    // ptz at its default, and a string inside fmts becomes 0.
    bool String(const char* value, rapidjson::SizeType size, bool)
    {
        if (m_depth == 1 && m_field >= kFirstText && m_field < Fmts)
            text[m_field - kFirstText] = std::string(value, size);
        return scalar(std::nullopt);
    }
    // All numbers meet in double, so 5 and 5.0 read the same. A 64-bit value that double would
    // round is far outside int and is refused by whole() anyway.
    bool Int(int v) { return scalar(double(v)); }
    bool Uint(unsigned v) { return scalar(double(v)); }
    bool Int64(int64_t v) { return scalar(double(v)); }
    bool Uint64(uint64_t v) { return scalar(double(v)); }
    bool Double(double v) { return scalar(v); }
    // null and true/false: another kind, the default.
    bool Default() { return scalar(std::nullopt); }

private:
    // The names must match those channelExtra() writes, letter case included. An unknown name
    // gives Other, so a member this reader does not know is read past and does no harm to the
    // rest.
    static Field fieldOf(std::string_view name)
    {
        static const std::pair<std::string_view, Field> kNames[] = {{"ptz", Ptz},
                                                                    {"ptzSpeed", PtzSpeed},
                                                                    {"track", Track},
                                                                    {"fisheye", Fisheye},
                                                                    {"audio", Audio},
                                                                    {"smart", Smart},
                                                                    {"counting", Counting},
                                                                    {"ipc", Ipc},
                                                                    {"extAlarmKind", AlarmKind},
                                                                    {"fmt", Fmt},
                                                                    {"door", Door},
                                                                    {"linkedVideo", LinkedVideo},
                                                                    {"regCode", RegCode},
                                                                    {"interface", Interface},
                                                                    {"fmts", Fmts}};
        for (const auto& entry : kNames) {
            if (entry.first == name)
                return entry.second;
        }
        return Other;
    }
    // The range is tested before the cast, because converting a double that int cannot hold is
    // undefined. 25.0 gives 25; 25.5 and 3000000000 give nothing, and the field's default applies.
    static std::optional<int> whole(std::optional<double> v)
    {
        if (!v || *v < double(std::numeric_limits<int>::min())
            || *v > double(std::numeric_limits<int>::max()))
            return std::nullopt;
        const int w = int(*v);
        return w == *v ? std::optional<int>(w) : std::nullopt;
    }
    // If a number member appears twice, the later value replaces the earlier, even with nothing
    // when it is not whole. In fmts an unfit element keeps its place as 0, so [26,"x",27] reads as
    // 26, 0, 27. Returning true keeps the parser going.
    bool scalar(std::optional<double> v)
    {
        if (m_depth == 1 && m_field < kFirstText)
            number[m_field] = whole(v);
        else if (m_depth == 2 && m_inFmts)
            fmts.push_back(whole(v).value_or(0));
        return true;
    }
    bool nested()
    {
        // The parser descends by recursion: a damaged text of nothing but
        // opening brackets would overflow the stack. What channelExtra()
        // writes is two levels deep; far deeper ends the reading (defaults).
        if (m_depth >= kMaxDepth)
            return false;
        // An object or array inside the fmts list is one element of another
        // kind; any other nested value is read past.
        if (m_depth == 2 && m_inFmts)
            fmts.push_back(0);
        ++m_depth;
        return true;
    }
    bool close()
    {
        --m_depth;
        return true;
    }

    static constexpr int kMaxDepth = 64;
    int m_depth = 0;
    int m_field = Other;
    bool m_inFmts = false;
};

// c.type must be set before the call, as only a door takes a lock state from here. The other
// fields are filled only when the whole text was parsed and had a member; a text that breaks off
// halfway changes nothing in them, and a door then counts as closed (1).
void readChannelExtra(std::string_view text, CChannelBean& c)
{
    ChannelExtraReader fields;
    bool read = false;
    if (text.size() > 2) {
        // The parser's stack in memory of this call, not a heap block a row:
        // the pool keeps its own header in the buffer, so the stack asks for
        // less than the buffer holds (asking for all of it took a 64 KiB
        // chunk from the heap for every row).
        char stackMemory[1024];
        rapidjson::MemoryPoolAllocator<> stack(stackMemory, sizeof stackMemory);
        // The parser starts with 256 bytes of the 1024. A long text or deep nesting that needs
        // more is still read: the pool then takes a chunk from the heap. The buffer and the pool
        // are declared first because the reader works in them until it is destroyed.
        rapidjson::GenericReader<rapidjson::UTF8<>, rapidjson::UTF8<>,
                                 rapidjson::MemoryPoolAllocator<>>
            reader(&stack, sizeof stackMemory / 4);
        rapidjson::MemoryStream bytes(text.data(), text.size());
        read = !reader.Parse(bytes, fields).IsError() && fields.members > 0;
    }
    auto number = [&](int field, int fallback) { return fields.number[field].value_or(fallback); };
    auto text8 = [&](int field) {
        return fields.text[field - ChannelExtraReader::kFirstText].value_or(std::string());
    };
    if (c.type == CHANNEL_TYPE_DOOR)
        c.doorState = read ? number(ChannelExtraReader::Door, 1) : 1;
    if (!read)
        return;
    // The fallbacks from here on mirror what channelExtra() leaves out: 5 for the speed, -1 for
    // the linked video and the alarm kind, 0 for the flags.
    c.ptzFlag = number(ChannelExtraReader::Ptz, 0);
    c.ptzSpeed = number(ChannelExtraReader::PtzSpeed, 5);
    c.trackAbility = number(ChannelExtraReader::Track, 0);
    c.fisheye = number(ChannelExtraReader::Fisheye, 0);
    c.audio = number(ChannelExtraReader::Audio, 0);
    c.smart = number(ChannelExtraReader::Smart, 0);
    c.counting = number(ChannelExtraReader::Counting, 0);
    c.ipcFlag = number(ChannelExtraReader::Ipc, 0);
    const std::optional<std::string>& linked =
        fields.text[ChannelExtraReader::LinkedVideo - ChannelExtraReader::kFirstText];
    // Parsed as 64 bits, since a channel id does not fit an int; a missing member means no linked
    // channel.
    c.linkedVideo = linked ? QByteArray::fromStdString(*linked).trimmed().toLongLong() : -1;
    c.regCode = text8(ChannelExtraReader::RegCode);
    c.extAlarmKind = number(ChannelExtraReader::AlarmKind, -1);
    c.videoFmts.assign(fields.fmts.begin(), fields.fmts.end());
    c.curVideoFmt = number(ChannelExtraReader::Fmt, 27);
    c.inputInterface = text8(ChannelExtraReader::Interface);
}

} // namespace

// Gives code outside this file the same reading of the JSON text; here too c.type has to be set
// first.
void readChannelExtras(std::string_view extra, CChannelBean& c)
{
    readChannelExtra(extra, c);
}

// Expects a row of kChannelColumns, so column 5 already holds the device's status where that
// overrides the channel's own. The type is read before the extra text, which depends on it.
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
    // With "0,1" the first piece is 0 to 1, the next starts at 2 and runs to the end, and from
    // becomes 4, which ends the loop. An empty text adds no stream, and neither does a comma at
    // the very end.
    size_t from = 0;
    while (from < streams.size()) {
        size_t to = streams.find(',', from);
        if (to == std::string_view::npos)
            to = streams.size();
        const std::string_view piece = streams.substr(from, to - from);
        int stream = 0;
        const auto read = std::from_chars(piece.data(), piece.data() + piece.size(), stream);
        // from_chars() accepts no leading blank or plus sign and may stop early. A piece it did
        // not read in full goes through toInt(), which takes " 1" as 1 and gives 0 for what is no
        // number.
        if (read.ec != std::errc() || read.ptr != piece.data() + piece.size())
            stream = QByteArray(piece.data(), int(piece.size())).toInt();
        c.streams.push_back(stream);
        from = to + 1;
    }
    readChannelExtra(st.textView(8), c);
    c.deviceKind = st.int32(9);
    return c;
}

// Makes the channels a new device starts with, from its class and channel count; a count of 0 or
// less still gives one. They have no ids yet: DeviceWriter::add() sets chnId, deviceId and
// deviceKind once the device has its row.
std::vector<CChannelBean> channelsForDevice(const CDeviceBean& device)
{
    std::vector<CChannelBean> out;
    const int count = std::max(1, device.channelCount);
    // Numbers are padded to two digits: a device "Gate" gives "Gate CH03" for 3 and "Gate CH12"
    // for 12; 100 keeps its three digits.
    auto numbered = [&](const char* pattern, int n) {
        // One pass: a "%1" in the device's name stays text.
        return QString::fromLatin1(pattern)
            .arg(QString::fromStdString(device.name),
                 QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')))
            .toStdString();
    };
    for (int n = 1; n <= count; ++n) {
        CChannelBean c;
        c.number = n;
        c.stateCode = kOnlineStatus;
        // Code "K1" gives channel 2 the code "K1-2". Without a device code it stays empty, as "-2"
        // would be the same for each such device.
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
            // A camera with a single channel lends it its own name, with no number added.
            c.name = count == 1 ? device.name : numbered("%1 CH%2", n);
        }
        out.push_back(c);
    }
    return out;
}

// Whole hours from UTC plus 12, held within 0 to 26: UTC gives 12, UTC+14 gives 26. The division
// cuts toward zero, so UTC+5:30 gives 5 + 12 = 17. The offset is the present one and includes
// summer time while it is in force.
int localZoneIndex()
{
    const int offset = QDateTime::currentDateTime().offsetFromUtc();
    return std::max(0, std::min(26, offset / 3600 + 12));
}

// The statements are prepared once and used again for each device added. The single channel insert
// and the batch name the same ten columns in the same order; a new column has to go into both, and
// into both loops of add().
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
    , m_channels(std::make_unique<BatchInsert>(db,
                                               "INSERT INTO channels(id, device_id, slot, type, "
                                               "number, name, state, ability, streams, extra)",
                                               10))
{}

// The batch is freed by its unique_ptr. The writer has to be destroyed before its database
// connection is closed, since SQLite does not close a connection cleanly while prepared statements
// remain.
DeviceWriter::~DeviceWriter()
{
    delete m_device;
    delete m_channel;
}

// Uses no database, so it can run before a write begins. The texts follow the order of the
// channels, and add() pairs them by position: the list must not be sorted or changed in between.
// When encryption fails, its error is returned and the channel texts are not touched.
int makeDeviceTexts(const CDeviceBean& device, const std::vector<CChannelBean>& channels,
                    DeviceTexts& out)
{
    if (const int rc = encryptSecret(QString::fromStdString(device.password), out.password))
        return rc;
    out.extra = deviceExtra(device);
    out.channelStreams.clear();
    out.channelExtras.clear();
    out.channelStreams.reserve(channels.size());
    out.channelExtras.reserve(channels.size());
    for (const CChannelBean& ch : channels) {
        out.channelStreams.push_back(streamsText(ch.streams));
        out.channelExtras.push_back(channelExtra(ch));
    }
    return 0;
}

// For callers without ready texts; a failed encryption returns before any row is written.
int DeviceWriter::add(CDeviceBean& device, long long orgId, std::vector<CChannelBean>& channels,
                      const DeviceClock& clock)
{
    DeviceTexts texts;
    if (const int rc = makeDeviceTexts(device, channels, texts))
        return rc;
    return add(device, orgId, channels, clock, texts);
}

// Writes the device first, because the channel ids are built from its row id, and fills the ids
// into the beans it was given. It starts no transaction of its own: after a failure halfway, the
// rows already inserted stay unless the caller rolls back, and the beans may already have ids that
// are then void.
int DeviceWriter::add(CDeviceBean& device, long long orgId, std::vector<CChannelBean>& channels,
                      const DeviceClock& clock, const DeviceTexts& texts)
{
    if (!m_device->ok() || !m_channel->ok())
        return SvcErr::DB_OPERATION_FAILED;
    // Checked before the first insert, as the loops below index the texts by slot.
    if (texts.channelStreams.size() != channels.size()
        || texts.channelExtras.size() != channels.size())
        return SvcErr::INVALID_PARAM;
    Statement& d = *m_device;
    // SQLite refuses new bindings on a statement that has run and was not reset.
    d.reset();
    d.bind(1, orgId)
        .bind(2, device.devClass)
        .bind(3, device.kind)
        .bind(4, device.name)
        .bind(5, device.address)
        .bind(6, device.port)
        .bind(7, device.user)
        .bind(8, texts.password)
        .bind(9, device.status)
        .bind(10, device.model)
        .bind(11, device.version)
        .bind(12, device.code)
        .bind(13, device.regCode)
        .bind(14, static_cast<long long>(device.capability))
        .bind(15, static_cast<int>(channels.size()))
        .bind(16, device.parentId)
        .bind(17, texts.extra)
        .bind(18, clock.zoneIndex)
        .bind(19, clock.dst)
        .bind(20, clock.dstOffsetMin)
        .bind(21, clock.offsetSec);
    if (!d.exec())
        return SvcErr::DB_OPERATION_FAILED;
    // Taken right away: the channel inserts that follow on this connection replace the value.
    device.id = sqlite3_last_insert_rowid(m_db);
    // The count follows the list that was passed in, in the row as in the bean, whatever the
    // caller had set before.
    device.channelCount = static_cast<int>(channels.size());

    // A batch's last statement is made for its own count of rows: a device
    // of a few channels writes them one at a time.
    constexpr size_t kBatchedFrom = 16;
    if (channels.size() >= kBatchedFrom) {
        BatchInsert& batch = *m_channels;
        long long slot = 0;
        for (CChannelBean& ch : channels) {
            // The id comes from the place in the list, counted from 1, and not from ch.number, so
            // two channels with the same number still get different ids.
            ch.chnId = SvcMakeChannelId(device.id, int(slot) + 1);
            ch.deviceId = device.id;
            ch.deviceKind = device.kind;
            batch.add(ch.chnId).add(device.id).add(slot + 1).add(ch.type).add(ch.number);
            // The name and the two texts live in the caller's lists, which stay unchanged until
            // the flush() below; a temporary string would be gone by then.
            batch.addKept(ch.name).add(ch.stateCode).add(static_cast<long long>(ch.ability));
            batch.addKept(texts.channelStreams[size_t(slot)]);
            batch.addKept(texts.channelExtras[size_t(slot)]);
            if (!batch.endRow())
                return SvcErr::DB_OPERATION_FAILED;
            ++slot;
        }
        return batch.flush() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    }
    Statement& c = *m_channel;
    int slot = 0;
    for (CChannelBean& ch : channels) {
        ch.chnId = SvcMakeChannelId(device.id, slot + 1);
        ch.deviceId = device.id;
        ch.deviceKind = device.kind;
        c.reset();
        c.bind(1, ch.chnId)
            .bind(2, device.id)
            .bind(3, slot + 1)
            .bind(4, ch.type)
            .bind(5, ch.number)
            .bind(6, ch.name)
            .bind(7, ch.stateCode)
            .bind(8, static_cast<long long>(ch.ability))
            .bind(9, texts.channelStreams[size_t(slot)])
            .bind(10, texts.channelExtras[size_t(slot)]);
        if (!c.exec())
            return SvcErr::DB_OPERATION_FAILED;
        ++slot;
    }
    return 0;
}

// A status equal to the stored one returns 0 without a write or an event, so a device that reports
// the same state again and again does not make listeners reload. An unknown id gives NOT_FOUND.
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
    // Posted after the write has returned, so a listener that reads the store finds the new
    // status. The channels are announced too, because their reported state can follow the device's
    // status (kChannelColumns).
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

// The flag and the id are read under one lock so that they belong to the same session; 0 stands
// for no logged-in user.
long long favouritesOwner()
{
    SessionState& ss = core().session();
    std::lock_guard<std::mutex> lock(ss.mutex);
    return ss.loggedIn && ss.userId > 0 ? ss.userId : 0;
}

// Favourites are the org folders of type 3 of one owner. A channel kept in several of them appears
// once in the set.
QSet<long long> favouriteChannels(sqlite3* db, long long owner)
{
    QSet<long long> ids;
    Statement st(db, "SELECT oc.chn_id FROM org_channels oc JOIN orgs o ON o.id = oc.org_id "
                     "WHERE o.type = 3 AND o.owner = ?");
    st.bind(1, owner);
    while (st.next())
        ids.insert(st.int64(0));
    return ids;
}

// The same condition as in favouriteChannels(), which has to change along with it. For marking a
// whole list the set is cheaper, as this runs one query per channel.
bool isFavouriteChannel(sqlite3* db, long long owner, long long chnId)
{
    Statement st(db, "SELECT 1 FROM org_channels oc JOIN orgs o ON o.id = oc.org_id "
                     "WHERE o.type = 3 AND o.owner = ? AND oc.chn_id = ? LIMIT 1");
    st.bind(1, owner).bind(2, chnId);
    return st.next();
}

// Finds the owner's top favourites folder or makes it on first use, so the call may write and
// needs a connection that can. With several, the lowest id is taken, so repeated calls agree. -1
// reports a database error.
long long favouritesRoot(sqlite3* db, long long owner)
{
    {
        Statement find(db, "SELECT id FROM orgs WHERE type = 3 AND parent_id = 0 AND owner = ? "
                           "ORDER BY id LIMIT 1");
        find.bind(1, owner);
        if (find.next())
            return find.int64(0);
        // next() is false both for no row and for an error; without this test a failed lookup
        // would go on to insert a second top folder.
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
