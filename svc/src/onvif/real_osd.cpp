// The text overlays of the real cameras, by the media service's OSD calls:
// each overlay of the channel's video source configuration is one area of
// the page's records, with one line (custom text, date, time, or both).
// Which area an overlay stands in is kept here while the library runs, so
// that a new overlay keeps the area it was created in; nothing is stored.

#include "onvif/config_link.h"
#include "onvif/real_devices.h"
#include "onvif/real_state.h"

#include "base/log.h"
#include "svc_errors.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>

namespace svc {
namespace onvif {
namespace {

constexpr uint32_t kMaxAreas = 8;
constexpr double kTopUnit = 9999;
constexpr int32_t kTypeNone = 0;
constexpr int32_t kTypeCustom = 1;
constexpr int32_t kTypeDateTime = 2;
constexpr int32_t kTypeTime = 16;
constexpr int32_t kTypeDate = 17;
constexpr uint32_t kSmallestFont = 3; // X-large 0 to small 3

const struct KindType
{
    const char* kind;
    int32_t type;
} kKinds[] = {{"Plain", kTypeCustom},
              {"DateAndTime", kTypeDateTime},
              {"Time", kTypeTime},
              {"Date", kTypeDate}};

int32_t typeOf(const QString& kind)
{
    for (const KindType& k : kKinds)
        if (kind == QLatin1String(k.kind))
            return k.type;
    return kTypeNone;
}

QString kindOf(int32_t type)
{
    for (const KindType& k : kKinds)
        if (k.type == type)
            return QLatin1String(k.kind);
    return QString();
}

bool hasDate(const QString& kind)
{
    return kind == QLatin1String("Date") || kind == QLatin1String("DateAndTime");
}

bool hasTime(const QString& kind)
{
    return kind == QLatin1String("Time") || kind == QLatin1String("DateAndTime");
}

template<size_t N> bool codeOf(const OsdFormatCode (&table)[N], const QString& text, uint32_t& code)
{
    for (const OsdFormatCode& f : table)
        if (f.camera && text == QLatin1String(f.text)) {
            code = f.code;
            return true;
        }
    return false;
}

template<size_t N> QString textOf(const OsdFormatCode (&table)[N], uint32_t code)
{
    for (const OsdFormatCode& f : table)
        if (f.camera && f.code == code)
            return QLatin1String(f.text);
    return QString();
}

// Which overlay stands in which area, by channel.
std::mutex slotsMutex;
std::map<CHN_ID, std::vector<QString>> overlaySlots;

// The areas of the channel's overlays now: a known overlay keeps its area,
// a new one takes the first free area, one that is gone frees its own.
std::vector<QString> placeOverlays(CHN_ID chnId, const std::vector<OsdText>& osds, size_t areas)
{
    std::lock_guard<std::mutex> lock(slotsMutex);
    std::vector<QString>& areaTokens = overlaySlots[chnId];
    areaTokens.resize(areas);
    for (QString& token : areaTokens)
        if (std::none_of(osds.begin(), osds.end(),
                         [&](const OsdText& o) { return o.token == token; }))
            token.clear();
    for (const OsdText& o : osds) {
        if (std::find(areaTokens.begin(), areaTokens.end(), o.token) != areaTokens.end())
            continue;
        const auto free = std::find(areaTokens.begin(), areaTokens.end(), QString());
        if (free != areaTokens.end())
            *free = o.token;
    }
    return areaTokens;
}

void keepSlot(CHN_ID chnId, size_t area, const QString& token)
{
    std::lock_guard<std::mutex> lock(slotsMutex);
    std::vector<QString>& areaTokens = overlaySlots[chnId];
    if (area < areaTokens.size())
        areaTokens[area] = token;
}

struct Overlays
{
    DeviceLink link;
    QString sourceConfig;
    OsdOptions options;
    std::vector<OsdText> osds;
    std::vector<QString> areaTokens; // by area; empty: no overlay there
    uint32_t areas() const { return uint32_t(areaTokens.size()); }
    const OsdText* at(uint32_t area) const
    {
        if (area >= areaTokens.size() || areaTokens[area].isEmpty())
            return nullptr;
        for (const OsdText& o : osds)
            if (o.token == areaTokens[area])
                return &o;
        return nullptr;
    }
};

void logOsdFailure(CHN_ID chnId, const DeviceLink& link)
{
    if (!link.lastDetail().isEmpty())
        svcLog(3, "svc/onvif", __LINE__,
               QStringLiteral("OSD of channel %1: %2").arg(chnId).arg(link.lastDetail()));
}

int readOverlays(CHN_ID chnId, Overlays& out)
{
    RealDevice dev;
    RealChannel chn;
    if (!realState().channel(chnId, dev, chn))
        return SvcErr::NOT_FOUND;
    if (!SvcIsOnlineStatus(dev.status))
        return SvcErr::DEVICE_OFFLINE;
    out.link = linkOf(dev);
    std::vector<MediaProfile> profiles;
    int rc = out.link.getProfiles(profiles);
    for (const MediaProfile& p : profiles)
        if (out.sourceConfig.isEmpty() && p.sourceToken == chn.source)
            out.sourceConfig = p.sourceConfigToken;
    if (rc == 0 && out.sourceConfig.isEmpty())
        return SvcErr::NOT_SUPPORTED;
    ConfigLink config(out.link);
    bool offered = true;
    if (rc == 0)
        rc = config.mediaOffersOsd(offered);
    if (rc == 0)
        rc = config.getOsdOptions(out.sourceConfig, out.options);
    if (rc == 0 && (out.options.total <= 0 || !out.options.kinds.contains(QStringLiteral("Plain"))))
        rc = SvcErr::NOT_SUPPORTED; // no text overlays the page can show
    if (rc == 0)
        rc = config.getOsds(out.sourceConfig, out.osds);
    if (rc != 0) {
        logOsdFailure(chnId, out.link);
        return rc;
    }
    out.areaTokens = placeOverlays(chnId, out.osds,
                                   std::min<size_t>(size_t(out.options.total), kMaxAreas));
    return 0;
}

// -1 to 1 of the overlay's place, as 0 to 9999 from the left or the top.
void unitsOf(const OsdText& o, uint32_t& x, uint32_t& y)
{
    double px = o.x;
    double py = o.y;
    if (o.positionType == QLatin1String("UpperLeft")
        || o.positionType == QLatin1String("LowerLeft"))
        px = -1;
    if (o.positionType == QLatin1String("UpperRight")
        || o.positionType == QLatin1String("LowerRight"))
        px = 1;
    if (o.positionType == QLatin1String("UpperLeft")
        || o.positionType == QLatin1String("UpperRight"))
        py = 1;
    if (o.positionType == QLatin1String("LowerLeft")
        || o.positionType == QLatin1String("LowerRight"))
        py = -1;
    x = uint32_t(std::lround((px + 1) / 2 * kTopUnit));
    y = uint32_t(std::lround((1 - py) / 2 * kTopUnit));
}

void placeAt(OsdText& o, uint32_t x, uint32_t y)
{
    o.positionType = QStringLiteral("Custom");
    o.x = double(x) / kTopUnit * 2 - 1;
    o.y = 1 - double(y) / kTopUnit * 2;
}

void setText(tagOsdLine& line, const QString& text)
{
    std::memset(line.text, 0, sizeof(line.text));
    QByteArray utf8 = text.toUtf8();
    int n = std::min(utf8.size(), int(sizeof(line.text)) - 1);
    while (n > 0 && n < utf8.size() && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80)
        --n;
    std::memcpy(line.text, utf8.constData(), size_t(n));
}

tagOsdContent contentOf(const Overlays& o)
{
    tagOsdContent c;
    std::memset(&c, 0, sizeof(c));
    c.areaCount = o.areas();
    for (uint32_t i = 0; i < c.areaCount; ++i) {
        tagOsdArea& area = c.areas[i];
        area.capacity = 1;
        // A free area stands down the left edge until it is placed.
        area.x = 300;
        area.y = std::min<uint32_t>(300 + i * 1200, 9000);
        const OsdText* t = o.at(i);
        if (!t)
            continue;
        area.shown = 1;
        unitsOf(*t, area.x, area.y);
        area.lines[0].type = typeOf(t->kind);
        if (area.lines[0].type == kTypeCustom)
            setText(area.lines[0], t->text);
    }
    return c;
}

uint32_t fontCode(const OsdOptions& options, int size)
{
    const ValueRange& r = options.fontSize;
    if (!r.spans() || size <= 0)
        return 2; // medium
    const double at = (r.max - std::min(std::max(double(size), r.min), r.max)) / (r.max - r.min);
    return uint32_t(std::lround(at * kSmallestFont));
}

int fontSize(const OsdOptions& options, uint32_t code)
{
    const ValueRange& r = options.fontSize;
    return int(std::lround(r.max - (r.max - r.min) * double(code) / kSmallestFont));
}

tagOsdContentStyle styleOf(const Overlays& o)
{
    tagOsdContentStyle s;
    std::memset(&s, 0, sizeof(s));
    bool date = false;
    bool time = false;
    bool font = false;
    for (uint32_t i = 0; i < o.areas(); ++i) {
        const OsdText* t = o.at(i);
        if (!t)
            continue;
        if (!date && hasDate(t->kind))
            date = codeOf(kOsdDateFormats, t->dateFormat, s.dateFormat);
        if (!time && hasTime(t->kind))
            time = codeOf(kOsdTimeFormats, t->timeFormat, s.timeFormat);
        if (!font && t->fontSize > 0) {
            s.fontSize = fontCode(o.options, t->fontSize);
            font = true;
        }
    }
    if (!font)
        s.fontSize = fontCode(o.options, 0);
    return s;
}

bool sameOverlay(const OsdText& a, const OsdText& b)
{
    uint32_t ax = 0, ay = 0, bx = 0, by = 0;
    unitsOf(a, ax, ay);
    unitsOf(b, bx, by);
    return a.kind == b.kind && a.text == b.text && a.dateFormat == b.dateFormat
           && a.timeFormat == b.timeFormat && a.fontSize == b.fontSize && ax == bx && ay == by;
}

// The formats a new overlay starts with: those of the channel's others,
// else the camera's first.
void formatsFor(const Overlays& o, OsdText& t)
{
    for (const OsdText& other : o.osds) {
        if (t.dateFormat.isEmpty() && !other.dateFormat.isEmpty())
            t.dateFormat = other.dateFormat;
        if (t.timeFormat.isEmpty() && !other.timeFormat.isEmpty())
            t.timeFormat = other.timeFormat;
        if (t.fontSize == 0 && other.fontSize > 0)
            t.fontSize = other.fontSize;
    }
    if (t.dateFormat.isEmpty() && !o.options.dates.isEmpty())
        t.dateFormat = o.options.dates.front();
    if (t.timeFormat.isEmpty() && !o.options.times.isEmpty())
        t.timeFormat = o.options.times.front();
}

// What the page asks of area i, checked against the camera's options:
// 0 and the overlay (wanted false: none), else the reason.
int askedOf(const Overlays& o, const tagOsdArea& area, bool& wanted, OsdText& t)
{
    wanted = false;
    if (area.shown > 1 || area.x > kTopUnit || area.y > kTopUnit || area.capacity > 8)
        return SvcErr::INVALID_PARAM;
    int lines = 0;
    const tagOsdLine* line = nullptr;
    for (const tagOsdLine& l : area.lines) {
        if (l.type == kTypeNone)
            continue;
        if (std::memchr(l.text, 0, sizeof(l.text)) == nullptr)
            return SvcErr::INVALID_PARAM;
        ++lines;
        line = &l;
    }
    if (!area.shown || !line)
        return 0;
    if (lines > 1)
        return SvcErr::NOT_SUPPORTED; // one text to an overlay
    const QString kind = kindOf(line->type);
    if (kind.isEmpty() || !o.options.kinds.contains(kind))
        return SvcErr::NOT_SUPPORTED;
    t.kind = kind;
    t.text = kind == QLatin1String("Plain") ? QString::fromUtf8(line->text) : QString();
    if (!o.options.custom)
        return SvcErr::NOT_SUPPORTED;
    placeAt(t, area.x, area.y);
    wanted = true;
    return 0;
}

} // namespace

int osdCapability(CHN_ID chnId, tagOsdCapabilities& out)
{
    Overlays o;
    if (const int rc = readOverlays(chnId, o))
        return rc;
    std::memset(&out, 0, sizeof(out));
    out.supported = 1;
    out.fontSizeSelectable = o.options.fontSize.spans() ? 1 : 0;
    out.areaCount = o.areas();
    out.rowCount = o.areas();
    out.tableOffered = 1;
    out.contentTypes[out.contentTypeCount++] = kTypeNone; // the blank choice
    for (const KindType& k : kKinds)
        if (o.options.kinds.contains(QLatin1String(k.kind)))
            out.contentTypes[out.contentTypeCount++] = uint32_t(k.type);
    uint32_t code = 0;
    for (const QString& d : o.options.dates)
        if (codeOf(kOsdDateFormats, d, code) && out.dateFormatCount < 15)
            out.dateFormats[out.dateFormatCount++] = code;
    for (const QString& t : o.options.times)
        if (codeOf(kOsdTimeFormats, t, code) && out.timeFormatCount < 7)
            out.timeFormats[out.timeFormatCount++] = code;
    return 0;
}

int osdContent(CHN_ID chnId, tagOsdContent& out)
{
    Overlays o;
    if (const int rc = readOverlays(chnId, o))
        return rc;
    out = contentOf(o);
    return 0;
}

int osdStyle(CHN_ID chnId, tagOsdContentStyle& out)
{
    Overlays o;
    if (const int rc = readOverlays(chnId, o))
        return rc;
    out = styleOf(o);
    return 0;
}

int setOsdContent(CHN_ID chnId, tagOsdContent& inOut)
{
    Overlays o;
    if (const int rc = readOverlays(chnId, o))
        return rc;
    if (inOut.areaCount > o.areas())
        return SvcErr::INVALID_PARAM;
    // Every area is checked before the first is written.
    std::vector<std::pair<bool, OsdText>> asked(inOut.areaCount);
    for (uint32_t i = 0; i < inOut.areaCount; ++i) {
        if (const OsdText* now = o.at(i))
            asked[i].second = *now;
        else
            formatsFor(o, asked[i].second);
        if (const int rc = askedOf(o, inOut.areas[i], asked[i].first, asked[i].second))
            return rc;
    }
    ConfigLink config(o.link);
    int rc = 0;
    for (uint32_t i = 0; i < inOut.areaCount && rc == 0; ++i) {
        const OsdText* now = o.at(i);
        const OsdText& want = asked[i].second;
        if (asked[i].first && now && !sameOverlay(*now, want)) {
            rc = config.setOsd(o.sourceConfig, want);
        } else if (asked[i].first && !now) {
            QString token;
            rc = config.createOsd(o.sourceConfig, want, token);
            if (rc == 0)
                keepSlot(chnId, i, token);
        } else if (!asked[i].first && now) {
            rc = config.deleteOsd(now->token);
            if (rc == 0)
                keepSlot(chnId, i, QString());
        }
    }
    if (rc != 0) {
        logOsdFailure(chnId, o.link);
        return rc;
    }
    // What the camera took is what the page shows.
    Overlays after;
    if (readOverlays(chnId, after) == 0)
        inOut = contentOf(after);
    return 0;
}

int setOsdStyle(CHN_ID chnId, tagOsdContentStyle& inOut)
{
    Overlays o;
    if (const int rc = readOverlays(chnId, o))
        return rc;
    if (std::any_of(std::begin(inOut.align), std::end(inOut.align),
                    [](uint32_t a) { return a != 0; }))
        return SvcErr::NOT_SUPPORTED; // overlays have a place, not an alignment
    const tagOsdContentStyle was = styleOf(o);
    const QString date = textOf(kOsdDateFormats, inOut.dateFormat);
    const QString time = textOf(kOsdTimeFormats, inOut.timeFormat);
    if ((inOut.dateFormat != was.dateFormat && !o.options.dates.contains(date))
        || (inOut.timeFormat != was.timeFormat && !o.options.times.contains(time))
        || inOut.fontSize > kSmallestFont
        || (inOut.fontSize != was.fontSize && !o.options.fontSize.spans()))
        return SvcErr::INVALID_PARAM;
    ConfigLink config(o.link);
    for (uint32_t i = 0; i < o.areas(); ++i) {
        const OsdText* now = o.at(i);
        if (!now)
            continue;
        OsdText t = *now;
        if (inOut.dateFormat != was.dateFormat && hasDate(t.kind))
            t.dateFormat = date;
        if (inOut.timeFormat != was.timeFormat && hasTime(t.kind))
            t.timeFormat = time;
        if (inOut.fontSize != was.fontSize)
            t.fontSize = fontSize(o.options, inOut.fontSize);
        if (sameOverlay(t, *now))
            continue;
        if (const int rc = config.setOsd(o.sourceConfig, t)) {
            logOsdFailure(chnId, o.link);
            return rc;
        }
    }
    Overlays after;
    if (readOverlays(chnId, after) == 0)
        inOut = styleOf(after);
    return 0;
}

} // namespace onvif
} // namespace svc
